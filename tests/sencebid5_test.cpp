// The general chooser's common corrections: each case is a call chosen by a
// branch ("in") and South's call after the corrections ("out"), before the
// closing checks.
#include <gtest/gtest.h>

#include "bidding/doebods.h"
#include "bidding/sencebid.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "screen_fixture.h"
#include "sencebid_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::own;
using chooser::partner_points;
using chooser::west;

// The tests write straight into the chooser's global arrays, such as FIT, MANCHE and SLAM, so
// every test begins with a reset. Without it a score or fit left by one test could tip a threshold
// case in the next.
class Sencebid5 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  // Runs however the test ends, so the drawing flag that one test switches on cannot stay on for
  // the tests after it.
  void TearDown() override { PGH = false; }
};

using Fix = chooser::Review;

// Used on its own where a test must look at the globals after a single case. The table form below
// leaves behind the state of its last row.
std::string corrected(const Fix& c) { return chooser::reviewed(c, SENCEBID_CORRECT); }

void run(const std::vector<Fix>& cases) { chooser::run_review(SENCEBID_CORRECT, cases); }

TEST_F(Sencebid5, RedoubleOrPassOverTheirDouble) {
  // North's 4H doubled by East; South would raise to 5H.
  const auto s = around(SOUTH, "A2.KQ432.K32.A32");
  // The setup is returned as a closure and not run here: the table is built before any case
  // starts, and the values must go in once that case's auction is in place.
  const auto slam = [](int v) { return [v] { SLAM[SOUTH] = i16(v); }; };
  // The first two rows differ by one point of slam score, so they pin the limit at 50. The third
  // keeps the 50 but drops the double, which shows that the redouble depends on East's X and not
  // on the score alone.
  run({
      {"slam score 50: redouble", s, {"4H", "X"}, slam(50), "5H", "XX"},
      {"slam score 49: pass", s, {"4H", "X"}, slam(49), "5H", "P"},
      {"not doubled: the raise stays", s, {"4H", "P"}, slam(50), "5H", "5H"},
  });
}

// North opened 1H, South raised to 3H, North cue-bid 3S (or 4S). South's side
// is cue bidding with hearts agreed, so any other suit South bids is a cue bid.
TEST_F(Sencebid5, NoAccidentalCueBid) {
  const auto s = around(SOUTH, "32.KQ432.K32.A32");
  const std::vector<std::string> three_s = {"1H", "P", "3H", "P", "3S", "P"};
  // A fit code holds the suit in its units (1 clubs, 2 diamonds, 3 hearts) and the cards above six
  // in its tens: 23 is eight hearts, 21 is eight clubs, and 0 is no fit. GFIT[SOUTH][SOUTH] is the
  // side's agreed fit and stays at hearts, while the parameter changes only South's own.
  const auto cueing = [](i16 fit) {
    return [fit] {
      FIT[SOUTH] = fit;
      GFIT[SOUTH][SOUTH] = 23;
      CUEF[SOUTH] = true;
    };
  };
  // Over 3S a heart bid needs the four level, hence 4H. With a club fit South's own suit is no way
  // out, because clubs are not the agreed suit, so the first no trump above 3S is taken. Over 4S
  // the steps are 4NT, 5C, 5D and 5H, and 5H is the first that is neither skipped nor a cue bid.
  run({
      {"a fit of its own: the cheapest bid of it", s, three_s, cueing(23), "4C", "4H"},
      {"no fit of its own: the suit of the side's fit", s, three_s, cueing(0), "4C", "4H"},
      {"its own club fit cue-bids too: the cheapest no trump above", s, three_s, cueing(21), "4D", "3NT"},
      {"over 4S the search skips 4NT and the cue bids: 5H", s, {"1H", "P", "3H", "P", "4S", "P"}, cueing(21), "5D",
       "5H"},
  });
  // North's 3D with diamonds agreed; the cheapest diamond bid is one level up.
  const std::vector<std::string> three_d = {"1D", "P", "1H", "P", "3D", "P"};
  // Both fits are the same eight diamonds, so only MR and the slam score can change the result.
  const auto diamonds = [](bool game, int slam) {
    return [=] {
      FIT[SOUTH] = 22;
      GFIT[SOUTH][SOUTH] = 22;
      CUEF[SOUTH] = true;
      MR[SOUTH] = game;
      SLAM[SOUTH] = i16(slam);
    };
  };
  // The pass needs both conditions at once: MR set and a slam score under 45. Each of the other
  // two rows breaks one of them and gets 4D, the cheapest diamond bid over 3D.
  run({
      {"4D in a side that has reached game, no slam in view: pass", s, three_d, diamonds(true, 44), "4C", "P"},
      {"the same with slam score 45: 4D", s, three_d, diamonds(true, 45), "4C", "4D"},
      {"game not reached: 4D", s, three_d, diamonds(false, 0), "4C", "4D"},
  });
}

