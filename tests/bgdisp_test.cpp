#include "ui/bgdisp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal_fixture.h"
#include "screen_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

using fixture::put_hand;

class Bgdisp : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    screen::open();
  }
  static void clear_screen() { screen::clear(); }
  static void deal() {
    ASSERT_TRUE(put_hand(NORTH, "AKQ2.JT9.8765.43"));
    ASSERT_TRUE(put_hand(EAST, "JT9.AKQ2.43.8765"));
    ASSERT_TRUE(put_hand(SOUTH, "8765.43.AKQ2.JT9"));
    ASSERT_TRUE(put_hand(WEST, "43.8765.JT9.AKQ2"));
  }
  static void png(const std::string& name) {
    ASSERT_TRUE(plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/bgdisp_" + name + ".png"));
  }
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  static ::testing::AssertionResult text_at(int x, int y, const std::string& s, int col) {
    return screen::text_at(x, y, s, col);
  }
  static ::testing::AssertionResult filled(int x1, int y1, int x2, int y2, int col) {
    return screen::filled(x1, y1, x2, y2, col);
  }
  static std::vector<std::uint8_t> region(int x1, int y1, int x2, int y2) { return screen::region(x1, y1, x2, y2); }
};

// ---- Keys

TEST_F(Bgdisp, GetKeyMapsExtendedKeysToTheirScanCodeCharacter) {
  struct Case {
    int scan;
    unsigned char want;
  };
  const Case cases[] = {{PLAT_KEY_UP, 'H'},  {PLAT_KEY_DOWN, 'P'}, {PLAT_KEY_LEFT, 'K'},
                        {PLAT_KEY_RIGHT, 'M'}, {PLAT_KEY_F1, ';'},   {PLAT_KEY_F2, '<'},
                        {PLAT_KEY_F5, '?'},  {PLAT_KEY_F10, 'D'},  {PLAT_KEY_DELETE, 'S'}};
  for (const Case& c : cases) {
    plat_headless_extkey(c.scan);
    EXPECT_EQ(GETKEY(), c.want) << c.scan;
    EXPECT_FALSE(plat_keypressed());  // the prefix and the scan code are one key
  }
  // A first code of 1 is read like 0.
  plat_headless_key(1);
  plat_headless_key(PLAT_KEY_F10);
  EXPECT_EQ(GETKEY(), KC_F10);
  // Ordinary keys are themselves; a typed capital gives the same character as its extended key.
  plat_headless_text("aD\r\b\x07\x10");
  for (unsigned char want : {'a', 'D', '\r', '\b', '\x07', '\x10'}) EXPECT_EQ(GETKEY(), want);
}

TEST_F(Bgdisp, CursMouseMovesThePointerSixPixelsForArrowsAndTheirCapitals) {
  struct Case {
    bool ext;
    int code;
    int dx, dy;
  };
  const Case cases[] = {{true, PLAT_KEY_UP, 0, -6}, {true, PLAT_KEY_DOWN, 0, 6}, {true, PLAT_KEY_LEFT, -6, 0},
                        {true, PLAT_KEY_RIGHT, 6, 0}, {false, 'H', 0, -6},       {false, 'P', 0, 6},
                        {false, 'K', -6, 0},          {false, 'M', 6, 0},        {false, 'h', 0, 0},
                        {true, PLAT_KEY_F10, 0, 0}};
  for (const Case& c : cases) {
    SETMOUSEPOS(300, 200);
    if (c.ext) plat_headless_extkey(c.code);
    else plat_headless_key(c.code);
    unsigned char ch = 0;
    CURSMOUSE(ch);
    i16 x = 0, y = 0;
    GETMOUSEPOS(x, y);
    EXPECT_EQ(x, 300 + c.dx) << c.code;
    EXPECT_EQ(y, 200 + c.dy) << c.code;
  }
  unsigned char ch = 0;
  CURSMOUSE(ch);  // nothing waiting
  EXPECT_EQ(ch, ' ');
  // The pointer stays inside its box.
  SETMOUSEBOX(100, 100, 200, 200);
  SETMOUSEPOS(102, 150);
  plat_headless_key('K');
  CURSMOUSE(ch);
  i16 x = 0, y = 0;
  GETMOUSEPOS(x, y);
  EXPECT_EQ(x, 100);
}

