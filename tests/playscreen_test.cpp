#include "ui/playscreen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal_fixture.h"
#include "screen_fixture.h"
#include "game/initplay.h"
#include "game/play.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

using fixture::put_hand;
using screen::filled;
using screen::region;
using screen::text_at;

class PlayScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    PLAYUSER = PlayUser{};
    screen::open();
  }
  void TearDown() override { PLAYUSER = PlayUser{}; }

  static void clear_screen() { screen::clear(); }
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  // Four spades by the dealer h, its only call; a short pause for the computer's cards.
  static void four_spades(i16 h) {
    OHAND = h;
    BD[1][1] = 44;
    BIDV = 44;
    COLV = SPADES;
    HANDV = h;
    DELAYA = DELAYC = 1;
  }
  // A point on the visible part of card (s, num) of h's open image.
  static void card_point(i16 h, u8 s, i16 num, int& x, int& y) {
    i16 hx = 0, hy = 0;
    HANDCOORD(h, false, hx, hy);
    int longest = 0, i = 0;
    for (int t = 1; t <= 4; ++t) longest = std::max<int>(longest, LG[h][t]);
    for (int k = 1; k <= LG[h][s]; ++k) i += CD[h][s][k] > num;
    x = hx + (longest >= 9 ? 9 : 13) * i + 4;
    y = hy + (4 - s) * (CARDY + 2) + 10;
  }
  static void click_card(i16 h, u8 s, i16 num, int at) {
    int x = 0, y = 0;
    card_point(h, s, num, x, y);
    plat_headless_click(x, y, at);
  }
  // The pointer is hidden and free again.
  static ::testing::AssertionResult pointer_released() {
    if (plat_mouse_shown()) return ::testing::AssertionFailure() << "the pointer is still shown";
    SETMOUSEPOS(630, 5);
    i16 x = 0, y = 0;
    GETMOUSEPOS(x, y);
    if (x != 630 || y != 5) return ::testing::AssertionFailure() << "the pointer is held at " << x << ", " << y;
    return ::testing::AssertionSuccess();
  }
};

constexpr int V2 = 1, V7 = 6, V9 = 8, VT = 9, VJ = 10, VQ = 11, VK = 12, VA = 13;

// ---- The user's card

class ReadCard : public PlayScreen {
 protected:
  void SetUp() override {
    PlayScreen::SetUp();
    ASSERT_TRUE(put_hand(SOUTH, "AKQ2.JT9.8765.43"));
    DISPLAYHAND(174, 239, SOUTH, false);
  }
  // LEESCD for South with the suggestion (hc, hn); col and num start at -1.
  void read(u8 colask, i16 hc = DIAMONDS, i16 hn = V7) {
    num = -1;
    col = 255;
    gonow = mainflag = false;
    LEESCD(num, col, SOUTH, colask, hc, hn, gonow, mainflag);
  }
  i16 num = 0;
  u8 col = 0;
  bool gonow = false, mainflag = false;
};

TEST_F(ReadCard, ASecondClickOnTheSameCardPlaysIt) {
  struct Case {
    const char* what;
    int x, y;  // the click, twice
    u8 col;
    i16 num;
  } cases[] = {
      {"first heart", 178, 272, HEARTS, VJ},
      {"a covered card by its visible strip", 174 + 26 + 3, 295, DIAMONDS, 5},  // the six
      {"the uncovered right part of the last card", 174 + 13 * 3 + 15, 249, SPADES, V2},
      {"the last club", 174 + 13 + 12, 318, CLUBS, 2},  // the three
  };
  for (const Case& c : cases) {
    const auto before = region(150, 235, 420, 349);
    plat_headless_click(c.x, c.y, 200);  // after the last case's button is up
    plat_headless_click(c.x, c.y, 900);
    read(0);
    EXPECT_EQ(col, c.col) << c.what;
    EXPECT_EQ(num, c.num) << c.what;
    EXPECT_FALSE(gonow || mainflag) << c.what;
    EXPECT_EQ(region(150, 235, 420, 349), before) << c.what << ": the card is put back after its blinking";
    EXPECT_TRUE(pointer_released()) << c.what;
  }
}

