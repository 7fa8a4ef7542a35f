#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/modelcheck.h"
#include "model_helpers.h"

namespace {

constexpr int V = SOUTH;  // the viewer of most cases

struct Change {
  int player, suit, delta;
  bool operator==(const Change&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Change& c) {
  return o << "(" << c.player << "," << c.suit << "," << (c.delta > 0 ? "+" : "") << c.delta << ")";
}

// Likeliest lengths that changed in viewer v's picture, by player then suit.
std::vector<Change> guess_changes(const MODEL& before, int v) {
  std::vector<Change> out;
  for (int p = 1; p <= 4; ++p)
    for (int s = 1; s <= 4; ++s)
      if (GLG[v][p][s] != before[v][p][s]) out.push_back({p, s, GLG[v][p][s] - before[v][p][s]});
  return out;
}

// A trade of one card between (p, s / t) and (h, t / s).
std::vector<Change> trade(int p, int s, int h, int t, int sign) {
  std::vector<Change> c = {{p, s, sign}, {p, t, -sign}, {h, t, sign}, {h, s, -sign}};
  std::sort(c.begin(), c.end(), [](const Change& a, const Change& b) {
    return a.player != b.player ? a.player < b.player : a.suit < b.suit;
  });
  return c;
}

class Corlgpt : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }

  // South holds 4-3-3-3 (clubs long); the others 13 cards each, every column
  // complete; all bounds open; every point range 10.
  void base_picture() {
    LG[V][1] = 4;
    LG[V][2] = LG[V][3] = LG[V][4] = 3;
    model::set_row(V, 1, {3, 4, 3, 3});
    model::set_row(V, 2, {3, 3, 4, 3});
    model::set_row(V, 4, {3, 3, 3, 4});
    model::set_row(V, V, {4, 3, 3, 3});
    HCP[V][5] = 10;
    for (int h = 1; h <= 4; ++h) model::set_points(V, h, 0, 10, 10);
    model::set_points(V, V, 0, 6, 40);
  }

  // Every trade of viewer v refused: the point ranges are far below zero.
  void refuse_trades(int v) {
    for (int h = 1; h <= 4; ++h) model::set_points(v, h, 1000, 0, 0);
  }
};

struct TradeCase {
  const char* name;
  std::function<void()> tweak;
  std::vector<Change> expected;
};

void run_trades(const std::vector<TradeCase>& cases, const std::function<void()>& setup,
                const std::function<void()>& move) {
  for (const auto& c : cases) {
    RESETVARS();
    setup();
    c.tweak();
    MODEL before = GLG;
    move();
    EXPECT_EQ(guess_changes(before, V), c.expected) << c.name;
  }
}

TEST_F(Corlgpt, AddlengScoresTradesAndBreaksTiesByHandThenSuit) {
  // ADDLENG(S, N, spades): East scores R + 15 + 5*G(N,t) + 39, West R + 20 + ...
  const std::vector<TradeCase> cases = {
      {"West gives a spade for North's long diamonds", [] {}, trade(1, 4, 4, 2, +1)},
      {"equal scores: the lower hand", [] { MGPTS[V][2] = 15; }, trade(1, 4, 2, 2, +1)},
      {"range 14.5 rounds to 14 (ties to even)", [] { MGPTS[V][2] = 14.5; }, trade(1, 4, 4, 2, +1)},
      {"range 15.5 rounds to 16", [] { MGPTS[V][2] = 15.5; }, trade(1, 4, 2, 2, +1)},
      {"West at its least spades", [] { SGLG[V][4][4] = 4; }, trade(1, 4, 2, 2, +1)},
      {"North at its least diamonds: clubs, the lowest of the rest",
       [] { SGLG[V][1][2] = 4; },
       trade(1, 4, 4, 1, +1)},
      {"West full in diamonds: East first of the equal cells",
       [] { MGLG[V][4][2] = 3; },
       trade(1, 4, 2, 2, +1)},
      {"third term is West's whole range, not its room",
       [] {
         GLG[V][4][2] = 5;
         GLG[V][4][1] = 1;
       },
       trade(1, 4, 4, 2, +1)},
      {"dummy trades too", [] { DUM = 4; }, trade(1, 4, 4, 2, +1)},
      {"no other suit left to give", [] { model::set_row(V, 1, {0, 0, 0, 13}); }, {}},
      {"nobody else holds a spade",
       [] {
         GLG[V][2][4] = 0;
         GLG[V][4][4] = 0;
       },
       {}},
      {"every score at the refusal line or below",
       [] {
         SGPTS[V][2] = 300;
         SGPTS[V][4] = 300;
       },
       {}},
  };
  run_trades(cases, [this] { base_picture(); }, [] { ADDLENG(V, 1, 4); });
}