TEST_F(Sencebid5, AJumpWithExtraValues) {
  // The optional callback runs after the game score is set, so a row can add to the setup or
  // override it.
  const auto manche = [](int v, std::function<void()> more = nullptr) {
    return [=] {
      MANCHE[SOUTH] = i16(v);
      if (more) more();
    };
  };
  // North: 1H, 2H over South's 1S.
  const auto s = around(SOUTH, "AQ432.32.K32.432");
  const std::vector<std::string> two_h = {"1H", "P", "1S", "P", "2H", "P"};
  // North: 1D, 2D over South's 2C (five clubs shown).
  const std::vector<std::string> two_d = {"1D", "P", "2C", "P", "2D", "P"};
  // Five clubs are recorded as already shown, so that repeating the suit tells partner nothing new
  // about its length.
  const auto clubs = [](std::function<void()> more = nullptr) {
    return [more] {
      own(CLUBS, 5, 5, 5);
      if (more) more();
    };
  };
  // South has shown its values, so it is worth little more.
  const auto shown = [] { model::set_points(SOUTH, SOUTH, 10, 20, 40); };
  // North: 1D, then 2NT or 2D over South's 1S (five spades shown).
  const auto spades = [](std::function<void()> more = nullptr) {
    return [more] {
      own(SPADES, 5, 5, 5);
      north(DIAMONDS, 4, 4, 6);
      if (more) more();
    };
  };
  // Two separate routes lead to the higher level: a game score above 50, or 25 points between the
  // hands. The third row has a score of only 30, but South's 9 (ace, queen, king) and partner's
  // least 16 make 25. In the 3C rows the step up passes 3NT, so stoppers decide first. The two
  // hands without a spade stopper are identical, and only the record of the values shown separates
  // 3C from 4C.
  run({
      {"game score 51: a level higher", s, two_h, manche(51), "2S", "3S"},
      {"game score 50: kept", s, two_h, manche(50), "2S", "2S"},
      {"25 between the hands: a level higher", s, two_h, manche(30, [] { partner_points(16, 16, 18); }), "2S",
       "3S"},
      {"4C with every suit covered: 3NT", around(SOUTH, "A32.A32.K2.AJ432"), two_d, manche(51, clubs()), "3C", "3NT"},
      {"no spade stopper, worth little more: back to 3C", around(SOUTH, "432.K32.Q2.AQ432"), two_d,
       manche(51, clubs(shown)), "3C", "3C"},
      {"no spade stopper, worth more: 4C", around(SOUTH, "432.K32.Q2.AQ432"), two_d,
       manche(51, clubs([] { model::set_points(SOUTH, SOUTH, 0, 0, 40); })), "3C", "4C"},
      {"a major over partner's 2NT with every suit covered: 3NT", around(SOUTH, "AQ432.K32.32.K32"),
       {"1D", "P", "1S", "P", "2N", "P"}, manche(51, spades()), "3S", "3NT"},
      {"five spades shown, little more, the suit thin: back to 3S", around(SOUTH, "Q8432.A32.K2.A32"),
       {"1D", "P", "1S", "P", "2D", "P"}, manche(51, spades(shown)), "3S", "3S"},
      {"the same to the king-queen-jack: 4S", around(SOUTH, "KQJ32.A32.K2.432"), {"1D", "P", "1S", "P", "2D", "P"},
       manche(51, spades(shown)), "3S", "4S"},
      // The record shows five spades but the hand holds two: the old third card
      // left in the record is not read.
      {"a suit held short of what it has shown: 4S", around(SOUTH, "Q8.A32.K432.A432"),
       {"1D", "P", "1S", "P", "2D", "P"}, manche(51, spades([] {
         // The same values as the helper "shown" sets, written out because this row has a second
         // write to make in its one callback.
         model::set_points(SOUTH, SOUTH, 10, 20, 40);
         // Entry 3 lies beyond the two spades the hand holds. It is planted so that a suit check
         // which ignored the length held would pick it up.
         CD[SOUTH][SPADES][3] = 1;
       })),
       "3S", "4S"},
  });
}

