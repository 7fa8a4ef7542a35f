#include "game/play.h"
#include "game/vars.h"
#include "play/lead.h"

// PLACEHOLDER: declarer's card rules come later; a legal card of HAND.
void CHOOSLEAD(i16, u8& col, i16& num) { SAFECARD(HAND, col, num); }
