#include "ui/menus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal_fixture.h"
#include "dealfile_fixture.h"
#include "printer_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ui/bgdisp.h"

namespace {

using fixture::deal_is_whole;

// Positions on the 350-line window: the middle of each target.
constexpr int kTens = 215, kUnits = 234, kDealer = 348, kVul = 528, kDealY = 78;
constexpr int kSeatY = 141, kHideX = 447, kHideY = 193, kSourceY = 253, kButtonY = 302;
constexpr int kUit = 160, kTweede = 320, kSpeel = 480;
int seat_x(int h) { return 100 * h + 70; }
int source_x(int s) { return 220 + 100 * (s - 1); }

// The entry screen.
int card_x(int v) { return 130 + 30 * (13 - v) + 10; }
int card_y(int s) { return 43 + (4 - s) * 38 + 10; }
int button_x(int k) { return 77 + 150 * k; }  // command k, or seat k + 1
constexpr int kCmdY = 205, kEntrySeatY = 235;
enum { WIS = 0, DEEL = 1, UIT = 2, SPEEL = 3 };

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    INITPARS();
    plat_headless_reset();
    plat_initgraph(350);
    plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
    CARDY = u16((GETMZ * 28 + 400) / 480);
    TABLESIZEY = u16(GETMZ * 3 / 10);
    TABLEY1 = u16(GETMZ * 7 / 20);
    plat_seed(7);
    at_ = 100;
  }
  void TearDown() override { SETMOUSEBOX(1, 1, 639, 479); }

  // Scripted input, one step after the other.
  void click(int x, int y, int gap = 400) {
    plat_headless_click(x, y, at_);
    at_ += gap;
  }
  // A button: the first click makes it blink, the second confirms it.
  void confirm(int x, int y) {
    click(x, y, 500);
    click(x, y, 500);
  }
  // A card of the grid acts after one blink with the pointer on it.
  void card(int s, int v) { click(card_x(v), card_y(s), 800); }
  void key(int code, int gap = 300) {
    plat_headless_key(code, at_);
    at_ += gap;
  }

  static bool parask() {
    bool quit = false;
    MENU_PARASK(quit);
    return quit;
  }
  static bool entry() {
    bool ok = false;
    MENU_HANDINVOER(ok);
    return ok;
  }
  static void png(const std::string& name) {
    ASSERT_TRUE(plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/menus_" + name + ".png"));
  }
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  static int cards_of(int h) { return LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]; }
  static bool holds(int h, int s, int v) {
    for (int k = 1; k <= LG[h][s]; ++k)
      if (CD[h][s][k] == v) return true;
    return false;
  }
  // CDHAND names the holder of every card of LG/CD and nothing else.
  static ::testing::AssertionResult holders_in_step() {
    int named = 0;
    for (int s = 1; s <= 4; ++s)
      for (int v = 1; v <= 13; ++v) {
        const int h = CDHAND[s][v];
        if (h != 0) {
          ++named;
          if (!holds(h, s, v)) return ::testing::AssertionFailure() << "card " << s << "/" << v << " not with " << h;
        }
      }
    int held = 0;
    for (int h = 1; h <= 4; ++h) held += cards_of(h);
    if (held != named) return ::testing::AssertionFailure() << held << " cards held, " << named << " named";
    return ::testing::AssertionSuccess();
  }
  // Gives seat h the cards "S.H.D.C" and names them in CDHAND.
  static void give(int h, const std::string& hand) {
    ASSERT_TRUE(fixture::put_hand(h, hand));
    for (int s = 1; s <= 4; ++s)
      for (int k = 1; k <= LG[h][s]; ++k) CDHAND[s][CD[h][s][k]] = u8(h);
  }

  int at_ = 100;
};

// ---- Defaults

