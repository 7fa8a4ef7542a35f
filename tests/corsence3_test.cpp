// Later no-trump bids, the bids from four clubs to six spades (cue bids, the ace ask and its
// answers, the raises), six no trump and the grand slams.
#include <gtest/gtest.h>

#include "later_fixture.h"

namespace {

using later::Case;
using later::kAny;
using later::Len;
using later::Pts;
using later::quiet;
using later::responder;

// These tests also lean on the slam state: CUETAB and CUEF for cue bids, AZENF and AZENC for the
// ace ask and its count. Most are tables for later::run_table; the lone auctions call later::run
// and then read the globals themselves, so nothing may be reset between the call and the checks.
class Sence3 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

// Writes one fit for both partners in all four pictures, so either of the two may be named. The
// ones digit is the suit and the tens digit the length: 13 is seven hearts, 23 eight, 33 nine. A
// hand's own reading, FIT, is not touched; a test that needs it sets it separately.
void fit(int h, int code) {
  for (int v = 1; v <= 4; ++v) GFIT[v][h] = GFIT[v][partner(h)] = i16(code);
}

// Takes exactly four entries, clubs first, since want is indexed without a bounds check. A
// positive entry counts the cue bids made in the suit, -10 marks a suit denied, and -1 one of
// which nothing has been said. The result is a callable that owns its copy of the list, so it can
// be a row's last check or be run on the spot.
auto cuetab(int h, std::vector<int> want) {
  return [=] {
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(CUETAB[h][s], want[size_t(s - 1)]) << "suit " << s;
  };
}

TEST_F(Sence3, OneNoTrump) {
  const std::vector<Case> cases = {
      {"N1: after a balancing double: 14 to 18, no five-card major, short in partner's suit",
       {"1D", "P", "P", "X", "P", "1H", "P"},
       [] {
         quiet();
         STATUS[WEST] = 30;
         later::least_points(NORTH, 11);  // the opener, so that N7 leaves five spades
       },
       "1NT", {EAST, NORTH}, Pts{14, 15, 18, 20},
       {{HEARTS, -99, -99, 3}, {SPADES, -99, -99, 4}, {CLUBS, -99, -99, 5}, {DIAMONDS, -99, -99, 5}}},
      {"N2: after a strong double of the suit on the right: 18 to 20, four of it at most",
       {"1D", "X", "P", "1H", "P"},
       [] {
         quiet();
         // The row ends with SOUTH, which makes South the dealer. West's double then comes
         // directly over 1D, and West is also the one to bid 1NT; the nullptr only fills the place
         // of the unused check.
         STATUS[WEST] = 0;
         later::least_points(SOUTH, 11);
         later::points(WEST, 10, 15, 22);
       },
       "1NT", {EAST, SOUTH}, Pts{18, kAny, kAny, 17}, {{DIAMONDS, 2, -99, 4}, {HEARTS, -99, -99, 3}}, nullptr, SOUTH},
      {"N2: the double came after a pass: nothing",
       {"1D", "P", "P", "X", "P", "1H", "P"},
       [] {
         quiet();
         // The calls are those of the first row, but West's role is 0 and not 30, so the balancing
         // reading stays out and the points come back as they were set: 10, 15 and 22.
         STATUS[WEST] = 0;
         later::points(WEST, 10, 15, 22);
       },
       "1NT", {EAST, NORTH}, Pts{10, 15, 22}},
      {"N2: a weak responder: at most 10, nothing long",
       {"1C", "P", "1D", "P", "1H", "P"},
       [] {
         responder(20, 11, 13, 18, 2, 6, 14);
         later::least(NORTH, HEARTS, 4);
       },
       "1NT", {NORTH, EAST}, Pts{2, 16 / 3.0, 10},
       {{CLUBS, -99, -99, 5}, {HEARTS, -99, -99, 3}, {SPADES, -99, -99, 3}}},
      {"N2: a responder with more: two or three spades, at most 10",
       {"1C", "P", "1D", "P", "1H", "P"},
       [] {
         // The auction is the same as in the row above; only South's points have moved up, from a
         // least of 2 to one of 6. That adds lower limits, two spades and one club, to the common
         // ceiling of 10.
         responder(20, 11, 13, 18, 6, 8, 14);
         later::least(NORTH, HEARTS, 4);
       },
       "1NT", {NORTH, EAST}, Pts{kAny, kAny, 10}, {{SPADES, 2, -99, 3}, {HEARTS, -99, -99, 3}, {CLUBS, 1, -99, -99}}},
      {"N2: the opener over a responder who bid again: at most 15",
       {"1C", "P", "1D", "P", "1H", "P", "1S", "P"},
       [] {
         quiet();
         STATUS[NORTH] = 2;
         STATUS[SOUTH] = 120;
         // North's ceiling comes down from 20 to 15. Bidding 1NT over South's four spades also
         // limits North to three of them.
         later::points(NORTH, 11, 13, 20);
         later::least(SOUTH, SPADES, 4);
       },
       "1NT", {SOUTH, EAST}, Pts{kAny, kAny, 15}, {{SPADES, -99, -99, 3}}},
      {"N3: over partner's overcall, 6 to 10 and short in partner's suit",
       {"1C", "1H", "P"},
       [] {
         quiet();
         later::least(EAST, HEARTS, 5);
         later::points(EAST, 8, 10, 17);
         later::least_points(NORTH, 11);
       },
       "1NT", {EAST, NORTH}, Pts{6, 8, 10, 22},
       {{HEARTS, -99, -99, 2}, {SPADES, -99, -99, 4}, {CLUBS, -99, -99, 5}, {DIAMONDS, -99, -99, 5}}},
      {"N4: an answer to partner's double, with a stopper",
       {"1D", "X", "P"},
       [] {
         quiet();
         // Three hearts and no spades are known with East, and West's limits differ to match: at
         // most three hearts, but up to five spades. The last check wants the stopper recorded in
         // diamonds, the suit East doubled.
         later::least(EAST, HEARTS, 3);
         later::least(EAST, SPADES, 0);
         later::least_points(NORTH, 11);
       },
       "1NT", {EAST, NORTH}, Pts{5, 6, 9, 26},
       {{CLUBS, 2, -99, 5}, {DIAMONDS, 2, -99, 5}, {HEARTS, 1, -99, 3}, {SPADES, 2, 3, 5}},
       [] { EXPECT_EQ(STOPS[WEST][DIAMONDS], 2); }},
      {"N5: a late 1NT of a weak-looking hand: 13 to 18, balanced",
       {"1C", "P", "1D", "P", "1H"},
       [] {
         quiet();
         later::points(EAST, 0, 8, 20);
         later::least_points(NORTH, 11);
       },
       "1NT", {WEST, SOUTH}, Pts{13, 15, 18, 20},
       {{CLUBS, 2, -99, 5}, {DIAMONDS, 2, -99, 5}, {HEARTS, 2, -99, 5}, {SPADES, 2, -99, 5}}},
      {"N6: the same with 10 shown already: the working points and four spades at most",
       {"1C", "P", "1D", "P", "1H"},
       [] {
         quiet();
         // The least of 10, against 0 in the row above, turns off the rewrite to 13 to 18. Only
         // the ceiling moves, from 20 to 12.
         later::points(EAST, 10, 12, 20);
         later::least_points(NORTH, 11);
       },
       "1NT", {WEST, SOUTH}, Pts{kAny, kAny, 12}, {{SPADES, -99, -99, 4}}},
      {"N7: a passed responder's 1NT: 4 to 8",
       {"1C", "P", "P", "1D", "P", "P"},
       [] { responder(22, 11, 13, 18, 0, 6, 14); }, "1NT", {NORTH, EAST}, Pts{5, 5, 8}, {{SPADES, -99, -99, 3}}},
  };
  later::run_table(cases);
}

TEST_F(Sence3, TwoNoTrump) {
  const std::vector<Case> cases = {
      {"after Stayman and 2H: four spades", {"1NT", "P", "2C", "P", "2H", "P"},
       [] {
         responder(20, 15, 16, 17, 8, 9, 12);
         STAYF[NORTH] = STAYF[SOUTH] = true;
       },
       "2NT", {NORTH, EAST}, Pts{}, {{SPADES, 4, 4, 4}}},
      {"after a completed transfer: two points less", {"1NT", "P", "2D", "P", "2H", "P"},
       [] {
         responder(20, 15, 16, 17, 4, 7, 12);
         // The next row has the same points and calls without this flag. Only the least tells them
         // apart, 7 here and 6 there.
         TRANSF[NORTH] = true;
       },
       "2NT", {NORTH, EAST}, Pts{7, 9, 11, 28.5}},
      {"without the transfer", {"1NT", "P", "2D", "P", "2H", "P"}, [] { responder(20, 15, 16, 17, 4, 7, 12); }, "2NT",
       {NORTH, EAST}, Pts{6, 9, 11, 28.5}},
      {"an invitation over 1NT", {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         // North's likeliest points and South's least add up to 24 in both invitation rows: 13 +
         // 11 here, 14 + 10 opposite the wider opener below.
         responder(20, 12, 13, 14, 6, 9, 14);
         later::least(NORTH, HEARTS, 5);
         later::least(SOUTH, SPADES, 4);
       },
       "2NT", {NORTH, EAST}, Pts{11, 11, 12, 27.5}, {{HEARTS, -99, -99, 2}, {CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}}},
      {"an invitation opposite a wide opener: 10", {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 14);
         later::least(SOUTH, SPADES, 4);
       },
       "2NT", {NORTH, EAST}, Pts{10, 10, 12, 29}},
      {"after Stayman and 2D: 8 or 9", {"1NT", "P", "2C", "P", "2D", "P"},
       [] {
         responder(20, 15, 16, 17, 4, 7, 12);
         // Two partners flagged for Stayman turn South's loose 4 to 12 into 8 to 9, with 8.5 as
         // the middle.
         STAYF[NORTH] = STAYF[SOUTH] = true;
       },
       "2NT", {NORTH, EAST}, Pts{8, 8.5, 9, 22}},
      {"the opener's third bid after 1C 1D 1H 1S: 17 to 19",
       {"1C", "P", "1D", "P", "1H", "P", "1S", "P"},
       [] {
         quiet();
         STATUS[NORTH] = 2;
         later::points(NORTH, 11, 14, 21);
       },
       "2NT", {SOUTH, EAST}, Pts{17, 18, 19, 17}, {{CLUBS, -99, -99, 5}, {DIAMONDS, 1, -99, 4}}},
      {"the opener whose partner never bid: 17 at least",
       {"1C", "1D", "P", "1S", "P", "2D", "P", "2S"},
       [] {
         quiet();
         STATUS[NORTH] = 2;
         later::points(NORTH, 11, 14, 20);
         // South never bid and is held to 8 at most. North's least rises from 11 to 17 while the
         // ceiling of 20 stays, so the likeliest is (17 + 20) / 2 = 18.5.
         later::points(SOUTH, 0, 4, 8);
       },
       "2NT", {SOUTH, EAST}, Pts{17, 18.5, 20}},
      {"after a take-out double: a stopper in the opener's suit",
       {"1H", "X", "P", "1S", "P"},
       [] {
         quiet();
         STATUS[EAST] = 15;
         later::least(NORTH, HEARTS, 5);
       },
       "2NT", {WEST, SOUTH}, Pts{}, {{HEARTS, 2}}, [] { EXPECT_EQ(STOPS[EAST][HEARTS], 2); }},
      {"an answer to partner's double: stopped in their suit",
       {"1D", "X", "P"},
       [] {
         quiet();
         later::least(NORTH, DIAMONDS, 4);
         later::least(EAST, DIAMONDS, 0);
         // East's three cards in each major hold West to three in each as well, for a longer
         // holding would have been bid in answer to the double.
         later::least(EAST, HEARTS, 3);
         later::least(EAST, SPADES, 3);
       },
       "2NT", {EAST, NORTH}, Pts{},
       {{CLUBS, 2, -99, 5}, {DIAMONDS, 2, 3, 5}, {HEARTS, 1, -99, 3}, {SPADES, 1, -99, 3}},
       [] { EXPECT_EQ(STOPS[WEST][DIAMONDS], 2); }},
      {"over partner's 1NT after 1C 1S: no fifth heart, no second suit",
       {"1C", "P", "1S", "P", "1NT", "P"},
       [] {
         responder(20, 12, 13, 14, 6, 9, 14);
         // A 1S response leaves at most three hearts, since four would have been bid first at the
         // one-level. After the 1H response of the next row, four spades remain possible.
         later::least(SOUTH, SPADES, 3);
       },
       "2NT", {NORTH, EAST}, Pts{},
       {{HEARTS, -99, -99, 3}, {SPADES, -99, -99, 5}, {DIAMONDS, -99, -99, 3}, {CLUBS, -99, -99, 5}}},
      {"over partner's 1NT after 1C 1H: at most five hearts and four spades",
       {"1C", "P", "1H", "P", "1NT", "P"},
       [] {
         responder(20, 12, 13, 14, 6, 9, 14);
         later::least(SOUTH, HEARTS, 3);
       },
       "2NT", {NORTH, EAST}, Pts{},
       {{HEARTS, -99, -99, 5}, {SPADES, -99, -99, 4}, {DIAMONDS, -99, -99, 3}, {CLUBS, -99, -99, 5}}},
  };
  later::run_table(cases);
}

