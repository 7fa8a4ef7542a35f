#include "ui/bidscreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "screen_fixture.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

// The bidding screen's layout on the 350-line window.
constexpr int BIDCARDY = 13, BIDBOXY2 = 300;
constexpr int GREEN = 2;

// Where the card of a call lies: x 560 or 595, rows 15 pixels apart from y 11.
struct Slot {
  int x, y;
};
Slot slot_of(i16 bid) {
  int s = 38;
  if (bid == 1) s = 36;
  if (bid == 2) s = 37;
  if (bid > 2) s = 5 * (bid / 10) + bid % 10 - 5;
  return {s % 2 == 1 ? 560 : 595, (s - 1) / 2 * 15 + 11};
}

std::vector<i16> every_bid() {
  std::vector<i16> v;
  for (i16 l = 1; l <= 7; ++l)
    for (i16 d = 1; d <= 5; ++d) v.push_back(i16(10 * l + d));
  return v;
}

class BidScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    fixture::open_screen();
    ASSERT_TRUE(fixture::deal("AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4", "8765.T98.AJT.Q98", "43.765.9876.T765"));
    BIDDISPLAY();
    RONDE = 1;
  }
  void TearDown() override { USERCALL = nullptr; }

  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  // The set pixels of s written at (x, y) all have colour col.
  static ::testing::AssertionResult written(int x, int y, const std::string& s, int col) {
    for (std::size_t i = 0; i < s.size(); ++i) {
      const std::uint8_t* g = plat_glyph(static_cast<unsigned char>(s[i]));
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
          if (((g[r] >> (7 - c)) & 1) && px(x + 8 * int(i) + c, y + r) != col)
            return ::testing::AssertionFailure() << "'" << s << "' at (" << x << ", " << y << "): char " << i
                                                 << " has colour " << px(x + 8 * int(i) + c, y + r);
    }
    return ::testing::AssertionSuccess();
  }
  // The fill of a bid card, below its tab and left of its text.
  static int fill_of(i16 bid) {
    const Slot s = slot_of(bid);
    return px(s.x + 2, s.y + BIDCARDY - 2);
  }
  static std::vector<std::uint8_t> box_image() {
    std::vector<std::uint8_t> out;
    for (int y = 0; y < 330; ++y)
      for (int x = 550; x < 640; ++x) out.push_back(std::uint8_t(px(x, y)));
    return out;
  }
  static void click_call(i16 bid, int at) {
    const Slot s = slot_of(bid);
    plat_headless_click(s.x + 15, s.y + 7, at);
  }

  i16 bid = 0;
  u8 col = 0;
  bool frst = true, mainflag = false;
  void read(i16 contract, i16 hintbid = 0, i16 hintcol = 0) {
    LEESBD(bid, col, frst, mainflag, contract, hintbid, hintcol);
  }
};

// ---- The screen

