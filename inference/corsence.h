// CORSENCE's shared values for one call and its rule groups, split over three files: the
// frame with its estimates (corsence.cpp), pass to three-level (corsence2.cpp), no trump and
// the high bids (corsence3.cpp).
#pragma once
#include "game/arr.h"
#include "game/types.h"
#include "game/vars.h"

// What one call of CORSENCE hands to its rules. The working estimates are set to -1 once per
// call; a rule changes them for the viewer it reads for, and the next viewer starts from there.
struct SenceCall {
  i16 p = 0;
  i16 bid = 0;
  i16 firstBid = 0;
  u8 firstSuit = 0;
  i16 partnerFirst = 0;
  i16 prevCall = -1;
  bool forcing = false;  // FORCE for the viewer being read
  bool jump = false;
  i16 minLen = -1, guessLen = -1, maxLen = -1;
  real minPts = -1, guessPts = -1, maxPts = -1, losers = -1;
  Arr<bool, 1, 4> mfCopy{};

  void points(real a, real b, real c) {
    minPts = a;
    guessPts = b;
    maxPts = c;
  }
  void lengths(i16 a, i16 b, i16 c) {
    minLen = a;
    guessLen = b;
    maxLen = c;
  }
  void usual_losers() { losers = 42 - 1.5 * guessPts; }
};

// The minor bid first is longer than a major shown since.
void CORLONG(i16 viewer, i16 player);

// The rule of the call for viewer v (the estimates already made).
void CORSENCE_PASCORR(i16 v, i16 p, i16 bid, SenceCall& c);
void CORSENCE_DOUBLE(i16 v, SenceCall& c);
void CORSENCE_REDOUBLE(i16 v, SenceCall& c);
// 1D to 3S.
void CORSENCE_LOWBID(i16 v, SenceCall& c);
// 1NT, 2NT, 3NT, 4C to 6S, 6NT and the grand slams in a suit.
void CORSENCE_HIGHBID(i16 v, SenceCall& c);

namespace sence {

inline bool is_suit(int s) { return s >= 1 && s <= 4; }
inline bool is_opener(i16 h) { return STATUS[h] >= 2 && STATUS[h] <= 9; }
// The call of a seat in round r of BD; a round outside the record reads as no call.
i16 call_in(int r, i16 seat);
// CORLG, made only when s is a suit: a no-trump or empty denomination holds no cards.
void lg(i16 v, i16 p, int s, int minL, int gL, int maxL);
// Viewer v's least and greatest length of q's suit s, least, likeliest and greatest points.
inline i16 S(i16 v, i16 q, int s) { return SGLG[v][q][s]; }
inline i16 M(i16 v, i16 q, int s) { return MGLG[v][q][s]; }
inline real SP(i16 v, i16 q) { return SGPTS[v][q]; }
inline real GP(i16 v, i16 q) { return GPTS[v][q]; }
inline real MP(i16 v, i16 q) { return MGPTS[v][q]; }

}  // namespace sence
