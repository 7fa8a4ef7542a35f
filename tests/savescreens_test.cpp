#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "dealfile_fixture.h"
#include "game/vars.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "screen_fixture.h"
#include "ui/bgdisp.h"
#include "ui/diskfile.h"
#include "ui/menus.h"
#include "ui/menus2.h"

namespace {

namespace fs = std::filesystem;
using fixture::deal_state;
using fixture::DealState;
using fixture::file_words;
using Words = std::vector<std::int16_t>;

// Positions on the 350-line window.
constexpr int kBtnY = 295, kUit = 150, kDir = 320, kAct = 490;
constexpr int kAskX = 425, kAskY = 87;  // the deal loop's save question
constexpr int kJa = kAskX + 65, kNee = kAskX + 150, kBetween = kAskX + 110, kAskBtnY = kAskY + 43;
int name_x(int k) { return 93 + 118 * (k % 4); }
int name_y(int k) { return 109 + 21 * (k / 4); }
int name_click_x(int k) { return name_x(k) + 40; }
constexpr int kDownX = 536, kDownY = 258;

class SaveLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    INITPARS();
    screen::open();
    at_ = 100;
  }
  void TearDown() override {
    SETMOUSEBOX(1, 1, 639, 479);
    plat_files_fail_writes_after(-1);
  }

  void click(int x, int y, int gap = 500) {
    plat_headless_click(x, y, at_);
    at_ += gap;
  }
  // A button: the first click makes it blink, the second confirms it.
  void confirm(int x, int y = kBtnY) {
    click(x, y);
    click(x, y);
  }
  void key(int code, int gap = 500) {
    plat_headless_key(code, at_);
    at_ += gap;
  }
  void type(const std::string& s) {
    for (unsigned char c : s) key(c, 30);
    key(13);
  }
  // "VERANDER DIRECTORY" confirmed, the directory field emptied, dir typed.
  void change_dir(const std::string& dir) {
    confirm(kDir);
    at_ += 200;
    for (std::size_t i = 0; i < plat_getcwd().size(); ++i) {
      plat_headless_extkey(PLAT_KEY_DELETE, at_);
      at_ += 10;
    }
    type(dir);
  }
  void look_at(int ms) {
    plat_headless_at(ms, [this] { seen_ = plat_canvas_snapshot(); });
  }
  // A message box's line on the screen looked at: its glyphs in col on the
  // box's CO14B.
  ::testing::AssertionResult seen_text(int x, int y, const std::string& s, int col) {
    if (seen_.empty()) return ::testing::AssertionFailure() << "nothing was looked at";
    if (seen_[std::size_t(y) * 640 + std::size_t(x - 2)] != CO14B) return ::testing::AssertionFailure() << "no box";
    const std::vector<std::uint8_t> back = plat_canvas_snapshot();
    put_frame(seen_);
    auto r = screen::text_at(x, y, s, col);
    put_frame(back);
    return r;
  }
  static void put_frame(const std::vector<std::uint8_t>& f) {
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) plat_putpixel(x, y, f[std::size_t(y) * 640 + std::size_t(x)]);
  }
  // Deal A saved as name.spl with the given deal number.
  static void deal_file(const std::string& name, int nr) {
    ASSERT_TRUE(fixture::deal_a());
    SPELNR = i16(nr);
    bool err = true;
    SAVECARDS(name, err);
    ASSERT_FALSE(err);
  }
  static std::string numbered(int i) {
    char b[8];
    std::snprintf(b, sizeof b, "F%03d", i);
    return b;
  }
  static bool save_screen() {
    bool ok = false;
    SAVESPEL(ok);
    return ok;
  }
  static bool load_screen() {
    bool ok = true;
    LOADSPEL(ok);
    return ok;
  }
  // The name of the page's place k as the list shows it.
  static ::testing::AssertionResult listed(int k, const std::string& name, int fg = COF1, int bg = CO7) {
    return screen::reads(name_x(k) + 8 * (12 - int(name.size())), name_y(k) - 2, name, fg, bg);
  }

  int at_ = 100;
  std::vector<std::uint8_t> seen_;
  fixture::TempCwd cwd_;
};

// ---- The save question

