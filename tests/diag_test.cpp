// The diagnostic panels on the 480-line window of the "h" switch: their texts
// read back from the canvas, alone and as the auction and play drivers draw
// them; the wait of the valuation panel; nothing at all without the switch.
#include "ui/diag.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "screen_fixture.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/play.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ui/bidscreen.h"
#include "ui/playscreen.h"

namespace {

using screen::reads;

constexpr int CYAN = 11;

// The table's hands of the play: North declares four hearts.
const char* const kN = "AKQJ.AKQJ.AKQ.AK";
const char* const kE = "T987.T987.JT9.QJ";
const char* const kS = "65.65432.8765.T9";
const char* const kW = "432..432.8765432";

class Diag : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    screen::open_window(480);
    screen::clear();
    PGH = true;
    USERCALL = {};
    PLAYUSER = PlayUser{};
    SLDONE = 0;
  }
  void TearDown() override {
    USERCALL = {};
    PLAYUSER = PlayUser{};
  }
  // n keys, one every 100 ms of virtual time from now: the k-th comes at 100 k.
  static void keys(int n) {
    for (int k = 1; k <= n; ++k) plat_headless_key('a' + (k - 1) % 26, 100 * k);
  }
  // The keys read by the waits so far, from the virtual time (each wait ends at its key).
  static int keys_taken() { return int(plat_headless_millis() / 100); }
  // The viewer named on the valuation panel, 0 when none is shown.
  static int viewer_shown() {
    for (int h = 1; h <= 4; ++h)
      if (reads(301, 314, "hand:  " + std::to_string(h), COF0, CYAN)) return h;
    return 0;
  }
  static int count(int col) {
    int n = 0;
    for (int y = 0; y < plat_canvas_height(); ++y)
      for (int x = 0; x < 640; ++x) n += plat_canvas_pixel(x, y) == col;
    return n;
  }
  // The rows below the table hold the background the screens were cleared to.
  static bool below_table_untouched() {
    for (int y = 350; y < 480; ++y)
      for (int x = 0; x < 640; ++x)
        if (plat_canvas_pixel(x, y) != COBK) return false;
    return true;
  }
  // The deal of the play, evaluated as a new deal, and its auction in the record.
  static void four_hearts_by_north() {
    ASSERT_TRUE(fixture::deal(kN, kE, kS, kW));
    OHAND = NORTH;
    KWETS = 1;
    plat_seed(5);
    INITPLAY();
    const i16 calls[] = {13, 0, 14, 0, 23, 0, 43, 0, 0, 0};
    for (int i = 0; i < 10; ++i) BD[i / 4 + 1][i % 4 + 1] = calls[i];
    BIDV = 43;
    COLV = HEARTS;
    HANDV = NORTH;
    WHAND.fill(true);
    DELAYA = DELAYB = DELAYC = 0;
    PLAYUSER.trick_key = [] { return static_cast<unsigned char>(' '); };
    PLAYUSER.claim = [] { return false; };
  }
};

// Points, refined points and losers of every hand, then viewer 2's picture of
// each; the lengths spades first. Halves round to even.
TEST_F(Diag, TheValuationPanel) {
  const real hcp[] = {12, 7, 15, 6}, vhcp[] = {13.25, 6.5, 15.75, 5}, loos[] = {21, 24.5, 15, 27};
  const real gls[] = {20.5, 0, 18, 25}, sg[] = {4, 0, 11, 0}, g[] = {10.5, 7, 13.4, 9.96}, mg[] = {15, 7, 18, 12};
  for (i16 i = 1; i <= 4; ++i) {
    HCP[i][5] = hcp[i - 1];
    VHCP[i][5] = vhcp[i - 1];
    LOOS[i][5] = loos[i - 1];
    GLS[2][i] = gls[i - 1];
    SGPTS[2][i] = sg[i - 1];
    GPTS[2][i] = g[i - 1];
    MGPTS[2][i] = mg[i - 1];
  }
  const int least[4][4] = {{2, 1, 3, 0}, {3, 5, 3, 2}, {0, 0, 4, 1}, {1, 2, 0, 3}};
  const int likely[4][4] = {{4, 3, 3, 3}, {3, 5, 3, 2}, {2, 2, 5, 4}, {3, 3, 3, 4}};
  const int most[4][4] = {{6, 5, 6, 13}, {3, 5, 3, 2}, {10, 9, 8, 7}, {5, 5, 5, 6}};
  for (i16 i = 1; i <= 4; ++i)
    for (int k = 0; k < 4; ++k) {
      const i16 s = i16(4 - k);  // spades first
      SGLG[2][i][s] = i16(least[i - 1][k]);
      GLG[2][i][s] = i16(likely[i - 1][k]);
      MGLG[2][i][s] = i16(most[i - 1][k]);
    }
  keys(2);
  DISLGPTN(2);
  EXPECT_EQ(keys_taken(), 1);  // one key answered it; the next is still to come
  EXPECT_TRUE(reads(301, 314, "hand:  2", COF0, CYAN));
  const char* points[] = {"12  13.2 21 20  4.0 10.5 15.0", " 7   6.5 24  0  0.0  7.0  7.0",
                          "15  15.8 15 18 11.0 13.4 18.0", " 6   5.0 27 25  0.0 10.0 12.0"};
  const char* lengths[] = {" 2 1 3 0   4 3 3 3   6 5 613", " 3 5 3 2   3 5 3 2   3 5 3 2",
                           " 0 0 4 1   2 2 5 4  10 9 8 7", " 1 2 0 3   3 3 3 4   5 5 5 6"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(reads(301, 327 + 10 * i, points[i], COF0, CYAN)) << i + 1;
    EXPECT_TRUE(reads(301, 373 + 10 * i, lengths[i], COF0, CYAN)) << i + 1;
  }
  EXPECT_TRUE(screen::filled(300, 310, 540, 313, CYAN));
  EXPECT_TRUE(screen::filled(300, 413, 540, 415, CYAN));
  EXPECT_EQ(plat_canvas_pixel(541, 400), COBK);
}