TEST_F(Sence3, ThreeNoTrump) {
  auto west = [](int westHearts, int code) {
    // West's least of four hearts must come down to 3, because 3NT refuses the fit. FIT[EAST] is
    // set beside fit(), which writes only the shared pictures.
    return [=] {
      quiet();
      later::least(EAST, HEARTS, 4);
      later::least(WEST, HEARTS, westHearts);
      fit(WEST, code);
      FIT[EAST] = i16(code);
    };
  };
  // East's own FIT is read again after the call from its four hearts and West's three.
  auto fits = [](int code, int eastsOwn) {
    // Code 33 is expected to become 23 throughout. Code 13 becomes 0 in the pictures while East's
    // own stays 13, as four and three hearts still make seven. Code 24 is a spade fit and must not
    // move, since only hearts were denied.
    return [=] {
      for (int v = 1; v <= 4; ++v) {
        EXPECT_EQ(GFIT[v][WEST], code) << v;
        EXPECT_EQ(GFIT[v][EAST], code) << v;
      }
      EXPECT_EQ(FIT[EAST], eastsOwn);
    };
  };
  const std::vector<Case> cases = {
      {"after Stayman and 2H: four spades", {"1NT", "P", "2C", "P", "2H", "P"},
       [] {
         responder(20, 15, 16, 17, 8, 10, 14);
         STAYF[NORTH] = STAYF[SOUTH] = true;
       },
       "3NT", {NORTH, EAST}, Pts{}, {{SPADES, 4, 4, 4}, {CLUBS, 1, -99, 4}, {DIAMONDS, 1, -99, 4}}},
      {"after a transfer over 2NT: balanced, at most 33 less partner's",
       {"2NT", "P", "3D", "P", "3H", "P"},
       [] {
         responder(20, 20, 21, 22, 0, 4, 15);
         // The ceiling is 33 less North's likeliest 21, so 12, down from the 15 set above.
         TRANSF[NORTH] = true;
       },
       "3NT", {NORTH, WEST}, Pts{kAny, kAny, 12},
       {{CLUBS, 1, -99, 4}, {DIAMONDS, 1, -99, 4}, {SPADES, 1, -99, 4}}},
      {"to game: 27 less partner's greatest", {"1H", "P", "1S", "P", "2C", "P"},
       [] {
         // North's greatest is 18, so South needs at least 27 - 18 = 9 for game.
         responder(20, 11, 14, 18, 0, 9, 20);
         later::least(NORTH, HEARTS, 5);
         later::least(SOUTH, HEARTS, 2);
       },
       "3NT", {NORTH, EAST}, Pts{9, 11, 17}, {{HEARTS, -99, -99, 2}}},
      {"denying a fit with partner's four hearts: three at most, the fit a card shorter",
       {"1C", "1H", "P"}, west(4, 33), "3NT", {EAST, NORTH}, Pts{}, {{HEARTS, 3}}, fits(23, 23)},
      {"a seven-card fit a card shorter is no fit", {"1C", "1H", "P"}, west(4, 13), "3NT", {EAST, NORTH}, Pts{}, {},
       fits(0, 13)},
      {"a fit in another suit stays", {"1C", "1H", "P"}, west(4, 24), "3NT", {EAST, NORTH}, Pts{}, {}, fits(24, 24)},
  };
  later::run_table(cases);
}