TEST_F(BidScreen, TheBoxHoldsACardForEveryCall) {
  plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/bidscreen_start.png");
  for (i16 b : every_bid()) {
    const Slot s = slot_of(b);
    EXPECT_EQ(fill_of(b), COF15) << b;
    EXPECT_EQ(px(s.x + 3, s.y + 1), COF15) << b << ": the tab";
    EXPECT_EQ(px(s.x + 12, s.y + 1), CO7) << b << ": the card's top lies lower right of the tab";
    EXPECT_EQ(px(s.x, s.y + 6), COF0) << b;
    EXPECT_EQ(px(s.x + 30, s.y + 6), COF0) << b;
    EXPECT_EQ(px(s.x + 31, s.y + 6), CO7) << b;
    std::string text;
    u8 tc = 0;
    BIDCARDTEXT(b, text, tc);
    EXPECT_TRUE(written(s.x + 5, s.y + 4, text, b % 10 == 2 || b % 10 == 3 ? COF4 : COF0)) << b;
  }
  EXPECT_TRUE(written(565, 15, "1\x05", COF0));
  EXPECT_TRUE(written(600, 15, "1\x04", COF4));
  EXPECT_TRUE(written(565, 45, "1SA", COF0));
  EXPECT_EQ(fill_of(1), CO7);
  EXPECT_EQ(fill_of(2), CO7);
  EXPECT_EQ(fill_of(0), GREEN);
  EXPECT_TRUE(written(600, 270, " X", COF15));
  EXPECT_TRUE(written(565, 285, "XX", COF15));
  EXPECT_TRUE(written(600, 285, "PAS", COF15));
  // The leave button under the cards, the record at the left of the box.
  EXPECT_EQ(px(600, 310), CO1);
  EXPECT_EQ(px(600, BIDBOXY2 - 3), COF0);
  EXPECT_TRUE(written(586, 303, "UIT", CO14T));
  EXPECT_EQ(px(500, 140), CO7);
  EXPECT_EQ(px(500, 148), COF0);
  EXPECT_TRUE(written(437, 19, "BIEDING :", COF0));
  EXPECT_TRUE(written(418, 31, "W   N   O   Z", COF0));
  EXPECT_TRUE(written(480, 330, "Zelvora 2.20", COF0));
  // The table and the hands.
  EXPECT_EQ(px(150, 200), CO7);
  EXPECT_EQ(px(185, 250), COF15);  // South's cards face up
}

TEST_F(BidScreen, SpentBidsTurnGreyUpToTheContract) {
  for (i16 bidv : {i16(10), i16(23), i16(51), i16(75)}) {
    BIDDISPLAY();
    i16 l = 0, p = 0, r = 0;
    FILLBIDCARDS(l, p, r, bidv);
    for (i16 b : every_bid()) {
      EXPECT_EQ(fill_of(b), b <= bidv ? CO7 : COF15) << b << " under " << bidv;
      // The text keeps its colour on the grey card.
      const int d = b % 10;
      const std::string text = std::string(1, char('0' + b / 10)) + (d == 5 ? std::string("SA") : std::string(1, SYMB[d]));
      const Slot s = slot_of(b);
      EXPECT_TRUE(written(s.x + 5, s.y + 4, text, d == 2 || d == 3 ? COF4 : COF0)) << b;
    }
  }
}

TEST_F(BidScreen, DoubleAndRedoubleAreRedWhenPossible) {
  struct Case {
    i16 bidl, bidp, bidr;
    bool dbl, rdbl;
  } cases[] = {
      {0, 0, 0, false, false},   // nothing bid
      {0, 0, 14, true, false},   // the right-hand opponent bid
      {14, 0, 0, true, false},   // the left-hand opponent bid, two passes
      {0, 14, 0, false, false},  // partner bid
      {14, 22, 0, false, false},
      {0, 0, 1, false, true},    // the right-hand opponent doubled
      {1, 0, 0, false, true},    // the left-hand opponent doubled, two passes
      {1, 14, 0, false, false},
      {14, 1, 0, false, false},  // partner doubled
      {0, 1, 2, false, false},
  };
  for (const Case& c : cases) {
    i16 l = c.bidl, p = c.bidp, r = c.bidr, v = 30;
    FILLBIDCARDS(l, p, r, v);
    EXPECT_EQ(fill_of(1), c.dbl ? COF4 : CO7) << c.bidl << " " << c.bidp << " " << c.bidr;
    EXPECT_EQ(fill_of(2), c.rdbl ? COF4 : CO7) << c.bidl << " " << c.bidp << " " << c.bidr;
    EXPECT_TRUE(written(600, 270, " X", COF15));
    EXPECT_TRUE(written(565, 285, "XX", COF15));
    // The box offers what the driver accepts.
    EXPECT_EQ(c.dbl, legal_call(1, c.bidl, c.bidp, c.bidr, 30, 1));
    EXPECT_EQ(c.rdbl, legal_call(2, c.bidl, c.bidp, c.bidr, 30, 1));
  }
}

