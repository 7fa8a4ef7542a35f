// The extra value of a hand, the decision to bid on, and 3NT when every suit is covered.
#include <gtest/gtest.h>

#include <functional>

#include "bidding/doebods2.h"
#include "bidding/sencebid.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "screen_fixture.h"
#include "sencebid_fixture.h"

namespace {

using chooser::around;

// RESETVARS gives each test fresh engine globals, since the bidding functions read and write
// global tables. TearDown lowers PGH even when a test ends early, so the panel test cannot leave
// it raised for the tests that follow.
class Doebods2 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  void TearDown() override { PGH = false; }
};

// South, dealer, about to make its first call: the deal and its evaluation as in
// play, the values of the valuation set directly.
void south_holds(const char* hand) {
  // The helper runs many times within one test, so it first clears what an earlier case put into
  // FIT, STOPS, SLAM or the pictures. Anything a test sets itself must therefore come after this
  // call.
  RESETVARS();
  // A fatal assertion in a helper returns from the helper only: the calling test goes on and
  // reports further failures on a half-prepared hand.
  ASSERT_TRUE(fixture::scripted(around(SOUTH, hand, SOUTH), {}));
  ASSERT_EQ(HAND, SOUTH);
  chooser::calm();
  VHCP[SOUTH][5] = 30;
  SGPTS[SOUTH][SOUTH] = 2;
  GPTS[SOUTH][SOUTH] = 4;
  GLS[SOUTH][SOUTH] = 24;
  // One more than 20 on purpose: the loser term of BASE counts 21 as 20, giving (24 - 20) / 1.5. A
  // test that wants the real count to matter must go below 20.
  LOOS[SOUTH][5] = 21;
  chooser::prepare();
}

real overwaard(u8 suit) {
  // A value no case expects, so an OVERWAARD that leaves its result argument untouched fails the
  // comparison.
  real v = -99;
  OVERWAARD(suit, v);
  return v;
}

// 30 - 1.2 * 2 - 1.9 * 4 + (24 - 20) / 1.5: what every case below starts from.
constexpr real BASE = 30 - 2.4 - 7.6 + 4 / 1.5;

// The trump term b is twice the length in the suit, less the cards shown, less the likeliest
// number shown, with fewer than two shown counted as two. The shape term is the longest suit less
// the shortest less the third longest. BASE is about 22.67, so the first result is about 30.17.
TEST_F(Doebods2, ExtraValueByTheTrumpSuit) {
  // Five spades, 5-3-3-2: the shape adds 5 - 2 - 3 = 0.
  south_holds("AK432.Q32.K32.32");
  // Nothing shown in spades, likeliest shown 3: b = 10 - 2 - 3 = 5, weighted 1.5.
  EXPECT_NEAR(overwaard(SPADES), BASE + 7.5, 1e-9);
  // Two shown, four likeliest: b = 10 - 2 - 4 = 4, still weighted 1.5.
  model::set_cell(SOUTH, SOUTH, SPADES, 2, 4, 13);
  EXPECT_NEAR(overwaard(SPADES), BASE + 6, 1e-9);
  // Three shown, four likeliest: b = 10 - 3 - 4 = 3, weighted 2.
  model::set_cell(SOUTH, SOUTH, SPADES, 3, 4, 13);
  // The extra shown card lowers b from 4 to 3 but lifts the weight from 1.5 to 2, so the sum stays
  // at 6.
  EXPECT_NEAR(overwaard(SPADES), BASE + 6, 1e-9);
  // No trump suit: 2.5 for each card of the longest suit above four.
  EXPECT_NEAR(overwaard(0), BASE + 2.5, 1e-9);
  // Suit 0 and NOTRUMP give the same value, which is why the short-suit cases can pass 0 to keep
  // the trump term out.
  EXPECT_NEAR(overwaard(NOTRUMP), BASE + 2.5, 1e-9);
  // A short trump suit counts against: hearts 6 - 2 - 3 = 1.
  EXPECT_NEAR(overwaard(HEARTS), BASE + 1.5, 1e-9);
  // Fewer losers than 20: the difference counts in full.
  LOOS[SOUTH][5] = 18;
  // With 18 losers the term is (24 - 18) / 1.5 = 4 in place of 2.67, so the value rises to 26.5.
  EXPECT_NEAR(overwaard(0), 30 - 2.4 - 7.6 + 6 / 1.5 + 2.5, 1e-9);
}