TEST_F(Bgdisp, MousePressedReadsTheStateIntoTheModuleVariables) {
  plat_headless_click(321, 123, 0, 20);
  plat_headless_buttons(2, 40);
  i16 x = 0, y = 0;
  EXPECT_TRUE(MOUSEPRESSED(0, x, y));
  EXPECT_EQ(x, 321);
  EXPECT_EQ(y, 123);
  EXPECT_EQ(LONGX, 321);
  EXPECT_EQ(LONGY, 123);
  EXPECT_EQ(BUTTONS, 1);
  EXPECT_FALSE(MOUSEPRESSED(1, x, y));
  while (plat_headless_millis() < 50) plat_idle();
  EXPECT_FALSE(MOUSEPRESSED(0, x, y));
  EXPECT_TRUE(MOUSEPRESSED(1, x, y));
  EXPECT_EQ(BUTTONS, 2);
}

TEST_F(Bgdisp, WaitKeyGivesTheLastKeyTypedOrAClick) {
  plat_headless_text("abc");
  unsigned char ch = 0;
  WAITKEY(ch);
  EXPECT_EQ(ch, 'c');
  EXPECT_FALSE(plat_keypressed());

  plat_headless_extkey(PLAT_KEY_F2, 300);
  WAITKEY(ch);
  EXPECT_EQ(ch, KC_F2);
  EXPECT_GE(plat_headless_millis(), 300);

  plat_headless_click(50, 60, 200);
  WAITKEY(ch);
  EXPECT_EQ(ch, KC_CLICK);

  // A click and a key together: the key wins.
  while (plat_mouse_buttons() & 1) plat_idle();
  plat_headless_click(50, 60, 100);
  plat_headless_key('x', 100);
  WAITKEY(ch);
  EXPECT_EQ(ch, 'x');
}

TEST_F(Bgdisp, KeyPauseDropsTypedAheadKeysAndWaitsForTheButtonToGo) {
  plat_headless_text("qq");
  plat_headless_buttons(1);
  plat_headless_buttons(0, 300);
  plat_headless_key('z', 500);
  unsigned char ch = 0;
  KEYPAUSE(ch);
  EXPECT_EQ(ch, 'z');
  EXPECT_GE(plat_headless_millis(), 500);
}

TEST_F(Bgdisp, DesignGridRowsScaleToTheWindow) {
  EXPECT_EQ(CARDY, 21);
  EXPECT_EQ(TABLESIZEY, 105);
  EXPECT_EQ(TABLEY1, 122);
  EXPECT_EQ(GRIDY(480), 350);
  EXPECT_EQ(GRIDY(455), 331);
  EXPECT_EQ(GRIDY(47), 34);  // 16450 / 480, truncated
  MOVETOZ(10, 460);
  EXPECT_EQ(plat_getx(), 10);
  EXPECT_EQ(plat_gety(), 335);
  plat_setcolor(COF0);
  OUTTEXTXYZ(100, 100, "Zv");
  EXPECT_TRUE(text_at(100, 72, "Zv", COF0));
  plat_setviewport(10, 10, 50, 50);
  FULLVIEWPORT();
  plat_putpixel(600, 300, 5);
  EXPECT_EQ(px(600, 300), 5);
}

// ---- The two-step confirmation

// Two buttons; the highlight is a black bar over the button, each call logged.
class Confirm : public Bgdisp {
 protected:
  struct Lit {
    int t;
    std::int64_t at;
  };
  std::vector<Lit> lit;
  std::vector<unsigned char> keys;
  TwoStep d;
  static constexpr int X1[3] = {0, 100, 200};

