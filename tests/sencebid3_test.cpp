// The competitive branch of the general chooser, second half: no trump, doubles,
// the weighing of suits and the review of the branch's call. Each case is
// South's call out of the branch, before the common corrections.
#include <gtest/gtest.h>

#include "game/vars.h"
#include "sencebid_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::own;
using chooser::partner_points;
using chooser::west;

class Sencebid3 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

TEST_F(Sencebid3, NoSuitFound) {
  // East opened with a pre-empt; South has not called.
  const auto flat = around(SOUTH, "K32.K32.Q5432.32", EAST);
  chooser::run_branch({
      {"our diamond fit over their 4S when forced: the fit at the five level", flat, {"4S"},
       [] {
         FIT[SOUTH] = 22;
         RF[SOUTH] = true;
       },
       "5D"},
      {"the same not forced: a decided pass", flat, {"4S"}, [] { FIT[SOUTH] = 22; }, "P!"},
      {"their 4S with the spades stopped, a double for penalties: double", around(SOUTH, "KQ2.A32.Q432.K32", EAST),
       {"4S"}, [] { east(SPADES, 7, 7, 8); }, "X"},
      {"their 4H with the hearts stopped, a double for take-out: a decided pass",
       around(SOUTH, "A32.KQ2.Q432.K32", EAST), {"4H"}, [] { east(HEARTS, 7, 7, 8); }, "P!"},
      {"the same when forced: the weighing gives diamonds", around(SOUTH, "A32.KQ2.Q432.K32", EAST), {"4H"},
       [] {
         east(HEARTS, 7, 7, 8);
         RF[SOUTH] = true;
       },
       "5D"},
      // Their 4S unstopped; nothing weighs: the 1NT fallback turns into a double.
      {"nothing to weigh over their 4S: double", around(SOUTH, "432.432.432.AKQ2", EAST), {"4S"},
       [] {
         east(SPADES, 7, 7, 8);
         own(CLUBS, 4, 4, 5);
       },
       "X"},
      {"the same over their 4H, a double for take-out: a decided pass", around(SOUTH, "432.432.432.AKQ2", EAST),
       {"4H"},
       [] {
         east(HEARTS, 7, 7, 8);
         own(CLUBS, 4, 4, 5);
       },
       "P!"},
      {"and when forced: no trump at the cheapest level", around(SOUTH, "432.432.432.AKQ2", EAST), {"4H"},
       [] {
         east(HEARTS, 7, 7, 8);
         own(CLUBS, 4, 4, 5);
         RF[SOUTH] = true;
       },
       "4NT"},
  });
}

// East opened 1H, West bid 2NT: hearts unstopped in South's hand.
TEST_F(Sencebid3, DoubleOfTheirNoTrump) {
  const std::vector<std::string> calls = {"1H", "P", "2N", "P", "P"};
  chooser::run_branch({
      {"spades the longest suit: double", around(SOUTH, "AQ32.32.K432.Q32", EAST), calls,
       [] {
         east(HEARTS, 5, 5, 6);
         partner_points(0, 5, 20);
       },
       "X"},
      {"four diamonds the longest, too few points: the weighing bids them", around(SOUTH, "Q32.32.AKJ4.Q432", EAST),
       calls,
       [] {
         east(HEARTS, 5, 5, 6);
         partner_points(0, 5, 20);
       },
       "3D"},
      {"enough points between the hands: double", around(SOUTH, "Q32.32.AKJ4.Q432", EAST), calls,
       [] {
         east(HEARTS, 5, 5, 6);
         partner_points(0, 10, 20);
       },
       "X"},
      {"five diamonds are bid before any double", around(SOUTH, "Q32.32.AK432.Q32", EAST), calls,
       [] {
         east(HEARTS, 5, 5, 6);
         partner_points(0, 10, 20);
       },
       "3D"},
  });
}

