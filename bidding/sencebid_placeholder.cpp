// PLACEHOLDER: slam bidding and the fit-suit bidder are built later; until then
// each answers as when none of its rules applies.
#include "bidding/doebods2.h"
#include "bidding/doeslam.h"

// PLACEHOLDER: slam bidding; no slam decision.
void TESTSLAM(i16, u8, u8& col, i16& bid) {
  col = 0;
  bid = 0;
}
// PLACEHOLDER: bidding in the agreed fit suit; no rule applies, so a pass.
void SENCEFIT(i16& bid) { bid = 0; }
