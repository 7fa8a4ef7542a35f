#include <gtest/gtest.h>

#include "auction_fixture.h"
#include "bidding/bidtool.h"
#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

class Bidtool : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

TEST_F(Bidtool, BidfirstSeesOnlyCallsAlreadyMade) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "X", "1S", "2H", "P"}));
  // East's turn in round 2: East's own first call, a double, counts.
  EXPECT_EQ(HAND, EAST);
  EXPECT_EQ(BIDFIRST(EAST), 1);
  EXPECT_EQ(COLFIRST(EAST), 0);
  EXPECT_EQ(BIDFIRST(WEST), 23);
  EXPECT_EQ(COLFIRST(WEST), 3);
  EXPECT_EQ(BIDFIRST(SOUTH), 14);
  EXPECT_EQ(COLFIRST(SOUTH), 4);
  // North has called in this round already: round 2 is read for it.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"P", "P", "1S", "2H", "3C"}));
  EXPECT_EQ(HAND, EAST);
  EXPECT_EQ(BIDFIRST(NORTH), 31);
  EXPECT_EQ(COLFIRST(NORTH), 1);
  EXPECT_EQ(BIDFIRST(EAST), 0);
}

TEST_F(Bidtool, BidfirstOfTheCallerDuringItsFirstCall) {
  // Stale calls of an earlier deal lie in the record behind the auction.
  BD[1][3] = 25;
  BD[2][1] = 44;
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P"}));
  EXPECT_EQ(HAND, SOUTH);
  EXPECT_EQ(BIDFIRST(SOUTH), 0);
  EXPECT_EQ(COLFIRST(SOUTH), 0);
  EXPECT_EQ(BIDFIRST(NORTH), 11);  // round 2 not yet seen for North
}

TEST_F(Bidtool, BidfirstAfterDealerRotation) {
  ASSERT_TRUE(fixture::auction(WEST, {"P", "P", "2D", "P", "P"}));
  // West dealt; East opened 2D; now North in round 2.
  EXPECT_EQ(HAND, NORTH);
  EXPECT_EQ(BIDFIRST(EAST), 22);
  EXPECT_EQ(COLFIRST(EAST), 2);
  EXPECT_EQ(BIDFIRST(WEST), 0);
}

TEST_F(Bidtool, VoldbidAtEveryLevel) {
  for (i16 v = 10; v <= 75; ++v) {
    if (v > 10 && (v % 10 == 0 || v % 10 > 5)) continue;
    BIDV = v;
    for (i16 d = 1; d <= 5; ++d) {
      i16 bid = i16(10 + d);
      VOLDBID(bid);
      EXPECT_GT(bid, BIDV);
      EXPECT_LE(bid - 10, BIDV) << "not the cheapest level, BIDV " << v << " den " << d;
      EXPECT_EQ(bid % 10, d);
    }
  }
  BIDV = 34;
  i16 bid = 23;
  VOLDBID(bid);
  EXPECT_EQ(bid, 43);
  for (i16 low : {0, 1, 2, 10}) {
    i16 b = low;
    VOLDBID(b);
    EXPECT_EQ(b, low);
  }
  BIDV = 75;
  bid = 15;
  VOLDBID(bid);
  EXPECT_EQ(bid, 85);  // beyond seven: the engine's clean-up makes it a pass
  BIDV = 14;
  bid = 34;  // already sufficient
  VOLDBID(bid);
  EXPECT_EQ(bid, 34);
}

TEST_F(Bidtool, CountazenAcesAndTrumpKing) {
  ASSERT_TRUE(fixture::put_hand(1, "A2.K3.KQJ2.A5432"));
  EXPECT_EQ(COUNTAZEN(1, 1), 2);  // no club king
  EXPECT_EQ(COUNTAZEN(1, 3), 3);  // king second of two hearts
  EXPECT_EQ(COUNTAZEN(1, 2), 3);  // king on top of diamonds
  EXPECT_EQ(COUNTAZEN(1, 5), 2);  // no trump: aces only
  EXPECT_EQ(COUNTAZEN(1, 0), 2);
}

TEST_F(Bidtool, CountazenIgnoresStaleCardsOfAVoid) {
  ASSERT_TRUE(fixture::put_hand(2, "A.K.A.KQJT98765"));
  DELET(2, 4, 13);  // the spade ace leaves; CD keeps a stale 13 above the length
  DELET(2, 3, 12);
  ASSERT_EQ(LG[2][4], 0);
  EXPECT_EQ(COUNTAZEN(2, 4), 1);
  EXPECT_EQ(COUNTAZEN(2, 3), 1);
}