TEST_F(Corlgpt, SublengScoresTradesAndLeavesOutDummy) {
  // SUBLENG(S, N, spades): best East/hearts at R + 80, West/clubs at R + 72.
  const std::vector<TradeCase> cases = {
      {"East takes the spade, gives a heart", [] {}, trade(1, 4, 2, 3, -1)},
      {"dummy East (still named in the auction) is left out",
       [] {
         DUM = 2;
         BIDFLAG = true;
       },
       trade(1, 4, 4, 1, -1)},
      {"dummy West is left out, East still best", [] { DUM = 4; }, trade(1, 4, 2, 3, -1)},
      {"East full in spades", [] { MGLG[V][2][4] = 3; }, trade(1, 4, 4, 1, -1)},
      {"East at its least hearts", [] { SGLG[V][2][3] = 4; }, trade(1, 4, 2, 1, -1)},
      {"North full in hearts", [] { MGLG[V][1][3] = 3; }, trade(1, 4, 2, 1, -1)},
      {"equal scores: the lower hand", [] { MGPTS[V][4] = 18; }, trade(1, 4, 2, 3, -1)},
      {"West one point readier", [] { MGPTS[V][4] = 19; }, trade(1, 4, 4, 1, -1)},
      {"a guess of 0 is not lowered", [] { model::set_row(V, 1, {3, 4, 6, 0}); }, {}},
      {"the only other hand is dummy and holds nothing else",
       [] {
         DUM = 2;
         model::set_row(V, 4, {0, 0, 0, 13});
       },
       {}},
  };
  run_trades(cases, [this] { base_picture(); }, [] { SUBLENG(V, 1, 4); });
}

TEST_F(Corlgpt, SubcardBringsTheMissingCardInFromTheBestHand) {
  auto setup = [this] {
    base_picture();
    model::set_row(V, 1, {4, 5, 4, 0});
    model::set_row(V, 2, {3, 3, 3, 4});
    model::set_row(V, 4, {2, 2, 3, 6});
  };
  auto played = [](int p, int s) {
    return [p, s] {
      CART[p] -= 1;
      COLT[s] -= 1;
      SUBCARD(V, i16(p), i16(s));
    };
  };
  // North shows a spade it was guessed not to hold: West (6 spades) gives it.
  const std::vector<TradeCase> cases = {
      {"West's spade, North's diamond", [] {}, {{1, 2, -1}, {4, 2, +1}, {4, 4, -1}}},
      {"West full in diamonds", [] { MGLG[V][4][2] = 2; }, {{1, 1, -1}, {4, 1, +1}, {4, 4, -1}}},
      {"dummy West trades", [] { DUM = 4; }, {{1, 2, -1}, {4, 2, +1}, {4, 4, -1}}},
      {"equal scores: the lower hand", [] { MGPTS[V][2] = 23; }, {{1, 2, -1}, {2, 2, +1}, {2, 4, -1}}},
  };
  run_trades(cases, setup, played(1, 4));
  for (const auto& c : cases) {
    RESETVARS();
    setup();
    c.tweak();
    played(1, 4)();
    EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V)) << c.name;
  }
  run_trades({{"a guessed card is just taken off", [] {}, {{2, 4, -1}}}}, setup, played(2, 4));
  run_trades({{"the viewer's own void stays", [] { model::set_row(V, V, {4, 5, 4, 0}); }, {}}}, setup,
             [] { SUBCARD(V, V, 4); });
}

TEST_F(Corlgpt, ExactCellsAreNotLocked) {
  base_picture();
  model::set_row(V, 2, {3, 3, 0, 7});
  model::set_row(V, 4, {3, 3, 7, 0});
  for (int p : {1, 2, 4})
    for (int s = 1; s <= 4; ++s) SGLG[V][p][s] = MGLG[V][p][s] = GLG[V][p][s];
  MODEL before = GLG;
  // Only East holds spades; every cell scores the three penalties, clubs first.
  ADDLENG(V, 1, 4);
  EXPECT_EQ(guess_changes(before, V), trade(1, 4, 2, 1, +1));
  EXPECT_EQ(SGLG[V][1][1], 2);
  EXPECT_EQ(SGLG[V][2][4], 6);
  EXPECT_EQ(MGLG[V][1][4], 4);
  EXPECT_EQ(MGLG[V][2][1], 4);
  EXPECT_EQ(MGLG[V][1][1], 3);
  EXPECT_EQ(SGLG[V][1][4], 3);

  SUBLENG(V, 1, 4);  // back through the same cells
  EXPECT_EQ(guess_changes(before, V), std::vector<Change>{});
  EXPECT_EQ(MGLG[V][1][1], 3);
  EXPECT_EQ(SGLG[V][1][4], 3);
  EXPECT_EQ(SGLG[V][2][1], 3);
  EXPECT_EQ(MGLG[V][2][4], 7);
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V));
}