TEST_F(BidScreen, TheRecordRunsWestNorthEastSouthFromTheDealersLine) {
  // Line n of the record lies at 32 + n * 350 div 40: 40, 49, 58, ... 137, 145.
  struct Case {
    i16 dealer, hand, ronde;
    int x, y;
  } cases[] = {
      {NORTH, NORTH, 1, 447, 40}, {NORTH, EAST, 1, 480, 40},  {NORTH, SOUTH, 1, 513, 40},
      {NORTH, WEST, 1, 414, 49},  {NORTH, NORTH, 2, 447, 49}, {NORTH, WEST, 2, 414, 58},
      {WEST, WEST, 1, 414, 40},   {WEST, SOUTH, 1, 513, 40},  {WEST, NORTH, 2, 447, 49},
      {EAST, NORTH, 1, 447, 49},  {EAST, WEST, 1, 414, 49},   {EAST, SOUTH, 1, 513, 40},
      {SOUTH, SOUTH, 1, 513, 40}, {SOUTH, EAST, 1, 480, 49},  {WEST, SOUTH, 12, 513, 137},
      {NORTH, WEST, 12, 414, 145},
  };
  for (const Case& c : cases) {
    BIDDISPLAY();
    OHAND = c.dealer;
    HAND = c.hand;
    RONDE = c.ronde;
    SHOWBOD(0, 0);
    EXPECT_TRUE(written(c.x, c.y, "pas", COF1)) << c.dealer << " " << c.hand << " " << c.ronde;
  }
}

TEST_F(BidScreen, TheRecordWritesEachKindOfCall) {
  OHAND = WEST;  // line n holds round n
  struct Case {
    i16 hand, ronde, bid;
    std::string text;
    int glyph;  // colour of the suit glyph after the level, -1 none
  } cases[] = {
      {WEST, 1, 14, "1", COF0},   {NORTH, 1, 1, "X", -1},    {EAST, 1, 2, "XX", -1},
      {SOUTH, 1, 23, "2", 4},     {WEST, 2, 35, "3SA", -1},  {NORTH, 2, 42, "4", 4},
      {EAST, 2, 51, "5", COF0},
  };
  for (const Case& c : cases) {
    HAND = c.hand;
    RONDE = c.ronde;
    SHOWBOD(c.bid, u8(c.bid > 10 ? c.bid % 10 : 0));
    const int x = 414 + 33 * (c.hand % 4), y = 32 + c.ronde * 350 / 40;
    EXPECT_TRUE(written(x, y, c.text, COF1)) << c.bid;
    if (c.glyph >= 0) {
      EXPECT_TRUE(written(x + 8, y, std::string(1, SYMB[c.bid % 10]), c.glyph)) << c.bid;
    }
  }
}

TEST_F(BidScreen, EachCallLeavesItsCardInFrontOfTheBidder) {
  struct Case {
    i16 hand, ronde, bid;
    int x, y, fill, tc;
    std::string text;
  } cases[] = {
      {NORTH, 1, 0, 184, 132, GREEN, COF15, "PAS"},
      {NORTH, 2, 11, 191, 132, COF15, COF0, "1\x05"},
      {SOUTH, 1, 23, 184, 204, COF15, COF4, "2\x03"},
      {EAST, 1, 1, 245, 155, COF4, COF15, " X"},
      {WEST, 3, 2, 145, 165, COF4, COF15, "XX"},
      {WEST, 1, 35, 145, 155, COF15, COF0, "3SA"},
  };
  for (const Case& c : cases) {
    HAND = c.hand;
    RONDE = c.ronde;
    SHOWBOD(c.bid, u8(c.bid > 10 ? c.bid % 10 : 0));
    EXPECT_EQ(px(c.x + 2, c.y + BIDCARDY - 2), c.fill) << c.hand << " " << c.bid;
    EXPECT_EQ(px(c.x + 3, c.y + 1), c.fill) << c.hand << " " << c.bid;
    EXPECT_EQ(px(c.x + 30, c.y + 6), COF0) << c.hand << " " << c.bid;
    EXPECT_TRUE(written(c.x + 5, c.y + 4, c.text, c.tc)) << c.hand << " " << c.bid;
  }
}

