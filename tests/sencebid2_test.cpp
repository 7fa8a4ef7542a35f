// The competitive branch of the general chooser, first half: a raise of the
// working trump suit, a new or long suit, and the corrections of the suit chosen.
// Each case is South's call out of the branch, before the common corrections.
#include <gtest/gtest.h>

#include "game/vars.h"
#include "sencebid_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::own;
using chooser::west;

// The rules are pinned down by near-identical cases: two rows share hand and calls and differ in
// one recorded value on either side of a limit, such as game score 42 against 43. When a limit in
// the chooser moves, both rows of its pair need new values.
class Sencebid2 : public ::testing::Test {
 protected:
  // The setups write shared arrays such as FIT, MANCHE and GFIT. googletest calls SetUp once per
  // test, so this reset covers a whole table, not each row of it.
  void SetUp() override { RESETVARS(); }
};

TEST_F(Sencebid2, RaiseOfTheWorkingTrumpSuit) {
  // North deals in both auctions. Here South's cheapest diamond bid is 3D; in the next one West's
  // 3S pushes it up to 4D, past 3NT.
  const std::vector<std::string> two_d = {"1D", "P", "1H", "P", "2D", "P"};
  const std::vector<std::string> three_s = {"1D", "1S", "2D", "3S", "P", "P"};
  // Builds a row's setup. The inner lambda captures by copy because it runs after this call has
  // returned, when references to the parameters would dangle. A fit code is 20 plus the suit
  // number, so 21 is clubs and 22 diamonds.
  const auto fit = [](i16 code, int manche, std::function<void()> more = nullptr) {
    return [=] {
      FIT[SOUTH] = code;
      MANCHE[SOUTH] = i16(manche);
      // Calling an empty std::function throws, hence the test. The extra step comes last, so it
      // can override the two values set above.
      if (more) more();
    };
  };
  chooser::run_branch({
      {"our eight diamonds, not yet shown: the cheapest raise", around(SOUTH, "K32.K32.Q5432.32"), two_d,
       fit(22, 30), "3D"},
      {"four diamonds would force with a game score below 35: a decided pass", around(SOUTH, "K32.K32.Q5432.32"),
       three_s, fit(22, 30), "P!"},
      {"the same with game score 34", around(SOUTH, "K32.K32.Q5432.32"), three_s, fit(22, 34), "P!"},
      {"the same with game score 35: 4D", around(SOUTH, "K32.K32.Q5432.32"), three_s, fit(22, 35), "4D"},
      {"forced to 4D with little beyond what it showed, every suit stopped: 3NT",
       around(SOUTH, "K32.A32.Q5432.K2"), three_s, fit(22, 35, [] { model::set_points(SOUTH, SOUTH, 9, 9, 40); }),
       "3NT"},
      {"the same without a club stopper: five of the minor", around(SOUTH, "K32.A32.Q5432.32"), three_s,
       fit(22, 35, [] { model::set_points(SOUTH, SOUTH, 7, 7, 40); }), "5D"},
      {"four of the minor with six hearts not yet shown: the major", around(SOUTH, "K32.KQ5432.Q543."), three_s,
       fit(22, 35), "4H"},
      {"the same with slam score 40: the minor", around(SOUTH, "K32.KQ5432.Q543."), three_s,
       fit(22, 35, [] { SLAM[SOUTH] = 40; }), "4D"},
      {"a raise of clubs with four of them, three shown, game score 43: dropped for the diamonds",
       around(SOUTH, "K32.2.Q5432.K432"), {"1C", "P", "1D", "P", "2C", "P"}, fit(21, 43, [] {
         // The three lengths are the least, likely and most cards shown. South holds four clubs
         // and five diamonds, so each suit has exactly one card still to show.
         own(CLUBS, 3, 4, 4);
         own(DIAMONDS, 4, 4, 5);
       }),
       "2D"},
      {"the same with game score 42: kept", around(SOUTH, "K32.2.Q5432.K432"), {"1C", "P", "1D", "P", "2C", "P"},
       fit(21, 42, [] {
         own(CLUBS, 3, 4, 4);
         own(DIAMONDS, 4, 4, 5);
       }),
       "3C"},
      {"partner knows the fit: a cheap raise is no bid for a game score above 30, 2NT instead",
       around(SOUTH, "K32.K32.Q5432.32"), two_d, fit(22, 31, [] {
         // FIT alone is South's own knowledge of the fit; this entry records that North knows it
         // too. With diamonds shown as exactly five, the raise has no length left to tell.
         GFIT[SOUTH][NORTH] = 22;
         own(HEARTS, 4, 4, 5);
         own(DIAMONDS, 5, 5, 5);
       }),
       "2NT"},
      {"the same with game score 30: the raise", around(SOUTH, "K32.K32.Q5432.32"), two_d, fit(22, 30, [] {
         GFIT[SOUTH][NORTH] = 22;
         own(HEARTS, 4, 4, 5);
         own(DIAMONDS, 5, 5, 5);
       }),
       "3D"},
  });
}

