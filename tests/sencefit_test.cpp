// Bidding in the agreed fit suit: each case of SENCEFIT at its thresholds
// through scripted auctions, the end step, and the call through the chooser.
#include <gtest/gtest.h>

#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"
#include "screen_fixture.h"
#include "sencebid_fixture.h"
#include "slam_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::own;
using chooser::partner_points;

class Sencefit : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  void TearDown() override { PGH = false; }
};

// The extra value W of the fit suit set exactly: the hand's own shown points
// to 0 and its shown losers (which only the extra value reads) chosen so that
// OVERWAARD comes to w.
void aim_w(real w) {
  SORTLG(HAND);
  const u8 T = u8(FIT[HAND] % 10);
  GPTS[HAND][HAND] = 0;
  SGPTS[HAND][HAND] = 0;
  const real capped = LOOS[HAND][5] < 20 ? LOOS[HAND][5] : 20;
  GLS[HAND][HAND] = capped;
  real base = 0;
  OVERWAARD(T, base);
  GLS[HAND][HAND] = capped + 1.5 * (w - base);
  real got = 0;
  OVERWAARD(T, got);
  ASSERT_EQ(got, w) << "the extra value could not be set exactly";
}

// The fit code, the game score and the extra value, then what else the case needs.
std::function<void()> fit(i16 code, int manche, real w, std::function<void()> more = nullptr) {
  return [=] {
    FIT[HAND] = code;
    MANCHE[HAND] = i16(manche);
    if (more) more();
    aim_w(w);
  };
}

// SENCEFIT's own answer: "P!" a decided pass.
std::string fit_in(const Case& c) {
  if (!chooser::start(c)) return "(the calls are not a legal auction)";
  i16 bid = 99;
  SENCEFIT(bid);
  return slam::text(bid, false);
}

void run_fit(const std::vector<Case>& cases) {
  for (const auto& c : cases) chooser::check(fit_in(c), c);
}

// South, responder, has six spades; North opened 1C.
const auto SIX = around(SOUTH, "KQ5432.K32.32.32");

TEST_F(Sencefit, PartnersContractInAnotherSuit) {
  // North rebid 1NT: two spades is still free. South has shown four spades
  // and nothing more, so three spades forces.
  const std::vector<std::string> one_nt = {"1C", "P", "1S", "P", "1N", "P"};
  const auto four_shown = [](int manche, real w, std::function<void()> more = nullptr) {
    return fit(24, manche, w, [=] {
      own(SPADES, 4, 4, 6);
      if (more) more();
    });
  };
  run_fit({
      {"W below 8: two", SIX, one_nt, four_shown(35, 7.5), "2S"},
      {"W of 8, game score 35: three", SIX, one_nt, four_shown(35, 8), "3S"},
      {"three spades does not force, game score 34: three", SIX, one_nt, four_shown(34, 12.5), "3S"},
      // With South's spades not yet in its own picture, three spades would
      // read as a new suit, forcing.
      {"three would force, game score 34 and W below 13: two", SIX, one_nt, fit(24, 34, 12.5), "2S"},
      {"the same with game score 35: three", SIX, one_nt, fit(24, 35, 12.5), "3S"},
      {"the same with W of 13: three", SIX, one_nt, fit(24, 34, 13), "3S"},
      {"game score below 20: two", SIX, one_nt, four_shown(19, 13), "2S"},
      {"game score 20: three", SIX, one_nt, four_shown(20, 13), "3S"},
      {"game score 46: game", SIX, one_nt, four_shown(46, 10), "4S"},
      {"game score 45: three", SIX, one_nt, four_shown(45, 10), "3S"},
      {"a game-forcing auction: two, whatever the values", SIX, one_nt,
       four_shown(45, 20, [] { MF[SOUTH] = true; }), "2S"},
  });
  // South opened 1S and North answered 2C.
  const std::vector<std::string> two_c = {"1S", "P", "2C", "P"};
  run_fit({
      {"a minimum balanced opener: the cheapest raise", around(SOUTH, "KQ432.K32.A32.32", SOUTH), two_c,
       four_shown(35, 10), "2S"},
      {"15 points: the values decide", around(SOUTH, "KQ432.K32.A32.A2", SOUTH), two_c, four_shown(35, 10), "3S"},
      {"a singleton: the values decide", around(SOUTH, "KQ432.K32.A432.2", SOUTH), two_c, four_shown(35, 10), "3S"},
  });
}