TEST_F(BidScreen, ACardOnTheStackFillsItsTabFromInside) {
  // East's second card lies 5 pixels below its first; its tab's inside is the
  // row where the first card's level digit begins. The fill from inside the
  // tab stops at that digit's black pixels.
  i16 first = 0;
  for (i16 level = 1; level <= 7 && first == 0; ++level)
    if (plat_glyph(static_cast<unsigned char>('0' + level))[2] & 0xC0) first = i16(10 * level + SPADES);
  ASSERT_NE(first, 0);
  HAND = EAST;
  RONDE = 1;
  SHOWBOD(first, SPADES);
  const int x = 245, y = 155 + 5;  // the second card
  std::vector<int> black;
  for (int tx = x + 1; tx <= x + 6; ++tx) black.push_back(px(tx, y + 1) == COF0);
  ASSERT_NE(std::count(black.begin(), black.end(), 1), 0);
  RONDE = 2;
  SHOWBOD(0, 0);
  for (int tx = x + 1; tx <= x + 6; ++tx)
    EXPECT_EQ(px(tx, y + 1), black[std::size_t(tx - x - 1)] ? COF0 : GREEN) << tx;
  EXPECT_EQ(px(x + 2, y + BIDCARDY - 2), GREEN);
}

// ---- The user's call

TEST_F(BidScreen, TheSuggestionPointerLandsOnEveryCallsCard) {
  std::vector<i16> calls = every_bid();
  calls.insert(calls.end(), {0, 1, 2});
  for (i16 b : calls) {
    SETCURBID(b, i16(b > 10 ? b % 10 : 0));
    i16 x = 0, y = 0;
    GETMOUSEPOS(x, y);
    const Slot s = slot_of(b);
    EXPECT_TRUE(x > s.x && x < s.x + 30 && y > s.y + 2 && y < s.y + BIDCARDY) << b << " at " << x << ", " << y;
  }
}

TEST_F(BidScreen, EveryCardOfTheBoxMakesItsCall) {
  BIDR = 14;  // so that double is possible too
  std::vector<i16> calls = every_bid();
  calls.insert(calls.end(), {0, 1});
  for (i16 b : calls) {
    const auto before = box_image();
    const Slot s = slot_of(b);
    plat_headless_click(s.x + 3, s.y + 3, 100);
    plat_headless_click(s.x + 27, s.y + 11, 800);
    read(10);
    EXPECT_EQ(bid, b);
    EXPECT_EQ(col, b > 10 ? b % 10 : 0) << b;
    EXPECT_FALSE(mainflag);
    EXPECT_EQ(box_image(), before) << b << ": the card is back as it was";
  }
  BIDR = 1;
  click_call(2, 100);
  click_call(2, 800);
  read(14);
  EXPECT_EQ(bid, 2);
}

// A press and release that fall between two reads (a tap) confirm the
// blinking call, whether it comes while the card is lit or while it is dark.
TEST_F(BidScreen, AQuickSecondClickMakesTheBlinkingCall) {
  for (int at : {250, 450}) {  // lit, dark: the first blink after the first click
    SetUp();
    const Slot s = slot_of(23);
    const auto t0 = plat_headless_millis();
    plat_headless_click(s.x + 3, s.y + 3, 100);
    plat_headless_click(s.x + 27, s.y + 11, at, 0);
    plat_headless_click(s.x + 27, s.y + 11, 5000);  // only reached when the tap is lost
    read(10);
    EXPECT_EQ(bid, 23) << at;
    EXPECT_LT(plat_headless_millis() - t0, 1000) << at << ": the tap was lost";
  }
}