// South has shown five spades; it holds four hearts, four clubs and no diamond.
// The suits are tried from the one above the contract's denomination upward.
TEST_F(Sencebid2, NewSuitsInTurnFromAboveTheContract) {
  // The search wraps round: over 2H it passes spades and comes to clubs, whose cheapest bid is
  // then one level up, 3C.
  const auto s = around(SOUTH, "AKQ32.K432..Q432", EAST);
  const auto shown = [] {
    // Exactly the five spades held, so the suit has nothing more to show and the search moves on
    // to the four-card suits.
    own(SPADES, 5, 5, 5);
    MANCHE[SOUTH] = 40;
  };
  chooser::run_branch({
      {"over 2D: hearts first", s, {"1D", "1S", "2D", "P", "P"}, shown, "2H"},
      {"over 2H: spades (shown), then clubs", s, {"1H", "1S", "2H", "P", "P"}, shown, "3C"},
      {"over 1NT: clubs first", s, {"1D", "1S", "1N", "P", "P"}, shown, "2C"},
  });
}

// North opened 1C, West's 1D (or 1S) came round to South, who has not called.
TEST_F(Sencebid2, AFourCardSuitNeedsRoomSupportAndAFreeSuit) {
  // Both hands have 9 high-card points, and the second only swaps a spade for a fifth heart. A
  // different result therefore comes from the heart length, not from strength.
  const auto four = around(SOUTH, "K32.KJ32.Q32.432");
  const auto five = around(SOUTH, "K2.KJ432.Q32.432");
  const std::vector<std::string> over_1d = {"1C", "P", "P", "1D", "P", "P"};
  const std::vector<std::string> over_1s = {"1C", "P", "P", "1S", "P", "P"};
  // Three hearts at least with partner, seven with South's four.
  const auto support = [] { north(HEARTS, 3, 3, 5); };
  chooser::run_branch({
      {"four hearts partner supports, at the one level: 1H", four, over_1d, support, "1H"},
      {"no support: no heart bid", four, over_1d, nullptr, "1NT"},
      {"West holds three hearts: no heart bid", four, over_1d,
       [] {
         // Support is kept as in the first row and only West's hearts are added, so the lost heart
         // bid is due to West's holding alone.
         north(HEARTS, 3, 3, 5);
         west(HEARTS, 3, 3, 5);
       },
       "1NT"},
      {"five hearts need none of it", five, over_1d, nullptr, "1H"},
      {"no room at the one level for four hearts", four, over_1s, support, "1NT"},
      {"five hearts at the two level", five, over_1s, nullptr, "2H"},
  });
}