// The wait ends at a key or a left click and takes every key waiting then.
TEST_F(Diag, TheValuationPanelWaitsForAKeyOrAClick) {
  plat_headless_click(320, 200, 300);
  DISLGPTN(1);
  EXPECT_GE(plat_headless_millis(), 300);
  plat_headless_reset();
  plat_headless_key('x');
  plat_headless_key('y');
  plat_headless_key('z', 500);
  DISLGPTN(1);
  EXPECT_FALSE(plat_keypressed());
  EXPECT_LT(plat_headless_millis(), 500);
  EXPECT_EQ(GETKEY(), 'z');
}

TEST_F(Diag, ThePlanPanel) {
  const i16 trick[4][5] = {{3, 0, 1, 0, 4}, {2, 1, 0, 0, 3}, {0, 0, 0, 2, 2}, {1, 0, 0, 0, 13}};
  const i16 typt[4][4] = {{1, 2, 0, 0}, {0, 0, 0, 0}, {5, 6, 0, 1}, {2, 0, 0, 0}};
  const i16 typh[4][4] = {{1, 3, 0, 0}, {3, 0, 0, 0}, {1, 1, 0, 0}, {3, 0, 0, 0}};
  const i16 snitv[4] = {50, 0, 75, 100};
  for (int b = 0; b < 4; ++b) {
    const i16 c = i16(4 - b);  // spades first
    for (int k = 0; k < 5; ++k) TRICK[c][k + 1] = trick[b][k];
    for (int k = 0; k < 4; ++k) {
      TYPT[c][k + 1] = typt[b][k];
      TYPH[c][k + 1] = typh[b][k];
    }
    SNITV[c] = snitv[b];
  }
  DISMAKE();
  EXPECT_TRUE(reads(460, 155, "TH s l t Ls ", COF0, CYAN));
  const char* tricks[] = {" 3 0 1 0 4", " 2 1 0 0 3", " 0 0 0 2 2", " 1 0 0 013"};
  const char* techniques[] = {" 1 2 0 0", " 0 0 0 0", " 5 6 0 1", " 2 0 0 0"};
  const char* hands[] = {" 1 3 0 0 50", " 3 0 0 0  0", " 1 1 0 0 75", " 3 0 0 0100"};
  for (int b = 1; b <= 4; ++b) {
    EXPECT_TRUE(reads(460, 157 + 10 * b, tricks[b - 1], COF0, CYAN)) << b;
    EXPECT_TRUE(reads(460, 208 + 10 * b, techniques[b - 1], COF0, CYAN)) << b;
    EXPECT_TRUE(reads(460, 253 + 10 * b, hands[b - 1], COF0, CYAN)) << b;
  }
  EXPECT_EQ(plat_canvas_pixel(450, 150), CYAN);
  EXPECT_EQ(plat_canvas_pixel(600, 300), CYAN);
  EXPECT_EQ(plat_canvas_pixel(601, 300), COBK);
}

// "Voor:" before a call and "Na  :" after its inference: the caller and the
// four forcing marks, " true" for a game force. A new "Voor:" bar clears the
// last call's lines.
TEST_F(Diag, TheAuctionTraceLines) {
  struct Case {
    i16 hand;
    bool rf[4];
    bool mf;
    const char* voor;
    const char* na;
  } cases[] = {
      {3, {false, true, false, true}, true, "Voor: 3 F T F T", "Na  : 3 F T F T true"},
      {1, {false, false, false, false}, false, "Voor: 1 F F F F", "Na  : 1 F F F F"},
      {4, {true, true, true, true}, false, "Voor: 4 T T T T", "Na  : 4 T T T T"},
  };
  for (const Case& c : cases) {
    HAND = c.hand;
    for (i16 h = 1; h <= 4; ++h) RF[h] = c.rf[h - 1];
    MF.fill(false);
    MF[c.hand] = c.mf;
    DISBIDVOOR();
    EXPECT_TRUE(screen::filled(300, 436, 540, 465, CYAN)) << c.voor;
    DISBIDNA();
    EXPECT_TRUE(reads(303, 424, c.voor, COF0, CYAN));
    EXPECT_TRUE(reads(303, 436, c.na, COF0, CYAN));
  }
  EXPECT_EQ(plat_canvas_pixel(300, 420), CYAN);
  EXPECT_EQ(plat_canvas_pixel(540, 465), CYAN);
}

