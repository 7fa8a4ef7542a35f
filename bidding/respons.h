// The responder's first call: what the two response files share. The hand as
// the rules read it, taken once when the choice starts, and the rule groups of
// the second file, which run inside the frame of the first.
#pragma once
#include "game/types.h"

struct RESPHAND {
  real hcp = 0, vhcp = 0, los = 0;  // totals of HAND
  int C = 0, D = 0, H = 0, S = 0;
  int lng = 0, ls = 0;              // longest suit: length and suit (LGS[1])
  int second = 0, second_suit = 0;  // LGS[2]
  int third_suit = 0;               // LGS[3,1]
  int shrt = 0, short_suit = 0;     // LGS[4]
};

// Each group leaves 0 (no rule), -1 (pass), 1 (double) or a bid in bid.
void RESPONCE_1NT(i16& bid, const RESPHAND& r);
void RESPONCE_2C(i16& bid, const RESPHAND& r);
void RESPONCE_2D(i16& bid, const RESPHAND& r);
void RESPONCE_2MAJOR(i16& bid, const RESPHAND& r);
void RESPONCE_2NT(i16& bid, const RESPHAND& r);
