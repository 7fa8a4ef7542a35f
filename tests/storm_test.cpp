// The storm of random input: its short form over the whole program, the watch
// that judges a run (tried on stand-in programs that misbehave), the checks of
// the deal, and the platform's seams the storm leans on.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/storm_lib.h"
#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace fs = std::filesystem;

namespace {

storm::Result run_seed(std::uint64_t seed, int events, int (*program)(int, char**) = nullptr, double limit = 60) {
  storm::Options o;
  o.seed = seed;
  o.events = events;
  o.program = program;
  o.real_limit_s = limit;
  return storm::run(o);
}

// ---------------------------------------------------------------- the short form

// A few seeds of the storm over the whole program; zelvora-storm runs the
// long form. A failure names its seed, to be run again alone.
TEST(Storm, RandomInputOverTheWholeProgramLeavesItSound) {
  constexpr int kSeeds = 12, kEvents = 5000;
  storm::Reach all;
  bool prefs = false, colours = false;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    storm::Options o;
    o.seed = seed;
    o.events = kEvents;
    const storm::Result r = storm::run(o);
    EXPECT_TRUE(r.ok) << storm::summary(o, r) << "\n  replay: zelvora-storm --seed " << seed << " --events "
                      << kEvents;
    EXPECT_EQ(r.events, kEvents) << storm::summary(o, r);
    all.calls += r.reach.calls;
    all.cards += r.reach.cards;
    all.last_tricks += r.reach.last_tricks;
    all.colour_changes += r.reach.colour_changes;
    prefs = prefs || r.reach.prefs_saved;
    colours = colours || r.reach.colours_saved;
  }
  // A storm that never gets past the menus tests little: these seeds bid,
  // play deals to their end and work the second menu and the colour menu.
  EXPECT_GT(all.calls, 50);
  EXPECT_GT(all.cards, 150);
  EXPECT_GT(all.last_tricks, 0);
  EXPECT_GT(all.colour_changes, 0);
  EXPECT_TRUE(prefs);
  EXPECT_TRUE(colours);
}

// The same seed makes the same run, so a failing seed can be run again.
TEST(Storm, ASeedRunsTheSameEachTime) {
  const storm::Result a = run_seed(2, 3000), b = run_seed(2, 3000);
  ASSERT_TRUE(a.ok && b.ok) << a.failure << b.failure;
  EXPECT_EQ(a.reach.virtual_ms, b.reach.virtual_ms);
  EXPECT_EQ(a.reach.calls, b.reach.calls);
  EXPECT_EQ(a.reach.cards, b.reach.cards);
  EXPECT_EQ(a.reach.starts, b.reach.starts);
  EXPECT_EQ(a.reach.colour_changes, b.reach.colour_changes);
}

// ---------------------------------------------------------------- the watch

// Stand-ins for the program, each run as the storm runs the program. A
// sound one shows what it read.
void show_a_change() {
  static int n = 0;
  plat_putpixel(n % 640, 0, 1 + n % 15);
  ++n;
}
int reads_forever(int, char**) {
  plat_initgraph(350);
  for (;;) {
    (void)plat_readkey();
    int x = 0, y = 0;
    (void)plat_mouse_take_press(x, y);
    show_a_change();
  }
}
// Reads, then pauses without reading as long as the computer may bid alone.
int pauses_as_long_as_an_auction(int, char**) {
  plat_initgraph(350);
  for (;;) {
    (void)plat_readkey();
    show_a_change();
    DELAY(32000);
    for (int k = 0; k < 15; ++k) DELAY(9900 * 3);  // 475 s in all
  }
}
// Reads every key and click, and nothing it reads changes the screen.
int ignores_its_input(int, char**) {
  plat_initgraph(350);
  for (;;) {
    (void)plat_readkey();
    int x = 0, y = 0;
    (void)plat_mouse_take_press(x, y);
  }
}
int waits_forever(int, char**) {
  (void)plat_readkey();
  for (;;) DELAY(1000);
}
// Asks whether a key waits, and never takes it.
int never_takes_the_key(int, char**) {
  for (;;) {
    int x = 0, y = 0;
    plat_mouse_getpos(x, y);
    if (!plat_keypressed()) plat_idle();
  }
}
int spins(int, char**) {
  (void)plat_readkey();
  static volatile unsigned long n = 0;
  for (;;) n = 1 - n;
}
int crashes(int, char**) {
  (void)plat_readkey();
  std::abort();
}
int leaves_at_once(int, char**) { std::_Exit(0); }
// Deals one card to two hands, then goes on reading.
int deals_a_card_twice(int, char**) {
  (void)plat_readkey();
  LG[1][1] = 1;
  CD[1][1][1] = 13;
  LG[2][1] = 1;
  CD[2][1][1] = 13;
  return reads_forever(0, nullptr);
}