// A press and release that fall between two reads (a tap) confirm the
// blinking card, whether it comes while the card is lit or while it is dark.
TEST_F(ReadCard, AQuickSecondClickPlaysTheBlinkingCard) {
  for (int at : {250, 450}) {  // lit, dark: the first blink after the first click
    SetUp();
    const auto t0 = plat_headless_millis();
    plat_headless_click(178, 272, 100);
    plat_headless_click(178, 272, at, 0);
    plat_headless_click(178, 272, 5000);  // only reached when the tap is lost
    read(0);
    EXPECT_EQ(col, HEARTS) << at;
    EXPECT_EQ(num, VJ) << at;
    EXPECT_LT(plat_headless_millis() - t0, 1000) << at << ": the tap was lost";
  }
}

TEST_F(ReadCard, EnterTwiceTakesTheLowestCardOfTheSuitLedOrOfTheLowestSuit) {
  const struct {
    u8 colask;
    u8 col;
    i16 num;
  } cases[] = {{0, CLUBS, 2}, {HEARTS, HEARTS, V9}, {SPADES, SPADES, V2}};
  for (const auto& c : cases) {
    plat_headless_key(KC_ENTER, 20);
    plat_headless_key(KC_ENTER, 700);
    read(c.colask);
    EXPECT_EQ(col, c.col) << int(c.colask);
    EXPECT_EQ(num, c.num) << int(c.colask);
  }
}

TEST_F(ReadCard, ACardThatDoesNotFollowIsNeverSelected) {
  // Hearts led: two clicks on the ace of spades do nothing; the nine of hearts is played.
  click_card(SOUTH, SPADES, VA, 20);
  click_card(SOUTH, SPADES, VA, 700);
  click_card(SOUTH, HEARTS, V9, 1400);
  click_card(SOUTH, HEARTS, V9, 2100);
  read(HEARTS);
  EXPECT_EQ(col, HEARTS);
  EXPECT_EQ(num, V9);

  // While the ten of hearts blinks, a club is ignored and the ten confirmed.
  click_card(SOUTH, HEARTS, VT, 200);
  click_card(SOUTH, CLUBS, 2, 700);
  click_card(SOUTH, HEARTS, VT, 1400);
  read(HEARTS);
  EXPECT_EQ(col, HEARTS);
  EXPECT_EQ(num, VT);

  // Void in the suit led: any card.
  ASSERT_TRUE(put_hand(SOUTH, "AKQ2..87654.5432"));
  clear_screen();
  DISPLAYHAND(174, 239, SOUTH, false);
  click_card(SOUTH, SPADES, VA, 200);
  click_card(SOUTH, SPADES, VA, 900);
  read(HEARTS);
  EXPECT_EQ(col, SPADES);
  EXPECT_EQ(num, VA);
}

TEST_F(ReadCard, TheSuggestionKeysPutThePointerOnTheEnginesCard) {
  const struct {
    bool ext;
    int code;
  } keys[] = {{false, KC_BACKSPACE}, {true, PLAT_KEY_F1}, {true, PLAT_KEY_F5}};
  for (const auto& k : keys) {
    if (k.ext)
      plat_headless_extkey(k.code, 20);
    else
      plat_headless_key(k.code, 20);
    plat_headless_key(KC_ENTER, 60);
    plat_headless_key(KC_ENTER, 700);
    read(0, DIAMONDS, 5);  // the six of diamonds, under the seven
    EXPECT_EQ(col, DIAMONDS) << k.code;
    EXPECT_EQ(num, 5) << k.code;
  }
}

