#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "dealfile_fixture.h"
#include "printer_fixture.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/mainprog.h"
#include "game/play.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "ui/bgdisp.h"
#include "ui/menus.h"
#include "ui/playscreen.h"
#include "ui/diskfile.h"
#include "screen_fixture.h"

namespace {

using fixture::put_hand;

// Starts the program with these arguments after its name.
void set_args(const std::vector<std::string>& args) {
  std::vector<std::string> all{"zelvora"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  plat_set_args(int(argv.size()), argv.data());
}

class Main : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_headless_reset();
    USERCALL = {};
    PLAYUSER = PlayUser{};
    set_args({});
  }
  void TearDown() override {
    USERCALL = {};
    PLAYUSER = PlayUser{};
    plat_set_exit_hook(nullptr);
  }
  // Start-up with the title screen answered by a click; then a fixed
  // generator, no pauses, and the computer at all four seats.
  void start(const std::vector<std::string>& args = {}) {
    set_args(args);
    plat_headless_click(320, 200, 20);
    MAIN_STARTUP();
    plat_seed(7);
    DELAYA = DELAYB = DELAYC = 0;
    WHAND.fill(true);
    HANDS = 4;
    PLAYUSER.proposal = [this](i16, u8, i16) { ++turns; };
    PLAYUSER.claim = [] { return false; };
    // The save question then starts on "nee": Enter twice passes it.
    PREVSAV = false;
  }
  // A deal the computer bids to a contract.
  static void strong_deal() {
    ASSERT_TRUE(put_hand(1, "AKQJ.AKQJ.AKQ.AK"));
    ASSERT_TRUE(put_hand(2, "T987.T987.JT9.QJ"));
    ASSERT_TRUE(put_hand(3, "65.65432.8765.T9"));
    ASSERT_TRUE(put_hand(4, "432..432.8765432"));
    INITPLAY();
  }
  // Four balanced ten-count hands: passed out.
  static void flat_deal() {
    ASSERT_TRUE(put_hand(1, "A987.K98.Q98.J98"));
    ASSERT_TRUE(put_hand(2, "J65.A765.K76.Q76"));
    ASSERT_TRUE(put_hand(3, "Q43.J43.A543.K54"));
    ASSERT_TRUE(put_hand(4, "KT2.QT2.JT2.AT32"));
    INITPLAY();
  }
  // Keys for the prompts to come, one every half second of virtual time, so
  // that none is waiting (and dropped) when its prompt comes.
  static void keys(const std::vector<int>& codes) {
    int at = 0;
    for (int c : codes) {
      at += 500;
      if (c >= 256)
        plat_headless_extkey(c - 256, at);
      else
        plat_headless_key(c, at);
    }
  }
  static void board(i16 nr, i16 dealer, i16 kwets) {
    SPELNR = nr;
    OHAND = dealer;
    KWETS = kwets;
  }
  // "Bewaar spel op schijf ?" is on the screen, where the deal loop asks it.
  static bool save_question_shown() { return screen::text_at(440, 105, "Bewaar spel op schijf ?", COF0); }
  int turns = 0;  // cards the play asked the engine for
};

constexpr int F10 = 256 + PLAT_KEY_F10;
constexpr int F2 = 256 + PLAT_KEY_F2;
constexpr int CTRLG = 7;
constexpr int ENTER = 13;
// A row of the print question's yellow bar, which stays on the screen.
constexpr int print_question_y = 122 + 105 + 16 + 2 * 21 + 7;  // twice: "nee" to the print question, where the pointer starts

