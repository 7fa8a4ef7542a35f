/*
 * Checks how a viewer's picture of the other hands is kept: least, likeliest and greatest lengths
 * and points, held in global arrays whose first index is the viewer. A typical case resets the
 * globals, lays down a picture whose rows and columns add up, tweaks a value, runs one routine and
 * compares the result. Single card moves come first, then the spreading of length bounds by hand
 * and by suit, then point balancing and whole statements. The last test plays random statements
 * and cards on random deals and checks the totals after each step.
 */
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

// South is hand 3, so the hidden hands are 1, 2 and 4, the set many loops below run over.
constexpr int V = SOUTH;  // the viewer of most cases

struct Change {
  int player, suit, delta;
  bool operator==(const Change&) const = default;
};

// Must stay in the same namespace as Change, since that is where gtest looks for it when it prints
// a failed comparison. One spade more for North prints as (1,4,+1).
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
  // Two cells go up and two go down, so row and column sums stay put. For p 1, s 4, h 4, t 2 and
  // sign +1, North gains a spade and loses a diamond while West does the reverse.
  std::vector<Change> c = {{p, s, sign}, {p, t, -sign}, {h, t, sign}, {h, s, -sign}};
  // guess_changes reports by player and then suit, and vectors compare element by element, so the
  // expected changes need the same order.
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
    // Lengths add up both ways: clubs are 3 + 3 + 3 + 4 = 13, and so is each row. The moves keep
    // these sums, so a picture that starts out uneven would stay uneven.
    LG[V][1] = 4;
    LG[V][2] = LG[V][3] = LG[V][4] = 3;
    model::set_row(V, 1, {3, 4, 3, 3});
    model::set_row(V, 2, {3, 3, 4, 3});
    model::set_row(V, 4, {3, 3, 3, 4});
    model::set_row(V, V, {4, 3, 3, 3});
    HCP[V][5] = 10;
    // Least 0 and greatest 10 give the range of 10 that enters the trade scores as R. Cases shift
    // a score by changing one of these two values.
    for (int h = 1; h <= 4; ++h) model::set_points(V, h, 0, 10, 10);
    model::set_points(V, V, 0, 6, 40);
  }

  // Every trade of viewer v refused: the point ranges are far below zero.
  void refuse_trades(int v) {
    // Least 1000 and greatest 0 make a range of -1000, which sinks any trade score. Tests of the
    // bounds use this to keep the guesses from moving.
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
    // The globals outlive a case, so each one starts from a reset, and the tweak comes after the
    // setup that would overwrite it.
    RESETVARS();
    setup();
    c.tweak();
    // Copied after the tweak, so that a guess set by the tweak itself does not show up as a
    // change.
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
         // West's diamond room is now 13 - 5 = 8 and its club room 12. If the third term were
         // three times the room, diamonds would score 10 + 20 + 20 + 24 = 74 and clubs 10 + 20 +
         // 15 + 36 = 81, and a club would move. With the whole range of 13, diamonds still win.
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
         // Ranges of 10 - 300 = -290 bring West's best score down to -211 and East's to -216, and
         // the move leaves the picture as it was.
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
         // Dummy is skipped here although BIDFLAG says the auction is on, so SUBLENG goes by DUM
         // alone. ADDLENG differs: its dummy case still trades with West.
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
         // West must give back a card of another suit for the spade it takes. Holding 13 spades it
         // has none, and with East left out there is no partner for the trade.
         model::set_row(V, 4, {0, 0, 0, 13});
       },
       {}},
  };
  run_trades(cases, [this] { base_picture(); }, [] { SUBLENG(V, 1, 4); });
}