  void SetUp() override {
    Bgdisp::SetUp();
    for (int t = 1; t <= 2; ++t) DRAWCOLBOX(i16(X1[t]), 100, i16(X1[t] + 40), 120, u8(CO7));
    d.target = [](i16 x, i16 y) {
      for (int t = 1; t <= 2; ++t)
        if (x >= X1[t] && x <= X1[t] + 40 && y >= 100 && y <= 120) return t;
      return 0;
    };
    d.area = [](int t, i16& x1, i16& y1, i16& x2, i16& y2) {
      x1 = i16(X1[t]);
      y1 = 100;
      x2 = i16(X1[t] + 40);
      y2 = 120;
    };
    d.highlight = [this](int t) {
      lit.push_back({t, plat_headless_millis()});
      plat_setfillstyle(PLAT_SOLID_FILL, COF0);
      plat_bar(X1[t], 100, X1[t] + 40, 120);
    };
    d.key = [this](unsigned char ch) {
      keys.push_back(ch);
      return ch == KC_F10;
    };
  }
  int lit_after(int t, std::int64_t from) const {
    int n = 0;
    for (const Lit& l : lit) n += l.t == t && l.at > from;
    return n;
  }
};

TEST_F(Confirm, AClickOutsideKeepsTheSelectionBlinkingAndTheSameTargetConfirms) {
  const auto before = region(0, 90, 260, 130);
  plat_headless_click(110, 110, 10);
  plat_headless_click(170, 110, 1000);  // between the buttons
  plat_headless_click(5, 5, 1600);      // far off
  plat_headless_click(130, 105, 2500);
  EXPECT_EQ(TWOSTEPCHOICE(d), 1);
  EXPECT_GE(plat_headless_millis(), 2500);
  EXPECT_TRUE(plat_mouse_shown());
  EXPECT_GE(lit_after(1, 1100), 2);  // blinking on after the click outside
  EXPECT_GE(lit_after(1, 1700), 1);
  EXPECT_EQ(lit_after(2, 0), 0);
  EXPECT_EQ(region(0, 90, 260, 130), before);  // the normal image is back
}

TEST_F(Confirm, AnotherTargetTakesOverTheSelection) {
  const auto before = region(0, 90, 260, 130);
  plat_headless_click(110, 110, 10);
  plat_headless_click(210, 110, 1000);
  plat_headless_click(239, 119, 2000);
  EXPECT_EQ(TWOSTEPCHOICE(d), 2);
  EXPECT_GE(lit_after(1, 0), 1);
  EXPECT_EQ(lit_after(1, 1000), 0);
  EXPECT_GE(lit_after(2, 1000), 1);
  EXPECT_EQ(region(0, 90, 260, 130), before);
}

TEST_F(Confirm, BlinksAboutEveryFourTenthsOfASecond) {
  plat_headless_click(110, 110, 10);
  plat_headless_click(110, 110, 3000);
  EXPECT_EQ(TWOSTEPCHOICE(d), 1);
  ASSERT_GE(lit.size(), 6u);
  for (std::size_t i = 1; i < lit.size(); ++i) {
    const auto gap = lit[i].at - lit[i - 1].at;
    EXPECT_GE(gap, 360) << i;  // 30 ms, 13 and 23 steps of 10 ms
    EXPECT_LE(gap, 440) << i;
  }
  // Lit from the pause after the release (the click is held 50 ms) until 130 ms later.
  EXPECT_GE(lit[0].at, 60 + 30);
  EXPECT_LE(lit[0].at, 60 + 50);
}

TEST_F(Confirm, AKeyWaitsForTheBlinkToRunItsCourse) {
  // Only the button is watched while the selection is lit and while it is
  // dark: an Enter typed meanwhile is read when the cycle ends.
  plat_headless_click(110, 110, 10);
  plat_headless_key(KC_ENTER, 150);
  EXPECT_EQ(TWOSTEPCHOICE(d), 1);
  ASSERT_EQ(lit.size(), 1u);
  EXPECT_GE(plat_headless_millis(), lit[0].at + 130 + 230);
}