// South has shown five hearts over East's 1D; West jumped to 4D.
TEST_F(Sencebid2, FourSpadesWithFourNothingShownAreDropped) {
  const auto s = around(SOUTH, "AQ32.KQJ32.32.32", EAST);
  const auto hearts = [] {
    // All five hearts are already shown, which leaves the four spades as the suit to be judged.
    own(HEARTS, 5, 5, 5);
    MANCHE[SOUTH] = 35;
  };
  chooser::run_branch({
      {"four spades and nothing behind them: a decided pass", s, {"1D", "1H", "4D", "P", "P"}, hearts, "P!"},
      {"partner has doubled 4D: 4S", s, {"1D", "1H", "4D", "X", "P"}, hearts, "4S"},
      {"partner has shown three spades: 4S", s, {"1D", "1H", "4D", "P", "P"},
       [] {
         own(HEARTS, 5, 5, 5);
         // Partner's three spades bring the known total to seven, enough to keep 4S without a
         // double from partner.
         north(SPADES, 3, 3, 5);
         MANCHE[SOUTH] = 35;
       },
       "4S"},
  });
}

// East opened 1H, South overcalled 1S, West raised to 2H: South's five hearts
// are the opponents' suit.
TEST_F(Sencebid2, TheOpponentsSuit) {
  const auto s = around(SOUTH, "AKQ32.QJT98.32.2", EAST);
  const std::vector<std::string> calls = {"1H", "1S", "2H", "P", "P"};
  // The rows below capture this step by copy and run it first, then add their own records, so each
  // differs from the last row only in what it adds.
  const auto base = [] {
    own(SPADES, 5, 5, 5);
    east(HEARTS, 5, 5, 6);
    MANCHE[SOUTH] = 40;
  };
  chooser::run_branch({
      {"three hearts shown, so a double is for penalties: double", s, calls,
       [base] {
         base();
         own(HEARTS, 3, 3, 5);
       },
       "X"},
      {"a take-out double and strong opponents, so 3H would not force: a decided pass", s, calls,
       [base] {
         base();
         SGPTS[SOUTH][EAST] = SGPTS[SOUTH][WEST] = 9;
       },
       "P!"},
      {"a take-out double and 3H forcing: West's suit turned into no trump", s, calls, base, "2NT"},
  });
}

// Their no trump: a long suit they hold becomes 3NT, which no suit length
// decides; the review then doubles their 2NT.
TEST_F(Sencebid2, TheOpponentsNoTrumpReadsNoSuitLength) {
  chooser::run_branch({
      {"their 2NT over our spades", around(SOUTH, "AKQ432.QJT.32.32", EAST), {"1D", "1S", "2N", "P", "P"},
       [] {
         // South holds six spades with five shown, so one card is still unshown and the suit is a
         // candidate. West's five on the next line make it a suit the opponents hold.
         own(SPADES, 5, 5, 6);
         west(SPADES, 5, 5, 6);
         model::set_points(SOUTH, NORTH, 5, 12, 15);
         MANCHE[SOUTH] = 40;
       },
       "X"},
  });
}

// North opened 1C and rebid 1S (or 1NT) over South's 1H, which showed four.
TEST_F(Sencebid2, TheRespondersFiveCardSuit) {
  const std::vector<std::string> one_s = {"1C", "P", "1H", "P", "1S", "P"};
  const std::vector<std::string> one_nt = {"1C", "P", "1H", "P", "1N", "P"};
  const auto responder = [] {
    STATUS[SOUTH] = 20;
    // Only four hearts are on record, so the five-card hands have one card more to show. The last
    // hand's six go beyond even the recorded most of five.
    own(HEARTS, 4, 4, 5);
  };
  chooser::run_branch({
      {"a weak five-card suit and 9 points: 1NT", around(SOUTH, "K32.J5432.Q2.K32"), one_s, responder, "1NT"},
      {"a good suit: rebid it", around(SOUTH, "32.AKJ32.432.432"), one_s, responder, "2H"},
      {"a weak suit and 12 points: 2NT", around(SOUTH, "K32.QJ432.K2.K32"), one_s, responder, "2NT"},
      {"over 1NT with 15 points: 3NT", around(SOUTH, "K32.AQ432.K2.K32"), one_nt, responder, "3NT"},
      {"six hearts and a singleton: game in hearts", around(SOUTH, "K.AQ5432.K32.K32"), one_nt, responder, "4H"},
  });
}

