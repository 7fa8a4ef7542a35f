// PLACEHOLDER: the rule families below are built later; until then each answers
// a pass, so a whole auction can already run.
#include "bidding/bods1.h"
#include "bidding/doebods.h"

// PLACEHOLDER: responder's first call.
void RESPONCE(i16& bid) { bid = 0; }
// PLACEHOLDER: opener's rebid.
void REBID(i16& bid) { bid = 0; }
// PLACEHOLDER: general call chooser.
void SENCEBID(i16& bid) { bid = 0; }
