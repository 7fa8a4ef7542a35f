// The responder's second call: the sequences read on their own, the hand-on of every other
// call to the later-calls rules, and the cap on a passed responder who bids over an overcall.
#include <gtest/gtest.h>

#include "later_fixture.h"

namespace {

using later::Case;
using later::Len;
using later::Pts;
using later::kAny;

// The bidding state lives in globals that outlast a test, so a test starts from a reset; otherwise
// flags, lengths or points left by an earlier one could decide a reading.
class Reres : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

// South responds; its role is cleared so that the later-calls rules, when they read the
// call, leave their mark (130).
void no_role() {
  later::quiet();
  // Zero is the baseline both checks rely on: still 0 after the call means no later-calls mark was
  // left, 130 means those rules read it. A role left over from the first response would blur the
  // two.
  STATUS[SOUTH] = 0;
}
void stayman() {
  no_role();
  // Both partners carry the flag, as they do after a Stayman 2C response, so the state matches the
  // auction in the case.
  STAYF[NORTH] = STAYF[SOUTH] = true;
}
// Passed as the last field of a case, to run against the state the call leaves behind. A sequence
// read on its own must not touch the role.
void handled() { EXPECT_EQ(STATUS[SOUTH], 0) << "handed on"; }
void handed_on() { EXPECT_EQ(STATUS[SOUTH], 130) << "not handed on"; }

// Cases mostly come in pairs: one meets a sequence's condition, the next misses it by a single
// card or call and must be handed on. When a threshold moves, both halves of the pair move with
// it.
TEST_F(Reres, TheSequences) {
  const std::vector<Case> cases = {
      {"Stayman, 2D, pass: 4-4 majors, a weak hand; the least points set down to 2",
       {"1NT", "P", "2C", "P", "2D", "P"},
       [] {
         stayman();
         // The reading replaces these points rather than narrowing them: the least goes down from
         // 5 to 2, the likeliest from 6 to 4 and the most from 12 to 8. A rule that could just
         // tighten a range would leave the least at 5.
         later::points(SOUTH, 5, 6, 12);
       },
       "P", {NORTH, WEST}, Pts{2, 4, 8, 26}, {{DIAMONDS, 4, 4, 5}, {HEARTS, 4, 4, 4}, {SPADES, 4, 4, 4}}, handled},
      {"Stayman, 2D, overcalled: pass is no sequence",
       {"1NT", "P", "2C", "P", "2D", "2H"},
       [] {
         stayman();
         // Same start as the case before; here 5, 6 and 12 must survive, since West's 2H takes the
         // pass out of the sequence.
         later::points(SOUTH, 5, 6, 12);
       },
       "P", {NORTH, EAST}, Pts{5, 6, 12}, {}, handed_on},
      {"1D 1H 1S 2C: five or six clubs, a minimum",
       {"1D", "P", "1H", "P", "1S", "P"},
       [] {
         no_role();
         // Two clubs is the highest count tested that still lets 2C be read on its own; with
         // three, in the next case, it is handed on.
         later::least(NORTH, CLUBS, 2);
         // A deliberately wide range, 0 to 30, so that the expected bounds must come from the
         // reading: here the least rises to 6 and the most falls to 10.
         later::points(SOUTH, 0, 8, 30);
       },
       "2C", {NORTH, WEST}, Pts{6, kAny, 10, 23}, {{CLUBS, 5, 5, 6}, {HEARTS, -99, -99, 5}, {SPADES, -99, -99, 3}},
       handled},
      {"1D 1H 1S 2C with three clubs shown by the opener: no sequence",
       {"1D", "P", "1H", "P", "1S", "P"},
       [] {
         no_role();
         later::least(NORTH, CLUBS, 3);
       },
       "2C", {NORTH}, Pts{}, {}, handed_on},
      {"1C 1D 1H 2D: diamonds rebid, hearts and spades short below 1S",
       {"1C", "P", "1D", "P", "1H", "P"},
       [] {
         no_role();
         later::points(SOUTH, 0, 8, 30);
       },
       "2D", {NORTH, EAST}, Pts{kAny, kAny, 11, 24},
       {{DIAMONDS, 5, 5, -99}, {CLUBS, -99, -99, 3}, {HEARTS, -99, -99, 3}, {SPADES, -99, -99, 3}}, handled},
      {"1C 1D 1S 2D: hearts not limited over 1S",
       {"1C", "P", "1D", "P", "1S", "P"},
       [] {
         no_role();
         later::points(SOUTH, 0, 8, 30);
       },
       "2D", {NORTH, EAST}, Pts{kAny, kAny, 11, 24}, {{DIAMONDS, 5, 5, -99}, {SPADES, -99, -99, 3}},
       [] {
         handled();
         // Hearts must stay open above three here, whereas the same 2D over 1H caps them at three.
         EXPECT_GT(MGLG[NORTH][SOUTH][HEARTS], 3);
       }},
      {"1C 1H 1S 2D: four diamonds and five hearts after a club opening",
       {"1C", "P", "1H", "P", "1S", "P"},
       [] {
         no_role();
         later::least(NORTH, DIAMONDS, 2);
         later::points(SOUTH, 0, 8, 30);
       },
       "2D", {NORTH, WEST}, Pts{6, 7, 10, 23}, {{DIAMONDS, 4, 4, 6}, {HEARTS, 5, 5, 7}, {SPADES, -99, -99, 3}}, handled},
      {"1H 1S 1NT 2D: five diamonds, spades no longer than five",
       {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, DIAMONDS, 0);
         later::points(SOUTH, 0, 8, 30);
       },
       "2D", {NORTH, WEST}, Pts{6, 7, 10, 23}, {{DIAMONDS, 5, 5, 6}, {SPADES, -99, -99, 5}}, handled},
      {"1H 1S 1NT 2D with three diamonds shown by the opener: no sequence",
       {"1H", "P", "1S", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, DIAMONDS, 3);
       },
       "2D", {NORTH}, Pts{}, {}, handed_on},
      {"1C 1S X, 2H over 2C: five hearts, 11 points, partner forced",
       {"1C", "1S", "X", "P", "2C", "P"},
       [] {
         no_role();
         later::least(NORTH, HEARTS, 2);
         later::least(EAST, HEARTS, 2);
         later::least(WEST, HEARTS, 2);
         // Three hearts is the least South may have shown for this reading; the case below has
         // two. The other hands hold two each, so five for South still fits: 2 + 2 + 2 + 5 = 11 of
         // 13.
         later::least(SOUTH, HEARTS, 3);
         later::points(SOUTH, 0, 8, 30);
       },
       "2H", {NORTH, EAST}, Pts{11, kAny, kAny, 24}, {{HEARTS, 5, 5, -99}},
       [] {
         handled();
         EXPECT_TRUE(RF[NORTH]);
       }},
      {"1C 1S X, 2H over 2C with only two hearts shown: no sequence",
       {"1C", "1S", "X", "P", "2C", "P"},
       [] {
         no_role();
         later::least(SOUTH, HEARTS, 2);
       },
       "2H", {NORTH}, Pts{}, {}, handed_on},
      {"1H 1S 2C 2H: preference with two or three hearts",
       {"1H", "P", "1S", "P", "2C", "P"},
       [] {
         no_role();
         // Five hearts opposite make two enough for a preference; with four shown, the next case
         // hands the call on.
         later::least(NORTH, HEARTS, 5);
         later::points(SOUTH, 0, 8, 30);
       },
       "2H", {NORTH, EAST}, Pts{6, 8, 11, 24}, {{HEARTS, 2, 2, 3}, {CLUBS, -99, -99, 4}, {DIAMONDS, -99, -99, 4}},
       handled},
      {"1H 1S 2C 2H when the opener may hold four hearts only: no sequence",
       {"1H", "P", "1S", "P", "2C", "P"},
       [] {
         no_role();
         later::least(NORTH, HEARTS, 4);
       },
       "2H", {NORTH}, Pts{}, {}, handed_on},
      {"Stayman, 2D, 2H: five hearts, four spades, weak",
       {"1NT", "P", "2C", "P", "2D", "P"},
       [] {
         stayman();
         later::points(SOUTH, 5, 6, 12);
       },
       "2H", {NORTH, WEST}, Pts{2, 4, 8, 26}, {{HEARTS, 5, 5, 5}, {SPADES, 4, 4, 4}}, handled},
      {"1C 1S X, jump to 3C: four clubs at least, 12 points, forcing",
       {"1C", "1S", "X", "P", "1NT", "P"},
       [] {
         no_role();
         // The opener's clubs decide how many South promises: three opposite ask for four, five
         // opposite ask for three, and two give no sequence at all.
         later::least(NORTH, CLUBS, 3);
         later::points(SOUTH, 0, 8, 30);
       },
       "3C", {NORTH, WEST}, Pts{12, 13, kAny, 20}, {{CLUBS, 4, -99, -99}},
       [] {
         handled();
         EXPECT_TRUE(RF[NORTH]);
         // The units digit of a fit is its suit, clubs being 1, so 11 stands for clubs. The first
         // index is the viewer, the second the player.
         EXPECT_GE(GFIT[NORTH][SOUTH], 11);
         EXPECT_GE(GFIT[WEST][NORTH], 11);
       }},
      {"1C 1S X, jump to 3C over five clubs: three will do",
       {"1C", "1S", "X", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, CLUBS, 5);
         later::points(SOUTH, 0, 8, 30);
       },
       "3C", {NORTH, WEST}, Pts{12, 13}, {{CLUBS, 3, -99, -99}}, handled},
      {"1C 1S X, jump to 3C without club support: no sequence",
       {"1C", "1S", "X", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, CLUBS, 2);
       },
       "3C", {NORTH}, Pts{}, {}, handed_on},
      // Only the first viewer reads it so: the game force it sets makes 2H forcing for the next ones.
      {"1C 1S 1NT 3H: five spades and four hearts, game forcing",
       {"1C", "P", "1S", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, HEARTS, 3);
         later::points(SOUTH, 0, 8, 30);
       },
       "3H", {NORTH}, Pts{12, 13, kAny, 20}, {{HEARTS, 4, -99, -99}, {SPADES, 5, 5, -99}},
       [] {
         handled();
         EXPECT_TRUE(RF[NORTH]);
         // The game force binds both partners, while the one-round force is checked on the opener,
         // who must answer.
         EXPECT_TRUE(MF[NORTH]);
         EXPECT_TRUE(MF[SOUTH]);
       }},
      {"1C 1S 1NT 3H opposite four hearts: no sequence",
       {"1C", "P", "1S", "P", "1NT", "P"},
       [] {
         no_role();
         later::least(NORTH, HEARTS, 4);
       },
       "3H", {NORTH}, Pts{}, {}, handed_on},
      {"Stayman, 2D, 2NT: no sequence, read by the later-calls rules",
       {"1NT", "P", "2C", "P", "2D", "P"}, stayman, "2NT", {NORTH}, Pts{}, {}, handed_on},
  };
  later::run_table(cases);
}