TEST_F(BidScreen, TheUsersFirstCallStartsOnThePassCardAndTheBoxIsLetGo) {
  frst = false;
  bid = 33;
  plat_headless_key(KC_ENTER, 10);
  plat_headless_key(KC_ENTER, 600);
  read(10, 33, 3);
  EXPECT_EQ(bid, 0);
  EXPECT_TRUE(frst);
  EXPECT_FALSE(plat_mouse_shown());
  SETMOUSEPOS(5, 5);
  i16 x = 0, y = 0;
  GETMOUSEPOS(x, y);
  EXPECT_EQ(x, 5);
  EXPECT_EQ(y, 5);

  // Later calls leave the pointer where it is; while the box holds it, it stays inside.
  SETMOUSEPOS(580, 47);
  plat_headless_key(KC_ENTER, 10);
  plat_headless_key(KC_ENTER, 600);
  read(10);
  EXPECT_EQ(bid, 15);
  plat_headless_click(636, 100, 100);  // right of the box: the pointer stops at 628, on 3 spades
  plat_headless_click(600, 100, 800);
  read(10);
  EXPECT_EQ(bid, 34);
}

TEST_F(BidScreen, AnIllegalCallIsIgnored) {
  struct Case {
    i16 contract, bidl, bidp, bidr, ronde, call;
  } cases[] = {
      {23, 0, 0, 23, 1, 23},  // the contract itself
      {23, 0, 0, 23, 1, 15},  // below it
      {75, 0, 0, 75, 1, 75},  // nothing above 7NT
      {10, 0, 0, 0, 1, 1},    // double with nothing bid
      {14, 0, 14, 0, 1, 1},   // double of partner
      {14, 14, 1, 0, 1, 1},   // double when partner has doubled
      {14, 0, 0, 14, 1, 2},   // redouble without a double
      {14, 14, 1, 0, 1, 2},   // redouble of partner's double
      {14, 0, 0, 14, 12, 31},  // the record's last round holds only passes
      {14, 0, 0, 14, 12, 1},
  };
  for (const Case& c : cases) {
    BIDL = c.bidl;
    BIDP = c.bidp;
    BIDR = c.bidr;
    RONDE = c.ronde;
    const auto before = box_image();
    click_call(c.call, 100);
    click_call(c.call, 800);  // would confirm it, were it taken
    click_call(0, 1600);
    click_call(0, 2400);
    read(c.contract);
    EXPECT_EQ(bid, 0) << c.call;
    EXPECT_EQ(box_image(), before) << c.call;
  }
}

TEST_F(BidScreen, AnIllegalClickKeepsTheSelectionBlinking) {
  click_call(33, 100);
  click_call(15, 800);  // spent: no target
  click_call(33, 1600);
  read(23);
  EXPECT_EQ(bid, 33);
  EXPECT_EQ(col, 3);
}

TEST_F(BidScreen, BackspaceF1AndF5PutThePointerOnTheSuggestion) {
  struct Case {
    bool ext;
    int key;
    i16 hint, hintcol, bidr;
  } cases[] = {
      {false, KC_BACKSPACE, 33, 3, 0}, {true, PLAT_KEY_F1, 45, 5, 0}, {true, PLAT_KEY_F5, 11, 1, 0},
      {false, KC_BACKSPACE, 0, 0, 0},  {true, PLAT_KEY_F1, 1, 0, 14}, {true, PLAT_KEY_F5, 2, 0, 1},
      {false, KC_F1, 74, 4, 0},  // a typed ';' is F1
  };
  for (const Case& c : cases) {
    BIDR = c.bidr;
    SETMOUSEPOS(580, 14);  // on 1 club
    if (c.ext) plat_headless_extkey(c.key, 10);
    else plat_headless_key(c.key, 10);
    plat_headless_key(KC_ENTER, 300);
    plat_headless_key(KC_ENTER, 900);
    read(10, c.hint, c.hintcol);
    EXPECT_EQ(bid, c.hint) << c.key;
    EXPECT_EQ(col, c.hint > 10 ? c.hintcol : 0) << c.key;
  }
  // From a blinking selection the key moves the pointer and Enter takes the suggestion.
  click_call(11, 100);
  plat_headless_key(KC_BACKSPACE, 600);
  plat_headless_key(KC_ENTER, 1200);
  plat_headless_key(KC_ENTER, 1800);
  read(10, 52, 2);
  EXPECT_EQ(bid, 52);
}

