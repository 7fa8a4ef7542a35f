#include "ui/diskfile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "dealfile_fixture.h"
#include "game/vars.h"
#include "platform/files.h"
#include "platform/random.h"
#include "ui/menus.h"

namespace {

namespace fs = std::filesystem;
using fixture::DealState;
using fixture::deal_state;
using fixture::file_bytes;
using fixture::file_words;
using fixture::put_words;
using Words = std::vector<std::int16_t>;

class DealFile : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  void TearDown() override { plat_files_fail_writes_after(-1); }

  // The words SAVECARDS writes for deal A.
  Words words_of_a() {
    EXPECT_TRUE(fixture::deal_a());
    bool err = true;
    SAVECARDS("A", err);
    EXPECT_FALSE(err);
    return file_words("A.spl");
  }
  static bool read(const std::string& name) {
    bool err = false;
    READCARDS(name, err);
    return !err;
  }

  fixture::TempCwd cwd_;
};

// Builds a file from its header and sixteen groups (N, O, Z, W; clubs first),
// each with its right check word.
Words file_of(int nr, int board, int dealer, const std::vector<std::vector<int>>& groups) {
  Words w{std::int16_t(nr), std::int16_t(board), std::int16_t(dealer)};
  for (const auto& g : groups) {
    int check = int(g.size()) + 2;
    w.push_back(std::int16_t(g.size()));
    for (int v : g) {
      w.push_back(std::int16_t(v));
      check += v;
    }
    w.push_back(std::int16_t(check));
  }
  return w;
}

// Deal B's shape (each seat one whole suit) as groups: seat h holds suit 5 - h.
std::vector<std::vector<int>> one_suit_each() {
  std::vector<std::vector<int>> g(16);
  for (int h = 1; h <= 4; ++h) g[(h - 1) * 4 + (4 - h)] = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  return g;
}

TEST_F(DealFile, TheFileHoldsTheDealWordForWord) {
  const Words w = words_of_a();
  ASSERT_EQ(file_bytes("A.spl").size(), 174u);
  EXPECT_EQ(Words(w.begin(), w.begin() + 3), (Words{37, 12, 3}));
  EXPECT_EQ(Words(w.begin() + 3, w.begin() + 8), (Words{3, 13, 12, 1, 31}));  // North's clubs A K 2
  // West's spades, the last group but for nothing: a void is 0 and its check word 2.
  EXPECT_EQ(Words(w.end() - 2, w.end()), (Words{0, 2}));
  EXPECT_EQ(cwd_.listing(), std::vector<std::string>{"A.spl"});
}

TEST_F(DealFile, ADealSavedAndReadBackIsTheSameDeal) {
  for (auto make : {fixture::deal_a, fixture::deal_b}) {
    ASSERT_TRUE(make());
    const DealState saved = deal_state();
    bool err = true;
    SAVECARDS("ROUND_1", err);
    ASSERT_FALSE(err);
    // Another deal in play, and a holder table that names nobody.
    ASSERT_TRUE(make == fixture::deal_a ? fixture::deal_b() : fixture::deal_a());
    fill_all(CDHAND, u8(0));
    ASSERT_TRUE(read("ROUND_1.spl"));
    EXPECT_TRUE(deal_state() == saved);
    EXPECT_TRUE(fixture::deal_is_whole());
  }
}

TEST_F(DealFile, ANameListedInAnyCaseIsRead) {
  const Words w = words_of_a();
  put_words("lower.SpL", w);
  ASSERT_TRUE(fixture::deal_b());
  EXPECT_TRUE(read("lower.SpL"));
  EXPECT_EQ(SPELNR, 37);
}

// A count above 13 is cut to 13 and the word after the 13th card is then the
// group's check word; the deal is still read.
TEST_F(DealFile, ACountAboveThirteenIsCut) {
  auto g = one_suit_each();
  Words w = file_of(9, 4, 2, g);
  w[3 + 3 * 2] = 14;  // North's spades: the fourth group, after three voids of two words
  put_words("CUT.spl", w);
  ASSERT_TRUE(fixture::deal_a());
  ASSERT_TRUE(read("CUT.spl"));
  EXPECT_EQ(LG[1][4], 13);
  EXPECT_EQ(SPELNR, 9);
  EXPECT_TRUE(fixture::deal_is_whole());
}

