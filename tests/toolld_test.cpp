#include <gtest/gtest.h>

#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "play/toolld.h"

namespace {

// South holds spades K-J-4 and North Q-9; East and West share the other eight.
const char* kNorth = "Q9.AKQJT9.AKQ.AK";
const char* kEast = "AT87.8765.876.87";
const char* kSouth = "KJ4.432.5432.432";
const char* kWest = "6532..JT9.QJT965";

class Toolld : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
    ASSERT_TRUE(fixture::deal(kNorth, kEast, kSouth, kWest));
  }
  // A card played: off the holder's hand and marked played.
  static void play(int h, int s, int v) {
    DELET(i16(h), u8(s), i16(v));
    PCARDS[s][v] = true;
  }
  static void refill(int h) {
    MAKERANKS(i16(h));
    CORRANKS(i16(h));
  }
};

TEST_F(Toolld, WorkedExampleKJ4OppositeQ9) {
  refill(SOUTH);
  const int rr[] = {1, 2, 8};
  const int rp[] = {1, 1, 6};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(RRCD[SOUTH][SPADES][k], rr[k - 1]) << k;
    EXPECT_EQ(RPCD[SOUTH][SPADES][k], rp[k - 1]) << k;
  }
  for (int k = 4; k <= 12; ++k) {
    EXPECT_EQ(RRCD[SOUTH][SPADES][k], 14) << k;
    EXPECT_EQ(RPCD[SOUTH][SPADES][k], 14) << k;
  }
}

TEST_F(Toolld, VoidSuitReads14Everywhere) {
  refill(WEST);
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(RRCD[WEST][HEARTS][k], 14);
    EXPECT_EQ(RPCD[WEST][HEARTS][k], 14);
  }
}

TEST_F(Toolld, PositionThirteenOnlyForAThirteenCardSuit) {
  RRCD[WEST][CLUBS][13] = 77;
  RPCD[WEST][CLUBS][13] = 77;
  refill(WEST);
  EXPECT_EQ(RRCD[WEST][CLUBS][13], 77);
  EXPECT_EQ(RPCD[WEST][CLUBS][13], 77);
  EXPECT_EQ(RRCD[WEST][CLUBS][7], 14);

  RESETVARS();
  LEADER = SOUTH;
  DUM = NORTH;
  ASSERT_TRUE(fixture::deal("AKQJT98765432...", "..AKQJT98765432.", "...AKQJT98765432", ".AKQJT98765432.."));
  RRCD[NORTH][SPADES][13] = 77;
  refill(NORTH);
  for (int k = 1; k <= 13; ++k) {
    EXPECT_EQ(RRCD[NORTH][SPADES][k], 0) << k;
    EXPECT_EQ(RPCD[NORTH][SPADES][k], 0) << k;
  }
}

TEST_F(Toolld, PlayedCardsLeaveTheCountAtTheNextRefill) {
  refill(SOUTH);
  EXPECT_EQ(RRCD[SOUTH][SPADES][1], 1);
  play(EAST, SPADES, 13);  // the ace, to a trick not yet complete
  EXPECT_EQ(RRCD[SOUTH][SPADES][1], 1);  // the tables keep the last refill
  refill(SOUTH);
  EXPECT_EQ(RRCD[SOUTH][SPADES][1], 0);
  EXPECT_EQ(RPCD[SOUTH][SPADES][1], 0);
  EXPECT_EQ(RRCD[SOUTH][SPADES][2], 1);
  EXPECT_EQ(RRCD[SOUTH][SPADES][3], 7);
  EXPECT_EQ(MAKERANK(SPADES, 1, SOUTH, SOUTH, NORTH), 0);
}

TEST_F(Toolld, CorranksLeavesOutThePartnerHand) {
  // Declarer South: North's cards are left out.
  refill(SOUTH);
  EXPECT_EQ(RPCD[SOUTH][SPADES][3], RRCD[SOUTH][SPADES][3] - 2);
  // Dummy North: declarer's cards are left out; Q has A and K above, K is South's.
  refill(NORTH);
  EXPECT_EQ(RRCD[NORTH][SPADES][1], 2);
  EXPECT_EQ(RPCD[NORTH][SPADES][1], 1);
  // A defender: dummy's cards are left out. East's ten has A..J above minus
  // East's own ace: K, Q, J; the queen is dummy's.
  refill(EAST);
  EXPECT_EQ(RRCD[EAST][SPADES][2], 3);
  EXPECT_EQ(RPCD[EAST][SPADES][2], 2);
}

TEST_F(Toolld, MakerankByValueAndByPosition) {
  struct Case {
    int suit, i, h, h1, h2, want;
  };
  const Case cases[] = {
      {SPADES, 13, 0, SOUTH, NORTH, 0},   // above the ace: nothing
      {SPADES, 0, 0, SOUTH, NORTH, 8},    // every spade of East and West
      {SPADES, 0, 0, EAST, EAST, 9},      // h1 = h2: South and North and West counted
      {SPADES, 1, SOUTH, SOUTH, NORTH, 1},  // above the king: the ace
      {SPADES, 3, SOUTH, SOUTH, NORTH, 6},  // above the four
      {SPADES, 2, SOUTH, SOUTH, SOUTH, 2},  // above the jack, North not named: A, Q
      {SPADES, 4, SOUTH, SOUTH, NORTH, 14},  // no fourth spade: no rank
      {HEARTS, 1, WEST, WEST, NORTH, 14},    // a void suit
      {CLUBS, -3, 0, SOUTH, NORTH, 8},       // a value below every card
  };
  for (const auto& c : cases)
    EXPECT_EQ(MAKERANK(i16(c.suit), i16(c.i), i16(c.h), i16(c.h1), i16(c.h2)), c.want)
        << c.suit << " " << c.i << " " << c.h;
}

TEST_F(Toolld, TestcardLooksAtBothHands) {
  EXPECT_TRUE(TESTCARD(SPADES, 13, EAST, WEST));
  EXPECT_TRUE(TESTCARD(SPADES, 1, EAST, WEST));
  EXPECT_FALSE(TESTCARD(SPADES, 12, EAST, WEST));  // the king is South's
  EXPECT_TRUE(TESTCARD(SPADES, 11, NORTH, NORTH));
  EXPECT_FALSE(TESTCARD(HEARTS, 4, WEST, WEST));
}

}  // namespace