TEST_F(Confirm, TheSelectionIsLitThenPutBack) {
  plat_headless_click(110, 110, 10);
  plat_headless_click(110, 110, 2000);
  std::vector<int> face;  // the button's face just after each highlight
  d.highlight = [&, hl = d.highlight](int t) {
    hl(t);
    face.push_back(px(120, 110));
  };
  d.key = [](unsigned char) { return false; };
  EXPECT_EQ(TWOSTEPCHOICE(d), 1);
  ASSERT_FALSE(face.empty());
  for (int f : face) EXPECT_EQ(f, COF0);
  EXPECT_EQ(px(120, 110), CO7);
}

TEST_F(Confirm, EnterTwiceAtThePointerConfirmsWithoutTheMouse) {
  SETMOUSEPOS(120, 110);
  plat_headless_key(KC_ENTER, 10);
  plat_headless_key(KC_ENTER, 800);
  EXPECT_EQ(TWOSTEPCHOICE(d), 1);
  EXPECT_GE(lit_after(1, 0), 1);
}

TEST_F(Confirm, ArrowsAndEnterMoveTheSelectionWithoutTheMouse) {
  SETMOUSEPOS(170, 110);  // between the buttons
  plat_headless_key(KC_ENTER, 10);  // no target: still polling
  plat_headless_text("KKKKKKKKK", 50);  // nine capitals K at once: the pointer goes left 54 pixels
  plat_headless_key(KC_ENTER, 100);
  // While the selection blinks a key is read once a cycle and the rest dropped:
  // arrows half a second apart each count, 102 pixels right; the three typed
  // together after them only 6.
  for (int i = 0; i < 17; ++i) plat_headless_extkey(PLAT_KEY_RIGHT, 600 + 500 * i);
  plat_headless_text("MMM", 9100);
  plat_headless_key(KC_ENTER, 9600);
  plat_headless_key(KC_ENTER, 10100);
  EXPECT_EQ(TWOSTEPCHOICE(d), 2);
  i16 x = 0, y = 0;
  GETMOUSEPOS(x, y);
  EXPECT_EQ(x, 170 - 54 + 102 + 6);
  EXPECT_GE(lit_after(1, 100), 1);
  EXPECT_GE(lit_after(2, 9600), 1);
}

TEST_F(Confirm, TheDialogsKeysReachItsHookAndCanEndTheChoice) {
  const auto before = region(0, 90, 260, 130);
  plat_headless_key(KC_BACKSPACE, 5);  // while polling for the first click
  plat_headless_click(110, 110, 10);
  plat_headless_key('D', 900);  // a typed capital D is F10
  EXPECT_EQ(TWOSTEPCHOICE(d), 0);
  EXPECT_EQ(keys, (std::vector<unsigned char>{KC_BACKSPACE, KC_F10}));
  EXPECT_EQ(region(0, 90, 260, 130), before);

  keys.clear();
  plat_headless_extkey(PLAT_KEY_F10, 10);
  EXPECT_EQ(TWOSTEPCHOICE(d), 0);
  EXPECT_EQ(keys, (std::vector<unsigned char>{KC_F10}));
}

TEST_F(Confirm, ASingleClickTargetActsAtOnce) {
  d.single = [](int t) { return t == 2; };
  plat_headless_click(210, 110, 10);
  EXPECT_EQ(TWOSTEPCHOICE(d), 2);
  EXPECT_TRUE(lit.empty());
  // From a blinking selection too.
  plat_headless_click(110, 110, 100);
  plat_headless_click(210, 110, 1000);
  EXPECT_EQ(TWOSTEPCHOICE(d), 2);
  EXPECT_EQ(px(120, 110), CO7);
}

// ---- Cards

