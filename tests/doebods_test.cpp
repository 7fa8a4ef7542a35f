#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "auction_fixture.h"
#include "bidding/bidtool.h"
#include "bidding/bods1.h"
#include "bidding/doebods.h"
#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/vars.h"

namespace {

class Doebod : public ::testing::Test {
 protected:
  // Runs once per test, not per table row, so the loops below call RESETVARS themselves to keep
  // one row's figures out of the next.
  void SetUp() override { RESETVARS(); }
};

// The caller's picture of partner and its own totals, as the scores read them.
struct ScoreCase {
  // P, S and G go into South's entries about North (GPTS, SGPTS, GLS); L, H and V are South's own
  // losers, HCP and VHCP.
  real P, S, L, G, H, V;
  // The tens digit plus six is the combined length and the units digit the suit: 34 is nine
  // spades, 13 seven hearts, 0 no fit.
  i16 fit;
  // Expected results, compared by the caller of score_after and not by the helper itself; tests
  // that check a score directly leave them 0.
  i16 manche, slam;
};

// South, holding hand, calls after the given calls (North dealing) with these values.
void score_after(const ScoreCase& c, const char* hand, const std::vector<std::string>& calls) {
  // The replay settles whose turn it is, and the seat check guards the fixed SOUTH indexes below.
  // A failed ASSERT leaves just this helper, so the calling test still runs its own checks.
  ASSERT_TRUE(fixture::auction(NORTH, calls));
  ASSERT_EQ(HAND, SOUTH);
  ASSERT_TRUE(fixture::put_hand(SOUTH, hand));
  GPTS[SOUTH][NORTH] = c.P;
  SGPTS[SOUTH][NORTH] = c.S;
  LOOS[SOUTH][5] = c.L;
  GLS[SOUTH][NORTH] = c.G;
  HCP[SOUTH][5] = c.H;
  VHCP[SOUTH][5] = c.V;
  FIT[SOUTH] = c.fit;
  i16 bid = 0;
  u8 col = 0;
  // The chosen call is dropped; the scores left in the globals are what matters here.
  DOEBOD(bid, col);
}

// South calls third after North's and East's passes, so the scores are recomputed.
void score(const ScoreCase& c, const char* hand = "K32.K32.K432.K32") { score_after(c, hand, {"P", "P"}); }

TEST_F(Doebod, GameAndSlamScores) {
  // Without a fit the rows follow game = 3P + S + H + V - L - G - 15 and slam = 3P + S + H + V -
  // 12 - 2L - 2G, with L and G each cut to 20 for slam. Losers below 15 add 3 * (18 - L) to game,
  // so 12 losers give 18.
  const ScoreCase cases[] = {
      // 24 + 42 + 5 - 55 - 21 - 24 + 40 = 11; 24 + 30 + 12 + 5 - 102 + 90 - 40 - 40 = -21
      {8, 5, 21, 24, 12, 30, 0, 11, -21},
      // losers above 20: capped for the slam score only
      {8, 5, 24, 26, 12, 30, 0, 6, -21},
      // halves to the even neighbour: 12.5 and -19.5; 9.5 and -22.5
      {8.5, 5, 21, 24, 12, 30, 0, 12, -20},
      {7.5, 5, 21, 24, 12, 30, 0, 10, -22},
      // nine spades: game 55 + 14 + 3 * 6; slam 28 * 1.1 = 30.8 -> 31, * 1.15 = 35.65 -> 36
      {10, 6, 12, 18, 16, 48, 34, 87, 36},
      // eight hearts: game 40 + 3 + 18; slam 15 * 1.1 = 16.5 -> 16
      {10, 6, 12, 24, 16, 39, 23, 61, 16},
      // nine spades: slam 27 * 1.1 = 29.7 -> 30, * 1.15 = 34.5 -> 34
      {10, 6, 12, 24, 16, 51, 34, 84, 34},
      // a seven-card heart fit lowers the game score by 7; no slam factor
      {10, 6, 12, 24, 16, 51, 13, 63, 27},
      // eight diamonds: no game bonus, slam factor 1.1 only: 27 * 1.1 -> 30
      {10, 6, 12, 24, 16, 51, 22, 70, 30},
      // 15 losers: no game bonus from the losers
      {10, 6, 15, 24, 16, 51, 0, 49, 21},
      // 14.5 losers: 3 * 3.5 = 10.5 -> 10
      {10, 6, 14.5, 24, 16, 51, 0, 60, 22},
  };
  for (const auto& c : cases) {
    RESETVARS();
    score(c);
    EXPECT_EQ(MANCHE[SOUTH], c.manche) << "P " << c.P << " L " << c.L << " fit " << c.fit;
    EXPECT_EQ(SLAM[SOUTH], c.slam) << "P " << c.P << " L " << c.L << " fit " << c.fit;
  }
  RESETVARS();
  // Both loser figures, 24 and 26, exceed the limit, so LOOSCAP must end at 20 whichever was
  // capped last.
  score({8, 5, 24, 26, 12, 30, 0, 0, 0});
  EXPECT_EQ(LOOSCAP, 20);
}

TEST_F(Doebod, SlamScoreForFewLosersAndALongSuit) {
  // 9 losers: +5; 6.5 losers: +10; an eight-card suit with 9 losers: +10 more.
  // Base: 30 + 48 + 16 + 6 - 12 - 2 * L - 36.
  score({10, 6, 9, 18, 16, 48, 0, 0, 0});
  EXPECT_EQ(SLAM[SOUTH], 34 + 5);
  RESETVARS();
  score({10, 6, 6.5, 18, 16, 48, 0, 0, 0});
  EXPECT_EQ(SLAM[SOUTH], 39 + 10);
  RESETVARS();
  score({10, 6, 9, 18, 16, 48, 0, 0, 0}, "AKQJ5432.32.32.2");
  EXPECT_EQ(SLAM[SOUTH], 34 + 5 + 10);
  RESETVARS();
  // Ten losers is the boundary: the base is 32, and neither the few-losers bonus nor the long-suit
  // bonus applies, despite the eight spades.
  score({10, 6, 10, 18, 16, 48, 0, 0, 0}, "AKQJ5432.32.32.2");
  EXPECT_EQ(SLAM[SOUTH], 32);
}

TEST_F(Doebod, SlamScoreOppositeANoTrumpOpening) {
  // 30 + 51 + 16 + 6 - 12 - 24 - 40 = 27; a balanced hand opposite a no-trump opening loses 10 of
  // it.
  const ScoreCase c{10, 6, 12, 24, 16, 51, 0, 0, 0};  // slam 27 before the cut
  auto after_1nt = [&](const char* hand, std::vector<std::string> calls) {
    RESETVARS();
    score_after(c, hand, calls);
  };
  after_1nt("K32.K32.K432.K32", {"1NT", "P"});
  EXPECT_TRUE(HAPOPEN);
  EXPECT_FALSE(HANDOPEN);
  EXPECT_EQ(SLAM[SOUTH], 17);
  after_1nt("K32.K32.K432.K32", {"2NT", "P"});
  EXPECT_EQ(SLAM[SOUTH], 17);
  after_1nt("K432.K32.K5432.2", {"1NT", "P"});  // a singleton
  EXPECT_EQ(SLAM[SOUTH], 27);
  after_1nt("K32.K32.K432.K32", {"1C", "P"});  // a suit opening
  EXPECT_EQ(SLAM[SOUTH], 27);
}

TEST_F(Doebod, TheFirstTwoCallsKeepTheEvaluationScores) {
  for (std::vector<std::string> calls : {std::vector<std::string>{}, std::vector<std::string>{"P"}}) {
    RESETVARS();
    ASSERT_TRUE(fixture::auction(NORTH, calls));
    ASSERT_TRUE(fixture::put_hand(HAND, "K32.K32.K432.K32"));
    // Marker values that a recomputation would overwrite; the 30 losers would also push LOOSCAP to
    // 20.
    MANCHE[HAND] = 27;
    SLAM[HAND] = -3;
    LOOSCAP = 13;
    LOOS[HAND][5] = 30;
    // Neither value is a pass, so the zeros expected below prove that DOEBOD writes both outputs.
    i16 bid = 5;
    u8 col = 9;
    DOEBOD(bid, col);
    EXPECT_EQ(MANCHE[HAND], 27);
    EXPECT_EQ(SLAM[HAND], -3);
    EXPECT_EQ(LOOSCAP, 13);
    EXPECT_EQ(bid, 0);
    EXPECT_EQ(col, 0);
  }
}

TEST_F(Doebod, OnlyTheCallersScoresChange) {
  ASSERT_TRUE(fixture::auction(NORTH, {"P", "P"}));
  ASSERT_TRUE(fixture::put_hand(SOUTH, "K32.K32.K432.K32"));
  for (int h = 1; h <= 4; ++h) MANCHE[h] = SLAM[h] = 99;
  i16 bid = 0;
  u8 col = 0;
  DOEBOD(bid, col);
  EXPECT_NE(MANCHE[SOUTH], 99);
  EXPECT_EQ(MANCHE[NORTH], 99);
  EXPECT_EQ(SLAM[WEST], 99);
}

TEST_F(Doebod, DispatchByStage) {
  struct Stage {
    std::vector<std::string> calls;
    i16 stage;
    BIDRULE first, fallback;
  };
  // Before an opening the stage is the number of the coming call, and 5 means passed out.
  // Afterwards it is 10 times the calls made since the opening, that one included, plus 1, and
  // stops at 71: P 1C P P P gives 41. Stage 31 alone does not settle the rule, as its four rows
  // show.
  const Stage stages[] = {
      {{}, 1, OPBOD, nullptr},
      {{"P"}, 2, OPBOD, nullptr},
      {{"P", "P"}, 3, OPBOD, nullptr},
      {{"P", "P", "P"}, 4, OPBOD, nullptr},
      {{"1C"}, 11, VOLG1, nullptr},
      {{"1C", "P"}, 21, RESPONCE, SENCEBID},
      {{"1C", "P", "P"}, 31, VOLG4, nullptr},
      {{"1C", "P", "1H"}, 31, SANDWICH, nullptr},
      {{"1C", "X", "1H"}, 31, SENCEBID, nullptr},
      {{"1C", "1D", "P"}, 31, SENCEBID, nullptr},
      {{"1C", "P", "P", "P"}, 41, REBID, SENCEBID},
      {{"P", "1C", "P", "P", "P"}, 41, REBID, SENCEBID},
      {{"1C", "P", "P", "P", "P"}, 51, SENCEBID, nullptr},
      {{"1C", "P", "P", "P", "P", "P"}, 61, SENCEBID, nullptr},
      {{"1C", "P", "P", "X", "P", "P", "1H"}, 71, SENCEBID, nullptr},
      {{"1C", "P", "P", "X", "P", "P", "1H", "P", "P"}, 71, SENCEBID, nullptr},
      {{"P", "P", "P", "P"}, 5, nullptr, nullptr},
  };
  for (const auto& s : stages) {
    RESETVARS();
    ASSERT_TRUE(fixture::auction(NORTH, s.calls));
    // Checked first, so a wrong stage from the replay is not mistaken for a wrong choice of rule.
    ASSERT_EQ(BIDSTAT, s.stage) << s.calls.size() << " calls";
    const BIDRULES r = DOEBOD_RULES();
    EXPECT_EQ(r.first, s.first) << "stage " << s.stage << " after " << s.calls.size() << " calls";
    EXPECT_EQ(r.fallback, s.fallback) << "stage " << s.stage;
  }
  for (i16 odd : {0, 6, 12, 30, 72}) {
    BIDSTAT = odd;
    EXPECT_EQ(DOEBOD_RULES().first, nullptr) << odd;
  }
}

TEST_F(Doebod, OpensThroughTheOpeningRules) {
  ASSERT_TRUE(fixture::auction(EAST, {"P", "P"}));
  EXPECT_EQ(HAND, WEST);
  // Laying the cards does not fill in the points and losers the opening rules need, hence the two
  // counts before DOEBOD.
  ASSERT_TRUE(fixture::put_hand(WEST, "AKJ32.K32.KJ2.32"));
  INITPLAY_COUNTPTS();
  INITPLAY_COUNTLOOS();
  i16 bid = 0;
  u8 col = 0;
  DOEBOD(bid, col);
  // A bid is coded as 10 times its level plus the denomination, so 14 is one spade.
  EXPECT_EQ(bid, 14);
  EXPECT_EQ(col, 4);
  // No family outside the known stages: a pass, whatever the hand.
  BIDSTAT = 12;
  DOEBOD(bid, col);
  EXPECT_EQ(bid, 0);
  EXPECT_EQ(col, 0);
}

TEST_F(Doebod, CleanUpGivesACodeAndItsDenomination) {
  ASSERT_TRUE(fixture::auction(NORTH, {"1H", "P", "2H"}));  // West to call
  struct Clean {
    i16 in, bid;
    u8 col;
  };
  const Clean cases[] = {
      {-1, 0, 0}, {80, 0, 0}, {76, 0, 0}, {0, 0, 0},  {1, 1, 0},   {2, 0, 0},   {35, 35, 5},
      {75, 75, 5}, {31, 31, 1}, {23, 0, 0}, {24, 24, 4}, {30, 0, 0}, {27, 0, 0}, {5, 0, 0},
  };
  for (const auto& c : cases) {
    i16 bid = c.in;
    u8 col = 9;
    const long changed = DOEBOD_CHANGED;
    DOEBOD_CLEANUP(bid, col);
    EXPECT_EQ(bid, c.bid) << c.in;
    EXPECT_EQ(col, c.col) << c.in;
    // Every call turned into a pass is counted; a pass, even a decided one, is not.
    EXPECT_EQ(DOEBOD_CHANGED - changed, c.in > 0 && c.bid != c.in ? 1 : 0) << c.in;
  }
}

struct Legal {
  std::vector<std::string> calls;
  i16 call;
  bool legal;
};

TEST_F(Doebod, OnlyCallsTheAuctionAllows) {
  // North deals, so the number of calls fixes the caller: one call makes it East, two make it
  // South. "Our" and "their" in the rows are seen from that seat.
  const Legal cases[] = {
      {{}, 1, false},                              // nothing to double
      {{}, 2, false},
      {{"1H"}, 1, true},                           // the opponent's bid
      {{"1H", "P"}, 1, false},                     // partner's bid
      {{"1H", "P", "P"}, 1, true},
      {{"1H", "X"}, 1, false},                     // doubled already
      {{"1H", "X"}, 2, true},                      // partner's bid, doubled by them
      {{"1H", "X", "P", "P"}, 2, true},            // our bid, doubled by them
      {{"1H", "X", "P"}, 2, false},                // the double is our own
      {{"1H", "X", "XX"}, 1, false},
      {{"1H", "X", "XX"}, 2, false},
      {{"1H", "X", "1S"}, 1, true},                // a new bid: undoubled again
      {{"1H", "X", "1S"}, 2, false},
      {{"1H", "1S", "X"}, 2, true},                // partner's 1S doubled by them
      {{"1H", "1S", "X"}, 1, false},
      {{"1H"}, 13, false},                         // not above the contract
      {{"1H"}, 14, true},
      {{"7NT"}, 0, true},
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::auction(NORTH, c.calls));
    i16 bid = c.call;
    u8 col = 9;
    DOEBOD_CLEANUP(bid, col);
    EXPECT_EQ(bid, c.legal ? c.call : 0) << c.calls.size() << " calls, call " << c.call;
  }
}