TEST_F(Corlgpt, OwnRowMoves) {
  struct Case {
    const char* name;
    std::function<void()> tweak;
    std::function<void()> move;
    std::array<int, 4> row;
  };
  const Case cases[] = {
      {"add: from the largest slack", [] {}, [] { ADDLENG(V, V, 4); }, {3, 3, 3, 4}},
      {"add: slack ties go to the lowest suit", [] { SGLG[V][V][1] = 4; }, [] { ADDLENG(V, V, 4); },
       {4, 2, 3, 4}},
      {"add: the chosen suit is empty", [] { model::set_row(V, V, {0, 0, 0, 13}); },
       [] { ADDLENG(V, V, 4); }, {0, 0, 0, 13}},
      {"add: no suit above the threshold", [] { fill_all(SGLG[V][V], i16(20)); },
       [] { ADDLENG(V, V, 4); }, {4, 3, 3, 3}},
      {"sub: to the most room, lowest suit on ties", [] {}, [] { SUBLENG(V, V, 1); }, {3, 4, 3, 3}},
      {"sub: diamonds full", [] { MGLG[V][V][2] = 3; }, [] { SUBLENG(V, V, 1); }, {3, 3, 4, 3}},
      {"sub: no suit above the threshold",
       [] {
         model::set_row(V, V, {1, 10, 10, 10});
         fill_all(MGLG[V][V], i16(0));
       },
       [] { SUBLENG(V, V, 1); }, {1, 10, 10, 10}},
  };
  for (const auto& c : cases) {
    RESETVARS();
    base_picture();
    c.tweak();
    MODEL lo = SGLG, hi = MGLG;
    c.move();
    std::array<int, 4> row{};
    for (int s = 1; s <= 4; ++s) row[s - 1] = GLG[V][V][s];
    EXPECT_EQ(row, c.row) << c.name;
    EXPECT_TRUE(SGLG == lo && MGLG == hi) << c.name << ": bounds moved";
  }
}

TEST_F(Corlgpt, SuitOutsideOneToFourCarriesNoLength) {
  base_picture();
  for (int h : {1, 2, 4}) MGPTS[V][h] = 30;
  MODEL g = GLG, lo = SGLG, hi = MGLG;
  for (i16 s : {i16(-1), i16(0), i16(5), i16(6)}) {
    ADDLENG(V, 1, s);
    SUBLENG(V, 1, s);
    SUBCARD(V, 1, s);
    CORGUESS(V, 1, s, 5, 5, 5, 8, 9, 10, 20);
  }
  EXPECT_TRUE(GLG == g && SGLG == lo && MGLG == hi);
  EXPECT_EQ(SGPTS[V][1], 8);
  EXPECT_EQ(MGPTS[V][1], 10);
  EXPECT_EQ(GLS[V][1], 20);
}

// --- propagation ---

TEST_F(Corlgpt, ByHandGreatestLengthFromTheOtherSuitsLeast) {
  base_picture();
  model::set_row(V, 1, {3, 3, 3, 4}, 0, 0);
  model::set_row(V, 2, {3, 4, 3, 3}, 0, 0);
  model::set_row(V, 4, {3, 3, 4, 3}, 0, 0);
  for (int p : {1, 2, 4})
    for (int s = 1; s <= 4; ++s) MGLG[V][p][s] = i16(13 - LG[V][s]);
  SGLG[V][1][1] = 4;
  SGLG[V][1][2] = 4;
  SGLG[V][1][3] = 3;  // 11 cards known outside spades
  CORSGMG_CORLGHND(V);
  EXPECT_EQ(MGLG[V][1][4], 2);
  EXPECT_EQ(GLG[V][1][4], 2);  // two SUBLENG calls
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS | MC_RANGE, V));
}