TEST_F(Bgdisp, ACardFaceAtItsCorner) {
  DISPLAYCARD(100, 50, 'A', SPADES, u8(COF15), false);
  DISPLAYCARD(140, 50, 'H', HEARTS, u8(COF15), false);
  png("card");
  // Octagon: corners cut by 2, the card spans x .. x + 19 and y .. y + CARDY.
  EXPECT_EQ(px(100, 50), COBK);
  EXPECT_EQ(px(101, 50), COBK);
  EXPECT_EQ(px(101, 51), COF0);  // the diagonal of the cut corner
  EXPECT_TRUE(filled(102, 50, 117, 50, COF0));
  EXPECT_TRUE(filled(119, 52, 119, 50 + 21 - 2, COF0));
  EXPECT_TRUE(filled(102, 71, 117, 71, COF0));
  EXPECT_TRUE(filled(100, 52, 100, 69, COF0));
  EXPECT_EQ(px(120, 60), COBK);
  EXPECT_EQ(px(100, 72), COBK);
  EXPECT_EQ(px(101, 60), COF15);
  EXPECT_EQ(px(118, 70), COF0);  // the cut corner at the bottom right
  EXPECT_EQ(px(117, 69), COF15);
  EXPECT_TRUE(text_at(103, 52, "A", COF0));
  EXPECT_TRUE(text_at(106, 50 + 7 + 4, "\x06", COF0));  // GETMZ div 80 = 4
  EXPECT_TRUE(text_at(143, 52, "H", COF4));
  EXPECT_TRUE(text_at(146, 61, "\x03", COF4));
}

TEST_F(Bgdisp, ACardBackIsAHatchOnCyan) {
  DISPLAYCARD(100, 50, ' ', 1, u8(COF15), true);
  EXPECT_EQ(px(102, 52), 3);
  EXPECT_EQ(px(117, 69), 3);
  EXPECT_EQ(px(102, 50), COF0);
  for (int y = 54; y <= 50 + 21 - 3; ++y)
    for (int x = 104; x <= 115; ++x) {
      const int u = x % 8, v = y % 8;
      EXPECT_EQ(px(x, y), u == v || u == 7 - v ? CO14B : 3) << x << "," << y;
    }
  CO14B = 0;  // a black hatch colour gives way to the outline colour
  COF0 = 1;
  DISPLAYCARD(200, 50, ' ', 1, u8(COF15), true);
  EXPECT_EQ(px(200 + 8, 56 - 8 + 8), 1);  // x mod 8 = y mod 8
}

// ---- Hands

TEST_F(Bgdisp, HandCoordinatesOnTheThreeHundredFiftyLineWindow) {
  deal();
  struct Case {
    i16 h;
    bool hidden;
    i16 x, y;
  };
  const Case cases[] = {{NORTH, false, 174, 20}, {EAST, false, 295, 128}, {SOUTH, false, 174, 239},
                        {WEST, false, 52, 128},  {NORTH, true, 197, 82},  {EAST, true, 300, 164},
                        {SOUTH, true, 197, 244}, {WEST, true, 95, 164}};
  for (const Case& c : cases) {
    i16 x = 0, y = 0;
    HANDCOORD(c.h, c.hidden, x, y);
    EXPECT_EQ(x, c.x) << c.h << c.hidden;
    EXPECT_EQ(y, c.y) << c.h << c.hidden;
  }
  struct West {
    const char* hand;
    i16 x;
  };
  for (const West& w : {West{"AKQJT987.2.2.2", 13}, West{"AKQJT9876.2.2.", 32}, West{"AKQJT98765432...", 2},
                        West{"AKQ2.JT9.8765.43", 52}, West{"AKQJT9.2.2.2", 39}}) {
    ASSERT_TRUE(put_hand(WEST, w.hand));
    i16 x = 0, y = 0;
    HANDCOORD(WEST, false, x, y);
    EXPECT_EQ(x, w.x) << w.hand;
  }
}

