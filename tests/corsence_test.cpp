// The frame of the later-calls rules: the point estimates of a first suit (rules A) and of a
// later one (rules B and the limit C), the length of the suit bid (rules L), the minor bid
// first, and the closing steps (fit code, game force, role).
#include <gtest/gtest.h>

#include "inference/corsence.h"
#include "later_fixture.h"

namespace {

using later::Case;
using later::kAny;
using later::Len;
using later::Pts;
using later::quiet;
using later::responder;

// The rules read and write global tables such as STATUS, RF, MF and SGLG, so the tests share
// state. The reset in SetUp runs once per test and not once per table row, which is why the setup
// of a row writes the values its result depends on.
class Sence : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

// West's first call after North's opening and East's call (rules A): East's role and suit
// length, West's points.
void west_first(int eastRole, int suit, int eastLength) {
  quiet();
  STATUS[EAST] = i16(eastRole);
  STATUS[WEST] = 0;
  // eastLength is the least length East is known to hold in the given suit. A1 and A3 turn on it:
  // two or three clubs, or four or five hearts, decide whether a rule applies at all.
  later::least(EAST, suit, eastLength);
  // 2, 6, 15 is the baseline of the A rows. A row that expects exactly these three numbers back
  // asserts that no rule has touched West's points. Rows that need another range write it after
  // this helper, since an earlier write would be replaced here.
  later::points(WEST, 2, 6, 15);
}

// South's second call after 1H 1S 2C (rules B): North's likeliest points, South's points.
void south_later(real northLikely, real sl, real sg, real sm) {
  quiet();
  // A suit bid turns this 20 into 120, as the table in Roles shows.
  STATUS[SOUTH] = 20;
  later::points(SOUTH, sl, sg, sm);
  // The last argument is the hand about to bid. The limit C is computed from this value: 27 less
  // North's likeliest points, so 14 leaves South at most 13.
  later::likely(NORTH, northLikely, SOUTH);
}

// Pts lists the least, likeliest and greatest points. Where a fourth number is given it equals 42
// less one and a half times the likeliest: 18 gives 42 - 27 = 15 in the 2NT row of A5. The role
// written by the setup, not the calls alone, selects between A1 and A2: 2NT after 1H 1S 2H gives
// 5, 7, 12 with 0 in East's STATUS and 7, 8.5, 12 with 11.
TEST_F(Sence, PointsOfAFirstSuit) {
  const std::vector<Case> cases = {
      {"A1: over the right-hand opponent's bid, 5 to 12", {"1H", "1S", "2H"}, [] { west_first(0, CLUBS, 0); }, "3C",
       {EAST, NORTH}, Pts{5, 7, 12}, {{CLUBS, 5, 5, 8}}},
      {"A1: a no-trump bid", {"1H", "1S", "2H"}, [] { west_first(0, CLUBS, 0); }, "2NT", {EAST, NORTH}, Pts{5, 7, 12}},
      {"A1: a level higher than the contract's bracket", {"1H", "1S", "P"}, [] { west_first(0, CLUBS, 3); }, "2C",
       {EAST, NORTH}, Pts{5, 7, 12}},
      {"A1: same bracket, partner holds three: nothing", {"1H", "1NT", "P"}, [] { west_first(12, CLUBS, 3); }, "2C",
       {EAST, NORTH}, Pts{2, 6, 15}, {{CLUBS, 4}}},
      {"A1: same bracket, partner short", {"1H", "1NT", "P"}, [] { west_first(12, CLUBS, 2); }, "2C", {EAST, NORTH},
       Pts{5, 7, 12}, {{CLUBS, 5, 5, 8}}},
      {"A2: partner overcalled, a new suit over a bid", {"1H", "1S", "2H"}, [] { west_first(11, CLUBS, 2); }, "3C",
       {EAST, NORTH}, Pts{7, 8.5, 12}},
      {"A2: a one-level bid", {"1C", "1D", "P"}, [] { west_first(11, HEARTS, 0); }, "1H", {EAST, NORTH},
       Pts{7, 8.5, 12}},
      {"A2: a two-level bid over a pass keeps 7.5", {"1C", "1D", "P"}, [] { west_first(11, CLUBS, 0); }, "2C",
       {EAST, NORTH}, Pts{7.5, 9.5, 12}},
      {"A2: not after a double on the right", {"1C", "1D", "X"}, [] { west_first(11, HEARTS, 0); }, "1H",
       {EAST, NORTH}, Pts{5, 7, 12}},
      {"A2: no trump, where no suit of partner's is raised", {"1H", "1S", "2H"}, [] { west_first(11, CLUBS, 0); },
       "2NT", {EAST, NORTH}, Pts{7, 8.5, 12}},
      {"A3: a suit over partner's 2NT with five of it",
       {"1C", "2NT", "P"},
       [] {
         // The fifth heart is what matters here: the same auction with four leaves 2, 5, 12 alone,
         // while five lowers the greatest value from 12 to 6 and the likeliest from 5 to 4.
         west_first(11, HEARTS, 5);
         later::points(WEST, 2, 5, 12);
         later::points(EAST, 12, 14, 18);
       },
       "3H", {EAST, NORTH}, Pts{2, 4, 6}, {{HEARTS, 3}}},
      {"A3: only four with partner: nothing",
       {"1C", "2NT", "P"},
       [] {
         west_first(11, HEARTS, 4);
         later::points(WEST, 2, 5, 12);
         later::points(EAST, 12, 14, 18);
       },
       "3H", {EAST, NORTH}, Pts{2, 5, 12}},
      {"A4: partner's suit raised", {"1C", "1H", "P"}, [] { west_first(11, HEARTS, 4); }, "2H", {EAST, NORTH},
       Pts{5, 7, 11}},
      {"A5: after a double, partner weak",
       {"1H", "X", "P", "1S", "P"},
       [] {
         // East makes the second call of the doubling side here, so west_first does not fit: East
         // is the bidder, and West's least points decide the strength East must hold.
         quiet();
         later::points(WEST, 2, 6, 15);
         later::points(EAST, 0, 12, 20);
       },
       "2C", {WEST, NORTH}, Pts{14, 16, 20}},
      {"A5: after a double, partner showed 5",
       {"1H", "X", "P", "1S", "P"},
       [] {
         quiet();
         // West's least value of 5, against 2 in the row above, lowers what East needs from 14 to
         // 12 and the likeliest from 16 to 15.
         later::points(WEST, 5, 6, 15);
         later::points(EAST, 9, 12, 20);
       },
       "2C", {WEST, NORTH}, Pts{12, 15, 20}},
      {"A5: 2NT after a double",
       {"1H", "X", "P", "1S", "2H"},
       [] {
         quiet();
         later::points(WEST, 2, 6, 15);
         later::points(EAST, 0, 12, 20);
       },
       "2NT", {WEST, NORTH}, Pts{17, 18, 20, 15}},
      {"A6: a suit out of partner's double of 1NT",
       {"1NT", "X", "P"},
       [] {
         west_first(0, CLUBS, 0);
         // Replaces the 2, 6, 15 written by west_first, so it has to follow that call. The least
         // value stays at 1, where A1 would have raised it to 5.
         later::points(WEST, 1, 4, 15);
         later::likely(EAST, 16, WEST);
       },
       "2C", {EAST, NORTH}, Pts{1, 3, 5}},
      {"A7: a forced answer to partner's double",
       {"1H", "X", "P"},
       [] {
         west_first(0, CLUBS, 2);
         // West has to answer the double, so the bid promises no extra strength: the least value
         // stays 1 instead of rising to the 5 of A1.
         RF[WEST] = true;
         later::points(WEST, 1, 4, 15);
         later::likely(EAST, 14, WEST);
       },
       "2C", {EAST, NORTH}, Pts{1, 6, 11}},
      {"A7: the doubler raises, forced",
       {"1C", "X", "P", "1H", "P"},
       [] {
         quiet();
         RF[EAST] = true;
         later::points(WEST, 4, 6, 12);
         later::points(EAST, 12, 14, 22);
       },
       "2H", {WEST, NORTH}, Pts{12, 15, 18}},
      {"A8: a jump at the two-level",
       {"1C", "1D", "P"},
       [] {
         west_first(0, HEARTS, 0);
         later::likely(EAST, 9, WEST);
       },
       "2H", {EAST, NORTH}, Pts{9, 11, 13}},
      {"A8: a jump at the three-level forces partner, so the greatest value of A1 stays",
       {"1C", "1D", "P"},
       [] {
         west_first(0, HEARTS, 0);
         // Only the call and this 10, against 9 in the row above, differ. The greatest value stays
         // at the 12 of A1 and does not go up to 13, and the jump leaves East forced.
         later::likely(EAST, 10, WEST);
       },
       "3H", {EAST, NORTH}, Pts{11, 11.5, 12}, {}, [] { EXPECT_TRUE(RF[EAST]); }},
      {"A8: a jump to the five-level keeps the 5 of A1",
       {"1C", "1D", "P"},
       [] {
         west_first(0, DIAMONDS, 3);
         later::least(WEST, DIAMONDS, 3);
         later::likely(EAST, 10, WEST);
         SGLG[NORTH][EAST][DIAMONDS] = 2;  // A1 holds in the first picture and passes on
       },
       "5D", {EAST, NORTH}, Pts{5, 7, 9}},
      {"A8: a jump to the five-level with nothing stated yet states nothing",
       {"1C", "1D", "P"},
       [] {
         west_first(0, DIAMONDS, 3);
         later::least(WEST, DIAMONDS, 3);
         // Unlike the row above, no picture is given a short East here, so no least value has been
         // stated by the time the jump is read, and 2, 6, 15 come back unchanged.
         RF[WEST] = true;
       },
       "5D", {EAST, NORTH}, Pts{2, 6, 15}},
  };
  later::run_table(cases);
}

TEST_F(Sence, EstimatesPassFromViewerToViewer) {
  // Only South's picture gives East two clubs, so A1 holds from the third viewer on.
  ASSERT_TRUE(later::run(later::deal(), {"1H", "1NT", "P"},
                         [] {
                           west_first(12, CLUBS, 3);
                           // Must come after west_first, which gives East three clubs. Two clubs
                           // is the short partner for which A1 holds in the same bracket.
                           SGLG[SOUTH][EAST][CLUBS] = 2;
                         },
                         "2C"));
  later::expect_points("first two viewers", NORTH, WEST, Pts{2, 6, 15});
  later::expect_points("first two viewers", EAST, WEST, Pts{2, 6, 15});
  later::expect_points("the viewer it holds for", SOUTH, WEST, Pts{5, 7, 12});
  // West's own picture still has East with three clubs, which by itself would leave 2, 6, 15. The
  // 5, 7, 12 is carried over from South, the viewer handled just before, so the order of the
  // viewers is part of the result.
  later::expect_points("the viewer after it", WEST, WEST, Pts{5, 7, 12});
}

// North deals in these auctions, so South makes the fourth kind of call listed: the one after
// North's rebid and East's pass. Several rows differ from a neighbour in one number only, to pin
// the boundary between two rules.
TEST_F(Sence, PointsOfALaterSuit) {
  const std::vector<std::string> h1s2c = {"1H", "P", "1S", "P", "2C", "P"};
  const std::vector<Case> cases = {
      {"B1: a reverse, 12 to 14, five clubs, partner forced, game forced with 13",
       {"1S", "P", "2C", "P", "2D", "P"},
       [] {
         // C is not applied to this game-forcing bid: 27 - 13 would cap South at 14, yet the
         // greatest value stays 16. The fourth number is 42 - 1.5 * 14 = 21.
         south_later(13, 10, 12, 16);
         later::least(SOUTH, CLUBS, 3);
         later::least(NORTH, HEARTS, 0);
       },
       "2H", {NORTH, EAST}, Pts{12, 14, 16, 21}, {{CLUBS, 5, -99, -99}, {HEARTS, 4, -99, 8}},
       [] {
         EXPECT_TRUE(RF[NORTH]);
         EXPECT_TRUE(MF[NORTH] && MF[SOUTH]);
         EXPECT_FALSE(MF[EAST] || MF[WEST]);
       }},
      {"B1: a strong reverse, 16 and 17",
       {"1S", "P", "2C", "P", "2D", "P"},
       [] {
         south_later(13, 11, 14, 18);
         later::least(SOUTH, CLUBS, 3);
         later::least(NORTH, HEARTS, 0);
       },
       "2H", {NORTH, EAST}, Pts{16, 17, 18}},
      {"B2: a new suit, two more than shown, capped by C at 27 - 14",
       h1s2c,
       [] {
         // Two points are added to both lower values, 6 to 8 and 8 to 10, and the greatest drops
         // from 14 to 27 - 14 = 13.
         south_later(14, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 0);
       },
       "2D", {NORTH, EAST}, Pts{8, 10, 13, 27}},
      {"B2: partner holds four of the suit: only C",
       h1s2c,
       [] {
         south_later(14, 6, 8, 14);
         // Four diamonds with North switch off the two-point rise, so 6 and 8 stay and only the
         // cap of 13 acts. The length then needs just four more cards to make eight.
         later::least(NORTH, DIAMONDS, 4);
       },
       "2D", {NORTH, EAST}, Pts{6, 8, 13}, {{DIAMONDS, 4, 4, -99}}},
      {"B2: over partner's 1NT, below 10: at most 13",
       {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         // The likeliest value before the bid is tested against 10: this 9 gives a ceiling of 13,
         // and the 10 in the next row gives 15. C does not interfere, since 27 - 12 is 15 as well.
         south_later(12, 7, 9, 16);
         later::least(NORTH, DIAMONDS, 3);
       },
       "2D", {NORTH, EAST}, Pts{9, 11, 13}},
      {"B2: over partner's 1NT, 10 or more: at most 15",
       {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         south_later(12, 8, 10, 16);
         later::least(NORTH, DIAMONDS, 3);
       },
       "2D", {NORTH, EAST}, Pts{10, 12, 15}},
      {"C: the 15 capped at 27 - 13",
       {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         // With North at 13 instead of 12, C gives 14, which is below the 15 of B2, so the lower
         // of the two limits wins.
         south_later(13, 8, 10, 16);
         later::least(NORTH, DIAMONDS, 3);
       },
       "2D", {NORTH, EAST}, Pts{10, 12, 14}},
      {"B2: raise to three of partner's suit",
       {"1H", "P", "1S", "P", "2S", "P"},
       [] {
         // The range is left wide open at 0 to 30 so that both ends visibly move: the least to 7,
         // and the greatest to 27 - 14 = 13.
         south_later(14, 0, 8, 30);
         later::points(NORTH, 11, 14, 18);
         later::likely(NORTH, 14, SOUTH);
         later::least(NORTH, HEARTS, 5);
         later::least(SOUTH, SPADES, 4);
       },
       "3S", {NORTH, EAST}, Pts{7, 9, 13}, {{HEARTS, -99, -99, 2}}},
      {"B2: a jump shift game forces both",
       h1s2c,
       [] {
         south_later(13, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 0);
         later::least(SOUTH, DIAMONDS, 0);
       },
       "3D", {NORTH, EAST}, Pts{10, 10, 14}, {{SPADES, 5, -99, -99}},
       [] {
         // The jump shift must force North for one round and set the game force for North and
         // South alone; the opponents' flags have to stay clear.
         EXPECT_TRUE(RF[NORTH]);
         EXPECT_TRUE(MF[NORTH] && MF[SOUTH]);
         EXPECT_FALSE(MF[EAST] || MF[WEST]);
       }},
      {"B3: an answer to 4NT without a fit",
       {"1H", "P", "1S", "P", "4NT", "P"},
       [] {
         // The likeliest value is the mean of the greatest, the old likeliest and the new least:
         // (14 + 8 + 7.5) / 3, about 9.83. The greatest stays 14 although 27 - 15 would be 12, so
         // C does not act here.
         south_later(15, 6, 8, 14);
         later::points(NORTH, 11, 15, 20);
         later::likely(NORTH, 15, SOUTH);
         later::least(NORTH, CLUBS, 0);
       },
       "5C", {NORTH, EAST}, Pts{7.5, (14 + 8 + 7.5) / 3.0, 14, 42 - 1.5 * (14 + 8 + 7.5) / 3.0},
       {{CLUBS, 5, -99, -99}}},
      {"B4: a jump in a game-forcing auction",
       {"1D", "P", "1S", "P", "1NT", "P"},
       [] {
         south_later(12, 6, 9, 14);
         MF[SOUTH] = MF[NORTH] = true;
         later::least(SOUTH, SPADES, 4);
         later::least(SOUTH, CLUBS, 0);
         later::least(NORTH, CLUBS, 0);
       },
       "3C", {NORTH, EAST}, Pts{10, 12, 14}, {{SPADES, 5, -99, -99}}},
      {"B4: the least value stepped down below the greatest",
       {"1D", "P", "1S", "P", "1NT", "P"},
       [] {
         // The 10 of the row above would exceed South's greatest value of 9, so it steps down 10,
         // 9, 8 until it is below 9. The likeliest becomes 8 too, which keeps the three values in
         // order.
         south_later(12, 2, 5, 9);
         MF[SOUTH] = MF[NORTH] = true;
         later::least(SOUTH, SPADES, 4);
         later::least(SOUTH, CLUBS, 0);
         later::least(NORTH, CLUBS, 0);
       },
       "3C", {NORTH, EAST}, Pts{8, 8, 9}},
      {"B5: a jump to four of a minor, game forced",
       {"1H", "P", "1S", "P", "2D", "P"},
       [] {
         south_later(13, 6, 8, 16);
         // The game force is set before the call, and the greatest value stays 16, above the 14
         // that C would allow with North at 13.
         MF[SOUTH] = MF[NORTH] = true;
         later::least(SOUTH, CLUBS, 5);
         later::least(NORTH, CLUBS, 4);
       },
       "4C", {NORTH, EAST}, Pts{13, 15, 16, 19.5}},
      {"B6: four of a minor, not forcing",
       {"1H", "P", "1S", "P", "3C", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::points(NORTH, 11, 13, 20);
         later::likely(NORTH, 13, SOUTH);
         later::least(SOUTH, CLUBS, 4);
       },
       "4C", {NORTH, EAST}, Pts{8, 10.5, 13, 26.25}},
      {"B6: four of a minor, forcing",
       {"1H", "P", "1S", "P", "3C", "P"},
       [] {
         // Forcing, the bid adds three points: 6 to 9 and 8 to 11.
         south_later(13, 6, 8, 14);
         MF[SOUTH] = MF[NORTH] = true;
         later::least(SOUTH, CLUBS, 4);
       },
       "4C", {NORTH, EAST}, Pts{9, 11, 14, 25.5}},
      {"B6: forcing, from 10 on one point less",
       {"1H", "P", "1S", "P", "3C", "P"},
       [] {
         // With the likeliest value at 10 the rise is two instead of three: 8 to 10 and 10 to 12.
         south_later(13, 8, 10, 14);
         MF[SOUTH] = MF[NORTH] = true;
         later::least(SOUTH, CLUBS, 4);
       },
       "4C", {NORTH, EAST}, Pts{10, 12, 14}},
      {"B7: raise to game",
       {"1H", "P", "1S", "P", "3S", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, SPADES, 4);
         // Set beforehand so that the check after the call shows the game raise clearing it. The
         // likeliest value is the mean of the new least, the old likeliest and the greatest: (10 +
         // 8 + 14) / 3 = 32 / 3.
         RF[NORTH] = true;
       },
       "4S", {NORTH, EAST}, Pts{10, 32 / 3.0, 14, 26}, {}, [] { EXPECT_FALSE(RF[NORTH]); }},
      {"B7: a forced raise to game",
       {"1H", "P", "1S", "P", "3S", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, SPADES, 4);
         // A forced South shows no extra least value, so the 6 stays where the free raise above
         // goes to 10.
         RF[SOUTH] = true;
       },
       "4S", {NORTH, EAST}, Pts{6, 11.5, 14}},
      {"B8: above game", {"1H", "P", "1S", "P", "4S", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, SPADES, 4);
       },
       "5S", {NORTH, EAST}, Pts{6, 8, 10}},
      {"B8: a likeliest value at the least value goes one above it", {"1H", "P", "1S", "P", "4S", "P"},
       [] {
         // Least and likeliest both start at 8, so the likeliest moves to 9 to stay above the
         // least. The greatest follows it at two more, 11, just as 8 gave 10 in the row above.
         south_later(13, 8, 8, 14);
         later::least(SOUTH, SPADES, 4);
       },
       "5S", {NORTH, EAST}, Pts{8, 9, 11}},
  };
  later::run_table(cases);
}