TEST_F(Sence3, CueBids) {
  // South cue bids after the spade fit; North's pictures hold the cue-bid table.
  auto spades = [](bool cueing) {
    // CUEF tells whether the side is already cue bidding. With it off, 4D is a first cue bid and
    // raises South's points from 6, 9, 15 to 10, 12, 15. With it on, the second cue bid in the
    // suit leaves them alone.
    return [=] {
      responder(120, 11, 14, 18, 6, 9, 15);
      fit(SOUTH, 24);
      later::least(NORTH, SPADES, 4);
      CUEF[SOUTH] = CUEF[NORTH] = cueing;
      // The planted 20 losers show which rows write them: the first cue bid lowers them to 18, the
      // second leaves 20.
      for (int v = 1; v <= 4; ++v) GLS[v][SOUTH] = 20;
    };
  };
  // Suits passed over between the contract and the cue bid are denied. From 3S to 4D that is clubs
  // alone, giving -10, 1, -1, -1. From 4C to 4H it is diamonds, and clubs keep -1 because the scan
  // starts above the contract.
  const std::vector<Case> cases = {
      {"a first cue bid after three spades: clubs denied, partner forced",
       {"1H", "P", "1S", "P", "3S", "P"}, spades(false), "4D", {NORTH, EAST}, Pts{10, 12, 15, 18},
       {{SPADES, 4}},
       [] {
         cuetab(SOUTH, {-10, 1, -1, -1})();
         EXPECT_TRUE(RF[NORTH]);
         EXPECT_TRUE(CUEF[SOUTH] && CUEF[NORTH]);
       }},
      {"a second cue bid in the suit, below the fit's level: no points",
       {"1H", "P", "1S", "P", "3S", "P"},
       [spades] {
         // The shared setup runs first and the earlier diamond cue bid is added to its result. The
         // new 4D must then raise that count from 1 to 2.
         spades(true)();
         CUETAB[SOUTH][DIAMONDS] = 1;
       },
       "4D", {NORTH, EAST}, Pts{6, 9, 15, 20}, {}, cuetab(SOUTH, {-10, 2, -1, -1})},
      {"after a four-level contract the scan starts above it",
       {"1H", "P", "1S", "P", "4C", "P"}, spades(false), "4H", {NORTH}, Pts{}, {}, cuetab(SOUTH, {-1, -10, 1, -1})},
      {"after 4NT the scan starts at clubs",
       {"1H", "P", "1S", "P", "4NT", "P"}, spades(true), "5D", {NORTH}, Pts{}, {}, cuetab(SOUTH, {-10, 1, -1, -1})},
      {"a sign-off of a cue-bidding side denies the suits it passes",
       {"1S", "P", "3S", "P", "4D", "P"}, spades(true), "4S", {NORTH}, Pts{}, {}, cuetab(SOUTH, {-1, -1, -10, -1})},
      {"5NT of a cue-bidding side denies the suits above the contract",
       {"1S", "P", "3S", "P", "4D", "P"}, spades(true), "5NT", {NORTH}, Pts{}, {}, cuetab(SOUTH, {-1, -1, -10, -10})},
      {"the trump suit after 4NT: every suit below denied",
       {"1S", "P", "3S", "P", "4NT", "P"}, spades(true), "5S", {NORTH}, Pts{}, {}, cuetab(SOUTH, {-10, -10, -10, -1})},
  };
  // The last three rows are not cue bids, yet they still deny suits. From 4D, 4S passes over
  // hearts, and 5NT passes over hearts and spades; from 4NT, 5S passes over clubs, diamonds and
  // hearts. The spade entry stays at -1 under both spade bids.
  later::run_table(cases);
}

