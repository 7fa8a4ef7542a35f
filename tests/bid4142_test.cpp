// Four of a minor reviewed, 2NT and 3NT checked for risk, and the sacrifice over
// their major game. Each case is a chosen call and South's call after the review.
#include <gtest/gtest.h>

#include "bidding/bid4142.h"
#include "bidding/sencebid.h"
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

class Bid4142 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

using chooser::Review;

void run(void (*review)(i16&), const std::vector<Review>& cases) {
  chooser::run_review([review](SENCEWORK& w) { review(w.bid); }, cases);
}

// North opened 2NT and answered South's Stayman 3C.
TEST_F(Bid4142, ThreeNoTrumpOppositeTwoNoTrump) {
  const auto stayman = [] { STAYF[NORTH] = true; };
  const auto flat = around(SOUTH, "K32.Q432.K32.432");
  run(BID4142, {
                   {"after 3D: 3NT", flat, {"2N", "P", "3C", "P", "3D", "P"}, stayman, "4C", "3NT"},
                   {"with a void: kept", around(SOUTH, "K432.Q432.K5432."), {"2N", "P", "3C", "P", "3D", "P"},
                    stayman, "4C", "4C"},
                   {"no Stayman sequence: kept", flat, {"2N", "P", "3C", "P", "3D", "P"}, nullptr, "4C", "4C"},
                   {"over partner's 3NT a 3NT is insufficient: kept", flat, {"2N", "P", "3C", "P", "3N", "P"},
                    stayman, "4C", "4C"},
               });
}

// North opened 1C, East overcalled 1H, South raised to 2C, West bid 3H, passed
// round to South.
TEST_F(Bid4142, ThreeNoTrumpOrFiveOfTheMinor) {
  const std::vector<std::string> calls = {"1C", "1H", "2C", "3H", "P", "P"};
  const auto values = [](int manche, real partner, i16 fit) {
    return [=] {
      MANCHE[SOUTH] = i16(manche);
      FIT[SOUTH] = fit;
      own(CLUBS, 4, 4, 5);
      north(CLUBS, 3, 4, 6);
      partner_points(partner, 12, 16);
    };
  };
  const auto stopped = around(SOUTH, "A32.KQ2.A2.Q5432");
  const auto open = around(SOUTH, "A32.432.A2.KQ432");
  run(BID4142, {
                   {"game score 46, every suit stopped: 3NT", stopped, calls, values(46, 8, 21), "4C", "3NT"},
                   {"game score 45, 23 between the hands: kept", stopped, calls, values(45, 8, 21), "4C", "4C"},
                   {"24 between the hands: 3NT", stopped, calls, values(30, 9, 21), "4C", "3NT"},
                   {"game score 51, the hearts open, a club fit: 5C", open, calls, values(51, 8, 21), "4C", "5C"},
                   {"the same with the fit in diamonds: kept", open, calls, values(51, 8, 22), "4C", "4C"},
                   {"26 between the hands: 5C", open, calls, values(30, 13, 21), "4C", "5C"},
                   {"25 between them: kept", open, calls, values(30, 12, 21), "4C", "4C"},
               });
  // North's jump to 3C, passed to South: every suit covered is enough.
  run(BID4142, {
                   {"partner's jump to 3C: 3NT on the stoppers alone", around(SOUTH, "A32.KQ32.K32.432"),
                    {"1C", "P", "1H", "P", "3C", "P"}, [] { north(CLUBS, 6, 6, 7); }, "4C", "3NT"},
               });
}

// North opened 1C, East overcalled 1D, South bid 1H, West jumped to 3S, passed
// round to South. South knows nine clubs; its picture of North's fit names
// seven hearts.
TEST_F(Bid4142, FourOfAMajorWithAFitOfEight) {
  const std::vector<std::string> calls = {"1C", "1D", "1H", "3S", "P", "P"};
  const auto s = around(SOUTH, "32.KJ32.32.KQ432");
  const auto fits = [](int partner_hearts, std::function<void()> more = nullptr) {
    return [=] {
      FIT[SOUTH] = 31;
      GFIT[SOUTH][NORTH] = 13;
      own(CLUBS, 4, 5, 5);
      north(CLUBS, 4, 4, 6);
      north(HEARTS, partner_hearts, partner_hearts, 5);
      if (more) more();
    };
  };
  const auto check = [&](const char* why, std::function<void()> setup, const char* out, i16 fit) {
    run(BID4142, {{why, s, calls, setup, "4C", out}});
    EXPECT_EQ(FIT[SOUTH], fit) << why;
  };
  check("four hearts opposite partner's four: 4H, the fit eight hearts", fits(4), "4H", 23);
  check("opposite three: kept", fits(3), "4C", 31);
  check("4H a cue bid in a club-agreed cue-bidding side: kept, the fit put back", fits(4, [] {
          CUEF[SOUTH] = true;
          GFIT[SOUTH][SOUTH] = 21;
        }),
        "4C", 31);
}

