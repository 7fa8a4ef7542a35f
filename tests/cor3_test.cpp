#include <gtest/gtest.h>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/cor3.h"
#include "inference/corlgpt.h"
#include "inference/modelcheck.h"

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
    // A picture inside the 40 points, so only the move itself changes the guesses.
    GPTS[c.viewer][c.q] = -2;
    SGPTS[c.viewer][c.q] = 1;
    GPTS[c.viewer][SOUTH] = SGPTS[c.viewer][SOUTH] = MGPTS[c.viewer][SOUTH] = 0;
    GPTS[c.viewer][c.takes] = 40 - HCP[c.viewer][5] + 2;
    SGPTS[c.viewer][c.takes] = 39;
    MGPTS[c.viewer][c.takes] = 40;
    PLAY_CORDUM(SOUTH);
    EXPECT_EQ(GPTS[c.viewer][c.q], 0.0) << c.viewer << " " << c.q;
    EXPECT_EQ(SGPTS[c.viewer][c.q], 0.0);
    EXPECT_EQ(GPTS[c.viewer][c.takes], 40 - HCP[c.viewer][5]) << c.viewer << " " << c.q;
    EXPECT_LE(SGPTS[c.viewer][c.takes], GPTS[c.viewer][c.takes]) << "the least value follows the guess down";
  }
}

TEST_F(Cor3, ASpotCardLedAtNoTrumpShowsLength) {
  struct Case {
    i16 card;
    i16 partner_least, least, guess, most;  // before, in declarer's picture of West
    i16 want_least, want_guess, want_most;
  } cases[] = {
      {3, 0, 0, 3, 6, 3, 5, 6},   // a four: at least 3, likely 5
      {3, 0, 0, 3, 4, 0, 3, 4},   // a four, but West may hold at most 4: nothing
      {7, 0, 0, 3, 6, 2, 4, 6},   // an eight: at least 2, likely 4
      {12, 0, 0, 3, 6, 2, 2, 4},  // a king from fewer than 4: 2, 2, at most 4
      {12, 0, 0, 3, 3, 2, 2, 2},  // a king, West at most 3: a doubleton
      {12, 0, 3, 3, 6, 3, 3, 6},  // a king, West known to hold 3: nothing
      {3, 3, 0, 3, 6, 0, 3, 6},   // partner known to hold 3: nothing
  };
  for (const auto& c : cases) {
    SetUp();
    SGLG[NORTH][EAST][DIAMONDS] = c.partner_least;
    SGLG[NORTH][WEST][DIAMONDS] = c.least;
    MGLG[NORTH][WEST][DIAMONDS] = c.most;
    CORLG(NORTH, WEST, DIAMONDS, -1, c.guess, -1);
    ASSERT_EQ(GLG[NORTH][WEST][DIAMONDS], c.guess);
    PLAY_CORSASTARTLG(NORTH, WEST, DIAMONDS, c.card);
    EXPECT_EQ(SGLG[NORTH][WEST][DIAMONDS], c.want_least) << "card " << c.card << " most " << c.most;
    EXPECT_EQ(GLG[NORTH][WEST][DIAMONDS], c.want_guess) << "card " << c.card << " most " << c.most;
    EXPECT_EQ(MGLG[NORTH][WEST][DIAMONDS], c.want_most) << "card " << c.card << " most " << c.most;
  }
}

TEST_F(Cor3, TheLeadersPartnerCountsItsOwnCardsLessOne) {
  // East holds three diamonds: as the viewer it counts two, so the lead still tells.
  MGLG[EAST][WEST][DIAMONDS] = 6;
  SGLG[EAST][WEST][DIAMONDS] = 0;
  PLAY_CORSASTARTLG(EAST, WEST, DIAMONDS, 2);
  EXPECT_EQ(SGLG[EAST][WEST][DIAMONDS], 3);
  // With four of its own it knows the suit is held: nothing.
  SetUp();
  ASSERT_TRUE(fixture::deal("AKQJ.AKQJ.AKQ.AK", "T987.T98.JT97.QJ", "65.765432.865.T9", "432..432.8765432"));
  INITPLAY();
  LEADER = NORTH;
  DUM = SOUTH;
  MGLG[EAST][WEST][DIAMONDS] = 6;
  SGLG[EAST][WEST][DIAMONDS] = 0;
  PLAY_CORSASTARTLG(EAST, WEST, DIAMONDS, 2);
  EXPECT_EQ(SGLG[EAST][WEST][DIAMONDS], 0);
}

TEST_F(Cor3, ACardPlayedLeavesTheDealAndThePictures) {
  COLASK = HEARTS;
  const i16 guess = GLG[NORTH][EAST][HEARTS];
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
  EXPECT_EQ(GLG[NORTH][EAST][HEARTS], guess - 1);
  EXPECT_EQ(describe_violations(check_model(MC_TOTALS)), "");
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
  for (i16 v = 1; v <= 4; ++v)
    if (v != WEST) {
      EXPECT_EQ(GLG[v][WEST][HEARTS], 0) << "its guessed hearts move to other suits";
    }
  EXPECT_EQ(describe_violations(check_model(MC_TOTALS)), "");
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