// Each hand has five spades and a shape term of 1, so the cases differ only in the short club
// suit. Three clubs opposite halve the bonus for a void from 4 to 2 and cut that for a singleton
// from 2 to 0.5.
TEST_F(Doebods2, ExtraValueOfShortSuits) {
  struct Short {
    const char* why;
    // Suits run spades, hearts, diamonds, clubs, separated by dots; a trailing dot means a club
    // void.
    const char* hand;
    // Used both as the number partner has shown and as the likeliest length; 0 means nothing
    // shown.
    int partner_clubs;
    real extra;  // beyond BASE + 2.5 (suit 0 with five spades)
  };
  const Short cases[] = {
      // 5-4-4-0: shape 5 - 0 - 4 = 1
      {"a void partner has not shown: +4", "AK432.QJ32.K432.", 0, 4 + 1},
      {"a void in partner's suit: +2", "AK432.QJ32.K432.", 3, 2 + 1},
      // 5-4-3-1: shape 5 - 1 - 3 = 1
      {"a singleton king costs its three points", "AK432.Q43.K432.K", 0, 2 - 3 + 1},
      {"and opposite partner's three cards: +0.5 only", "AK432.Q43.K432.K", 3, 0.5 - 3 + 1},
      {"a singleton ace keeps its four", "AK432.Q43.K432.A", 0, 2 + 1},
      {"a small singleton", "AK432.Q43.K432.2", 0, 2 + 1},
  };
  for (const auto& c : cases) {
    south_holds(c.hand);
    // This has to follow south_holds, which resets the globals. For the singleton king opposite
    // three clubs the sum is 0.5 - 3 + 1 = -1.5 beyond BASE + 2.5.
    model::set_cell(SOUTH, NORTH, CLUBS, c.partner_clubs, c.partner_clubs, 13);
    EXPECT_NEAR(overwaard(0), BASE + 2.5 + c.extra, 1e-9) << c.why;
  }
}

// Checks the drawing and not the returned value: BASE + 7.5 must appear rounded to one decimal.
// The headless screen has to be open before the panel is drawn and must stay open until the text
// has been read.
TEST_F(Doebods2, ExtraValueOnThePanel) {
  plat_headless_reset();
  plat_initgraph(480);
  south_holds("AK432.Q32.K32.32");
  PGH = true;
  SENCEBID_PANEL();
  overwaard(SPADES);  // 30.1666...
  EXPECT_TRUE(screen::reads(58, 372, "30.2", COF0, 11));
  // Lowered before the screen closes, so no later call finds the flag set without a screen to draw
  // on.
  PGH = false;
  plat_closegraph();
}

