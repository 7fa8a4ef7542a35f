#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_fixture.h"
#include "bidding/bods1.h"
#include "bidding/doebods.h"
#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/vars.h"

namespace {

class Opening : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

// Values put in by hand over the computed ones; below 0 keeps the computed value.
struct Over {
  real hcp = -1, vhcp = -1, los = -1;
  int suit = 0;
  real vs = -1, ls = -1;  // VHCP and LOOS of that suit
};

struct OpenCase {
  const char* hand;
  int passes;  // passes before the call: 2 is third seat
  bool vul;
  bool vierhoog;
  i16 want;
  Over over;
};

// The opening of the hand in seat passes + 1 after that many passes, North dealing.
::testing::AssertionResult open(const OpenCase& c, i16& bid) {
  RESETVARS();
  const std::vector<std::string> passes(size_t(c.passes), "P");
  auto r = fixture::auction(NORTH, passes);
  if (!r) return r;
  r = fixture::put_hand(HAND, c.hand);
  if (!r) return r;
  if (LG[HAND][1] + LG[HAND][2] + LG[HAND][3] + LG[HAND][4] != 13) return ::testing::AssertionFailure() << "not 13 cards";
  INITPLAY_COUNTPTS();
  INITPLAY_COUNTLOOS();
  if (c.over.hcp >= 0) HCP[HAND][5] = c.over.hcp;
  if (c.over.vhcp >= 0) VHCP[HAND][5] = c.over.vhcp;
  if (c.over.los >= 0) LOOS[HAND][5] = c.over.los;
  if (c.over.suit > 0 && c.over.vs >= 0) VHCP[HAND][c.over.suit] = c.over.vs;
  if (c.over.suit > 0 && c.over.ls >= 0) LOOS[HAND][c.over.suit] = c.over.ls;
  KHAND[HAND] = c.vul;
  VIERHOOG = c.vierhoog;
  u8 col = 9;
  DOEBOD(bid, col);
  if (col != (bid > 10 ? bid % 10 : 0)) return ::testing::AssertionFailure() << "col " << int(col);
  return ::testing::AssertionSuccess();
}

void run(const std::vector<OpenCase>& cases) {
  for (const auto& c : cases) {
    i16 bid = -9;
    ASSERT_TRUE(open(c, bid)) << c.hand;
    EXPECT_EQ(fixture::call_text(bid), fixture::call_text(c.want))
        << c.hand << " passes " << c.passes << (c.vul ? " vul" : "") << (c.vierhoog ? " 4-card majors" : "");
  }
}

// Points and losers computed from the cards.
TEST_F(Opening, StrongBranchFromTheCards) {
  run({
      {"AKQ2.KQ32.KJ3.Q2", 0, false, false, 25, {}},   // 20, 4-4-3-2
      {"AKQ2.KQ32.AJ3.K2", 0, false, false, 25, {}},   // 22
      {"AKQ2.KQ32.KJ3.J2", 0, false, false, 11, {}},   // 19: no 2NT
      {"AKQ2.KQ32.AQ3.K2", 0, false, false, 21, {}},   // 23: 2C
      {"AKQ2.KQ32.KJ32.Q", 0, false, false, 12, {}},   // 20 with a singleton: 1D
      {"AKQ2.AKQ2.K432.2", 0, false, false, 21, {}},   // 21, 4-4-4-1
      {"AKQ2.AKQ2.Q432.2", 0, false, false, 22, {}},   // 20, 4-4-4-1, 11 losers: 2D
      {"AKQ32.AKQ32.K2.2", 0, false, false, 22, {}},   // 5-5: no 2C
      {"AKQJT98.AK2.32.2", 0, false, false, 21, {}},   // a long suit, 12.3 losers
      {"AKQJT32.AK432.2.", 0, false, false, 22, {}},    // second suit of five with points
      {"AKQJT32.Q6543..A", 0, false, false, 21, {}},   // second suit with two points
      {"AKQ32.J432.AK.AQ", 0, false, false, 21, {}},   // second suit of four, one point
      {"AKQ32.KQ32.AK.AQ", 0, false, false, 22, {}},   // second suit of four, five points
      {"AKQJ32.AQJ2.2.32", 0, false, false, 22, {}},   // 17, 10.7 losers
      {"AKQJ32.KQJ2.2.32", 0, false, false, 14, {}},   // 16, 12 losers
      {"AKQJ2.KQJ2.32.32", 0, false, false, 14, {}},   // 16 and five cards: no 2D
      {"AKQ32.AQ32.K2.32", 0, false, false, 14, {}},
      {"AKJ32.K32.KJ2.32", 0, false, false, 14, {}},   // 15, 5-3-3-2: 1S, not 1NT
      {"AQ432.KQ432.2.32", 0, false, false, 14, {}},   // 5-5 majors
      {"2.AQ432.KQ432.32", 0, false, false, 13, {}},   // hearts and diamonds five each
      {"QJ2.KJ2.AQ32.Q32", 0, false, false, 15, {}},   // 15
      {"KQ2.KJ2.AQ32.Q32", 0, false, false, 15, {}},   // 17
      {"KQ2.KQ2.AQ32.Q32", 0, false, false, 12, {}},   // 18
      {"Q32.KJ2.AQ32.Q32", 0, false, false, 12, {}},   // 14
      {"KQ2.KJ2.AQ.Q5432", 0, false, false, 15, {}},   // five clubs
      {"K2.KJ2.AQ32.QJ32", 0, false, false, 15, {}},   // majors 2 + 3
      {"K2.K2.AQJ32.QJ32", 0, false, false, 12, {}},   // majors 2 + 2: no 1NT
      {"A.A2.KQ432.KJ432", 0, false, false, 11, {}},   // 5-5 minors, 14.1 losers
      {"32.2.AK432.KJ432", 0, false, false, 12, {}},   // 5-5 minors, 17.6 losers
      {"2.2.AQ432.KQ5432", 0, false, false, 11, {}},   // six clubs, five diamonds
      {"K32.Q32.AQ32.K32", 0, false, false, 12, {}},   // four diamonds
      {"K2.Q32.AQ32.K432", 0, false, false, 11, {}},   // four-four in the minors
  });
}

TEST_F(Opening, FourCardMajorsAndTheLightPass) {
  run({
      {"KQ32.AJ32.Q32.32", 0, false, false, 11, {}},
      {"KQ32.AJ32.Q32.32", 0, false, true, 13, {}},
      {"KQ32.AJ2.Q32.432", 0, false, true, 14, {}},
      {"KQ32.AJ2.Q32.432", 0, false, false, 11, {}},   // 12 points: no pass
      {"KQ32.KJ32.32.Q32", 0, false, false, 0, {}},    // 11, 25.9 losers, first seat
      {"KQ32.KJ32.32.Q32", 1, false, false, 0, {}},
      {"KQ32.KJ32.32.Q32", 2, false, false, 11, {}},   // third seat
      {"KQ32.KJ32.32.Q32", 3, false, false, 0, {}},
      {"KQ32.KJ32.32.Q32", 0, false, true, 0, {}},
      {"KQ32.KJ2.Q432.32", 0, false, false, 12, {}},   // four diamonds never pass
      {"AQ32.K432.32.Q32", 0, false, false, 0, {}},
      {"KQ32.KJ32.J2.Q32", 0, false, false, 11, {}},   // 12 points
  });
}

TEST_F(Opening, WeakTwosFromTheCards) {
  run({
      {"K2.KQJ432.432.32", 0, false, false, 23, {}},   // 22.5 losers
      {"K2.KQJ432.432.32", 0, true, false, 0, {}},     // vulnerable: fewer than 21 needed
      {"32.KQJ432.432.32", 0, false, false, 0, {}},    // 24 losers
      {"32.KQJ432.432.32", 2, false, false, 23, {}},   // third seat, not vulnerable
      {"32.KQJ432.432.32", 2, true, false, 0, {}},     // third seat, vulnerable
      {"32.AT5432.K32.Q2", 2, false, false, 23, {}},   // hearts worth 13.8
      {"32.A65432.K32.Q2", 2, false, false, 0, {}},    // hearts worth 13
      {"5432.KQJ432.2.32", 0, false, false, 0, {}},     // four spades beside
      {"KQJ432.32.32.432", 0, false, false, 0, {}},    // 24 losers
      {"KQJ432.32.K32.32", 0, false, false, 24, {}},
  });
}

TEST_F(Opening, PreemptsFromTheCards) {
  run({
      {"KQJ5432.32.32.32", 0, false, false, 24, {}},   // 21 losers: two level
      {"KQJ5432.32.32.32", 0, true, false, 0, {}},     // vulnerable: too many losers
      {"KQJ5432.32.32.32", 2, false, false, 34, {}},   // third seat, not vulnerable
      {"32.2.Q32.AKJ5432", 0, false, false, 41, {}},   // 10 points
      {"32.2.Q32.AKJ5432", 2, false, false, 51, {}},   // third seat, not vulnerable
      {"2.Q432.2.KQJ5432", 0, true, false, 0, {}},     // two-level clubs made 3C, withdrawn: hearts
      {"2.Q432.2.KQJ5432", 1, true, false, 0, {}},
      {"2.Q432.2.KQJ5432", 3, true, false, 31, {}},    // fourth seat keeps it
      {"2.Q432.2.KQJ5432", 2, true, false, 31, {}},
      {"2.5432.2.KQJ5432", 0, true, false, 31, {}},    // hearts without points
      {"AKJ5432.32.32.32", 0, false, false, 44, {}},    // five spades capped at four
      {"AKQJ765432.2.2.2", 0, false, false, 54, {}},
      {"2.2.2.AKQJ765432", 0, false, false, 51, {}},
      {"AKQJT98765432...", 0, false, false, 74, {}},
      {"QJ76543.K2.Q32.Q", 0, false, false, 14, {}},   // 10 points: a one-level pre-empt stays
      {"QJ76543.QJ.QJ2.J", 0, false, false, 0, {}},    // level 0: pass
  });
}

// Points and losers put in by hand, to sit exactly on the thresholds.
TEST_F(Opening, StrongBranchThresholds) {
  const char* h20 = "AKQ2.KQ32.KJ32.Q";  // 20, 4-4-4-1
  const char* h23 = "AKQ2.KQ32.AQ3.K2";  // 23, 4-4-3-2
  const char* minors = "32.2.AQ432.KQ432";
  const char* light = "KQ32.KJ32.32.Q32";
  run({
      {h20, 0, false, false, 22, {-1, 50, 11.29}},
      {h20, 0, false, false, 12, {-1, 50, 11.3}},
      {h20, 0, false, false, 12, {-1, 62, 13}},        // 60 + 62 - 26 = 96
      {h20, 0, false, false, 22, {-1, 62.5, 13}},
      {h23, 0, false, false, 21, {-1, 49.4, 12.6}},    // 12.6 losers pass the 2C test
      {h23, 0, false, false, 21, {-1, 50, 13}},        // 69 + 50 - 26 = 93
      {h23, 0, false, false, 11, {-1, 49.5, 13}},
      {minors, 0, false, false, 11, {-1, 51, 15.5}},
      {minors, 0, false, false, 12, {-1, 51, 16}},     // 16 + 51 = 67
      {minors, 0, false, false, 11, {-1, 51.5, 16}},
      {minors, 0, false, false, 12, {-1, 45, 18}},
      {light, 0, false, false, 11, {-1, -1, 25.5}},
      {light, 0, false, false, 0, {-1, -1, 25.6}},
      {light, 0, false, false, 11, {12, -1, 25.6}},
      {light, 0, false, false, 0, {11.9, -1, 25.6}},
      {"KQ2.KJ2.AQ32.Q32", 0, false, false, 15, {17.4}},
      {"KQ2.KJ2.AQ32.Q32", 0, false, false, 12, {17.5}},
      {"KQ2.KJ2.AQ32.Q32", 0, false, false, 12, {14.5}},
      {"KQ2.KJ2.AQ32.Q32", 0, false, false, 15, {14.6}},
      {"AKQ2.KQ32.KJ3.Q2", 0, false, false, 25, {22.9}},
      {"AKQ2.KQ32.KJ3.Q2", 0, false, false, 11, {19}},
  });
}

TEST_F(Opening, WeakBranchThresholds) {
  const char* h6 = "K2.KQJ432.432.32";
  const char* c7 = "32.2.Q32.AKJ5432";
  run({
      {"AKQ2.KQ32.KJ3.Q2", 0, false, false, 0, {10}},  // 10 points: weak branch, nothing to open
      {h6, 0, false, false, 23, {-1, -1, 22.9}},
      {h6, 0, false, false, 0, {-1, -1, 23}},
      {h6, 0, true, false, 23, {-1, -1, 20.9}},
      {h6, 0, true, false, 0, {-1, -1, 21}},
      {h6, 2, false, false, 23, {-1, -1, 25.9}},
      {h6, 2, false, false, 0, {-1, -1, 26}},
      {c7, 0, false, false, 31, {-1, -1, 21.9}},
      {c7, 0, false, false, 0, {-1, -1, 22}},
      {c7, 2, false, false, 0, {-1, -1, 25}},
      {c7, 0, false, false, 41, {-1, -1, 10, 1, 8, 4}},    // level 3.5 goes to 4
      {c7, 0, false, false, 41, {-1, -1, 10, 1, 12, 0}},   // level 4.5 goes to 4
      {c7, 0, false, false, 0, {-1, -1, 10, 1, 11, 5.6}},  // clubs neither worth 11 nor below 5.6 losers
      {c7, 0, false, false, 41, {-1, -1, 10, 1, 11.5, 5.6}},
      {c7, 0, true, false, 0, {-1, -1, 10, 1, 13, 5.6}},   // vulnerable: worth more than 13 needed
      {c7, 0, false, false, 31, {9, -1, 16, 1, 12, 4}},     // two clubs becomes three
      {c7, 0, false, false, 0, {9, -1, 20.9, 1, 12, 4}},    // one level below 10 points
      {c7, 0, false, false, 11, {10, -1, 20.9, 1, 12, 4}},
      {"AKQJ765432.2.2.2", 0, false, false, 64, {-1, -1, 4}},
      {"AKQJ765432.2.2.2", 0, false, false, 74, {-1, -1, 2}},
  });
}

TEST_F(Opening, TheTestsOnTheirOwn) {
  ASSERT_TRUE(fixture::put_hand(1, "AKQ2.KQ32.KJ3.Q2"));
  HAND = 1;
  SORTLG(1);
  EXPECT_TRUE(OPBOD_TEST2SA());
  ASSERT_TRUE(fixture::put_hand(1, "AKQ2.KQ32.KJ32.Q"));
  SORTLG(1);
  EXPECT_FALSE(OPBOD_TEST2SA());
  ASSERT_TRUE(fixture::put_hand(1, "AKQJ32.KQ2.KJ3.2"));
  SORTLG(1);
  EXPECT_FALSE(OPBOD_TEST2SA());
  // The 2C test reads the caller's totals but the given hand's points.
  ASSERT_TRUE(fixture::put_hand(1, "AKQ32.J432.AK.AQ"));
  SORTLG(1);
  HCP[1][5] = 23;
  VHCP[1][5] = 74;
  LOOS[1][5] = 10.5;
  HCP[1][3] = 1;
  EXPECT_TRUE(OPBOD_TEST2KL(1));
  HCP[2][3] = 5;
  EXPECT_FALSE(OPBOD_TEST2KL(2));
  HCP[1][5] = 13.9;
  EXPECT_FALSE(OPBOD_TEST2KL(1));
}

TEST_F(Opening, ALevelBelowOneIsAPassNotADouble) {
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {}));
  ASSERT_TRUE(fixture::put_hand(NORTH, "QJ76543.QJ.QJ2.J"));
  INITPLAY_COUNTPTS();
  INITPLAY_COUNTLOOS();
  SORTLG(NORTH);
  i16 bid = 0;
  OPBOD(bid);
  EXPECT_EQ(bid, 0);
  // Far below: a negative level too.
  LOOS[NORTH][5] = 21.9;
  LOOS[NORTH][4] = 5.5;
  VHCP[NORTH][4] = 0;
  bid = 0;
  OPBOD(bid);
  EXPECT_EQ(bid, 0);
}

}  // namespace
