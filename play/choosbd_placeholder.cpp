#include "game/play.h"
#include "game/vars.h"
#include "play/choosbd.h"

// PLACEHOLDER: the defenders' card rules land separately; a legal card of HAND.
void CHOOSBH(i16, u8& col, i16& num) { SAFECARD(HAND, col, num); }