// DRIESA gets a four-club bid and either turns it into 3NT or leaves it. A suit is covered by
// South's own stopper, by four cards shown by partner or by partner's stopper. A slam score above
// 32 or a major fit of eight cards keeps the bid as it was.
TEST_F(Doebods2, ThreeNoTrumpWhenEverySuitIsCovered) {
  struct Cover {
    const char* why;
    const char* hand;
    std::function<void()> setup;
    const char* out;
  };
  // The loop calls setup without testing it, and calling an empty std::function throws, so cases
  // without changes need a real function that does nothing.
  const auto none = [] {};
  // FIT holds ten times the cards beyond six, plus the suit: 23 is eight hearts, 22 eight diamonds
  // and 14 seven spades.
  const Cover cases[] = {
      {"a stopper in every suit", "A32.K32.Q432.K32", none, "3NT"},
      {"clubs unguarded", "A32.K32.Q432.432", none, "4C"},
      {"partner has shown four clubs", "A32.K32.Q432.432", [] { model::set_cell(SOUTH, NORTH, CLUBS, 4, 4, 6); },
       "3NT"},
      {"partner has shown three clubs only", "A32.K32.Q432.432",
       [] { model::set_cell(SOUTH, NORTH, CLUBS, 3, 4, 6); }, "4C"},
      {"partner has shown a club stopper", "A32.K32.Q432.432", [] { STOPS[NORTH][CLUBS] = 2; }, "3NT"},
      {"a void is no stopper", "A432.K432.Q5432.", none, "4C"},
      {"slam score 32", "A32.K32.Q432.K32", [] { SLAM[SOUTH] = 32; }, "3NT"},
      {"slam score 33: left alone", "A32.K32.Q432.K32", [] { SLAM[SOUTH] = 33; }, "4C"},
      {"an eight-card major fit: left alone", "A32.K32.Q432.K32", [] { FIT[SOUTH] = 23; }, "4C"},
      {"an eight-card minor fit", "A32.K32.Q432.K32", [] { FIT[SOUTH] = 22; }, "3NT"},
      {"a seven-card major fit is no fit", "A32.K32.Q432.K32", [] { FIT[SOUTH] = 14; }, "3NT"},
  };
  for (const auto& c : cases) {
    south_holds(c.hand);
    // Cleared so that the slam score cannot keep the bid from becoming 3NT by itself, and before
    // setup so that a case can still raise it to 32 or 33.
    SLAM[SOUTH] = 0;
    c.setup();
    // Level times ten plus suit, clubs being 1: this is 4C, so an expected "4C" means the bid came
    // back unchanged.
    i16 bid = 41;
    DRIESA(bid);
    EXPECT_EQ(fixture::call_text(bid), c.out) << c.why;
  }
}

// One decision of DECBID: South to call after the calls from the dealer.
struct Dec {
  const char* why;
  fixture::Table t;
  std::vector<std::string> calls;
  // May be empty. It runs after the common values are set, so it can replace them.
  std::function<void()> setup;
  bool bid_on;
};

// An illegal auction or a wrong hand to call ends the whole list through the fatal assertions, so
// the cases after it are not run.
void decide(const std::vector<Dec>& cases) {
  for (const auto& c : cases) {
    const chooser::Case k{c.why, c.t, c.calls,
                          [&c] {
                            VHCP[SOUTH][5] = 30;  // 1.33 * 30 = 39.9
                            // Above 20, so the bonus of 20 less the losers stays at nothing unless
                            // a case lowers the count.
                            LOOS[SOUTH][5] = 25;
                            if (c.setup) c.setup();
                          },
                          ""};
    ASSERT_TRUE(chooser::start(k)) << c.why;
    ASSERT_EQ(HAND, SOUTH) << c.why;
    // BIDV is the highest bid of the scripted auction. Its level costs the score five points each:
    // 5 at the one level, 10 at the two level, 15 over 3NT.
    EXPECT_EQ(DECBID(BIDV), c.bid_on) << c.why;
  }
}

// Partner's likeliest points, which the score counts twice.
std::function<void()> partner(real likely, std::function<void()> more = nullptr) {
  // Captured by copy, because the returned function is called long after the arguments of partner
  // are gone.
  return [=] {
    GPTS[SOUTH][NORTH] = likely;
    // Run last, so a case can add to or replace what was set just above.
    if (more) more();
  };
}

// 1D - P - 1H - P - 2C - P: South's 4-4-3-2 with 10 points; BIDV 21, nothing
// in the lists applies. Score 39.9 - 10 - 50 + 2 G + the partner's least points.
const char* FLAT = "K432.AJ32.Q2.432";
const std::vector<std::string> TWOC = {"1D", "P", "1H", "P", "2C", "P"};

