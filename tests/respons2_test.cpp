#include <gtest/gtest.h>

#include "game/vars.h"
#include "response_fixture.h"

namespace {

using response::run;

TEST(Response, OneNoTrump) {
  run({
      // four spades, 9 points: Stayman
      {{"AQ3.A93.K82.Q872", "T86.KT72.QT7.AT6", "KJ54.Q54.654.K54", "972.J86.AJ93.J93", 1}, {"1NT", "P"}, "2C"},
      // four hearts, 7 points, more losers than vhcp: no Stayman
      {{"AQ3.A93.K82.Q872", "K972.T72.T73.KT6", "J54.QJ54.QJ54.54", "T86.K86.A96.AJ93", 1}, {"1NT", "P"}, "P"},
      // four small spades in a 4-3-3-3, 11 points: no Stayman, 3NT
      {{"AQ3.A93.K82.Q872", "KT7.K862.T75.AT6", "8654.QJ5.AJ4.K54", "J92.T74.Q963.J93", 1}, {"1NT", "P"}, "3NT"},
      // 4-3-3-3 with 7 points: pass
      {{"AQ3.A93.K82.Q872", "T86.KT72.QT7.AT6", "KJ54.Q54.654.J54", "972.J86.AJ93.K93", 1}, {"1NT", "P"}, "P"},
      // five spades, four hearts, 3 points: Stayman
      {{"AQ3.A93.K82.Q872", "K82.J82.QT73.KT6", "J9654.Q654.54.54", "T7.KT7.AJ96.AJ93", 1}, {"1NT", "P"}, "2C"},
      // five-five in the majors, vhcp under 23: Stayman
      {{"AQ3.A93.K82.Q872", "T72.T7.AJ96.AJ95", "KJ954.QJ654.54.4", "86.K82.QT73.KT63", 1}, {"1NT", "P"}, "2C"},
      // five-five in the majors, vhcp 23 and more: the transfer to spades
      {{"AQ3.A93.K82.Q872", "972.86.QT75.AJ95", "KJT54.KJT54.A4.4", "86.Q72.J963.KT63", 1}, {"1NT", "P"}, "2H"},
      // five hearts: the transfer
      {{"AQ3.A93.K82.Q872", "KT86.K82.QT7.AT6", "54.QJ654.654.J54", "J972.T7.AJ93.K93", 1}, {"1NT", "P"}, "2D"},
      // five spades: the transfer
      {{"AQ3.A93.K82.Q872", "T72.QT72.QT7.AT6", "KJ954.54.654.J54", "86.KJ86.AJ93.K93", 1}, {"1NT", "P"}, "2H"},
      // five-five in the minors: the minor ask
      {{"AQ3.A93.K82.Q872", "KT862.QT72.T7.A9", "5.54.AQ654.KJ654", "J974.KJ86.J93.T3", 1}, {"1NT", "P"}, "2S"},
      // six clubs, vhcp well above the losers
      {{"AQ3.A93.K82.Q872", "KT862.QT7.QT73.9", "5.654.A54.AKJ654", "J974.KJ82.J96.T3", 1}, {"1NT", "P"}, "3C"},
      // 9 points, no major: 2NT
      {{"AQ3.A93.K82.Q872", "K972.J86.AT7.AT6", "J54.K54.Q654.K54", "T86.QT72.J93.J93", 1}, {"1NT", "P"}, "2NT"},
      // 12 points, no major: 3NT
      {{"AQ3.A93.K82.Q872", "J972.J86.A96.AT6", "K54.K54.QJ54.K54", "T86.QT72.T73.J93", 1}, {"1NT", "P"}, "3NT"},
      // two doubletons in the majors, 9 points: the 2NT becomes a pass
      {{"AKQ.A93.J82.J872", "J973.KJ86.A7.KT4", "54.54.KQ9654.A95", "T862.QT72.T3.Q63", 1}, {"1NT", "P"}, "P"},
      // 15 points, no major: no 3NT (it needs fewer than 15), 2C
      {{"AQ3.A93.K82.Q872", "T862.T75.A96.AT6", "KJ4.KQ4.QJ54.K54", "975.J862.T73.J93", 1}, {"1NT", "P"}, "2C"},
      // 2 points
      {{"AQ3.A93.K82.Q872", "KT72.QT7.AT7.AT6", "854.654.J654.J54", "J96.KJ82.Q93.K93", 1}, {"1NT", "P"}, "P"},
      // four hearts, 9 points over 2H: the double
      {{"AQ3.A93.K82.Q872", "J972.QT8762.J96.", "K54.KJ54.Q54.654", "T86..AT73.AKJT93", 1}, {"1NT", "2H"}, "X"},
      // king-queen doubleton of hearts, 10 points over 2H: 2NT
      {{"AQ3.A93.K82.Q872", "J972.JT87652.Q9.", "K54.KQ.J654.J654", "T86.4.AT73.AKT93", 1}, {"1NT", "2H"}, "2NT"},
      // 10 points, no heart honour over 2H: the cue bid
      {{"AQ3.A93.K82.Q872", "J972.KQJT872.T7.", "K54.54.QJ54.K654", "T86.6.A963.AJT93", 1}, {"1NT", "2H"}, "3H"},
      // 5 points over 2H
      {{"AQ3.A93.K82.Q872", "KT72.KQJT872.J9.", "854.54.Q654.K654", "J96.6.AT73.AJT93", 1}, {"1NT", "2H"}, "P"},
      // five spades, vhcp 9 below the losers over 2D
      {{"AQ3.A93.K82.Q872", "T72.Q862.AJT976.", "KJ954.J4.Q54.654", "86.KT75.3.AKJT93", 1}, {"1NT", "2D"}, "2S"},
      // five clubs, vhcp 10 below the losers over 2H
      {{"AQ3.A93.K82.Q872", "KT82.KQJT872.J9.", "654.54.Q54.KJ954", "J97.6.AT763.AT63", 1}, {"1NT", "2H"}, "P"},
      // five hearts over 2H: the penalty double
      {{"AQ3.A93.K82.Q872", "KT86.KT762.AJ93.", "54.QJ854.654.K54", "J972..QT7.AJT963", 1}, {"1NT", "2H"}, "X"},
      // 9 points after the double: no rule
      {{"AQ3.A93.K82.Q872", "J972.T72.J96.AJ9", "K54.KJ54.Q54.654", "T86.Q86.AT73.KT3", 1}, {"1NT", "X"}, "-"},
  });
}

TEST(Response, TwoLevelOpeningsAndTwoNoTrump) {
  run({
      // 4 points: the negative 2D
      {{"AKQ3.AK3.AK2.K72", "T86.J972.T83.QT6", "J54.Q54.J654.854", "972.T86.Q97.AJ93", 1}, {"2C", "P"}, "2D"},
      // five hearts, 5 points: not negative, 2H
      {{"AKQ3.AK3.AK2.K72", "J972.86.J973.QT6", "54.QJ954.Q54.854", "T86.T72.T86.AJ93", 1}, {"2C", "P"}, "2H"},
      // 7 points, no five-card suit: 2NT
      {{"AKQ3.AK3.AK2.K72", "T86.T862.973.QT6", "J54.QJ4.QJ54.854", "972.975.T86.AJ93", 1}, {"2C", "P"}, "2NT"},
      // six clubs, 7 points: 3C
      {{"AKQ3.AK3.AK2.K72", "J972.T86.J975.A6", "54.Q54.Q4.QJ9854", "T86.J972.T863.T3", 1}, {"2C", "P"}, "3C"},
      // five clubs, 7 points: a minor of five stays 2D
      {{"AKQ3.AK3.AK2.K72", "J972.T86.J973.T4", "54.Q54.Q54.QJ985", "T86.J972.T86.A63", 1}, {"2C", "P"}, "2D"},
      // six clubs, 6 points: 2D
      {{"AKQ3.AK3.AK2.K72", "J972.T86.Q975.A6", "54.Q54.J4.QJ9854", "T86.J972.T863.T3", 1}, {"2C", "P"}, "2D"},
      // two spades, four hearts, 5 points over 2S: the double
      {{"AKQ3.AK3.AK2.K72", "JT98762.972.T83.", "54.QJ54.Q654.854", ".T86.J97.AQJT963", 1}, {"2C", "2S"}, "X"},
      // three spades, 5 points over 2S
      {{"AKQ3.AK3.AK2.K72", "JT9872.T862.T83.", "654.QJ5.Q654.854", ".974.J97.AQJT963", 1}, {"2C", "2S"}, "P"},
      // four diamonds over 3D: no double, pass
      {{"AKQ3.AK3.AK2.K72", "J972.974.JT9873.", "54.QJ5.Q654.Q854", "T86.T862..AJT963", 1}, {"2C", "3D"}, "P"},
      // two diamonds, three spades and four hearts over 3D: the double
      {{"AKQ3.AK3.AK2.K72", "T74.T86.QJT9876.", "J95.QJ54.54.Q854", "862.972.3.AJT963", 1}, {"2C", "3D"}, "X"},
      // nothing to show: 2H
      {{"A2.2.AKQ32.AKJ32", "KJ83.KT86.J97.T8", "9654.Q54.654.654", "QT7.AJ973.T8.Q97", 1}, {"2D", "P"}, "2H"},
      // six spades with 8 points: 2S
      {{"A2.2.AKQ32.AKJ32", "T73.KT863.T86.T8", "KQJ954.Q4.54.654", "86.AJ975.J97.Q97", 1}, {"2D", "P"}, "2S"},
      // six diamonds, 8 points: 2D becomes 3D
      {{"AKQ32.AKJ32.A2.2", "J974.975.96.AQT7", "5.Q4.KQJ854.8654", "T86.T86.T73.KJ93", 1}, {"2D", "P"}, "3D"},
      // seven clubs, 7 points: 2C raised to 3C
      {{"AKQ32.AKJ32.A2.2", "J974.T86.Q973.T7", "5.54.J54.KQJ8543", "T86.Q97.KT86.A96", 1}, {"2D", "P"}, "3C"},
      // king-jack-small of hearts over 2H: 2NT
      {{"A2.2.AKQ32.AKJ32", "KJ97.AQT98763.T.", "654.KJ5.9654.654", "QT83.4.J87.QT987", 1}, {"2D", "2H"}, "2NT"},
      // no heart stopper of that kind over 2H: pass
      {{"A2.2.AKQ32.AKJ32", "KJ97.AQJT9873.T.", "654.K54.9654.654", "QT83.6.J87.QT987", 1}, {"2D", "2H"}, "P"},
      // two spades, four hearts over 3S: the double
      {{"A2.2.AKQ32.AKJ32", "KQJT9876.AT86.J.", "54.QJ54.9654.Q54", "3.K973.T87.T9876", 1}, {"2D", "3S"}, "X"},
      // three hearts, 7 points
      {{"A3.KQJ854.854.72", "QT86.A3.AT3.AQ96", "K54.T76.QJ96.J54", "J972.92.K72.KT83", 1}, {"2H", "P"}, "3H"},
      // three hearts, 13 points
      {{"A3.KQJ854.854.72", "QT86.T3.AT72.KT8", "K54.A76.KJ6.Q654", "J972.92.Q93.AJ93", 1}, {"2H", "P"}, "4H"},
      // three hearts, 17 points: the 4H is left open
      {{"A3.KQJ854.854.72", "QT86.T3.Q962.KT8", "K54.A76.AKJ.Q654", "J972.92.T73.AJ93", 1}, {"2H", "P"}, "-"},
      // six spades, few losers: 1S raised to 2S
      {{"A3.KQJ854.854.72", "T72.T73.T73.AQT8", "KQJ964.2.AQJ.654", "85.A96.K962.KJ93", 1}, {"2H", "P"}, "2S"},
      // six spades over 2S: the bid equals the overcall, pass
      {{"A3.KQJ854.854.72", "T8752.A96.K962.K", "KQJ964.2.AQJ.654", ".T73.T73.AQJT983", 1}, {"2H", "2S"}, "P"},
      // three spades, 7 points
      {{"AQJ854.A3.854.72", "T3.KT86.AQ72.KT8", "K96.Q54.J96.J654", "72.J972.KT3.AQ93", 1}, {"2S", "P"}, "3S"},
      // three spades, 12 points
      {{"AQJ854.A3.854.72", "T3.QT86.AT72.KT8", "K76.K54.KJ6.Q654", "92.J972.Q93.AJ93", 1}, {"2S", "P"}, "4S"},
      // four spades, vhcp above 12: Stayman
      {{"AK3.AK3.KQ82.K72", "T86.QT82.J93.J96", "QJ54.654.654.Q54", "972.J97.AT7.AT83", 1}, {"2NT", "P"}, "3C"},
      // five hearts: the transfer
      {{"AK3.AK3.KQ82.K72", "QT86.Q82.J93.QT8", "54.J9654.654.654", "J972.T7.AT7.AJ93", 1}, {"2NT", "P"}, "3D"},
      // five spades: the transfer
      {{"AK3.AK3.KQ82.K72", "Q82.J972.J93.QT8", "J9654.54.654.654", "T7.QT86.AT7.AJ93", 1}, {"2NT", "P"}, "3H"},
      // five spades and four hearts: Stayman first
      {{"AK3.AK3.KQ82.K72", "T72.972.J96.AJ96", "QJ954.QJ54.54.54", "86.T86.AT73.QT83", 1}, {"2NT", "P"}, "3C"},
      // six clubs and five hearts: the transfer to the second suit
      {{"AK3.AK3.KQ82.K72", "QT862.T7.AT74.AT", "5.J9654.5.J98654", "J974.Q82.J963.Q3", 1}, {"2NT", "P"}, "3D"},
      // five diamonds, four clubs: the minor ask
      {{"AK3.AK3.KQ82.K72", "QT862.J97.T6.A96", "5.654.AJ954.QJ54", "J974.QT82.73.T83", 1}, {"2NT", "P"}, "3S"},
      // six clubs with an ace: 4C
      {{"AK3.AK3.KQ82.K72", "QT86.QT86.J96.A6", "54.54.A54.QJ9854", "J972.J972.T73.T3", 1}, {"2NT", "P"}, "4C"},
      // 6 points, no major: 3NT
      {{"AK3.AK3.KQ82.K72", "J972.T86.A93.Q96", "Q54.Q54.J654.J54", "T86.J972.T7.AT83", 1}, {"2NT", "P"}, "3NT"},
      // 11 points, no major: 3C
      {{"AK3.AK3.KQ82.K72", "J972.T86.T73.J96", "Q54.Q54.AJ54.Q54", "T86.J972.96.AT83", 1}, {"2NT", "P"}, "3C"},
      // 1 point
      {{"AK3.AK3.KQ82.K72", "QT72.J97.A93.QT6", "954.654.J654.954", "J86.QT82.T7.AJ83", 1}, {"2NT", "P"}, "P"},
      // over an overcall: no rule
      {{"AK3.AK3.KQ82.K72", "J972.T8..AQT9863", "Q54.Q54.J654.J54", "T86.J9762.AT973.", 1}, {"2NT", "3C"}, "-"},
      // 13 points after the double: no suit to count in partner's no trump, no rule
      {{"AK3.AK3.KQ82.K72", "T86.T862.96.AT85", "QJ54.QJ4.AJ54.Q4", "972.975.T73.J963", 1}, {"2NT", "X"}, "-"},
  });
}

}  // namespace