TEST_F(Sencefit, PartnersContractAtTheTwoLevel) {
  // North's 2NT: two spades is gone; in a game-forcing auction three spades forces.
  const std::vector<std::string> two_nt = {"1C", "P", "1S", "P", "2N", "P"};
  const auto forcing = [](real w) {
    return fit(24, 30, w, [] {
      own(SPADES, 4, 4, 6);
      MF[SOUTH] = true;
    });
  };
  run_fit({
      {"game forcing, W below 10: game at once", SIX, two_nt, forcing(9.5), "4S"},
      {"W of 10: three", SIX, two_nt, forcing(10), "3S"},
  });
  // North reversed with 2S; South has shown four hearts, North three: three
  // hearts does not force.
  const auto hearts5 = around(SOUTH, "32.KQ432.K32.432");
  const auto three_spades = around(SOUTH, "432.KQ432.K32.32");
  const auto with_spades = around(SOUTH, "K432.KQ432.32.32");
  const std::vector<std::string> reverse = {"1C", "P", "1H", "P", "2S", "P"};
  const auto agreed = [](int manche, real w) {
    return fit(23, manche, w, [] {
      own(HEARTS, 4, 4, 6);
      north(HEARTS, 3, 3, 4);
    });
  };
  run_fit({
      {"W of 15: three", three_spades, reverse, agreed(30, 15), "3H"},
      {"W above 15: game", three_spades, reverse, agreed(30, 15.5), "4H"},
      {"W above 10 and game score 46: game", three_spades, reverse, agreed(46, 10.5), "4H"},
      {"W of 10 and game score 46: three", three_spades, reverse, agreed(46, 10), "3H"},
      {"game score 56: game", three_spades, reverse, agreed(56, 0), "4H"},
      {"game score 55: three", three_spades, reverse, agreed(55, 0), "3H"},
      {"W above 6 with a doubleton in partner's spades: game", hearts5, reverse, agreed(30, 6.5), "4H"},
      {"the same with four spades: game", with_spades, reverse, agreed(30, 6.5), "4H"},
      {"W of 6: three", hearts5, reverse, agreed(30, 6), "3H"},
      {"a game score below 25 with an eight-card fit: three after all", hearts5, reverse, agreed(24, 16), "3H"},
  });
  // Partner's 2NT has no length to read: the doubleton clause does not hold.
  run_fit({
      {"partner's 2NT, W of 7, a doubleton in every suit but hearts: three", hearts5, {"1C", "P", "1H", "P", "2N", "P"},
       agreed(30, 7), "3H"},
  });
  // South opened 1NT, North bid 3C: with hearts agreed, 17 points bid game.
  const auto nt_opener = [](int manche) {
    return fit(23, manche, 0, [] {
      own(HEARTS, 2, 3, 4);
      north(HEARTS, 3, 4, 5);
    });
  };
  run_fit({
      {"a 1NT opener with 17 points: game", around(SOUTH, "A32.KQ32.AJ2.K32", SOUTH), {"1N", "P", "3C", "P"},
       nt_opener(30), "4H"},
      {"with 16 points: three", around(SOUTH, "A32.KQ32.A32.K32", SOUTH), {"1N", "P", "3C", "P"}, nt_opener(30),
       "3H"},
  });
  // North's 3NT: three spades is gone.
  run_fit({
      {"partner's 3NT: game", SIX, {"1C", "P", "1S", "P", "3N", "P"}, fit(24, 30, 0), "4S"},
      {"partner's 4H, our diamonds: four diamonds raised to five", around(SOUTH, "32.K2.KQ5432.432"),
       {"1H", "P", "2D", "P", "4H", "P"}, fit(32, 30, 0), "5D"},
      {"partner's 7NT: no bid is left", SIX, {"1C", "P", "1S", "P", "7N", "P"}, fit(24, 30, 0), "P"},
  });
}

