// The general chooser's frame: the working trump suit, the priority rules, the
// closing checks and the diagnostic panel.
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

class Sencebid : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  void TearDown() override { PGH = false; }
};

// North opened 1H, South raised to 3H, North asked with 4NT; South answers. The
// inference marks the answer and the heart fit; here they are set directly.
Case keycard(const char* why, const char* south, std::vector<std::string> after, const char* expect,
             std::function<void()> more = nullptr) {
  std::vector<std::string> calls = {"1H", "P", "3H", "P", "4N"};
  calls.insert(calls.end(), after.begin(), after.end());
  return {why, around(SOUTH, south), calls,
          [more] {
            AZENF[SOUTH] = true;
            FIT[SOUTH] = 23;
            if (more) more();
          },
          expect};
}

TEST_F(Sencebid, KeyCardAnswers) {
  chooser::run({
      keycard("no key card: 5C", "KQJ32.QJ5.KQ2.K2", {"P"}, "5C"),
      keycard("the spade ace: 5D", "A5432.QJ5.KQ2.K2", {"P"}, "5D"),
      keycard("an ace and the trump king: 5H", "A5432.KJ5.KQ2.K2", {"P"}, "5H"),
      keycard("three aces: 5C again", "A5432.QJ5.AQ2.A2", {"P"}, "5C"),
      keycard("four key cards: 5D", "A5432.AJ5.AQ2.A2", {"P"}, "5D"),
      keycard("all five: 5H", "A5432.AK5.AQ2.A2", {"P"}, "5H"),
      keycard("the king second in the trump suit counts", "5432.Q2.AK32.K32", {"P"}, "5H",
              [] { FIT[SOUTH] = 22; }),
      keycard("but not in another suit", "5432.Q2.AK32.K32", {"P"}, "5D"),
      keycard("a double by the right-hand opponent changes nothing", "A5432.QJ5.KQ2.K2", {"X"}, "5D"),
      keycard("over 5C with none: pass", "KQJ32.QJ5.KQ2.K2", {"5C"}, "P"),
      keycard("over 5C with one: double", "A5432.QJ5.KQ2.K2", {"5C"}, "X"),
      keycard("over 5C with two: the next step", "A5432.KJ5.KQ2.K2", {"5C"}, "5D"),
      keycard("over 5S with two: 5NT", "A5432.KJ5.KQ2.K2", {"5S"}, "5NT"),
      keycard("over 5NT there is no next step: pass", "A5432.KJ5.KQ2.K2", {"5N"}, "P"),
      keycard("over 6H with two: 6S", "A5432.KJ5.KQ2.K2", {"6H"}, "6S"),
  });
}

// One step above an interfering 5NT would be no call at all: the chooser passes
// itself, and leaves nothing for DOEBOD's net to catch.
TEST_F(Sencebid, KeyCardAnswerOverFiveNoTrumpIsAPass) {
  const Case c = keycard("", "A5432.KJ5.KQ2.K2", {"5N"}, "");
  ASSERT_TRUE(fixture::scripted(c.t, c.calls));
  chooser::calm();
  c.setup();
  chooser::prepare();
  i16 bid = 99;
  SENCEBID(bid);
  EXPECT_EQ(bid, 0);
}

// Over partner's grand slam the cheapest bid of a suit lies above the seven level:
// no call, so the chooser passes itself and leaves nothing for DOEBOD's net.
TEST_F(Sencebid, NothingAboveTheSevenLevel) {
  struct Grand {
    const char* why;
    const char* south;
    std::function<void()> setup;
  };
  const Grand cases[] = {
      {"a seven-card diamond fit raised past 7D", "KQ32.K32.KQ32.32",
       [] {
         RF[SOUTH] = true;
         FIT[SOUTH] = 12;
       }},
      {"the long clubs bid past 7D", "K2.K32.32.KQJ432", [] { RF[SOUTH] = true; }},
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, c.south), {"P", "P", "1D", "P", "7D", "P"})) << c.why;
    chooser::calm();
    c.setup();
    chooser::prepare();
    i16 bid = 99;
    SENCEBID(bid);
    EXPECT_EQ(bid, 0) << c.why;
  }
}