TEST_F(Menus, DefaultsOfTheNextDeal) {
  SPELNR = 40;
  OHAND = 3;
  KWETS = 9;
  SPV = 3;
  HANDS = 1;
  WHAND = {{false, false, true, false}};
  HIDEF = false;
  give(NORTH, "AKQ.AKQ.AKQ.AKQJ");
  KR[2] = "x";
  HR[1] = '?';
  INITPARS();
  EXPECT_EQ(SPELNR, 1);
  EXPECT_EQ(OHAND, 1);
  EXPECT_EQ(KWETS, 1);
  EXPECT_EQ(SPV, 1);
  EXPECT_EQ(HANDS, 3);
  EXPECT_TRUE(WHAND[1] && WHAND[2] && !WHAND[3] && WHAND[4]);
  EXPECT_TRUE(HIDEF);
  EXPECT_EQ(cards_of(NORTH), 0);
  EXPECT_TRUE(holders_in_step());
  const std::vector<std::string> kr = {" -", " NZ", " OW", " A", " NZ", " OW", " A", " -",
                                       " OW", " A",  " -",  " NZ", " A", " -",  " NZ", " OW"};
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(KR[k], kr[size_t(k - 1)]) << k;
  EXPECT_EQ(std::string(HR.begin(), HR.end()), "NOZW");
}

// ---- The fields of the menu

TEST_F(Menus, DealNumberStaysWithinOneToNinetyNine) {
  struct Case {
    int start, x, clicks, want;
  };
  const Case cases[] = {
      {9, kUnits, 1, 1},   {99, kUnits, 1, 90}, {95, kTens, 1, 5},   {90, kTens, 1, 1},
      {1, kUnits, 8, 9},   {1, kUnits, 9, 1},   {1, kTens, 9, 91},   {1, kTens, 10, 1},
      {12, kUnits, 3, 15}, {45, kTens, 3, 75},
  };
  for (const Case& c : cases) {
    SetUp();
    SPELNR = i16(c.start);
    for (int k = 0; k < c.clicks; ++k) click(c.x, kDealY);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask());
    EXPECT_EQ(SPELNR, c.want) << c.start << " after " << c.clicks << " clicks at " << c.x;
  }
}

TEST_F(Menus, DealerGoesRoundTheTable) {
  for (int clicks = 0; clicks <= 5; ++clicks) {
    SetUp();
    OHAND = WEST;
    for (int k = 0; k < clicks; ++k) click(kDealer, kDealY);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask());
    EXPECT_EQ(OHAND, (WEST + clicks - 1) % 4 + 1) << clicks;
  }
}

TEST_F(Menus, VulnerabilityCyclesAndTakesTheBoardsOwn) {
  struct Case {
    int deal, kwets, clicks, want;
  };
  const Case cases[] = {
      {1, 1, 1, 2},     // " -" -> " NZ"
      {1, 1, 3, 4},     // -> " A"
      {1, 1, 4, 1},     // round to " -"
      {1, 13, 1, 1},    // board 13 reads " A": the next is " -"
      {1, 16, 1, 4},    // " OW" -> " A"
      {13, 1, 3, 13},   // " A" chosen on deal 13 is board 13
      {5, 1, 0, 1},     // " -" differs from board 5's " NZ"
      {5, 1, 1, 5},     // " NZ" on deal 5 is board 5
      {21, 1, 1, 5},    // deal 21 is board 5 of the cycle
      {21, 1, 2, 3},    // " OW" is not board 5's text
  };
  for (const Case& c : cases) {
    SetUp();
    SPELNR = i16(c.deal);
    KWETS = i16(c.kwets);
    for (int k = 0; k < c.clicks; ++k) click(kVul, kDealY);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask());
    EXPECT_EQ(KWETS, c.want) << "deal " << c.deal << " from " << c.kwets << " after " << c.clicks;
  }
}