TEST_F(SaveLoad, TheSaveQuestion) {
  struct Case {
    const char* what;
    bool prev;
    std::vector<int> clicks;  // x of each click on the buttons' row; 0 is Enter
    bool want;
  };
  const Case cases[] = {
      {"Enter twice keeps the last answer, ja", true, {0, 0}, true},
      {"Enter twice keeps the last answer, nee", false, {0, 0}, false},
      {"a click on nee after ja moves the choice", true, {kJa, kNee, kNee}, false},
      {"a click between the buttons does nothing", false, {kJa, kBetween, kJa}, true},
      {"nee clicked twice", true, {kNee, kNee}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat_headless_reset();
    at_ = 100;
    screen::clear();
    PREVSAV = c.prev;
    for (int x : c.clicks) {
      if (x == 0) key(13);
      else click(x, kAskBtnY);
    }
    EXPECT_EQ(SAVEASK(kAskX, kAskY), c.want);
    EXPECT_EQ(PREVSAV, c.want);
    // Left on the screen for the caller.
    EXPECT_TRUE(screen::text_at(kAskX + 15, kAskY + 18, "Bewaar spel op schijf ?", COF0));
  }
}

TEST_F(SaveLoad, KeysWaitingBeforeTheQuestionAreDropped) {
  PREVSAV = true;
  plat_headless_key(13, 0);
  plat_headless_key(13, 0);
  click(kNee, kAskBtnY);
  click(kNee, kAskBtnY);
  EXPECT_FALSE(SAVEASK(kAskX, kAskY));
}

// ---- The save screen

TEST_F(SaveLoad, TheDealIsSavedUnderTheTypedName) {
  deal_file("OLD", 3);
  ASSERT_TRUE(fixture::deal_b());
  const DealState b = deal_state();
  // The pointer starts on "BEWAAR".
  key(13);
  key(13);
  type("deal7");
  EXPECT_TRUE(save_screen());
  ASSERT_TRUE(fs::exists("DEAL7.spl"));
  fixture::deal_a();
  bool err = true;
  READCARDS("DEAL7.spl", err);
  EXPECT_FALSE(err);
  EXPECT_TRUE(deal_state() == b);
  // The directory's deal files were listed.
  EXPECT_TRUE(listed(0, "OLD.spl"));
  EXPECT_TRUE(screen::text_at(240, 62, plat_getcwd().substr(0, 40), COF0));
  EXPECT_TRUE(screen::text_at(215, 289, "FILENAAM:", COF0));
}

TEST_F(SaveLoad, UitLeavesTheSaveScreenWithNothingSaved) {
  ASSERT_TRUE(fixture::deal_a());
  confirm(kUit);
  EXPECT_FALSE(save_screen());
  EXPECT_TRUE(cwd_.listing().empty());
}

// A save that fails is reported; the screen comes back from its start and the
// old file is whole.
TEST_F(SaveLoad, AFailedSaveIsReportedAndKeepsTheOldFile) {
  deal_file("OLD", 3);
  const Words old = file_words("OLD.spl");
  ASSERT_TRUE(fixture::deal_b());
  plat_files_fail_writes_after(60);
  key(13);
  key(13);
  type("old");
  look_at(at_);
  at_ += 300;
  key(' ', 800);
  // "BEWAAR" again, and an empty name, refused the same way.
  key(13);
  key(13);
  type("");
  key(' ', 800);
  confirm(kUit);
  EXPECT_FALSE(save_screen());
  EXPECT_TRUE(seen_text(174, 324, "Fout bij het schrijven van de file !", COF0));
  EXPECT_EQ(file_words("OLD.spl"), old);
  EXPECT_EQ(cwd_.listing(), std::vector<std::string>{"OLD.spl"});
}

// The page buttons of the save screen: the pointer reaches the up button of
// the second page, however short that page is.
TEST_F(SaveLoad, TheSaveScreenPagesBothWays) {
  for (int i = 1; i <= 30; ++i) deal_file(numbered(i), i);
  click(kDownX, kDownY);
  look_at(at_);
  click(506, name_y(0) + 22);
  confirm(kUit);
  EXPECT_FALSE(save_screen());
  EXPECT_TRUE(listed(0, "F001.spl"));
  EXPECT_TRUE(listed(27, "F028.spl"));
  ASSERT_FALSE(seen_.empty());
  put_frame(seen_);
  EXPECT_TRUE(listed(0, "F029.spl"));
  EXPECT_TRUE(listed(1, "F030.spl"));
}

TEST_F(SaveLoad, TheSaveScreenChangesDirectory) {
  fs::create_directory("other");
  fixture::put_bytes("other/THERE.spl", "");
  ASSERT_TRUE(fixture::deal_a());
  change_dir("other");
  key(13);  // "BEWAAR": the pointer is put on it again
  key(13);
  type("new");
  EXPECT_TRUE(save_screen());
  EXPECT_EQ(plat_getcwd(), (cwd_.dir() / "other").string());
  EXPECT_TRUE(fs::exists("NEW.spl"));
  EXPECT_TRUE(listed(0, "THERE.spl"));
}

// ---- Both screens

// A key cuts the lit and the dark phase of a blinking button short: Enter
// typed while "UIT" blinks leaves the screen at once, not at the end of the
// blink.
TEST_F(SaveLoad, EnterWhileAButtonBlinksActsAtOnce) {
  struct Case {
    bool save;
    int enter_at;  // the first Enter at 100 selects; lit from about 112 (load) or 132 (save) for 130 ms
    const char* phase;
  };
  const Case cases[] = {
      {true, 160, "lit"}, {true, 400, "dark"}, {false, 160, "lit"}, {false, 400, "dark"},
  };
  deal_file("A", 11);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.save ? "save screen, " : "load screen, ") + c.phase);
    plat_headless_reset();
    plat_headless_move(kUit, kBtnY, 50);
    plat_headless_key(13, 100);
    plat_headless_key(13, c.enter_at);
    EXPECT_FALSE(c.save ? save_screen() : load_screen());
    EXPECT_LT(plat_headless_millis(), c.enter_at + 40);
  }
}