// The cases sit close to the limit on both sides. Partner's 15 likely points give 39.9 - 60 + 30 =
// 9.9, and his 0.2 least points lift that to 10.1. With 17 likely points the score is 13.9, which
// South's own 4.2 least points bring down to 9.7.
TEST_F(Doebods2, BidOnAboveAScoreOfTen) {
  const auto flat = around(SOUTH, FLAT);
  decide({
      {"9.9", flat, TWOC, partner(15), false},
      {"10.1", flat, TWOC, partner(15, [] { SGPTS[SOUTH][NORTH] = 0.2; }), true},
      {"game score 46 adds 10", flat, TWOC, partner(15, [] { MANCHE[SOUTH] = 46; }), true},
      {"game score 45 adds nothing", flat, TWOC, partner(15, [] { MANCHE[SOUTH] = 45; }), false},
      {"game reached takes 10, and the game score is not counted then", flat, TWOC,
       partner(20, [] {
         // 39.9 - 60 + 40 = 19.9, less 10 for the game reached, leaves 9.9. If the game score of
         // 46 still added its 10, the hand would bid on, so the case proves both halves of its
         // name.
         MR[SOUTH] = true;
         MANCHE[SOUTH] = 46;
       }),
       false},
      {"19.9 without game reached", flat, TWOC, partner(20), true},
      {"the hand's own least points count against", flat, TWOC, partner(17, [] { SGPTS[SOUTH][SOUTH] = 4.2; }),
       false},
  });
}

// Partner's points are chosen so that the adjustment alone decides the answer. In no trump with a
// five-card suit the start is 15.9: the -3 leaves 12.9 and a bid, while the -9 of the four-card
// hand would leave 6.9. Raising the points of a case can hide the rule it tests.
TEST_F(Doebods2, TheFirstAdjustmentThatAppliesIsTheOnlyOne) {
  const auto flat = around(SOUTH, FLAT);
  const auto five_clubs = around(SOUTH, "K4.AJ2.Q32.65432");
  // Three least points for each opponent: enough for the rule about opponents with points, which
  // takes 14.9 down to 9.9.
  const auto opps_points = [] { SGPTS[SOUTH][EAST] = SGPTS[SOUTH][WEST] = 3; };
  decide({
      // 14.9 - 5
      {"four-card suits against opponents with points: -5", flat, TWOC, partner(17.5, opps_points), false},
      {"the same without their points", flat, TWOC, partner(17.5), true},
      // 9.9 + 5
      {"our own fit not shown, in the contract's suit: +5", flat, TWOC, partner(15, [] { FIT[SOUTH] = 21; }),
       true},
      // East's 2S: 14.9 - 5; East's 2NT: 18.9 - 5 - 4
      {"an opponent's bid at the two level with four-card suits: -5", flat, {"1D", "P", "1H", "P", "2C", "2S"},
       partner(17.5), false},
      {"and in no trump -4 more", flat, {"1D", "P", "1H", "P", "2C", "2N"}, partner(19.5), false},
      {"in no trump with a five-card suit: -3", five_clubs, {"1D", "P", "1H", "P", "2C", "2N"}, partner(18),
       true},
      // West's 1NT passed round; bidv 15: 39.9 - 5 - 50 + 2 G + 3
      {"their 1NT passed round, a flat hand: -7", around(SOUTH, FLAT, WEST), {"1N", "P", "P"},
       partner(14.5, [] { SGPTS[SOUTH][NORTH] = 3; }), false},
      {"their 1NT, a weak five-card suit, vulnerable: -4",
       around(SOUTH, "K4.AJ2.Q32.65432", WEST, "NS"), {"1N", "P", "P"}, partner(14), false},
      {"the same not vulnerable: -2", around(SOUTH, "K4.AJ2.Q32.65432", WEST, "EW"), {"1N", "P", "P"},
       partner(14), true},
      // Partner's 2NT: 39.9 - 60 + 2 G
      {"over partner's 2NT, four-card suits and a low game score: -7", flat, {"1D", "P", "1H", "P", "2N", "P"},
       partner(17), false},
      {"the same with game score 35: -3", flat, {"1D", "P", "1H", "P", "2N", "P"},
       partner(17, [] { MANCHE[SOUTH] = 35; }), true},
      // Partner's 1NT: 39.9 - 55 + 2 G
      {"over partner's 1NT a 5-4 hand: +2", around(SOUTH, "K4.AJ432.Q432.32"), {"1D", "P", "1H", "P", "1N", "P"},
       partner(9.5), true},
      {"over partner's 1NT with no eight-card major in reach: -11", flat, {"1D", "P", "1H", "P", "1N", "P"},
       partner(17,
               [] {
                 // The start is 39.9 - 55 + 34 = 18.9. The -11 leaves 7.9 and a pass, whereas the
                 // -7 of the next case leaves 11.9 and a bid.
                 MGPTS[SOUTH][NORTH] = 15;
                 // At most three cards opposite South's four in each major make seven, so an
                 // eight-card fit is out of reach. Both majors must be limited, or the milder
                 // adjustment would apply.
                 model::set_cell(SOUTH, NORTH, HEARTS, 0, 2, 3);
                 model::set_cell(SOUTH, NORTH, SPADES, 0, 2, 3);
               }),
       false},
      {"and with one: -7", flat, {"1D", "P", "1H", "P", "1N", "P"},
       partner(17, [] { MGPTS[SOUTH][NORTH] = 15; }), true},
      // West's 1S passed round, partner's picture of a long fit: 39.9 - 55 + 2 G + 3
      {"partner knows a club fit of nine: +4", flat, {"1D", "P", "1H", "1S", "P", "P"},
       partner(10.5,
               [] {
                 // 39.9 - 55 + 21 + 3 = 8.9, and the +4 makes it 12.9. South's own fit and the one
                 // in partner's picture are both set to nine clubs.
                 SGPTS[SOUTH][NORTH] = 3;
                 FIT[SOUTH] = 31;
                 GFIT[SOUTH][NORTH] = 31;
               }),
       true},
      {"a fit of eight adds nothing", flat, {"1D", "P", "1H", "1S", "P", "P"},
       partner(10.5,
               [] {
                 // The same 8.9 as in the case above, now with a fit of eight, so nothing is added
                 // and the score stays below 10.
                 SGPTS[SOUTH][NORTH] = 3;
                 FIT[SOUTH] = 22;
                 GFIT[SOUTH][NORTH] = 22;
               }),
       false},
  });
}