TEST_F(Sencefit, PartnerRaisedOurSuit) {
  // South showed four spades, North raised with three or more.
  const std::vector<std::string> raised = {"1C", "P", "1S", "P", "2S", "P"};
  const auto fits = [](int manche, real w, std::function<void()> more = nullptr) {
    return fit(24, manche, w, [=] {
      own(SPADES, 4, 4, 6);
      north(SPADES, 3, 4, 4);
      if (more) more();
    });
  };
  run_fit({
      {"W above 6 and game score above 30: three", SIX, raised, fits(31, 6.5), "3S"},
      {"game score 30: pass", SIX, raised, fits(30, 6.5), "P"},
      {"W of 6: pass", SIX, raised, fits(31, 6), "P"},
      {"game score above 50: game", SIX, raised, fits(51, 6.5), "4S"},
      {"game score 50: three", SIX, raised, fits(50, 6.5), "3S"},
      {"W above 10 and game score above 40: game", SIX, raised, fits(41, 10.5), "4S"},
      {"W above 10 and game score 40: three", SIX, raised, fits(40, 10.5), "3S"},
      {"a game-forcing auction, W above 7: the cheapest raise", SIX, raised,
       fits(60, 7.5, [] { MF[SOUTH] = true; }), "3S"},
      {"a game-forcing auction, W of 7: game", SIX, raised, fits(30, 7, [] { MF[SOUTH] = true; }), "4S"},
      {"forced, W above 10, game score 46: game", SIX, raised, fits(46, 10.5, [] { RF[SOUTH] = true; }), "4S"},
      // Three spades read as forcing (South's spades not in its picture), so
      // nothing later raises to game.
      {"forced, three spades forcing, game score 46: game", SIX, raised,
       fit(24, 46, 10.5, [] { RF[SOUTH] = true; }), "4S"},
      {"the same with game score 45: three", SIX, raised, fit(24, 45, 10.5, [] { RF[SOUTH] = true; }), "3S"},
      {"forced, a responder with 12 points: three", around(SOUTH, "KQ5432.AK2.32.32"), raised,
       fits(40, 10.5,
            [] {
              RF[SOUTH] = true;
              STATUS[SOUTH] = 20;
            }),
       "3S"},
      {"forced with nothing more: the cheapest bid", SIX, raised, fits(20, 0, [] { RF[SOUTH] = true; }), "3S"},
      {"partner's game: pass", SIX, {"1C", "P", "1S", "P", "4S", "P"}, fits(70, 30), "P"},
  });
  // Partner opened 1S: a forced responder with W above 10 raises by its points.
  const auto responder = [](std::function<void()> more = nullptr) {
    return fit(24, 40, 10.5, [=] {
      RF[SOUTH] = true;
      STATUS[SOUTH] = 20;
      if (more) more();
    });
  };
  run_fit({
      {"12 points: three", around(SOUTH, "KQ32.AK2.5432.32"), {"1S", "P"}, responder(), "3S"},
      {"11 points: two", around(SOUTH, "KJ32.AK2.5432.32"), {"1S", "P"}, responder(), "2S"},
      {"12 points, not a responder: two", around(SOUTH, "KQ32.AK2.5432.32"), {"1S", "P"},
       responder([] { STATUS[SOUTH] = 0; }), "2S"},
  });
  // Partner's own one-level suit: an unpassed hand may raise a little.
  run_fit({
      {"partner's 1S, nothing known of the fit, W above 5: two", around(SOUTH, "K432.K32.32.5432"), {"1S", "P"},
       fit(24, 20, 5.5), "2S"},
      {"W of 5: pass", around(SOUTH, "K432.K32.32.5432"), {"1S", "P"}, fit(24, 20, 5), "P"},
  });
}

TEST_F(Sencefit, OurSuitAndADouble) {
  // East doubled North's raise.
  const std::vector<std::string> doubled = {"1C", "P", "1S", "P", "2S", "X"};
  const auto west_forced = [] { RF[WEST] = true; };
  run_fit({
      {"West must bid, game score 46: game", SIX, doubled, fit(24, 46, 0, west_forced), "4S"},
      {"game score 45: pass", SIX, doubled, fit(24, 45, 0, west_forced), "P"},
      {"West must bid, W above 7 and game score above 35: three", SIX, doubled, fit(24, 36, 7.5, west_forced), "3S"},
      {"W of 7: pass", SIX, doubled, fit(24, 36, 7, west_forced), "P"},
      // Our doubled fit contract, West free to pass: let it stand.
      {"West may pass: partner's doubled 2S stays", SIX, doubled, fit(24, 46, 0), "P!"},
  });
  // North's weak two doubled: South, not yet called, with West forced to bid.
  const auto four = around(SOUTH, "K432.K32.Q432.32");
  const std::vector<std::string> weak = {"2S", "X"};
  run_fit({
      {"W above 15, game score 32: the cheapest raise", four, weak, fit(24, 32, 15.5, west_forced), "3S"},
      {"W of 15: pass", four, weak, fit(24, 32, 15, west_forced), "P"},
      {"game score 29: pass", four, weak, fit(24, 29, 15.5, west_forced), "P"},
      {"West may pass: pass", four, weak, fit(24, 32, 15.5), "P"},
  });
  // West doubled South's own 2S, North and East passed.
  run_fit({
      {"our own doubled 2S, game score 46: it stays", SIX, {"1C", "P", "1S", "P", "1N", "P", "2S", "X", "P", "P"},
       fit(24, 46, 0), "P!"},
  });
}

