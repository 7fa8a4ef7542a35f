// PLACEHOLDER: the general chooser's quiet branch and common corrections, slam
// bidding and the fit-suit bidder are built later; until then each answers as
// when none of its rules applies.
#include "bidding/doebods2.h"
#include "bidding/doeslam.h"
#include "bidding/sencebid.h"

// PLACEHOLDER: the quiet branch; no rule applies, so the call is a pass.
void SENCEBID_QUIET(SENCEWORK& w) { w.bid = 0; }
// PLACEHOLDER: the common corrections; none changes the call.
void SENCEBID_CORRECT(SENCEWORK&) {}
// PLACEHOLDER: slam bidding; no slam decision.
void TESTSLAM(i16, u8, u8& col, i16& bid) {
  col = 0;
  bid = 0;
}
// PLACEHOLDER: bidding in the agreed fit suit; no rule applies, so a pass.
void SENCEFIT(i16& bid) { bid = 0; }