TEST_F(ReadCard, F2AndCtrlGPlayTheSuggestionAtOnce) {
  const struct {
    bool ext;
    int code;
    bool blinking;  // pressed while a card blinks
  } keys[] = {{true, PLAT_KEY_F2, false}, {false, KC_CTRLG, false}, {true, PLAT_KEY_F2, true}};
  for (const auto& k : keys) {
    const auto before = region(150, 235, 420, 349);
    if (k.blinking) click_card(SOUTH, SPADES, VK, 20);
    if (k.ext)
      plat_headless_extkey(k.code, 500);
    else
      plat_headless_key(k.code, 500);
    read(0, HEARTS, VT);
    EXPECT_TRUE(gonow) << k.code;
    EXPECT_FALSE(mainflag);
    EXPECT_EQ(col, HEARTS);
    EXPECT_EQ(num, VT);
    EXPECT_EQ(region(150, 235, 420, 349), before);
    EXPECT_TRUE(pointer_released());
  }
}

TEST_F(ReadCard, F10ReturnsWithMainflagAndNoCard) {
  for (bool blinking : {false, true}) {
    if (blinking) click_card(SOUTH, SPADES, VK, 20);
    plat_headless_extkey(PLAT_KEY_F10, 500);
    read(0, HEARTS, VT);
    EXPECT_TRUE(mainflag);
    EXPECT_FALSE(gonow);
    EXPECT_EQ(col, 255);
    EXPECT_EQ(num, -1);
    EXPECT_TRUE(pointer_released());
  }
  plat_headless_key('D', 20);  // a typed capital D acts as F10
  read(0);
  EXPECT_TRUE(mainflag);
}

TEST_F(ReadCard, TheLeftEdgeOfAVoidRowWithNarrowSpacingIsNoCard) {
  // With nine spades the spacing is 9; at the void's left edge the formula for
  // the last card's right part gives -1.
  ASSERT_TRUE(put_hand(SOUTH, "AKQJT9876.AKQJ.."));
  clear_screen();
  DISPLAYHAND(174, 239, SOUTH, false);
  plat_headless_click(174, 295, 20);
  plat_headless_click(174, 295, 700);
  click_card(SOUTH, HEARTS, VA, 1400);
  click_card(SOUTH, HEARTS, VA, 2100);
  read(0);
  EXPECT_EQ(col, HEARTS);
  EXPECT_EQ(num, VA);
}

// ---- Cards to the table

TEST_F(PlayScreen, AHiddenHandKeepsThreeBacksUntilThreeCardsAreLeft) {
  ASSERT_TRUE(put_hand(EAST, "AKQ2.JT9.8765.43"));
  HIDEF = true;
  WHAND[EAST] = true;
  DUM = NORTH;
  i16 x = 0, y = 0;
  HANDCOORD(EAST, true, x, y);
  for (i16 left : {13, 4, 3, 2, 1}) {
    clear_screen();
    CART[EAST] = left;
    DISPLAYHAND(x, y, EAST, true);
    SHOWTABCARD(EAST, V2, SPADES);
    // The card itself lies on the table in front of East.
    EXPECT_EQ(px(256 + 16, TABLEY1 + (TABLESIZEY - CARDY) / 2 + 15), COF15);
    const auto shown = region(x - 2, y - 2, x + 30, y + CARDY + 10);
    if (left == 1) {
      EXPECT_TRUE(filled(x - 2, y - 2, x + 30, y + CARDY + 10, COBK)) << "the last card leaves no back";
    }
    clear_screen();
    CART[EAST] = i16(left < 4 ? left - 1 : left);
    DISPLAYHAND(x, y, EAST, true);
    EXPECT_EQ(shown, region(x - 2, y - 2, x + 30, y + CARDY + 10)) << left << " cards";
  }
}