TEST_F(Main, StartUpReachesTheMenuWithTheDefaults) {
  set_args({});
  // A key typed before the title screen does not end it; the click does.
  plat_headless_key('a');
  plat_headless_click(320, 200, 40);
  // Then "SPEEL" in the menu, where the pointer starts: Enter, and Enter again.
  plat_headless_key(13, 500);
  plat_headless_key(13, 1000);
  MAIN_STARTUP();
  EXPECT_EQ(CH, 255);
  EXPECT_FALSE(PGH);
  EXPECT_FALSE(VIERHOOG);
  EXPECT_FALSE(MPLAY);
  EXPECT_TRUE(DUMPLAY && AUTOSING && SAVEPOS && PRINTPOS && PREVSAV);
  EXPECT_EQ(DELAYA, 7);
  EXPECT_EQ(DELAYB, 10);
  EXPECT_EQ(DELAYC, 5);
  EXPECT_EQ(OPATH, plat_getcwd());
  EXPECT_EQ(plat_canvas_height(), 350);
  EXPECT_EQ(GETMX, 639);
  EXPECT_EQ(GETMY, 349);
  EXPECT_EQ(GETMZ, 350);
  EXPECT_EQ(CARDY, 21);
  EXPECT_EQ(TABLESIZEY, 105);
  EXPECT_EQ(TABLEY1, 122);
  EXPECT_EQ(COBK, 2);
  EXPECT_EQ(CO14B, 14);
  EXPECT_EQ(SPELNR, 1);
  EXPECT_EQ(OHAND, 1);
  EXPECT_EQ(KWETS, 1);
  EXPECT_TRUE(WHAND[1] && WHAND[2] && !WHAND[3] && WHAND[4]);
  EXPECT_EQ(HANDS, 3);
  EXPECT_TRUE(HIDEF);
  EXPECT_EQ(SPV, 1);
  EXPECT_EQ(LG[1][1] + LG[2][2] + LG[3][3] + LG[4][4], 0);

  bool quit = true;
  MENU(0, quit);
  EXPECT_FALSE(quit);
  EXPECT_TRUE(fixture::deal_is_whole());
  EXPECT_EQ(HCP[1][5] + HCP[2][5] + HCP[3][5] + HCP[4][5], 40.0);
}

// The title screen: its box, the product name's rows and the prompt box.
TEST_F(Main, TitleScreenAt350Lines) {
  start();
  EXPECT_EQ(plat_canvas_pixel(40, 200), 3);
  EXPECT_EQ(plat_canvas_pixel(30, 200), 0);  // the box's outline
  auto ink = [](int y, int colour) {
    for (int x = 285; x < 285 + 56; ++x)
      for (int r = y; r < y + 8; ++r)
        if (plat_canvas_pixel(x, r) == colour) return true;
    return false;
  };
  // Rows at 37H/480 + i*23H/480, left to right: 42, 59, 76, 93; nothing just above each.
  EXPECT_TRUE(ink(42, 0));
  EXPECT_TRUE(ink(59, 4));
  EXPECT_TRUE(ink(76, 0));
  EXPECT_TRUE(ink(93, 4));
  EXPECT_FALSE(ink(34, 0) || ink(51, 4) || ink(68, 0) || ink(85, 4));
  EXPECT_EQ(plat_canvas_pixel(205, 305), 14);
  // The spade of the last seven at 29H/48 - 4H/48 (left to right: 211 - 29): its
  // glyph exactly, on the box's ground.
  const std::uint8_t* g = plat_glyph(6);
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      EXPECT_EQ(plat_canvas_pixel(385 + c, 182 + r), ((g[r] >> (7 - c)) & 1) ? 0 : 3) << r << "," << c;
}

// The whole program: title screen, the menu's "UIT" clicked twice, the end.
TEST_F(Main, TheProgramEndsFromTheMenu) {
  plat_headless_click(320, 200, 40);
  plat_headless_click(150, 300, 500);
  plat_headless_click(150, 300, 1000);
  char name[] = "zelvora";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(MAIN(1, argv), 0);
  EXPECT_EQ(OPATH, plat_getcwd());
}

// A tap (press and release between two reads) on the blinking "UIT" confirms
// it, lit or dark.
TEST_F(Main, AQuickSecondClickConfirmsTheBlinkingButton) {
  for (int at : {620, 800}) {  // lit, dark: the first blink after the first click
    SetUp();
    plat_headless_click(320, 200, 40);
    plat_headless_click(150, 300, 500);
    plat_headless_click(150, 300, at, 0);
    plat_headless_click(150, 300, 5000);  // only reached when the tap is lost
    char name[] = "zelvora";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(MAIN(1, argv), 0);
    EXPECT_LT(plat_headless_millis(), 1500) << at << ": the tap was lost";
  }
}