TEST_F(Sencebid5, LowLevelNoTrumpAndTheOpenersJump) {
  const auto manche = [](int v) { return [v] { MANCHE[SOUTH] = i16(v); }; };
  // West opened 1D, passed round to South.
  const auto bal = around(SOUTH, "AQ3.KJ2.AJ32.K32", WEST);
  // South opened 1S, North responded 2C.
  const std::vector<std::string> two_c = {"1S", "P", "2C", "P"};
  // The first pair turns on the game score alone, 43 against 42, with the same hand and auction.
  // The opener's pair has no setup, so the difference comes from the hands: 17 high-card points in
  // the first and 9 in the second, both five-five in the majors.
  run({
      {"1NT with game score 43: 2NT", bal, {"1D", "P", "P"}, manche(43), "1N", "2NT"},
      {"game score 42: kept", bal, {"1D", "P", "P"}, manche(42), "1N", "1NT"},
      {"the opener's five-five with few losers: a jump in hearts", around(SOUTH, "AKQ32.AKJ32.2.32", SOUTH), two_c,
       nullptr, "2H", "3H"},
      {"the same with more losers than points: kept", around(SOUTH, "Q5432.QJ432.A2.2", SOUTH), two_c, nullptr, "2H",
       "2H"},
  });
}

TEST_F(Sencebid5, ThreeOrFiveOfAMinorAsThreeNoTrump) {
  // Every suit covered: North has shown five diamonds.
  const auto s = around(SOUTH, "AQ2.KQ32.32.AJ32");
  // The three values are independent, so a row can move one and hold the others. The responder
  // flag only ever sets STATUS; when false it leaves whatever the auction produced.
  const auto setup = [](int manche, real vhcp, bool responder) {
    return [=] {
      MANCHE[SOUTH] = i16(manche);
      VHCP[SOUTH][5] = vhcp;  // set directly, at the threshold
      if (responder) STATUS[SOUTH] = 20;
      north(DIAMONDS, 5, 5, 6);
    };
  };
  const std::vector<std::string> two_d = {"1D", "P", "1H", "P", "2D", "P"};
  // Over 1S a bid of 2D would be enough, so South's 3D is a jump here, while over 2D in the other
  // auction it is a single raise.
  const std::vector<std::string> one_s = {"1D", "P", "1H", "P", "1S", "P"};
  // Within each auction the game score is held fixed, so these rows pin the refined points only:
  // 37 against 36 for the raise and 41 against 40 for the jump.
  run({
      {"the responder raising partner's 2D, strong: 3NT", s, two_d, setup(41, 37, true), "3D", "3NT"},
      {"refined points 36: kept", s, two_d, setup(41, 36, true), "3D", "3D"},
      {"not the responder: kept", s, two_d, setup(41, 37, false), "3D", "3D"},
      {"a jump to three of partner's first suit, strong: 3NT", s, one_s, setup(46, 41, false), "3D", "3NT"},
      {"refined points 40: kept", s, one_s, setup(46, 40, false), "3D", "3D"},
  });
  const auto three_d = std::vector<std::string>{"1D", "P", "1H", "P", "3D", "P"};
  // A game score of 30 and 12 refined points are well below the figures in the rows above, so 3NT
  // here rests on shape and stoppers. The second hand changes the doubleton diamond to a
  // singleton, and 5D stands.
  run({
      {"5D with no short suit, every suit covered: 3NT", s, three_d, setup(30, 12, false), "5D", "3NT"},
      {"5D with a singleton: kept", around(SOUTH, "AQ2.KQ532.2.KJ32"), three_d, setup(30, 12, false), "5D", "5D"},
  });
}

// Both hands have 13 points and five losers: one spade, no heart, two diamonds and two clubs. Only
// the seventh heart separates them, so the length is what earns the jump.
TEST_F(Sencebid5, ASevenCardMajor) {
  // North opened 1C, East overcalled 1S.
  run({
      {"seven hearts and five losers: 3H", around(SOUTH, "2.AKQ5432.A32.32"), {"1C", "1S"}, nullptr, "2H", "3H"},
      {"six hearts: kept", around(SOUTH, "2.AKQ543.A432.32"), {"1C", "1S"}, nullptr, "2H", "2H"},
  });
}