TEST_F(Menus, ComputerSeatsKeepAtLeastOne) {
  // South to the computer: all four seats, and its hands are shown.
  click(seat_x(SOUTH), kSeatY);
  confirm(kUit, kButtonY);
  EXPECT_TRUE(parask());
  EXPECT_TRUE(WHAND[SOUTH]);
  EXPECT_EQ(HANDS, 4);
  EXPECT_FALSE(HIDEF);
  EXPECT_EQ(px(seat_x(SOUTH) - 25, kSeatY), CO14B);

  // North, East and South back to the user; West, the last, is refused.
  SetUp();
  click(seat_x(NORTH), kSeatY);
  click(seat_x(EAST), kSeatY);
  click(seat_x(WEST), kSeatY);
  confirm(kUit, kButtonY);
  EXPECT_TRUE(parask());
  EXPECT_EQ(HANDS, 1);
  EXPECT_TRUE(!WHAND[NORTH] && !WHAND[EAST] && !WHAND[SOUTH] && WHAND[WEST]);
  EXPECT_EQ(px(seat_x(NORTH) - 25, kSeatY), CO7);
  EXPECT_EQ(px(seat_x(WEST) - 25, kSeatY), CO14B);
  EXPECT_TRUE(HIDEF);

  // From one seat another can be added and then the first given back.
  SetUp();
  HANDS = 1;
  WHAND = {{false, false, false, true}};
  click(seat_x(WEST), kSeatY);   // refused
  click(seat_x(SOUTH), kSeatY);  // two
  click(seat_x(WEST), kSeatY);   // one again
  confirm(kUit, kButtonY);
  EXPECT_TRUE(parask());
  EXPECT_EQ(HANDS, 1);
  EXPECT_TRUE(WHAND[SOUTH] && !WHAND[WEST]);
}

TEST_F(Menus, ShowTheComputersHands) {
  for (int clicks = 0; clicks <= 3; ++clicks) {
    SetUp();
    for (int k = 0; k < clicks; ++k) click(kHideX, kHideY);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask());
    EXPECT_EQ(HIDEF, clicks % 2 == 0) << clicks;
  }
}

TEST_F(Menus, SourceOfTheDeal) {
  struct Case {
    std::vector<int> clicks;
    int want;
  };
  const Case cases[] = {
      {{2}, 2}, {{3}, 3}, {{1}, 1}, {{2, 2}, 2}, {{3, 1}, 1}, {{2, 3, 3}, 3},
  };
  for (const Case& c : cases) {
    SetUp();
    for (int s : c.clicks) click(source_x(s), kSourceY);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask());
    EXPECT_EQ(SPV, c.want);
    for (int s = 1; s <= 3; ++s) EXPECT_EQ(px(source_x(s) - 25, kSourceY), s == c.want ? CO14B : CO7) << s;
  }
}

// ---- The buttons

TEST_F(Menus, SpeelGivesAShuffledDealValued) {
  confirm(kSpeel, kButtonY);
  bool quit = true;
  MENU(0, quit);
  EXPECT_FALSE(quit);
  EXPECT_TRUE(deal_is_whole());
  EXPECT_TRUE(holders_in_step());
  real hcp = 0;
  for (int h = 1; h <= 4; ++h) hcp += HCP[h][5];
  EXPECT_EQ(hcp, 40.0) << "INITPLAY has valued the deal";
}

TEST_F(Menus, UitLeavesWithoutADeal) {
  confirm(kUit, kButtonY);
  bool quit = false;
  MENU(0, quit);
  EXPECT_TRUE(quit);
  for (int h = 1; h <= 4; ++h) EXPECT_EQ(cards_of(h), 0);
}

TEST_F(Menus, EnterTwiceOnThePointerStartsTheDeal) {
  key(KC_ENTER, 500);
  key(KC_ENTER);
  EXPECT_FALSE(parask());
}

TEST_F(Menus, ASecondButtonTakesOverTheBlinking) {
  click(kUit, kButtonY, 500);
  click(kSpeel, kButtonY, 500);
  click(kSpeel, kButtonY, 500);
  EXPECT_FALSE(parask());

  // A field clicked while a button blinks acts at once, and the button is no longer chosen.
  SetUp();
  click(kUit, kButtonY, 500);
  click(kDealer, kDealY, 500);
  click(kSpeel, kButtonY, 500);
  click(kSpeel, kButtonY, 500);
  EXPECT_FALSE(parask());
  EXPECT_EQ(OHAND, EAST);

  // A click on no target ends the blinking: UIT needs two clicks anew.
  SetUp();
  click(kSpeel, kButtonY, 500);
  click(20, 20, 500);
  click(kUit, kButtonY, 500);
  click(kUit, kButtonY, 500);
  EXPECT_TRUE(parask());
}