// The whole program on one shuffled deal: title screen, the menu with South
// given to the computer, the auction and the play by the computer at all four
// seats, the print question, the menu again with the next board, "UIT".
TEST_F(Main, AShuffledDealFromTheMenuAndBackToIt) {
  PLAYUSER.claim = [] { return false; };  // no claim question: the play goes on to the end
  plat_headless_click(320, 200, 40);
  plat_headless_click(370, 141, 1000);  // South's seat box
  plat_headless_click(480, 302, 2000);  // "SPEEL", twice
  plat_headless_click(480, 302, 2500);
  // Far enough apart that each comes while its prompt waits: the play prompt
  // (a passed-out deal ignores it at the print question), then "nee" twice,
  // and "nee" clicked twice in the save question.
  plat_headless_key(CTRLG, 60000);
  plat_headless_key(ENTER, 200000);
  plat_headless_key(ENTER, 200500);
  plat_headless_click(570, 130, 201000);
  plat_headless_click(570, 130, 201500);
  plat_headless_click(150, 300, 300000);  // "UIT", twice
  plat_headless_click(150, 300, 300500);
  char name[] = "zelvora";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(MAIN(1, argv), 0);
  EXPECT_GT(plat_headless_millis(), 300500);
  EXPECT_TRUE(WHAND[1] && WHAND[2] && WHAND[3] && WHAND[4]);
  EXPECT_FALSE(HIDEF);
  EXPECT_FALSE(MAINFLAG);
  if (BIDV > 10) {
    EXPECT_TRUE(GONOW);
    EXPECT_EQ(SLDONE, 13);
  }
  EXPECT_EQ(SPELNR, 2);
  EXPECT_EQ(OHAND, 2);
  EXPECT_EQ(KWETS, 2);
  EXPECT_TRUE(fixture::deal_is_whole());
}

TEST_F(Main, CommandLineSwitches) {
  struct Case {
    std::vector<std::string> args;
    bool four, diag;
  } cases[] = {
      {{}, false, false},          {{"hx"}, false, true},    {{"H"}, false, false},
      {{"4"}, true, false},        {{"42", "h"}, true, true}, {{"x4", "Hh", ""}, false, false},
      {{"-h", "--4"}, false, false},
  };
  for (const auto& c : cases) {
    RESETVARS();
    plat_headless_reset();
    start(c.args);
    EXPECT_EQ(VIERHOOG, c.four) << c.args.size();
    EXPECT_EQ(PGH, c.diag) << c.args.size();
    // The diagnostic panels get their rows below the layout's 350 lines.
    EXPECT_EQ(plat_canvas_height(), c.diag ? 480 : 350);
    EXPECT_EQ(GETMZ, 350);
  }
}

TEST_F(Main, NextDealWrapsAround) {
  struct Case {
    i16 nr, dealer, kwets, nr2, dealer2, kwets2;
  } cases[] = {{99, 4, 16, 1, 1, 1}, {1, 1, 1, 2, 2, 2}, {50, 3, 8, 51, 4, 9}};
  for (const auto& c : cases) {
    board(c.nr, c.dealer, c.kwets);
    MAIN_NEXTDEAL();
    EXPECT_EQ(SPELNR, c.nr2);
    EXPECT_EQ(OHAND, c.dealer2);
    EXPECT_EQ(KWETS, c.kwets2);
  }
}

TEST_F(Main, APlayedBoardAdvancesToTheNext) {
  start();
  board(99, 4, 16);
  strong_deal();
  // With printing on the print question is the pause after the deal; then
  // the save question.
  keys({CTRLG, ENTER, ENTER, ENTER, ENTER});
  MAIN_BOARD();
  EXPECT_EQ(plat_canvas_pixel(22, print_question_y), 14);
  EXPECT_GT(BIDV, 10);
  EXPECT_EQ(turns, 52);
  EXPECT_TRUE(GONOW);
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(SPELNR, 1);
  EXPECT_EQ(OHAND, 1);
  EXPECT_EQ(KWETS, 1);
  // The play gave the cards back.
  EXPECT_TRUE(fixture::deal_is_whole());
}