// The auction is asserted, not merely expected, because the tables read afterwards mean nothing if
// a call was not carried out.
TEST_F(Sence3, CueBidOpposite) {
  // North holds ace and king of spades, so South's spade cue bid is read as a singleton.
  ASSERT_TRUE(later::run(later::deal(), {"1H", "P", "2H", "P", "3H", "P"},
                         [] {
                           responder(120, 11, 14, 18, 6, 9, 15);
                           fit(SOUTH, 23);
                           CUEF[SOUTH] = CUEF[NORTH] = true;
                         },
                         "4S"));
  // Viewers read the same bid through their own cards. North, looking at ace and king, leaves
  // South at most one spade; East sees neither and must keep a greater maximum.
  EXPECT_EQ(MGLG[NORTH][SOUTH][SPADES], 1);
  EXPECT_GT(MGLG[EAST][SOUTH][SPADES], 1);
  // Clubs and diamonds were passed over on the way to 4S and are denied. Hearts were passed over
  // too, but they are the agreed suit and keep -1.
  cuetab(SOUTH, {-10, -10, -1, 1})();
}

TEST_F(Sence3, AceAsk) {
  ASSERT_TRUE(later::run(later::deal(), {"1H", "P", "1S", "P", "3S", "P"},
                         [] {
                           responder(120, 11, 14, 18, 10, 13, 16);
                           fit(SOUTH, 24);
                           later::least(NORTH, SPADES, 4);
                           // The losers must fall from 18 to 16 with the ask, in North's picture
                           // and in East's alike.
                           for (int v = 1; v <= 4; ++v) GLS[v][SOUTH] = 18;
                         },
                         "4NT"));
  for (int v : {NORTH, EAST}) {
    later::expect_points("4NT", v, SOUTH, Pts{41 / 3.0, 14, 16, 16});
    EXPECT_GE(SGLG[v][SOUTH][SPADES], 4) << v;
  }
  // The ask leaves North owing an answer and forced to give it, with cue bidding off for South.
  // The tests of the answers write this flag by hand, on South, because there North is the one who
  // asked.
  EXPECT_TRUE(AZENF[NORTH]);
  EXPECT_TRUE(RF[NORTH]);
  EXPECT_FALSE(CUEF[SOUTH]);
}

