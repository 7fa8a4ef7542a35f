// Later passes, doubles and redoubles, and the suit bids from one diamond to three spades.
#include <gtest/gtest.h>

#include "later_fixture.h"

namespace {

using later::Case;
using later::kAny;
using later::Len;
using later::Pts;
using later::quiet;
using later::responder;

// The picture of the table lives in globals (GPTS, GLS, SGLG, STATUS, RF and others) that outlast
// a test, hence the reset. Each test here is one table of Case rows handed to later::run_table:
// the calls so far, a setup that writes the picture, the call under test, the viewers to check,
// then the expected points and suit lengths and, in some rows, a last check of other state.
class Sence2 : public ::testing::Test {
 protected:
  // GoogleTest runs SetUp once for a TEST_F, not once for a row, so a row should write in its own
  // setup whatever state its expectation rests on.
  void SetUp() override { RESETVARS(); }
};

// North calls first, so after these six calls it is South's turn over the 2C rebid. A passing row
// and the raise to 3C both start from this list; changing it moves both.
const std::vector<std::string> kH1S2C = {"1H", "P", "1S", "P", "2C", "P"};

// South answers North's 4NT over an opponent's bid; the last viewer in order, West, decides
// the reading, whatever the others see.
later::Setup answer(real westsView) {
  // The setup runs after this function has returned, so westsView has to be captured by value.
  return [=] {
    responder(20, 11, 15, 20, 6, 10, 16);
    // The flag sits on the hand that owes the answer. North asked with 4NT, so it is South's.
    AZENF[SOUTH] = true;
    // Ten lies below both limits under test, so a result of three or four aces can only come from
    // West's figure. A pass turns from none to three between 12 and 13, a double from one to four
    // between 15 and 16.
    for (int v = 1; v <= 3; ++v) GPTS[v][SOUTH] = 10;
    GPTS[WEST][SOUTH] = westsView;
  };
}

TEST_F(Sence2, Passes) {
  // Both P1 rows share this setup, so the doubled suit alone makes the difference. Clubs give 13,
  // 15 and 18; spades give 4, 6 and 9, nine less in each place, while the losers rise from 19.5 to
  // 33, one and a half for each point lost.
  auto leaveIn = [] {
    quiet();
    RF[WEST] = true;
    later::points(WEST, 0, 6, 25);
    later::likely(EAST, 13, WEST);
  };
  // Pts holds the least, likeliest and greatest points and then the losers; Len holds a suit and
  // its least, likeliest and greatest length. The three P2 rows with a suit opening use one
  // picture, South 5 to 14, and vary only the contract passed: the greatest falls to 7 below 2NT,
  // to 9 over 2NT, and stays 14 once game is reached.
  const std::vector<Case> cases = {
      {"P1: partner's double of clubs left in", {"1C", "X", "P"}, leaveIn, "P", {EAST, NORTH}, Pts{13, 15, 18, 19.5},
       {{CLUBS, 4}}},
      {"P1: of spades, nine points fewer", {"1S", "X", "P"}, leaveIn, "P", {EAST, NORTH}, Pts{4, 6, 9, 33},
       {{SPADES, 4}}},
      {"P2: below 2NT", kH1S2C, [] { responder(20, 11, 15, 18, 5, 9, 14); }, "P", {NORTH, EAST}, Pts{5, 6, 7}},
      {"P2: over 2NT", {"1H", "P", "1S", "P", "2NT", "P"}, [] { responder(20, 11, 15, 18, 5, 9, 14); }, "P",
       {NORTH, EAST}, Pts{5, 7, 9}},
      {"P2: with game reached", {"1H", "P", "1S", "P", "4S", "P"}, [] { responder(20, 11, 15, 18, 5, 9, 14); }, "P",
       {NORTH, EAST}, Pts{5, 8, 14}},
      {"P2: a responder who passes partner's 1NT opening rebid", {"1NT", "P", "2C", "P", "2D", "P"},
       [] { responder(20, 15, 16, 17, 0, 6, 12); }, "P", {NORTH, EAST}, Pts{0, 5, 8}},
      {"P3: over an opponent's bid after partner's 4NT, the last viewer's 13 says three aces",
       {"1H", "P", "1S", "P", "4NT", "5C"}, answer(13), "P", {NORTH}, Pts{}, {}, [] { EXPECT_EQ(AZENC, 3); }},
      {"P3: and its 12 says none", {"1H", "P", "1S", "P", "4NT", "5C"}, answer(12), "P", {NORTH}, Pts{}, {},
       [] { EXPECT_EQ(AZENC, 0); }},
      {"P4: a player who never bid, below 2NT",
       {"1H", "P", "1S", "P", "2C"},
       [] {
         quiet();
         // East's greatest starts at 20, so the 14 expected below shows that the pass lowered it.
         later::points(EAST, 0, 8, 20);
       },
       "P", {WEST, SOUTH}, Pts{kAny, kAny, 14, 24}},
      {"P4: not over 2NT",
       {"1H", "P", "1S", "P", "2NT"},
       [] {
         quiet();
         later::points(EAST, 0, 8, 20);
         // The losers are planted as 27 in all four pictures and must come out as 27. The row
         // above, below 2NT, expects 24, so a P4 reading applied here would show.
         for (int v = 1; v <= 4; ++v) GLS[v][EAST] = 27;
       },
       "P", {WEST, SOUTH}, Pts{kAny, kAny, kAny, 27}},
      {"P5: passing the opener's 1NT rebid", {"1H", "P", "1S", "P", "1NT", "P"},
       [] { responder(20, 11, 13, 14, 5, 9, 14); }, "P", {NORTH, EAST}, Pts{5, 7, 10, 23}},
      {"P6: a pass of the right-hand opponent's 2NT",
       {"1H", "P", "1S", "P", "2NT"},
       [] {
         quiet();
         later::points(EAST, 4, 8, 20);
         later::likely(WEST, 9, EAST);
       },
       "P", {WEST, SOUTH}, Pts{4, 8.5, 13}},
      {"P6: the least value falls to the greatest less 3",
       {"1H", "P", "1S", "P", "2NT"},
       [] {
         quiet();
         // A least of 12 is too close to the ceiling of 13, so it falls to 13 - 3 = 10, and the
         // likeliest becomes the middle, (10 + 13) / 2 = 11.5. In the row before, 4 is already
         // under 10 and stays, with (4 + 13) / 2 = 8.5.
         later::points(EAST, 12, 14, 20);
         later::likely(WEST, 9, EAST);
       },
       "P", {WEST, SOUTH}, Pts{10, 11.5, 13}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, DoublesAndRedoubles) {
  // East doubles North's 1NT rebid; North and South likeliest n and s points.
  auto double1nt = [](int eastRole, real n, real s) {
    // Opponents with 13 + 9 = 22 likeliest points give the doubler at least 14; with 10 + 8 = 18
    // the least is held at 12; role 15 lifts the first case to 15. In all three rows the likeliest
    // is two above the least and the greatest eight above it.
    return [=] {
      quiet();
      STATUS[EAST] = i16(eastRole);
      later::points(EAST, 0, 8, 30);
      later::likely(NORTH, n, SOUTH);
      later::likely(SOUTH, s, NORTH);
    };
  };
  // East balances with a double of 2H.
  auto balance = [](bool nsFit, int northClubs) {
    // Both rows pass three clubs for North, so the fit alone separates them. Without it East's
    // least clubs stay at 0; with it they are 3, like the diamonds.
    return [=] {
      quiet();
      STATUS[EAST] = 10;
      for (int h : {EAST, WEST}) later::least(h, HEARTS, 2);
      later::least(NORTH, SPADES, 0);
      later::least(SOUTH, SPADES, 0);
      later::least(NORTH, CLUBS, northClubs);
      later::points(EAST, 0, 8, 20);
      later::likely(WEST, 8, EAST);
      // Code 23 is a heart fit: the ones digit is the suit. It goes into all four pictures and to
      // both partners, so no viewer disagrees about it.
      if (nsFit)
        for (int v = 1; v <= 4; ++v) GFIT[v][NORTH] = GFIT[v][SOUTH] = 23;
    };
  };
  const std::vector<std::string> penaltyBefore = {"1H", "P", "1S", "2C", "P", "P"};
  // South doubles West's 2C after two passes. Only North's picture of South's clubs is written by
  // hand here; the row then looks for the same 3 clubs in East's picture.
  auto penalty = [] {
    responder(20, 11, 13, 18, 0, 6, 20);
    SGLG[NORTH][SOUTH][CLUBS] = 3;  // so North does not read it for take-out
  };
  const std::vector<Case> cases = {
      {"D1: after an opponent's bid over 4NT, the last viewer's 16 says four aces",
       {"1H", "P", "1S", "P", "4NT", "5C"}, answer(16), "X", {NORTH}, Pts{}, {}, [] { EXPECT_EQ(AZENC, 4); }},
      {"D1: and its 15 says one", {"1H", "P", "1S", "P", "4NT", "5C"}, answer(15), "X", {NORTH}, Pts{}, {},
       [] { EXPECT_EQ(AZENC, 1); }},
      {"D2: a double of 1NT follows the opponents' points", {"1C", "P", "P", "1D", "1NT"}, double1nt(0, 13, 9), "X",
       {NORTH, EAST}, Pts{14, 16, 22}},
      {"D2: never below 12", {"1C", "P", "P", "1D", "1NT"}, double1nt(0, 10, 8), "X", {NORTH, EAST},
       Pts{12, 14, 20}},
      {"D2: 15 after a take-out double", {"1C", "P", "P", "1D", "1NT"}, double1nt(15, 13, 9), "X", {NORTH, EAST},
       Pts{15, 17, 23}},
      {"D3: a balancing double of hearts: four spades, points, short in the opponents' suits",
       {"1H", "P", "2H", "P", "P"}, balance(false, 3), "X", {WEST, SOUTH}, Pts{10, 12, kAny, 24},
       {{SPADES, 4, 4, 5}, {DIAMONDS, 3}}, [] { EXPECT_EQ(SGLG[WEST][EAST][CLUBS], 0); }},
      {"D3: against a known heart fit, three in every other suit", {"1H", "P", "2H", "P", "P"}, balance(true, 3),
       "X", {WEST, SOUTH}, Pts{10, 12}, {{SPADES, 4, 4, 5}, {DIAMONDS, 3}, {CLUBS, 3}}},
      {"D4: a penalty double at the two-level", penaltyBefore, penalty, "X", {NORTH, EAST}, Pts{9, 11, 14, 25.5},
       {}, [] { EXPECT_EQ(SGLG[EAST][SOUTH][CLUBS], 3); }},
      {"XX: of the player's own doubled 1NT",
       {"1C", "1NT", "X", "P", "P"},
       [] {
         quiet();
         // The same 10, 14 and 18 are used for the redoubled suit in the next row, where they must
         // come back unchanged. For 1NT the least rises to 14, and the likeliest to 16, midway to
         // the 18 that stays.
         later::points(EAST, 10, 14, 18);
       },
       "XX", {WEST, SOUTH}, Pts{14, 16, 18, 18}},
      {"XX: of a suit: nothing",
       {"1C", "1S", "X", "P", "P"},
       [] {
         quiet();
         later::points(EAST, 10, 14, 18);
       },
       "XX", {WEST, SOUTH}, Pts{10, 14, 18}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, OneLevelAndTwoClubs) {
  // The two rows differ only in RF[WEST]. Forced, West keeps the least of 1 and the likeliest of
  // 4, and only the ceiling drops, from 15 to 8. Unforced, the whole range is replaced by 5, 7 and
  // 12.
  auto answerDouble = [](bool forced) {
    return [=] {
      quiet();
      STATUS[EAST] = 15;
      RF[WEST] = forced;
      later::least(EAST, HEARTS, 0);
      later::points(WEST, 1, 4, 15);
      later::likely(EAST, 14, WEST);
    };
  };
  const std::vector<Case> cases = {
      {"an answer to a take-out double, forced: 4 and at most 8", {"1C", "X", "P"}, answerDouble(true), "1H",
       {EAST, NORTH}, Pts{1, 4, 8}},
      {"the same unforced follows A1", {"1C", "X", "P"}, answerDouble(false), "1H", {EAST, NORTH}, Pts{5, 7, 12}},
      {"1S over partner's hearts without a suit of its own: four hearts at most",
       {"1C", "1H", "P"},
       [] {
         quiet();
         later::least(EAST, HEARTS, 5);
       },
       "1S", {EAST, NORTH}, Pts{}, {{HEARTS, -99, -99, 4}}},
      {"1S over partner's hearts after a suit of its own: three at most",
       {"1C", "P", "1D", "P", "1H", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         // North's hearts are one fewer than East's in the row above, and South may still hold
         // only three of them, not four, since South has already shown a suit with 1D.
         later::least(NORTH, HEARTS, 4);
       },
       "1S", {NORTH, EAST}, Pts{}, {{HEARTS, -99, -99, 3}}},
      {"2C over partner's five hearts: two hearts at most, no losers stated",
       {"1D", "1H", "P"},
       [] {
         quiet();
         // The same five hearts opposite leave West up to four after 1S, but only two after 2C.
         later::least(EAST, HEARTS, 5);
         // Planted so that the expected 27 proves that 2C wrote no losers.
         for (int v = 1; v <= 4; ++v) GLS[v][WEST] = 27;
       },
       "2C", {EAST, NORTH}, Pts{kAny, kAny, kAny, 27}, {{HEARTS, -99, -99, 2}}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, TwoDiamonds) {
  const std::vector<Case> cases = {
      {"a four-card major of the responder becomes five after 1C",
       {"1C", "P", "1H", "P", "1NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         // The next row repeats this picture exactly, three diamonds with North and four hearts
         // with South, and changes only the opening. Over 1C the hearts go from 4 to 5; over 1D
         // they stay at 4.
         later::least(NORTH, DIAMONDS, 3);
         later::least(SOUTH, HEARTS, 4);
       },
       "2D", {NORTH, EAST}, Pts{}, {{HEARTS, 5}}},
      {"not after a 1D opening",
       {"1D", "P", "1H", "P", "1NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 3);
         later::least(SOUTH, HEARTS, 4);
       },
       "2D", {NORTH, EAST}, Pts{}, {{HEARTS, 4}}},
      {"the opener's 2D with four diamonds keeps four clubs",
       {"1C", "P", "1H", "P", "1S", "P", "1NT", "P"},
       [] {
         quiet();
         STATUS[NORTH] = 2;
         later::least(NORTH, CLUBS, 3);
         // Diamonds start at 0 with both partners, so the four expected come from the 2D bid
         // itself. The clubs go from 3 to 4 in the same reading.
         later::least(NORTH, DIAMONDS, 0);
         later::least(SOUTH, DIAMONDS, 0);
       },
       "2D", {SOUTH, EAST}, Pts{}, {{CLUBS, 4}, {DIAMONDS, 4}}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, Hearts) {
  const std::vector<Case> cases = {
      {"2H after Stayman and 2D: five hearts, four or five spades",
       {"1C", "P", "1H", "P", "1NT", "P", "2C", "P", "2D", "P"},
       [] {
         responder(120, 11, 13, 18, 0, 6, 20);
         // Stayman is flagged on both partners, the asker and the one who answered. Here the ask
         // was 2C over a 1NT rebid, not over an opening.
         STAYF[NORTH] = STAYF[SOUTH] = true;
         later::least(SOUTH, CLUBS, 0);  // not the clubs that 2C seemed to show
       },
       "2H", {NORTH, EAST}, Pts{2, 5, 8}, {{HEARTS, 5, 5, 5}, {SPADES, 4, -99, 5}}},
      {"2H rebid after 1H: five to seven hearts, 7 to 11, short elsewhere",
       {"1C", "P", "1H", "P", "1S", "P"},
       [] { responder(20, 11, 13, 18, 0, 6, 20); },
       "2H", {NORTH, EAST}, Pts{7, 7, 11},
       {{HEARTS, 5, 5, 7}, {CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}, {SPADES, -99, -99, 4}}},
      {"3H jump rebid without support: six hearts, 9 to 13",
       {"1C", "P", "1H", "P", "1S", "P"},
       [] {
         responder(20, 11, 13, 18, 0, 6, 20);
         // With no hearts known opposite, the jump has to rest on South's own suit, so the
         // likeliest length is 6 and not the bare five.
         later::least(NORTH, HEARTS, 0);
       },
       "3H", {NORTH, EAST}, Pts{9, 11, 13, 20}, {{HEARTS, 5, 6, 8}, {CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}}},
      {"2H otherwise: four hearts and then a fifth spade",
       {"1D", "2C", "P"},
       [] {
         quiet();
         later::least(EAST, HEARTS, 3);
         // The fifth spade is added only to four already known. The next row starts with three,
         // and they must still be three after the same 2H.
         later::least(WEST, SPADES, 4);
         later::least(WEST, CLUBS, 0);
         later::least(WEST, DIAMONDS, 0);
       },
       "2H", {EAST, NORTH}, Pts{}, {{HEARTS, 4}, {SPADES, 5}}},
      {"2H otherwise, with three spades: no more",
       {"1D", "2C", "P"},
       [] {
         quiet();
         later::least(EAST, HEARTS, 3);
         later::least(WEST, SPADES, 3);
         later::least(WEST, CLUBS, 0);
         later::least(WEST, DIAMONDS, 0);
       },
       "2H", {EAST, NORTH}, Pts{}, {{HEARTS, 4}, {SPADES, 3}}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, Spades) {
  const std::vector<Case> cases = {
      {"2S after Stayman and 2D: five spades, four or five hearts, weak",
       {"1C", "P", "1H", "P", "1NT", "P", "2C", "P", "2D", "P"},
       [] {
         // South's least starts at 5 and must end at 2. The weak rebid therefore replaces the
         // range and does not merely narrow it, which the heart row, starting from 0, cannot show.
         responder(120, 11, 13, 18, 5, 6, 20);
         STAYF[NORTH] = STAYF[SOUTH] = true;
         later::least(SOUTH, CLUBS, 0);
       },
       "2S", {NORTH, EAST}, Pts{2, 4, 7, 26}, {{SPADES, 5, 5, 5}, {HEARTS, 4, 4, 5}}},
      {"2S rebid after 1S", {"1C", "P", "1S", "P", "2C", "P"}, [] { responder(20, 11, 13, 18, 0, 6, 20); }, "2S",
       {NORTH, EAST}, Pts{7, 7, 11},
       {{SPADES, 5, 5, 7}, {CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}, {HEARTS, -99, -99, 4}}},
      {"3S jump rebid: six spades, 9 to 12", {"1C", "P", "1S", "P", "1NT", "P"},
       [] { responder(20, 11, 13, 18, 0, 6, 20); }, "3S", {NORTH, EAST}, Pts{9, 10, 12, 19},
       {{SPADES, 5, 6, 8}, {HEARTS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}}},
      {"3S raise of partner's overcall: at most 24 less partner's least",
       {"1H", "1S", "P"},
       [] {
         quiet();
         later::least(EAST, SPADES, 5);
         later::least(WEST, SPADES, 4);
         // East's least of 8 sets West's ceiling: 24 - 8 = 16.
         later::points(EAST, 8, 10, 17);
         later::likely(EAST, 10, WEST);
       },
       "3S", {EAST, NORTH}, Pts{11, 13, 16}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, Clubs) {
  const std::vector<Case> cases = {
      {"3C after Stayman and 2H: four spades, five or six clubs", {"1NT", "P", "2C", "P", "2H", "P"},
       [] {
         responder(20, 15, 16, 17, 8, 10, 14);
         // The Stayman ask promised a major and North showed hearts, so South's four cards are
         // spades.
         STAYF[NORTH] = STAYF[SOUTH] = true;
       },
       "3C", {NORTH, EAST}, Pts{}, {{SPADES, 4, 4, 4}, {CLUBS, 5, 5, 6}}},
      {"3C over partner's 2NT, not forcing: one or two more", {"1H", "P", "2C", "P", "2NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         // South's least of 6 is kept, while the ceiling drops from 14 to 8, two above it.
         later::least(SOUTH, CLUBS, 4);
       },
       "3C", {NORTH, EAST}, Pts{6, 7, 8}},
      {"a responder (21) who bid spades first shows five of them", {"1H", "P", "1S", "P", "2D", "P"},
       [] {
         // Role 21 against role 20 is the only change from the next row. Both start with three
         // spades; they become five here and stay three there.
         responder(21, 11, 13, 18, 6, 8, 14);
         later::least(SOUTH, SPADES, 3);
       },
       "3C", {NORTH, EAST}, Pts{}, {{SPADES, 5}}},
      {"a plain responder (20) below a jump does not", {"1H", "P", "1S", "P", "2D", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(SOUTH, SPADES, 3);
       },
       "3C", {NORTH, EAST}, Pts{}, {{SPADES, 3}}},
      {"1NT then 3C over 2NT, partner short: five clubs", {"1H", "P", "1NT", "P", "2NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         // South's length makes up seven with North's: 5 opposite two clubs, 4 opposite three in
         // the next row. The 3D rows after 1NT and 2NT use the same sums.
         later::least(NORTH, CLUBS, 2);
       },
       "3C", {NORTH, EAST}, Pts{}, {{CLUBS, 5}}},
      {"the same opposite three: four", {"1H", "P", "1NT", "P", "2NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, CLUBS, 3);
       },
       "3C", {NORTH, EAST}, Pts{}, {{CLUBS, 4}}},
      {"raise of partner's 2C", kH1S2C, [] { responder(20, 11, 13, 18, 0, 6, 30); }, "3C", {NORTH, EAST},
       Pts{8, 9.5, 12}},
      {"2C response raised: at most 12", {"1C", "P", "2C", "P", "2H", "P"},
       [] { responder(20, 11, 13, 18, 0, 6, 30); }, "3C", {NORTH, EAST}, Pts{kAny, kAny, 12}},
      {"after a transfer to clubs", {"1NT", "P", "2S", "P", "2NT", "P"},
       [] {
         responder(20, 15, 16, 17, 0, 6, 12);
         // A transfer is flagged on North alone, the partner who completed it, unlike Stayman.
         TRANSF[NORTH] = true;
       },
       "3C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 5, 6}}},
  };
  later::run_table(cases);
}

TEST_F(Sence2, Diamonds) {
  const std::vector<Case> cases = {
      {"3D after Stayman and 2S: four hearts, five or six diamonds", {"1NT", "P", "2C", "P", "2S", "P"},
       [] {
         responder(20, 15, 16, 17, 8, 10, 14);
         STAYF[NORTH] = STAYF[SOUTH] = true;
       },
       "3D", {NORTH, EAST}, Pts{}, {{HEARTS, 4, 4, 4}, {CLUBS, -99, -99, 4}, {DIAMONDS, 5, 5, 6}}},
      {"a jump to 3D: the responder's hearts are five", {"1C", "P", "1H", "P", "1S", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         // No diamonds opposite makes 3D a second suit, and the hearts bid first are then read as
         // five. Opposite the four diamonds of the next row, the bid says nothing about hearts and
         // their least is expected to be 0.
         later::least(NORTH, DIAMONDS, 0);
       },
       "3D", {NORTH, EAST}, Pts{}, {{HEARTS, 5}}},
      {"not opposite four diamonds", {"1C", "P", "1H", "P", "1S", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 4);
       },
       "3D", {NORTH, EAST}, Pts{}, {{HEARTS, 0}}},
      {"1NT then 3D over 2NT, partner short: five diamonds", {"1H", "P", "1NT", "P", "2NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 2);
       },
       "3D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 5}}},
      {"the same opposite three: four", {"1H", "P", "1NT", "P", "2NT", "P"},
       [] {
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, DIAMONDS, 3);
       },
       "3D", {NORTH, EAST}, Pts{}, {{DIAMONDS, 4}}},
      {"a jump, not forcing: 23 less partner's",
       {"1C", "1H", "P"},
       [] {
         quiet();
         STATUS[EAST] = 0;
         later::least(WEST, DIAMONDS, 3);
         later::least(EAST, DIAMONDS, 0);
         // West starts as wide as 0 to 20, so the narrow result comes from the jump: opposite
         // East's likeliest 10, the least is 23 - 10 = 13 and the greatest 16.
         later::points(WEST, 0, 6, 20);
         later::likely(EAST, 10, WEST);
       },
       "3D", {EAST, NORTH}, Pts{13, 14, 16}},
      {"a second suit then a jump in diamonds: 12, forcing",
       {"1C", "P", "1D", "P", "1H", "P", "1S", "P", "1NT", "P"},
       [] { responder(120, 11, 13, 18, 6, 8, 20); }, "3D", {NORTH, EAST}, Pts{12, 13}, {},
       [] { EXPECT_TRUE(RF[NORTH]); }},
      {"raise of partner's 2D", {"1H", "P", "1S", "P", "2D", "P"}, [] { responder(20, 11, 13, 18, 0, 6, 30); }, "3D",
       {NORTH, EAST}, Pts{8, 9.5, 12}},
      {"2D response raised after 1D: at most 12", {"1D", "P", "2D", "P", "2H", "P"},
       [] { responder(20, 11, 13, 18, 0, 6, 30); }, "3D", {NORTH, EAST}, Pts{kAny, kAny, 12}},
  };
  later::run_table(cases);
}

}  // namespace
