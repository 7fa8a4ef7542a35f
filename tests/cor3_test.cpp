#include <gtest/gtest.h>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/cor3.h"

namespace {

class Cor3 : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    ASSERT_TRUE(fixture::deal("AKQJ.AKQJ.AKQ.AK", "T987.T987.JT9.QJ", "65.65432.8765.T9", "432..432.8765432"));
    INITPLAY();
    LEADER = NORTH;
    DUM = SOUTH;
  }
};

TEST_F(Cor3, DummyFacedIsExactInEveryPicture) {
  // South (dummy) has no spades honours and no points at all: still exact.
  PLAY_CORDUM(SOUTH);
  for (i16 v = 1; v <= 4; ++v) {
    for (i16 s = 1; s <= 4; ++s) {
      EXPECT_EQ(GLG[v][SOUTH][s], LG[SOUTH][s]) << v << "/" << s;
      EXPECT_EQ(SGLG[v][SOUTH][s], LG[SOUTH][s]);
      EXPECT_EQ(MGLG[v][SOUTH][s], LG[SOUTH][s]);
    }
    EXPECT_EQ(GPTS[v][SOUTH], 0.0);
    EXPECT_EQ(SGPTS[v][SOUTH], 0.0);
    EXPECT_EQ(MGPTS[v][SOUTH], 0.0);
    EXPECT_EQ(GLS[v][SOUTH], LOOS[SOUTH][5]);
    EXPECT_EQ(GPTS[v][v], HCP[v][5]);
    EXPECT_EQ(SGPTS[v][v], HCP[v][5]);
    EXPECT_EQ(MGPTS[v][v], HCP[v][5]);
  }
}

TEST_F(Cor3, DummyFacedMovesANegativeGuessToTheHandThatTakesIt) {
  struct Case {
    i16 viewer, q, takes;
  } cases[] = {
      {NORTH, EAST, WEST},   // declarer: the other defender
      {EAST, WEST, NORTH},   // a defender about partner: declarer
      {EAST, NORTH, WEST},   // a defender about declarer: its own partner
  };
  for (const auto& c : cases) {
    SetUp();
    GPTS[c.viewer][c.q] = -2;
    SGPTS[c.viewer][c.q] = 1;
    GPTS[c.viewer][c.takes] = 9;
    SGPTS[c.viewer][c.takes] = 8;
    PLAY_CORDUM(SOUTH);
    EXPECT_EQ(GPTS[c.viewer][c.q], 0.0) << c.viewer << " " << c.q;
    EXPECT_EQ(SGPTS[c.viewer][c.q], 0.0);
    if (c.takes != c.viewer) {
      EXPECT_EQ(GPTS[c.viewer][c.takes], 7.0) << c.viewer << " " << c.q;
      EXPECT_EQ(SGPTS[c.viewer][c.takes], 7.0) << "the least value follows the guess down";
    }
  }
}

TEST_F(Cor3, ACardPlayedLeavesTheDealAndThePictures) {
  COLASK = HEARTS;
  SGLG[NORTH][EAST][HEARTS] = 2;
  MGLG[NORTH][EAST][HEARTS] = 5;
  SGLG[WEST][EAST][HEARTS] = 0;
  PLAY_COR3LG(EAST, HEARTS, 9);  // the ten of hearts
  EXPECT_EQ(LG[EAST][HEARTS], 3);
  EXPECT_EQ(CD[EAST][HEARTS][1], 8);
  EXPECT_EQ(COLT[HEARTS], 12);
  EXPECT_EQ(CART[EAST], 12);
  EXPECT_EQ(SGLG[NORTH][EAST][HEARTS], 1);
  EXPECT_EQ(MGLG[NORTH][EAST][HEARTS], 4);
  EXPECT_EQ(SGLG[WEST][EAST][HEARTS], 0) << "a least length of 0 stays 0";
}