TEST_F(Corlgpt, SubcardBringsTheMissingCardInFromTheBestHand) {
  auto setup = [this] {
    base_picture();
    // Spades are guessed 0 + 4 + 3 + 6 = 13 with North void, and the other columns also come to
    // 13, so the totals can be checked after the card has gone.
    model::set_row(V, 1, {4, 5, 4, 0});
    model::set_row(V, 2, {3, 3, 3, 4});
    model::set_row(V, 4, {2, 2, 3, 6});
  };
  auto played = [](int p, int s) {
    // Captures by value, because the parameters are gone by the time run_trades calls the returned
    // function.
    return [p, s] {
      // The counts of cards left in the hand and the suit drop before SUBCARD runs, the same order
      // as in the random play further down.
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
  // run_trades compares guesses but not sums, so the cases run a second time to check rows and
  // columns.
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
  // Least, likeliest and greatest are made equal, so a trade can't happen without stepping outside
  // some bound.
  for (int p : {1, 2, 4})
    for (int s = 1; s <= 4; ++s) SGLG[V][p][s] = MGLG[V][p][s] = GLG[V][p][s];
  MODEL before = GLG;
  // Only East holds spades; every cell scores the three penalties, clubs first.
  ADDLENG(V, 1, 4);
  EXPECT_EQ(guess_changes(before, V), trade(1, 4, 2, 1, +1));
  // The bound that was stepped over follows the guess by one: North's least clubs go from 3 to 2
  // and its greatest spades from 3 to 4. The opposite bound stays, so an exact cell becomes a
  // range of two lengths.
  EXPECT_EQ(SGLG[V][1][1], 2);
  EXPECT_EQ(SGLG[V][2][4], 6);
  EXPECT_EQ(MGLG[V][1][4], 4);
  EXPECT_EQ(MGLG[V][2][1], 4);
  EXPECT_EQ(MGLG[V][1][1], 3);
  EXPECT_EQ(SGLG[V][1][4], 3);

  // The way back lies within the widened ranges, so the guesses return to the start and the bounds
  // checked below need no further push.
  SUBLENG(V, 1, 4);  // back through the same cells
  EXPECT_EQ(guess_changes(before, V), std::vector<Change>{});
  EXPECT_EQ(MGLG[V][1][1], 3);
  EXPECT_EQ(SGLG[V][1][4], 3);
  EXPECT_EQ(SGLG[V][2][1], 3);
  EXPECT_EQ(MGLG[V][2][4], 7);
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V));
}

// A move in the viewer's own row shifts a card between two of its suits and involves no other
// hand. Adding takes from the suit with the most guess above its least, subtracting gives to the
// suit with the most room below its greatest.
TEST_F(Corlgpt, OwnRowMoves) {
  struct Case {
    const char* name;
    std::function<void()> tweak;
    std::function<void()> move;
    std::array<int, 4> row;
  };
  // In the base row 4-3-3-3 with least 0, clubs have slack 4 and give the card. With least clubs 4
  // their slack is 0, diamonds and hearts tie at 3, and diamonds give it. Least lengths of 20 make
  // the slacks -16 and -17, too low for a move.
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
    // Unlike a trade between exact cells, a move in the own row must leave both bounds alone, so
    // they are kept for comparison.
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
  // If the greatest points stayed at 10, the two other hands would leave 40 - 10 - 10 - 10 = 10
  // for North and lift its least above the stated 8.
  for (int h : {1, 2, 4}) MGPTS[V][h] = 30;
  MODEL g = GLG, lo = SGLG, hi = MGLG;
  for (i16 s : {i16(-1), i16(0), i16(5), i16(6)}) {
    ADDLENG(V, 1, s);
    SUBLENG(V, 1, s);
    SUBCARD(V, 1, s);
    CORGUESS(V, 1, s, 5, 5, 5, 8, 9, 10, 20);
  }
  EXPECT_TRUE(GLG == g && SGLG == lo && MGLG == hi);
  // The length part of CORGUESS is skipped for these suits, but its points and losers are still
  // taken.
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
  // No hidden hand can hold more of a suit than the viewer leaves over: 13 - 4 = 9 clubs, and 10
  // of each other suit.
  for (int p : {1, 2, 4})
    for (int s = 1; s <= 4; ++s) MGLG[V][p][s] = i16(13 - LG[V][s]);
  SGLG[V][1][1] = 4;
  SGLG[V][1][2] = 4;
  SGLG[V][1][3] = 3;  // 11 cards known outside spades
  CORSGMG_CORLGHND(V);
  EXPECT_EQ(MGLG[V][1][4], 2);
  // North's least lengths outside spades are 4 + 4 + 3 = 11, which leaves 13 - 11 = 2. The guess
  // of 4 has to come down with the bound, one card at a time.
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
  // For clubs the other suits need 5 + 2 + 2 = 9, leaving 4, one under the least of 5. The
  // greatest length is then set to 5, not 4, so the crossing is settled in favour of the least.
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
  // South's 3 clubs and East's least of 6 leave 13 - 9 = 4 for North, whose least was 5. Here the
  // least drops to 4.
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
    // Diamonds start crossed, least 2 over greatest 0, and are still crossed when the passes end.
    SGLG[V][p] = Arr<i16, 1, 4>{{3, 2, 0, 1}};
    MGLG[V][p] = Arr<i16, 1, 4>{{12, 0, 1, 8}};
    GLG[V][p] = SGLG[V][p];
  }
  CORSGMG_CORLGHND(V);
  // East ends on the same values as North, which it could not do if North had used up part of its
  // count.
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
  // Already settled: with South's 3 cards and least lengths of 0, the others can hold at most 10.
  // Such a column spends none of the shared count, so diamonds get their three passes.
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
    // Hearts and spades start settled in the same way, which leaves the two columns under test as
    // the source of changes.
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