struct StopCase {
  const char* spades;
  real loos;
  i16 opp_sum;  // least lengths of the two opponents together
  i16 grade;
};

TEST_F(Bidtool, StoptestByLength) {
  const StopCase cases[] = {
      {"", 0, 0, -1},           {"A", 0, 0, 1},          {"K", 2.6, 0, 0},       {"K2", 4.5, 0, 1},
      {"A2", 3, 0, 1},          {"Q2", 6, 0, 0},         {"QJ2", 3.9, 0, 2},     {"Q32", 6.4, 0, 1},
      {"Q32", 6.5, 0, 0},       {"K32", 7, 0, 1},        {"QJ2", 9, 0, 1},       {"932", 9, 0, 0},
      {"QJ32", 5.9, 0, 2},      {"QJ32", 6, 0, 1},       {"J432", 8, 7, 1},      {"J432", 8, 8, 0},
      {"65432", 9, 8, 2},       {"AKQJT9876", 0, 0, 2},  {"AKQJT98765", 0, 0, 0},
  };
  HAND = 1;
  BIDHL = 2;
  BIDHR = 4;
  for (const auto& c : cases) {
    const std::string hand = std::string(c.spades) + "...";
    ASSERT_TRUE(fixture::put_hand(1, hand));
    LOOS[1][4] = c.loos;
    SGLG[1][2][4] = i16(c.opp_sum - c.opp_sum / 2);
    SGLG[1][4][4] = i16(c.opp_sum / 2);
    EXPECT_EQ(STOPTEST(1, 4), c.grade) << c.spades << " los " << c.loos;
  }
}

TEST_F(Bidtool, StoptestOfNoSuitIsNoStopper) {
  ASSERT_TRUE(fixture::put_hand(1, "AKQ.AKQ.AKQ.AKQJ"));
  EXPECT_EQ(STOPTEST(1, 0), 0);
  EXPECT_EQ(STOPTEST(1, 5), 0);
}

struct FitCase {
  const char* hap;
  i16 sp, he;  // partner's shown least lengths in spades and hearts
  i16 fit;
};

TEST_F(Bidtool, FitparPrefersTheHigherSuitAndAnEightCardHeartFit) {
  const FitCase cases[] = {
      {"AKQ2.K32.Q32.J32", 4, 0, 24},   // four spades opposite four
      {"AKQ32.K432.Q3.J2", 3, 4, 23},   // four hearts, five spades: the heart fit
      {"AKQ2.K432.Q32.J2", 4, 4, 24},   // four-four in both majors: spades stay
      {"AKQ32.K432.Q3.J2", 3, 3, 24},   // seven hearts only: no switch
      {"AKQ2.K32.Q32.J32", 2, 0, 0},    // six spades: no fit
  };
  for (const auto& c : cases) {
    RESETVARS();
    HAND = SOUTH;
    HAP = NORTH;
    ASSERT_TRUE(fixture::put_hand(NORTH, c.hap));
    SGLG[NORTH][SOUTH][4] = c.sp;
    SGLG[NORTH][SOUTH][3] = c.he;
    FITPAR();
    EXPECT_EQ(FIT[NORTH], c.fit) << c.hap;
  }
  // Equal length: the higher suit; a lower fit already known stays only when higher.
  RESETVARS();
  HAND = SOUTH;
  HAP = NORTH;
  ASSERT_TRUE(fixture::put_hand(NORTH, "432.AKQ2.K32.Q32"));
  SGLG[NORTH][SOUTH][3] = 4;
  SGLG[NORTH][SOUTH][2] = 5;
  FITPAR();
  EXPECT_EQ(FIT[NORTH], 23);
  FIT[NORTH] = 31;
  FITPAR();
  EXPECT_EQ(FIT[NORTH], 31);
}