TEST_F(Cor3, APlayerWhoShowsOutIsVoidInEveryPicture) {
  COLASK = HEARTS;
  for (i16 v = 1; v <= 4; ++v) {
    SGLG[v][WEST][HEARTS] = 1;
    MGLG[v][WEST][HEARTS] = 3;
  }
  PLAY_COR3LG(WEST, CLUBS, 1);
  for (i16 v = 1; v <= 4; ++v) {
    EXPECT_EQ(SGLG[v][WEST][HEARTS], 0) << v;
    EXPECT_EQ(MGLG[v][WEST][HEARTS], 0) << v;
  }
  EXPECT_EQ(LG[WEST][CLUBS], 6);
}

TEST_F(Cor3, AnHonourComesOffThePoints) {
  // East plays the queen of clubs: 2 points.
  HAP = WEST;
  GPTS[NORTH][EAST] = 6;
  MGPTS[NORTH][EAST] = 9;
  SGPTS[NORTH][EAST] = 1;
  const real hcp = HCP[EAST][5];
  PLAY_COR3PTN(EAST, CLUBS, 11);
  EXPECT_EQ(HCP[EAST][5], hcp - 2);
  EXPECT_EQ(GPTS[NORTH][EAST], 4.0);
  EXPECT_EQ(MGPTS[NORTH][EAST], 7.0);
  EXPECT_EQ(SGPTS[NORTH][EAST], 0.0);
}

TEST_F(Cor3, AnAceFromADefenderGuessedTooLowTakesThePointsFromPartner) {
  HAP = WEST;
  GPTS[NORTH][EAST] = 3;
  SGPTS[NORTH][EAST] = 2;
  MGPTS[NORTH][EAST] = 6;
  GPTS[NORTH][WEST] = 8;
  SGPTS[NORTH][WEST] = 7.5;
  MGPTS[NORTH][WEST] = 12;
  PLAY_COR3PTN(EAST, HEARTS, 13);
  EXPECT_EQ(GPTS[NORTH][EAST], 0.0);
  EXPECT_EQ(GPTS[NORTH][WEST], 7.0) << "the missing point comes off partner's guess";
  EXPECT_EQ(SGPTS[NORTH][WEST], 7.0);
  EXPECT_EQ(MGPTS[NORTH][EAST], 2.0);
  // Declarer watching a defender: partner's greatest value capped by the two guesses.
  EXPECT_EQ(MGPTS[NORTH][WEST], 7.0);
}

TEST_F(Cor3, CardsBelowTheJackChangeNoPoints) {
  const auto gpts = GPTS, sgpts = SGPTS, mgpts = MGPTS, hcp = HCP;
  HAP = WEST;
  for (i16 c = 1; c <= 9; ++c) PLAY_COR3PTN(EAST, SPADES, c);
  EXPECT_EQ(GPTS, gpts);
  EXPECT_EQ(SGPTS, sgpts);
  EXPECT_EQ(MGPTS, mgpts);
  EXPECT_EQ(HCP, hcp);
}

TEST_F(Cor3, ADiscardInsteadOfARuffShowsNoTrumps) {
  COLV = SPADES;
  HAP = WEST;
  struct Case {
    i16 dum_top, leader_top, hap_top;
    bool declarer_learns, partner_learns;
  } cases[] = {
      {0, 3, 3, true, true},   // dummy holds the top trump: both learn
      {2, 0, 3, true, false},  // declarer holds it
      {2, 3, 0, false, true},  // partner holds it
      {2, 3, 1, false, false},
  };
  for (const auto& c : cases) {
    for (i16 v = 1; v <= 4; ++v) {
      SGLG[v][EAST][SPADES] = 1;
      MGLG[v][EAST][SPADES] = 4;
    }
    RRCD[DUM][SPADES][1] = c.dum_top;
    RRCD[LEADER][SPADES][1] = c.leader_top;
    RRCD[WEST][SPADES][1] = c.hap_top;
    PLAY_COR3NONTRUMP(EAST);
    EXPECT_EQ(MGLG[NORTH][EAST][SPADES] == 0, c.declarer_learns) << c.dum_top << c.leader_top << c.hap_top;
    EXPECT_EQ(SGLG[NORTH][EAST][SPADES] == 0, c.declarer_learns);
    EXPECT_EQ(MGLG[WEST][EAST][SPADES] == 0, c.partner_learns);
    EXPECT_EQ(MGLG[SOUTH][EAST][SPADES], 4) << "dummy's picture is not told";
  }
}

}  // namespace