// --- statements, points and fit ---

struct Pts {
  real least, likely, greatest;
};

struct PtsCase {
  const char* name;
  int viewer, player;
  real hcp;
  std::array<Pts, 4> start, end;  // players 1..4, the viewer's own entry included
};

void run_corpts(const PtsCase& c) {
  RESETVARS();
  // The expected values include the viewer's own entry, since the bounds on points may change
  // there too.
  HCP[c.viewer][5] = c.hcp;
  for (int q = 1; q <= 4; ++q) model::set_points(c.viewer, q, c.start[q - 1].least, c.start[q - 1].likely, c.start[q - 1].greatest);
  CORPTS(i16(c.viewer), i16(c.player));
  for (int q = 1; q <= 4; ++q) {
    EXPECT_NEAR(SGPTS[c.viewer][q], c.end[q - 1].least, 1e-9) << c.name << " least " << q;
    EXPECT_NEAR(GPTS[c.viewer][q], c.end[q - 1].likely, 1e-9) << c.name << " likely " << q;
    EXPECT_NEAR(MGPTS[c.viewer][q], c.end[q - 1].greatest, 1e-9) << c.name << " greatest " << q;
  }
}

TEST_F(Corlgpt, CorptsRebalancesBothWaysWithItsOwnTieRule) {
  // The totals in the cases count South with the 10 from HCP, not with the likely 6 of this entry:
  // 10 + 10.5 + 10.5 + 10 = 41.
  const Pts own{0, 6, 40};
  // Rebalancing may stop short of 40: West's case goes from 41.5 to 40.5. A greatest value is what
  // 40 leaves after the viewer's points and the others' least ones, so in the case of 39 North
  // gets 40 - 12 - 25 - 0 = 3. A least value works from the others' greatest: 40 - 10 - 5 - 5 =
  // 20. If that meets a greatest of 15, the least becomes 14.
  const PtsCase cases[] = {
      {"41: equal best scores give the point to the highest hand", V, 1, 10,
       {{{0, 10, 30}, {0, 10.5, 30}, own, {0, 10.5, 30}}},
       {{{0, 10, 30}, {0, 10.5, 30}, own, {0, 9.5, 30}}}},
      {"41: a lower hand must score strictly more than the one before", V, 1, 10,
       {{{0, 11, 30}, {0, 11, 30}, own, {0, 9, 30}}},
       {{{0, 10, 30}, {0, 11, 30}, own, {0, 9, 30}}}},
      {"42: two passes, one point each", V, 1, 10,
       {{{0, 10, 30}, {0, 11, 30}, own, {0, 11, 30}}},
       {{{0, 10, 30}, {0, 10, 30}, own, {0, 10, 30}}}},
      {"viewer West: South is the last hand scored", WEST, 1, 10,
       {{{0, 10.5, 30}, {0, 10.5, 30}, {0, 10.5, 30}, own}},
       {{{0, 10.5, 30}, {0, 10.5, 30}, {0, 9.5, 30}, own}}},
      {"the least value follows the guess down; greatest points bounded", V, 2, 10,
       {{{10, 10.4, 40}, {0, 10.3, 11}, own, {0, 10.3, 11}}},
       {{{9.4, 9.4, 30}, {0, 10.3, 11}, {0, 6, 30.6}, {0, 10.3, 11}}}},
      {"a hand with a least value scores 5 less", V, 1, 10,
       {{{1, 11, 31}, {0, 10, 27}, own, {0, 10, 20}}},
       {{{1, 11, 30}, {0, 9, 27}, {0, 6, 39}, {0, 10, 20}}}},
      {"39: too few, scored on 0.7 x greatest less the unscaled guess", V, 4, 12,
       {{{0, 0, 10}, {0, 2, 11}, own, {25, 25, 30}}},
       {{{0, 1, 3}, {0, 2, 3}, {0, 6, 15}, {25, 25, 28}}}},
      {"the viewer's own entry: no rebalancing", V, V, 10,
       {{{0, 12, 30}, {0, 12, 30}, own, {0, 12, 30}}},
       {{{0, 12, 30}, {0, 12, 30}, own, {0, 12, 30}}}},
      {"greatest points: least + 1 where the least leaves no room", V, V, 10,
       {{{20, 20, 30}, {12, 12, 30}, own, {0, 8, 30}}},
       {{{20, 20, 21}, {12, 12, 13}, {0, 6, 8}, {0, 8, 1}}}},
      {"least points raised to what the others' greatest leave", V, V, 10,
       {{{0, 20, 30}, {0, 5, 5}, own, {0, 5, 5}}},
       {{{20, 20, 30}, {0, 5, 5}, own, {0, 5, 5}}}},
      {"least points: greatest - 1 where the greatest is close", V, V, 10,
       {{{0, 12, 15}, {0, 5, 5}, own, {0, 5, 5}}},
       {{{14, 12, 15}, {4, 5, 5}, own, {4, 5, 5}}}},
  };
  for (const auto& c : cases) run_corpts(c);
}