TEST_F(Bid4142, NoTrumpWithTooFewPoints) {
  // West opened 1H, North passed, East raised: partner's pass is the latest call.
  const std::vector<std::string> calls = {"1H", "P", "2H"};
  const auto partner = [](real likely, real most) { return [=] { partner_points(0, likely, most); }; };
  const auto twelve = around(SOUTH, "AQ2.K32.K432.432", WEST);
  run(TESTSARISK, {
                      {"2NT with 21 likely between the hands: pass", twelve, calls, partner(9, 15), "2N", "P"},
                      {"22 likely: kept", twelve, calls, partner(10, 15), "2N", "2NT"},
                      {"3NT with at most 23: pass", twelve, calls, partner(9, 11), "3N", "P"},
                      {"at most 24: kept", twelve, calls, partner(9, 12), "3N", "3NT"},
                      {"18 points: kept", around(SOUTH, "AQ2.AK2.K432.K32", WEST), calls, partner(0, 3), "2N",
                       "2NT"},
                      {"a five-card second suit: kept", around(SOUTH, "A2.K.K5432.Q5432", WEST), calls,
                       partner(0, 3), "2N", "2NT"},
                  });
}

// North opened 1NT and passed West's 2H round to South.
TEST_F(Bid4142, NoTrumpAfterPartnersOneNoTrump) {
  const std::vector<std::string> calls = {"1N", "P", "P", "2H", "P", "P"};
  const auto strong = [] { partner_points(15, 16, 17); };
  run(TESTSARISK, {
                      {"four hearts to the queen and 9 points: kept", around(SOUTH, "K32.Q432.K32.J32"), calls, strong,
                       "2N", "2NT"},
                      {"8 points: pass", around(SOUTH, "K32.Q432.Q32.J32"), calls, strong, "2N", "P"},
                      {"four hearts to the king and 8 points: double", around(SOUTH, "Q32.K432.Q32.J32"), calls,
                       strong, "2N", "X"},
                      {"three hearts to the king: pass", around(SOUTH, "Q432.K32.Q32.J32"), calls, strong, "2N", "P"},
                  });
  // Their 2NT has no suit to hold: no double by length.
  run(TESTSARISK, {
                      {"their 2NT: pass with 8 points", around(SOUTH, "Q32.K432.Q32.J32"),
                       {"1N", "P", "P", "2N", "P", "P"}, strong, "2N", "P"},
                  });
}

// The sacrifice in five clubs: partner overcalled 2C over West's 1S and East
// jumped to 4S. South holds four clubs and a singleton spade; it knows of nine
// clubs and of eight spades with the opponents. Without the vulnerability and
// the game score the score is 50 + 5 (one spade) + 3 (partner does not know the
// whole fit); it must exceed 85.
TEST_F(Bid4142, TheSacrifice) {
  const std::vector<std::string> calls = {"1S", "2C", "4S"};
  const auto deal = [](const char* vul, int dealer = WEST) {
    return around(SOUTH, "2.Q432.Q432.K432", dealer, vul);
  };
  const auto values = [](int manche, int spades, std::function<void()> more = nullptr) {
    return [=] {
      MANCHE[SOUTH] = i16(manche);
      FIT[SOUTH] = 31;
      GFIT[SOUTH][EAST] = 24;
      north(CLUBS, 5, 5, 6);
      east(SPADES, 3, spades, 6);
      west(SPADES, 5, 5, 6);
      partner_points(8, 10, 15);
      if (more) more();
    };
  };
  const std::vector<Review> cases = {
      // None vulnerable: +10.
      {"neither side vulnerable, game score 36: 86, 5C", deal("None"), calls, values(36, 5), "P", "5C"},
      {"game score 34: 85, pass", deal("None"), calls, values(34, 5), "P", "P"},
      // Only they are vulnerable: +17.
      {"they alone vulnerable, game score 30: 90, 5C", deal("EW"), calls, values(30, 5), "P", "5C"},
      {"game score 20: 85, pass", deal("EW"), calls, values(20, 5), "P", "P"},
      // Both vulnerable: +7.
      {"both vulnerable, spades five-five: 80, pass", deal("All"), calls, values(30, 5), "P", "P"},
      {"East with six spades: 88, 5C", deal("All"), calls, values(30, 6), "P", "5C"},
      // We alone are vulnerable: nothing.
      {"we alone vulnerable, East with six spades: 81, pass", deal("NS"), calls, values(30, 6), "P", "P"},
      {"East with seven: 89, 5C", deal("NS"), calls, values(30, 7), "P", "5C"},
      // Partner's picture holds a fit of eight of the nine: 10 instead of 3.
      {"partner knows of eight clubs: 90, 5C", deal("None"), calls,
       values(30, 5,
              [] {
                GFIT[SOUTH][NORTH] = 21;
                GFIT[NORTH][SOUTH] = 31;
              }),
       "P", "5C"},
      {"a call already chosen: no sacrifice", deal("EW"), calls, values(30, 5), "X", "X"},
      {"West must bid again: pass", deal("EW"), calls, values(30, 5, [] { RF[WEST] = true; }), "P", "P"},
      {"too strong between the hands to sacrifice: pass", deal("EW"), calls,
       values(30, 5, [] { partner_points(16, 17, 18); }), "P", "P"},
  };
  chooser::run_review(SENCEBID_CORRECT, cases);
  // East opened 1S and West's 4S came round to South: 9 more.
  const std::vector<std::string> passed = {"1S", "P", "4S", "P", "P"};
  const std::vector<Review> round = {
      {"their 4S passed round, game score 20: 87, 5C", deal("None", EAST), passed, values(20, 5), "P", "5C"},
      {"game score 16: 85, pass", deal("None", EAST), passed, values(16, 5), "P", "P"},
  };
  chooser::run_review(SENCEBID_CORRECT, round);
}

}  // namespace