TEST_F(Sencebid2, CorrectionsOfTheSuitChosen) {
  chooser::run_branch({
      // South opened 1C and rebid 1NT; West doubles it.
      {"doubled in 1NT, five clubs: 2C rather than the four hearts", around(SOUTH, "32.KJ32.Q2.AQ432", SOUTH),
       {"1C", "P", "1D", "P", "1N", "X", "P", "P"}, [] { own(CLUBS, 3, 4, 6); }, "2C"},
      {"partner has shown two hearts: 2H", around(SOUTH, "32.KJ32.Q2.AQ432", SOUTH),
       {"1C", "P", "1D", "P", "1N", "X", "P", "P"},
       [] {
         // South has five clubs with three shown, two cards still to tell, which favours 2C while
         // partner's hearts are unknown. The two hearts recorded for North below turn the choice
         // to 2H.
         own(CLUBS, 3, 4, 6);
         north(HEARTS, 2, 2, 4);
       },
       "2H"},
      // South opened 1D, North responded 1S: 2H would be a reverse.
      {"a reverse without the values is not made", around(SOUTH, "32.AQ32.KQ432.32", SOUTH), {"1D", "P", "1S", "P"},
       [] {
         own(DIAMONDS, 4, 4, 6);
         // The hand has 11 high-card points, the bottom of the range recorded here. The next case
         // keeps these records and changes only the game score.
         model::set_points(SOUTH, SOUTH, 11, 12, 21);
       },
       "1NT"},
      {"with game score 45 it is", around(SOUTH, "32.AQ32.KQ432.32", SOUTH), {"1D", "P", "1S", "P"},
       [] {
         own(DIAMONDS, 4, 4, 6);
         model::set_points(SOUTH, SOUTH, 11, 12, 21);
         MANCHE[SOUTH] = 45;
       },
       "2H"},
      // North opened 1D and rebid 2C over South's 1S.
      {"a strong new suit opposite the opener jumps", around(SOUTH, "A2.AKJ32.432.432"), {"1D", "P", "1S", "P", "2C", "P"},
       [] {
         // This record follows the 1S call made in the auction, not the hand, which has two
         // spades. The five hearts are thus the new suit: 2H is the cheapest bid and 3H the jump.
         own(SPADES, 4, 4, 6);
         MANCHE[SOUTH] = 31;
       },
       "3H"},
      {"not with game score 30", around(SOUTH, "A2.AKJ32.432.432"), {"1D", "P", "1S", "P", "2C", "P"},
       [] {
         own(SPADES, 4, 4, 6);
         MANCHE[SOUTH] = 30;
       },
       "2H"},
      // North's 2NT over South's 1H.
      {"nothing to bid over partner's 2NT: 3NT", around(SOUTH, "K32.Q32.J432.432"), {"1D", "P", "1H", "P", "2N", "P"},
       [] { own(HEARTS, 4, 4, 5); }, "3NT"},
      {"the same with a known diamond fit and no extra value: 3D", around(SOUTH, "K32.Q32.J5432.32"),
       {"1D", "P", "1H", "P", "2N", "P"},
       [] {
         FIT[SOUTH] = GFIT[SOUTH][NORTH] = 22;
         MANCHE[SOUTH] = 31;
         own(HEARTS, 4, 4, 5);
         own(DIAMONDS, 5, 5, 5);
         VHCP[SOUTH][5] = 10;
         // The only line by which this case differs from the next. It removes the 8 / 1.5 = 5.3
         // term from W, so W falls from 3.9 to below zero and the answer from 3NT to 3D.
         GLS[SOUTH][SOUTH] = 20;  // W = 10 - 11.4 = -1.4
       },
       "3D"},
      {"and with some extra value: 3NT", around(SOUTH, "K32.Q32.J5432.32"), {"1D", "P", "1H", "P", "2N", "P"},
       [] {
         FIT[SOUTH] = GFIT[SOUTH][NORTH] = 22;
         MANCHE[SOUTH] = 31;
         own(HEARTS, 4, 4, 5);
         own(DIAMONDS, 5, 5, 5);
         VHCP[SOUTH][5] = 10;  // W = 10 - 11.4 + 8 / 1.5 = 3.9
       },
       "3NT"},
  });
}

}  // namespace