// A void has no top card: what an ace once there left behind is not counted.
TEST_F(Sencebid, KeyCardsIgnoreAVoidsOldTopCard) {
  chooser::run({
      keycard("the club void's stale ace", "A5432.QJ53.KQ32.", {"P"}, "5D",
              [] { CD[SOUTH][CLUBS][1] = 13; }),
  });
}

TEST_F(Sencebid, PartnersStaymanAnswer) {
  // North opened 2NT, South asked with 3C, North showed hearts; South holds four
  // spades and fewer hearts, and North has shown 19 or more.
  const auto stayman = [](const char* why, const char* south, real least, const char* expect) {
    return Case{why, around(SOUTH, south), {"2N", "P", "3C", "P", "3H", "P"},
                [least] {
                  STAYF[NORTH] = STAYF[SOUTH] = true;
                  model::set_points(SOUTH, NORTH, least, 21, 22);
                  chooser::aim_manche(20);
                },
                expect};
  };
  chooser::run({
      stayman("four spades: 3S", "K763.94.8765.943", 19, "3S"),
      stayman("partner shown with 18 only: no rule", "K763.94.8765.943", 18, "!3S"),
      stayman("four hearts too: no rule", "K763.9432.876.94", 19, "!3S"),
  });
}

TEST_F(Sencebid, PartnersDoubleOfAFiveLevelContractStands) {
  // North opened 1S, South raised to 4S, East and West bid hearts; South doubled.
  const auto forced = [] { RF[NORTH] = true; };
  chooser::run({
      {"BIDV above 44: pass even when forced", around(NORTH, "AKJ32.K3.KJ2.432"),
       {"1S", "2H", "4S", "5H", "P", "P", "X", "P"}, forced, "P"},
      {"4H doubled: the rule does not hold", around(NORTH, "AKJ32.K3.KJ2.432"),
       {"1S", "2H", "3S", "4H", "P", "P", "X", "P"}, forced, "!P"},
  });
}

// Entry: the working trump suit, and a fit of partner's picture adopted.
TEST_F(Sencebid, WorkingTrumpSuit) {
  struct Adopt {
    const char* why;
    std::vector<std::string> calls;
    std::function<void()> setup;
    i16 fit;
    u8 trump;
  };
  // South: four hearts and five diamonds; its own fit is eight diamonds.
  const auto minor_fit = [](i16 gfit_hp, i16 gfit_ph, int partner_hearts) {
    return [=] {
      FIT[SOUTH] = 22;
      GFIT[SOUTH][NORTH] = gfit_hp;
      GFIT[NORTH][SOUTH] = gfit_ph;
      model::set_cell(SOUTH, NORTH, HEARTS, partner_hearts, partner_hearts, 6);
    };
  };
  const std::vector<std::string> calls = {"1D", "P", "1H", "P", "2H", "P"};
  const Adopt cases[] = {
      {"a major fit of eight in partner's picture replaces the minor", calls, minor_fit(23, 21, 4), 23, 3},
      {"only seven hearts between the two hands: kept", calls, minor_fit(23, 21, 3), 22, 2},
      {"partner's picture naming spades does not stop the heart fit", calls, minor_fit(23, 24, 4), 23, 3},
      {"partner's picture already names diamonds: kept", calls, minor_fit(23, 22, 4), 22, 2},
      {"the fit code of a seven-card fit is no fit to adopt", calls, minor_fit(13, 21, 4), 22, 2},
      {"a longer club fit, partner naming clubs too: adopted as the second rule", calls,
       [] {
         FIT[SOUTH] = 22;
         GFIT[SOUTH][NORTH] = 31;
         GFIT[NORTH][SOUTH] = 21;
         model::set_cell(SOUTH, NORTH, CLUBS, 6, 6, 7);
       },
       31, 1},
      {"a cue-bidding side adopts when the raise of its own suit would be a cue bid", calls,
       [] {
         FIT[SOUTH] = 22;
         GFIT[SOUTH][NORTH] = 21;
         GFIT[NORTH][SOUTH] = 23;
         GFIT[SOUTH][SOUTH] = 21;  // so 3D reads as a cue bid with clubs agreed
         model::set_cell(SOUTH, NORTH, CLUBS, 3, 3, 6);
         CUEF[SOUTH] = true;
       },
       21, 1},
      {"partner's six-level bid in the suit of the same length is adopted",
       {"1D", "P", "1H", "P", "6C", "P"},
       [] {
         FIT[SOUTH] = 22;
         GFIT[SOUTH][NORTH] = 21;
         GFIT[NORTH][SOUTH] = 24;
       },
       21, 1},
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, "32.KJ54.AQ432.32"), c.calls)) << c.why;
    chooser::calm();
    c.setup();
    chooser::prepare();
    SENCEWORK w;
    SENCEBID_ENTRY(w);
    EXPECT_EQ(FIT[SOUTH], c.fit) << c.why;
    EXPECT_EQ(TROEFCOL, c.trump) << c.why;
    EXPECT_EQ(w.bid, 0) << c.why;
  }
}

