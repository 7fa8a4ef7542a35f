// Pictures of the hands for tests: set any viewer's cells one by one, start a
// plain picture like the one a new deal gets (without its random top-up), and
// check the pictures' invariants as a test assertion.
#pragma once
#include <gtest/gtest.h>

#include <array>

#include "game/vars.h"
#include "inference/modelcheck.h"

namespace model {

// Least, likeliest and greatest length of one cell.
inline void set_cell(int v, int p, int s, int least, int likely, int greatest) {
  SGLG[v][p][s] = i16(least);
  GLG[v][p][s] = i16(likely);
  MGLG[v][p][s] = i16(greatest);
}

// A whole row of likeliest lengths (clubs first) with common bounds.
inline void set_row(int v, int p, std::array<int, 4> likely, int least = 0, int greatest = 13) {
  for (int s = 1; s <= 4; ++s) set_cell(v, p, s, least, likely[s - 1], greatest);
}

inline void set_points(int v, int p, real least, real likely, real greatest) {
  SGPTS[v][p] = least;
  GPTS[v][p] = likely;
  MGPTS[v][p] = greatest;
}

// HCP per suit and in total (4-3-2-1) of every hand from the deal.
inline void count_hcp() {
  for (int h = 1; h <= 4; ++h) {
    HCP[h][5] = 0;
    for (int s = 1; s <= 4; ++s) {
      HCP[h][s] = 0;
      for (int k = 1; k <= LG[h][s]; ++k)
        if (CD[h][s][k] >= 10) HCP[h][s] += CD[h][s][k] - 9;
      HCP[h][5] += HCP[h][s];
    }
  }
}

inline int guessed_row(int v, int p) {
  int row = 0;
  for (int t = 1; t <= 4; ++t) row += GLG[v][p][t];
  return row;
}

// The picture a new deal starts with: every unseen hand guessed alike from the
// viewer's own lengths, the own row 4-3-3-3, the points spread evenly. The
// missing cards of a suit go round the other players in turn (not at random)
// to those still below 13; with a partial deal nobody may have room left, and
// the suit then stays short.
inline void plain_start() {
  count_hcp();
  for (int v = 1; v <= 4; ++v) {
    CART[v] = 13;
    COLT[v] = 13;
  }
  for (int v = 1; v <= 4; ++v) {
    for (int p = 1; p <= 4; ++p) {
      GFIT[v][p] = 0;
      GLS[v][p] = 28.0;
      set_points(v, p, 0, (40 - HCP[v][5]) / 3, 40 - HCP[v][5]);
      for (int s = 1; s <= 4; ++s) set_cell(v, p, s, 0, (13 - LG[v][s]) / 3, 13 - LG[v][s]);
    }
    set_row(v, v, {4, 3, 3, 3});
    set_points(v, v, 0, 6, 40);
    int next = v;
    for (int s = 1; s <= 4; ++s) {
      int total = LG[v][s];
      for (int p = 1; p <= 4; ++p)
        if (p != v) total += GLG[v][p][s];
      while (total < 13) {
        bool room = false;
        for (int p = 1; p <= 4; ++p) room = room || (p != v && guessed_row(v, p) < 13);
        if (!room) break;
        next = next % 4 + 1;
        if (next == v || guessed_row(v, next) >= 13) continue;
        ++GLG[v][next][s];
        ++total;
      }
    }
  }
}

// The chosen invariants, as an assertion that lists every violation.
inline ::testing::AssertionResult holds(unsigned checks, int viewer = 0) {
  auto found = check_model(checks, i16(viewer));
  if (found.empty()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << describe_violations(found);
}

}  // namespace model