TEST_F(Corlgpt, CorguessPointRules) {
  struct Case {
    const char* name;
    Pts start;
    real minP, gP, maxP;
    bool bidding;
    Pts end;
  };
  // A guess up to 0.2 outside the bounds is taken as it is; farther out, the middle replaces it,
  // (10 + 20) / 2 = 15. A least of 14 over a greatest of 12 is repaired during the auction to 12 -
  // 1 = 11, with 11.5 as the likely value.
  const Case cases[] = {
      {"exact 12 overrides a least of 14", {14, 15, 16}, 12, -1, 12, true, {12, 15, 12}},
      {"12 to 11 (not exact): the greatest value stays", {10, 12, 20}, 12, -1, 11, true, {12, 12, 20}},
      {"the greatest value falls", {10, 12, 20}, -1, -1, 15, true, {10, 12, 15}},
      {"the least value only rises", {10, 12, 20}, 8, -1, -1, true, {10, 12, 20}},
      {"a guess 0.2 above the greatest is taken", {10, 12, 20}, -1, 20.2, -1, true, {10, 20.2, 20}},
      {"0.3 above: the midpoint", {10, 12, 20}, -1, 20.3, -1, true, {10, 15, 20}},
      {"a guess 0.2 below the least is taken", {10, 12, 20}, -1, 9.8, -1, true, {10, 9.8, 20}},
      {"0.3 below: the midpoint", {10, 12, 20}, -1, 9.7, -1, true, {10, 15, 20}},
      {"crossed during the auction: repaired", {10, 11, 12}, 14, -1, -1, true, {11, 11.5, 12}},
      {"crossed after the auction: left", {10, 11, 12}, 14, -1, -1, false, {14, 11, 12}},
  };
  for (const auto& c : cases) {
    RESETVARS();
    base_picture();
    BIDFLAG = c.bidding;
    // Uses the viewer's own entry, for which no rebalancing takes place, so the result shows the
    // statement's rules alone.
    model::set_points(V, V, c.start.least, c.start.likely, c.start.greatest);
    CORGUESS(V, V, 5, -1, -1, -1, c.minP, c.gP, c.maxP, -1);
    EXPECT_NEAR(SGPTS[V][V], c.end.least, 1e-9) << c.name;
    EXPECT_NEAR(GPTS[V][V], c.end.likely, 1e-9) << c.name;
    EXPECT_NEAR(MGPTS[V][V], c.end.greatest, 1e-9) << c.name;
  }
}

