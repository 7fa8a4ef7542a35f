// The caller's own hand as a rule group reads it: taken once when the choice
// starts, so that every rule reads the same values. LGS must rank HAND's suits.
#pragma once
#include "game/types.h"
#include "game/vars.h"

struct OWNHAND {
  real hcp = 0, vhcp = 0, los = 0;  // totals of HAND
  int C = 0, D = 0, H = 0, S = 0;
  int lng = 0, ls = 0;              // longest suit: length and suit (LGS[1])
  int second = 0, second_suit = 0;  // LGS[2]
  int third = 0, third_suit = 0;    // LGS[3]
  int shrt = 0, short_suit = 0;     // LGS[4]
};

inline OWNHAND own_hand() {
  OWNHAND r;
  r.hcp = HCP[HAND][5];
  r.vhcp = VHCP[HAND][5];
  r.los = LOOS[HAND][5];
  r.C = LG[HAND][1];
  r.D = LG[HAND][2];
  r.H = LG[HAND][3];
  r.S = LG[HAND][4];
  r.lng = LGS[1][2];
  r.ls = LGS[1][1];
  r.second = LGS[2][2];
  r.second_suit = LGS[2][1];
  r.third = LGS[3][2];
  r.third_suit = LGS[3][1];
  r.shrt = LGS[4][2];
  r.short_suit = LGS[4][1];
  return r;
}