// ---- The load screen

TEST_F(SaveLoad, SpeelAtOnceLoadsTheFirstName) {
  deal_file("A", 11);
  deal_file("B", 12);
  INITPARS();
  confirm(kAct);
  EXPECT_TRUE(load_screen());
  EXPECT_EQ(SPELNR, 11);
  EXPECT_TRUE(fixture::deal_is_whole());
  EXPECT_TRUE(listed(0, "A.spl", CO7, COF0));  // marked: shown inverted
}

TEST_F(SaveLoad, AClickedNameIsMarkedAndLoaded) {
  deal_file("A", 11);
  deal_file("B", 12);
  deal_file("C", 13);
  INITPARS();
  click(name_click_x(2), name_y(2));
  click(name_click_x(1), name_y(1));
  confirm(kAct);
  EXPECT_TRUE(load_screen());
  EXPECT_EQ(SPELNR, 12);
  EXPECT_TRUE(listed(0, "A.spl"));
  EXPECT_TRUE(listed(1, "B.spl", CO7, COF0));
  EXPECT_TRUE(listed(2, "C.spl"));
}

TEST_F(SaveLoad, ADamagedFileIsReportedAndTheDealStays) {
  deal_file("A", 11);
  Words bad = file_words("A.spl");
  bad[5] = 11;  // a card changed, its check word not
  fixture::put_words("BAD.spl", bad);
  ASSERT_TRUE(fixture::deal_b());
  const DealState before = deal_state();
  click(name_click_x(1), name_y(1));
  confirm(kAct);
  look_at(at_);
  at_ += 300;
  key(' ', 800);
  // Back with the list as it was: the damaged name is still the marked one.
  confirm(kAct);
  key(' ', 800);
  confirm(kUit);
  EXPECT_FALSE(load_screen());
  EXPECT_TRUE(seen_text(190, 324, "Fout bij het lezen van de file !", COF0));
  EXPECT_TRUE(deal_state() == before);
  EXPECT_TRUE(listed(1, "BAD.spl", CO7, COF0));
}

TEST_F(SaveLoad, TheSecondPageStartsMarked) {
  for (int i = 1; i <= 30; ++i) deal_file(numbered(i), i);
  INITPARS();
  click(kDownX, kDownY);
  confirm(kAct);
  EXPECT_TRUE(load_screen());
  EXPECT_EQ(SPELNR, 29);
  EXPECT_TRUE(listed(0, "F029.spl", CO7, COF0));
}

TEST_F(SaveLoad, WithNoDealFileNothingCanBeLoaded) {
  ASSERT_TRUE(fixture::deal_b());
  const DealState before = deal_state();
  look_at(at_ + 300);
  at_ += 600;
  key(' ', 800);
  // "SPEEL" is out of reach: the click lands on "VERANDER DIRECTORY", and the
  // next button clicked takes the choice from it.
  click(kAct, kBtnY);
  confirm(kUit);
  EXPECT_FALSE(load_screen());
  EXPECT_TRUE(seen_text(160, 153, "DOS error  18 : Geen spelfiles aanwezig!", COF0));
  EXPECT_TRUE(deal_state() == before);
}

TEST_F(SaveLoad, TheLoadScreenChangesDirectory) {
  fs::create_directory("sub");
  fs::current_path("sub");
  deal_file("IN", 44);
  fs::current_path(cwd_.dir());
  deal_file("HERE", 5);
  INITPARS();
  change_dir("sub");
  confirm(kAct);
  EXPECT_TRUE(load_screen());
  EXPECT_EQ(SPELNR, 44);
  EXPECT_EQ(plat_getcwd(), (cwd_.dir() / "sub").string());
}

}  // namespace
