// PLACEHOLDER: the rule families below are built later; until then each answers
// a pass, so a whole auction can already run.
#include "bidding/bods1.h"
#include "bidding/doebods.h"

// PLACEHOLDER: direct overcall rules.
void VOLG1(i16& bid) { bid = 0; }
// PLACEHOLDER: balancing-seat rules.
void VOLG4(i16& bid) { bid = 0; }
// PLACEHOLDER: sandwich-seat rules.
void SANDWICH(i16& bid) { bid = 0; }
// PLACEHOLDER: responder's first call.
void RESPONCE(i16& bid) { bid = 0; }
// PLACEHOLDER: general call chooser.
void SENCEBID(i16& bid) { bid = 0; }
