#include "ui/filebrowser.h"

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

namespace {

namespace fs = std::filesystem;

// Positions on the 350-line window: name k of a page, the list's rows.
int name_x(int k) { return 93 + 118 * (k % 4); }
int name_y(int k) { return 109 + 21 * (k / 4); }
// The text row of the directory field and of the message boxes.
constexpr int kDirY = 62, kDosY = 153, kFileY = 324;

class Browser : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    screen::open();
  }
  void TearDown() override { SETMOUSEBOX(1, 1, 639, 479); }

  // Keys one after the other, 20 ms apart; a number >= 256 is an extended key.
  void keys(const std::vector<int>& codes) {
    for (int c : codes) {
      at_ += 20;
      if (c >= 256) plat_headless_extkey(c - 256, at_);
      else plat_headless_key(c, at_);
    }
  }
  void type(const std::string& s) {
    for (unsigned char c : s) keys({c});
  }
  // The screen as it was at that time, while the program waited.
  void look_at(int ms) {
    plat_headless_at(ms, [this] { seen_ = plat_canvas_snapshot(); });
  }
  // s drawn in fg at (x, y) on the screen looked at, its other pixels in bg.
  // The screen fixture's checks, on the screen looked at: it is put on the
  // canvas for the moment of the check.
  template <typename Check>
  ::testing::AssertionResult on_seen(Check check) {
    const std::vector<std::uint8_t> back = plat_canvas_snapshot();
    if (seen_.empty()) return ::testing::AssertionFailure() << "nothing was looked at";
    put_frame(seen_);
    auto r = check();
    put_frame(back);
    return r;
  }
  ::testing::AssertionResult seen_reads(int x, int y, const std::string& s, int fg, int bg) {
    return on_seen([&] { return screen::reads(x, y, s, fg, bg); });
  }
  // A message box's line: its glyphs in col, on the box's CO14B.
  ::testing::AssertionResult seen_text(int x, int y, const std::string& s, int col) {
    return on_seen([&] {
      if (plat_canvas_pixel(x - 2, y) != CO14B) return ::testing::AssertionFailure() << "no box";
      return screen::text_at(x, y, s, col);
    });
  }
  static void put_frame(const std::vector<std::uint8_t>& f) {
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) plat_putpixel(x, y, f[std::size_t(y) * 640 + std::size_t(x)]);
  }
  static NMS names_of(const std::vector<std::string>& v) {
    NMS n;
    for (std::size_t i = 0; i < v.size(); ++i) n[int(i) + 1] = v[i];
    return n;
  }
  static std::string numbered(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "F%03d.spl", i);
    return b;
  }

  int at_ = 0;
  std::vector<std::uint8_t> seen_;
};

constexpr int LEFT = 256 + PLAT_KEY_LEFT, RIGHT = 256 + PLAT_KEY_RIGHT, DEL = 256 + PLAT_KEY_DELETE;
constexpr int UP = 256 + PLAT_KEY_UP, F10 = 256 + PLAT_KEY_F10, ENTER = 13, BACK = 8;

// ---- The list

TEST_F(Browser, TwentyNineNamesMakeTwoPages) {
  std::vector<std::string> v;
  for (int i = 1; i <= 29; ++i) v.push_back(numbered(i));
  const NMS names = names_of(v);

  LISTDIR(names, 1, 29);
  EXPECT_TRUE(screen::reads(name_x(0) + 32, name_y(0) - 2, "F001.spl", COF1, CO7));
  EXPECT_TRUE(screen::reads(name_x(27) + 32, name_y(27) - 2, "F028.spl", COF1, CO7));
  EXPECT_TRUE(screen::reads(534, 256, "\x19", COF1, CO7));  // page down
  EXPECT_EQ(plat_canvas_pixel(506, 258), COBK);             // no page up
  EXPECT_EQ(PAGEBUTTON_AT(1, 29, 536, 258), 1);
  EXPECT_EQ(PAGEBUTTON_AT(1, 29, 506, 258), 0);

  LISTDIR(names, 29, 29);
  EXPECT_TRUE(screen::reads(name_x(0) + 32, name_y(0) - 2, "F029.spl", COF1, CO7));
  EXPECT_TRUE(screen::filled(name_x(1) - 7, name_y(1) - 6, name_x(1) + 100, name_y(1) + 12, COBK));
  // The page-up button sits under the page's last row, here its first.
  EXPECT_TRUE(screen::reads(504, name_y(0) + 20, "\x18", COF1, CO7));
  EXPECT_EQ(plat_canvas_pixel(536, 258), COBK);
  EXPECT_EQ(PAGEBUTTON_AT(29, 29, 506, name_y(0) + 22), -1);
  EXPECT_EQ(PAGEBUTTON_AT(29, 29, 536, 258), 0);
}

TEST_F(Browser, NamesAreRightAligned) {
  LISTDIR(names_of({"A.spl", "ABCDEFGH.spl"}), 1, 2);
  EXPECT_TRUE(screen::reads(name_x(0) + 8 * 7, name_y(0) - 2, "A.spl", COF1, CO7));
  EXPECT_TRUE(screen::reads(name_x(1), name_y(1) - 2, "ABCDEFGH.spl", COF1, CO7));
}