TEST_F(Corlgpt, CrossedPointsRepairedOnlyInPlayerAndPartnerPictures) {
  HAND = SOUTH;
  HAP = NORTH;
  for (int v : {NORTH, EAST}) {
    HCP[v][5] = 10;
    for (int q = 1; q <= 4; ++q) model::set_points(v, q, 0, 10, 30);
    model::set_points(v, v, 0, 6, 40);
    model::set_points(v, SOUTH, 10, 10, 12);
    CORGUESS(i16(v), SOUTH, 5, -1, -1, -1, 14, -1, -1, -1);
  }
  EXPECT_EQ(SGPTS[NORTH][SOUTH], 11);
  EXPECT_EQ(GPTS[NORTH][SOUTH], 11.5);
  // North's picture adds up to 10 + 10 + 11.5 + 10 = 41.5 after the repair. One point comes off
  // West, the highest of the equal hands.
  EXPECT_EQ(GPTS[NORTH][WEST], 9);  // 41.5 rebalanced
  EXPECT_EQ(SGPTS[EAST][SOUTH], 14);
  // East is neither player nor partner and keeps the crossed 14 over 12, so the point check is
  // made for North's picture alone.
  EXPECT_TRUE(model::holds(MC_POINTS, NORTH));
}

TEST_F(Corlgpt, CorguessLengthRules) {
  struct Case {
    const char* name;
    std::function<void()> tweak;
    int minL, gL, maxL;
    std::array<int, 3> end;  // least, likeliest, greatest of North's spades
  };
  // The target is the stated guess if it lies within the bounds, otherwise their middle, rounded
  // down: (3 + 8) / 2 gives 5. The guess gets there by trades, which is why rows and columns must
  // still add up afterwards.
  const Case cases[] = {
      {"exact 5 moves the guess to 5", [] {}, 5, -1, 5, {5, 5, 5}},
      {"a guess outside 3..8 aims at (3 + 8) div 2", [] {}, 3, 9, 8, {3, 5, 8}},
      {"no information pulls the guess into its bounds", [] { SGLG[V][1][4] = 5; }, -1, -1, -1, {5, 5, 13}},
      {"the least length only rises", [] { SGLG[V][1][4] = 2; }, 1, -1, -1, {2, 3, 13}},
      {"exact 2 overrides a least of 4", [] { SGLG[V][1][4] = 4; }, 2, -1, 2, {2, 2, 2}},
      {"a greatest below the least is raised to it", [] { SGLG[V][1][4] = 4; }, -1, -1, 2, {4, 4, 4}},
      {"a guess inside the bounds is taken", [] {}, -1, 6, -1, {0, 6, 13}},
      {"0 carries no information", [] {}, 0, 0, 0, {0, 3, 13}},
  };
  for (const auto& c : cases) {
    RESETVARS();
    base_picture();
    c.tweak();
    CORLG(V, 1, 4, i16(c.minL), i16(c.gL), i16(c.maxL));
    EXPECT_EQ((std::array<int, 3>{SGLG[V][1][4], GLG[V][1][4], MGLG[V][1][4]}), c.end) << c.name;
    EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V)) << c.name;
  }
  // A refused move leaves the guess short of its target: nobody else is
  // guessed to hold a spade.
  RESETVARS();
  base_picture();
  // With no spade to take from East or West, the guess stays at 3 although both bounds move to 5.
  // Clearing the cells already breaks the totals, so they are not checked here.
  GLG[V][2][4] = GLG[V][4][4] = 0;
  CORLG(V, 1, 4, 5, 5, 5);
  EXPECT_EQ((std::array<int, 3>{SGLG[V][1][4], GLG[V][1][4], MGLG[V][1][4]}), (std::array<int, 3>{5, 3, 5}));
}