TEST_F(Bgdisp, AnOpenHandHasSpadesOnTopAndCardsThirteenApart) {
  deal();
  DISPLAYHAND(174, 20, NORTH, false);
  png("hand");
  // Rows spades (4 cards) at 20, hearts (3) at 43, diamonds (4) at 66, clubs (2) at 89.
  const int rows[5] = {0, 89, 66, 43, 20};
  const int len[5] = {0, 2, 4, 3, 4};
  for (int s = 1; s <= 4; ++s) {
    const int ys = rows[s], right = 174 + (len[s] - 1) * 13 + 19;
    EXPECT_TRUE(filled(176, ys, right - 2, ys, COF0)) << s;  // the tops run on
    EXPECT_TRUE(filled(right, ys + 2, right, ys + 19, COF0)) << s;
    EXPECT_EQ(px(right + 1, ys + 10), COBK) << s;
    EXPECT_EQ(px(right, ys), COBK) << s;
    const int colour = s == DIAMONDS || s == HEARTS ? COF4 : COF0;
    for (int k = 1; k <= len[s]; ++k)
      EXPECT_TRUE(text_at(174 + (k - 1) * 13 + 3, ys + 2, std::string(1, HONN[CD[NORTH][s][k]]), colour)) << s << k;
  }
  // Drawn again after a card has gone, the row is erased first.
  DELET(NORTH, SPADES, 13);
  DISPLAYHAND(174, 20, NORTH, false);
  EXPECT_EQ(px(174 + 3 * 13 + 19, 30), COBK);
  EXPECT_TRUE(text_at(177, 22, "H", COF0));
  EXPECT_EQ(plat_getbkcolor(), 0);
}

TEST_F(Bgdisp, ANineCardSuitClosesEveryRowUpAndAVoidIsADash) {
  ASSERT_TRUE(put_hand(NORTH, "AKQJT9876.A2.AK."));
  DISPLAYHAND(174, 20, NORTH, false);
  EXPECT_TRUE(text_at(174 + 8 * 9 + 3, 22, "6", COF0));  // spades, ninth card
  EXPECT_EQ(px(174 + 8 * 9 + 19, 30), COF0);
  EXPECT_EQ(px(174 + 8 * 9 + 20, 30), COBK);
  EXPECT_TRUE(text_at(174 + 9 + 3, 45, "2", COF4));  // hearts
  EXPECT_TRUE(text_at(174 + 9 + 3, 68, "H", COF4));  // diamonds
  EXPECT_EQ(px(174 + 9 + 20, 76), COBK);
  // Clubs: a dash from x to x + 8 on the row's middle line, nothing else.
  EXPECT_TRUE(filled(174, 89 + 9, 182, 89 + 9, COF0));
  EXPECT_EQ(px(183, 98), COBK);
  EXPECT_TRUE(filled(174, 89, 200, 97, COBK));
  EXPECT_TRUE(filled(174, 99, 200, 110, COBK));
}

TEST_F(Bgdisp, HiddenHandsShowUpToThreeBacks) {
  for (i16 cards : {1, 2, 3, 13}) {
    clear_screen();
    CART[EAST] = cards;
    DISPLAYHAND(300, 164, EAST, true);
    // Each back lies 3 across and 2 down from the one before; the lowest shows its bottom edge.
    const int backs = cards < 3 ? cards : 3, bottom = 164 + 2 * (backs - 1) + CARDY;
    EXPECT_EQ(px(302, 166), 3) << cards;
    EXPECT_EQ(px(300 + 3 * (backs - 1) + 10, bottom), COF0) << cards;
    EXPECT_EQ(px(300 + 3 * (backs - 1) + 10, bottom + 1), COBK) << cards;
    EXPECT_EQ(px(300 + 3 * (backs - 1) + 20, 164 + 2 * (backs - 1) + 10), COBK) << cards;
  }
  clear_screen();
  CART[EAST] = 0;
  DISPLAYHAND(300, 164, EAST, true);
  EXPECT_TRUE(filled(300, 164, 330, 200, COBK));
}

TEST_F(Bgdisp, DummyIsTurnedFaceUpInPlaceOfItsBacks) {
  deal();
  DISPLAYALLHAND();  // the computer's hands hidden
  EXPECT_EQ(px(199, 84), 3);   // North's first back
  EXPECT_EQ(px(302, 166), 3);  // East's
  EXPECT_EQ(px(97, 166), 3);   // West's
  EXPECT_TRUE(text_at(177, 241, "8", COF0));  // South face up
  EXPECT_NE(px(215, 100), COBK);
  png("hidden");
  DISPLAYDUM(NORTH);
  const auto dummy = region(150, 0, 300, 120);
  clear_screen();
  DISPLAYHAND(174, 20, NORTH, false);
  EXPECT_EQ(region(150, 0, 300, 120), dummy);
  EXPECT_EQ(px(215, 100), COBK);
}

