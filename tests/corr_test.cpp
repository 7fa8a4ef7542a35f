#include <gtest/gtest.h>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/vars.h"
#include "inference/corr.h"

namespace {

class Corr : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    ASSERT_TRUE(fixture::deal("AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4", "8765.T98.AJT.Q98", "43.765.9876.T765"));
    INITPLAY();
  }
  // The driver's view of a call by hand h at stage stat.
  void call(i16 h, i16 stat, i16 bid) {
    HAND = h;
    BIDHL = i16(h % 4 + 1);
    HAP = i16(BIDHL % 4 + 1);
    BIDHR = i16(HAP % 4 + 1);
    BIDSTAT = stat;
    BID = bid;
    COL = bid > 10 ? u8(bid % 10) : u8(0);
    CORRECT(bid);
  }
};

TEST_F(Corr, RolesAndFlagsOfTheOpening) {
  struct Case {
    i16 bid;
    bool rfHap, mfBoth, azenf;
  } cases[] = {
      {11, false, false, false}, {15, false, false, false}, {21, true, false, false},
      {22, true, true, false},   {45, false, false, true},  {55, false, false, false},
  };
  for (const auto& c : cases) {
    SetUp();
    call(2, 1, c.bid);
    EXPECT_EQ(STATUS[2], 2) << c.bid;
    EXPECT_EQ(OPHAND, 2) << c.bid;
    EXPECT_EQ(RF[4], c.rfHap) << c.bid;
    EXPECT_FALSE(RF[2]) << c.bid;
    EXPECT_EQ(MF[2], c.mfBoth) << c.bid;
    EXPECT_EQ(MF[4], c.mfBoth) << c.bid;
    EXPECT_EQ(AZENF[4], c.azenf) << c.bid;
    EXPECT_FALSE(MF[1] || MF[3] || RF[1] || RF[3] || AZENF[1] || AZENF[3]) << c.bid;
  }
}

TEST_F(Corr, PassesBeforeTheOpening) {
  OPHAND = 3;  // left from an earlier deal
  call(1, 1, 0);
  call(2, 2, 0);
  EXPECT_EQ(STATUS[1], 1);
  EXPECT_EQ(STATUS[2], 1);
  EXPECT_EQ(STATUS[3], 0);
  EXPECT_EQ(OPHAND, 3);
}

TEST_F(Corr, DoubleAndRedouble) {
  call(1, 1, 13);
  call(2, 11, 1);
  EXPECT_TRUE(DBF);
  EXPECT_FALSE(RDF);
  call(3, 21, 2);
  EXPECT_FALSE(DBF);
  EXPECT_TRUE(RDF);
  call(4, 31, 0);  // a pass keeps them
  EXPECT_TRUE(RDF);
  call(1, 41, 14);
  EXPECT_FALSE(DBF);
  EXPECT_FALSE(RDF);
}

TEST_F(Corr, ForcingFlagsKeptByTheEntry) {
  // The caller is never left forced; a bid frees its left-hand opponent too.
  RF[2] = true;
  RF[3] = true;
  call(2, 71, 0);
  EXPECT_FALSE(RF[2]);
  EXPECT_TRUE(RF[3]);  // a pass leaves the next hand forced
  call(2, 71, 24);
  EXPECT_FALSE(RF[3]);

  // In a game-forcing auction below game, a pass over an opponent's bid forces partner...
  SetUp();
  MF[1] = MF[3] = true;
  BIDR = 24;
  call(1, 71, 0);
  EXPECT_TRUE(RF[3]);
  // ...but not over the opponent's pass, nor once the side has game.
  SetUp();
  MF[1] = MF[3] = true;
  BIDR = 0;
  call(1, 71, 0);
  EXPECT_FALSE(RF[3]);
  SetUp();
  MF[1] = MF[3] = true;
  MR[1] = MR[3] = true;
  BIDR = 24;
  call(1, 71, 0);
  EXPECT_FALSE(RF[3]);
}

}  // namespace