// The panels draw in COF0 and leave the engines' own trace colour as it was.
TEST_F(Diag, ThePanelsKeepTheCurrentColour) {
  plat_setcolor(15);
  HAND = 1;
  keys(1);
  DISLGPTN(1);
  DISMAKE();
  DISBIDVOOR();
  DISBIDNA();
  CLEARPLANPANEL();
  EXPECT_EQ(plat_getcolor(), 15);
  EXPECT_TRUE(reads(303, 424, "Voor: 1", COF0, CYAN));
}

// Without the switch nothing is drawn anywhere and nothing waits.
TEST_F(Diag, NothingWithoutTheSwitch) {
  PGH = false;
  const auto before = plat_canvas_snapshot();
  keys(1);
  DISLGPTN(2);
  DISMAKE();
  DISBIDVOOR();
  DISBIDNA();
  CLEARPLANPANEL();
  EXPECT_EQ(plat_canvas_snapshot(), before);
  EXPECT_EQ(keys_taken(), 0);
}

// A whole auction: every call stops twice at the valuation panel, each stop
// taken by one key. After the last call its panel and both trace lines stay.
TEST_F(Diag, AfterACall) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    SetUp();
    PGH = on;
    ASSERT_TRUE(fixture::deal("A987.K98.Q98.J98", "J65.A765.K76.Q76", "Q43.J43.A543.K54", "KT2.QT2.JT2.AT32"));
    OHAND = EAST;
    KWETS = 2;
    plat_seed(3);
    INITPLAY();
    WHAND.fill(true);
    DELAYB = DELAYC = 0;
    keys(100);
    AUCTION();
    ASSERT_FALSE(BIDFLAG);
    if (!on) {
      EXPECT_EQ(keys_taken(), 0);
      EXPECT_EQ(count(CYAN), 0);
      EXPECT_TRUE(below_table_untouched());
      continue;
    }
    EXPECT_EQ(keys_taken(), 2 * BIDNUM);
    EXPECT_EQ(viewer_shown(), HAND);
    // Ten points in every hand, so every points line opens with 10.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(reads(301, 327 + 10 * i, "10", COF0, CYAN)) << i + 1;
    std::string rf;
    for (i16 h = 1; h <= 4; ++h) rf += RF[h] ? " T" : " F";
    EXPECT_TRUE(reads(303, 424, "Voor: " + std::to_string(HAND) + rf, COF0, CYAN));
    EXPECT_TRUE(reads(303, 436, "Na  : " + std::to_string(HAND) + rf + (MF[HAND] ? " true" : ""), COF0, CYAN));
  }
}

// A whole play: every card stops at the valuation panel, and the opening lead
// once more; at each card the panel names the viewer of the card before it
// (declarer for a card of dummy's). Before each trick the plan panel and the
// clearing bar are drawn.
TEST_F(Diag, AfterACard) {
  for (bool on : {true, false}) {
    SCOPED_TRACE(on);
    SetUp();
    PGH = on;
    four_hearts_by_north();
    int cards = 0, wrong_viewer = 0, plan_missing = 0, bar_missing = 0;
    i16 before = 0;
    PLAYUSER.proposal = [&](i16 hand, u8, i16) {
      if (on && cards > 0) {
        const i16 viewer = before == DUM ? LEADER : before;
        wrong_viewer += viewer_shown() != viewer;
      }
      if (on && COLASK == 0) {
        plan_missing += !reads(460, 155, "TH s l t Ls ", COF0, CYAN);
        bar_missing += plat_canvas_pixel(155, 470) != CYAN;
      }
      if (on && cards == 30) plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/diag_play.png");
      before = hand;
      ++cards;
    };
    keys(100);
    PLAY();
    ASSERT_EQ(SLDONE, 13);
    EXPECT_EQ(cards, 52);
    if (!on) {
      EXPECT_EQ(keys_taken(), 0);
      EXPECT_EQ(count(CYAN), 0);
      EXPECT_TRUE(below_table_untouched());
      continue;
    }
    EXPECT_EQ(keys_taken(), 53);
    EXPECT_EQ(wrong_viewer, 0);
    EXPECT_EQ(plan_missing, 0);
    EXPECT_EQ(bar_missing, 0);
  }
}

}  // namespace
