/*
 * Checks the game's small helpers against worked values: minimum and maximum, seats counted from
 * the dealer, suits ordered by length, cards put into and taken out of a hand, the delay and the
 * reset of shared state. The helpers work on global tables, so a test fills a hand through the
 * fixture, calls the helper and reads LG, CD or LGS back. Card values run from 1 for the two to 13
 * for the ace, suits from 1 for clubs to 4 for spades.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/clock.h"

namespace {

class Tools : public ::testing::Test {
 protected:
  // The tables are globals that outlive a test, so without this reset one test's cards would leak
  // into the next.
  void SetUp() override { RESETVARS(); }
};

TEST_F(Tools, MiniMaxiTakeTheFirstOnTies) {
  EXPECT_EQ(MINI(3, 5), 3);
  EXPECT_EQ(MINI(5, 3), 3);
  EXPECT_EQ(MAXI(3, 5), 5);
  EXPECT_EQ(MAXI(-1, -7), -1);
}

TEST_F(Tools, MinrMaxrTiesAndNaN) {
  const real nan = std::nan("");
  // A tie: MINR gives its second argument, MAXR its first (+0 and -0 tell them apart).
  EXPECT_TRUE(std::signbit(MINR(0.0, -0.0)));
  EXPECT_FALSE(std::signbit(MAXR(0.0, -0.0)));
  // A comparison with NaN is false, so the result falls to the same argument as in a tie: the
  // second for MINR, the first for MAXR.
  EXPECT_TRUE(std::isnan(MINR(1.0, nan)));
  EXPECT_EQ(MINR(nan, 1.0), 1.0);
  EXPECT_EQ(MAXR(1.0, nan), 1.0);
  EXPECT_TRUE(std::isnan(MAXR(nan, 1.0)));
  EXPECT_EQ(MINR(2.5, 3.0), 2.5);
  EXPECT_EQ(MAXR(2.5, 3.0), 3.0);
}

TEST_F(Tools, IndexxAndBidindexAreInverse) {
  for (i16 dealer = 1; dealer <= 4; ++dealer) {
    OHAND = dealer;
    EXPECT_EQ(INDEXX(dealer), 1);
    for (i16 h = 1; h <= 4; ++h) {
      EXPECT_EQ(BIDINDEX(INDEXX(h)), h);
      EXPECT_EQ(INDEXX(BIDINDEX(h)), h);
    }
  }
  // The count wraps after West: West is 1, North 2, East 3 and South 4.
  OHAND = WEST;
  EXPECT_EQ(INDEXX(NORTH), 2);
  EXPECT_EQ(BIDINDEX(4), SOUTH);
}

struct SortCase {
  const char* hand;
  std::vector<int> suits;  // longest first
};

TEST_F(Tools, SortlgOrdersByLengthHigherSuitFirst) {
  const SortCase cases[] = {
      {"2.AKQJ.AKQJ.AKQJ", {3, 2, 1, 4}},       // 4-4-4-1, singleton spade
      {"AKQ.AKQ.AKQ.AKQJ", {1, 4, 3, 2}},       // 4-3-3-3 with four clubs
      {"AKQJ.432.AKQJ.32", {4, 2, 3, 1}},       // 4-3-4-2
      {"AKQJT98765432...", {4, 3, 2, 1}},       // thirteen spades
      {"..AKQJT98765432.", {2, 4, 3, 1}},       // thirteen diamonds
      {"AK.AKQJ.AKQ.AKQJ", {3, 1, 2, 4}},       // hearts and clubs four each
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(fixture::put_hand(1, c.hand));
    SORTLG(1);
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(LGS[k][1], c.suits[k - 1]) << c.hand << " rank " << k;
      EXPECT_EQ(LGS[k][2], LG[1][LGS[k][1]]);
    }
  }
}

TEST_F(Tools, SortlgLeavesColumnsThreeAndFour) {
  // Marker values: SORTLG may write only columns 1 (suit) and 2 (length) of LGS.
  LGS[2][3] = 77;
  LGS[4][4] = -5;
  ASSERT_TRUE(fixture::put_hand(2, "AKQ.AKQ.AKQ.AKQJ"));
  SORTLG(2);
  EXPECT_EQ(LGS[2][3], 77);
  EXPECT_EQ(LGS[4][4], -5);
}

TEST_F(Tools, InserKeepsDescendingOrder) {
  INSER(1, 4, 7);
  INSER(1, 4, 13);  // higher than all: first
  INSER(1, 4, 1);   // lower than all: last
  INSER(1, 4, 9);
  EXPECT_EQ(LG[1][4], 4);
  EXPECT_EQ(CD[1][4][1], 13);
  EXPECT_EQ(CD[1][4][2], 9);
  EXPECT_EQ(CD[1][4][3], 7);
  EXPECT_EQ(CD[1][4][4], 1);
}

TEST_F(Tools, DeletThenInserRestoresTheSuit) {
  ASSERT_TRUE(fixture::put_hand(3, "AKQ2.JT9.876.543"));
  const auto lg = LG;
  // Ace, queen, two and king: removal at the front, in the middle, at the end and in second place.
  for (int v : {13, 11, 1, 12}) {
    DELET(3, 4, i16(v));
    EXPECT_EQ(LG[3][4], 3);
    INSER(3, 4, i16(v));
    const int want[] = {13, 12, 11, 1};
    for (int k = 1; k <= LG[3][4]; ++k) EXPECT_EQ(CD[3][4][k], want[k - 1]);
  }
  EXPECT_EQ(LG, lg);
}

TEST_F(Tools, InserAndDeletRefuseWhatWouldCorruptTheHand) {
  ASSERT_TRUE(fixture::put_hand(1, "AKQJT98765432..."));
  // A suit row of CD ends at index 13, so one more card would have no slot.
  INSER(1, 4, 5);  // a fourteenth spade
  EXPECT_EQ(LG[1][4], 13);
  DELET(1, 3, 5);  // no hearts at all
  EXPECT_EQ(LG[1][3], 0);
  ASSERT_TRUE(fixture::put_hand(2, "K2.A.A.A"));
  INSER(2, 4, 10);
  INSER(2, 4, 10);  // the jack, held already
  EXPECT_EQ(LG[2][4], 3);
  DELET(2, 4, 11);  // the queen, not held
  EXPECT_EQ(LG[2][4], 3);
  EXPECT_EQ(CD[2][4][1], 12);  // the king
}

TEST_F(Tools, FixtureDealsAWholeDeal) {
  EXPECT_TRUE(fixture::deal("AKQ2.JT9.876.543", "JT98.AKQ.543.876", "765.876.AKQJ.JT9", "43.5432.T92.AKQ2"));
  EXPECT_EQ(LG[1][4], 4);
  EXPECT_EQ(CD[4][1][1], 13);
  // A card twice is caught.
  EXPECT_FALSE(fixture::deal("AKQ2.JT9.876.543", "AT98.AKQ.543.876", "765.876.AKQJ.JT9", "43.5432.T92.AKQ2"));
}

TEST_F(Tools, DelayWaitsAtLeastTheTime) {
  const auto t0 = plat_centis();
  DELAY(30);
  EXPECT_GE((plat_centis() - t0) * 10, 30);
  const auto t1 = plat_centis();
  DELAY(0);
  DELAY(-5);
  // The clock may tick over between the two readings even if neither call waits, hence 1 and not
  // 0.
  EXPECT_LE(plat_centis() - t1, 1);
}

TEST_F(Tools, ResetPutsBackStartValues) {
  // These are moved off their start values first, so the checks below can't pass on values that
  // merely stayed put.
  BIDV = 44;
  CUETAB[2][3] = 4;
  WHAND[3] = true;
  CART[1] = 2;
  CT = 9;
  RESETVARS();
  EXPECT_EQ(BIDV, 10);
  EXPECT_EQ(BIDSTAT, 1);
  EXPECT_EQ(CUETAB[2][3], -1);
  EXPECT_FALSE(WHAND[3]);
  EXPECT_TRUE(WHAND[1]);
  EXPECT_EQ(CART[1], 13);
  EXPECT_EQ(CT, 0);
  EXPECT_EQ(HONN[10], 'B');
  EXPECT_EQ(SYMB[4], '\x06');
  EXPECT_EQ(KR[13], " A");
  EXPECT_EQ(HR[2], 'O');
  EXPECT_EQ(DELAYB, 10);
}

#ifdef ZELVORA_BOUNDS_CHECK
TEST(ArrDeathTest, IndexOutsideRangeStops) {
  EXPECT_DEATH((void)LG[0][1], "outside 1..4");
  EXPECT_DEATH((void)CD[1][1][14], "outside 0..13");
  // Index 0 is inside the card range 0..13; the comparison is there only to read it without
  // stopping.
  EXPECT_EQ(CD[1][1][0], CD[1][1][0]);
}
#endif

}  // namespace