// The closing checks on a call already chosen: the auction, the values set, the
// call in and the call out.
using Closing = chooser::Review;

void close_all(const std::vector<Closing>& cases) {
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(c.t, c.calls)) << c.why;
    chooser::calm();
    MANCHE[HAND] = 30;
    if (c.setup) c.setup();
    chooser::prepare();
    SENCEWORK w;
    const i16 code = i16(fixture::call_code(c.in));
    SENCEBID_ENTRY(w);
    if (c.setup) c.setup();  // values the entry sets afresh, such as TROEFCOL
    w.bid = code;
    SENCEBID_CLOSE(w);
    EXPECT_EQ(fixture::call_text(w.bid), c.out) << c.why;
  }
}

TEST_F(Sencebid, ClosingChecksOnOurDoubledContract) {
  // South opened 5C, West doubled, North and East passed.
  const auto s5c = around(SOUTH, "A2.K2.2.AKQJ5432", SOUTH);
  const std::vector<std::string> doubled = {"5C", "X", "P", "P"};
  close_all({
      {"6C over our doubled 5C: pass", s5c, doubled, nullptr, "6C", "P"},
      {"6D is another suit: kept", s5c, doubled, nullptr, "6D", "6D"},
      {"an ace ask under way: kept", s5c, doubled, [] { AZENF[NORTH] = true; }, "6C", "6C"},
      {"4C doubled, 5C: below the five level, kept", s5c, {"4C", "X", "P", "P"}, nullptr, "5C", "5C"},
      {"the double from East serves as well", s5c, {"5C", "P", "P", "X"}, nullptr, "6C", "P"},
      {"partner raised to 5C over the double: kept", s5c, {"4C", "X", "5C", "P"}, nullptr, "6C", "6C"},
  });
}

TEST_F(Sencebid, ClosingChecksOverPartnersDoubledRaise) {
  // North's 5H doubled by East; South would raise to six.
  const auto s = around(SOUTH, "A2.KQ432.K32.A32");
  const std::vector<std::string> calls = {"1H", "1S", "4H", "4S", "5H", "X"};
  const auto hearts = [] { TROEFCOL = 3; };
  close_all({
      {"6H over partner's doubled 5H: pass", s, calls, hearts, "6H", "P"},
      {"6H when the working trump suit is another: kept", s, calls, [] { TROEFCOL = 4; }, "6H", "6H"},
      {"6H when West must bid: kept", s, calls, [] { TROEFCOL = 3; RF[WEST] = true; }, "6H", "6H"},
      {"6NT is no raise by one level: kept", s, calls, hearts, "6NT", "6NT"},
  });
}

TEST_F(Sencebid, ClosingChecksAfterPartnersDouble) {
  // West opened, North doubled, East passed: South to call.
  const auto s = around(SOUTH, "K32.K32.Q5432.32", WEST);
  const std::vector<std::string> x1h = {"1H", "X", "P"};
  close_all({
      {"partner's double stands", s, x1h, nullptr, "1S", "P"},
      {"forced to bid: kept", s, x1h, [] { RF[SOUTH] = true; }, "1S", "1S"},
      {"partner doubled 1NT: kept", s, {"1N", "X", "P"}, nullptr, "2D", "2D"},
      {"a game hand with a fit at the two level: kept", s, x1h,
       [] {
         MANCHE[SOUTH] = 50;
         FIT[SOUTH] = 22;
       },
       "2D", "2D"},
      {"game 49: the double stands", s, x1h,
       [] {
         MANCHE[SOUTH] = 49;
         FIT[SOUTH] = 22;
       },
       "2D", "P"},
  });
}