// After SHOWTABCARD the open hand looks as if drawn afresh without the card,
// and its cards are as before.
TEST_F(PlayScreen, APlayedCardLeavesTheHandAsIfDrawnAfresh) {
  struct Case {
    const char* what;
    i16 h;
    const char* hand;
    u8 col;
    i16 num;
  } cases[] = {
      {"eight-card suit: the row closes up", SOUTH, "AKQJT987.AK.AK.A", SPADES, V7 + 1},
      {"nine-card suit: the hand redrawn with wider spacing", SOUTH, "AKQJT9876.AK.A.A", SPADES, V7},
      {"ten-card suit", EAST, "AKQJT98765.AK.A.", SPADES, V7},
      {"West's nine-card suit", WEST, "AKQJT9876.AK.A.A", SPADES, V7},
      {"West's ten-card suit", WEST, "AKQJT98765.AK.A.", SPADES, V7},
      {"West's nine hearts: every row moves", WEST, "AK.AKQJT9876.A.A", HEARTS, V7},
      {"West's one seven-card suit: the hand moves right", WEST, "AKQJT98.AK.AK.AK", SPADES, V9},
      {"West's one six-card suit", WEST, "AKQJT9.AKQ.AK.AK", SPADES, VT},
      {"West's two six-card suits: it stays", WEST, "AKQJT9.AKQJT9.A.", SPADES, VT},
      {"West's five-card suit", WEST, "AKQJT.AKQ.AKQ.AK", SPADES, VQ},
      {"a heart from West's short suit", WEST, "AKQJT98.AK.AK.AK", HEARTS, VK},
  };
  for (const Case& c : cases) {
    RESETVARS();
    HIDEF = false;
    clear_screen();
    ASSERT_TRUE(put_hand(c.h, c.hand));
    const auto lg = LG;
    const auto cd = CD;
    i16 x = 0, y = 0;
    HANDCOORD(c.h, false, x, y);
    DISPLAYHAND(x, y, c.h, false);
    SHOWTABCARD(c.h, c.num, c.col);
    EXPECT_EQ(LG, lg) << c.what;
    EXPECT_EQ(CD, cd) << c.what;
    // The hand's whole side of the screen, the table left out.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (c.h == WEST) x1 = 0, y1 = TABLEY1, x2 = 134, y2 = TABLEY1 + TABLESIZEY;
    if (c.h == EAST) x1 = 286, y1 = TABLEY1, x2 = 639, y2 = TABLEY1 + TABLESIZEY;
    if (c.h == SOUTH) x1 = 0, y1 = TABLEY1 + TABLESIZEY + 1, x2 = 639, y2 = 349;
    const auto shown = region(x1, y1, x2, y2);
    DELET(c.h, c.col, c.num);
    clear_screen();
    HANDCOORD(c.h, false, x, y);
    DISPLAYHAND(x, y, c.h, false);
    EXPECT_EQ(shown, region(x1, y1, x2, y2)) << c.what;
  }
}

TEST_F(PlayScreen, TheTrickIsClearedFromTheTable) {
  ASSERT_TRUE(fixture::deal("AKQ2.JT9.8765.43", "JT9.AKQ2.43.8765", "8765.43.AKQ2.JT9", "43.8765.JT9.AKQ2"));
  BIDV = 44;
  COLV = SPADES;
  LEADER = NORTH;
  DUM = SOUTH;
  HIDEF = false;
  PLAYDISPLAY();
  const auto table = region(135, TABLEY1, 285, TABLEY1 + TABLESIZEY);
  SHOWTABCARD(NORTH, VA, SPADES);
  SHOWTABCARD(EAST, VA, HEARTS);
  SHOWTABCARD(SOUTH, V7 + 1, SPADES);
  SHOWTABCARD(WEST, VA, CLUBS);
  EXPECT_NE(region(135, TABLEY1, 285, TABLEY1 + TABLESIZEY), table);
  DELTABCARDS(u8(CO7));
  EXPECT_EQ(region(135, TABLEY1, 285, TABLEY1 + TABLESIZEY), table);
  DELTABCARDS(u8(CO7));  // an empty table stays as it is
  EXPECT_EQ(region(135, TABLEY1, 285, TABLEY1 + TABLESIZEY), table);
}

