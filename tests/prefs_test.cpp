/*
 * Checks how the preference and colour files are written, read back, refused when damaged and kept
 * when a save fails. Two helpers build the expected 16-bit words with their check words
 * independently of the code under test. The tests put such bytes in a private directory, or let
 * SAVPREFS and SAVCOL write there, then compare the game's globals. Those globals, the screen and
 * the headless input are shared by the whole process. So SetUp resets them and is called again
 * inside a test wherever a new case must begin from the defaults and an empty directory.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "prefs_fixture.h"
#include "screen_fixture.h"
#include "game/mainprog.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "ui/menus2.h"

namespace {

using prefs::Settings;
using prefs::words;

// The files' words from the settings, with their check words, as a writer of
// another make would put them.
std::vector<int> pref_words(const std::vector<int>& options, int da, int db, int dc) {
  // Seventeen words, counted from 1: options 1 to 7, the first check word 9, delays 11 to 13, the
  // second check word 14. Words 8, 10 and 15 to 17 are reserved and stay out of both sums.
  std::vector<int> w(options);
  int s = 0;
  for (int v : options) s += v;
  w.push_back(0);
  // The casts keep the low 16 bits of the sum, so the value stored here equals what a reader gets
  // back from the file, even when the sum overflows.
  w.push_back(std::int16_t(std::uint16_t(1 + s)));
  w.push_back(0);
  for (int d : {da, db, dc}) w.push_back(d);
  w.push_back(std::int16_t(std::uint16_t(2 + da + db + dc)));
  for (int k = 0; k < 3; ++k) w.push_back(0);
  return w;
}

// Eighteen words, one more than the preference file: boxes 1 to 5, their check word 7, texts 9 to
// 13, their check word 14. The sums start at 1 and 2 as in pref_words, so boxes 2, 1, 7, 14, 14
// give 39.
std::vector<int> colour_words(const std::vector<int>& boxes, const std::vector<int>& texts) {
  std::vector<int> w(boxes);
  int s = 0;
  for (int v : boxes) s += v;
  w.push_back(0);
  w.push_back(1 + s);
  w.push_back(0);
  s = 0;
  for (int v : texts) {
    w.push_back(v);
    s += v;
  }
  w.push_back(2 + s);
  for (int k = 0; k < 4; ++k) w.push_back(0);
  return w;
}

// The option words for on and off. A word that is neither reads as off, which the test with 30000
// relies on.
constexpr int T = 84, N = 78;

// A file's bytes and what is odd about them.
struct FileCase {
  const char* what;
  std::string data;
};

// Googletest builds a new fixture object for each test, so each has its own directory. Calling
// SetUp again within a test reuses that directory after clearing it.
class PrefFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    screen::open();
    // With an empty path the file names below would begin at the root directory, so a failed
    // mkdtemp stops the set-up here.
    ASSERT_FALSE(dir_.path().empty());
    // Deletes the contents of the directory; it is not a query.
    dir_.empty();
    // Set after RESETVARS, in the same order as in load().
    OPATH2 = dir_.path();
  }
  void TearDown() override {
    SETMOUSEBOX(1, 1, 639, 479);
    plat_set_exit_hook(nullptr);
  }
  // The defaults of a new run, then both files read.
  void load() {
    RESETVARS();
    plat_initgraph(350);
    OPATH2 = dir_.path();
    LOADPREFS();
    LOADCOL();
  }
  prefs::Dir dir_;
};

TEST_F(PrefFiles, TheDefaultsGiveTheFormatsWords) {
  EXPECT_TRUE(SAVPREFS());
  // The first check word is 1 + 3 * 78 + 4 * 84 = 571, the second 2 + 7 + 10 + 5 = 24.
  EXPECT_EQ(dir_.bytes("prefs.zlv"), words({N, T, T, T, T, N, N, 0, 571, 0, 7, 10, 5, 24, 0, 0, 0}));
  EXPECT_EQ(dir_.bytes("colors.zlv"), words({2, 1, 7, 14, 14, 0, 39, 0, 0, 1, 0, 4, 15, 22, 0, 0, 0, 0}));
  EXPECT_EQ(dir_.listing(), (std::vector<std::string>{"colors.zlv", "prefs.zlv"}));
}

TEST_F(PrefFiles, WrittenAndReadBackTheSettingsAreTheSame) {
  // The values follow the member order of Settings. The delays include 0 and 99 and the colours 0
  // and 15, the last values inside the ranges that the damaged files overstep.
  const Settings cases[] = {
      {false, false, false, false, false, true, true, 0, 99, 45, 15, 0, 14, 1, 13, 3, 2, 8, 12, 9},
      {false, true, false, true, false, true, false, 99, 0, 1, 1, 15, 0, 15, 0, 15, 15, 15, 15, 0},
      {false, false, true, false, true, false, true, 9, 90, 10, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
  };
  for (const Settings& c : cases) {
    SetUp();
    prefs::set(c);
    ASSERT_TRUE(SAVPREFS()) << c;
    // load() goes back to the defaults first, so the values compared next can come only from the
    // files.
    load();
    EXPECT_EQ(prefs::now(), c);
  }
  // The colour menu's own save writes the colour file alone.
  SetUp();
  COBK = 5;
  ASSERT_TRUE(SAVCOL());
  EXPECT_EQ(dir_.listing(), std::vector<std::string>{"colors.zlv"});
  load();
  EXPECT_EQ(COBK, 5);
}

TEST_F(PrefFiles, DamagedPreferenceFilesLeaveTheDefaults) {
  // A good file that changes every option and delay.
  const std::vector<int> good = pref_words({N, N, N, N, N, T, T}, 3, 4, 6);
  // Words count from 1. With recheck the second check word is made to fit again, so only the range
  // can refuse the file: a play delay of 100 gives 2 + 100 + 4 + 6 = 112.
  auto with = [&](int word, int value, bool recheck) {
    std::vector<int> w = good;
    w[std::size_t(word - 1)] = value;
    if (recheck) w[13] = 2 + w[10] + w[11] + w[12];
    return words(w);
  };
  const FileCase cases[] = {
      {"empty", ""},
      {"ends before the second check word", words({good.begin(), good.begin() + 13})},
      {"half a word after the delays", words({good.begin(), good.begin() + 13}) + std::string(1, '\x02')},
      {"first check word off by one", with(9, good[8] + 1, false)},
      {"second check word off by one", with(14, good[13] - 1, false)},
      {"an option changed under the same check word", with(2, T, false)},
      {"a play delay of 100", with(11, 100, true)},
      {"a bidding delay below 0", with(12, -1, true)},
      {"a delay of 400", with(13, 400, true)},
  };
  for (const FileCase& c : cases) {
    SetUp();
    dir_.put("prefs.zlv", c.data);
    load();
    // Comparing all settings also catches a file taken in part, such as options kept although the
    // delays were refused.
    EXPECT_EQ(prefs::now(), prefs::defaults()) << c.what;
  }
  // No file, or a directory in its place.
  SetUp();
  load();
  EXPECT_EQ(prefs::now(), prefs::defaults());
  ASSERT_TRUE(std::filesystem::create_directory(dir_.file("prefs.zlv")));
  load();
  EXPECT_EQ(prefs::now(), prefs::defaults());

  // Sanity: the good file itself is taken.
  SetUp();
  dir_.put("prefs.zlv", words(good));
  load();
  EXPECT_TRUE(!SAVEPOS && !PRINTPOS && !DUMPLAY && !AUTOSING && VIERHOOG && MPLAY);
  // Three one-digit delays, 3, 4 and 6, packed into one number.
  EXPECT_EQ(DELAYA * 100 + DELAYB * 10 + DELAYC, 346);
}

TEST_F(PrefFiles, WhatAReaderMustStillTake) {
  const std::vector<int> good = pref_words({N, N, T, T, T, T, N}, 0, 99, 50);
  std::vector<int> odd_reserved = good;
  // The reserved words, which neither check word covers.
  for (int k : {8, 10, 15, 16, 17}) odd_reserved[std::size_t(k - 1)] = -12345;
  std::vector<int> longer = good;
  longer.insert(longer.end(), {1, 2, 3, 4});
  const FileCase cases[] = {
      {"ending with the second check word", words({good.begin(), good.begin() + 14})},
      {"reserved words of any value", words(odd_reserved)},
      {"words after the last", words(longer)},
  };
  for (const FileCase& c : cases) {
    SetUp();
    dir_.put("prefs.zlv", c.data);
    load();
    EXPECT_TRUE(!SAVEPOS && PRINTPOS && VIERHOOG && !MPLAY) << c.what;
    EXPECT_EQ(DELAYB, 99) << c.what;
  }
  // The check word is a 16-bit sum: seven words of 30000 wrap it. None of them is "T".
  SetUp();
  // The sum is 210001, which leaves 13393 after taking off 3 * 65536.
  dir_.put("prefs.zlv", words(pref_words({30000, 30000, 30000, 30000, 30000, 30000, 30000}, 2, 2, 2)));
  load();
  EXPECT_TRUE(!SAVEPOS && !PRINTPOS && !DUMPLAY && !AUTOSING);
  EXPECT_EQ(DELAYA, 2);
}

TEST_F(PrefFiles, DamagedColourFilesLeaveTheDefaults) {
  const std::vector<int> boxes = {5, 6, 9, 12, 11}, texts = {3, 2, 8, 13, 10};
  // Takes only words 1 to 5 and 9 to 13; 6 to 8 would index before the start of t. colour_words
  // recomputes both check words, so the range is the only thing wrong.
  auto with = [&](int word, int value) {
    std::vector<int> b = boxes, t = texts;
    if (word <= 5) b[std::size_t(word - 1)] = value;
    else t[std::size_t(word - 9)] = value;
    return words(colour_words(b, t));
  };
  std::vector<int> good = colour_words(boxes, texts);
  std::vector<int> bad7 = good, bad14 = good;
  bad7[6] += 1;
  bad14[13] -= 1;
  const FileCase cases[] = {
      {"empty", ""},
      {"ends before the second check word", words({good.begin(), good.begin() + 13})},
      {"first check word off by one", words(bad7)},
      {"second check word off by one", words(bad14)},
      {"a background of 16", with(1, 16)},
      {"an information box below 0", with(3, -1)},
      {"a white of 255", with(13, 255)},
  };
  for (const FileCase& c : cases) {
    SetUp();
    dir_.put("colors.zlv", c.data);
    load();
    EXPECT_EQ(prefs::now(), prefs::defaults()) << c.what;
  }
  SetUp();
  // Fourteen words end the file at the second check word, the shortest length a reader takes.
  std::vector<int> short_good(good.begin(), good.begin() + 14);
  short_good[5] = 999;  // reserved
  dir_.put("colors.zlv", words(short_good));
  load();
  EXPECT_EQ(COBK, 5);
  EXPECT_EQ(COF15, 10);
}

TEST_F(PrefFiles, AMatchInTheFileStartsANewMatch) {
  dir_.put("prefs.zlv", words(pref_words({N, T, T, T, T, N, T}, 7, 10, 5)));
  // RESETVARS comes before the scores are planted, and LOADPREFS is called directly because load()
  // would reset them again.
  RESETVARS();
  OPATH2 = dir_.path();
  MPSCO1 = 12;
  MPSCO2 = 30;
  MPFIRST = false;
  LOADPREFS();
  EXPECT_TRUE(MPLAY);
  EXPECT_EQ(MPSCO1, 0);
  EXPECT_EQ(MPSCO2, 0);
  EXPECT_TRUE(MPFIRST);
}

// The file system refuses more than `limit` bytes a file: a real write failure.
bool save_with_limit(rlim_t limit) {
  ::signal(SIGXFSZ, SIG_IGN);
  rlimit old{};
  ::getrlimit(RLIMIT_FSIZE, &old);
  // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
  // soft one back afterwards.
  rlimit small = old;
  small.rlim_cur = limit;
  ::setrlimit(RLIMIT_FSIZE, &small);
  // By default SIGXFSZ ends the process; while it is ignored, the write fails with an error that
  // SAVPREFS can report.
  const bool ok = SAVPREFS();
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, SIG_DFL);
  return ok;
}

TEST_F(PrefFiles, AWriteFailingHalfwayKeepsTheOldFiles) {
  const std::string old_prefs = words(pref_words({N, N, N, N, N, N, N}, 1, 2, 3));
  const std::string old_colours = words(colour_words({3, 4, 5, 6, 8}, {0, 1, 0, 4, 15}));
  dir_.put("prefs.zlv", old_prefs);
  dir_.put("colors.zlv", old_colours);
  plat_headless_key('x', 500);   // answers the box
  plat_headless_key('y', 5000);  // would answer a second box
  // 20 bytes: the preference file fails in its eleventh word; the colour file is not begun.
  EXPECT_FALSE(save_with_limit(20));
  EXPECT_EQ(dir_.bytes("prefs.zlv"), old_prefs);
  EXPECT_EQ(dir_.bytes("colors.zlv"), old_colours);
  EXPECT_EQ(dir_.listing(), (std::vector<std::string>{"colors.zlv", "prefs.zlv"}));
  EXPECT_GE(plat_headless_millis(), 500) << "the box waits for a key";
  EXPECT_LT(plat_headless_millis(), 5000) << "one box only";
  EXPECT_TRUE(screen::filled(120, 21 * 14, 500, 23 * 14, 0)) << "the box covered in colour 0";

  // 34 bytes: the whole preference file, then the colour file fails.
  SetUp();
  dir_.put("prefs.zlv", old_prefs);
  dir_.put("colors.zlv", old_colours);
  plat_headless_key('x', 500);
  SAVEPOS = false;
  // The preference file is 17 words, exactly 34 bytes; the colour file needs 36.
  EXPECT_FALSE(save_with_limit(34));
  EXPECT_EQ(dir_.bytes("colors.zlv"), old_colours);
  EXPECT_EQ(dir_.listing(), (std::vector<std::string>{"colors.zlv", "prefs.zlv"}));
  // Rows 280 to 308, 14 pixels higher than the area checked for the preference file's failure.
  EXPECT_TRUE(screen::filled(120, 20 * 14, 500, 22 * 14, 0));
  load();
  EXPECT_FALSE(SAVEPOS);
  EXPECT_EQ(COBK, 3);
}

// The box comes up while the click that chose "BEWAAR" is still held.
TEST_F(PrefFiles, TheBoxWaitsForTheReleaseAndDropsTheKeysBefore) {
  // Opening a file in a directory that does not exist fails at once, so no byte limit is needed
  // here.
  OPATH2 = dir_.file("no such directory");
  plat_headless_buttons(1, 0);
  plat_headless_key('a', 20);
  // The release at 300 comes after 'a' at 20, so only 'b' at 1000 may answer; 'c' would show up a
  // second box.
  plat_headless_buttons(0, 300);
  plat_headless_key('b', 1000);
  plat_headless_key('c', 5000);
  EXPECT_FALSE(SAVPREFS());
  const auto t = plat_headless_millis();
  EXPECT_GE(t, 1000) << "neither the held button nor the key typed meanwhile answers the box";
  EXPECT_LT(t, 5000) << "the colour file is not tried after the preference file failed";
  EXPECT_TRUE(dir_.listing().empty());
}

TEST_F(PrefFiles, MonochromeFromTheFileAtStartUpAndBackToColour) {
  // Taken before SETMONO, as the colours to compare with after switching back.
  const auto start_palette = prefs::shown_palette();
  SETMONO(true);
  const Settings mono = prefs::now();
  ASSERT_TRUE(SAVPREFS());
  // The colour file alone may be gone: the preset still holds.
  for (bool colour_file : {true, false}) {
    if (!colour_file) std::filesystem::remove(dir_.file("colors.zlv"));
    load();
    EXPECT_EQ(prefs::now(), mono) << colour_file;
    for (std::uint32_t rgb : prefs::shown_palette()) EXPECT_TRUE(prefs::grey(rgb)) << std::hex << rgb;
    SETMONO(false);
    EXPECT_EQ(prefs::now(), prefs::defaults());
    EXPECT_EQ(prefs::shown_palette(), start_palette);
  }
}

// The whole start-up reads both files from its own directory; the file decides
// the four-card majors over the command line.
TEST_F(PrefFiles, StartUpReadsBothFilesOfItsDirectory) {
  dir_.put("prefs.zlv", words(pref_words({N, N, T, N, T, N, N}, 3, 0, 99)));
  dir_.put("colors.zlv", words(colour_words({9, 1, 3, 14, 14}, {0, 1, 0, 4, 15})));
  const auto was = std::filesystem::current_path();
  // Changed for the whole process, and put back before the checks so that a failing one cannot
  // leave it behind.
  std::filesystem::current_path(dir_.path());
  std::string name = "zelvora", four = "4";
  char* argv[] = {name.data(), four.data(), nullptr};
  plat_set_args(2, argv);
  // Queued beforehand, because MAIN_STARTUP does not return to the test while the title screen
  // waits.
  plat_headless_click(320, 200, 20);  // the title screen
  MAIN_STARTUP();
  std::filesystem::current_path(was);
  char* none[] = {name.data(), nullptr};
  // Replaces the arguments so that the "4" does not reach later tests.
  plat_set_args(1, none);
  EXPECT_EQ(OPATH2, dir_.path());
  EXPECT_FALSE(VIERHOOG);
  EXPECT_TRUE(!SAVEPOS && PRINTPOS && !DUMPLAY && AUTOSING);
  EXPECT_EQ(DELAYA, 3);
  EXPECT_EQ(DELAYC, 99);
  EXPECT_EQ(COBK, 9);
  EXPECT_EQ(CO7, 3);
}

}  // namespace
