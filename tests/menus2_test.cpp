/*
 * Drives the second menu, the colour menu and the main menu from queued input, then checks what
 * they leave in the global variables, on the canvas and on disk. A test first sets the globals,
 * then queues clicks and keys with rising times through the fixture, and only then calls the menu
 * function, which takes the events as the headless clock reaches them. The queued input therefore
 * has to end by leaving every menu it entered. After the return, the last drawn screen is still on
 * the canvas, and the tests read it by pixel or by text. Table-driven tests call SetUp again for
 * each case, because the options, colours and delays are globals shared by the whole program.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "prefs_fixture.h"
#include "screen_fixture.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "ui/bgdisp.h"
#include "ui/bidscreen.h"
#include "ui/menus.h"
#include "ui/menus2.h"
#include "ui/playscreen.h"

namespace {

using screen::reads;

// The second menu on the 350-line window: the middle of each target.
constexpr int kJa = 495, kNee = 535;
// Indexed by the option enum below, so both must keep the same order. A click goes 5 lines under
// the top: SAVE is row 1, so pair_y gives 87 + 5 = 92. The "ja" and "nee" texts start 2 lines
// under the top.
constexpr int kOptionTop[7] = {69, 87, 105, 123, 142, 164, 185};
int pair_y(int row) { return kOptionTop[row] + 5; }
constexpr int kDelayLine[3] = {218, 233, 247};  // bidding, play, the computer alone
constexpr int kSeconds = 487, kTenths = 511;
constexpr int kButtonY = 287, kBewaar = 160, kKleuren = 320, kUit = 480;
enum { MONITOR, SAVE, PRINTING, DUMMY, SINGLETONS, FIVECARD, MATCH };

// The colour menu.
constexpr int kSampleX = 500;
constexpr int kSampleTop[5] = {65, 94, 123, 153, 182};
// Aims 7 lines under the sample's top edge; the background sample, for instance, is clicked at y =
// 65 + 7 = 72.
int sample_y(int k) { return kSampleTop[k] + 7; }
constexpr int kColourButtonY = 272, kColourBewaar = 220, kColourUit = 380;
// The order is that of kSampleTop, from the top of the screen down.
enum { BACKGROUND, COMMANDBOX, COMMANDTEXT, MARKBOX, INFOBOX };

class Menu2 : public ::testing::Test {
 protected:
  // Also called by hand inside tests, to start a further case from the same state. OPATH2 is set
  // after the resets, so that saving and loading use the test's own directory, which is emptied
  // first. at_ goes back to 100 because event times count afresh for each case. A failed ASSERT
  // here returns from SetUp only, not from a test body that called it.
  void SetUp() override {
    RESETVARS();
    INITPARS();
    screen::open_window();
    ASSERT_FALSE(dir_.path().empty());
    dir_.empty();
    OPATH2 = dir_.path();
    at_ = 100;
  }
  // The mouse limits and the monochrome state are global and outlive the fixture object, so a test
  // that ends in monochrome would otherwise pass it on to the next one.
  void TearDown() override {
    SETMOUSEBOX(1, 1, 639, 479);
    if (BW) SETMONO(false);
  }

  // Only queues the click for time at_ and moves at_ on, so events arrive in the order of the
  // calls. With the default gap the first two clicks fall at 100 and 500.
  void click(int x, int y, int gap = 400) {
    plat_headless_click(x, y, at_);
    at_ += gap;
  }
  // Shares at_ with click(), which keeps mixed keys and clicks in call order.
  void key(int code, int gap = 400) {
    plat_headless_key(code, at_);
    at_ += gap;
  }
  // A button: the first click makes it blink, the second confirms it.
  void confirm(int x, int y) {
    // Both clicks go to the same spot, 500 ms apart. Called first in a test, this queues them at
    // 100 and 600 and leaves at_ at 1100.
    click(x, y, 500);
    click(x, y, 500);
  }
  // Has to be the last input queued for a run of the second menu, since confirming "UIT" is what
  // makes DRAWMENU2 return.
  void leave() { confirm(kUit, kButtonY); }
  void leave_colours() { confirm(kColourUit, kColourButtonY); }
  static void png(const std::string& name) {
    // The picture is for looking at; no test compares it. A failed write marks the test as failed,
    // but the ASSERT returns from this helper only and the test goes on.
    ASSERT_TRUE(plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/menus2_" + name + ".png"));
  }
  // Gives the colour number on the canvas, to be compared with variables such as CO7, not the RGB
  // value that is shown.
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }

  prefs::Dir dir_;
  // The time of the next queued event, in milliseconds of the headless clock.
  int at_ = 100;
};

// ---- The options

TEST_F(Menu2, EachOptionTakesTheSideClicked) {
  struct Case {
    int row, x;
    bool* option;
    bool want;
  };
  // The MONITOR row is left to the monochrome test, because it changes the palette and not just
  // one flag.
  const Case cases[] = {
      {SAVE, kNee, &SAVEPOS, false},
      {SAVE, kJa, &SAVEPOS, true},
      {SAVE, 510, &SAVEPOS, false},  // the ja box's right edge counts as "nee"
      {PRINTING, kNee, &PRINTPOS, false},
      {PRINTING, kJa, &PRINTPOS, true},
      {DUMMY, kNee, &DUMPLAY, false},
      {SINGLETONS, kNee, &AUTOSING, false},
      {FIVECARD, kNee, &VIERHOOG, true},
      {FIVECARD, kJa, &VIERHOOG, false},
      {MATCH, kJa, &MPLAY, true},
      {MATCH, kNee, &MPLAY, false},
  };
  for (const Case& c : cases) {
    // A fresh start per case; the option is then set to the opposite of the wanted value, so a
    // click that does nothing cannot pass.
    SetUp();
    *c.option = !c.want;  // each click changes the option
    click(c.x, pair_y(c.row));
    leave();
    DRAWMENU2();
    EXPECT_EQ(*c.option, c.want) << "row " << c.row << " at x " << c.x;
    // "ja" is marked when it holds; on the five-card row "ja" means VIERHOOG off.
    const bool ja = c.row == FIVECARD ? !c.want : c.want;
    // Both probes lie just left of the words, which start at x 487 and 524, so they hit the box's
    // fill and not a letter.
    EXPECT_EQ(px(483, kOptionTop[c.row] + 2), ja ? CO14B : CO7) << c.row;
    EXPECT_EQ(px(523, kOptionTop[c.row] + 2), ja ? CO7 : CO14B) << c.row;
  }
}

TEST_F(Menu2, DelayDigitsStayWithinZeroToNinetyNine) {
  struct Case {
    int row, start, x, clicks, want;
  };
  // Delays are in tenths of a second, and each digit wraps by itself without a carry. On the
  // seconds digit 95 becomes 5 and 99 becomes 9: ten is added modulo 100. On the tenths digit 19
  // becomes 10, and three clicks take 7 through 8 and 9 to 0. Ten clicks on either digit return to
  // the start. The last two cases hit no digit and must leave 45 alone.
  const Case cases[] = {
      {0, 10, kSeconds, 1, 20}, {0, 10, kTenths, 1, 11}, {0, 19, kTenths, 1, 10},
      {0, 95, kSeconds, 1, 5},  {0, 99, kSeconds, 1, 9}, {0, 0, kTenths, 10, 0},
      {1, 7, kTenths, 3, 0},    {2, 5, kSeconds, 10, 5},
      {0, 45, 521, 1, 45},  // on the tenths box's target but past its digit box
      {0, 45, 499, 1, 45},  // between the two boxes
  };
  for (const Case& c : cases) {
    SetUp();
    // Same order as kDelayLine, so one row number picks both the variable and its place on the
    // screen.
    i16* delay[3] = {&DELAYB, &DELAYA, &DELAYC};
    *delay[c.row] = i16(c.start);
    for (int k = 0; k < c.clicks; ++k) click(c.x, kDelayLine[c.row] + 3);
    leave();
    DRAWMENU2();
    EXPECT_EQ(*delay[c.row], c.want) << "row " << c.row << " from " << c.start << " at " << c.x;
    const int line = kDelayLine[c.row];
    // The two digits are drawn as separate texts: 45 is read as "4" at x 484 and "5" at x 508.
    EXPECT_TRUE(reads(484, line, std::string(1, char('0' + c.want / 10)), COF0, CO14B)) << c.start;
    EXPECT_TRUE(reads(508, line, std::string(1, char('0' + c.want % 10)), COF0, CO14B)) << c.start;
  }
}

TEST_F(Menu2, TheScreenShowsEveryRow) {
  DELAYB = 10;
  VIERHOOG = true;
  leave();
  DRAWMENU2();
  png("second");
  EXPECT_TRUE(reads(215, GRIDY(20), " T W E E D E   M E N U", COF15, CO7));
  // The leader's first point: 10 after its start, or the first place clear of a
  // label that reaches past the start.
  struct Row {
    int grid, first;
    const char* label;
  };
  // Labels start at x 80 with 8 pixels per letter. "SPELLEN AFDRUKKEN" has 17 letters and ends at
  // 80 + 136 - 1 = 215, so the point at 210 would touch it and the leader begins at 220.
  const Row rows[] = {
      {100, 210, "KLEUREN MONITOR"},
      {130, 280, "SPELLEN OP SCHIJF BEWAREN"},  // from 260: the label ends at 279
      {155, 220, "SPELLEN AFDRUKKEN"},          // from 200: it ends at 215
      {180, 370, "WILT U OOK AFSPELEN ALS U DUMMY BENT"},  // from 340: it ends at 367
      {205, 340, "AUTOMATISCH BIJSPELEN SINGLETONS"},
      {230, 310, "VIJFKAART HOGE KLEUR OPENING"},
      {255, 290, "SPEEL VIERTALLEN WEDSTRIJD"},
      {300, 260, "VERTRAGINGSTIJD BIEDEN"},
      {320, 280, "VERTRAGINGSTIJD AFSPELEN"},
      {340, 320, "VERTRAGINGSTIJD COMPUTER SPEL"},
  };
  for (const Row& r : rows) {
    const int y = GRIDY(i16(r.grid));
    EXPECT_TRUE(reads(80, y, r.label, COF0, COBK)) << r.label;
    // The gap between label and first point must be plain background. For "KLEUREN MONITOR" that
    // is x 200 to 209; for the 25-letter label it is 280 to 279, an empty stretch.
    EXPECT_TRUE(screen::filled(80 + 8 * int(std::string(r.label).size()), y, r.first - 1, y + 7, COBK)) << r.label;
    for (int x = r.first; x <= 460; x += 10) EXPECT_TRUE(reads(x, y, ".", COF0, COBK)) << r.label << " " << x;
  }
  for (int row = 0; row < 7; ++row) {
    // The five-card row shows "nee" because VIERHOOG was set to true above; the match row shows it
    // because a match is off after SetUp.
    const bool ja = row != FIVECARD && row != MATCH;
    EXPECT_TRUE(reads(487, kOptionTop[row] + 2, "ja", COF0, ja ? CO14B : CO7)) << row;
    EXPECT_TRUE(reads(524, kOptionTop[row] + 2, "nee", COF0, ja ? CO7 : CO14B)) << row;
  }
  EXPECT_TRUE(reads(484, 218, "1", COF0, CO14B));
  EXPECT_TRUE(reads(496, 218, ",", COF0, COBK));
  EXPECT_TRUE(reads(508, 218, "0", COF0, CO14B));
  EXPECT_TRUE(reads(525, 218, "sec", COF0, COBK));
  // Only DELAYB was set in this test, so the 7 and the 5 are the values that SetUp leaves in the
  // other two delays.
  EXPECT_TRUE(reads(508, 233, "7", COF0, CO14B));
  EXPECT_TRUE(reads(508, 247, "5", COF0, CO14B));
  EXPECT_TRUE(reads(136, 284, "BEWAAR", CO14T, CO1));
  EXPECT_TRUE(reads(269, 284, "KLEUREN MENU", CO14T, CO1));
  EXPECT_TRUE(reads(469, 284, "UIT", CO14T, CO1));
}

// ---- The buttons

TEST_F(Menu2, EnterTwiceLeavesAndThePointerIsLetGo) {
  // The pointer has to rest on "UIT" before the first Enter at 100, as Enter acts on the button
  // under it.
  plat_headless_move(470, 290, 50);
  key(KC_ENTER, 500);
  key(KC_ENTER);
  DRAWMENU2();
  int x = 0, y = 0;
  // The Enters fall at 100 and 600, so this move at 1000 comes after the menu has returned. The
  // idle calls let the clock reach it. (630, 340) can be reached only if the menu no longer
  // confines the pointer.
  plat_headless_move(630, 340, at_);
  for (int k = 0; k < 1000; ++k) plat_idle();
  plat_mouse_getpos(x, y);
  EXPECT_EQ(x, 630);
  EXPECT_EQ(y, 340);
}

// A key cuts the lit and the dark phase of a blinking button short: the
// second Enter confirms at once, not at the end of the blink.
TEST_F(Menu2, EnterWhileAButtonBlinksConfirmsAtOnce) {
  struct Case {
    bool colours;
    int enter_at;  // the first Enter at 100 selects; the blink is lit from about 135 to 275
    const char* phase;
  };
  const Case cases[] = {
      {false, 160, "lit"}, {false, 420, "dark"}, {true, 160, "lit"}, {true, 420, "dark"},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.colours)
      plat_headless_move(kColourUit, kColourButtonY, 50);
    else
      plat_headless_move(kUit, kButtonY, 50);
    // Queued directly and not through key(), since the second Enter must fall at an exact moment
    // of the blink.
    plat_headless_key(KC_ENTER, 100);
    plat_headless_key(KC_ENTER, c.enter_at);
    if (c.colours)
      COLORMENU();
    else
      DRAWMENU2();
    // The clock has to stop within 40 ms of the second Enter. In the first case that is before
    // 200, while the lit phase alone would last until about 275.
    EXPECT_LT(plat_headless_millis(), c.enter_at + 40) << (c.colours ? "colour menu, " : "second menu, ") << c.phase;
  }
}

TEST_F(Menu2, AnOptionClickedWhileAButtonBlinksActsAtOnce) {
  click(kUit, kButtonY, 500);
  // Falls 500 ms after the click that set "UIT" blinking. SAVEPOS is true after SetUp, so it ends
  // up false only if this click is not swallowed by the blink.
  click(kNee, pair_y(SAVE), 500);
  leave();
  DRAWMENU2();
  EXPECT_FALSE(SAVEPOS);
}

TEST_F(Menu2, BewaarWritesBothFilesTheColourMenuOnlyItsOwn) {
  SAVEPOS = false;
  DELAYC = 42;
  COBK = 6;
  confirm(kBewaar, kButtonY);
  leave();
  DRAWMENU2();
  // Compares the whole listing, so an extra file fails the test as well as an absent one.
  EXPECT_EQ(dir_.listing(), (std::vector<std::string>{"colors.zlv", "prefs.zlv"}));
  // Wipes the values in memory, so that the ones checked below can only come from the files. The
  // path is set again after the reset and before loading.
  RESETVARS();
  OPATH2 = dir_.path();
  LOADPREFS();
  LOADCOL();
  EXPECT_FALSE(SAVEPOS);
  EXPECT_EQ(DELAYC, 42);
  EXPECT_EQ(COBK, 6);

  // Empties the directory too; otherwise prefs.zlv from the first half would still be listed.
  SetUp();
  confirm(kKleuren, kButtonY);
  click(kSampleX, sample_y(BACKGROUND));
  confirm(kColourBewaar, kColourButtonY);
  // The colour menu runs inside the second menu, so it is left first and leave() then ends the
  // outer one. The one click on the background took COBK from 2 to 3, which is the value expected
  // from the file.
  leave_colours();
  leave();
  DRAWMENU2();
  EXPECT_EQ(dir_.listing(), std::vector<std::string>{"colors.zlv"});
  RESETVARS();
  OPATH2 = dir_.path();
  LOADCOL();
  EXPECT_EQ(COBK, 3);
}

// A failed write shows its box over the buttons; afterwards the menu is whole again.
TEST_F(Menu2, AFailedSaveShowsTheBoxAndTheMenuComesBack) {
  // Names a directory that does not exist, which makes the write fail. The empty listing at the
  // end shows that saving did not create it.
  OPATH2 = dir_.file("gone");
  confirm(kBewaar, kButtonY);
  key('x', 500);  // answers the box
  leave();
  DRAWMENU2();
  EXPECT_TRUE(reads(136, 284, "BEWAAR", CO14T, CO1));
  EXPECT_EQ(px(300, 310), COBK);
  EXPECT_TRUE(dir_.listing().empty());

  SetUp();
  OPATH2 = dir_.file("gone");
  confirm(kColourBewaar, kColourButtonY);
  key('x', 500);
  leave_colours();
  COLORMENU();
  EXPECT_TRUE(reads(196, 270, "BEWAAR", CO14T, CO1));
  EXPECT_EQ(px(300, 300), COBK);
}

// ---- The colour menu

TEST_F(Menu2, TheColourSamplesCycle) {
  struct Case {
    int sample;
    // Runs after SetUp, which would overwrite an earlier setting. An empty function keeps SetUp's
    // colours.
    std::function<void()> start;
    int clicks;
    // A function and not a number, because the colour has to be read after the menu has run.
    std::function<i16()> value;
    int want;
  };
  // The background runs through 1 to 15, so from 2 it takes 13 clicks to reach 15, 14 to reach 1
  // and 15 to come full circle. A click on it also puts the text colour COF0 back to 0. The other
  // samples step over colours that would make something unreadable, sometimes several at once: the
  // information box goes from 14 straight to 2.
  const Case cases[] = {
      {BACKGROUND, [] {}, 1, [] { return COBK; }, 3},
      {BACKGROUND, [] {}, 13, [] { return COBK; }, 15},
      {BACKGROUND, [] {}, 14, [] { return COBK; }, 1},  // never 0
      {BACKGROUND, [] {}, 15, [] { return COBK; }, 2},
      {BACKGROUND, [] { COF0 = 5; }, 1, [] { return COF0; }, 0},
      {COMMANDBOX, [] { CO1 = 13; }, 1, [] { return CO1; }, 15},  // 14 is the command text
      {COMMANDBOX, [] { CO1 = 15; }, 1, [] { return CO1; }, 0},
      {COMMANDTEXT, [] {}, 1, [] { return CO14T; }, 15},
      {COMMANDTEXT, [] { CO14T = 0; }, 1, [] { return CO14T; }, 2},  // 1 is the command box
      {MARKBOX, [] {}, 1, [] { return CO14B; }, 15},
      {MARKBOX, [] { CO14B = 15; }, 1, [] { return CO14B; }, 1},  // 0 is the text
      {MARKBOX, [] { CO14B = 6; }, 1, [] { return CO14B; }, 8},   // 7 is the information box
      {INFOBOX, [] {}, 1, [] { return CO7; }, 8},
      {INFOBOX, [] { CO7 = 14; }, 1, [] { return CO7; }, 2},  // 15 out of range, 0 and 1 the texts
      {INFOBOX, [] { CO7 = 3; }, 1, [] { return CO7; }, 5},   // 4 is red
  };
  for (const Case& c : cases) {
    SetUp();
    c.start();
    for (int k = 0; k < c.clicks; ++k) click(kSampleX, sample_y(c.sample));
    leave_colours();
    COLORMENU();
    EXPECT_EQ(c.value(), c.want) << "sample " << c.sample << " after " << c.clicks;
  }
}

TEST_F(Menu2, TheColourMenuShowsItsSamples) {
  COBK = 9;
  leave_colours();
  COLORMENU();
  png("colours");
  EXPECT_TRUE(reads(218, GRIDY(20), "K L E U R E N   M E N U", COF15, CO7));
  const char* labels[5] = {"ACHTERGROND KLEUR", "COMMANDO-BOX KLEUR", "COMMANDO-TEXT KLEUR", "MARKEER-BOX KLEUR",
                           "INFO-BOX KLEUR"};
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(reads(80, GRIDY(i16(100 + 40 * k)), labels[k], 0, COBK)) << labels[k];
    EXPECT_TRUE(reads(250, GRIDY(i16(100 + 40 * k)), ".", 0, COBK)) << labels[k];
  }
  // The whole-number division gives 3500 / 48 = 72, so the text starts at y 69. The number is
  // padded to two places, so 9 is drawn with a leading space.
  EXPECT_TRUE(reads(490, 10 * 350 / 48 - 3, " 9", COF0, CO14B));
  // The 3-D boxes' shadow runs through the last letter's cell.
  EXPECT_TRUE(screen::text_at(487, 14 * 350 / 48 - 3, "TEST", CO14T));
  EXPECT_TRUE(screen::text_at(487, 18 * 350 / 48 - 3, "TEST", CO14T));
  // Left of the first letter at x 487, so this reads the box's own colour.
  EXPECT_EQ(px(484, 14 * 350 / 48), CO1);
  EXPECT_TRUE(reads(487, 22 * 350 / 48 - 3, "TEST", COF0, CO14B));
  EXPECT_TRUE(screen::text_at(508, 26 * 350 / 48 - 4, "\x06", COF0));
  EXPECT_TRUE(reads(196, 270, "BEWAAR", CO14T, CO1));
  EXPECT_TRUE(reads(369, 270, "UIT", CO14T, CO1));

  // Two digits of the background after a turn of the cycle.
  SetUp();
  COBK = 14;
  click(kSampleX, sample_y(BACKGROUND));
  leave_colours();
  COLORMENU();
  EXPECT_TRUE(reads(490, 10 * 350 / 48 - 3, "15", COF0, CO14B));
}

// ---- The match

TEST_F(Menu2, SwitchingTheMatchOnStartsANewOne) {
  for (bool was_on : {false, true}) {
    SetUp();
    MPLAY = was_on;
    // These four values all differ from those of a new match, so the checks below tell a restart
    // from an untouched match.
    SPELNR = 9;
    OHAND = SOUTH;
    MPSCO1 = 4;
    MPFIRST = false;
    // The path is main menu, second menu and back: leave() returns to the main menu, whose own
    // "UIT" then ends MENU_PARASK and sets quit.
    confirm(320, 302);  // "NAAR TWEEDE MENU"
    click(kJa, pair_y(MATCH));
    leave();
    confirm(160, 302);  // the main menu's "UIT"
    bool quit = false;
    MENU_PARASK(quit);
    EXPECT_TRUE(quit);
    EXPECT_TRUE(MPLAY);
    // Only the change from off to on starts afresh. Clicking "ja" while a match is running keeps
    // game 9, the dealer and the score.
    EXPECT_EQ(SPELNR, was_on ? 9 : 1) << was_on;
    EXPECT_EQ(OHAND, was_on ? SOUTH : NORTH) << was_on;
    EXPECT_EQ(MPSCO1, was_on ? 4 : 0) << was_on;
    EXPECT_EQ(MPFIRST, !was_on) << was_on;
  }
}

// ---- Monochrome

// Neighbouring pixels of different colours never look alike: no text, mark
// or box vanishes into what it is drawn on.
::testing::AssertionResult nothing_vanishes() {
  // shown gets the RGB values as displayed and idx the colour numbers behind them; a fault is a
  // pair that differs in idx but not in shown.
  std::vector<std::uint32_t> shown;
  int w = 0, h = 0;
  plat_compose_frame(shown, w, h, false);
  const auto idx = plat_canvas_snapshot();
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      const std::size_t p = std::size_t(y) * std::size_t(w) + std::size_t(x);
      // Looking right and down is enough, as each neighbouring pair is then met once.
      for (std::size_t q : {p + 1, p + std::size_t(w)}) {
        // At x 639 the next index is already the first pixel of the following row, and under row
        // 349 there is no further row.
        if ((q == p + 1 && x == 639) || (q == p + std::size_t(w) && y == 349)) continue;
        if (idx[p] != idx[q] && shown[p] == shown[q])
          return ::testing::AssertionFailure() << "(" << x << ", " << y << ") colours " << int(idx[p]) << " and "
                                               << int(idx[q]) << " look alike";
      }
    }
  return ::testing::AssertionSuccess();
}

// The text's glyph pixels look other than the rest of its cells.
::testing::AssertionResult legible(int x, int y, const std::string& s) {
  // Compares displayed RGB values, so two colour numbers that turn into the same grey count as
  // unreadable. The text's cells must lie inside the frame.
  std::vector<std::uint32_t> shown;
  int w = 0, h = 0;
  plat_compose_frame(shown, w, h, false);
  for (std::size_t i = 0; i < s.size(); ++i) {
    // One byte per row of the 8 by 8 glyph, the highest bit being the leftmost pixel. The cast
    // keeps characters above 127 from becoming negative.
    const std::uint8_t* g = plat_glyph(static_cast<unsigned char>(s[i]));
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        for (int r2 = 0; r2 < 8; ++r2)
          for (int c2 = 0; c2 < 8; ++c2) {
            // Goes on only when the first pixel belongs to the letter and the second does not, so
            // each letter pixel is compared with each blank one of its cell. A space has no letter
            // pixels and passes.
            if (!((g[r] >> (7 - c)) & 1) || ((g[r2] >> (7 - c2)) & 1)) continue;
            const int gx = x + 8 * int(i);
            if (shown[std::size_t(y + r) * std::size_t(w) + std::size_t(gx + c)] ==
                shown[std::size_t(y + r2) * std::size_t(w) + std::size_t(gx + c2)])
              return ::testing::AssertionFailure() << "\"" << s << "\" char " << i << " does not show";
          }
  }
  return ::testing::AssertionSuccess();
}

TEST_F(Menu2, MonochromeOnAndOffRestoresThePaletteAndTheColours) {
  // Taken before anything switches to monochrome, as the measure for the full restoration at the
  // end.
  const auto palette = prefs::shown_palette();
  const prefs::Settings start = prefs::now();
  // "nee": monochrome; a colour changed under it; "nee" once more changes nothing.
  click(kNee, pair_y(MONITOR));
  confirm(kKleuren, kButtonY);
  click(kSampleX, sample_y(INFOBOX));
  leave_colours();
  // Monochrome is already on here. Were the colours to be kept for "ja" stored a second time, the
  // originals would be lost and the last comparisons would fail.
  click(kNee, pair_y(MONITOR));
  leave();
  DRAWMENU2();
  EXPECT_TRUE(BW);
  for (std::uint32_t rgb : prefs::shown_palette()) EXPECT_TRUE(prefs::grey(rgb)) << std::hex << rgb;
  EXPECT_EQ(CO7, 9) << "the information box from light grey, past the dark grey of the texts";
  EXPECT_TRUE(reads(80, GRIDY(100), "KLEUREN MONITOR", COF0, COBK)) << "the menu is drawn in the new colours";

  // "ja": colour again, exactly as at the start.
  click(kJa, pair_y(MONITOR));
  // No SetUp between the two runs: the second has to start from the monochrome state of the first,
  // and at_ simply counts on.
  leave();
  DRAWMENU2();
  EXPECT_FALSE(BW);
  EXPECT_EQ(prefs::now(), start);
  EXPECT_EQ(prefs::shown_palette(), palette);
  EXPECT_TRUE(reads(80, GRIDY(100), "KLEUREN MONITOR", COF0, COBK));
}

TEST_F(Menu2, UnderMonochromeEveryTextShows) {
  SETMONO(true);
  // The second menu and the colour menu.
  leave();
  DRAWMENU2();
  png("mono_second");
  EXPECT_TRUE(nothing_vanishes());
  const std::pair<int, const char*> labels[] = {
      {100, "KLEUREN MONITOR"}, {130, "SPELLEN OP SCHIJF BEWAREN"}, {155, "SPELLEN AFDRUKKEN"},
      {180, "WILT U OOK AFSPELEN ALS U DUMMY BENT"}, {205, "AUTOMATISCH BIJSPELEN SINGLETONS"},
      {230, "VIJFKAART HOGE KLEUR OPENING"}, {255, "SPEEL VIERTALLEN WEDSTRIJD"}, {300, "VERTRAGINGSTIJD BIEDEN"},
      {320, "VERTRAGINGSTIJD AFSPELEN"}, {340, "VERTRAGINGSTIJD COMPUTER SPEL"}};
  for (const auto& [g, label] : labels) EXPECT_TRUE(legible(80, GRIDY(i16(g)), label)) << label;
  EXPECT_TRUE(legible(460, GRIDY(100), "."));
  EXPECT_TRUE(legible(487, kOptionTop[0] + 2, "ja"));
  EXPECT_TRUE(legible(524, kOptionTop[0] + 2, "nee"));
  EXPECT_TRUE(legible(484, 218, "1"));
  EXPECT_TRUE(legible(525, 218, "sec"));
  EXPECT_TRUE(legible(269, 284, "KLEUREN MENU"));
  EXPECT_TRUE(legible(215, GRIDY(20), " T W E E D E   M E N U"));

  SetUp();
  // Asked for again after each SetUp, which puts the variables back to their starting values.
  SETMONO(true);
  leave_colours();
  COLORMENU();
  EXPECT_TRUE(nothing_vanishes());
  EXPECT_TRUE(legible(80, GRIDY(100), "ACHTERGROND KLEUR"));
  EXPECT_TRUE(legible(490, 10 * 350 / 48 - 3, " 8"));
  EXPECT_TRUE(legible(487, 14 * 350 / 48 - 3, "TEST"));
  EXPECT_TRUE(legible(487, 22 * 350 / 48 - 3, "TEST"));
  EXPECT_TRUE(legible(196, 270, "BEWAAR"));

  // The main menu.
  SetUp();
  SETMONO(true);
  confirm(160, 302);
  bool quit = false;
  MENU_PARASK(quit);
  png("mono_main");
  EXPECT_TRUE(nothing_vanishes());
  EXPECT_TRUE(legible(102, 75, "SPELNUMMER"));
  EXPECT_TRUE(legible(211, 75, "0"));
  EXPECT_TRUE(legible(153, 138, "NOORD"));
  EXPECT_TRUE(legible(435, 190, "NEE"));
  EXPECT_TRUE(legible(204, 250, "COMP"));
  EXPECT_TRUE(legible(254, 299, "NAAR TWEEDE MENU"));
  EXPECT_TRUE(legible(250, 335, "Zelvora 2.20"));

  // The table: the bidding box, the record, the cards on the table and in the
  // hands, face up and down, the turn mark, the match, result and prompt boxes.
  SetUp();
  SETMONO(true);
  // Four hands of 13 cards, suits parted by dots and T for the ten. ASSERT, because the table
  // checks mean nothing without a deal.
  ASSERT_TRUE(fixture::deal("AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4", "8765.T98.AJT.Q98", "43.765.9876.T765"));
  KHAND = {{true, false, true, false}};
  MPLAY = true;
  MPFIRST = false;
  HIDEF = true;
  BIDDISPLAY();
  RONDE = 1;
  i16 bids[4] = {13, 1, 0, 23};
  // HAND is set before each call, as SHOWBOD gets only the bid and its last digit: 13 gives 3, 1
  // gives 1, 0 gives 0 and 23 gives 3.
  for (i16 h = 1; h <= 4; ++h) {
    HAND = h;
    SHOWBOD(bids[h - 1], u8(bids[h - 1] % 10));
  }
  i16 l = 0, p = 0, r = 13, v = 23;
  FILLBIDCARDS(l, p, r, v);
  MARKWIND(NORTH, u8(CO14B));
  SHOWRESULT(-1, -100);
  PROMPTBAR(110, 392, 120, "Druk op een toets om af te spelen", 1);
  png("mono_table");
  // All the parts were drawn onto one canvas, so a single pass checks them against each other as
  // well as against the background.
  EXPECT_TRUE(nothing_vanishes());
  // 350 / 60 is 5 in whole numbers, so the text starts at y 303.
  EXPECT_TRUE(legible(586, 300 - 2 + 350 / 60, "UIT"));
  EXPECT_TRUE(legible(480, 330, "Zelvora 2.20"));
  EXPECT_TRUE(legible(450, GRIDY(170), "Resultaat:"));
  EXPECT_TRUE(legible(120, 334, "Druk op een toets"));
}

}  // namespace