// "ja" to the print question prints the deal just played, its cards back in
// their hands, before the next board's number.
TEST_F(Main, JaToThePrintQuestionPrintsTheDeal) {
  fixture::PrinterSeam printer;
  start();
  board(99, 4, 16);
  strong_deal();
  keys({CTRLG});
  plat_headless_click(50, print_question_y + 15, 1000);  // "ja", twice
  plat_headless_click(50, print_question_y + 15, 1500);
  plat_headless_key(ENTER, 2500);  // "nee" to the save question
  plat_headless_key(ENTER, 3000);
  MAIN_BOARD();
  ASSERT_GT(BIDV, 10);
  EXPECT_EQ(SPELNR, 1);
  const auto page = printer.lines();
  ASSERT_GE(page.size(), 15u);
  const char* diagram[] = {
      "      SPEL 99", "       W/ OW", "", "                AHVB", "                AHVB", "                AHV",
      "                AH", "         432          T987", "         -            T987", "         432          BT9",
      "         8765432      VB", "                65", "                65432", "                8765",
      "                T9"};
  for (std::size_t i = 0; i < 15; ++i) {
    std::string left = page[i].substr(0, 36);
    left.erase(left.find_last_not_of(' ') + 1);
    EXPECT_EQ(left, diagram[i]) << i + 1;
  }
  EXPECT_EQ(page[2].substr(36), "          HET BIEDEN:         ");
  bool score = false;
  for (const auto& l : page) score = score || l.substr(36, 15) == "     NZ SCORE :";
  EXPECT_TRUE(score);
}

// Any other key starts the play without handing it over; the trick prompts
// then wait for their own keys. With printing off the deal ends with a pause.
TEST_F(Main, AnyKeyStartsThePlay) {
  start();
  PRINTPOS = false;
  strong_deal();
  int trick_keys = 0;
  PLAYUSER.trick_key = [&] {
    ++trick_keys;
    return static_cast<unsigned char>('q');
  };
  keys({'x', 'v', ENTER, ENTER});
  MAIN_BOARD();
  EXPECT_FALSE(GONOW);
  EXPECT_EQ(trick_keys, 13);
  EXPECT_EQ(CH, 'v');
  EXPECT_NE(plat_canvas_pixel(22, print_question_y), 14);
  EXPECT_EQ(SPELNR, 2);
}

TEST_F(Main, F10AtThePlayPromptSkipsThePlay) {
  for (bool match : {false, true}) {
    RESETVARS();
    plat_headless_reset();
    turns = 0;
    start();
    MPLAY = match;
    MPSCO = 1234;
    board(7, 2, 7);
    strong_deal();
    keys({F10, ENTER, ENTER});
    MAIN_BOARD();
    EXPECT_TRUE(MAINFLAG);
    EXPECT_TRUE(save_question_shown()) << match;
    EXPECT_EQ(turns, 0) << match;  // not played, so not scored
    EXPECT_EQ(MPSCO, 1234) << match;
    EXPECT_EQ(SPELNR, 7) << match;
    EXPECT_EQ(OHAND, 2) << match;
    EXPECT_EQ(KWETS, 7) << match;
    EXPECT_TRUE(MPFIRST);
    EXPECT_TRUE(fixture::deal_is_whole());
  }
}

TEST_F(Main, TheLeaveButtonGoesBackAtOnce) {
  start();
  WHAND[3] = false;
  USERCALL = [](i16& bid, u8&, bool&, bool&, i16, i16, i16) { bid = -1; };
  board(12, 3, 12);
  strong_deal();
  MAIN_BOARD();
  EXPECT_FALSE(save_question_shown());
  EXPECT_EQ(turns, 0);
  EXPECT_EQ(SPELNR, 12);
  EXPECT_EQ(OHAND, 3);
  EXPECT_EQ(KWETS, 12);
}

// Left at the second table of a teams board, the next deal starts at the first.
TEST_F(Main, LeavingTheSecondTableEndsTheTeamsBoard) {
  start();
  MPLAY = true;
  MPFIRST = false;
  WHAND[1] = false;  // the user took North as well
  WHAND[3] = true;
  HIDEF = false;
  USERCALL = [](i16& bid, u8&, bool&, bool&, i16, i16, i16) { bid = -1; };
  strong_deal();
  MAIN_BOARD();
  EXPECT_TRUE(MPFIRST);
  EXPECT_FALSE(WHAND[3]);
  EXPECT_TRUE(HIDEF);
  EXPECT_EQ(SPELNR, 1);
}