TEST_F(Menus, APendingKeyIsDropped) {
  plat_headless_key(KC_ENTER, 0);  // waiting before the menu shows
  key(KC_ENTER, 500);              // selects SPEEL
  click(kUit, kButtonY, 500);
  click(kUit, kButtonY, 500);
  EXPECT_TRUE(parask()) << "the waiting Enter would have confirmed SPEEL";
}

// The menu waits for the button to be let go before it drops the waiting keys.
TEST_F(Menus, AKeyTypedWhileTheButtonIsHeldIsDropped) {
  plat_headless_buttons(1, 0);
  plat_headless_key(KC_ENTER, 50);  // would select SPEEL
  plat_headless_buttons(0, 200);
  at_ = 500;
  key(KC_ENTER, 500);  // selects SPEEL
  click(kUit, kButtonY, 500);
  click(kUit, kButtonY, 500);
  EXPECT_TRUE(parask()) << "the Enter typed while the button was held would have confirmed SPEEL";
}

TEST_F(Menus, CtrlPIsNoClick) {
  for (bool printpos : {true, false}) {
    SetUp();
    PRINTPOS = printpos;
    key(KC_CTRLP);
    click(kDealer, kDealY);
    plat_headless_move(kSpeel, kButtonY, at_);
    key(KC_CTRLP);
    key(KC_ENTER, 500);
    key(KC_CTRLP);
    key(KC_ENTER);
    EXPECT_FALSE(parask()) << printpos;
    EXPECT_EQ(OHAND, EAST) << printpos;
    EXPECT_FALSE(plat_keypressed());
  }
}

TEST_F(Menus, CtrlPSendsAFormFeedWhenPrintingIsOn) {
  for (bool printpos : {true, false}) {
    SetUp();
    fixture::PrinterSeam printer;
    PRINTPOS = printpos;
    key(KC_CTRLP);
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask()) << printpos;
    EXPECT_EQ(printer.printed(), printpos ? "\f" : "") << printpos;
  }
}

// A form feed the spooler refuses: the click that answers its box is no click
// on the menu, neither while the button is held nor after.
TEST_F(Menus, TheClickAnsweringAFailedFormFeedIsNoMenuClick) {
  for (int hold : {50, 700}) {
    SetUp();
    fixture::PrinterSeam printer;
    printer.fake("lpstat", "echo 'system default destination: p'");
    printer.fake("lp", "cat > /dev/null; exit 2");
    key(KC_CTRLP);
    plat_headless_click(kDealer, kDealY, at_, hold);
    at_ += hold + 400;
    confirm(kUit, kButtonY);
    EXPECT_TRUE(parask()) << hold;
    EXPECT_EQ(OHAND, NORTH) << hold;
  }
}

TEST_F(Menus, SecondMenuComesBackToTheMenu) {
  SPELNR = 17;
  confirm(kTweede, kButtonY);
  confirm(480, 287);  // the second menu's "UIT"
  click(kUnits, kDealY);
  confirm(kUit, kButtonY);
  EXPECT_TRUE(parask());
  EXPECT_EQ(SPELNR, 18);
}

// Left by "UIT", the load screen brings the menu back (here after its box
// for a directory with no deal file).
TEST_F(Menus, NoDealFromDiskBringsTheMenuBack) {
  fixture::TempCwd cwd;
  SPV = 2;
  confirm(kSpeel, kButtonY);
  key(' ', 800);
  confirm(150, 295);
  confirm(kUit, kButtonY);
  bool quit = false;
  MENU(0, quit);
  EXPECT_TRUE(quit);
}