TEST_F(Bidtool, AzentestReadsThe4NTBid) {
  u8 suit = 9;
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "P", "3H", "P"}));
  // North bids 4NT over partner's raise.
  EXPECT_TRUE(AZENTEST(NORTH, NORTH, 45, suit) == false && suit == 0);  // nothing shown
  SGLG[NORTH][SOUTH][3] = 4;
  EXPECT_TRUE(AZENTEST(NORTH, NORTH, 45, suit));
  EXPECT_EQ(suit, 3);
  GFIT[NORTH][NORTH] = 24;
  EXPECT_TRUE(AZENTEST(NORTH, NORTH, 45, suit));
  EXPECT_EQ(suit, 4);
  EXPECT_FALSE(AZENTEST(NORTH, NORTH, 44, suit));
  EXPECT_EQ(suit, 0);

  // A suit of partner's other than the one last bid: the highest qualifying one.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P", "1S", "P", "2C", "P"}));
  SGLG[SOUTH][NORTH][1] = 3;
  SGLG[SOUTH][NORTH][2] = 4;
  SGLG[SOUTH][NORTH][3] = 4;
  MGLG[SOUTH][SOUTH][2] = 4;
  MGLG[SOUTH][SOUTH][3] = 4;
  EXPECT_TRUE(AZENTEST(SOUTH, SOUTH, 45, suit));
  EXPECT_EQ(suit, 3);
  MGLG[SOUTH][SOUTH][3] = 3;
  EXPECT_TRUE(AZENTEST(SOUTH, SOUTH, 45, suit));
  EXPECT_EQ(suit, 2);
}

TEST_F(Bidtool, AzentestOverNoTrumpOrADoubleIsNoAsk) {
  u8 suit = 9;
  ASSERT_TRUE(fixture::auction(NORTH, {"1NT", "P"}));
  EXPECT_FALSE(AZENTEST(SOUTH, SOUTH, 45, suit));
  EXPECT_EQ(suit, 0);
  // Partner's last call is a double: no suit of partner's to read.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"P", "1H", "X", "2H"}));
  EXPECT_EQ(BIDP, 1);
  SGLG[WEST][EAST][1] = 4;
  EXPECT_FALSE(AZENTEST(WEST, WEST, 45, suit));
}

// 1D P 1S P: the opener's reverse 2H, seen by the opener itself.
class Reverse : public Bidtool {
 protected:
  void SetUp() override {
    Bidtool::SetUp();
    ASSERT_TRUE(fixture::auction(NORTH, {"1D", "P", "1S", "P"}));
    STATUS[NORTH] = 2;
    SGLG[NORTH][NORTH][2] = 4;
  }
};

TEST_F(Reverse, TheBasicReverse) {
  EXPECT_EQ(BIDSTAT, 41);
  EXPECT_TRUE(REVERSE(NORTH, NORTH, 23));
  EXPECT_TRUE(REVERSE(NORTH, NORTH, 33));   // a jump below 3NT still counts
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 21));  // lower than the first suit
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 22));  // the first suit itself
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 25));  // no trump
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 1));
}

TEST_F(Reverse, EachConditionClearsIt) {
  SGLG[NORTH][NORTH][2] = 2;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
  SGLG[NORTH][NORTH][2] = 4;
  SGLG[NORTH][SOUTH][3] = 3;  // partner has shown hearts
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
  SGLG[NORTH][SOUTH][3] = 0;
  MF[NORTH] = true;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
  MF[NORTH] = false;
  GFIT[NORTH][NORTH] = 21;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
  GFIT[NORTH][NORTH] = 0;
  STAYF[NORTH] = true;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
}

TEST_F(Reverse, NotAfterPartnersTwoNoTrumpOrAMinorRaise) {
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P", "2C", "P"}));
  SGLG[NORTH][NORTH][1] = 4;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P", "3NT", "P"}));
  SGLG[NORTH][NORTH][1] = 4;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 43));  // BIDP 35 above 25 at the rebid
}

TEST_F(Reverse, NotAfterANoTrumpCallOfOurs) {
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1D", "P", "1S", "P", "1NT", "P", "2C", "P"}));
  SGLG[NORTH][NORTH][2] = 4;
  EXPECT_FALSE(REVERSE(NORTH, NORTH, 23));
}

TEST_F(Bidtool, TstdblfOfOpenings) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1H"}));
  EXPECT_TRUE(TSTDBLF(EAST, EAST));
  SGLG[EAST][EAST][3] = 3;  // our own shown hearts
  EXPECT_FALSE(TSTDBLF(EAST, EAST));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"4S"}));
  EXPECT_FALSE(TSTDBLF(EAST, EAST));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"3NT"}));
  EXPECT_FALSE(TSTDBLF(EAST, EAST));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"3S"}));
  EXPECT_TRUE(TSTDBLF(EAST, EAST));
}