TEST_F(Browser, TheListingIsCutAt150NamesWithAWarning) {
  fixture::TempCwd cwd;
  for (int i = 1; i <= 150; ++i) fixture::put_bytes(numbered(i), "");
  NMS names;
  i16 count = 0, code = -1;
  plat_headless_key('q', 5000);  // a key nobody should wait for
  NEXTFILES(count, names, code);
  EXPECT_EQ(count, 150);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(names[150], "F150.spl");
  EXPECT_LT(plat_headless_millis(), 100);  // no beep, no wait

  fixture::put_bytes(numbered(151), "");
  screen::clear();
  look_at(plat_headless_millis() + 1000);
  NEXTFILES(count, names, code);
  EXPECT_GE(plat_headless_millis(), 5000);
  EXPECT_EQ(count, 150);
  EXPECT_EQ(names[150], "F150.spl");
  EXPECT_TRUE(seen_reads(125, 323, "Te veel spelfiles, overige files niet bereikbaar!", COF0, CO14B));
  // Over the page of names 141 to 150.
  EXPECT_TRUE(screen::reads(name_x(0) + 32, name_y(0) - 2, "F141.spl", COF1, CO7));
  EXPECT_TRUE(screen::reads(name_x(9) + 32, name_y(9) - 2, "F150.spl", COF1, CO7));
  EXPECT_TRUE(screen::filled(120, 317, 520, 342, 0));
}

TEST_F(Browser, AnEmptyOrMissingDirectoryGivesItsCode) {
  fixture::TempCwd cwd;
  NMS names;
  i16 count = 5, code = 0;
  NEXTFILES(count, names, code);
  EXPECT_EQ(count, 0);
  EXPECT_EQ(code, PLAT_DOS_NO_MORE_FILES);
  fs::create_directory("gone");
  fs::current_path("gone");
  fs::remove(cwd.dir() / "gone");
  NEXTFILES(count, names, code);
  EXPECT_EQ(count, 0);
  EXPECT_NE(code, 0);
}

// ---- The directory box

TEST_F(Browser, TheDirectoryBoxShowsTheFirstFortyCharacters) {
  fixture::TempCwd cwd;
  const std::string deep(60, 'd');
  fs::create_directory(deep);
  fs::current_path(deep);
  const std::string here = plat_getcwd();
  ASSERT_GT(here.size(), 40u);
  SHOWDIRNAME();
  EXPECT_TRUE(screen::text_at(85, kDirY, "HUIDIGE DIRECTORY: ", COF0));
  EXPECT_TRUE(screen::text_at(240, kDirY, here.substr(0, 40), COF0));
  EXPECT_TRUE(screen::filled(560, 62, 561, 69, CO7));  // where a 41st character would be
}

// ---- Message boxes