TEST_F(Main, PassedOutAtBothTablesOfATeamsBoard) {
  start();
  MPLAY = true;
  MPSCO = 99;
  MPSCO1 = 3;
  MPSCO2 = 4;
  flat_deal();
  // The first table's pause; at the second the print question is the pause.
  keys({' ', ENTER, ENTER, ENTER, ENTER});
  MAIN_BOARD();
  ASSERT_EQ(BIDV, 10);
  EXPECT_EQ(MPSCO, 0);
  EXPECT_EQ(MPSCO1, 3);
  EXPECT_EQ(MPSCO2, 4);
  EXPECT_EQ(MBD[1][1] + MBD[1][2] + MBD[1][3] + MBD[1][4], 0);
  EXPECT_TRUE(MPFIRST);
  EXPECT_FALSE(WHAND[3]);
  EXPECT_TRUE(HIDEF);
  EXPECT_EQ(SPELNR, 2);
  EXPECT_EQ(turns, 0);
}

TEST_F(Main, ATeamsBoardIsPlayedAtTwoTables) {
  start();
  MPLAY = true;
  WHAND[3] = false;  // the user's South at the first table takes the suggestions
  USERCALL = [](i16&, u8&, bool&, bool&, i16, i16, i16) {};
  strong_deal();
  // Play prompt, the first table's pause, the second table's play prompt.
  keys({F2, ' ', CTRLG, ENTER, ENTER, ENTER, ENTER});
  MAIN_BOARD();
  EXPECT_EQ(turns, 104);
  for (i16 c = 1; c <= 4; ++c) EXPECT_EQ(MBD[1][c], BD[1][c]);
  // The IMPs go to one side only.
  EXPECT_TRUE(MPSCO1 == 0 || MPSCO2 == 0);
  EXPECT_NE(MPSCO, 0);
  EXPECT_TRUE(MPFIRST);
  EXPECT_FALSE(WHAND[3]);
  EXPECT_EQ(SPELNR, 2);
}

// After the play the deal goes to a file under the typed name, with its own
// number, dealer and board; the next deal is then set up.
TEST_F(Main, AFinishedDealIsSaved) {
  fixture::TempCwd cwd;
  start();
  PREVSAV = true;
  board(40, 2, 8);
  strong_deal();
  fixture::name_holders();
  const fixture::DealState played = fixture::deal_state();
  // The play prompt, "nee" to printing, "ja" to saving, "BEWAAR", the name.
  keys({CTRLG, ENTER, ENTER, ENTER, ENTER, ENTER, ENTER, 'b', 'd', '1', ENTER});
  MAIN_BOARD();
  EXPECT_EQ(SPELNR, 41);
  EXPECT_EQ(cwd.listing(), std::vector<std::string>{"BD1.spl"});
  bool err = true;
  READCARDS("BD1.spl", err);
  EXPECT_FALSE(err);
  EXPECT_TRUE(fixture::deal_state() == played);
}

TEST_F(Main, PromptBarAt350Lines) {
  start();
  PROMPTBAR(110, 392, 120, "Druk op een toets om af te spelen", 1);
  EXPECT_EQ(plat_canvas_pixel(110, 331), 0);
  EXPECT_EQ(plat_canvas_pixel(392, 344), 0);
  EXPECT_EQ(plat_canvas_pixel(111, 332), 14);
  EXPECT_NE(plat_canvas_pixel(111, 345), 14);
  bool text = false;
  for (int x = 120; x < 128; ++x) text = text || plat_canvas_pixel(x, 334) == 0 || plat_canvas_pixel(x, 341) == 0;
  EXPECT_TRUE(text);
  ERASEPROMPT(110, 392);
  for (int y = 331; y <= 344; ++y) EXPECT_EQ(plat_canvas_pixel(200, y), COBK);
}

TEST_F(Main, TheWayOutRestoresTheStartUpDirectory) {
  start();
  const std::string home = plat_getcwd();
  char tmpl[] = "/tmp/zelvora_main_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  ASSERT_EQ(plat_chdir(tmpl), 0);
  MAIN_END();
  EXPECT_EQ(plat_getcwd(), home);
  rmdir(tmpl);
}

}  // namespace