TEST_F(Sencefit, AfterPartnersDouble) {
  // West opened, North doubled, East passed; South holds five hearts.
  const auto five = around(SOUTH, "32.KQ432.K32.432", WEST);
  const auto at = [](std::string opening) { return std::vector<std::string>{opening, "X", "P"}; };
  run_fit({
      {"over 1D, game score 30: one", five, at("1D"), fit(23, 30, 0), "1H"},
      {"game score 31: a jump", five, at("1D"), fit(23, 31, 0), "2H"},
      {"over 2D, game score 30: two", five, at("2D"), fit(23, 30, 0), "2H"},
      {"game score 31: three", five, at("2D"), fit(23, 31, 0), "3H"},
      {"over 3D, game score 44: three", five, at("3D"), fit(23, 44, 0), "3H"},
      {"game score 45: four", five, at("3D"), fit(23, 45, 0), "4H"},
      {"partner's picture knows the fit already: pass", five, at("1D"),
       fit(23, 45, 0, [] { GFIT[SOUTH][NORTH] = 23; }), "P"},
      {"over 4D, not forced, game score 46: a decided pass", five, at("4D"), fit(23, 46, 0), "P!"},
      {"game score 47: four", five, at("4D"), fit(23, 47, 0), "4H"},
      {"over 3NT, forced: pass", five, at("3N"), fit(23, 30, 0, [] { RF[SOUTH] = true; }), "P"},
  });
}

TEST_F(Sencefit, OverTheirBid) {
  // West opened 1D, North overcalled 1H, East raised to 2D.
  const auto s = around(SOUTH, "K32.Q32.KJ32.Q32", WEST);
  const std::vector<std::string> two_d = {"1D", "1H", "2D"};
  // Penalty values: partner's points shown, East with four diamonds, South's
  // hearts agreed so that a double is not for take-out.
  const auto penalty = [](real diamond_losers, int manche) {
    return fit(23, manche, 0, [=] {
      GFIT[SOUTH][SOUTH] = 23;
      partner_points(8, 10, 16);
      east(DIAMONDS, 4, 4, 6);
      north(DIAMONDS, 0, 0, 2);
      LOOS[SOUTH][2] = diamond_losers;
    });
  };
  // X = 11 + 10 - 2 / 1.8 + 1.2 * (6 - losers): 21.09 with 5 losers, 20.97 with 5.1.
  run_fit({
      {"X above 21: double", s, two_d, penalty(5, 30), "X"},
      {"X below 21: pass", s, two_d, penalty(5.1, 30), "P"},
      {"game score 45: double", s, two_d, penalty(5, 45), "X"},
      {"game score 46 at the two level: pass instead", s, two_d, penalty(5, 46), "P"},
  });
  // The raise of the fit over their bid, by W and V = 3 x partner's points + VHCP.
  const auto values = [](real w, real partner, int manche, real vhcp = 30) {
    return fit(23, manche, w, [=] {
      VHCP[SOUTH][5] = vhcp;
      partner_points(0, partner, 16);
    });
  };
  run_fit({
      {"W above 4, V of 54: two", s, two_d, values(4.5, 8, 20), "2H"},
      {"V of 53: pass", s, two_d, values(4.5, 8, 20, 29), "P"},
      {"W of 4: pass", s, two_d, values(4, 8, 20), "P"},
      {"W above 5, V of 60, game score 28: three", s, two_d, values(5.5, 10, 28), "3H"},
      {"game score 27: two", s, two_d, values(5.5, 10, 27), "2H"},
      {"W above 9, V of 63, game score 38: game", s, two_d, values(9.5, 11, 38), "4H"},
      {"W above 8 alone: the cheapest raise", s, two_d, values(8.5, 0, 20), "2H"},
      {"W of 8: pass", s, two_d, values(8, 0, 20), "P"},
  });
}