TEST(StormWatch, JudgesEachKindOfRun) {
  struct Case {
    const char* name;
    int (*program)(int, char**);
    const char* failure;  // "" for a sound run
  } cases[] = {
      {"reads its input", reads_forever, ""},
      {"pauses 475 s without reading", pauses_as_long_as_an_auction, ""},
      {"waits forever without reading", waits_forever, "no input read for"},
      {"reads, and nothing changes", ignores_its_input, "the screen has not changed for"},
      {"leaves a key waiting forever", never_takes_the_key, "keys wait, none read for"},
      {"spins without waiting", spins, "no sign of life"},
      {"aborts", crashes, "signal 6"},
      {"ends on its own", leaves_at_once, "the program ended before the storm did"},
      {"deals a card twice", deals_a_card_twice, "the hands: card 1/13 in hands 1 and 2"},
  };
  for (const Case& c : cases) {
    const storm::Result r = run_seed(1, 3000, c.program, 3);
    if (*c.failure == '\0') {
      EXPECT_TRUE(r.ok) << c.name << ": " << r.failure;
    } else {
      EXPECT_FALSE(r.ok) << c.name;
      EXPECT_NE(r.failure.find(c.failure), std::string::npos) << c.name << ": " << r.failure;
    }
  }
}

// ---------------------------------------------------------------- the deal

class StormDeal : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    ASSERT_TRUE(fixture::deal("AKQJ.AKQJ.AKQ.AK", "T987.T987.JT9.QJ", "65.65432.8765.T9", "432..432.8765432"));
    for (int h = 1; h <= 4; ++h)
      for (int s = 1; s <= 4; ++s) {
        LG2[h][s] = LG[h][s];
        for (int k = 1; k <= LG[h][s]; ++k) CD2[h][s][k] = CD[h][s][k];
      }
    fill_all(PCARDS, false);
  }
  // Hand h plays its card (s, v) to place p of trick t, as the play does.
  static void play(i16 t, i16 p, i16 h, u8 s, i16 v) {
    CDRONDE[t][p] = CDPAIR{s, v};
    PCARDS[s][v] = true;
    DELET(h, s, v);
  }
};

TEST_F(StormDeal, TheChecksPassASoundDealAndItsPlay) {
  EXPECT_EQ(storm::hands_fault(), "");
  EXPECT_EQ(storm::deal_fault(), "");
  // West declares; trick 2 is led by East: East and South have played, West is next.
  LEADER = 4;
  SLRONDE = 1;
  TRL = 1;
  EXPECT_EQ(storm::play_fault(1), "");
  play(1, 1, 1, 1, 13);
  play(1, 2, 2, 1, 11);
  play(1, 3, 3, 1, 9);
  play(1, 4, 4, 1, 2);
  CDRONDE[1][5].COL = 2;  // the trick's winner leads the next
  SLRONDE = 2;
  TRL = 2;
  play(2, 1, 2, 2, 9);
  play(2, 2, 3, 2, 5);
  EXPECT_EQ(storm::play_fault(4), "");
  EXPECT_EQ(storm::hands_fault(), "");
}

