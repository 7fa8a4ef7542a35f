// The inference from the opener's rebid: what one call carries through the four
// viewers, and the bid rules. Shared by correbid.cpp and correbid2.cpp only.
#pragma once
#include "game/types.h"
#include "game/vars.h"

struct REBIDREAD {
  i16 p = 0;             // the opener
  i16 v = 0;             // the viewer whose picture the rules write
  i16 B = 0;             // the rebid
  int col = 0;           // its denomination, 0 for pass, double and redouble
  i16 opening = 0;
  int openingSuit = 0;
  bool jump = false;     // B - BIDV > 10
  // Working estimates, -1 = nothing known; kept from one viewer to the next.
  real minPts = -1, guessPts = -1, maxPts = -1, losers = -1;
  HANDFLAG mfCopy{};     // MF as it was on entry; put back after the viewers
};

// The rule for a bid of the rebid (codes 13..64), for the viewer c.v.
void CORREBID_BID(REBIDREAD& c);