// ---- The play screen

TEST_F(PlayScreen, ThePlayBoxShowsTheContractDeclarerAndCounters) {
  struct Case {
    i16 bidv;
    u8 colv;
    i16 leader;
    bool dbf, rdf;
    std::string level, name, tail;
    int tail_x, glyph_col;
  } cases[] = {
      {43, HEARTS, SOUTH, true, false, "4", "ZUID", "x", 567, 4},
      {35, NOTRUMP, NORTH, false, true, "3", "NOORD", "xx", 576, -1},
      {71, CLUBS, EAST, false, false, "7", "OOST", "", 567, 0},
      {24, SPADES, WEST, false, false, "2", "WEST", "", 567, 0},
  };
  ASSERT_TRUE(fixture::deal("AKQ2.JT9.8765.43", "JT9.AKQ2.43.8765", "8765.43.AKQ2.JT9", "43.8765.JT9.AKQ2"));
  for (const Case& c : cases) {
    BIDV = c.bidv;
    COLV = c.colv;
    LEADER = c.leader;
    DBF = c.dbf;
    RDF = c.rdf;
    PLAYDISPLAY();
    EXPECT_TRUE(text_at(450, GRIDY(40), "Kontrakt: ", COF0));
    EXPECT_TRUE(text_at(450, GRIDY(55), "Leider: ", COF0));
    EXPECT_TRUE(text_at(450, GRIDY(90), "Slagen gespeeld:", COF0));
    EXPECT_TRUE(text_at(450, GRIDY(105), "Slagen leider:", COF0));
    EXPECT_TRUE(text_at(552, GRIDY(55), c.name, COF1)) << c.name;
    EXPECT_TRUE(text_at(552, GRIDY(40), c.level, COF1)) << c.name;
    if (c.colv == NOTRUMP) {
      EXPECT_TRUE(text_at(560, GRIDY(40), "SA", COF1));
    } else {
      EXPECT_TRUE(text_at(560, GRIDY(40), std::string(1, SYMB[c.colv]), c.glyph_col)) << c.name;
    }
    if (!c.tail.empty()) {
      EXPECT_TRUE(text_at(c.tail_x, GRIDY(40), c.tail, COF1)) << c.name;
    }
    EXPECT_TRUE(text_at(580, GRIDY(90), " 0", COF1));
    EXPECT_TRUE(text_at(580, GRIDY(105), " 0", COF1));
    EXPECT_TRUE(text_at(480, GETMZ - 20, "Zelvora 2.20", COF0));
  }
}

TEST_F(PlayScreen, TheCountersAreWrittenOverTheOldOnes) {
  PLAYDISPLAY();
  SHOWPLAYTRICKS(12, 9);
  SHOWPLAYTRICKS(3, 1);
  EXPECT_TRUE(text_at(580, GRIDY(90), " 3", COF1));
  EXPECT_TRUE(text_at(580, GRIDY(105), " 1", COF1));
  EXPECT_TRUE(filled(580, GRIDY(90), 587, GRIDY(90) + 7, CO7)) << "no trace of the 1 of 12";
}