TEST_F(StormDeal, TheChecksFindEachWayTheDealBreaks) {
  SLRONDE = 1;
  TRL = 1;
  struct Case {
    const char* name;
    void (*harm)();
    i16 hand;             // the hand to play next
    const char* deal;     // what deal_fault says, "" to skip
    const char* in_play;  // what play_fault says
  } cases[] = {
      {"a card lost", [] { DELET(1, 4, 13); }, 1, "hand 1 holds 12 cards", "card 4/13 lost"},
      {"a card played and still held", [] { PCARDS[4][13] = true; }, 2, "", "card 4/13 played and still held"},
      {"a card moved to another hand",
       [] {
         DELET(1, 4, 13);
         INSER(2, 4, 13);
       },
       1, "hand 1 holds 12 cards", "card 4/13 moved to hand 2"},
      {"a card in two hands", [] { INSER(2, 4, 13); }, 1, "card 4/13 in hands 1 and 2", "card 4/13 in hands 1 and 2"},
      {"a suit out of order",
       [] {
         CD[1][4][1] = 12;
         CD[1][4][2] = 13;
       },
       1, "hand 1 suit 4 not descending", "hand 1 suit 4 not descending"},
      {"a card played out of turn",
       [] {
         PCARDS[4][13] = true;
         DELET(1, 4, 13);
       },
       1, "", "1 cards played before place 1 of trick 1"},
      {"a card not following suit",
       [] {
         play(1, 1, 1, 1, 13);
         play(1, 2, 2, 2, 9);  // East has clubs
       },
       3, "", "card 2/9 of trick 1 place 2: hand 2 did not follow suit"},
      {"a card of another hand in the record",
       [] {
         play(1, 1, 1, 1, 13);
         play(1, 2, 2, 1, 11);
         CDRONDE[1][2] = CDPAIR{1, 9};  // South's club
       },
       3, "", "card 1/9 of trick 1 place 2 is not hand 2's played card"},
      {"a trick led by the wrong hand", [] { TRL = 2; }, 2, "", "trick 1 led by hand 2, not 1"},
  };
  for (const Case& c : cases) {
    SetUp();
    LEADER = 4;
    SLRONDE = 1;
    TRL = 1;
    c.harm();
    if (*c.deal) {
      EXPECT_NE(storm::deal_fault().find(c.deal), std::string::npos) << c.name << ": " << storm::deal_fault();
    }
    EXPECT_NE(storm::play_fault(c.hand).find(c.in_play), std::string::npos) << c.name << ": " << storm::play_fault(c.hand);
  }
}

TEST(StormAuction, EveryCallOfTheRecordMustHaveBeenLegal) {
  struct Case {
    std::vector<i16> calls;  // from the dealer
    const char* fault;
  } cases[] = {
      {{11, 1, 2, 0, 12}, ""},  // 1C X XX pass 1D
      {{0, 0, 0, 11, 0, 0, 0}, ""},
      {{11, 0, 11}, "call 3 (11) is not legal"},
      {{0, 1}, "call 2 (1) is not legal"},    // a double of nothing
      {{11, 1, 0, 2}, "call 4 (2) is not legal"},  // the doubler's partner redoubles
      {[] {
         std::vector<i16> v(44, 0);
         v[0] = 11;
         v.push_back(12);
         return v;
       }(),
       "call 45 (12) is not legal"},  // a bid in the record's last round
  };
  for (const Case& c : cases) {
    RESETVARS();
    BIDNUM = i16(c.calls.size());
    for (std::size_t n = 0; n < c.calls.size(); ++n) BD[i16(n / 4 + 1)][i16(n % 4 + 1)] = c.calls[n];
    EXPECT_EQ(storm::auction_fault(), c.fault) << c.calls.size() << " calls";
  }
}

// ---------------------------------------------------------------- the seams