TEST_F(Sencefit, TheirSlamsAndGames) {
  // West opened 1D, North 1H, South 2H, West jumped to six or seven diamonds.
  const auto one = around(SOUTH, "K432.Q432.2.KQ32", WEST);
  const auto high = [](std::string contract) {
    return std::vector<std::string>{"1D", "1H", "P", "2H", contract, "P", "P"};
  };
  const auto strong_partner = [](int slam, int manche = 20) {
    return fit(23, manche, 0, [=] {
      GFIT[SOUTH][SOUTH] = 23;
      SLAM[SOUTH] = i16(slam);
      partner_points(12, 14, 16);
    });
  };
  run_fit({
      {"their 6D, slam score 26, strength together: double", one, high("6D"), strong_partner(26), "X"},
      {"slam score 27: a decided pass", one, high("6D"), strong_partner(27), "P!"},
      {"slam score 28: pass", one, high("6D"), strong_partner(28), "P"},
      {"their 7D, slam score 39: double", one, high("7D"), strong_partner(39), "X"},
  });
  // Their 5C over our spades, four of the fit reached: five over their four.
  const auto s = around(SOUTH, "K5432.K32.432.32", WEST);
  const auto five = [](int slam, int manche, std::function<void()> more = nullptr) {
    return fit(24, manche, 11, [=] {
      GFIT[SOUTH][SOUTH] = 24;
      SLAM[SOUTH] = i16(slam);
      if (more) more();
    });
  };
  const std::vector<std::string> fivec = {"1C", "1S", "5C"};
  run_fit({
      {"W of 11, slam score 23: five spades", s, fivec, five(23, 20), "5S"},
      {"slam score 22: pass", s, fivec, five(22, 20), "P"},
      {"game score 56: five spades", s, fivec, five(22, 56), "5S"},
  });
  // With nine spades the sacrifice is weighed by Z.
  const auto nine = [](int manche, real partner, real least = 8) {
    return fit(34, manche, 11, [=] {
      GFIT[SOUTH][SOUTH] = 34;
      SLAM[SOUTH] = 0;
      partner_points(least, partner, 16);
    });
  };
  // Z = 22 + 34 - 4 x (2 clubs + the doubleton) = 40, and 12 not vulnerable.
  const auto at = [](const char* vul) { return around(SOUTH, "K5432.K32.432.32", WEST, vul); };
  run_fit({
      {"they are vulnerable and we are not: Z of 52, five spades", at("EW"), fivec, nine(44, 13), "5S"},
      {"game score 42: Z of 51, five spades", at("EW"), fivec, nine(42, 13), "5S"},
      {"game score 40: Z of 50, not above 50", at("EW"), fivec, nine(40, 10), "P"},
      {"neither side vulnerable: Z of 52 is not above 60", at("None"), fivec, nine(44, 13), "P"},
      {"both vulnerable, Z of 40, 19 points together: double them", at("All"), fivec, nine(44, 13), "X"},
      {"both vulnerable, 16 points together: pass", at("All"), fivec, nine(44, 10), "P"},
  });
  // Their 4NT has no length to read: Z is 0 (12 not vulnerable), where a club
  // length would have made it 65.5.
  run_fit({
      {"their 4NT, game score 55: pass", at("None"), {"1C", "1S", "4N"}, nine(55, 10, 4), "P"},
  });
  // Their no trump: a double by the points.
  const std::vector<std::string> nt = {"1N", "2H", "3N"};
  const auto pts = [](real least, real likely) {
    return fit(23, 20, 0, [=] { partner_points(least, likely, 16); });
  };
  // 3 x 11 + least + 2 x likely + 27.
  run_fit({
      {"a sum of 80: double", around(SOUTH, "K32.Q432.KJ3.Q32", WEST), nt, pts(6, 7), "X"},
      {"a sum of 78: pass", around(SOUTH, "K32.Q432.KJ3.Q32", WEST), nt, pts(4, 7), "P"},
  });
}

// A result of 42 over 4H is raised to 52; a no-call above seven is not bid; the
// trace lines show what the fit bidder chose.
TEST_F(Sencefit, DiagnosticLines) {
  const Case c{"", SIX, {"1C", "P", "1S", "P", "3N", "P"}, fit(24, 30, 0), ""};
  ASSERT_TRUE(slam::start_traced(c));
  i16 bid = 0;
  SENCEFIT(bid);
  EXPECT_EQ(bid, 44);
  EXPECT_TRUE(screen::text_at(12, 442, "bid1: 44", COF0));
  EXPECT_TRUE(screen::text_at(12, 452, "bid2: 44", COF0));
  slam::end_traced();
}

TEST_F(Sencefit, ThroughTheChooser) {
  slam::run_chooser({
      {"partner's raise, W above 6, game score above 30: three", SIX, {"1C", "P", "1S", "P", "2S", "P"},
       fit(24, 31, 6.5, [] {
         own(SPADES, 4, 4, 6);
         north(SPADES, 3, 4, 4);
       }),
       "3S"},
      {"partner's 7NT: a pass, not a call the clean-up must change", SIX, {"1C", "P", "1S", "P", "7N", "P"},
       fit(24, 30, 0), "P"},
  });
}

}  // namespace