TEST_F(Sencebid5, AForcingCallAsThreeNoTrump) {
  // North: 1H, then 3H over South's 1S; South's 4C would force.
  const std::vector<std::string> three_h = {"1H", "P", "1S", "P", "3H", "P"};
  // No game score is set for these rows. The king of diamonds in the first hand, against three
  // small in the second, is what decides.
  const auto hearts = [] { north(HEARTS, 5, 5, 6); };
  // North: 1S, then 3C over South's 2H; South's 3D is the fourth suit.
  const std::vector<std::string> fourth = {"1S", "P", "2H", "P", "3C", "P"};
  const auto shown = [](int manche) {
    return [manche] {
      MANCHE[SOUTH] = i16(manche);
      own(HEARTS, 4, 4, 4);
      north(SPADES, 5, 5, 6);
      north(CLUBS, 4, 4, 6);
    };
  };
  // In the second auction spades, hearts and clubs have been bid, which leaves diamonds as the
  // fourth suit. The same hand is used at 39 and 38, so that pair pins the game score.
  run({
      {"4C with every suit covered: 3NT", around(SOUTH, "AQ32.2.K32.AQ432"), three_h, hearts, "4C", "3NT"},
      {"no diamond stopper: kept", around(SOUTH, "AQ32.2.432.AKQ32"), three_h, hearts, "4C", "4C"},
      {"the fourth suit with game score 39: 3NT", around(SOUTH, "K32.AQ32.K32.Q32"), fourth, shown(39), "3D", "3NT"},
      {"game score 38: kept", around(SOUTH, "K32.AQ32.K32.Q32"), fourth, shown(38), "3D", "3D"},
  });
}

TEST_F(Sencebid5, JumpsAtTheOneAndTwoLevel) {
  // North opened 1H; South raises.
  const auto manche = [](int v, std::function<void()> more = nullptr) {
    return [=] {
      MANCHE[SOUTH] = i16(v);
      if (more) more();
    };
  };
  // The game score must reach 41 in every case, and then one of two counts must be met: 12 points
  // in the hand, or 11 with enough shown by partner. The last row has 11 opposite a least of 12,
  // 23 together, and jumps where the bare 11 did not.
  run({
      {"a single raise with 12 points: a level higher", around(SOUTH, "K32.Q432.K32.A32"), {"1H", "P"}, manche(41),
       "2H", "3H"},
      {"11 points: kept", around(SOUTH, "K32.Q432.K32.K32"), {"1H", "P"}, manche(41), "2H", "2H"},
      {"game score 40: kept", around(SOUTH, "K32.Q432.K32.A32"), {"1H", "P"}, manche(40), "2H", "2H"},
      {"11 points and 12 shown by partner: a level higher", around(SOUTH, "K32.Q432.K32.K32"), {"1H", "P"},
       manche(41, [] { partner_points(12, 14, 18); }), "2H", "3H"},
  });
  // North opened 1C and rebid 1NT over South's 1S (four spades shown).
  const std::vector<std::string> nt = {"1C", "P", "1S", "P", "1N", "P"};
  const auto game = [](int v) {
    return [v] {
      MANCHE[SOUTH] = i16(v);
      own(SPADES, 4, 5, 5);
    };
  };
  // The rows after the first each change one thing: the score drops to 48, the spades grow to six,
  // or the clubs shrink to a singleton. The conversion to 3NT therefore needs the score, exactly
  // five spades here, and no singleton.
  run({
      {"3S over partner's no trump with five spades: 3NT", around(SOUTH, "AQ432.K32.K32.32"), nt, game(49), "3S",
       "3NT"},
      {"game score 48: kept", around(SOUTH, "AQ432.K32.K32.32"), nt, game(48), "3S", "3S"},
      {"six spades: kept", around(SOUTH, "AQ5432.K32.K2.32"), nt, game(49), "3S", "3S"},
      {"a singleton: kept", around(SOUTH, "AQ432.K32.KQ32.2"), nt, game(49), "3S", "3S"},
  });
  // West opened 1D, North doubled, East passed.
  const auto doubled = [](bool take_out) {
    // A status of 15 marks North's double as take-out. Without it the same X on the table leaves
    // South's 1H alone.
    return [take_out] {
      if (take_out) STATUS[NORTH] = 15;
    };
  };
  // K, K-J and Q make 9 points; turning the club queen into a jack makes 8 and loses the jump.
  run({
      {"over partner's take-out double with four hearts and 9 points: 2H", around(SOUTH, "K32.KJ32.432.Q32", WEST),
       {"1D", "X", "P"}, doubled(true), "1H", "2H"},
      {"8 points: kept", around(SOUTH, "K32.KJ32.432.J32", WEST), {"1D", "X", "P"}, doubled(true), "1H", "1H"},
      {"partner's double not for take-out: kept", around(SOUTH, "K32.KJ32.432.Q32", WEST), {"1D", "X", "P"},
       doubled(false), "1H", "1H"},
  });
}

