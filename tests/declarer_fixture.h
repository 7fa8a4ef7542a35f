// Declarer South and dummy North at no trump, with the plan figures set by hand.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "deal_fixture.h"
#include "game/vars.h"
#include "game/vars2.h"

namespace declarer {

// The hands still held; every other card counts as played.
inline ::testing::AssertionResult ending(const std::string& n, const std::string& e, const std::string& s,
                                         const std::string& w) {
  const std::string hands[4] = {n, e, s, w};
  for (int h = 1; h <= 4; ++h) {
    auto r = fixture::put_hand(h, hands[h - 1]);
    if (!r) return r;
  }
  for (int c = 1; c <= 4; ++c) {
    COLT[c] = 0;
    for (int v = 1; v <= 13; ++v) PCARDS[c][v] = true;
    for (int h = 1; h <= 4; ++h) {
      COLT[c] = i16(COLT[c] + LG[h][c]);
      for (int k = 1; k <= LG[h][c]; ++k) PCARDS[c][CD[h][c][k]] = false;
    }
  }
  for (int h = 1; h <= 4; ++h) {
    CART[h] = i16(LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]);
    if (CART[h] != CART[1]) return ::testing::AssertionFailure() << "hands of unequal length";
  }
  SLRONDE = i16(14 - CART[1]);
  return ::testing::AssertionSuccess();
}

// South declares 3NT; h is to lead, its partner and opponents set as the driver does.
inline void no_trump(int h) {
  BIDV = 35;
  COLV = NOTRUMP;
  LEADER = SOUTH;
  DUM = NORTH;
  SLAIM = 9;
  HAND = i16(h);
  BIDHL = i16(h % 4 + 1);
  HAP = i16(BIDHL % 4 + 1);
  BIDHR = i16(HAP % 4 + 1);
}

// Declarer's picture of the defenders is the truth.
inline void true_pictures() {
  for (int x = 1; x <= 4; ++x)
    for (int s = 1; s <= 4; ++s) SGLG[LEADER][x][s] = GLG[LEADER][x][s] = MGLG[LEADER][x][s] = LG[x][s];
}

// One suit's plan: TRICK[c,1..5], TYPT[c,1..3], TYPH[c,1..3].
struct Suit {
  int t1, t2, t3, t5;
  int typt1, typt2, typt3;
  int typh1, typh2, typh3;
};

inline void plan(int c, const Suit& p) {
  TRICK[c][1] = i16(p.t1);
  TRICK[c][2] = i16(p.t2);
  TRICK[c][3] = i16(p.t3);
  TRICK[c][4] = 0;
  TRICK[c][5] = i16(p.t5);
  TYPT[c][1] = i16(p.typt1);
  TYPT[c][2] = i16(p.typt2);
  TYPT[c][3] = i16(p.typt3);
  TYPH[c][1] = i16(p.typh1);
  TYPH[c][2] = i16(p.typh2);
  TYPH[c][3] = i16(p.typh3);
}

// The summary figures that follow from the deal and the plan alone.
inline void summary_counts() {
  SLWN = i16(SLAIM - SLAGEN);
  CARW = CART[DUM];
  CT = ST = GT = 0;
  for (int c = 1; c <= 4; ++c) {
    CIWEG[c] = i16(COLT[c] - LG[LEADER][c] - LG[DUM][c]);
    CIMAX[c] = std::max(LG[LEADER][c], LG[DUM][c]);
    CIMIN[c] = std::min(LG[LEADER][c], LG[DUM][c]);
    CIWEGMAX[c] = std::max(MGLG[LEADER][HAND % 4 + 1][c], MGLG[LEADER][HAP % 4 + 1][c]);
    CIWEGG[c] = std::max(GLG[LEADER][HAND % 4 + 1][c], GLG[LEADER][HAP % 4 + 1][c]);
    CIWEGGMIN[c] = std::min(GLG[LEADER][HAND % 4 + 1][c], GLG[LEADER][HAP % 4 + 1][c]);
    TRICKLG[c] = LG[HAND][c] > 0 && TRICK[c][3] > 0;
    TRICK13[c] = i16(TRICK[c][1] + TRICK[c][3]);
    CT = i16(CT + TRICK[c][1]);
    ST = i16(ST + TRICK[c][2]);
    GT = i16(GT + TRICK[c][3]);
  }
}

}  // namespace declarer