TEST_F(Sencebid, ClosingPenaltyPassOfPartnersTakeOutDouble) {
  // East opened 2H, South doubled, West passed: North is forced, holds five hearts
  // and 10 points; East is modelled with four hearts or more.
  const auto n = around(NORTH, "K32.KQ987.Q32.32", EAST);
  const std::vector<std::string> calls = {"2H", "X", "P"};
  const auto values = [](real partner, real heart_losers, int manche) {
    return [=] {
      RF[NORTH] = true;
      MANCHE[NORTH] = i16(manche);
      model::set_points(NORTH, SOUTH, 0, partner, 20);
      model::set_cell(NORTH, EAST, HEARTS, 4, 4, 7);
      LOOS[NORTH][HEARTS] = heart_losers;
    };
  };
  close_all({
      // X = 10 + 12 + 3 + 2.4 + 1.8 = 29.2
      {"X above 24: pass", n, calls, values(12, 4.5, 46), "2S", "P"},
      // X = 10 + 5 + 3 + 2.4 + 1.8 = 22.2
      {"X of 22.2: kept", n, calls, values(5, 4.5, 46), "2S", "2S"},
      // X = 10 + 7 + 3 + 2.4 + 1.2 * 1.5 = 24.2; with 5 thirds of a loser 23.6
      {"X of 24.2: pass", n, calls, values(7, 4.5, 46), "2S", "P"},
      {"X of 23.6: kept", n, calls, values(7, 5, 46), "2S", "2S"},
      {"game score 47 at the two level: kept", n, calls, values(12, 4.5, 47), "2S", "2S"},
      {"West modelled with four hearts serves as well", n, calls,
       [] {
         RF[NORTH] = true;
         model::set_points(NORTH, SOUTH, 0, 12, 20);
         model::set_cell(NORTH, EAST, HEARTS, 0, 3, 7);
         model::set_cell(NORTH, WEST, HEARTS, 4, 4, 7);
         LOOS[NORTH][HEARTS] = 4.5;
       },
       "2S", "P"},
      {"neither opponent modelled with four: kept", n, calls,
       [] {
         RF[NORTH] = true;
         model::set_points(NORTH, SOUTH, 0, 12, 20);
         model::set_cell(NORTH, EAST, HEARTS, 0, 3, 7);
         LOOS[NORTH][HEARTS] = 4.5;
       },
       "2S", "2S"},
  });
  // Four hearts with fewer than 1.5 points in them cost 5.
  const auto four = [](const char* north, i16 fit) {
    return Closing{"", around(NORTH, north, EAST), {"2H", "X", "P"},
                   [fit] {
                     RF[NORTH] = true;
                     FIT[NORTH] = fit;
                     model::set_points(NORTH, SOUTH, 0, 12, 20);
                     model::set_cell(NORTH, EAST, HEARTS, 4, 4, 7);
                     LOOS[NORTH][HEARTS] = 5;
                   },
                   "2S", ""};
  };
  auto small = four("K432.T987.KQ2.K2", 0);  // X = 11 + 12 + 3 + 1.2 - 5 = 22.2
  small.why = "four small hearts cost 5: kept";
  small.out = "2S";
  auto honour = four("K432.QJ98.K32.K2", 0);  // X = 12 + 12 + 3 + 1.2 = 28.2
  honour.why = "four hearts to the queen-jack: pass";
  honour.out = "P";
  auto fit = four("K432.QJ98.K32.K2", 32);  // 28.2 - 4 - 3 / 1.8 = 22.5
  fit.why = "a nine-card diamond fit counts against the penalty: kept";
  fit.out = "2S";
  close_all({small, honour, fit});
  // Each heart beyond four counts squared: six hearts, 2.4 * 4.
  const auto six = around(NORTH, "K3.KQ9876.Q32.32", EAST);
  const auto six_values = [](real partner) {
    return [=] {
      RF[NORTH] = true;
      model::set_points(NORTH, SOUTH, 0, partner, 20);
      model::set_cell(NORTH, EAST, HEARTS, 4, 4, 7);
      LOOS[NORTH][HEARTS] = 4.5;
    };
  };
  close_all({
      // X = 10 + 2 + 3 + 9.6 + 1.8 = 26.4
      {"six hearts: X of 26.4, pass", six, calls, six_values(2), "2S", "P"},
      // X = 10 + 0 + 3 + 9.6 + 1.8 = 24.4
      {"six hearts, nothing from partner: X of 24.4, pass", six, calls, six_values(0), "2S", "P"},
  });
}