TEST_F(Bgdisp, RemovingACardClosesTheRowAsIfDrawnAfresh) {
  struct Case {
    const char* what;
    u8 suit;
    i16 num;
    int k;  // the card's place in the row
  };
  const Case cases[] = {
      {"middle", SPADES, 12, 2}, {"lowest", SPADES, 1, 4}, {"top", SPADES, 13, 1}, {"only", CLUBS, 3, 1},
      {"second of two", HEARTS, 1, 2}};
  for (const Case& c : cases) {
    clear_screen();
    ASSERT_TRUE(put_hand(NORTH, "AKQ2.J2.8765.4"));
    DISPLAYHAND(174, 20, NORTH, false);
    const i16 x = i16(174 + (c.k - 1) * 13), y = i16(20 + (4 - c.suit) * (CARDY + 2));
    DELCARD(x, y, NORTH, c.suit, c.num);
    const auto shifted = region(150, 15, 300, 115);
    DELET(NORTH, c.suit, c.num);
    clear_screen();
    DISPLAYHAND(174, 20, NORTH, false);
    auto fresh = region(150, 15, 300, 115);
    if (c.k == 1 && LG[NORTH][c.suit] > 0) {
      // The first card's cut corners are cleared one by one; the bottom pixel
      // right of the corner keeps the removed card's outline.
      for (auto [cx, cy] : {std::pair{x, y}, {x, y + 1}, {x + 1, y}, {x, y + CARDY}, {x, y + CARDY - 1}})
        EXPECT_EQ(px(cx, cy), COBK) << c.what;
      fresh[std::size_t((y + CARDY - 15) * 151 + (x + 1 - 150))] = std::uint8_t(COF0);
    }
    EXPECT_EQ(shifted, fresh) << c.what;
  }
}

TEST_F(Bgdisp, ARaisedBox) {
  DRAWCOLBOX(20, 30, 60, 50, u8(CO7));
  EXPECT_TRUE(filled(20, 30, 60, 30, COF0));
  EXPECT_TRUE(filled(20, 50, 60, 50, COF0));
  EXPECT_TRUE(filled(60, 30, 60, 50, COF0));
  EXPECT_TRUE(filled(21, 31, 59, 31, COF15));  // highlight: two lines at the top,
  EXPECT_TRUE(filled(21, 32, 58, 32, COF15));  // the right shadow drawn over the second's end
  EXPECT_TRUE(filled(21, 33, 21, 49, COF15));  // two at the left
  EXPECT_TRUE(filled(22, 33, 22, 48, COF15));
  EXPECT_TRUE(filled(22, 49, 59, 49, 8));  // shadow: two at the bottom, two at the right
  EXPECT_TRUE(filled(23, 48, 59, 48, 8));
  EXPECT_TRUE(filled(59, 32, 59, 47, 8));
  EXPECT_TRUE(filled(58, 33, 58, 47, 8));
  EXPECT_TRUE(filled(23, 33, 57, 47, CO7));
}

