#include <gtest/gtest.h>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corr.h"
#include "inference/modelcheck.h"

namespace {

// What every viewer's picture of the caller holds after its pass or opening.
struct Shown {
  i16 bid;
  // Index 0 is a filler, so that suits 1 to 4 index directly.
  i16 minL[5], maxL[5]; // per suit; 0 where nothing is stated
  real minP, maxP, losers;
};

class Corr : public ::testing::Test {
protected:
  void SetUp() override {
    RESETVARS();
    ASSERT_TRUE(fixture::deal("AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4",
                              "8765.T98.AJT.Q98", "43.765.9876.T765"));
    INITPLAY();
  }
  // The call of hand h at stage stat, as the driver hands it over.
  void call(i16 h, i16 stat, i16 bid) {
    HAND = h;
    // Seats go round modulo 4: for hand 4 the left-hand opponent is 1, partner 2 and the
    // right-hand opponent 3.
    BIDHL = i16(h % 4 + 1);
    HAP = i16(BIDHL % 4 + 1);
    BIDHR = i16(HAP % 4 + 1);
    BIDSTAT = stat;
    BID = bid;
    // A bid is ten times the level plus the suit, so 24 gives suit 4. Pass, double and redouble
    // are 0, 1 and 2 and have no suit.
    COL = bid > 10 ? u8(bid % 10) : u8(0);
    CORRECT(bid);
    CORSGMG();
  }
  // Each viewer's picture of p: the least lengths stated, greatest lengths no
  // more than stated, least points stated, greatest no more, and the losers.
  void expect_shown(i16 p, const Shown &e) {
    for (i16 v = 1; v <= 4; ++v) {
      for (i16 s = 1; s <= 4; ++s) {
        if (e.minL[s] > 0) {
          // A bound and not an exact value, because CORSGMG may tighten the picture with what the
          // viewer holds. The losers are not spread that way and are compared exactly.
          EXPECT_GE(SGLG[v][p][s], e.minL[s])
              << e.bid << " viewer " << v << " suit " << s;
        }
        if (e.maxL[s] > 0) {
          EXPECT_LE(MGLG[v][p][s], e.maxL[s])
              << e.bid << " viewer " << v << " suit " << s;
        }
      }
      if (e.minP > 0) {
        EXPECT_GE(SGPTS[v][p], e.minP) << e.bid << " viewer " << v;
      }
      if (e.maxP > 0) {
        EXPECT_LE(MGPTS[v][p], e.maxP) << e.bid << " viewer " << v;
      }
      if (e.losers > 0) {
        EXPECT_EQ(GLS[v][p], e.losers) << e.bid << " viewer " << v;
      }
    }
    const auto bad = check_model(MC_AUCTION);
    EXPECT_TRUE(bad.empty()) << e.bid << ": " << describe_violations(bad);
  }
};

TEST_F(Corr, EveryKindOfOpening) {
  const Shown cases[] = {
      {11, {0, 3, 0, 0, 0}, {0, 8, 6, 6, 6}, 11, 21, 21},
      {12, {0, 0, 4, 0, 0}, {0, 6, 8, 6, 6}, 11, 21, 21},
      {13, {0, 0, 0, 5, 0}, {0, 6, 6, 8, 6}, 11, 21, 20},
      {14, {0, 0, 0, 0, 5}, {0, 6, 6, 6, 8}, 11, 21, 20},
      {15, {0, 2, 2, 2, 2}, {0, 5, 5, 4, 4}, 15, 17, 21},
      {21, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 15, 28, 13},
      {22, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 15, 28, 13},
      {23, {0, 0, 0, 6, 0}, {0, 0, 0, 7, 0}, 6, 11, 19},
      {24, {0, 0, 0, 0, 6}, {0, 0, 0, 0, 7}, 6, 11, 19},
      {25, {0, 2, 2, 2, 2}, {0, 5, 5, 5, 5}, 20, 22, 15},
      {31, {0, 7, 0, 0, 0}, {0, 9, 0, 0, 0}, 7, 11, 17},
      {34, {0, 0, 0, 0, 7}, {0, 0, 0, 0, 9}, 7, 11, 17},
      {35, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 9, 14, 14},
      {42, {0, 0, 7, 0, 0}, {0, 0, 10, 0, 0}, 7, 11, 14},
      {44, {0, 0, 0, 0, 7}, {0, 0, 0, 0, 10}, 7, 11, 14},
      {45, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 15, 24, 14},
      {51, {0, 7, 0, 0, 0}, {0, 10, 0, 0, 0}, 7, 11, 14},
      {53, {0, 0, 0, 8, 0}, {0, 0, 0, 11, 0}, 6, 11, 11},
      {62, {0, 0, 9, 0, 0}, {0, 0, 12, 0, 0}, 6, 11, 5},
      {74, {0, 0, 0, 0, 10}, {0, 0, 0, 0, 13}, 9, 27, 1.5},
  };
  for (const auto &c : cases) {
    SetUp();
    call(1, 1, c.bid);
    expect_shown(1, c);
  }
}

TEST_F(Corr, PicturesAfterPasses) {
  call(1, 1, 0);
  call(2, 2, 0);
  const Shown pass{0, {0, 0, 0, 0, 0}, {0, 8, 8, 8, 8}, 0, 11, 28};
  expect_shown(1, pass);
  expect_shown(2, pass);
  EXPECT_EQ(STATUS[1], 1);
  EXPECT_EQ(STATUS[2], 1);
  // The stage is still the one handed in with the second call, so CORRECT leaves it alone.
  EXPECT_EQ(BIDSTAT, 2);
}

TEST_F(Corr, LightOpeningInThirdSeatNotVulnerable) {
  struct Case {
    i16 dealer, opener;
    bool vul;
    // With dealer 2, hand 4 is third to call and may open on 10 when not vulnerable. Vulnerable,
    // or as dealer, the same hand shows 11.
    real least;
  } cases[] = {{2, 4, false, 10},
               {2, 4, true, 11},
               {4, 4, false, 11},
               {1, 3, false, 10}};
  for (const auto &c : cases) {
    SetUp();
    OHAND = c.dealer;
    KHAND[c.opener] = c.vul;
    call(c.opener, INDEXX(c.opener), 13);
    for (i16 v = 1; v <= 4; ++v)
      EXPECT_EQ(SGPTS[v][c.opener], c.least)
          << c.dealer << " " << c.opener << " " << v;
  }
}

TEST_F(Corr, FourCardMajorsAndClubs) {
  VIERHOOG = true;
  call(1, 1, 11);
  for (i16 v = 1; v <= 4; ++v)
    EXPECT_EQ(SGLG[v][1][1], 4) << v;
  SetUp();
  // Set again because SetUp has just reset the variables. The flag raises the least clubs from 3
  // to 4 and lowers the least spades from 5 to 4, compared with the table of openings.
  VIERHOOG = true;
  call(1, 1, 14);
  for (i16 v = 1; v <= 4; ++v)
    EXPECT_EQ(SGLG[v][1][4], 4) << v;
}

TEST_F(Corr, FiveNoTrumpStatesNothing) {
  const auto before = g_vars;
  // The seats are set by hand instead of through call(), whose CORSGMG could move the bounds that
  // are compared with the copy.
  HAND = 2;
  HAP = 4;
  BIDHL = 3;
  BIDHR = 1;
  BIDSTAT = 1;
  COL = 5;
  CORRECT(55);
  EXPECT_EQ(STATUS[2], 2);
  EXPECT_EQ(OPHAND, 2);
  EXPECT_EQ(SGLG, before.SGLG);
  EXPECT_EQ(MGLG, before.MGLG);
  EXPECT_EQ(SGPTS, before.SGPTS);
  EXPECT_EQ(MGPTS, before.MGPTS);
  EXPECT_EQ(GLS, before.GLS);
}

TEST_F(Corr, RolesAndFlagsOfTheOpening) {
  struct Case {
    i16 bid;
    bool rfHap, mfBoth, azenf;
  } cases[] = {
      {11, false, false, false}, {15, false, false, false}, {21, true, false, false},
      {22, true, true, false},   {45, false, false, true},  {55, false, false, false},
  };
  // The caller is hand 2, so what is asked of partner must appear at index 4 and the opponents at
  // 1 and 3 stay untouched.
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
  // A value that no pass would write, so finding it afterwards shows that the passes left it
  // alone.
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
  // A redouble replaces the double, so the two flags are not set together, and the new bid at the
  // end clears both.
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
  // The bid on the right, two spades, is what makes this pass forcing; with 0 there, partner stays
  // free.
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

TEST_F(Corr, PartnersFitAfterEveryCallButAPass) {
  // South holds four spades; North is seen with five of them. Bidding spades again at a
  // later call shows a sixth one first, and FITPAR reads the picture after that.
  struct Case {
    i16 bid, fit;
  } cases[] = {{0, 0}, {1, 34}, {2, 34}, {14, 44}};
  for (const auto& c : cases) {
    SetUp();
    SGLG[3][1][4] = 5;
    call(1, 71, c.bid);
    EXPECT_EQ(FIT[3], c.fit) << c.bid;
  }
}

}  // namespace