TEST_F(Browser, DosErrorLines) {
  struct Case {
    i16 code;
    std::string line;
  } cases[] = {
      {3, "DOS error   3 : Directory niet gevonden!"}, {2, "DOS error   2 : Directory niet gevonden!"},
      {18, "DOS error  18 : Geen spelfiles aanwezig!"}, {15, "DOS error  15 : Drive niet gevonden!"},
      {152, "DOS error 152 : Drive niet gereed!"},      {5, "DOS error   5 : "},
      {31, "DOS error  31 : "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    screen::clear();
    const int t0 = int(plat_headless_millis());
    look_at(t0 + 400);
    plat_headless_key(' ', t0 + 800);
    DOSFOUT(c.code);
    EXPECT_GE(plat_headless_millis(), t0 + 800);
    EXPECT_TRUE(seen_reads(160, kDosY, c.line + std::string(40 - c.line.size(), ' '), COF0, CO14B));
    // Gone again, and the list area under it cleared.
    EXPECT_TRUE(screen::filled(150, 145, 490, 218, 0));
    EXPECT_TRUE(screen::filled(70, 87, 149, 269, 0));
  }
}

TEST_F(Browser, FileErrorBoxes) {
  for (bool reading : {true, false}) {
    screen::clear();
    const int t0 = int(plat_headless_millis());
    look_at(t0 + 400);
    plat_headless_click(600, 20, t0 + 800);
    ERFERROR(reading);
    EXPECT_GE(plat_headless_millis(), t0 + 800);
    // The two lines lie 7 pixels apart at 350 lines and share a row.
    if (reading) {
      EXPECT_TRUE(seen_text(190, kFileY, "Fout bij het lezen van de file !", COF0));
    } else {
      EXPECT_TRUE(seen_text(174, kFileY, "Fout bij het schrijven van de file !", COF0));
    }
    EXPECT_TRUE(seen_text(190, 331, "Druk een toets om verder te gaan", COF0));
    EXPECT_TRUE(screen::filled(170, 317, 470, 342, 0));
  }
}

// A box that follows a click stays until the next key or click: the button
// still held and the keys typed before it do not answer it.
TEST_F(Browser, AMessageBoxAfterAClickWaitsForTheNextKey) {
  plat_headless_buttons(1, 0);
  plat_headless_key('x', 0);
  plat_headless_buttons(0, 600);
  plat_headless_key('y', 1500);
  DOSFOUT(3);
  EXPECT_GE(plat_headless_millis(), 1500);
  EXPECT_EQ(CH, 'y');
}

// ---- The name editor

TEST_F(Browser, TheNameEditor) {
  struct Case {
    const char* what;
    std::vector<int> keys;
    std::string want;
  };
  auto t = [](const std::string& s) { return std::vector<int>(s.begin(), s.end()); };
  auto cat = [](std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  const Case cases[] = {
      {"typed letters become capitals", t("deal1"), "DEAL1"},
      {"at most eight", t("abcdefghij"), "ABCDEFGH"},
      {"only A-Z, 0-9 and _", t("a.b-c:d;e[f]g\\h^ i/"), "ABCDEFGH"},
      {"the underscore", t("x_1"), "X_1"},
      {"inserted at the cursor", cat(t("ab"), {LEFT, LEFT, 'x'}), "XAB"},
      {"Delete under the cursor", cat(t("abc"), {LEFT, DEL}), "AB"},
      {"Delete past the end does nothing", cat(t("abc"), {DEL}), "ABC"},
      {"Backspace before the cursor", cat(t("abc"), {LEFT, LEFT, BACK}), "BC"},
      {"Backspace on the first place does nothing", cat(t("ab"), {LEFT, LEFT, BACK}), "AB"},
      {"right stops at the end", cat(t("ab"), {LEFT, LEFT, RIGHT, RIGHT, RIGHT, 'c'}), "ABC"},
      {"left stops at the start", cat(t("b"), {LEFT, LEFT, LEFT, 'a'}), "AB"},
      {"k, m and s are letters", t("kms"), "KMS"},
      {"other extended keys do nothing", cat(t("a"), {UP, F10, 'b'}), "AB"},
      // The cursor stays on the eighth place: Backspace there takes the seventh.
      {"a full name", cat(t("abcdefgh"), {BACK}), "ABCDEFH"},
      {"Delete on the eighth place", cat(t("abcdefgh"), {DEL, 'z'}), "ABCDEFGZ"},
      {"nothing typed", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat_headless_reset();
    at_ = 0;
    plat_headless_key('q', 0);  // waiting before the editor opens: dropped
    at_ = 10;
    keys(c.keys);
    keys({ENTER});
    screen::clear();
    MOVETOZ(296, 397);
    std::string s;
    LOADNAME(8, s);
    EXPECT_EQ(s, c.want);
    EXPECT_TRUE(screen::text_at(296, 289, c.want, COF0));
  }
}

// ---- Changing the directory

class ChangeDir : public Browser {
 protected:
  void SetUp() override {
    Browser::SetUp();
    SHOWDIRNAME();
  }
  // The directory field emptied, then s typed and Enter.
  void retype(const std::string& s) {
    keys(std::vector<int>(plat_getcwd().size(), DEL));
    type(s);
    keys({ENTER});
  }
  bool change() {
    plat_headless_key(' ', 100000);  // answers an error box, if one comes
    bool err = true;
    CHANGEDIR(err);
    return err;
  }
  fixture::TempCwd cwd_;
};

TEST_F(ChangeDir, APathIsTypedAsItIs) {
  fs::create_directories("Sub Dir.x/inner");
  retype("Sub Dir.x/./inner/..");
  EXPECT_FALSE(change());
  EXPECT_LT(plat_headless_millis(), 100000);
  EXPECT_EQ(plat_getcwd(), (cwd_.dir() / "Sub Dir.x").string());
}

// A directory longer than the field is edited whole, and Enter changes to it
// uncut.
TEST_F(ChangeDir, ALongDirectoryIsNotCut) {
  const std::string longname(50, 'a');
  fs::create_directory(longname);
  const std::string start = plat_getcwd();
  keys(std::vector<int>(start.size(), RIGHT));
  type("/" + longname);
  keys({ENTER});
  EXPECT_FALSE(change());
  const std::string there = (cwd_.dir() / longname).string();
  EXPECT_EQ(plat_getcwd(), there);
  // The field follows the cursor: the end of the path shows before it.
  EXPECT_TRUE(screen::text_at(240, kDirY, there.substr(there.size() - 39), COF0));

  screen::clear();
  SHOWDIRNAME();
  keys({ENTER});
  EXPECT_FALSE(change());
  EXPECT_LT(plat_headless_millis(), 100000);
  EXPECT_EQ(plat_getcwd(), there);
}

TEST_F(ChangeDir, AMissingDirectoryIsReported) {
  const std::string start = plat_getcwd();
  retype("nowhere");
  look_at(at_ + 600);
  EXPECT_FALSE(change());
  EXPECT_GE(plat_headless_millis(), 100000);
  EXPECT_EQ(plat_getcwd(), start);
  EXPECT_TRUE(seen_reads(160, kDosY, "DOS error   3 : Directory niet gevonden!", COF0, CO14B));
}

}  // namespace
