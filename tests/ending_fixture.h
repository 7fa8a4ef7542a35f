// An ending: four hands of equal length, every other card played, and
// declarer LEADER knowing each hand's shape exactly.
#pragma once
#include <string>

#include "tests/deal_fixture.h"

namespace fixture {

inline ::testing::AssertionResult ending(const std::string& n, const std::string& e, const std::string& s,
                                         const std::string& w) {
  const std::string hands[4] = {n, e, s, w};
  for (int h = 1; h <= 4; ++h) {
    auto r = put_hand(h, hands[h - 1]);
    if (!r) return r;
  }
  for (int c = 1; c <= 4; ++c) {
    COLT[c] = 0;
    for (int v = 1; v <= 13; ++v) PCARDS[c][v] = true;
  }
  for (int h = 1; h <= 4; ++h) {
    CART[h] = 0;
    for (int c = 1; c <= 4; ++c) {
      CART[h] = i16(CART[h] + LG[h][c]);
      COLT[c] = i16(COLT[c] + LG[h][c]);
      for (int k = 1; k <= LG[h][c]; ++k) PCARDS[c][CD[h][c][k]] = false;
    }
  }
  for (int x = 1; x <= 4; ++x)
    for (int c = 1; c <= 4; ++c) SGLG[LEADER][x][c] = GLG[LEADER][x][c] = MGLG[LEADER][x][c] = LG[x][c];
  return ::testing::AssertionSuccess();
}

}  // namespace fixture