TEST_F(BidScreen, TheLeaveButtonGivesMinusOne) {
  const auto before = box_image();
  plat_headless_click(590, 305, 100);
  plat_headless_click(575, 312, 800);
  col = 4;
  read(10);
  EXPECT_EQ(bid, -1);
  EXPECT_EQ(col, 0);
  EXPECT_FALSE(mainflag);
  EXPECT_EQ(box_image(), before);
  // Leave is always possible, also in the record's last round.
  RONDE = 12;
  plat_headless_click(600, 306, 100);
  plat_headless_click(600, 306, 800);
  read(75);
  EXPECT_EQ(bid, -1);
}

TEST_F(BidScreen, F10AbandonsAtOnce) {
  const auto before = box_image();
  bid = 24;
  col = 4;
  plat_headless_extkey(PLAT_KEY_F10, 100);
  read(10, 24, 4);
  EXPECT_TRUE(mainflag);
  EXPECT_EQ(bid, 24);
  EXPECT_LT(plat_headless_millis(), 300);
  EXPECT_FALSE(plat_mouse_shown());
  // While a call blinks, a typed capital D is F10 too; the card is back as it was.
  mainflag = false;
  click_call(33, 100);
  plat_headless_key('D', 700);
  read(10);
  EXPECT_TRUE(mainflag);
  EXPECT_EQ(box_image(), before);
}

// ---- Through the auction driver

class BidScreenAuction : public BidScreen {
 protected:
  void SetUp() override {
    BidScreen::SetUp();
    INITPLAY();
    OHAND = SOUTH;
    DELAYB = 0;
  }
  // South's later calls: pass, clicked twice, over and over.
  static void passes_from(int at) {
    for (int k = 0; k < 12; ++k) {
      click_call(0, at + 1200 * k);
      click_call(0, at + 1200 * k + 600);
    }
  }
};

TEST_F(BidScreenAuction, TheUsersCallsReachTheRecordAndTheTable) {
  OHAND = NORTH;  // North opens 1NT; South asks with 2 clubs, then passes
  click_call(21, 100);
  click_call(21, 700);
  passes_from(1300);
  AUCTION();
  plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/bidscreen.png");
  ASSERT_FALSE(MAINFLAG);
  EXPECT_EQ(BD[1][INDEXX(SOUTH)], 21);
  EXPECT_TRUE(written(513, 40, "2", COF1));
  EXPECT_TRUE(written(521, 40, "\x05", COF0));
  EXPECT_GE(RONDE, 2);
  for (i16 r = 2; r <= RONDE; ++r) EXPECT_EQ(BD[r][INDEXX(SOUTH)], 0) << r;
  // Every call of the auction is in the record, in its line.
  for (i16 k = 0; k < BIDNUM; ++k) {
    const i16 h = i16((k + OHAND - 1) % 4 + 1), r = i16(k / 4 + 1);
    const int e = h < OHAND || h == WEST ? 1 : 0;
    const int x = 414 + 33 * (h % 4), y = 32 + (r + e) * 350 / 40;
    const i16 b = BD[r][INDEXX(h)];
    const std::string first = b == 0 ? "pas" : b == 1 ? "X" : b == 2 ? "XX" : std::string(1, char('0' + b / 10));
    EXPECT_TRUE(written(x, y, first, COF1)) << "call " << k;
  }
  EXPECT_GE(BIDNUM, 4);
  EXPECT_FALSE(BIDFLAG);
}


TEST_F(BidScreenAuction, TheLeaveButtonAndF10StopTheAuction) {
  plat_headless_click(600, 306, 100);
  plat_headless_click(600, 306, 700);
  AUCTION();
  EXPECT_EQ(BID, -1);
  EXPECT_EQ(BIDNUM, 0);

  plat_headless_extkey(PLAT_KEY_F10, 100);
  AUCTION();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_EQ(BIDNUM, 0);
}

}  // namespace