TEST_F(Sencebid5, NoTrumpAtTheRightLevel) {
  // North opened 1D; South bids no trump.
  const auto partner = [](real least) { return [least] { partner_points(least, 13, 18); }; };
  // South holds 10 points in the first two rows, so partner's least of 12.5 gives 22.5 and a
  // raise, while 12 gives 22 and none. The helper takes a real for the sake of that half point. In
  // the 2NT rows, 14 points go on by themselves, and 13 need a major opening or a five-card suit.
  run({
      {"1NT with 22.5 between the hands: 2NT", around(SOUTH, "K32.Q432.K32.Q32"), {"1D", "P"}, partner(12.5), "1N",
       "2NT"},
      {"22 between them: kept", around(SOUTH, "K32.Q432.K32.Q32"), {"1D", "P"}, partner(12), "1N", "1NT"},
      {"2NT with 14 points opposite partner's opening: 3NT", around(SOUTH, "K32.AQ32.K32.Q32"), {"1D", "P"}, nullptr,
       "2N", "3NT"},
      {"13 points, flat, over 1D: kept", around(SOUTH, "K32.AQ32.K32.J32"), {"1D", "P"}, nullptr, "2N", "2NT"},
      {"13 points over 1H: 3NT", around(SOUTH, "K32.AQ32.K32.J32"), {"1H", "P"}, nullptr, "2N", "3NT"},
      {"13 points with five hearts over 1D: 3NT", around(SOUTH, "K32.AQ432.K2.J32"), {"1D", "P"}, nullptr, "2N",
       "3NT"},
  });
  // Dealer West: 1C, 1D, 1H, 1S by the opponents; South passed once.
  const auto bidding = around(SOUTH, "K32.A32.KQ32.Q32", WEST);
  const std::vector<std::string> calls = {"1C", "P", "1D", "P", "1H", "P", "1S"};
  // Seven calls from West bring the turn back to South. With RF[WEST] set, a pass by South does
  // not end the bidding, since West still has to speak.
  run({
      {"their auction forcing West to bid on: 1NT becomes a pass", bidding, calls, [] { RF[WEST] = true; }, "1N",
       "P"},
      {"West not forced: kept", bidding, calls, nullptr, "1N", "1NT"},
  });
  // Partner's no trump doubled.
  const auto s = around(SOUTH, "K32.Q432.K32.Q32");
  // The double is what turns the raise into a pass, as the undoubled row shows. The last row adds
  // RF[WEST] to the doubled 2NT and the raise survives.
  run({
      {"2NT over partner's doubled 1NT: pass", s, {"1N", "X"}, nullptr, "2N", "P"},
      {"partner's 1NT not doubled: kept", s, {"1N", "P"}, nullptr, "2N", "2NT"},
      {"3NT over partner's doubled 2NT: pass", s, {"2N", "X"}, nullptr, "3N", "P"},
      {"the same when West must bid: kept", s, {"2N", "X"}, [] { RF[WEST] = true; }, "3N", "3NT"},
  });
}