TEST_F(PlayScreen, DeclarersSideIsMarkedOnTheTablesEdge) {
  const int y1 = TABLEY1 + 3 * TABLESIZEY / 8, y2 = TABLEY1 + TABLESIZEY - 3 * TABLESIZEY / 8;
  struct Line {
    int x1, y1, x2, y2;
  };
  const Line lines[5] = {{},
                         {191, TABLEY1 + 1, 229, TABLEY1 + 2},
                         {283, y1, 284, y2},
                         {191, TABLEY1 + TABLESIZEY - 2, 229, TABLEY1 + TABLESIZEY - 1},
                         {136, y1, 137, y2}};
  const int colour[5] = {0, COF0, COF15, COF15, COF0};
  for (i16 leader = 1; leader <= 4; ++leader) {
    LEADER = leader;
    BIDV = 44;
    COLV = SPADES;
    PLAYDISPLAY();
    for (i16 h = 1; h <= 4; ++h) {
      const Line& l = lines[h];
      if (h == leader) {
        EXPECT_TRUE(filled(l.x1, l.y1, l.x2, l.y2, colour[h])) << leader;
      } else {
        EXPECT_FALSE(filled(l.x1, l.y1, l.x2, l.y2, colour[h])) << leader << " marks " << h;
      }
    }
  }
}

TEST_F(PlayScreen, ThePromptBarAndItsErasure) {
  PROMPTBAR(100, 342, 106, "Druk toets voor volgende slag");
  EXPECT_TRUE(filled(100, 331, 342, 331, COF0));
  EXPECT_TRUE(filled(100, 344, 342, 344, COF0));
  EXPECT_TRUE(filled(100, 331, 100, 344, COF0));
  EXPECT_TRUE(filled(101, 332, 105, 343, CO14B));
  EXPECT_TRUE(text_at(106, 335, "Druk toets voor volgende slag", COF0));
  ERASEPROMPT(100, 342);
  EXPECT_TRUE(filled(100, 331, 342, 344, COBK));
}

// ---- Through the card-play driver

// South is the user; the computer holds the others and declares 4S from North.
class PlayThrough : public PlayScreen {
 protected:
  void SetUp() override {
    PlayScreen::SetUp();
    plat_seed(777);
    ASSERT_TRUE(fixture::deal("AKQ2.JT9.8765.43", "JT9.AKQ2.43.8765", "8765.43.AKQ2.JT9", "43.8765.JT9.AKQ2"));
    lg = LG;
    cd = CD;
    INITPLAY();
    four_spades(NORTH);
    AUTOSING = false;
    // A claim is answered without its dialog: not what these tests are about.
    PLAYUSER.claim = [] { return false; };
    PLAYUSER.proposal = [this](i16 h, u8 c, i16 n) {
      if (h == SOUTH && first_south.NUM == 0) first_south = CDPAIR{c, n};
    };
  }
  decltype(g_vars.LG) lg;
  decltype(g_vars.CD) cd;
  CDPAIR first_south{0, 0};
};

TEST_F(PlayThrough, F2HandsTheRestOfTheDealToTheComputer) {
  // South plays second to the first trick; nothing else is scripted.
  plat_headless_extkey(PLAT_KEY_F2, 1000);
  PLAY();
  EXPECT_TRUE(GONOW);
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(SLDONE, 13);
  EXPECT_EQ(SLAGEN + SLLOS, 13);
  EXPECT_EQ(CDRONDE[1][2], first_south) << "South's first card is the engine's";
  EXPECT_EQ(LG, lg);
}

TEST_F(PlayThrough, F10AbandonsTheDealUnscored) {
  plat_headless_extkey(PLAT_KEY_F10, 1000);
  PLAY();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_FALSE(GONOW);
  EXPECT_EQ(SLAGEN + SLLOS, 0);
  EXPECT_EQ(LG, lg);
  EXPECT_EQ(CD, cd);
  EXPECT_TRUE(HIDEF);
}