// These adjustments add up, unlike the list in the test before. Many cases start from 2.5, where
// +5 gives 7.5 and a pass but +10 gives 12.5 and a bid, so the answer tells which size was used.
TEST_F(Doebods2, LaterAdjustmentsEachApply) {
  const auto five_clubs = around(SOUTH, "K4.AJ2.Q32.65432", EAST);
  decide({
      // East opened 1H, West 1S, East 2H: 39.9 - 60 + 2 G, -1 for East's bid, -5 for the opened suit
      {"passed over the opening, their opened suit rebid: -5", five_clubs, {"1H", "P", "1S", "P", "2H"},
       partner(17, [] { STATUS[SOUTH] = 10; }), false},
      {"the same without the pass over the opening", five_clubs, {"1H", "P", "1S", "P", "2H"}, partner(17), true},
      // 5-5, nothing shown: +5; 6-5: +10. 39.9 - 60 + 2 G = 2.5
      {"two five-card suits not yet shown: +5", around(SOUTH, "K4.AJ432.QT432.2"), TWOC, partner(11.3), false},
      {"six and five: +10", around(SOUTH, "K.AJ5432.QT432.2"), TWOC, partner(11.3), true},
      {"partner opened, a six-card major not yet shown beyond four: +10",
       around(SOUTH, "K4.AJ5432.Q32.32"), TWOC, partner(11.3), true},
      {"the same six-card major shown with five: +5", around(SOUTH, "K4.AJ5432.Q32.32"), TWOC,
       partner(11.3, [] { model::set_cell(SOUTH, SOUTH, HEARTS, 5, 5, 6); }), false},
      // 7.5 + 4
      {"a six-card minor: +4", around(SOUTH, "4.AJ2.Q32.K65432"), TWOC, partner(13.8), true},
      {"a five-card minor: nothing", around(SOUTH, "K4.AJ2.Q32.65432"), TWOC, partner(13.8), false},
      // Nobody of the others has bid since partner; bidv 14 by West: 39.9 - 55 + 2 G
      {"a quiet auction at the one level: 20 less the losers", around(SOUTH, "K4.AJ2.Q32.65432"),
       {"1D", "P", "1H", "1S", "P", "P"}, partner(12, [] { LOOS[SOUTH][5] = 18; }), true},
      {"more than 20 losers give nothing", around(SOUTH, "K4.AJ2.Q32.65432"), {"1D", "P", "1H", "1S", "P", "P"},
       partner(12, [] { LOOS[SOUTH][5] = 21; }), false},
  });
}