// South responded 1H to North's 1C (or 1D); North rebid 1NT (or 1S).
TEST_F(Sencebid5, TheRespondersSuitsAgain) {
  // The default of 0 means "keep the losers worked out from the hand"; only a positive figure
  // replaces them. Losers are counted in thirds, so 19 is six and a third and 19.5 is six and a
  // half.
  const auto responder = [](real losers = 0) {
    return [losers] {
      STATUS[SOUTH] = 20;
      if (losers > 0) LOOS[SOUTH][5] = losers;  // set directly: the case is about the threshold
    };
  };
  const std::vector<std::string> nt = {"1C", "P", "1H", "P", "1N", "P"};
  // The last two hands both have five hearts and 11 points. The king-queen is good enough to
  // repeat the suit at the three level, while the king alone turns the call into 2NT.
  run({
      {"six hearts, 8 points, 19 thirds of a loser: 3H", around(SOUTH, "32.AJ5432.K32.32"), nt, responder(19), "2H",
       "3H"},
      {"19.5 thirds of a loser: kept", around(SOUTH, "32.AJ5432.K32.32"), nt, responder(19.5), "2H", "2H"},
      {"five hearts to the king-queen, 11 points: 3H", around(SOUTH, "K32.KQ432.K32.32"), nt, responder(), "2H",
       "3H"},
      {"five hearts to the king, 11 points: 2NT", around(SOUTH, "K32.K5432.K32.Q2"), nt, responder(), "2H", "2NT"},
  });
  const std::vector<std::string> one_s = {"1D", "P", "1H", "P", "1S", "P"};
  const std::vector<std::string> one_nt = {"1D", "P", "1H", "P", "1N", "P"};
  // The third row repeats the first hand over 1NT. There 1NT is no longer available as a bid, and
  // 2C is left as it was.
  run({
      {"four clubs, four hearts, no short suit: 1NT", around(SOUTH, "K32.Q432.32.Q432"), one_s, responder(), "2C",
       "1NT"},
      {"with a singleton and five hearts: 2H", around(SOUTH, "K32.Q5432.2.Q432"), one_s, responder(), "2C", "2H"},
      {"over 1NT with four hearts: kept", around(SOUTH, "K32.Q432.32.Q432"), one_nt, responder(), "2C", "2C"},
  });
}

// The first two hands both hold 9 points, so the fifth spade decides between them. The last two
// show that five cards still need some strength, but as little as a king.
TEST_F(Sencebid5, PenaltyDoublesOfTheirSuit) {
  // East opened 4S.
  run({
      {"five spades and 9 points: double", around(SOUTH, "AQ432.32.K32.432", EAST), {"4S"}, nullptr, "P", "X"},
      {"four spades: pass", around(SOUTH, "AQ43.432.K32.432", EAST), {"4S"}, nullptr, "P", "P"},
      {"five small spades and a point: pass", around(SOUTH, "J5432.432.432.32", EAST), {"4S"}, nullptr, "P", "P"},
      {"five spades to the king, 3 points: double", around(SOUTH, "K5432.432.432.32", EAST), {"4S"}, nullptr, "P",
       "X"},
  });
  // North 1S, South 1NT, West 2H passed round to South.
  const std::vector<std::string> calls = {"1S", "P", "1N", "2H", "P", "P"};
  const auto five = around(SOUTH, "32.KJ932.Q32.K32");
  // 9 + 3 / 1.5 + 25 + half of partner's points + 10 against 61.
  const auto weight = [](real likely) {
    // The row totals come out when half of partner's points is taken as half of least plus likely:
    // for 15 and 16 that is 15.5, and 9 + 2 + 25 + 15.5 + 10 = 61.5. With likely 15 it is 15 and
    // the sum is 61, which is not over the limit.
    return [likely] {
      VHCP[SOUTH][HEARTS] = 3;  // set directly, so that the sum is known
      partner_points(15, likely, 20);
    };
  };
  // This hand counts 12 points, so partner's least of 13 or 12 puts the pair at 25 or 24.
  const auto three = around(SOUTH, "K32.Q32.A32.K432");
  run({
      {"five hearts weighing 61.5: double", five, calls, weight(16), "P", "X"},
      {"weighing 61: pass", five, calls, weight(15), "P", "P"},
      {"three hearts and 25 between the hands: double", three, calls, [] { partner_points(13, 14, 18); }, "P", "X"},
      {"24 between them: pass", three, calls, [] { partner_points(12, 14, 18); }, "P", "P"},
      {"their fit of ten: pass", three, calls,
       [] {
         partner_points(13, 14, 18);
         // Code 43 is ten hearts for their side. The points are those of the doubling row, so the
         // length of their fit alone stops the double.
         GFIT[SOUTH][WEST] = 43;
       },
       "P", "P"},
  });
}

TEST_F(Sencebid5, DoubleOfTheirTwoNoTrump) {
  // North opened 1S, East bid 2NT.
  const auto s = around(SOUTH, "K32.Q432.K32.Q32");
  const auto partner = [](real least) { return [least] { partner_points(least, 12, 18); }; };
  // South's 10 points with partner's 10 or 9 give the two sides of the limit. The remaining rows
  // keep the 20 and remove one other condition each: the level of the bid, then a slam score below
  // 45.
  run({
      {"a bid below four and 20 between the hands: double", s, {"1S", "2N"}, partner(10), "3S", "X"},
      {"19 between them: kept", s, {"1S", "2N"}, partner(9), "3S", "3S"},
      {"a four-level bid: kept", s, {"1S", "2N"}, partner(10), "4S", "4S"},
      {"slam score 45: kept", s, {"1S", "2N"},
       [] {
         partner_points(10, 12, 18);
         SLAM[SOUTH] = 45;
       },
       "3S", "3S"},
  });
}