TEST_F(Bgdisp, TheTableWithItsLettersAndTheDealBox) {
  SPELNR = 7;
  OHAND = EAST;
  KWETS = 2;
  KHAND[NORTH] = KHAND[SOUTH] = true;
  DRAWTABLE();
  EXPECT_EQ(px(135, 122), COF0);
  EXPECT_EQ(px(285, 227), COF0);
  EXPECT_EQ(px(136, 123), COF15);
  EXPECT_EQ(px(284, 200), 8);
  EXPECT_EQ(px(250, 140), CO7);
  EXPECT_EQ(px(286, 200), COBK);
  EXPECT_TRUE(text_at(206, 159, "N", COF4));  // North-South vulnerable
  EXPECT_TRUE(text_at(206, 187, "Z", COF4));
  EXPECT_TRUE(text_at(220, 173, "O", COF0));
  EXPECT_TRUE(text_at(192, 173, "W", COF0));
  // The deal box at (15, 10): its height from the window, its rows on the design grid.
  EXPECT_EQ(px(15, 10), COF0);
  EXPECT_EQ(px(96, 47), COF0);
  EXPECT_EQ(px(96, 48), COBK);
  EXPECT_TRUE(text_at(29, 18, "SPEL  7", COF0));
  EXPECT_TRUE(text_at(40, 30, "O/ NZ", COF0));
  KHAND[NORTH] = KHAND[SOUTH] = false;
  KHAND[EAST] = KHAND[WEST] = true;
  SPELNR = 12;
  DRAWTABLE();
  EXPECT_TRUE(text_at(206, 159, "N", COF0));
  EXPECT_TRUE(text_at(192, 173, "W", COF4));
  EXPECT_TRUE(text_at(29, 18, "SPEL 12", COF0));
}

TEST_F(Bgdisp, TheTurnMarkMovesTowardsTheHandToPlay) {
  KHAND[NORTH] = KHAND[SOUTH] = true;
  struct Case {
    i16 h;
    int cx, cy, letter;
  };
  const Case cases[] = {{NORTH, 206, 156, COF4}, {EAST, 220, 170, COF0}, {SOUTH, 206, 184, COF4},
                        {WEST, 192, 170, COF0}};
  for (const Case& c : cases) {
    DRAWTABLE();
    MARKWIND(c.h, u8(CO14B));
    if (c.h == SOUTH) png("mark");
    EXPECT_TRUE(filled(c.cx - 4, c.cy, c.cx + 8, c.cy, COF0)) << c.h;
    EXPECT_TRUE(filled(c.cx - 4, c.cy + 12, c.cx + 8, c.cy + 12, COF0)) << c.h;
    EXPECT_TRUE(filled(c.cx - 4, c.cy, c.cx - 4, c.cy + 12, COF0)) << c.h;
    EXPECT_TRUE(filled(c.cx + 8, c.cy, c.cx + 8, c.cy + 12, COF0)) << c.h;
    EXPECT_EQ(px(c.cx - 3, c.cy + 1), CO14B) << c.h;
    EXPECT_EQ(px(c.cx + 7, c.cy + 11), CO14B) << c.h;
    EXPECT_TRUE(text_at(c.cx - 1, c.cy + 3, std::string(1, HR[c.h]), c.letter)) << c.h;
    UNMARKWIND(c.h, u8(CO7));
    EXPECT_EQ(px(c.cx - 4, c.cy), CO7) << c.h;
    EXPECT_EQ(px(c.cx + 9, c.cy + 12), CO7) << c.h;
    EXPECT_EQ(px(c.cx - 3, c.cy + 1), CO7) << c.h;
    EXPECT_TRUE(text_at(c.cx - 1, c.cy + 3, std::string(1, HR[c.h]), c.letter)) << c.h;
  }
}

TEST_F(Bgdisp, TheWholeTableFaceUp) {
  deal();
  HIDEF = false;
  SPELNR = 3;
  OHAND = SOUTH;
  KWETS = 3;
  KHAND[EAST] = KHAND[WEST] = true;
  DRAWTABLE();
  DISPLAYALLHAND();
  MARKWIND(WEST, u8(CO14B));
  png("table");
  EXPECT_TRUE(text_at(174 + 3, 20 + 2, "A", COF0));   // North's ace of spades
  EXPECT_TRUE(text_at(295 + 3, 128 + 23 + 2, "A", COF4));  // East's ace of hearts
  EXPECT_TRUE(text_at(174 + 3, 239 + 46 + 2, "A", COF4));  // South's ace of diamonds
  EXPECT_TRUE(text_at(52 + 3, 128 + 69 + 2, "A", COF0));   // West's ace of clubs
  EXPECT_TRUE(text_at(52 + 3 * 13 + 3, 128 + 23 + 2, "5", COF4));
  EXPECT_LT(52 + 3 * 13 + 19, 135);  // West's longest row ends left of the table
}

}  // namespace