TEST_F(Menus, PictureOfTheMenu) {
  SPELNR = 27;
  OHAND = SOUTH;
  KWETS = 7;
  click(source_x(3), kSourceY);
  confirm(kUit, kButtonY);
  EXPECT_TRUE(parask());
  png("menu");
  EXPECT_EQ(px(seat_x(NORTH) - 25, kSeatY), CO14B);
  EXPECT_EQ(px(seat_x(SOUTH) - 25, kSeatY), CO7);
  EXPECT_EQ(px(210, 73), CO14B);
}

// ---- The shuffle

TEST_F(Menus, ShuffleDealsAWholeDeal) {
  for (int k = 0; k < 200; ++k) {
    MENU_SHUFFLE(true);
    ASSERT_TRUE(deal_is_whole()) << k;
    ASSERT_TRUE(holders_in_step()) << k;
  }
}

TEST_F(Menus, ShuffleKeepsThePlacedCards) {
  // North complete: exactly those cards stay.
  give(NORTH, "AKQJT98765432...");
  give(EAST, "..AK.");
  MENU_SHUFFLE(false);
  ASSERT_TRUE(deal_is_whole());
  EXPECT_EQ(LG[NORTH][SPADES], 13);
  EXPECT_TRUE(holds(EAST, DIAMONDS, 13) && holds(EAST, DIAMONDS, 12));
  EXPECT_TRUE(holders_in_step());

  // West already has thirteen: the others are filled, West gets nothing more.
  INITPARS();
  give(WEST, "AKQJT98765432...");
  give(SOUTH, ".A..");
  MENU_SHUFFLE(false);
  ASSERT_TRUE(deal_is_whole());
  EXPECT_EQ(LG[WEST][SPADES], 13);
  EXPECT_TRUE(holds(SOUTH, HEARTS, 13));
  EXPECT_TRUE(holders_in_step());
}

// A holder table that names more cards than the hands hold must not hang the shuffle.
TEST_F(Menus, ShuffleEndsWhenNoCardIsFree) {
  MENU_SHUFFLE(true);
  for (int s = 1; s <= 4; ++s) LG[EAST][s] = 0;  // CDHAND still names East's cards
  MENU_SHUFFLE(false);
  EXPECT_EQ(cards_of(EAST), 0);
  EXPECT_EQ(cards_of(NORTH), 13);
}

TEST_F(Menus, ShuffleIsRepeatableFromTheSeed) {
  plat_seed(99);
  MENU_SHUFFLE(true);
  const auto lg = LG;
  const auto cd = CD;
  plat_seed(99);
  MENU_SHUFFLE(true);
  EXPECT_EQ(LG, lg);
  EXPECT_EQ(CD, cd);
}

// ---- Entry by hand

TEST_F(Menus, ADealTypedInWithTheRestAtRandom) {
  // North: the four aces and the spade king; East: the heart king (after the seat button).
  card(SPADES, 13);
  card(HEARTS, 13);
  card(DIAMONDS, 13);
  card(CLUBS, 13);
  card(SPADES, 12);
  click(button_x(EAST - 1), kEntrySeatY);
  card(HEARTS, 12);
  confirm(button_x(DEEL), kCmdY);
  confirm(button_x(SPEEL), kCmdY);
  ASSERT_TRUE(entry());
  ASSERT_TRUE(deal_is_whole());
  EXPECT_TRUE(holders_in_step());
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(holds(NORTH, s, 13)) << s;
  EXPECT_TRUE(holds(NORTH, SPADES, 12));
  EXPECT_TRUE(holds(EAST, HEARTS, 12));
  png("entry");
  // Taken cards show in grey with their holder's letter.
  EXPECT_EQ(px(card_x(13) - 4, card_y(SPADES)), CO7);
}

TEST_F(Menus, ThroughTheMenuByHand) {
  click(source_x(3), kSourceY);
  confirm(kSpeel, kButtonY);
  confirm(button_x(DEEL), kCmdY);
  confirm(button_x(SPEEL), kCmdY);
  bool quit = true;
  MENU(0, quit);
  EXPECT_FALSE(quit);
  EXPECT_TRUE(deal_is_whole());
  EXPECT_EQ(SPV, 3);
}