// East opened 1D and West raised: diamonds unstopped, no suit to bid.
TEST_F(Sencebid3, WeighingOfSuits) {
  const auto s = around(SOUTH, "AJ32.KJ32.32.432", EAST);
  const std::vector<std::string> calls = {"1D", "P", "2D", "P", "P"};
  chooser::run_branch({
      {"four spades and four hearts weigh the same: spades", s, calls, [] { east(DIAMONDS, 4, 4, 6); }, "2S"},
      {"one spade shown: the hearts weigh more", s, calls,
       [] {
         east(DIAMONDS, 4, 4, 6);
         own(SPADES, 1, 1, 4);
       },
       "2H"},
      // Clubs fully shown; three hearts opposite partner's likely four weigh 3.
      {"three hearts opposite four: bid them", around(SOUTH, "K32.Q32.432.KQ32", EAST), {"1D", "P", "1H", "P", "P"},
       [] {
         east(DIAMONDS, 4, 4, 6);
         own(CLUBS, 4, 4, 4);
         north(HEARTS, 0, 4, 6);
       },
       "2H"},
      {"the same with a game score below 30: a decided pass", around(SOUTH, "K32.Q32.432.KQ32", EAST),
       {"1D", "P", "1H", "P", "P"},
       [] {
         east(DIAMONDS, 4, 4, 6);
         own(CLUBS, 4, 4, 4);
         north(HEARTS, 0, 4, 6);
         MANCHE[SOUTH] = 29;
       },
       "P!"},
  });
}

TEST_F(Sencebid3, ASuitTheOpponentsHold) {
  // West opened 1C, North overcalled 1H, East bid 1S, showing four; West must bid again.
  const auto s = around(SOUTH, "AK432.32.K32.432", WEST);
  const std::vector<std::string> calls = {"1C", "1H", "1S"};
  const auto base = [] {
    east(SPADES, 4, 4, 6);
    partner_points(8, 10, 16);
    RF[WEST] = true;
  };
  chooser::run_branch({
      {"spades just bid on the right, a double for take-out: pass", s, calls, base, "P"},
      {"partner has shown three spades, so the double is for penalties", s, calls,
       [base] {
         base();
         north(SPADES, 3, 3, 5);
       },
       "X"},
  });
}

// West opened 1NT: South's five hearts are a suit the opponents are modelled with
// four of; a strong hand doubles their no trump, but not once it is redoubled.
TEST_F(Sencebid3, DoubleOfTheirNoTrumpOnlyWhenItCanBeDoubled) {
  const auto s = around(SOUTH, "A2.AKQ32.KQ2.432", WEST);
  const auto hearts = [] {
    west(HEARTS, 4, 4, 6);
    east(HEARTS, 4, 4, 6);
  };
  chooser::run_branch({
      {"their 1NT passed round: double", s, {"1N", "P", "P"}, hearts, "X"},
      {"their 1NT doubled and redoubled: no double", s, {"1N", "X", "XX"}, hearts, "P"},
  });
  // Partner doubled their 1NT: the hearts become no trump, and their no trump has
  // no length of South's to read.
  chooser::run_branch({
      {"partner's double of their 1NT stands", around(SOUTH, "K2.KQJ32.Q32.432", WEST), {"1N", "X", "P"},
       [] { west(HEARTS, 4, 4, 6); }, "P"},
  });
}

TEST_F(Sencebid3, ReviewOfTheCall) {
  // North opened 1C, East overcalled 1S: South's spade stopper gives no trump.
  chooser::run_branch({
      {"1NT opposite the opener with 11 points: 2NT", around(SOUTH, "K32.K32.Q432.K32"), {"1C", "1S"},
       [] { east(SPADES, 5, 5, 6); }, "2NT"},
      {"with 9 points: 1NT", around(SOUTH, "K32.K32.Q432.J32"), {"1C", "1S"}, [] { east(SPADES, 5, 5, 6); },
       "1NT"},
  });
  // East opened 1C, West bid 1D; partner is known to hold five hearts and both know the fit.
  const auto hearts = [](int manche, int own_most) {
    return [=] {
      east(CLUBS, 4, 4, 6);
      west(DIAMONDS, 4, 4, 6);
      north(HEARTS, 5, 5, 6);
      own(HEARTS, 0, 3, own_most);
      FIT[SOUTH] = GFIT[SOUTH][NORTH] = 23;
      MANCHE[SOUTH] = i16(manche);
    };
  };
  const auto strong = around(SOUTH, "AQ2.KQ2.KQ32.K32", EAST);
  chooser::run_branch({
      {"a strong hand plays in partner's long hearts rather than no trump", strong, {"1C", "P", "1D", "P", "P"},
       hearts(51, 3), "2H"},
      {"with game score 50: 1NT", strong, {"1C", "P", "1D", "P", "P"}, hearts(50, 3), "1NT"},
      {"when its own record allows five hearts: 1NT", strong, {"1C", "P", "1D", "P", "P"}, hearts(51, 5), "1NT"},
  });
  // West opened 1H, North doubled, East passed; South must bid.
  const auto forced = [](real partner) {
    return [=] {
      RF[SOUTH] = true;
      partner_points(partner, partner, 20);
    };
  };
  chooser::run_branch({
      {"partner's double answered with a jump: 3D", around(SOUTH, "32.32.AKQ32.5432", WEST), {"1H", "X", "P"},
       forced(12), "3D"},
      {"with less from partner: 2D", around(SOUTH, "32.32.AKQ32.5432", WEST), {"1H", "X", "P"}, forced(10), "2D"},
      {"a one-level suit jumps twice with enough between the hands", around(SOUTH, "AKQ32.32.5432.32", WEST),
       {"1H", "X", "P"}, forced(16), "3S"},
      {"and once with one point less", around(SOUTH, "AKQ32.32.5432.32", WEST), {"1H", "X", "P"}, forced(15), "2S"},
  });
  // Partner's 5D over South's 1H; South holds our eight diamonds.
  const auto slam = [](int score) {
    return [=] {
      FIT[SOUTH] = 22;
      MANCHE[SOUTH] = 35;
      SLAM[SOUTH] = i16(score);
    };
  };
  const auto s = around(SOUTH, "K32.K32.Q5432.32");
  chooser::run_branch({
      {"partner's 5D, slam score 32: pass", s, {"1D", "P", "1H", "P", "5D", "P"}, slam(32), "P"},
      {"slam score 33: 6D", s, {"1D", "P", "1H", "P", "5D", "P"}, slam(33), "6D"},
      {"slam score 59 and a double on the right: pass", s, {"1D", "P", "1H", "P", "5D", "X"}, slam(59), "P"},
      {"slam score 60: 6D even so", s, {"1D", "P", "1H", "P", "5D", "X"}, slam(60), "6D"},
  });
}