TEST_F(Sencebid5, RunningFromOurDoubledNoTrump) {
  // Eight diamonds known to South only.
  const auto s = around(SOUTH, "32.432.Q5432.K32");
  // Only South's FIT is set, not the side's GFIT, so partner is not taken to know of the diamonds.
  // The likely figure follows from the most, which lets a pair of rows differ in partner's least
  // alone.
  const auto fit = [](real least, real most) {
    return [=] {
      FIT[SOUTH] = 22;
      partner_points(least, most - 1, most);
    };
  };
  // South has 5 points. Partner's least of 13 or 14 makes 18 or 19 under the doubled 1NT, and 16
  // or 17 makes 21 or 22 under 2NT, so the limit rises with the level. "P!" is a different input
  // from "P", and the last row checks that it leaves as a plain pass.
  run({
      {"partner's 1NT doubled, 18 between the hands: 2D", s, {"1N", "X"}, fit(13, 17), "P", "2D"},
      {"19 between them: pass", s, {"1N", "X"}, fit(14, 17), "P", "P"},
      {"partner's 2NT doubled, 21 between them: 3D", s, {"2N", "X"}, fit(16, 22), "P", "3D"},
      {"22 between them: pass", s, {"2N", "X"}, fit(17, 22), "P", "P"},
      {"not doubled: pass", s, {"1N", "P"}, fit(13, 17), "P", "P"},
      {"a decided pass reaching here is a pass", s, {"1N", "X"}, fit(14, 17), "P!", "P"},
  });
}

// North's 3H over South's 2H; South knows seven hearts and chose 4H.
TEST_F(Sencebid5, GameWithASevenCardFitThatIsEight) {
  const auto s = around(SOUTH, "K32.Q32.A432.432");
  const std::vector<std::string> calls = {"1H", "P", "2H", "P", "3H", "P"};
  // South has three hearts. Partner's least of four gives the seven of code 13, while a likely
  // five gives eight and a likely four still gives seven.
  const auto seven = [](int slam, int partner_likely) {
    return [=] {
      FIT[SOUTH] = 13;
      SLAM[SOUTH] = i16(slam);
      north(HEARTS, 4, partner_likely, 6);
    };
  };
  // The call the chooser makes when it starts with the eight-card fit.
  const auto with_eight = [&](int slam) {
    // The expected call is computed by the chooser itself and not written down, so the test
    // follows changes elsewhere in the chooser. FIT is overwritten after the start because the
    // case's own setup puts 13 there.
    RESETVARS();
    EXPECT_TRUE(chooser::start(Case{"", s, calls, seven(slam, 5), ""}));
    FIT[SOUTH] = 23;
    i16 bid = 0;
    SENCEBID(bid);
    return fixture::call_text(bid);
  };
  const std::string again = with_eight(43);
  // The run above has left its fit and its results in the globals; without this reset the
  // corrected case could inherit the eight-card fit it is meant to find.
  RESETVARS();
  EXPECT_EQ(corrected({"", s, calls, seven(43, 5), "4H", ""}), again) << "the choice made again with eight hearts";
  EXPECT_EQ(FIT[SOUTH], 23) << "the fit stays eight cards";
  EXPECT_EQ(TROEFCOL, HEARTS);
  run({
      {"slam score 42: kept", s, calls, seven(42, 5), "4H", "4H"},
      {"seven hearts likely between the hands: kept", s, calls, seven(43, 4), "4H", "4H"},
  });
  // Reads what the last row of the table left behind, the one with seven hearts likely. A row
  // added after it would change what this line checks.
  EXPECT_EQ(FIT[SOUTH], 13);

  // The choice made again draws the chooser's panel with the new fit.
  plat_headless_reset();
  plat_initgraph(480);
  RESETVARS();
  ASSERT_TRUE(chooser::start(Case{"", s, calls, seven(43, 5), ""}));
  // Drawing is switched on only after the auction has been set up.
  PGH = true;
  SENCEWORK w;
  SENCEBID_ENTRY(w);
  // Code 43 is 4H, level then suit, put in directly so that no branch has to choose it.
  w.bid = 43;
  SENCEBID_CORRECT(w);
  // The case starts with 13, so a 23 on the panel shows that the drawing came after the fit was
  // raised. The 0 is the side's fit, which this case does not set.
  EXPECT_TRUE(screen::reads(12, 352, "fit,gfit: 23  0", COF0, 11));
  PGH = false;
  plat_closegraph();
}