TEST_F(Bidtool, TstdblfAfterPartnerActed) {
  // Partner's 1NT overcall: no take-out double of the raise.
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "1NT", "2H"}));
  EXPECT_FALSE(TSTDBLF(WEST, WEST));
  // Both of us have bid a suit.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "1S", "P", "2H", "3C", "P", "P"}));
  EXPECT_EQ(HAND, WEST);
  EXPECT_FALSE(TSTDBLF(WEST, WEST));
  // Doubled for take-out before, and the opener now bids 1NT.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "X", "P", "P", "1NT"}));
  EXPECT_EQ(HAND, EAST);
  STATUS[EAST] = 11;
  EXPECT_TRUE(TSTDBLF(EAST, EAST));
  STATUS[EAST] = 15;
  EXPECT_FALSE(TSTDBLF(EAST, EAST));
}

TEST_F(Bidtool, TstdblfOfAPassedHandOverTheOpenedSuit) {
  // East passed over 1H, the opponents stopped in 2H: still take-out in round 2.
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "P", "2H", "P", "P"}));
  STATUS[EAST] = 10;
  EXPECT_EQ(HAND, EAST);
  EXPECT_TRUE(TSTDBLF(EAST, EAST));
  // At the three level it is no longer take-out.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "P", "3H", "P", "P"}));
  STATUS[EAST] = 10;
  EXPECT_FALSE(TSTDBLF(EAST, EAST));
}

TEST_F(Bidtool, TstdblfWhileNothingIsBidReadsNoSuit) {
  // COLV is stale or 0 before the first bid; no suit is looked up.
  COLV = 0;
  HAND = EAST;
  HAP = WEST;
  BIDHL = SOUTH;
  BIDHR = NORTH;
  EXPECT_TRUE(TSTDBLF(EAST, EAST));
}

TEST_F(Bidtool, ViertestTheFourthSuit) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P", "1H", "P", "1S", "P"}));
  SGLG[SOUTH][NORTH][1] = 4;
  SGLG[SOUTH][NORTH][4] = 4;
  SGLG[SOUTH][SOUTH][3] = 4;
  EXPECT_TRUE(VIERTEST(SOUTH, SOUTH, 22));
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 32));  // a jump
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 25));  // no trump
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 21));  // partner's suit
  SGLG[SOUTH][NORTH][2] = 3;                 // partner has shown diamonds
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 22));
  SGLG[SOUTH][NORTH][2] = 0;
  SGLG[SOUTH][NORTH][4] = 2;  // a suit nobody has shown
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 22));
  // An opponent has called.
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P", "1H", "X", "1S", "P"}));
  SGLG[SOUTH][NORTH][1] = 4;
  SGLG[SOUTH][NORTH][4] = 4;
  SGLG[SOUTH][SOUTH][3] = 4;
  EXPECT_FALSE(VIERTEST(SOUTH, SOUTH, 22));
}

TEST_F(Bidtool, ForceOfADoubleIsTheTakeOutTest) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1H"}));
  EXPECT_EQ(FORCE(EAST, EAST, 1), TSTDBLF(EAST, EAST));
  EXPECT_TRUE(FORCE(EAST, EAST, 1));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"4S"}));
  MF[EAST] = true;
  EXPECT_FALSE(FORCE(EAST, EAST, 1));
}

TEST_F(Bidtool, ForceInAGameForcingAuction) {
  ASSERT_TRUE(fixture::auction(NORTH, {"2D", "P", "2H", "P"}));
  MF[NORTH] = MF[SOUTH] = true;
  EXPECT_FALSE(FORCE(NORTH, NORTH, 0));  // a pass after the opponent's pass
  EXPECT_TRUE(FORCE(NORTH, NORTH, 25));
  EXPECT_TRUE(FORCE(NORTH, NORTH, 42));
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"2D", "P", "2H", "3C"}));
  MF[NORTH] = MF[SOUTH] = true;
  EXPECT_TRUE(FORCE(NORTH, NORTH, 0));  // a pass over the opponent's call
  MR[NORTH] = true;                     // once game is reached only bids below 3NT
  EXPECT_FALSE(FORCE(NORTH, NORTH, 0));
}

TEST_F(Bidtool, ForceOutsideGameForcingAuctions) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1C", "P"}));
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 15));  // no trump
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 0));
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 2));
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 13));   // K: a new suit at the one level
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 21));  // a raise
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 33));   // B: a jump to a new suit at the three level
  SGPTS[SOUTH][EAST] = 10;
  SGPTS[SOUTH][WEST] = 8;
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 33));  // B fails: 18 points shown by the opponents
  RF[SOUTH] = true;
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 33));
}

TEST_F(Bidtool, ForceAnswersToPartnersDouble) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "X", "P"}));
  EXPECT_EQ(HAND, WEST);
  SGLG[WEST][EAST][4] = 3;
  EXPECT_FALSE(FORCE(WEST, WEST, 14));  // U: a simple answer
  EXPECT_TRUE(FORCE(WEST, WEST, 34));   // S: a double jump
  EXPECT_FALSE(FORCE(WEST, WEST, 24));  // a single jump
}