TEST_F(Corlgpt, WrappersStateTheirShapes) {
  base_picture();
  for (int h : {1, 2, 4}) MGPTS[V][h] = 30;
  CORGHIGH(V, 1, 5, 5, 6);
  for (int s : {3, 4}) EXPECT_EQ((std::array<int, 3>{SGLG[V][1][s], GLG[V][1][s], MGLG[V][1][s]}), (std::array<int, 3>{5, 5, 6}));
  // CORGHIGH states lengths for hearts and spades; the bounds of the other two suits stay open.
  for (int s : {1, 2}) EXPECT_TRUE(SGLG[V][1][s] == 0 && MGLG[V][1][s] == 13) << s;
  EXPECT_EQ(GPTS[V][1], 10);

  CORGLOW(V, 2, 1, 2, 3);
  for (int s : {1, 2}) EXPECT_EQ((std::array<int, 3>{SGLG[V][2][s], GLG[V][2][s], MGLG[V][2][s]}), (std::array<int, 3>{1, 2, 3}));
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V));

  RESETVARS();
  base_picture();
  for (int h : {1, 2, 4}) MGPTS[V][h] = 30;
  // CORPT states no length, yet the club guess of 3 is pulled up to this least of 4, with the
  // totals kept.
  SGLG[V][1][1] = 4;  // clubs guessed below their least
  CORPT(V, 1, 8, 10, 12, 20);
  EXPECT_EQ(SGPTS[V][1], 8);
  EXPECT_EQ(GPTS[V][1], 10);
  EXPECT_EQ(MGPTS[V][1], 12);
  EXPECT_EQ(GLS[V][1], 20);
  EXPECT_EQ((std::array<int, 3>{SGLG[V][1][1], GLG[V][1][1], MGLG[V][1][1]}), (std::array<int, 3>{4, 4, 13}));
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS, V));
}

TEST_F(Corlgpt, GmakeRecordsTheLongestFitAndOnlyRaisesTheCode) {
  struct Case {
    const char* name;
    std::array<i16, 4> north, south;  // least lengths, clubs first
    i16 before_n, before_s;
    i16 after_n, after_s;
  };
  // The code is ten times the cards above six, plus the suit: eight spades give 24, seven clubs
  // 11, ten clubs 41. Of equally long fits the higher suit counts. Codes compare as plain numbers,
  // so 32 stays against 24 while 23 gives way.
  const Case cases[] = {
      {"4 + 4 in both majors: spades", {0, 0, 4, 4}, {0, 0, 4, 4}, 0, 0, 24, 24},
      {"seven clubs", {5, 0, 0, 0}, {2, 0, 0, 0}, 0, 0, 11, 11},
      {"six cards make no fit", {4, 0, 3, 0}, {2, 0, 3, 0}, 0, 0, 0, 0},
      {"the longest suit, not the highest", {6, 0, 0, 5}, {4, 0, 0, 3}, 0, 0, 41, 41},
      {"a higher code stays, each side on its own", {0, 0, 4, 4}, {0, 0, 4, 4}, 32, 0, 32, 24},
      {"a lower code gives way", {0, 0, 4, 4}, {0, 0, 4, 4}, 23, 23, 24, 24},
  };
  for (const auto& c : cases) {
    RESETVARS();
    HAND = NORTH;
    HAP = SOUTH;
    for (int s = 1; s <= 4; ++s) {
      SGLG[EAST][NORTH][s] = c.north[s - 1];
      SGLG[EAST][SOUTH][s] = c.south[s - 1];
    }
    GFIT[EAST][NORTH] = c.before_n;
    GFIT[EAST][SOUTH] = c.before_s;
    GMAKE(EAST, HAND);
    EXPECT_EQ(GFIT[EAST][NORTH], c.after_n) << c.name;
    EXPECT_EQ(GFIT[EAST][SOUTH], c.after_s) << c.name;
  }
}

// --- random deals ---