TEST_F(Sencebid, ClosingDoubleOfTheirGrandSlamWithTheTrumpAce) {
  const auto ace = around(SOUTH, "32.A32.5432.5432");
  close_all({
      {"their 7H with the heart ace: double", ace, {"1S", "7H"}, nullptr, "P", "X"},
      {"their 6H: no", ace, {"1S", "6H"}, nullptr, "P", "P"},
      {"a call already chosen: kept", ace, {"1S", "7H"}, nullptr, "7NT", "7NT"},
      {"partner's 7H: no", ace, {"7H", "P"}, nullptr, "P", "P"},
      {"their 7H doubled already: no", ace, {"1S", "7H", "X", "P", "P", "XX"}, nullptr, "P", "P"},
  });
  // A void has no top card, whatever an earlier ace left in the record.
  const auto voidh = around(SOUTH, "5432..5432.A5432");
  close_all({
      {"their 7H, void in hearts: no", voidh, {"1S", "7H"}, [] { CD[SOUTH][HEARTS][1] = 13; }, "P", "P"},
  });
}

// With the diagnostic switch the chooser clears its panel and writes what it
// works from; the branches write their trace lines on it.
TEST_F(Sencebid, DiagnosticPanel) {
  plat_headless_reset();
  plat_initgraph(480);
  const Case c = keycard("", "A5432.KJ5.KQ2.K2", {"P"}, "");
  ASSERT_TRUE(fixture::scripted(c.t, c.calls));
  chooser::calm();
  c.setup();
  plat_setfillstyle(PLAT_SOLID_FILL, 15);
  plat_bar(0, 330, 200, 479);  // what an earlier panel left
  PGH = true;
  EXPECT_EQ(fixture::engine_call(), "5H");
  EXPECT_TRUE(screen::filled(10, 340, 160, 341, 11));
  EXPECT_TRUE(screen::filled(10, 470, 160, 475, 11));
  EXPECT_EQ(plat_canvas_pixel(9, 400), 15);
  EXPECT_EQ(plat_canvas_pixel(161, 400), 15);
  EXPECT_TRUE(screen::reads(12, 342, "Sencebid: 3", COF0, 11));
  EXPECT_TRUE(screen::reads(12, 352, "fit,gfit: 23  0", COF0, 11));
  char scores[32];
  std::snprintf(scores, sizeof scores, "manch sl:%3d%4d", MANCHE[SOUTH], SLAM[SOUTH]);
  EXPECT_TRUE(screen::reads(12, 362, scores, COF0, 11));
  EXPECT_TRUE(screen::reads(12, 372, "over:     s:  ", COF0, 11));  // the answer needs no valuation
  EXPECT_TRUE(screen::reads(12, 382, "Az:TRUE  Cue:FALSE", COF0, 11));

  // Through the competitive branch: the valuation, the score and the traces.
  RESETVARS();
  plat_initgraph(480);
  ASSERT_TRUE(fixture::scripted(around(SOUTH, "A2.K2.2.AKQJ5432"), {"1H", "P", "1S", "P", "2H", "P"}));
  chooser::calm();
  RF[SOUTH] = true;
  PGH = true;
  fixture::engine_call();
  EXPECT_FALSE(screen::reads(110, 372, "     ", COF0, 11));  // DECBID's score
  EXPECT_TRUE(screen::reads(60, 442, "b1: ", COF0, 11));
  EXPECT_TRUE(screen::reads(60, 452, "b2: ", COF0, 11));
  EXPECT_TRUE(screen::reads(60, 462, "b3: ", COF0, 11));
  PGH = false;
  plat_closegraph();
}

// The closing checks through the whole chooser: every result passes them.
TEST_F(Sencebid, ClosingChecksThroughTheChooser) {
  chooser::run({
      {"partner's take-out double stands", around(SOUTH, "K32.K32.Q5432.32", WEST), {"1H", "X", "P"}, nullptr,
       "P"},
      {"their grand slam doubled with the trump ace", around(SOUTH, "32.A32.5432.5432"), {"1S", "7H"}, nullptr,
       "X"},
  });
}

}  // namespace