TEST_F(Doebods2, OverridesThatStopTheBidding) {
  const auto flat = around(SOUTH, FLAT);
  // At the two level this gives 39.9 - 60 + 60 = 39.9, so a refusal to bid must come from an
  // override and not from the score.
  const auto strong = partner(30);  // a score far above 10
  decide({
      // W = 30 + 1.5 * 3 - 1.9 * 6 + 8 / 1.5 = 28.4 for the hearts
      {"game reached in partner's suit, slam score below 25", flat, {"1H", "P", "2H", "P", "4H", "P"},
       partner(30,
               [] {
                 FIT[SOUTH] = 23;
                 SLAM[SOUTH] = 24;
               }),
       false},
      {"slam score 30 and an extra value of 25 or more", flat, {"1H", "P", "2H", "P", "4H", "P"},
       partner(30,
               [] {
                 // With an extra value of 28.4 this passes the limit of 25, so reaching game does
                 // not stop the hand.
                 FIT[SOUTH] = 23;
                 SLAM[SOUTH] = 30;
               }),
       true},
      {"slam score 30 and less extra value", flat, {"1H", "P", "2H", "P", "4H", "P"},
       partner(30,
               [] {
                 FIT[SOUTH] = 23;
                 SLAM[SOUTH] = 30;
                 // Three points more than the 6 reckoned above cost 1.9 * 3 = 5.7 of extra value,
                 // which takes it below 25.
                 GPTS[SOUTH][SOUTH] = 9;  // W 22.7
               }),
       false},
      {"four-card suits after partner's pass", flat, {"1D", "1H", "P", "2H", "P", "P"}, strong, false},
      {"a flat hand over partner's 3NT", flat, {"1D", "P", "1H", "P", "3N", "P"},
       partner(30,
               [] {
                 MGPTS[SOUTH][NORTH] = 20;
                 // High enough that having reached game is no reason to stop, which leaves the
                 // flat shape as the cause.
                 SLAM[SOUTH] = 40;
               }),
       false},
      {"a singleton over partner's 3NT: bid on", around(SOUTH, "K432.AJ32.Q432.2"),
       {"1D", "P", "1H", "P", "3N", "P"},
       partner(30,
               [] {
                 // The same values as for the flat hand: only the 4-4-4-1 shape changes the
                 // answer.
                 MGPTS[SOUTH][NORTH] = 20;
                 SLAM[SOUTH] = 40;
               }),
       true},
      {"after our take-out double, partner silent, they bid again", around(SOUTH, FLAT, EAST),
       {"1H", "X", "P", "P", "2H"},
       partner(30,
               [] {
                 STATUS[SOUTH] = 15;
                 SGPTS[SOUTH][NORTH] = 3;  // not the flat hand after partner's pass
               }),
       false},
      {"partner completed a transfer of a weak hand", around(SOUTH, "32.Q65432.432.32"),
       {"1N", "P", "2D", "P", "2H", "P"},
       partner(30,
               [] {
                 TRANSF[NORTH] = true;
                 // Replaces the 25 that decide sets first, to make the transferring hand a weak
                 // one.
                 LOOS[SOUTH][5] = 36;
               }),
       false},
      {"partner doubled their no trump", around(SOUTH, FLAT, WEST), {"1N", "X", "P"}, strong, false},
      {"after our 2C, partner's 3NT and most of the values shown", around(SOUTH, "AKQ2.AKJ2.AK2.32", SOUTH),
       {"2C", "P", "2D", "P", "2N", "P", "3N", "P"},
       [] {
         // Doubles the usual value: the sum is 13.8, still above 10, so only the override can stop
         // the bidding.
         VHCP[SOUTH][5] = 60;
         GPTS[SOUTH][NORTH] = 15;  // 79.8 - 21 - 15 - 50 + 30 - 10
         SGPTS[SOUTH][SOUTH] = 21;
         SLAM[SOUTH] = 40;  // game reached is no reason to stop then
       },
       false},
      {"over partner's ace ask without a fit or extra", flat, {"1H", "P", "2C", "P", "4N", "P"},
       partner(30, [] { SGPTS[SOUTH][SOUTH] = 9.5; }), false},
      {"after our ace ask, partner's answer above six", around(SOUTH, "AKQ32.AKQ2.K2.32", SOUTH),
       {"1S", "P", "3S", "P", "4N", "P", "6S", "P"}, partner(40), false},
  });
}