// Every hand here has 10 points, so shape and their bid decide. The double needs support for the
// other suits: with four diamonds under 1D the hand passes instead. Over 3D even the hand that
// doubled 1D passes.
TEST_F(Sencebid5, FourCardSuitsWhenOurSideHasNotBid) {
  // East opened; South has not called.
  run({
      {"four hearts over 1D: double instead", around(SOUTH, "K32.KQ32.32.Q432", EAST), {"1D"}, nullptr, "1H", "X"},
      {"five hearts: kept", around(SOUTH, "K3.KQ432.32.Q432", EAST), {"1D"}, nullptr, "1H", "1H"},
      {"four hearts and four diamonds: pass", around(SOUTH, "K3.KQ32.Q432.432", EAST), {"1D"}, nullptr, "1H", "P"},
      {"four hearts over 1NT: double", around(SOUTH, "K32.KQ32.32.Q432", EAST), {"1N"}, nullptr, "2H", "X"},
      {"four hearts over 3D: pass", around(SOUTH, "K32.KQ32.32.Q432", EAST), {"3D"}, nullptr, "3H", "P"},
  });
}

TEST_F(Sencebid5, LatePasses) {
  // East opened 1H, South overcalled 1S, West raised, both passed to South.
  const auto over = around(SOUTH, "AQ432.K32.K32.32", EAST);
  const std::vector<std::string> raised = {"1H", "1S", "2H", "P", "P"};
  // A status of 11 marks South as the overcaller, and partner's points are fixed so that only the
  // game score moves between the two rows.
  const auto overcaller = [](int manche) {
    return [manche] {
      STATUS[SOUTH] = 11;
      MANCHE[SOUTH] = i16(manche);
      partner_points(8, 12, 15);
    };
  };
  // North's 6C doubled.
  const auto six = around(SOUTH, "K32.K32.K32.K432");
  const auto slam = [](int v) { return [v] { SLAM[SOUTH] = i16(v); }; };
  // The 7C rows show that a pass needs both the double and a slam score under 90. The last row
  // goes the other way: over 4NT the call of 5NT is lifted to 6NT and not dropped.
  run({
      {"the overcaller's 2NT with game score 32: pass", over, raised, overcaller(32), "2N", "P"},
      {"game score 33: kept", over, raised, overcaller(33), "2N", "2NT"},
      {"7C over partner's doubled 6C, slam score 89: pass", six, {"6C", "X"}, slam(89), "7C", "P"},
      {"slam score 90: kept", six, {"6C", "X"}, slam(90), "7C", "7C"},
      {"6C not doubled: kept", six, {"6C", "P"}, slam(89), "7C", "7C"},
      {"5NT over partner's 4NT: 6NT", six, {"4N", "P"}, nullptr, "5N", "6NT"},
  });
}

// West opened 1H (or 1NT), passed round to South, who would bid 1S (2S).
TEST_F(Sencebid5, BalancingWithTheirSuit) {
  const std::vector<std::string> calls = {"1H", "P", "P"};
  // The honours needed in their suit depend on length: four cards want the ace-king, five want
  // only the king. The first hand comes back with a game score of 44, and then 1S is kept in spite
  // of the heart holding.
  run({
      {"four hearts to the ace-king: pass", around(SOUTH, "AQ432.AK32.32.32", WEST), calls, nullptr, "1S", "P"},
      {"four hearts to the ace-queen: kept", around(SOUTH, "AQ432.AQ32.32.32", WEST), calls, nullptr, "1S", "1S"},
      {"five hearts to the king: pass", around(SOUTH, "AQ432.K5432.2.32", WEST), calls, nullptr, "1S", "P"},
      {"five hearts to the queen: kept", around(SOUTH, "AQ432.Q5432.2.32", WEST), calls, nullptr, "1S", "1S"},
      {"game score 44: kept", around(SOUTH, "AQ432.AK32.32.32", WEST), calls, [] { MANCHE[SOUTH] = 44; }, "1S",
       "1S"},
      {"their 1NT has no suit to hold: kept", around(SOUTH, "AQ432.AK32.32.32", WEST), {"1N", "P", "P"}, nullptr,
       "2S", "2S"},
  });
}

}  // namespace