TEST_F(Bidtool, ForceResponsesToTwoClubs) {
  ASSERT_TRUE(fixture::auction(NORTH, {"2C", "P"}));
  STATUS[NORTH] = 2;
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 23));  // V
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 24));
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 22));  // the waiting bid
}

TEST_F(Bidtool, ForceStaymanContinuations) {
  // 1NT P 2C P 2D 2S: South's 3H, hearts shown before.
  ASSERT_TRUE(fixture::auction(NORTH, {"1NT", "P", "2C", "P", "2D", "2S"}));
  SGLG[SOUTH][SOUTH][3] = 4;
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 33));
  STAYF[SOUTH] = STAYF[NORTH] = true;
  EXPECT_TRUE(FORCE(SOUTH, SOUTH, 33));   // W
  EXPECT_FALSE(FORCE(SOUTH, SOUTH, 35));  // not in no trump
}

TEST_F(Bidtool, ForceGuardsRoundOneReads) {
  // No round before the first: rules that read the previous round do not apply.
  ASSERT_TRUE(fixture::auction(NORTH, {}));
  EXPECT_TRUE(FORCE(NORTH, NORTH, 13));
  EXPECT_FALSE(FORCE(NORTH, NORTH, 23));
}

// 1H P 3H P: hearts agreed; the opener's control bids.
class Cuetest : public Bidtool {
 protected:
  void SetUp() override {
    Bidtool::SetUp();
    ASSERT_TRUE(fixture::auction(NORTH, {"1H", "P", "3H", "P"}));
    STATUS[NORTH] = 2;
    GFIT[NORTH][NORTH] = 23;
    SGLG[NORTH][SOUTH][3] = 4;
  }
};

TEST_F(Cuetest, ControlBidsBelowTheAgreedSuit) {
  u8 suit = 0;
  EXPECT_TRUE(CUETEST(NORTH, NORTH, 41, suit));
  EXPECT_EQ(suit, 3);
  EXPECT_TRUE(CUETEST(NORTH, NORTH, 42, suit));
  EXPECT_EQ(suit, 3);
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 43, suit));  // the fit suit: no rule calls it a cue
  EXPECT_EQ(suit, 0);
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 45, suit));
  EXPECT_EQ(suit, 0);
}

TEST_F(Cuetest, NeverInTheAgreedSuitItself) {
  u8 suit = 0;
  // No fit code: cue bidding finds partner's hearts as the agreed suit.
  GFIT[NORTH][NORTH] = 0;
  CUEF[NORTH] = true;
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 43, suit));
  EXPECT_EQ(suit, 3);
  EXPECT_TRUE(CUETEST(NORTH, NORTH, 44, suit));
  EXPECT_EQ(suit, 3);
}

TEST_F(Cuetest, NeverAboveSixOfTheAgreedSuit) {
  u8 suit = 0;
  CUEF[NORTH] = true;
  EXPECT_TRUE(CUETEST(NORTH, NORTH, 62, suit));
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 64, suit));
  EXPECT_EQ(suit, 3);
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 71, suit));
}

TEST_F(Cuetest, ClubsAgreedWithoutClubLengthIsNoCue) {
  u8 suit = 0;
  GFIT[NORTH][NORTH] = 0;
  SGLG[NORTH][SOUTH][3] = 0;
  CUEF[NORTH] = true;
  // Nothing shown anywhere: the agreed suit falls to clubs (ties: the lower).
  EXPECT_FALSE(CUETEST(NORTH, NORTH, 42, suit));
  EXPECT_EQ(suit, 1);
  SGLG[NORTH][NORTH][1] = 3;
  EXPECT_TRUE(CUETEST(NORTH, NORTH, 42, suit));
  EXPECT_EQ(suit, 1);
}

TEST_F(Cuetest, ARaiseOfPartnersSuitIsNoCue) {
  u8 suit = 0;
  RESETVARS();
  ASSERT_TRUE(fixture::auction(NORTH, {"1D", "P", "2S", "P", "3S", "P"}));
  SGLG[SOUTH][NORTH][4] = 3;
  GFIT[SOUTH][SOUTH] = 12;
  // Rule 5: four spades over partner's three spades.
  EXPECT_FALSE(CUETEST(SOUTH, SOUTH, 44, suit));
  EXPECT_EQ(suit, 0);
}

}  // namespace