// A whole deal through the screens: South declares 4S, the computer holds the
// other hands and the user plays North's cards as well as South's. The user's
// turns are learnt first from the same deal played through the driver's seam;
// then the same play is scripted as clicks and keys.
TEST_F(PlayScreen, AWholeDealPlayedThroughTheScreens) {
  enum Kind { CARD, TRICK, CLAIM };
  struct Turn {
    Kind kind;  // the user's card, the prompt after a trick, or the claim question
    i16 hand;
    CDPAIR c;
    int x, y;  // where the card lies on the screen
  };
  auto setup = [] {
    RESETVARS();
    PLAYUSER = PlayUser{};
    plat_seed(2024);
    ASSERT_TRUE(fixture::deal("T92.QT3.KQJ86.A3", "AK.J6.7432.98764", "QJ764.A854.95.QJ", "853.K972.AT.KT52"));
    INITPLAY();
    four_spades(SOUTH);
  };
  setup();
  std::vector<Turn> turns;
  PLAYUSER.card = [&](i16& num, u8& col, i16 hand, u8, i16 hc, i16 hn, bool&, bool&) {
    Turn t{CARD, hand, CDPAIR{hc, hn}, 0, 0};
    card_point(hand, u8(hc), hn, t.x, t.y);
    turns.push_back(t);
    // The screens draw in this run as well: a picture from the middle of the play.
    if (SLRONDE == 3 && hand == SOUTH) plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/playscreen_midplay.png");
    col = u8(hc);
    num = hn;
  };
  PLAYUSER.trick_key = [&] {
    turns.push_back(Turn{TRICK, 0, {}, 0, 0});
    return static_cast<unsigned char>(' ');
  };
  // Claims are refused, so that every card is played.
  PLAYUSER.claim = [&] {
    turns.push_back(Turn{CLAIM, 0, {}, 0, 0});
    return false;
  };
  PLAY();
  ASSERT_EQ(SLDONE, 13);
  const auto course = CDRONDE;
  const i16 won = SLAGEN;
  int cards = 0;
  for (const Turn& t : turns) cards += t.kind == CARD;
  EXPECT_GE(cards, 18) << "the user plays most of North's and South's cards";

  setup();
  plat_headless_reset();
  int at = 1000, n = 0;
  for (const Turn& t : turns) {
    if (t.kind == TRICK) {
      plat_headless_key(' ', at);
    } else if (t.kind == CLAIM) {
      plat_headless_click(557, GETMZ * 22 / 48, at);  // "nee", twice
      plat_headless_click(557, GETMZ * 22 / 48, at + 100);
    } else if (n++ % 2 == 0) {
      plat_headless_click(t.x, t.y, at);
      plat_headless_click(t.x, t.y, at + 100);
    } else {
      plat_headless_key(KC_BACKSPACE, at);
      plat_headless_key(KC_ENTER, at + 30);
      plat_headless_key(KC_ENTER, at + 130);
    }
    at += 1000;
  }
  PLAY();
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(SLDONE, 13);
  EXPECT_EQ(SLAGEN, won);
  EXPECT_EQ(CDRONDE, course);
  EXPECT_TRUE(fixture::deal_is_whole());
  ASSERT_TRUE(plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/playscreen_deal.png"));
}

}  // namespace

namespace {
// The hand areas are erased at the end of the play: the whole rectangle, corners
// included, and nothing beside it.
TEST_F(PlayScreen, TheHandAreaErasureCoversItsRectangleOnly) {
  ASSERT_TRUE(fixture::deal("AKQ2.JT9.8765.43", "JT9.AKQ2.43.8765", "8765.43.AKQ2.JT9", "43.8765.JT9.AKQ2"));
  BIDV = 44;
  COLV = SPADES;
  LEADER = NORTH;
  DUM = SOUTH;
  HIDEF = false;
  PLAYDISPLAY();
  const int y1 = TABLEY1 - 5 * CARDY, y2 = TABLEY1 - 4;
  const auto left = region(150, y1, 153, y2), right = region(324, y1, 327, y2);
  FILLBOX(154, i16(y1), 323, i16(y2), COBK);
  EXPECT_TRUE(screen::filled(154, y1, 323, y2, COBK));
  EXPECT_EQ(region(150, y1, 153, y2), left);
  EXPECT_EQ(region(324, y1, 327, y2), right);
}
}  // namespace