// On the entry screen a key cuts the blink short: Enter typed while "UIT" is
// lit confirms it at once, not at the end of the blink cycle.
TEST_F(Menus, EnterWhileAnEntryCommandBlinksActsAtOnce) {
  click(button_x(UIT), kCmdY, 100);  // selected at 100, let go at 150
  key(KC_ENTER);                     // at 200, in the lit phase
  EXPECT_FALSE(entry());
  EXPECT_LT(plat_headless_millis(), 260);
}

TEST_F(Menus, SpeelRefusedUntilEveryHandIsWhole) {
  card(SPADES, 1);
  confirm(button_x(SPEEL), kCmdY);  // refused
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  EXPECT_EQ(cards_of(NORTH), 1) << "UIT leaves what was placed";
  EXPECT_EQ(CDHAND[SPADES][1], NORTH);
  png("entry_partial");
}

TEST_F(Menus, AFourteenthCardIsRefused) {
  give(NORTH, "AKQJT98765432...");
  card(HEARTS, 13);
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  EXPECT_EQ(cards_of(NORTH), 13);
  EXPECT_EQ(CDHAND[HEARTS][13], 0);
  EXPECT_TRUE(holders_in_step());
}

TEST_F(Menus, ATakenCardGoesBackFromItsHolder) {
  card(HEARTS, 11);
  click(button_x(WEST - 1), kEntrySeatY);
  card(HEARTS, 11);  // North's card, West selected
  card(CLUBS, 5);
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  EXPECT_EQ(cards_of(NORTH), 0);
  EXPECT_EQ(CDHAND[HEARTS][11], 0);
  EXPECT_TRUE(holds(WEST, CLUBS, 5));
  EXPECT_TRUE(holders_in_step());
  EXPECT_EQ(px(card_x(11) - 4, card_y(HEARTS)), COF15);
}

TEST_F(Menus, WisClearsEverything) {
  MENU_SHUFFLE(true);
  confirm(button_x(WIS), kCmdY);
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  for (int h = 1; h <= 4; ++h) EXPECT_EQ(cards_of(h), 0);
  EXPECT_TRUE(holders_in_step());
  for (int s = 1; s <= 4; ++s)
    for (int v = 1; v <= 13; ++v) EXPECT_EQ(px(card_x(v) - 4, card_y(s)), COF15);
}

TEST_F(Menus, APlayedDealIsReplayedAsItIs) {
  MENU_SHUFFLE(true);
  const auto lg = LG;
  const auto cd = CD;
  confirm(button_x(SPEEL), kCmdY);
  EXPECT_TRUE(entry());
  EXPECT_EQ(LG, lg);
  EXPECT_EQ(CD, cd);
}

// The hand of a ninth card in a suit, and after it, looks as if drawn afresh.
TEST_F(Menus, ANinthCardRedrawsTheHandCloser) {
  const int hx = 50, hy = 35 * 350 / 48;
  auto region = [&] {
    std::vector<int> out;
    for (int y = hy; y < 350; ++y)
      for (int x = hx; x < hx + 150; ++x) out.push_back(px(x, y));
    return out;
  };
  auto fresh = [&] {
    plat_setfillstyle(PLAT_SOLID_FILL, COBK);
    plat_bar(hx, hy, hx + 149, 349);
    DISPLAYHAND(i16(hx), i16(hy), NORTH, false);
    return region();
  };
  give(NORTH, "AKQJT987..A.");
  card(SPADES, 5);  // the six, the ninth spade
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  EXPECT_EQ(LG[NORTH][SPADES], 9);
  auto shown = region();
  EXPECT_EQ(shown, fresh());

  SetUp();
  give(NORTH, "AKQJT9876..A.");
  card(SPADES, 13);  // back to eight
  card(DIAMONDS, 13);
  confirm(button_x(UIT), kCmdY);
  EXPECT_FALSE(entry());
  EXPECT_EQ(LG[NORTH][SPADES], 8);
  EXPECT_EQ(LG[NORTH][DIAMONDS], 0);
  shown = region();
  EXPECT_EQ(shown, fresh());
}

}  // namespace