TEST_F(Corlgpt, CrossedBoundsSettleOppositeWays) {
  // By hand the least length already there wins.
  LG[V][1] = LG[V][2] = LG[V][3] = LG[V][4] = 13;
  fill_all(COLT, i16(0));  // columns can tell nothing
  refuse_trades(V);
  for (int p : {2, 4}) model::set_row(V, p, {4, 3, 3, 3}, 0, 0);
  for (int p : {2, 4})
    for (int s = 1; s <= 4; ++s) SGLG[V][p][s] = MGLG[V][p][s] = GLG[V][p][s];
  model::set_row(V, 1, {5, 4, 2, 2}, 0, 13);
  SGLG[V][1] = Arr<i16, 1, 4>{{5, 5, 2, 2}};  // 14 least cards
  CORSGMG_CORLGHND(V);
  EXPECT_EQ(SGLG[V][1], (Arr<i16, 1, 4>{{5, 5, 2, 2}}));
  EXPECT_EQ(MGLG[V][1], (Arr<i16, 1, 4>{{5, 5, 2, 2}}));

  // By suit the new greatest length wins and pulls the least one down.
  RESETVARS();
  LG[V][1] = LG[V][2] = LG[V][3] = 3;
  LG[V][4] = 4;
  refuse_trades(V);
  for (int p : {1, 2, 4})
    for (int s = 1; s <= 4; ++s) model::set_cell(V, p, s, 0, 0, 13 - LG[V][s]);
  model::set_cell(V, 1, 1, 5, 5, 13);
  model::set_cell(V, 2, 1, 6, 6, 13);
  CORSGMG_CORLGCOLOR(V);
  EXPECT_EQ(MGLG[V][1][1], 4);
  EXPECT_EQ(SGLG[V][1][1], 4);
}

TEST_F(Corlgpt, ByHandPassesStopAfterTheCapPerPlayer) {
  // A player whose bounds never settle: every pass counts four changes, so
  // the third pass (eight changes before it) is the last; each player counts
  // its own.
  LG[V][1] = LG[V][2] = LG[V][3] = LG[V][4] = 13;
  fill_all(COLT, i16(0));
  refuse_trades(V);
  model::set_row(V, 4, {4, 3, 3, 3}, 0, 0);
  for (int s = 1; s <= 4; ++s) SGLG[V][4][s] = MGLG[V][4][s] = GLG[V][4][s];
  for (int p : {1, 2}) {
    SGLG[V][p] = Arr<i16, 1, 4>{{3, 2, 0, 1}};
    MGLG[V][p] = Arr<i16, 1, 4>{{12, 0, 1, 8}};
    GLG[V][p] = SGLG[V][p];
  }
  CORSGMG_CORLGHND(V);
  for (int p : {1, 2}) {
    EXPECT_EQ(SGLG[V][p], (Arr<i16, 1, 4>{{6, 2, 0, 4}})) << p;
    EXPECT_EQ(MGLG[V][p], (Arr<i16, 1, 4>{{8, 0, 1, 5}})) << p;
  }
  EXPECT_EQ(MGLG[V][4], (Arr<i16, 1, 4>{{4, 3, 3, 3}}));
}

TEST_F(Corlgpt, BySuitCapIsSharedByTheFourSuits) {
  // A column that keeps changing: North's bounds swing, East's least length
  // stays above its greatest. Alone it runs three passes; after another such
  // column used up the count it gets its one pass only.
  struct Col {
    Arr<i16, 1, 4> least, greatest;
  };
  const Col swinging{{{0, 5, 0, 0}}, {{8, 3, 0, 13}}};  // players N, E, (S), W
  const Col quiet{{{0, 0, 0, 0}}, {{10, 10, 0, 10}}};
  const Col three_passes{{{4, 5, 0, 3}}, {{4, 3, 0, 3}}};
  const Col one_pass{{{2, 5, 0, 2}}, {{5, 3, 0, 5}}};
  struct Case {
    const char* name;
    Col start1, start2, end1, end2;
  };
  const Case cases[] = {
      {"clubs swing, then diamonds", swinging, swinging, three_passes, one_pass},
      {"diamonds swing alone", quiet, swinging, quiet, three_passes},
  };
  for (const auto& c : cases) {
    RESETVARS();
    fill_all(LG[V], i16(3));
    LG[V][4] = 4;
    COLT[4] = 13;
    refuse_trades(V);
    for (int p : {1, 2, 4})
      for (int s = 1; s <= 4; ++s) model::set_cell(V, p, s, 0, 0, 13 - LG[V][s]);
    for (int p : {1, 2, 4}) {
      model::set_cell(V, p, 1, c.start1.least[p], 0, c.start1.greatest[p]);
      model::set_cell(V, p, 2, c.start2.least[p], 0, c.start2.greatest[p]);
    }
    CORSGMG_CORLGCOLOR(V);
    for (int p : {1, 2, 4}) {
      EXPECT_EQ(SGLG[V][p][1], c.end1.least[p]) << c.name << " clubs " << p;
      EXPECT_EQ(MGLG[V][p][1], c.end1.greatest[p]) << c.name << " clubs " << p;
      EXPECT_EQ(SGLG[V][p][2], c.end2.least[p]) << c.name << " diamonds " << p;
      EXPECT_EQ(MGLG[V][p][2], c.end2.greatest[p]) << c.name << " diamonds " << p;
    }
  }
}

}  // namespace