// North, with every ace and the king of spades, asked with 4NT after a spade fit.
fixture::Table four_aces() {
  // Four aces and the king of spades are all five key cards when spades are the fit, so no further
  // three can lie with South, however strong South looks.
  return {"AK32.A32.A54.A32", "Q98.KQ4.KJ3.K654", "JT76.JT98.QT9.QJ", "54.765.8762.T987", NORTH, "None", 5};
}

TEST_F(Sence3, AnswersToTheAceAsk) {
  // 5C means none or three and 5D one or four, so the asker has to choose. Points decide first: 5C
  // turns at 10 to 11, 5D at 14 to 15. North's own key cards can then overrule the high reading:
  // with fit 21 North counts one, and 1 + 4 = 5 is possible; with fit 24 the king of spades makes
  // it two, and 2 + 4 = 6 is too many, so 5D means one.
  struct Row {
    const char* name;
    bool fourAces;
    std::vector<std::string> before;
    std::string call;
    real likely;  // South's likeliest points in North's picture
    i16 fit;      // North's own fit: spades count the king, clubs only the aces
    i16 want;
  } rows[] = {
      {"5C, more than 10: three", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5C", 11, 24, 3},
      {"5C, 10: none", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5C", 10, 24, 0},
      {"5C read high would make six key cards: none", true, {"1H", "P", "1S", "P", "4NT", "P"}, "5C", 11, 24, 0},
      {"5D, more than 14, beside one key card: four", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5D", 15, 21, 4},
      {"5D read high beside two key cards: one", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5D", 15, 24, 1},
      {"5D read low stays one, however many key cards", true, {"1H", "P", "1S", "P", "4NT", "P"}, "5D", 14, 24, 1},
      {"5H: two", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5H", 11, 24, 2},
      {"5S leaves the count", false, {"1H", "P", "1S", "P", "4NT", "P"}, "5S", 11, 24, 7},
      {"over an opponent's bid every answer is two", false, {"1H", "P", "1S", "P", "4NT", "5C"}, "5D", 15, 24, 2},
  };
  for (const auto& r : rows) {
    // The rows share one TEST_F, so SetUp does not run between them; without this, the count and
    // the points of one row would carry into the next.
    RESETVARS();
    const auto t = r.fourAces ? four_aces() : later::deal();
    // A failed assertion leaves the test at once and skips the rows that remain, while a wrong
    // count below is reported and the loop goes on.
    ASSERT_TRUE(later::run(t, r.before,
                           [&] {
                             quiet();
                             AZENF[SOUTH] = true;
                             FIT[NORTH] = r.fit;
                             // Seven is no possible count of aces, so the 5S row, which expects 7,
                             // shows that the call left the count alone.
                             AZENC = 7;
                             GPTS[NORTH][SOUTH] = r.likely;
                           },
                           r.call))
        << r.name;
    EXPECT_EQ(AZENC, r.want) << r.name;
  }
}

TEST_F(Sence3, FiveOfAMinor) {
  const std::vector<Case> cases = {
      {"opposite four clubs with two: four at least", {"1C", "P", "1S", "P", "4C", "P"},
       [] {
         responder(120, 11, 14, 18, 6, 8, 14);
         later::least(NORTH, CLUBS, 4);
         later::greatest(NORTH, CLUBS, 7);
         // South starts with no known clubs, so the four expected are read from the raise opposite
         // North's four.
         later::least(SOUTH, CLUBS, 0);
       },
       "5C", {NORTH, EAST}, Pts{}, {{CLUBS, 4, 4, -99}}},
      {"a forced raise to game: every other control denied", {"1C", "P", "1S", "P", "4C", "P"},
       [] {
         responder(120, 11, 14, 18, 6, 8, 14);
         fit(SOUTH, 21);
         // Being forced with the club fit agreed, South could have cue bid on the way. Going
         // straight to 5C denies the three other suits, and the ceiling falls from 14 to 10.
         RF[SOUTH] = true;
         later::least(NORTH, CLUBS, 4);
         later::least(SOUTH, CLUBS, 4);
       },
       "5C", {NORTH, EAST}, Pts{6, 8, 10}, {}, cuetab(SOUTH, {-1, -10, -10, -10})},
      {"the same with nothing estimated states no points", {"1C", "P", "1S", "P", "4C", "P"},
       [] {
         responder(120, 11, 14, 18, 0, 8, 14);
         fit(SOUTH, 21);
         RF[SOUTH] = true;
         // With a least of 0 and MF set for both partners, the same raise must leave 0, 8 and 14
         // as they are, where the row above cut the ceiling.
         MF[SOUTH] = MF[NORTH] = true;
         later::least(NORTH, CLUBS, 4);
         later::least(SOUTH, CLUBS, 4);
       },
       "5C", {NORTH, EAST}, Pts{0, 8, 14}},
      {"an answer to partner's double over game: five diamonds", {"1H", "X", "4H"},
       [] {
         quiet();
         later::least(EAST, DIAMONDS, 3);
         // West's diamonds start at 0, and going past 4H on them shows five, although East is
         // known to hold three.
         later::least(WEST, DIAMONDS, 0);
       },
       "5D", {EAST, NORTH}, Pts{}, {{DIAMONDS, 5}}},
  };
  later::run_table(cases);
}

TEST_F(Sence3, HighNaturalBids) {
  const std::vector<Case> cases = {
      {"a quantitative 4NT over partner's 2NT", {"1H", "P", "1S", "P", "2NT", "P"},
       [] { responder(20, 18, 19, 20, 6, 9, 20); }, "4NT", {NORTH, WEST}, Pts{12, 14, 15, 21}, {},
       [] { EXPECT_FALSE(AZENF[NORTH]); }},
      {"4H opposite four spades: three at most, and partner no longer forced", {"1C", "P", "1H", "P", "1S", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 20);
         later::least(SOUTH, HEARTS, 6);
         later::least(NORTH, SPADES, 4);
         // Set beforehand so that the final check has something to see: 4H must clear it.
         RF[NORTH] = true;
       },
       "4H", {NORTH, EAST}, Pts{}, {{SPADES, -99, -99, 3}}, [] { EXPECT_FALSE(RF[NORTH]); }},
      {"a 2NT opener with five hearts has no long minor",
       {"2NT", "P", "3C", "P", "3H", "P", "3NT", "P"},
       [] {
         quiet();
         STATUS[NORTH] = 2;
         // Five hearts are known, so neither minor can reach five. The other suits start from 0 to
         // keep their lower limits out of the way.
         later::least(NORTH, HEARTS, 5);
         for (int s : {CLUBS, DIAMONDS, SPADES}) later::least(NORTH, s, 0);
       },
       "4NT", {SOUTH, EAST}, Pts{}, {{CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}}},
      {"4C with five diamonds: five clubs", {"1H", "P", "2D", "P", "3H", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 20);
         later::least(SOUTH, DIAMONDS, 5);
       },
       "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 5}}},
      {"4C after 1D, partner short in clubs: five diamonds", {"1C", "P", "1D", "P", "3H", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 20);
         // North opened 1C but is set to only two clubs, so 4C is not read as a plain raise; it
         // lengthens the diamonds South bid first to between five and seven.
         later::least(NORTH, CLUBS, 2);
       },
       "4C", {NORTH, EAST}, Pts{}, {{DIAMONDS, 5, -99, 7}}},
      {"4C after Stayman: five or six clubs", {"1NT", "P", "2C", "P", "2D", "P"},
       [] {
         responder(20, 15, 16, 17, 6, 9, 20);
         STAYF[NORTH] = STAYF[SOUTH] = true;
         later::least(SOUTH, CLUBS, 3);
       },
       "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 5, 6}}},
      {"4C over partner's 2D and 3H: five or six", {"2D", "P", "2H", "P", "3H", "P"},
       [] { responder(20, 15, 19, 28, 6, 9, 20); }, "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 6, 6}}},
      {"4C over partner's 3NT after an overcall", {"1C", "P", "1H", "1S", "3NT", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 20);
         // The indexes are viewer, hand and suit, so this changes only what South, the bidder,
         // believes of North's clubs. With two opposite, 4C shows a suit of South's own, five or
         // six long.
         SGLG[SOUTH][NORTH][CLUBS] = 2;
       },
       "4C", {NORTH, EAST}, Pts{}, {{CLUBS, 5, 6, 6}}},
      {"4D after a 2C response: five clubs", {"1H", "P", "2C", "P", "2H", "P"},
       [] {
         responder(20, 11, 14, 18, 6, 9, 20);
         // Diamonds are the suit just bid, yet the row checks the clubs of the earlier 2C, which
         // must now be five.
         later::least(SOUTH, DIAMONDS, 3);
       },
       "4D", {NORTH, EAST}, Pts{}, {{CLUBS, 5}}},
      {"6NT: 30 less partner's", {"1H", "P", "1S", "P", "2NT", "P"}, [] { responder(20, 18, 19, 20, 0, 8, 25); },
       "6NT", {NORTH, SOUTH}, Pts{11, 12, 17, 25.5}},
      {"a grand slam of a player without a role", {"1D", "1H", "P"},
       [] {
         quiet();
         // The next row differs only in giving West role 30. With role 0 the grand slam lifts the
         // least from 0 to 8, the likeliest from 6 to 15 and the spades to nine; with 30 the least
         // stays at 0.
         STATUS[WEST] = 0;
         later::points(WEST, 0, 6, 30);
       },
       "7S", {EAST, NORTH}, Pts{8, 15, kAny, 12}, {{SPADES, 9}}},
      {"the same after an earlier call: nothing", {"1D", "1H", "P"},
       [] {
         quiet();
         STATUS[WEST] = 30;
         later::points(WEST, 0, 6, 30);
       },
       "7S", {EAST, NORTH}, Pts{0}, {}},
  };
  later::run_table(cases);
}

}  // namespace