TEST(StormSeams, TheBackEndTellsWhenTheProgramLastReadItsInput) {
  plat_headless_reset();
  plat_headless_key('a', 100);
  plat_headless_move(10, 10, 300);
  EXPECT_FALSE(plat_keypressed());  // at 1 ms: the keys read, none waiting
  PlatHeadlessReads r = plat_headless_reads();
  EXPECT_EQ(r.any, 1);
  EXPECT_EQ(r.keys, 1);
  EXPECT_EQ(r.waiting, 0);
  DELAY(200);  // the key arrives while nothing is read
  r = plat_headless_reads();
  EXPECT_EQ(r.any, 1);
  EXPECT_EQ(r.waiting, 1);
  EXPECT_TRUE(plat_keypressed());  // a key seen waiting is no read of the keys
  r = plat_headless_reads();
  EXPECT_GT(r.any, 200);
  EXPECT_EQ(r.keys, 1);
  EXPECT_EQ(plat_readkey(), 'a');
  r = plat_headless_reads();
  EXPECT_EQ(r.keys, r.any);
  EXPECT_EQ(r.waiting, 0);
  DELAY(200);
  int x = 0, y = 0;
  plat_mouse_getpos(x, y);  // the mouse is input too
  const PlatHeadlessReads m = plat_headless_reads();
  EXPECT_GT(m.any, r.any + 150);
  EXPECT_EQ(m.keys, r.keys);
  plat_headless_reset();
  EXPECT_EQ(plat_headless_reads().any, 0);
}

TEST(StormSeams, TheBackEndTellsTheBoxThePointerIsHeldTo) {
  plat_headless_reset();
  plat_initgraph(350);
  int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  plat_headless_pointer_box(x1, y1, x2, y2);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 349}));
  plat_mouse_setbox(556, 12, 628, 700);  // cut to the frame
  plat_headless_pointer_box(x1, y1, x2, y2);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({556, 12, 628, 349}));
  plat_mouse_setbox(1, 1, 639, 479);
  plat_headless_pointer_box(x1, y1, x2, y2);
  EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({0, 0, 639, 349}));
  plat_closegraph();
}

class Confined : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    char tmpl[] = "/tmp/zelvora_confine_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    top_ = tmpl;
    fs::create_directories(top_ / "root" / "sub");
    fs::create_directory(top_ / "outside");
    fs::create_directory_symlink(top_ / "outside", top_ / "root" / "link");
    fs::current_path(top_ / "root");
    plat_files_confine((top_ / "root").string());
  }
  void TearDown() override {
    plat_files_confine("");
    fs::current_path(old_);
    fs::remove_all(top_);
  }
  static bool save(const std::string& path) {
    PlatWordWriter w;
    return w.create(path) && w.write(1) && w.close();
  }
  fs::path old_, top_;
};

TEST_F(Confined, FilesAreWrittenAndTheDirectoryMovesOnlyInsideTheRoot) {
  const fs::path root = fs::canonical(top_ / "root");
  EXPECT_TRUE(save("a.spl"));
  EXPECT_TRUE(save("sub/b.spl"));
  EXPECT_TRUE(save((root / "c.spl").string()));
  for (const std::string& out : {std::string("../d.spl"), std::string("link/e.spl"), (top_ / "f.spl").string(),
                                 std::string("/tmp/zelvora_confine_g.spl"), std::string("sub/../../h.spl")})
    EXPECT_FALSE(save(out)) << out;
  EXPECT_TRUE(fs::is_empty(top_ / "outside"));
  EXPECT_FALSE(fs::exists(top_ / "d.spl") || fs::exists(top_ / "f.spl") || fs::exists(top_ / "h.spl"));
  EXPECT_FALSE(fs::exists("/tmp/zelvora_confine_g.spl"));

  EXPECT_EQ(plat_chdir("sub"), PLAT_DOS_OK);
  EXPECT_EQ(plat_chdir(".."), PLAT_DOS_OK);
  EXPECT_EQ(fs::current_path(), root);
  for (const char* out : {"..", "link", "/", "sub/../.."}) {
    EXPECT_EQ(plat_chdir(out), PLAT_DOS_ACCESS_DENIED) << out;
    EXPECT_EQ(fs::current_path(), root) << out;
  }
  EXPECT_EQ(plat_chdir("missing"), PLAT_DOS_PATH_NOT_FOUND);

  plat_files_confine("");
  EXPECT_EQ(plat_chdir(".."), PLAT_DOS_OK);
  EXPECT_TRUE(save("free.spl"));
}

}  // namespace