TEST_F(Doebod, AWholeAuctionRuns) {
  ASSERT_TRUE(fixture::deal("AKJ32.K32.KJ2.32", "Q54.QJ54.Q543.54", "T9876.A76.A76.A6", ".T98.T98.KQJT987"));
  INITPLAY();
  std::vector<std::string> calls;
  bool ended = false;
  for (int n = 0; n < 48; ++n) {
    ASSERT_TRUE(fixture::auction(NORTH, calls));
    const i16 stat = BIDSTAT;
    i16 bid = -7;
    u8 col = 9;
    DOEBOD(bid, col);
    ASSERT_GE(bid, 0);
    ASSERT_LE(bid, 75);
    if (bid > 10) {
      ASSERT_GT(bid, BIDV);
    }
    calls.push_back(fixture::call_text(bid));
    if (stat <= 4 && bid > 0) {
      STATUS[HAND] = 2;
      OPHAND = HAND;
    }
    int passes = 0;
    for (auto it = calls.rbegin(); it != calls.rend() && *it == "P"; ++it) ++passes;
    const bool opened = calls.size() > size_t(passes);
    ended = passes == 4 || (opened && passes >= 3);
    if (ended) break;
  }
  ASSERT_TRUE(ended);
  // This auction reads no call into the pictures: South sees no spade fit and answers
  // 2NT, North shows its five spades again and South passes.
  EXPECT_EQ(calls, (std::vector<std::string>{"1S", "P", "2NT", "P", "3S", "P", "P", "P"}));
}

}  // namespace
