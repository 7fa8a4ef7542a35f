#include <gtest/gtest.h>

#include "game/vars.h"
#include "response_fixture.h"

namespace {

using response::rule_answer;
using response::run;

TEST(Response, OneClubOpponentSilent) {
  run({
      // five diamonds: 1D
      {{"A73.K83.Q82.KQ72", "Q964.J96.K94.J96", "KJ2.Q54.AJ753.54", "T85.AT72.T6.AT83", 1}, {"1C", "P"}, "1D"},
      // six diamonds, no major, 15 points: the jump
      {{"A73.K83.Q82.KQ72", "QT85.AJ96.T6.J96", "K2.54.AKJ753.A54", "J964.QT72.94.T83", 1}, {"1C", "P"}, "2D"},
      // four diamonds first, four hearts waiting
      {{"A73.K83.Q82.KQ72", "QT85.A96.K94.AT8", "K2.QJ54.AJ75.654", "J964.T72.T63.J93", 1}, {"1C", "P"}, "1D"},
      // 4-4 red, 4 points: the 1H becomes 1D
      {{"A73.K83.Q82.KQ72", "QT85.A96.AT4.AT8", "K2.QJ54.J765.654", "J964.T72.K93.J93", 1}, {"1C", "P"}, "1D"},
      // four hearts, three diamonds
      {{"A73.K83.Q82.KQ72", "QT85.A96.AT73.J9", "K2.QJ54.J65.6543", "J964.T72.K94.AT8", 1}, {"1C", "P"}, "1H"},
      // four spades, 7 points
      {{"A73.K83.Q82.KQ72", "QT8.A962.K94.AT8", "K542.QJ5.J75.654", "J96.T74.AT63.J93", 1}, {"1C", "P"}, "1S"},
      // five clubs, under 9 points: the pre-emptive raise
      {{"A73.K83.Q82.KQ72", "KJ96.Q962.K94.T8", "542.J5.J75.AJ654", "QT8.AT74.AT63.93", 1}, {"1C", "P"}, "3C"},
      // six clubs, 9 points, vhcp 26: no two-level raise (it needs 27)
      {{"A73.K83.Q82.KQ72", "KJ96.Q962.J963.9", "542.J5.K5.AJ8654", "QT8.AT74.AT74.T3", 1}, {"1C", "P"}, "1NT"},
      // six clubs, 12 points: the two-level raise
      {{"A73.K83.Q82.KQ72", "KJ96.Q962.T753.T", "542.J5.AK.A98654", "QT8.AT74.J964.J3", 1}, {"1C", "P"}, "2C"},
      // six clubs, 2 points: no raise, vhcp under 22
      {{"A73.K83.Q82.KQ72", "KJ96.Q962.KT63.T", "542.J5.75.J98654", "QT8.AT74.AJ94.A3", 1}, {"1C", "P"}, "P"},
      // 6 points of jacks: the pass for vhcp under 22 gives way to 1NT
      {{"A73.K83.Q82.KQ72", "KT85.T74.AT63.T8", "J42.QJ5.J75.J654", "Q96.A962.K94.A93", 1}, {"1C", "P"}, "1NT"},
      // 8 points balanced
      {{"A73.K83.Q82.KQ72", "KJ96.Q94.AT63.T8", "542.J65.K75.A654", "QT8.AT72.J94.J93", 1}, {"1C", "P"}, "1NT"},
      // 10 points: 2NT needs more than 10.5
      {{"A73.K83.Q82.KQ72", "KT85.J94.AT63.T8", "J42.Q65.K75.A654", "Q96.AT72.J94.J93", 1}, {"1C", "P"}, "1NT"},
      // 11 points
      {{"A73.K83.Q82.KQ72", "KT85.T74.AT63.T8", "Q42.QJ5.K75.A654", "J96.A962.J94.J93", 1}, {"1C", "P"}, "2NT"},
      // 14 points
      {{"A73.K83.Q82.KQ72", "QT85.J94.AT63.T8", "K42.A65.K75.A654", "J96.QT72.J94.J93", 1}, {"1C", "P"}, "3NT"},
      // a bust
      {{"A73.K83.Q82.KQ72", "KJ96.QT7.AJ94.A8", "542.654.75.J9654", "QT8.AJ92.KT63.T3", 1}, {"1C", "P"}, "P"},
  });
}

// The negative double and the trap pass come before the rules of the opening.
TEST(Response, OneClubOverAnOvercall) {
  run({
      // four diamonds and four spades over 1H: the negative double
      {{"A73.K83.Q82.KQ72", "Q96.AQJT976.K96.", "KJ54.54.AJ54.654", "T82.2.T73.AJT983", 1}, {"1C", "1H"}, "X"},
      // five spades, 9 points: 1S instead of the double
      {{"A73.K83.Q82.KQ72", "Q96.AQJT974.K96.", "KJ542.5.AJ54.654", "T8.62.T73.AJT983", 1}, {"1C", "1H"}, "1S"},
      // five hearts behind the overcaller: the trap pass
      {{"A73.K83.Q82.KQ72", "KJ96.76542.AT73.", "54.AQJT9.J54.654", "QT82..K96.AJT983", 1}, {"1C", "1H"}, "P"},
      // four hearts with 6 points in them, no five-card major: the trap pass
      {{"A73.K83.Q82.KQ72", "KT82.J76542.K96.", "J54.AQT9.J54.654", "Q96..AT73.AJT983", 1}, {"1C", "1H"}, "P"},
      // four hearts with 3 points in them: no trap pass; 1NT with the stopper
      {{"A73.K83.Q82.KQ72", "QT82.A76542.K96.", "K54.QJT9.J54.654", "J96..AT73.AJT983", 1}, {"1C", "1H"}, "1NT"},
      // 9 points over the 1NT overcall, no void
      {{"AQ73.KQ83.82.A72", "J96.AT7.AT73.J96", "K54.654.QJ54.K54", "T82.J92.K96.QT83", 1}, {"1C", "1NT"}, "X"},
      // four clubs, 6 points over 1NT: no suit to count in no trump, no rule
      {{"AQ73.KQ83.82.A72", "KT6.AT6.AJ96.K96", "854.754.K54.QJ54", "J92.J92.QT73.T83", 1}, {"1C", "1NT"}, "-"},
      // four clubs, 7 points over 1H
      {{"AQ73.KQ83.82.A72", "J96.AJT972.AQ96.", "K54.654.J54.QJ54", "T82..KT73.KT9863", 1}, {"1C", "1H"}, "2C"},
      // four clubs, 11 points over 1H
      {{"AQ73.KQ83.82.A72", "J96.AJT972.KT75.", "K54.654.AJ4.QJ54", "T82..Q963.KT9863", 1}, {"1C", "1H"}, "3C"},
      // seven clubs, a singleton, 12 points and few losers: 4C
      {{"AQ73.KQ83.82.A72", "KT84.AJT9762.J9.", "5.54.AQ4.KQJ8543", "J962..KT7653.T96", 1}, {"1C", "1H"}, "4C"},
      // five clubs, a singleton, 12 points and few losers: the raise becomes the cue bid
      {{"AQ73.KQ83.82.A72", "KT84.AJT9762.T7.", "5.54.AKJ54.KJT85", "J962..Q963.Q9643", 1}, {"1C", "1H"}, "2H"},
      // four clubs, 14 points: too strong for 3C, the cue bid
      {{"AQ73.KQ83.82.A72", "T85.AJT972.QT75.", "KJ4.654.AK4.QJ54", "962..J963.KT9863", 1}, {"1C", "1H"}, "2H"},
      // four hearts, three diamonds, 11 points over 1S
      {{"AQ73.KQ83.82.A72", "KJT982.A92.J963.", "654.J654.AK4.QJ5", ".T7.QT75.KT98643", 1}, {"1C", "1S"}, "X"},
      // five diamonds, 9 points over 1S
      {{"AQ73.KQ83.82.A72", "KJT982.A94.QT6.K", "654.J65.AK954.J5", ".T72.J73.QT98643", 1}, {"1C", "1S"}, "2D"},
      // five diamonds, 13 points over 1S
      {{"AQ73.KQ83.82.A72", "KJT982.A94.J96.Q", "654.J65.AKQ54.K5", ".T72.T73.JT98643", 1}, {"1C", "1S"}, "3D"},
      // 8 points, spade king: 1NT
      {{"AQ73.KQ83.82.A72", "JT9862.A94.AJ73.", "K54.J65.Q954.J54", ".T72.KT6.KQT9863", 1}, {"1C", "1S"}, "1NT"},
      // 12 points without a fit or a club raise: the cue bid
      {{"AQ73.KQ83.82.A72", "KT8.T97642.AT73.", "654.AJ5.KQ54.Q54", "J92..J96.KJT9863", 1}, {"1C", "1H"}, "2H"},
  });
}

TEST(Response, OneDiamond) {
  run({
      // four hearts, 7 points
      {{"A73.K83.AJ82.872", "QT82.T72.Q93.KT6", "K54.QJ54.654.J54", "J96.A96.KT7.AQ93", 1}, {"1D", "P"}, "1H"},
      // four hearts and five clubs with 15 points: not 1H but 2C
      {{"A73.K83.AJ82.872", "QT84.A96.KT73.T6", "K5.QJ54.54.AKJ54", "J962.T72.Q96.Q93", 1}, {"1D", "P"}, "2C"},
      // four spades, 6 points
      {{"A73.K83.AJ82.872", "Q96.AJ92.Q93.KT6", "KJ54.654.654.Q54", "T82.QT7.KT7.AJ93", 1}, {"1D", "P"}, "1S"},
      // four spades and five clubs with 16 points: not 1S but 2C
      {{"A73.K83.AJ82.872", "J96.AJ962.T73.T6", "KQ54.5.K54.AQJ54", "T82.QT74.Q96.K93", 1}, {"1D", "P"}, "2C"},
      // 5 points, vhcp 14
      {{"A73.K83.AJ82.872", "KT82.J96.KT7.AQ9", "Q54.Q54.654.J654", "J96.AT72.Q93.KT3", 1}, {"1D", "P"}, "P"},
      // five diamonds, 7 points: the pre-emptive raise
      {{"A73.K83.AJ82.872", "KJ92.J96.T7.AQT6", "654.Q54.KQ543.54", "QT8.AT72.96.KJ93", 1}, {"1D", "P"}, "3D"},
      // four diamonds, 6 points: no raise, and 1NT needs more than 6
      {{"A73.K83.AJ82.872", "KJ92.J96.Q96.KT6", "654.Q54.K543.J54", "QT8.AT72.T7.AQ93", 1}, {"1D", "P"}, "P"},
      // four diamonds, 7 points: 1NT
      {{"A73.K83.AJ82.872", "KJ92.J96.Q96.KT6", "654.Q54.K543.Q54", "QT8.AT72.T7.AJ93", 1}, {"1D", "P"}, "1NT"},
      // four clubs, 13 points
      {{"A73.K83.AJ82.872", "QT82.J96.Q96.KT6", "K54.Q54.K54.AJ54", "J96.AT72.T73.Q93", 1}, {"1D", "P"}, "2NT"},
      // four clubs, 14 points
      {{"A73.K83.AJ82.872", "QT82.J96.Q96.KT6", "K54.Q54.K54.AQ54", "J96.AT72.T73.J93", 1}, {"1D", "P"}, "3NT"},
      // four clubs, 9 points
      {{"A73.K83.AJ82.872", "QT82.QT7.Q96.AT6", "K54.654.K54.QJ54", "J96.AJ92.T73.K93", 1}, {"1D", "P"}, "1NT"},
      // four clubs, 8 points over 1NT: no rule
      {{"A73.K83.AJ82.872", "QT82.J96.KT7.AT6", "K54.Q54.654.QJ54", "J96.AT72.Q93.K93", 1}, {"1D", "1NT"}, "-"},
      // 11 points over 1NT, no void
      {{"A73.K83.AJ82.872", "QT82.J96.K96.AT6", "K54.Q54.Q54.QJ54", "J96.AT72.T73.K93", 1}, {"1D", "1NT"}, "X"},
      // four hearts and four diamonds, 7 points over 1NT: no suit to count in no trump, no rule
      {{"A73.K83.AJ82.872", "KJ92.J92.T6.AJ94", "854.Q754.Q954.K5", "QT6.AT6.K73.QT63", 1}, {"1D", "1NT"}, "-"},
      // four small spades and four diamonds, 9 points over 1S
      {{"A73.K83.AJ82.872", "KQJT82.AT72.96.A", "9654.Q54.KQ54.Q5", ".J96.T73.KJT9643", 1}, {"1D", "1S"}, "2D"},
      // four small spades and four diamonds, 12 points over 1S
      {{"A73.K83.AJ82.872", "KQJT82.QT72.96.A", "9654.A54.KQ54.Q5", ".J96.T73.KJT9643", 1}, {"1D", "1S"}, "3D"},
      // four hearts, three clubs, 12 points over 1S
      {{"A73.K83.AJ82.872", "KQJT982.T72.T73.", "654.AJ54.K54.KJ5", ".Q96.Q96.AQT9643", 1}, {"1D", "1S"}, "X"},
      // 12 points, nothing to show over 1H: the cue bid
      {{"A73.K83.AJ82.872", "KJ92.AJT976.Q96.", "654.Q54.K54.AQ54", "QT8.2.T73.KJT963", 1}, {"1D", "1H"}, "2H"},
      // 5 points over 3C
      {{"A73.K83.AJ82.872", "KJ8.AT7..AKQJT93", "9654.Q54.K54.654", "QT2.J962.QT9763.", 1}, {"1D", "3C"}, "P"},
      // 7 points over 3C: no rule
      {{"A73.K83.AJ82.872", "KJ8.AT7..AKJT963", "9654.Q54.K54.Q54", "QT2.J962.QT9763.", 1}, {"1D", "3C"}, "-"},
  });
}

TEST(Response, OneHeartAndOneSpade) {
  run({
      // three hearts, 7 points: the single raise
      {{"A73.AK832.Q82.72", "QT82.T7.AT7.AQ96", "K54.Q54.J654.J54", "J96.J96.K93.KT83", 1}, {"1H", "P"}, "2H"},
      // three hearts, 12 points: the limit raise
      {{"A73.AK832.Q82.72", "QT82.T7.K94.AJ96", "K54.Q54.AJ65.Q54", "J96.J96.T73.KT83", 1}, {"1H", "P"}, "3H"},
      // four hearts, 13 points, one ace: the game raise
      {{"A73.AK832.Q82.72", "QT82.96.T73.KT85", "K54.QJ54.AJ65.Q4", "J96.T7.K94.AJ963", 1}, {"1H", "P"}, "4H"},
      // four hearts, a singleton spade, 16 points: the splinter
      {{"A73.AK832.Q82.72", "KJ962.96.953.J96", "5.QJ54.AKJ6.KQ54", "QT84.T7.T74.AT83", 1}, {"1H", "P"}, "3S"},
      // three hearts, 4-3-3-3, 18 points: 3NT
      {{"A73.AK832.Q82.72", "QT82.T7.T753.J96", "K54.Q54.AKJ.KQ54", "J96.J96.964.AT83", 1}, {"1H", "P"}, "3NT"},
      // four hearts and four clubs, 14 points, two aces: a new suit before the game
      {{"A73.AK832.Q82.72", "QT82.T7.J963.Q96", "K54.Q654.A5.AJ54", "J96.J9.KT74.KT83", 1}, {"1H", "P"}, "2C"},
      // four spades, two hearts
      {{"A73.AK832.Q82.72", "Q96.QT7.AT7.AJ96", "KJ54.54.J654.Q54", "T82.J96.K93.KT83", 1}, {"1H", "P"}, "1S"},
      // five spades
      {{"A73.AK832.Q82.72", "Q82.J96.K94.AJ96", "KJ954.54.J65.Q54", "T6.QT7.AT73.KT83", 1}, {"1H", "P"}, "1S"},
      // five spades, 2 points: 1S needs spades plus points of 9
      {{"A73.AK832.Q82.72", "KT2.J96.K94.AQT8", "J9654.54.J65.654", "Q8.QT7.AT73.KJ93", 1}, {"1H", "P"}, "P"},
      // four spades, five clubs, 16 points: the long minor first
      {{"A73.AK832.Q82.72", "Q96.QT74.J94.Q96", "KJ54.5.A65.AKJ54", "T82.J96.KT73.T83", 1}, {"1H", "P"}, "2C"},
      // five clubs, 11 points
      {{"A73.AK832.Q82.72", "QT82.J96.K94.K96", "K54.54.J65.AQJ54", "J96.QT7.AT73.T83", 1}, {"1H", "P"}, "2C"},
      // 3 points
      {{"A73.AK832.Q82.72", "KJ82.J96.K93.KT8", "954.54.J654.Q654", "QT6.QT7.AT7.AJ93", 1}, {"1H", "P"}, "P"},
      // 6 points, vhcp 17: the pass (under 21)
      {{"A73.AK832.Q82.72", "QT82.J96.K93.KT8", "K54.54.J654.Q654", "J96.QT7.AT7.AJ93", 1}, {"1H", "P"}, "P"},
      // 8 points, no fit: 1NT (tail)
      {{"A73.AK832.Q82.72", "QT82.J96.K93.Q96", "K54.54.J654.KJ54", "J96.QT7.AT7.AT83", 1}, {"1H", "P"}, "1NT"},
      // 11 points, no fit (tail)
      {{"A73.AK832.Q82.72", "QT82.J96.T73.KT8", "K54.54.AJ54.Q654", "J96.QT7.K96.AJ93", 1}, {"1H", "P"}, "2NT"},
      // five hearts, 9 points
      {{"AK832.A73.Q82.72", "QT7.T82.KT7.AT84", "54.KQJ54.654.QJ5", "J96.96.AJ93.K963", 1}, {"1S", "P"}, "2H"},
      // four hearts, four clubs, 11 points: the two-level minor
      {{"AK832.A73.Q82.72", "QT7.J96.AT73.K96", "54.KQ54.K65.QJ54", "J96.T82.J94.AT83", 1}, {"1S", "P"}, "2C"},
      // three spades and five hearts, 8 points: the raise, not 2H
      {{"AK832.A73.Q82.72", "J96.T8.AT73.KJ96", "Q54.KQ654.J65.54", "T7.J92.K94.AQT83", 1}, {"1S", "P"}, "2S"},
      // three spades and five hearts, 14 points, no shortness: 3NT from the game raise
      {{"AK832.A73.Q82.72", "J96.T8.J953.KJ96", "Q54.KQ654.AK6.54", "T7.J92.T74.AQT83", 1}, {"1S", "P"}, "3NT"},
      // 6 points, vhcp 16.5
      {{"AK832.A73.Q82.72", "QT7.K96.AT7.AJ96", "54.QJ54.J654.Q54", "J96.T82.K93.KT83", 1}, {"1S", "P"}, "P"},
      // 7 points, vhcp 18.5: the pass needs fewer than 6.5 points
      {{"AK832.A73.Q82.72", "Q96.K96.AT7.AJ96", "J4.QJ54.J654.Q54", "T75.T82.K93.KT83", 1}, {"1S", "P"}, "1NT"},
      // 8 points, no fit
      {{"AK832.A73.Q82.72", "QT7.KT8.AT7.AJ96", "54.Q654.K654.K54", "J96.J92.J93.QT83", 1}, {"1S", "P"}, "1NT"},
      // 14 points, no fit, nothing to bid: 2C (tail)
      {{"AK832.A73.Q82.72", "QT7.QT82.T73.QT8", "54.K65.AK65.A654", "J96.J94.J94.KJ93", 1}, {"1S", "P"}, "2C"},
  });
}

// The corrections every response passes, and the answers to a double of partner's suit.
TEST(Response, TheCommonTailAndTheDouble) {
  run({
      // six spades and 16 points: 1S becomes 2S
      {{"973.KQ83.K82.AQ2", "Q6.J962.J96.KT86", "AKJ854.A5.A54.54", "T2.T74.QT73.J973", 1}, {"1C", "P"}, "2S"},
      // five clubs, 12 points over 1S
      {{"A73.K83.AJ82.872", "KQJT986.AT72.T7.", "54.Q54.K54.AKJ54", "2.J96.Q963.QT963", 1}, {"1D", "1S"}, "2C"},
      // the same over the jump overcall 2S: the 2C is dropped
      {{"A73.K83.AJ82.872", "KQJT986.AT72.T7.", "54.Q54.K54.AKJ54", "2.J96.Q963.QT963", 1}, {"1D", "2S"}, "-"},
      // five spades over 2C: 1S raised to 2S
      {{"A73.K83.AJ82.872", "Q82.J96.K.AQJT96", "KJ954.Q54.54.K54", "T6.AT72.QT9763.3", 1}, {"1D", "2C"}, "2S"},
      // five clubs and 15 points after the double: the raise becomes a redouble
      {{"A73.K83.Q82.KQ72", "QT82.J962.J96.T6", "K54.A5.K54.AJ954", "J96.QT74.AT73.83", 1}, {"1C", "X"}, "XX"},
      // five clubs and 9 points after the double: the raise goes to the three level
      {{"A73.K83.Q82.KQ72", "QT82.QT62.K96.T6", "K54.95.J54.AJ954", "J96.AJ74.AT73.83", 1}, {"1C", "X"}, "3C"},
      // 13 points and four spades after the double: no redouble, no rule
      {{"A73.AK832.Q82.72", "Q96.QT7.A963.Q96", "KJ54.54.KJ5.AJ54", "T82.J96.T74.KT83", 1}, {"1H", "X"}, "-"},
  });
}

// The redouble test withdraws the redouble when seat 1's picture gives seat 2 six
// losers or more, which it always does before a slam bid; with fewer it stands.
TEST(Response, TheRedoubleStandsOnlyWithFewLosersInTheFixedCell) {
  const fixture::Table fits{"A73.AK832.Q82.72", "Q96.QT7.A963.Q96", "KJ54.54.KJ5.AJ54", "T82.J96.T74.KT83", 1};
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(fits, {"1H", "X"}));
  EXPECT_EQ(rule_answer(), "-");
  GLS[1][2] = 5.5;
  EXPECT_EQ(rule_answer(), "XX");
  EXPECT_EQ(fixture::engine_call(), "XX");
  // Three spades beside partner's hearts: no redouble whatever the cell says.
  const fixture::Table three{"A73.AK832.Q82.72", "Q962.J96.T73.Q96", "KJ5.54.KJ54.AJ54", "T84.QT7.A96.KT83", 1};
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(three, {"1H", "X"}));
  GLS[1][2] = 5.5;
  EXPECT_EQ(rule_answer(), "-");
}

}  // namespace