TEST_F(Sence, LengthOfTheSuitBid) {
  const std::vector<std::string> h1s2c = {"1H", "P", "1S", "P", "2C", "P"};
  // Builds a setup from North's and South's least diamond lengths. The inner lambda must capture
  // by copy, since it runs after nd and sd are gone.
  auto south = [](int nd, int sd) {
    return [=] {
      south_later(13, 6, 8, 14);
      later::least(NORTH, DIAMONDS, nd);
      later::least(SOUTH, DIAMONDS, sd);
    };
  };
  const std::vector<Case> cases = {
      {"L1: partner's four make eight", h1s2c, south(4, 0), "2D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 4, 4, -99}}},
      {"L2: one more than four shown", h1s2c, south(0, 4), "2D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 5, 5, 8}}},
      {"L9: four at least", h1s2c, south(0, 0), "2D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 4, -99, 8}}},
      {"L3: clubs rebid after three shown",
       {"1H", "P", "2C", "P", "2H", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, CLUBS, 3);
         later::least(NORTH, CLUBS, 0);
       },
       "3C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 5, 8}}},
      {"L5: a minor after 1NT and partner's 2H",
       {"1H", "P", "1NT", "P", "2H", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, CLUBS, 0);
         later::least(NORTH, CLUBS, 0);
       },
       "3C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 5, 5}}},
      {"L6: four of a minor after 1NT",
       {"1H", "P", "1NT", "P", "2H", "P"},
       [] {
         south_later(13, 6, 8, 14);
         // The level sets the ceiling: at the four-level South may hold six clubs, while the
         // three-level bid in the row above fixes the length at exactly five.
         later::least(SOUTH, CLUBS, 3);
         later::least(NORTH, CLUBS, 0);
       },
       "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 5, 6}}},
      {"L7: an answer to partner's double opposite three", {"1H", "X", "P"},
       [] { west_first(0, CLUBS, 3); }, "2C", {EAST, NORTH}, Pts{}, {{CLUBS, 4, 4, 6}}},
      {"L8: 2C 2D 2NT 3D",
       {"2C", "P", "2D", "P", "2NT", "P"},
       [] {
         south_later(13, 6, 8, 14);
         later::least(SOUTH, DIAMONDS, 0);
         later::least(NORTH, DIAMONDS, 0);
       },
       "3D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 5, 5, 8}}},
      {"L1: two at the four-level read as three",
       {"1H", "P", "1S", "P", "3C", "P"},
       [] {
         south_later(13, 6, 8, 14);
         // Eight cards less North's six would leave two, the length already shown, but the bid at
         // the four-level still counts as three.
         later::least(NORTH, CLUBS, 6);
         later::least(SOUTH, CLUBS, 2);
       },
       "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 3}}},
  };
  later::run_table(cases);
}

// The final pass only triggers the reading; the length follows from the earlier calls. Five hearts
// in a hand that opened a minor mean the minor is longer, hence at least six.
TEST_F(Sence, MinorBidFirst) {
  auto hearts5 = [] {
    quiet();
    later::least(NORTH, HEARTS, 5);
  };
  const std::vector<Case> cases = {
      {"a 1C opener with five hearts holds six clubs", {"1C", "P", "1D", "P", "1H", "P", "1S", "P"}, hearts5, "P",
       {SOUTH, EAST}, Pts{}, {{CLUBS, 6, -99, -99}}},
      {"a 1D opener with five hearts holds six diamonds", {"1D", "P", "1S", "P", "2H", "P", "2S", "P"}, hearts5, "P",
       {SOUTH, EAST}, Pts{}, {{DIAMONDS, 6, -99, -99}}},
  };
  later::run_table(cases);

  // A 1D overcall of 1C says nothing of the diamonds' length.
  ASSERT_TRUE(later::run(later::deal(EAST), {"1C", "1D", "P", "P", "1H"},
                         [] {
                           quiet();
                           later::least(SOUTH, HEARTS, 5);
                           // Four diamonds are written first so that an unwanted rise to six would
                           // show up. South has five hearts and bid 1D as the openers above do,
                           // but as an overcaller.
                           later::least(SOUTH, DIAMONDS, 4);
                         },
                         "P"));
  EXPECT_EQ(SGLG[NORTH][SOUTH][DIAMONDS], 4);
  EXPECT_EQ(SGLG[EAST][SOUTH][DIAMONDS], 4);
}

TEST_F(Sence, MinorBidFirstReadsOnlyTheCallsMade) {
  // North opened 1D in the first seat, East passed; the third cell still holds an older
  // deal's 1C.
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(later::deal(), {"1D", "P"}));
  // Written after the scripted calls, into a cell beyond the two that were made. The rule has to
  // stop at the last call instead of trusting whatever the table still holds.
  BD[1][3] = 11;
  for (int v = 1; v <= 4; ++v) SGLG[v][NORTH][HEARTS] = 5;
  // The rule is called directly instead of through later::run, which keeps the planted cell in
  // place for the reading under test.
  CORLONG(EAST, NORTH);
  EXPECT_EQ(SGLG[EAST][NORTH][DIAMONDS], 6);
}

TEST_F(Sence, FitCode) {
  // Takes East's and West's least diamonds and the fit code present before the call. The code is
  // written for both partners in all four pictures, because the check afterwards reads all eight
  // entries.
  auto west = [](int e, int w, int before) {
    return [=] {
      west_first(0, DIAMONDS, e);
      later::least(WEST, DIAMONDS, w);
      for (int v = 1; v <= 4; ++v) GFIT[v][EAST] = GFIT[v][WEST] = i16(before);
    };
  };
  auto fit = [](int code) {
    return [=] {
      for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(GFIT[v][WEST], code) << v;
        EXPECT_EQ(GFIT[v][EAST], code) << v;
      }
    };
  };
  const std::vector<Case> cases = {
      {"five and two: seven cards", {"1C", "1H", "P"}, west(2, 0, 0), "2D", {EAST}, Pts{}, {}, fit(12)},
      {"five and three: eight cards", {"1C", "1H", "P"}, west(3, 4, 0), "2D", {EAST}, Pts{}, {}, fit(22)},
      {"a higher fit already known stays", {"1C", "1H", "P"}, west(3, 4, 23), "2D", {EAST}, Pts{}, {}, fit(23)},
      {"four and two: none", {"1C", "1H", "P"}, west(2, 0, 0), "1NT", {EAST}, Pts{}, {}, fit(0)},
  };
  later::run_table(cases);
}

TEST_F(Sence, Roles) {
  const std::vector<std::string> h1s2c = {"1H", "P", "1S", "P", "2C", "P"};
  // In these rows a role either stays or rises by 100, such as 20 to 120 on a bid, while 0 goes
  // straight to 130. A role already at 120 is not raised again, and 20 and 21 survive a pass,
  // unlike 13, 15, 30 and 31.
  struct Row {
    i16 before;
    const char* call;
    i16 after;
  } rows[] = {{0, "P", 130},   {0, "2D", 130},  {20, "P", 20},   {20, "2D", 120}, {22, "X", 122},
              {13, "P", 113},  {15, "P", 115},  {16, "2D", 116}, {30, "P", 130},  {31, "P", 131},
              {120, "2D", 120}, {21, "P", 21}};
  for (const auto& r : rows) {
    // South can double only an opponent's bid, and in h1s2c the last bid is North's 2C. The X row
    // therefore uses an auction in which North passes and East bids 2C.
    const std::vector<std::string> before =
        std::string(r.call) == "X" ? std::vector<std::string>{"1H", "P", "1S", "P", "P", "2C"} : h1s2c;
    ASSERT_TRUE(later::run(later::deal(), before, [&] { STATUS[SOUTH] = r.before; }, r.call)) << r.before << r.call;
    EXPECT_EQ(STATUS[SOUTH], r.after) << r.before << " " << r.call;
  }
}

TEST_F(Sence, GameForceKeptAndAdded) {
  // Flags set before the call stay; the jump shift adds the game force of both partners.
  ASSERT_TRUE(later::run(later::deal(), {"1H", "P", "1S", "P", "2C", "P"},
                         [] {
                           south_later(13, 6, 8, 14);
                           later::least(NORTH, DIAMONDS, 0);
                           later::least(SOUTH, DIAMONDS, 0);
                           // Set on the opponents, whom the jump shift itself would leave clear,
                           // so all four flags being true proves that old ones are kept and new
                           // ones are added.
                           MF[EAST] = MF[WEST] = true;
                         },
                         "3D"));
  for (int h = 1; h <= 4; ++h) EXPECT_TRUE(MF[h]) << h;
  // The first run ended with all four flags set. This one bids 2D, a new suit without a jump, and
  // must end with none, so it also checks that nothing carries over from the previous run.
  ASSERT_TRUE(later::run(later::deal(), {"1H", "P", "1S", "P", "2C", "P"},
                         [] {
                           south_later(13, 6, 8, 14);
                           later::least(NORTH, DIAMONDS, 0);
                         },
                         "2D"));
  for (int h = 1; h <= 4; ++h) EXPECT_FALSE(MF[h]) << h;
}

}  // namespace