TEST_F(Doebods2, OverridesThatMakeTheHandBidOn) {
  const auto flat = around(SOUTH, FLAT);
  // At the two level the score is 39.9 - 60 = -20.1, so a decision to bid on must come from an
  // override.
  const auto weak = partner(0);  // a score far below 10
  decide({
      {"forced to bid", flat, TWOC, partner(0, [] { RF[SOUTH] = true; }), true},
      {"partner's 1NT overcall doubled, a weak five-card suit", around(SOUTH, "32.Q5432.5432.32", WEST),
       {"1H", "1N", "X"}, partner(0, [] { STATUS[NORTH] = 12; }), true},
      {"two six-card suits in round two", around(SOUTH, "AKQ432.KQJ432..2"), {"P", "1D", "1S", "2D", "P", "P"},
       partner(5, [] { LOOS[SOUTH][5] = 12; }), true},
      {"the same when their suit is the second one", around(SOUTH, "AKQ432.KQJ432..2"),
       {"P", "1D", "1S", "2H", "P", "P"}, partner(5, [] { LOOS[SOUTH][5] = 12; }), false},
      {"our fit longer than partner's last suit", flat, TWOC, partner(0, [] { FIT[SOUTH] = 22; }), true},
      {"our fit in partner's last suit", flat, TWOC, partner(0, [] { FIT[SOUTH] = 21; }), false},
      {"our take-out double redoubled and passed round", around(SOUTH, FLAT, EAST), {"1H", "X", "XX", "P", "P"},
       partner(0, [] { STATUS[SOUTH] = 15; }), true},
      {"the same over 1NT: no length to read in no trump", around(SOUTH, FLAT, EAST), {"1N", "X", "XX", "P", "P"},
       partner(0, [] { STATUS[SOUTH] = 15; }), false},
      {"a six-card suit to rebid over the left-hand opponent's bid", around(SOUTH, "K4.AJ5432.Q32.32"),
       {"1D", "P", "1H", "2C", "P", "P"}, partner(0, [] { MANCHE[SOUTH] = 35; }), true},
      {"a strong seven-card suit", around(SOUTH, "K4.AKJ5432.32.32"), {"1D", "P", "1H", "2C", "P", "P"},
       partner(0, [] { LOOS[SOUTH][5] = 15; }), true},
      {"partner's double of their 1NT, a weak hand", around(SOUTH, "32.Q5432.5432.32", WEST), {"1N", "X", "P"},
       weak, true},
      {"partner's 1NT doubled, a weak six-card suit", around(SOUTH, "32.Q65432.432.32"), {"1N", "X"}, weak, true},
      {"but not a weak responder whose transfer partner completed", around(SOUTH, "432.Q5432.432.32"),
       {"1N", "P", "2D", "P", "2H", "P"},
       partner(0,
               [] {
                 // Being forced makes a hand bid on in the first case of this list, so the refusal
                 // here shows that the completed transfer outranks it.
                 RF[SOUTH] = true;
                 STATUS[SOUTH] = 20;
                 MANCHE[SOUTH] = 29;
               }),
       false},
      {"the same with game score 30", around(SOUTH, "432.Q5432.432.32"), {"1N", "P", "2D", "P", "2H", "P"},
       partner(0,
               [] {
                 // MANCHE is not set here: the 30 in the case's name has to come from what
                 // chooser::start leaves in it, so a change to that setup can alter this case.
                 RF[SOUTH] = true;
                 STATUS[SOUTH] = 20;
               }),
       true},
  });
}

}  // namespace