// A responder who passed and now bids over the overcall: North's likeliest 17 points.
void passed_hand(real southMost, real northLeast) {
  // Sets the two values the cases turn on: South's greatest points, which added to North's 17
  // choose the strong or weak form, and North's least, which can rule out the cap.
  no_role();
  RF[SOUTH] = false;
  later::points(NORTH, northLeast, 17, 21);
  later::likely(NORTH, 17, SOUTH);
  later::points(SOUTH, 0, 4, southMost);
}

// The cap can lift South's greatest points as well as limit them: after the pass they stand at 5
// or 6, and the bid moves them to 11 or 10. Where no cap applies, the old figure must remain.
TEST_F(Reres, PassedResponderOverAnOvercall) {
  const std::vector<Case> cases = {
      {"2NT, 17 + 5 below 23: at most 28 - 17 = 11 points, and a spade stopper",
       {"1H", "1S", "P", "P", "2C", "P"}, [] { passed_hand(5, 11); }, "2NT", {NORTH, EAST}, Pts{kAny, kAny, 11}, {},
       [] { EXPECT_EQ(STOPS[SOUTH][SPADES], 2); }},
      {"2NT, 17 + 6 = 23: the weak form, at most 10 and no stopper",
       {"1H", "1S", "P", "P", "2C", "P"}, [] { passed_hand(6, 11); }, "2NT", {NORTH, EAST}, Pts{kAny, kAny, 10}, {},
       [] { EXPECT_EQ(STOPS[SOUTH][SPADES], 0); }},
      {"2NT, weak form, but the opener showed 15: nothing capped",
       {"1H", "1S", "P", "P", "2C", "P"}, [] { passed_hand(6, 15); }, "2NT", {NORTH, EAST}, Pts{kAny, kAny, 6}, {},
       nullptr},
      {"a jump in a new suit is the strong form too",
       {"1H", "1S", "P", "P", "2C", "P"},
       [] {
         // 17 + 5 = 22 stays below 23, so the strong form gives 28 - 17 = 11 again. 3D is a jump
         // because 2D was available over 2C.
         passed_hand(5, 11);
         later::least(NORTH, DIAMONDS, 0);
       },
       "3D", {NORTH, EAST}, Pts{kAny, kAny, 11}, {}, [] { EXPECT_EQ(STOPS[SOUTH][SPADES], 2); }},
      {"over a 1NT overcall no cap applies",
       {"1H", "1NT", "P", "P", "2C", "P"}, [] { passed_hand(5, 11); }, "2NT", {NORTH, EAST}, Pts{kAny, kAny, 5}, {},
       [] { EXPECT_EQ(STOPS[SOUTH][SPADES], 0); }},
  };
  later::run_table(cases);
}

}  // namespace
