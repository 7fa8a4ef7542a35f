/*
 * Drives MAKEPLAN and CORSNITV through hand-built positions and compares the global arrays they
 * leave behind with expected figures. A table row is loaded into the globals by setup, planned by
 * MAKEPLAN and checked by expect_plan. Other tests change a few globals between those steps to
 * show what a plan depends on and what it keeps from the plan before. Since all state is global, a
 * position has to start with RESETVARS and be complete before MAKEPLAN runs. A last test plays
 * random positions to check bounds instead of exact figures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "play/descplan.h"
#include "play/plan.h"

namespace {

// Declarer South, dummy North; West plays after South, East after North.
struct Pic {
  // Lower bound, best guess and upper bound for the number of cards a defender holds in the suit.
  int least, likely, most;
};

// A position and the plan expected for it. The arrays count from 0 while TRICK, TYPT and TYPH
// count from 1, so trick[0] is compared with TRICK[SPADES][1].
struct Row {
  const char* name;
  const char* south;  // spades of declarer
  const char* north;  // spades of dummy
  const char* south_trumps;  // hearts when hearts are trumps, else nullptr (no trump)
  const char* north_trumps;
  Pic west, east;  // declarer's picture of the defenders' spades
  // In order: top tricks, finesse tricks, long cards, ruffs, and last the tricks to lose, which do
  // not count towards the tricks planned.
  std::array<int, 5> trick;
  // The second figure is the finesse code and the third the chance of the long cards. The first
  // mostly repeats the losers, but in the last row one ruff stands beside one loser and it is 0.
  std::array<int, 4> typt;
  std::array<int, 4> typh;
  int snitv;
};

// Adds the cards one by one to what the hand already holds. An empty string inserts nothing, which
// is how a void is written in the table.
void put_suit(int h, int s, const char* cards) {
  for (const char* p = cards; *p; ++p) INSER(i16(h), u8(s), i16(fixture::card_value(*p)));
}

// The first index is the hand whose view is stored, here South as declarer. What North believes
// about the defenders is a separate set of entries and stays untouched.
void set_pic(int x, int s, Pic p) {
  SGLG[SOUTH][x][s] = i16(p.least);
  GLG[SOUTH][x][s] = i16(p.likely);
  MGLG[SOUTH][x][s] = i16(p.most);
}

// SetUp leaves South as declarer at no trump with no cards placed. Tests that load a row go
// through setup, which starts again from a reset, so they do not depend on it.
class Plan : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
    COLV = NOTRUMP;
  }
  // The reset stands first so that it cannot undo the values set below it, and so that a loop can
  // go from row to row within one test. East and West are given no cards: the plan has to come
  // from the two known hands and the picture of the defenders.
  static void setup(const Row& r) {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
    COLV = NOTRUMP;
    put_suit(SOUTH, SPADES, r.south);
    put_suit(NORTH, SPADES, r.north);
    // This pointer alone decides between hearts as trumps and no trump, so a row that gives South
    // trumps must give North a string too, even if an empty one.
    if (r.south_trumps) {
      COLV = HEARTS;
      put_suit(SOUTH, HEARTS, r.south_trumps);
      put_suit(NORTH, HEARTS, r.north_trumps);
    }
    set_pic(WEST, SPADES, r.west);
    set_pic(EAST, SPADES, r.east);
  }
  // Uses EXPECT throughout, so one run shows every figure that differs and the table loop still
  // reaches the later rows. The row name in the message tells which holding failed.
  static void expect_plan(const Row& r) {
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(TRICK[SPADES][k], r.trick[k - 1]) << r.name << ": TRICK " << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(TYPT[SPADES][k], r.typt[k - 1]) << r.name << ": TYPT " << k;
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(TYPH[SPADES][k], r.typh[k - 1]) << r.name << ": TYPH " << k;
    EXPECT_EQ(SNITV[SPADES], r.snitv) << r.name << ": SNITV";
  }
};

constexpr Pic P(int l, int k, int m) { return {l, k, m}; }

// Reading a row: AQT opposite 432 has one top trick and two finesse tricks, so trick starts 1, 2,
// with code 2 and expectation 50. SNITV is 0 in rows without a finesse trick. For long cards,
// AKQ32 opposite 54 leaves six out: likely lengths 3 and 3 give chance 38, 2 and 2 give 66, 4 and
// 2 give 32. Planned tricks stay within the cards held: AKJ5432 opposite 76 gives 2 + 1 + 4 = 7,
// the length of South's suit.
const Row kRows[] = {
    // Top tricks and tricks to lose first.
    {"AKQ opposite 432", "AKQ", "432", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {3, 0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, 0},
    {"KQJ opposite 432, ace out", "KQJ", "432", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {2, 0, 0, 0, 1}, {1, 3, 0, 0}, {3, 1, 0, 0}, 0},
    {"K3 opposite Q2: level best cards, one top trick", "K3", "Q2", nullptr, nullptr, P(0, 5, 9), P(0, 4, 9),
     {1, 0, 0, 0, 1}, {1, 0, 0, 0}, {6, 0, 0, 0}, 0},
    {"singleton K opposite J32: dummy's higher cards out", "K", "J32", nullptr, nullptr, P(0, 5, 9), P(0, 4, 9),
     {0, 0, 0, 0, 2}, {2, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {"both hands void", "", "", nullptr, nullptr, P(0, 7, 13), P(0, 6, 13),
     {0, 0, 0, 0, 3}, {3, 0, 0, 0}, {0, 0, 0, 0}, 0},
    {"the pair holds the whole suit", "AKQJT98", "765432", nullptr, nullptr, P(0, 0, 0), P(0, 0, 0),
     {7, 0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, 0},
    // Finesse codes, later rules overwriting earlier ones.
    {"AQ opposite 432: rule 4, code 1", "AQ", "432", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {1, 1, 0, 0, 0}, {0, 1, 0, 0}, {3, 1, 0, 0}, 50},
    {"AQ opposite 432, West void: sure", "AQ", "432", nullptr, nullptr, P(0, 0, 0), P(8, 8, 8),
     {1, 1, 0, 0, 0}, {0, 1, 0, 0}, {3, 1, 0, 0}, 100},
    {"AQT opposite 432: double finesse", "AQT", "432", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {1, 2, 0, 0, 0}, {0, 2, 0, 0}, {3, 1, 0, 0}, 50},
    {"AQT opposite 432, short defenders: code 2 becomes 1", "AQT", "432", nullptr, nullptr, P(0, 2, 7),
     P(0, 2, 7), {1, 1, 0, 0, 0}, {0, 1, 0, 0}, {3, 1, 3, 0}, 50},
    {"AQT opposite a void: code 5", "AQT", "", nullptr, nullptr, P(0, 5, 10), P(0, 5, 10),
     {1, 1, 0, 0, 0}, {0, 5, 0, 0}, {3, 1, 0, 0}, 50},
    {"Q43 opposite a void: rule 8", "Q43", "", nullptr, nullptr, P(0, 5, 10), P(0, 5, 10),
     {0, 1, 0, 0, 2}, {2, 5, 0, 0}, {0, 1, 0, 0}, 50},
    {"AJ3 opposite K54: rules 4 and 6", "AJ3", "K54", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {2, 1, 0, 0, 0}, {0, 1, 0, 0}, {5, 1, 0, 0}, 50},
    {"AJ3 opposite K54, East at most two: the queen falls", "AJ3", "K54", nullptr, nullptr, P(0, 4, 7),
     P(0, 2, 2), {2, 1, 0, 0, 0}, {0, 1, 0, 0}, {5, 1, 0, 0}, 1},
    {"AJT opposite K43: rules 4, 6 and 11, code 9", "AJT", "K43", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {2, 1, 0, 0, 0}, {0, 9, 0, 0}, {5, 1, 0, 0}, 50},
    {"AJT opposite 43: rule 11", "AJT", "43", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {1, 1, 0, 0, 0}, {0, 9, 0, 0}, {3, 1, 0, 0}, 50},
    {"AQ3 opposite J4: rule 7, code 4", "AQ3", "J4", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {1, 1, 0, 0, 0}, {0, 4, 0, 0}, {3, 1, 0, 0}, 50},
    {"KJ3 opposite T4: rule 7, code 10", "KJ3", "T4", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {0, 1, 0, 0, 1}, {1, 10, 0, 0}, {0, 1, 0, 0}, 50},
    {"KJT opposite 93: rule 14 overwrites rule 4", "KJT", "93", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {0, 1, 0, 0, 1}, {1, 10, 0, 0}, {0, 1, 0, 0}, 50},
    {"K3 opposite 654: rule 1, towards K-x", "K3", "654", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {0, 1, 0, 0, 1}, {1, 3, 0, 0}, {0, 1, 0, 0}, 50},
    {"A3 opposite Q4: rule 2, from A-x", "A3", "Q4", nullptr, nullptr, P(0, 5, 9), P(0, 4, 9),
     {1, 1, 0, 0, 0}, {0, 3, 0, 0}, {3, 3, 0, 0}, 50},
    {"A3 opposite Q4, West at most one: the king falls", "A3", "Q4", nullptr, nullptr, P(0, 1, 1), P(0, 4, 9),
     {1, 1, 0, 0, 0}, {0, 3, 0, 0}, {3, 3, 0, 0}, 1},
    {"A32 opposite QJ4: rule 9, code 6 led from the other side", "A32", "QJ4", nullptr, nullptr, P(0, 4, 7),
     P(0, 3, 7), {1, 1, 0, 0, 0}, {0, 3, 0, 0}, {3, 3, 0, 0}, 50},
    {"A32 opposite QJ: rule 9, code 6 kept", "A32", "QJ", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {1, 1, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"A32 opposite QJT: rule 9, two tricks", "A32", "QJT", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {1, 2, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"AQ2 opposite JT3: rule 4, two tricks of code 6", "AQ2", "JT3", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {1, 2, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"AK3 opposite JT: rule 10", "AK3", "JT", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {2, 1, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"QJ3 opposite 542: rule 12", "QJ3", "542", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {0, 1, 0, 0, 2}, {2, 3, 0, 0}, {0, 1, 0, 0}, 50},
    {"A32 opposite JT9: rule 13", "A32", "JT9", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {1, 1, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"AJ3 opposite T9: rule 15", "AJ3", "T9", nullptr, nullptr, P(0, 4, 8), P(0, 4, 8),
     {1, 1, 0, 0, 0}, {0, 6, 0, 0}, {3, 1, 0, 0}, 50},
    {"AKQT opposite 3, East holds them all: rule 16", "AKQT", "3", nullptr, nullptr, P(0, 0, 0), P(8, 8, 8),
     {3, 1, 0, 0, 0}, {0, 1, 0, 0}, {3, 1, 0, 0}, 100},
    // Long cards and their chances.
    {"AKQ32 opposite 54, 3-3 sure: long tricks become top tricks", "AKQ32", "54", nullptr, nullptr,
     P(3, 3, 3), P(3, 3, 3), {5, 0, 0, 0, 0}, {0, 0, 100, 0}, {3, 0, 3, 0}, 0},
    {"AKQ32 opposite 54, chance 38", "AKQ32", "54", nullptr, nullptr, P(0, 3, 4), P(0, 3, 4),
     {3, 0, 2, 0, 0}, {0, 0, 38, 0}, {3, 0, 3, 0}, 0},
    {"AKQ32 opposite 54, chance 66", "AKQ32", "54", nullptr, nullptr, P(0, 2, 6), P(0, 2, 6),
     {3, 0, 2, 0, 0}, {0, 0, 66, 0}, {3, 0, 3, 0}, 0},
    {"AKQ32 opposite 54, chance 60", "AKQ32", "54", nullptr, nullptr, P(0, 3, 6), P(0, 2, 6),
     {3, 0, 2, 0, 0}, {0, 0, 60, 0}, {3, 0, 3, 0}, 0},
    {"AKQ32 opposite 54, chance 32", "AKQ32", "54", nullptr, nullptr, P(0, 4, 6), P(0, 2, 6),
     {3, 0, 2, 0, 0}, {0, 0, 32, 0}, {3, 0, 3, 0}, 0},
    {"AKQ32 opposite 54, a defender likely as long: none", "AKQ32", "54", nullptr, nullptr, P(0, 5, 6),
     P(0, 1, 6), {3, 0, 0, 0, 0}, {0, 0, 0, 0}, {3, 0, 0, 0}, 0},
    {"A765432 opposite JT98, chance 53", "A765432", "JT98", nullptr, nullptr, P(0, 1, 2), P(0, 1, 2),
     {1, 0, 6, 0, 0}, {0, 0, 53, 0}, {3, 0, 3, 0}, 0},
    {"AK65432 opposite 87, chance 45", "AK65432", "87", nullptr, nullptr, P(0, 2, 4), P(0, 2, 4),
     {2, 0, 5, 0, 0}, {0, 0, 45, 0}, {3, 0, 3, 0}, 0},
    {"AKJ432 opposite 65: rule 5 and long cards", "AKJ432", "65", nullptr, nullptr, P(0, 3, 5), P(0, 2, 5),
     {2, 1, 3, 0, 0}, {0, 1, 60, 0}, {3, 1, 3, 0}, 50},
    {"AKJ5432 opposite 76: over-count, one long trick less", "AKJ5432", "76", nullptr, nullptr, P(0, 3, 4),
     P(0, 1, 4), {2, 1, 4, 0, 0}, {0, 1, 70, 0}, {3, 1, 3, 0}, 50},
    // Ruffs in the hand short in the suit and in trumps.
    {"AK432 opposite 5, dummy three trumps", "AK432", "5", "AKQJT", "987", P(0, 4, 7), P(0, 3, 7),
     {2, 0, 1, 2, 0}, {0, 0, 60, 0}, {3, 0, 3, 1}, 0},
    {"AK432 opposite 5, dummy one trump", "AK432", "5", "AKQJT", "9", P(0, 4, 7), P(0, 3, 7),
     {2, 0, 1, 1, 0}, {0, 0, 60, 0}, {3, 0, 3, 1}, 0},
    {"AK432 opposite 5, dummy the longer trumps", "AK432", "5", "AKQJT", "987654", P(0, 4, 7), P(0, 3, 7),
     {2, 0, 1, 0, 0}, {0, 0, 60, 0}, {3, 0, 3, 0}, 0},
    {"AK432 opposite 5 at no trump", "AK432", "5", nullptr, nullptr, P(0, 4, 7), P(0, 3, 7),
     {2, 0, 1, 0, 0}, {0, 0, 60, 0}, {3, 0, 3, 0}, 0},
    {"KQJ opposite a void with dummy's trumps", "KQJ", "", "AKQJT", "987", P(0, 5, 10), P(0, 5, 10),
     {2, 0, 0, 1, 1}, {0, 0, 0, 0}, {3, 0, 0, 1}, 0},
};

// Finds the first row whose name starts with the prefix, so the order of the table matters when
// several names share a beginning. Renaming a row can break the tests that look it up here.
const Row& row(const std::string& prefix) {
  for (const auto& r : kRows)
    if (std::string(r.name).rfind(prefix, 0) == 0) return r;
  // This marks the test as failed but does not stop it. A reference must still be returned, so the
  // first row stands in.
  ADD_FAILURE() << "no row " << prefix;
  return kRows[0];
}

TEST_F(Plan, HoldingsTable) {
  for (const auto& r : kRows) {
    setup(r);
    MAKEPLAN();
    expect_plan(r);
  }
}

// The same position plans two ruffs in spades, and North is also the shorter hand in hearts, yet a
// trump suit must not be credited with ruffs of its own.
TEST_F(Plan, TrumpSuitGetsNoRuffs) {
  setup(row("AK432 opposite 5, dummy three trumps"));  // South five hearts, North three
  MAKEPLAN();
  EXPECT_EQ(TRICK[HEARTS][4], 0);
  EXPECT_EQ(TYPH[HEARTS][4], 0);
}

TEST_F(Plan, PlanIsMadeFromDeclarersPictureAlsoWhenDummyLeads) {
  // Dummy's own picture of the defenders and HAND do not matter.
  const Row& r = row("AQ opposite 432:");
  setup(r);
  HAND = NORTH;
  // North's view now says both defenders are void, against likely lengths of 4 and 4 in South's
  // view. Had MAKEPLAN read the view of the hand on lead, the row could not be expected to match.
  for (int x : {EAST, WEST}) {
    SGLG[NORTH][x][SPADES] = 0;
    GLG[NORTH][x][SPADES] = 0;
    MGLG[NORTH][x][SPADES] = 0;
  }
  MAKEPLAN();
  expect_plan(r);
}

TEST_F(Plan, PlanClearsTheOldPlanButNotTheLosers) {
  const Row& r = row("KQJ opposite 432");
  setup(r);
  // Stale figures go into all four suits, not just spades, to catch a plan that rewrites only
  // suits with cards. Slot 5 of TRICK, the losers, is left out of the fill.
  for (int c = 1; c <= 4; ++c)
    for (int k = 1; k <= 4; ++k) {
      TRICK[c][k] = 9;
      TYPT[c][k] = 9;
      TYPH[c][k] = 9;
    }
  MAKEPLAN();
  expect_plan(r);
  // Neither hand holds clubs, so the old nines must have become zeros. TYPT is checked at slot 4
  // alone, because slot 1 can be nonzero for a void pair: it is 3 in the row where both hands are
  // void.
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(TRICK[CLUBS][k], 0);
  EXPECT_EQ(TYPT[CLUBS][4], 0);
}

// The finesse expectation lives over the whole play: a successful code-1 finesse
// lets a later plan keep the finesse trick that the likeliest lengths would cut.
TEST_F(Plan, SnitvCarriedFromTrickToTrick) {
  // Seven cards are held and six are out. One top trick, one finesse and two long cards make four
  // tricks, with chance 38 from the likely 3-3 split.
  const Row first{"AQ432 opposite 65", "AQ432", "65", nullptr, nullptr, P(0, 3, 6), P(0, 3, 6),
                  {1, 1, 2, 0, 0}, {0, 1, 38, 0}, {3, 1, 3, 0}, 50};
  setup(first);
  MAKEPLAN();
  expect_plan(first);

  // North led towards the queen, South won; East still shows spades.
  TRL = NORTH;
  i16 winner = SOUTH;
  u8 col = SPADES, colh = SPADES;
  i16 numh = 11;
  // MAKEPLAN has to come before this call, because the revision depends on the finesse code it
  // left in TYPT[SPADES][2], here 1. A finesse led by North and won by South raises the
  // expectation from 50 to 80.
  CORSNITV(winner, col, colh, numh);
  EXPECT_EQ(SNITV[SPADES], 80);

  // Next trick the picture makes both defenders short.
  set_pic(WEST, SPADES, P(0, 1, 6));
  set_pic(EAST, SPADES, P(0, 1, 6));
  // There is no setup before this second plan, since a reset would lose the 80 that is to be
  // carried over.
  MAKEPLAN();
  EXPECT_EQ(SNITV[SPADES], 80);
  EXPECT_EQ(TRICK[SPADES][2], 1);
  EXPECT_EQ(TYPT[SPADES][3], 66);

  // The same position with the default expectation loses the finesse trick.
  SNITV[SPADES] = 50;
  MAKEPLAN();
  EXPECT_EQ(TRICK[SPADES][2], 0);
  EXPECT_EQ(SNITV[SPADES], 50);
}

TEST_F(Plan, SnitvStaysOnceSet) {
  setup(row("AQ3 opposite J4"));  // code 4
  // Set after setup, which would otherwise reset it. Planned from a reset, this row gets 50. The
  // 20 must survive, while the finesse is still recognised with code 4.
  SNITV[SPADES] = 20;
  MAKEPLAN();
  EXPECT_EQ(SNITV[SPADES], 20);
  EXPECT_EQ(TYPT[SPADES][2], 4);
}

struct SnitvCase {
  const char* name;
  int code, trl, winner, east_likely, col, want;
};

// All cases start from 50, so a wanted 50 means the call left the expectation alone, 80 that it
// was raised and 20 that it was lowered. A change needs a suit, a lead and a win by declarer's
// side, a second hand not shown void, and a code that takes part.
TEST_F(Plan, CorsnitvRevision) {
  const SnitvCase cases[] = {
      {"code 1 won", 1, NORTH, SOUTH, 3, SPADES, 80},
      {"code 3 won by dummy", 3, SOUTH, NORTH, 3, SPADES, 80},  // West second hand
      {"code 4 won", 4, NORTH, NORTH, 3, SPADES, 20},
      {"code 2 is left alone", 2, NORTH, SOUTH, 3, SPADES, 50},
      {"code 6 is left alone", 6, NORTH, SOUTH, 3, SPADES, 50},
      {"led by a defender", 1, EAST, SOUTH, 3, SPADES, 50},
      {"won by a defender", 1, NORTH, WEST, 3, SPADES, 50},
      {"second hand shown void", 1, NORTH, SOUTH, 0, SPADES, 50},
      {"no suit", 1, NORTH, SOUTH, 3, 0, 50},
  };
  for (const auto& c : cases) {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
    SNITV[SPADES] = 50;
    // The code is written directly instead of running MAKEPLAN, so the result rests on CORSNITV
    // alone.
    TYPT[SPADES][2] = i16(c.code);
    TRL = i16(c.trl);
    // Both defenders get the same length because the second hand changes with the leader: East
    // after North, West after South.
    GLG[SOUTH][EAST][SPADES] = i16(c.east_likely);
    GLG[SOUTH][WEST][SPADES] = i16(c.east_likely);
    i16 winner = i16(c.winner), numh = 12;
    u8 col = u8(c.col), colh = u8(c.col);
    CORSNITV(winner, col, colh, numh);
    EXPECT_EQ(SNITV[SPADES], c.want) << c.name;
  }
}

// Over many random deals and positions of the play: no suit is planned for more
// tricks than the pair holds cards in it, and no count is negative.
TEST_F(Plan, RandomDealsNeverPlanMoreTricksThanCards) {
  // A fixed seed makes the run repeatable, so the deal number in a message identifies the
  // position. The order std::shuffle produces may differ between standard libraries.
  std::mt19937 rng(4711);
  // Gives 0 to n - 1, and 0 when n is not positive, which avoids a remainder by zero.
  auto below = [&](int n) { return n <= 0 ? 0 : int(rng() % unsigned(n)); };
  for (int deal = 0; deal < 3000; ++deal) {
    RESETVARS();
    std::array<int, 52> pack{};
    for (int i = 0; i < 52; ++i) pack[i] = i;
    std::shuffle(pack.begin(), pack.end(), rng);
    for (int h = 1; h <= 4; ++h)
      for (int s = 1; s <= 4; ++s) LG[h][s] = 0;
    // Position in the pack gives the hand, and the number there gives suit and value: 27 becomes
    // suit 27 / 13 + 1 = 3 and value 27 % 13 + 1 = 2.
    for (int i = 0; i < 52; ++i) INSER(i16(i / 13 + 1), u8(pack[i] / 13 + 1), i16(pack[i] % 13 + 1));
    LEADER = i16(below(4) + 1);
    DUM = i16(partner(LEADER));
    COLV = u8(below(5) + 1);
    SLAIM = i16(7 + below(7));
    // Some tricks played: the same number of cards off every hand.
    const int played = below(13);
    // Hands throw random cards without following suit. At most twelve rounds are played, so a hand
    // still has a card when the search for a suit begins, and that search ends.
    for (int t = 0; t < played; ++t)
      for (int h = 1; h <= 4; ++h) {
        int s;
        do s = below(4) + 1;
        while (LG[h][s] == 0);
        const int v = CD[h][s][below(LG[h][s]) + 1];
        // The played mark, the cards left in the suit and the cards left in the hand are updated
        // here together with the removal. The pictures below rely on COLT matching the hands.
        DELET(i16(h), u8(s), i16(v));
        PCARDS[s][v] = true;
        --COLT[s];
        --CART[h];
      }
    for (int x = 1; x <= 4; ++x)
      for (int s = 1; s <= 4; ++s) {
        const int a = LG[x][s];
        const int least = below(a + 1);
        // The true length a lies between least and most, and most cannot exceed the cards left in
        // the suit. With a = 3 and ten left, below(8) gives a most of 3 to 10.
        const int most = a + below(COLT[s] - a + 1);
        SGLG[LEADER][x][s] = i16(least);
        MGLG[LEADER][x][s] = i16(most);
        GLG[LEADER][x][s] = i16(least + below(most - least + 1));
      }
    // An expectation already set survives MAKEPLAN, so these draws cover carried-over values as
    // well as 0.
    for (int s = 1; s <= 4; ++s) SNITV[s] = i16(std::array<int, 6>{0, 1, 20, 50, 80, 100}[below(6)]);
    MAKEPLAN();
    for (int c = 1; c <= 4; ++c) {
      int sum = 0;
      for (int k = 1; k <= 5; ++k) EXPECT_GE(TRICK[c][k], 0) << "deal " << deal << " suit " << c << " " << k;
      for (int k = 1; k <= 4; ++k) sum += TRICK[c][k];
      // The sum leaves out the losers in slot 5. ASSERT ends the whole test at the first suit
      // planned too high, while the other checks let it go on.
      ASSERT_LE(sum, LG[LEADER][c] + LG[DUM][c]) << "deal " << deal << " suit " << c;
      EXPECT_GE(TYPT[c][1], 0);
      EXPECT_LE(TYPT[c][1], 3);
    }
    // The remaining calls run on the finished plan without checking results; they show that these
    // routines get through such positions. HAP must be the partner of HAND, and with TRL and the
    // winner both on declarer's side CORSNITV gets past its tests on who led and who won.
    HAND = below(2) ? LEADER : DUM;
    HAP = i16(partner(HAND));
    TRL = HAND;
    DESCRIBE();
    (void)CLAIMTEST(HAND);
    i16 winner = LEADER, numh = 1;
    u8 col = u8(below(4) + 1), colh = col;
    CORSNITV(winner, col, colh, numh);
  }
}

}  // namespace