TEST_F(Sencebid3, NoTrumpCallsReviewed) {
  chooser::run_branch({
      {"no trump over their 1NT: double", around(SOUTH, "K32.K32.Q432.K32", EAST), {"1N"}, nullptr, "X"},
      {"2NT opposite partner's 1NT with 6 points: pass", around(SOUTH, "K32.J32.Q432.432"), {"1N", "P"},
       [] { partner_points(15, 16, 17); }, "P"},
      {"with 7 points: 2NT", around(SOUTH, "K32.Q32.Q432.432"), {"1N", "P"}, [] { partner_points(15, 16, 17); },
       "2NT"},
  });
  // East opened 1C and rebid 2C, West bid 1D and raised to 3C; North passed throughout.
  const std::vector<std::string> late = {"1C", "P", "1D", "P", "2C", "P", "3C", "P", "P"};
  const auto shown = [](real partner) {
    return [=] {
      east(CLUBS, 4, 4, 6);
      west(DIAMONDS, 4, 4, 6);
      partner_points(partner, partner, 10);
    };
  };
  chooser::run_branch({
      {"a late 3NT with 20 points and nothing from partner: pass", around(SOUTH, "AQ2.KQ2.KQ32.KJ2", EAST), late,
       shown(0), "P"},
      {"with partner's least point more: 3NT", around(SOUTH, "AQ2.KQ2.KQ32.KJ2", EAST), late, shown(1), "3NT"},
  });
  // Partner's 1NT doubled by East.
  const auto ours = around(SOUTH, "K32.Q32.Q432.432");
  chooser::run_branch({
      {"our 1NT doubled, game score 50: no redouble", ours, {"1N", "X"}, [] { MANCHE[SOUTH] = 50; }, "P"},
      {"game score 51: redouble", ours, {"1N", "X"}, [] { MANCHE[SOUTH] = 51; }, "XX"},
      {"partner has redoubled: pass", ours, {"1N", "X", "P", "P", "XX", "P"}, [] { MANCHE[SOUTH] = 51; }, "P"},
  });
}

}  // namespace

namespace {

// Above seven no trump no level is left: the branch's choice becomes a pass,
// not a code the clean-up must change.
TEST_F(Sencebid3, NoLevelLeftAboveSeven) {
  const auto s = around(SOUTH, "32.K32.KQ5432.32", EAST);
  chooser::run_branch({
      {"their 7S, our diamond fit, forced: no eight-level raise", s, {"1S", "P", "4S", "P", "7S"},
       [] {
         FIT[SOUTH] = 22;
         RF[SOUTH] = true;
       },
       "P"},
      {"their 7C: seven diamonds is still there", s, {"1C", "P", "4C", "P", "7C"},
       [] {
         FIT[SOUTH] = 22;
         RF[SOUTH] = true;
       },
       "7D"},
  });
}

}  // namespace