// Every damaged or hostile file is reported and leaves the deal in play as it was.
TEST_F(DealFile, ADamagedFileLeavesTheDealInPlay) {
  const Words good = words_of_a();
  // The groups of deal A's file, for the cases that need a different but
  // well-formed file.
  struct Case {
    const char* what;
    std::function<void()> make;  // writes BAD.spl (or what stands there)
  };
  auto words = [](const Words& w) { return [w] { put_words("BAD.spl", w); }; };
  auto changed = [&](std::size_t at, std::int16_t v) {
    Words w = good;
    w[at] = v;
    return words(w);
  };
  auto groups = one_suit_each();
  auto with = [&](auto change) {
    auto g = groups;
    change(g);
    return words(file_of(9, 4, 2, g));
  };
  const Case cases[] = {
      {"empty", words({})},
      {"cut after 86 words", words(Words(good.begin(), good.begin() + 86))},
      {"cut after the header", words(Words(good.begin(), good.begin() + 3))},
      {"half a word at the end", [&] { fixture::put_bytes("BAD.spl", file_bytes("A.spl").substr(0, 173)); }},
      {"wrong check word", changed(good.size() - 1, 3)},
      {"a card one lower, check word kept", changed(5, 11)},
      {"deal number 0", changed(0, 0)},
      {"deal number 100", changed(0, 100)},
      {"board 0", changed(1, 0)},
      {"board 17", changed(1, 17)},
      {"dealer 0", changed(2, 0)},
      {"dealer 5", changed(2, 5)},
      {"negative count", changed(3, -1)},
      {"huge count", changed(3, 32767)},
      {"card value 14", with([](auto& g) { g[3][0] = 14; })},
      {"card value 0", with([](auto& g) { g[3][12] = 0; })},
      {"card value -13", with([](auto& g) { g[3][12] = -13; })},
      // North's ace of spades also with East instead of East's two of hearts.
      {"duplicate card", with([](auto& g) {
         g[6].pop_back();
         g[7] = {13};
       })},
      {"12 cards in a seat, 14 in another", with([](auto& g) {
         g[3].pop_back();
         g[7].push_back(1);
       })},
      {"unsorted suit", with([](auto& g) { std::swap(g[3][0], g[3][1]); })},
      {"a card twice in a suit", with([](auto& g) {
         g[3][1] = 13;
         g[7] = {12};
         g[6].pop_back();
       })},
      {"a directory named BAD.spl", [] { fs::create_directory("BAD.spl"); }},
      {"a FIFO named BAD.spl", [] { ASSERT_EQ(::mkfifo("BAD.spl", 0600), 0); }},
      {"a link to a good file", [] { fs::create_symlink("A.spl", "BAD.spl"); }},
      {"a link to nowhere", [] { fs::create_symlink("nowhere.spl", "BAD.spl"); }},
      {"no such file", [] {}},
      {"unreadable", [&] {
         put_words("BAD.spl", good);
         fs::permissions("BAD.spl", fs::perms::none);
         if (::geteuid() == 0) fs::remove("BAD.spl");  // root reads it all the same
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::error_code ec;
    fs::remove("BAD.spl", ec);
    c.make();
    ASSERT_TRUE(fixture::deal_b());
    const DealState before = deal_state();
    EXPECT_FALSE(read("BAD.spl"));
    EXPECT_TRUE(deal_state() == before);
  }
}

// A name that is not a listed deal file's is not opened, whatever stands there.
TEST_F(DealFile, OnlyADealFileNameIsRead) {
  const Words good = words_of_a();
  fs::create_directory("sub");
  put_words("sub/IN.spl", good);
  put_words("plain", good);
  put_words("NINECHARS.spl", good);
  for (const char* name : {"", "plain", "sub/IN.spl", "./A.spl", "NINECHARS.spl", ".spl", "A.splx"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(fixture::deal_b());
    const DealState before = deal_state();
    EXPECT_FALSE(read(name));
    EXPECT_TRUE(deal_state() == before);
  }
}

TEST_F(DealFile, ASaveThatFailsHalfwayKeepsTheOldFile) {
  const Words old = words_of_a();
  ASSERT_TRUE(fixture::deal_b());
  for (long budget : {0L, 1L, 100L, 172L, 173L}) {
    SCOPED_TRACE(budget);
    plat_files_fail_writes_after(budget);
    bool err = false;
    SAVECARDS("A", err);
    plat_files_fail_writes_after(-1);
    EXPECT_TRUE(err);
    EXPECT_EQ(file_words("A.spl"), old);
    EXPECT_EQ(cwd_.listing(), std::vector<std::string>{"A.spl"});
  }
  // A new file that fails leaves nothing behind.
  plat_files_fail_writes_after(50);
  bool err = false;
  SAVECARDS("NEW", err);
  plat_files_fail_writes_after(-1);
  EXPECT_TRUE(err);
  EXPECT_EQ(cwd_.listing(), std::vector<std::string>{"A.spl"});
  // And with room again the save goes through.
  SAVECARDS("A", err);
  EXPECT_FALSE(err);
  EXPECT_EQ(file_words("A.spl")[0], 5);
}

TEST_F(DealFile, ASaveOnlyReplacesARegularFile) {
  const Words old = words_of_a();
  put_words("TARGET.spl", old);
  fs::create_directory("DIR.spl");
  fs::create_symlink("TARGET.spl", "LINK.spl");
  ASSERT_EQ(::mkfifo("PIPE.spl", 0600), 0);
  ASSERT_TRUE(fixture::deal_b());
  for (const char* name : {"DIR", "LINK", "PIPE"}) {
    SCOPED_TRACE(name);
    bool err = false;
    SAVECARDS(name, err);
    EXPECT_TRUE(err);
  }
  EXPECT_TRUE(fs::is_directory("DIR.spl"));
  EXPECT_TRUE(fs::is_symlink("LINK.spl"));
  EXPECT_EQ(file_words("TARGET.spl"), old);  // nothing written through the link
  EXPECT_EQ(cwd_.listing(), (std::vector<std::string>{"A.spl", "DIR.spl", "LINK.spl", "PIPE.spl", "TARGET.spl"}));
}

TEST_F(DealFile, DealNames) {
  struct Case {
    const char* name;
    bool ok;
  } cases[] = {
      {"A", true},        {"ABCDEFGH", true}, {"DEAL_07", true}, {"_", true},    {"", false},
      {"ABCDEFGHI", false}, {"abc", false},   {"A.B", false},    {"../X", false}, {"A/B", false},
      {"A B", false},     {"-X", false},      {"X:", false},
  };
  ASSERT_TRUE(fixture::deal_a());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DEALNAME_OK(c.name), c.ok);
    bool err = !c.ok;
    SAVECARDS(c.name, err);
    EXPECT_EQ(err, !c.ok);
    EXPECT_EQ(fs::exists(std::string(c.name) + ".spl"), c.ok);
  }
  EXPECT_FALSE(fs::exists("../X.spl"));
}

// A deal that is not whole is not saved: the file would not read back.
TEST_F(DealFile, AnIncompleteDealIsNotSaved) {
  ASSERT_TRUE(fixture::deal_a());
  LG[2][1] = 1;
  bool err = false;
  SAVECARDS("HALF", err);
  EXPECT_TRUE(err);
  EXPECT_FALSE(fs::exists("HALF.spl"));
}

// Random damage to good files: never a crash, and the deal in play changes
// only for a file that is whole and good.
TEST_F(DealFile, RandomMutationsOfGoodFiles) {
  std::mt19937 rng(20240628);
  auto pick = [&rng](int n) { return int(rng() % unsigned(n)); };
  plat_seed(3);
  int accepted = 0, rejected = 0;
  for (int d = 0; d < 60; ++d) {
    MENU_SHUFFLE(true);
    SPELNR = i16(1 + pick(99));
    KWETS = i16(1 + pick(16));
    OHAND = i16(1 + pick(4));
    bool err = true;
    SAVECARDS("GOOD", err);
    ASSERT_FALSE(err);
    const DealState shuffled = deal_state();
    const Words good = file_words("GOOD.spl");
    for (int m = 0; m < 40; ++m) {
      Words w = good;
      std::string bytes;
      const int kind = pick(8);
      if (kind == 0) {  // a few bytes flipped
        std::string b = file_bytes("GOOD.spl");
        for (int k = 1 + pick(4); k > 0; --k) b[std::size_t(pick(int(b.size())))] ^= char(1 + pick(255));
        bytes = b;
      } else if (kind == 1) {  // cut anywhere
        bytes = file_bytes("GOOD.spl").substr(0, std::size_t(pick(174)));
      } else if (kind == 2) {  // a word set to a small value
        w[std::size_t(pick(int(w.size())))] = std::int16_t(pick(20) - 2);
      } else if (kind == 3) {  // two words swapped
        std::swap(w[std::size_t(pick(int(w.size())))], w[std::size_t(pick(int(w.size())))]);
      } else if (kind == 4) {  // a word taken out
        w.erase(w.begin() + pick(int(w.size())));
      } else if (kind == 5) {  // a word put in
        w.insert(w.begin() + pick(int(w.size()) + 1), std::int16_t(pick(16)));
      } else if (kind == 6) {  // any word anywhere
        w[std::size_t(pick(int(w.size())))] = std::int16_t(rng());
      }  // kind 7: the good file itself
      if (bytes.empty() && kind > 1) {
        fixture::put_words("MUT.spl", w);
      } else {
        fixture::put_bytes("MUT.spl", bytes);
      }
      ASSERT_TRUE(fixture::deal_a());
      const DealState before = deal_state();
      const bool ok = read("MUT.spl");
      if (!ok) {
        ++rejected;
        ASSERT_TRUE(deal_state() == before) << "kind " << kind;
        continue;
      }
      ++accepted;
      // What was read is a whole deal, and it is the file's: saved again, it
      // gives the file's words.
      ASSERT_TRUE(fixture::deal_is_whole()) << "kind " << kind;
      bool e = true;
      SAVECARDS("AGAIN", e);
      ASSERT_FALSE(e);
      const Words again = file_words("AGAIN.spl");
      const Words read_words = file_words("MUT.spl");
      ASSERT_GE(read_words.size(), again.size());
      EXPECT_EQ(again, Words(read_words.begin(), read_words.begin() + std::ptrdiff_t(again.size())));
      if (kind == 7) {
        EXPECT_TRUE(deal_state() == shuffled);
      }
    }
  }
  EXPECT_GT(accepted, 60);
  EXPECT_GT(rejected, 1500);
}

}  // namespace
