// PLACEHOLDER: the general chooser's quiet branch and common corrections are
// built later; until then each answers as when none of its rules applies.
#include "bidding/sencebid.h"

// PLACEHOLDER: the quiet branch; no rule applies, so the call is a pass.
void SENCEBID_QUIET(SENCEWORK& w) { w.bid = 0; }
// PLACEHOLDER: the common corrections; none changes the call.
void SENCEBID_CORRECT(SENCEWORK&) {}