class RandomPictures : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  // The fixed seed makes a failing deal come back on the next run with the same standard library.
  std::mt19937 rng{20261218u};
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
  // One draw in four gives -1, which states nothing, so partial statements are tried as well.
  i16 length(int lo, int hi) { return i16(pick(0, 3) == 0 ? -1 : pick(lo, hi)); }
  real points(int lo, int hi) { return pick(0, 2) == 0 ? -1.0 : pick(2 * lo, 2 * hi) / 2.0; }

  void deal_at_random() {
    std::array<int, 52> cards{};
    for (int i = 0; i < 52; ++i) cards[i] = i;
    std::shuffle(cards.begin(), cards.end(), rng);
    // Lengths are cleared before INSER puts the 52 cards in, 13 to a hand.
    for (int h = 1; h <= 4; ++h)
      for (int s = 1; s <= 4; ++s) LG[h][s] = 0;
    for (int i = 0; i < 52; ++i) INSER(i16(i / 13 + 1), u8(cards[i] / 13 + 1), i16(cards[i] % 13 + 1));
  }

  // One random statement or move; says what it did.
  std::string random_step() {
    HAND = i16(pick(1, 4));
    HAP = i16(partner(HAND));
    // Suit 5 is drawn too, to cover statements without a length.
    const i16 v = i16(pick(1, 4)), p = i16(pick(1, 4)), s = i16(pick(1, 5));
    std::ostringstream o;
    o << "v" << v << " p" << p << " s" << s << ": ";
    switch (pick(0, 9)) {
      case 0: {
        // The values are drawn in separate declarations, which run in order. Drawn as call
        // arguments their order would be up to the compiler, and the text could not show them.
        i16 a = length(0, 5), b = length(0, 8), c = length(2, 13);
        real x = points(0, 15), y = points(0, 25), z = points(5, 37), w = points(5, 30);
        o << "CORGUESS " << a << " " << b << " " << c << " " << x << " " << y << " " << z << " " << w;
        CORGUESS(v, p, s, a, b, c, x, y, z, w);
        break;
      }
      case 1: {
        i16 a = length(0, 6), b = length(0, 8), c = length(2, 13);
        o << "CORLG " << a << " " << b << " " << c;
        CORLG(v, p, s, a, b, c);
        break;
      }
      case 2: {
        i16 a = length(0, 5), b = length(0, 6), c = length(3, 13);
        o << "CORGHIGH " << a << " " << b << " " << c;
        CORGHIGH(v, p, a, b, c);
        break;
      }
      case 3: {
        i16 a = length(0, 5), b = length(0, 6), c = length(3, 13);
        o << "CORGLOW " << a << " " << b << " " << c;
        CORGLOW(v, p, a, b, c);
        break;
      }
      case 4: {
        real x = points(0, 15), y = points(0, 25), z = points(5, 37), w = points(5, 30);
        o << "CORPT " << x << " " << y << " " << z << " " << w;
        CORPT(v, p, x, y, z, w);
        break;
      }
      case 5:
        o << "ADDLENG";
        ADDLENG(v, p, s);
        break;
      case 6:
        o << "SUBLENG";
        SUBLENG(v, p, s);
        break;
      case 7:
        o << "CORSGMG";
        CORSGMG();
        break;
      case 8:
        o << "GMAKE";
        GMAKE(v, HAND);
        break;
      default:
        o << "CORPTS";
        CORPTS(v, p);
        break;
    }
    return o.str();
  }
};

TEST_F(RandomPictures, StatementsAndCardsKeepTheTotals) {
  for (int d = 0; d < 200; ++d) {
    RESETVARS();
    deal_at_random();
    ASSERT_TRUE(fixture::deal_is_whole());
    model::plain_start();
    ASSERT_TRUE(model::holds(MC_AUCTION | MC_ORDER)) << "deal " << d << " at the start";
    DUM = i16(pick(0, 4));  // whatever the last deal left there
    BIDFLAG = true;
    for (int k = 0; k < 80; ++k) {
      std::string step = random_step();
      // Stops at the first break, as later steps would build on a damaged picture. MC_ORDER is
      // checked at the start but not here, because a statement may leave bounds crossed.
      ASSERT_TRUE(model::holds(MC_AUCTION)) << "deal " << d << " step " << k << " " << step;
    }
    BIDFLAG = false;
    DUM = i16(pick(1, 4));
    for (int card = 0; card < 52; ++card) {
      int p = card % 4 + 1;
      int s = 0;
      // Draws again until the hand holds the suit. This ends because a hand plays 13 times and
      // starts with 13 cards.
      while (s == 0) {
        int t = pick(1, 4);
        if (LG[p][t] > 0) s = t;
      }
      DELET(i16(p), u8(s), CD[p][s][1]);
      CART[p] -= 1;
      COLT[s] -= 1;
      // The card is seen by all four viewers, the player included, and the bounds are spread once
      // after the four pictures have changed.
      for (i16 v = 1; v <= 4; ++v) SUBCARD(v, i16(p), i16(s));
      CORSGMG();
      ASSERT_TRUE(model::holds(MC_TOTALS)) << "deal " << d << " card " << card << " hand " << p << " suit " << s;
    }
  }
}

}  // namespace
