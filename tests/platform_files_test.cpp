/*
 * Checks the platform file layer against the real file system: saving and loading 16-bit words,
 * finding and naming .spl files, changing directory and joining paths. The fixture gives a test
 * its own temporary directory and makes it current, so the tests can use bare file names. The save
 * tests share one pattern: put an old file in place, save over it or break off the save, then
 * compare both the bytes and the directory listing. The bytes show whether the old file survived,
 * and the listing shows whether a temporary file was left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/vars.h"
#include "platform/files.h"
#include "platform/clock.h"
#include "platform/headless.h"

namespace fs = std::filesystem;

namespace {

class Files : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    // Kept so that TearDown can leave the temporary directory before deleting it.
    old_ = fs::current_path();
    // mkdtemp writes the generated name over the X characters, so this has to be a writable array
    // and not a pointer to a literal.
    char tmpl[] = "/tmp/zelvora_files_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // A file that cannot be opened gives an empty string, the same as an empty file, so a check for
  // presence needs listing().
  static std::string bytes(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static void put(const std::string& path, const std::string& data) {
    // The stream is a temporary object, closed at the end of this statement, so the data is in the
    // file before the next line of a test runs.
    std::ofstream(path, std::ios::binary) << data;
  }
  // Everything in the directory, so a leftover temporary file shows.
  std::vector<std::string> listing() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
    // Directory iteration has no defined order, and the tests compare whole vectors.
    std::sort(out.begin(), out.end());
    return out;
  }
  fs::path old_, dir_;
};

TEST_F(Files, WordsRoundTripAsLittleEndian) {
  const std::vector<std::int16_t> words = {0, 1, -1, 32767, -32768, 0x1234, 31};
  {
    PlatWordWriter w;
    ASSERT_TRUE(w.create("deal.spl"));
    for (auto v : words) ASSERT_TRUE(w.write(v));
    ASSERT_TRUE(w.close());
  }
  // The length 14 is needed because the data starts with a zero byte, which would otherwise end
  // the string at once. The low byte comes first: 0x1234 is stored as 34 12, and -32768 as 00 80.
  EXPECT_EQ(bytes("deal.spl"), std::string("\x00\x00\x01\x00\xFF\xFF\xFF\x7F\x00\x80\x34\x12\x1F\x00", 14));
  PlatWordReader r;
  ASSERT_TRUE(r.open("deal.spl"));
  std::vector<std::int16_t> back;
  std::int16_t v = 0;
  // eof() has to turn true right after the seventh word, without a failed read first, or the
  // assertion in the loop stops the test.
  while (!r.eof()) {
    ASSERT_TRUE(r.read(v));
    back.push_back(v);
  }
  EXPECT_EQ(back, words);
  // Reading past a clean end fails but is not held against the file: close() still succeeds,
  // unlike after the half word in HalfAWordAtTheEndIsAnError.
  EXPECT_FALSE(r.read(v));
  EXPECT_TRUE(r.close());
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
}

TEST_F(Files, ReplacingGoesThroughATemporaryFileInTheSameDirectory) {
  put("deal.spl", "old");
  PlatWordWriter w;
  ASSERT_TRUE(w.create(dir_.string() + "/deal.spl"));
  ASSERT_TRUE(w.write(7));
  EXPECT_EQ(bytes("deal.spl"), "old");  // untouched until the close
  // The two entries are the old file and the temporary one, which sits beside the target while the
  // writer is open.
  EXPECT_EQ(listing().size(), 2u);
  ASSERT_TRUE(w.close());
  EXPECT_EQ(bytes("deal.spl"), std::string("\x07\x00", 2));
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
  EXPECT_FALSE(w.write(1));  // closed
}

TEST_F(Files, ASaveThatFailsHalfwayLeavesTheOldFile) {
  put("deal.spl", std::string(174, 'x'));
  // The file system refuses more than 100 bytes: a real write failure.
  ::signal(SIGXFSZ, SIG_IGN);
  // By default SIGXFSZ kills the process; ignored, it lets the write return an error instead. The
  // old limit is kept because it applies to the whole process, including later tests.
  rlimit old{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
  rlimit small = old;
  // Lowering just the soft limit leaves the hard one alone, so the old value can be set again
  // without privileges.
  small.rlim_cur = 100;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  bool wrote_all = true;
  bool closed = true;
  {
    PlatWordWriter w;
    // EXPECT and not ASSERT, since an early return here would skip restoring the limit and the
    // signal.
    EXPECT_TRUE(w.create("deal.spl"));
    // write() stands before the && so that it is still called after a failure. The 1000 words are
    // 2000 bytes, far over the limit of 100, and at least one write has to report it before
    // close() does.
    for (int i = 0; i < 1000; ++i) wrote_all = w.write(std::int16_t(i)) && wrote_all;
    closed = w.close();
  }
  ::setrlimit(RLIMIT_FSIZE, &old);
  ::signal(SIGXFSZ, SIG_DFL);
  EXPECT_FALSE(wrote_all);
  EXPECT_FALSE(closed);
  EXPECT_EQ(bytes("deal.spl"), std::string(174, 'x'));
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
}

TEST_F(Files, ASaveDroppedWithoutCloseLeavesTheOldFile) {
  put("deal.spl", "old");
  {
    PlatWordWriter w;
    ASSERT_TRUE(w.create("deal.spl"));
    // The 1000 bytes are never closed, so the end of the block destroys an unfinished writer,
    // which must discard its temporary file.
    for (int i = 0; i < 500; ++i) w.write(1);
  }
  EXPECT_EQ(bytes("deal.spl"), "old");
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
}

TEST_F(Files, TheCloseButtonDuringASaveLeavesTheOldFileAndNoTemporaryOne) {
  put("deal.spl", "old");
  plat_headless_reset();
  // The statement runs in a child process that shares the directory but not the current path. The
  // loop never ends by itself, so the writer never goes out of scope and its destructor cannot do
  // the cleaning up. As the child has already moved to /, the bare name deal.spl would no longer
  // lead to this directory either.
  EXPECT_EXIT(
      {
        PlatWordWriter w;
        if (!w.create("deal.spl") || !w.write(1)) std::abort();
        if (::chdir("/") != 0) std::abort();  // the way out makes the start-up directory current first
        plat_headless_close(5);
        for (;;) plat_idle();
      },
      ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(bytes("deal.spl"), "old");
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
}

TEST_F(Files, OnlyRegularFilesAreOpened) {
  fs::create_directory("sub.spl");
  ASSERT_EQ(::mkfifo("pipe.spl", 0600), 0);
  PlatWordReader r;
  EXPECT_FALSE(r.open("sub.spl"));
  EXPECT_FALSE(r.open("pipe.spl"));  // and does not hang waiting for a writer
  EXPECT_FALSE(r.open("missing.spl"));
  PlatWordWriter w;
  EXPECT_FALSE(w.create("sub.spl"));
  EXPECT_FALSE(w.create("pipe.spl"));
  EXPECT_FALSE(w.create("nodir/x.spl"));
  // After a failed create() the writer is not open, so writing and closing fail too.
  EXPECT_FALSE(w.write(1));
  EXPECT_FALSE(w.close());
}

TEST_F(Files, HalfAWordAtTheEndIsAnError) {
  // Three bytes make one word, 05 00 = 5, and a stray 07. With that byte left eof() stays false,
  // the next read fails, and close() reports the error as well.
  put("odd.spl", std::string("\x05\x00\x07", 3));
  PlatWordReader r;
  ASSERT_TRUE(r.open("odd.spl"));
  std::int16_t v = 0;
  EXPECT_TRUE(r.read(v));
  EXPECT_EQ(v, 5);
  EXPECT_FALSE(r.eof());
  EXPECT_FALSE(r.read(v));
  EXPECT_FALSE(r.close());
}

TEST_F(Files, DealFileListing) {
  std::vector<std::string> names;
  EXPECT_EQ(plat_find_spl(names), PLAT_DOS_NO_MORE_FILES);
  EXPECT_TRUE(names.empty());
  // The first four names qualify: one to eight characters before the extension, in upper or lower
  // case. The others have nine characters, none, or another extension.
  for (const char* n : {"b.spl", "A.SPL", "c.Spl", "12345678.spl", "123456789.spl", ".spl", "x.splx", "x.sp",
                        "notes.txt"})
    put(n, "");
  fs::create_directory("dir.spl");
  ASSERT_EQ(::mkfifo("pipe.spl", 0600), 0);
  fs::create_symlink("b.spl", "link.spl");  // not opened, so not listed either
  fs::create_symlink("dir.spl", "dlink.spl");
  EXPECT_EQ(plat_find_spl(names), PLAT_DOS_OK);
  // The order is part of the result, and the names keep their own case.
  EXPECT_EQ(names, (std::vector<std::string>{"12345678.spl", "A.SPL", "b.spl", "c.Spl"}));
}

// A current directory that may be entered but not read is access denied, not
// a directory that is not there. Root reads every directory, so the listing
// runs as nobody.
TEST_F(Files, ADirectoryThatCannotBeReadGivesAccessDenied) {
  fs::create_directory("locked");
  // Execute permission lets a process enter the directory; without read permission it cannot list
  // it.
  fs::permissions("locked", fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec);
  // mkdtemp gives access to the owner alone, so another user needs execute permission here to
  // reach locked.
  fs::permissions(dir_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
  // The group is changed before the user, because a process that has given up root may no longer
  // change its group. The listing's result becomes the exit code, while 100 and 101 mark a failed
  // preparation.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) std::_Exit(100);
        if (::chdir((dir_ / "locked").c_str()) != 0) std::_Exit(101);
        std::vector<std::string> names;
        std::_Exit(plat_find_spl(names));
      },
      ::testing::ExitedWithCode(PLAT_DOS_ACCESS_DENIED), "");
  // Without this, a test not run as root could not read the directory to remove it.
  fs::permissions("locked", fs::perms::owner_all);
}

TEST_F(Files, ASymbolicLinkIsNeitherReadNorWrittenThrough) {
  put("real.spl", std::string("\x05\x00", 2));
  fs::create_symlink("real.spl", "link.spl");
  PlatWordReader r;
  EXPECT_FALSE(r.open("link.spl"));
  PlatWordWriter w;
  EXPECT_FALSE(w.create("link.spl"));
  // The refused save must neither replace the link with a plain file nor touch the file it points
  // to.
  EXPECT_TRUE(fs::is_symlink("link.spl"));
  EXPECT_EQ(bytes("real.spl"), std::string("\x05\x00", 2));
  EXPECT_EQ(listing(), (std::vector<std::string>{"link.spl", "real.spl"}));
}

// The test seam: writes fail once the given number of bytes has gone out.
TEST_F(Files, TheWriteSeamFailsASaveHalfway) {
  put("deal.spl", "old");
  // Three bytes are one and a half words of the 20 bytes written below. The setting outlives the
  // writer, so -1 turns it off again before the second save.
  plat_files_fail_writes_after(3);
  PlatWordWriter w;
  ASSERT_TRUE(w.create("deal.spl"));
  for (int i = 0; i < 10; ++i) w.write(std::int16_t(i));
  EXPECT_FALSE(w.close());
  plat_files_fail_writes_after(-1);
  EXPECT_EQ(bytes("deal.spl"), "old");
  EXPECT_EQ(listing(), std::vector<std::string>{"deal.spl"});
  // The same writer object can start a new save after a failed one.
  ASSERT_TRUE(w.create("deal.spl"));
  ASSERT_TRUE(w.write(1));
  EXPECT_TRUE(w.close());
  EXPECT_EQ(bytes("deal.spl"), std::string("\x01\x00", 2));
}

TEST_F(Files, DealFileNames) {
  for (const char* n : {"a.spl", "ABCDEFGH.SPL", "my deal.Spl", "..spl", "x y.sPl"}) EXPECT_TRUE(plat_is_spl_name(n)) << n;
  for (const char* n : {"", ".spl", "ABCDEFGHI.spl", "a/b.spl", "a.sp", "a.splx", "a.spl/"})
    EXPECT_FALSE(plat_is_spl_name(n)) << n;
  // The string has seven characters with a zero byte as the second. A C function would see just
  // "a", so the name is refused although its length and extension fit.
  EXPECT_FALSE(plat_is_spl_name(std::string("a\0b.spl", 7)));
}

TEST_F(Files, DirectoryChangesGiveDosCodes) {
  put("file", "");
  EXPECT_EQ(plat_chdir("nowhere"), PLAT_DOS_PATH_NOT_FOUND);
  EXPECT_EQ(plat_chdir("file"), PLAT_DOS_PATH_NOT_FOUND);
  EXPECT_EQ(plat_chdir(""), PLAT_DOS_PATH_NOT_FOUND);
  // Longer than Linux accepts for a path, and reported like a missing directory.
  EXPECT_EQ(plat_chdir(std::string(5000, 'a')), PLAT_DOS_PATH_NOT_FOUND);
  // Root passes permission checks, so this case would not fail for it.
  if (::geteuid() != 0) {
    fs::create_directory("locked");
    fs::permissions("locked", fs::perms::none);
    EXPECT_EQ(plat_chdir("locked"), PLAT_DOS_ACCESS_DENIED);
    fs::permissions("locked", fs::perms::owner_all);
  }
  fs::create_directory("sub");
  EXPECT_EQ(plat_chdir("sub"), PLAT_DOS_OK);
  // The current directory comes back with symbolic links resolved, so the expected path is made
  // canonical too.
  EXPECT_EQ(plat_getcwd(), fs::canonical(dir_ / "sub").string());
  EXPECT_EQ(plat_chdir(".."), PLAT_DOS_OK);
}

TEST_F(Files, PathsAreJoinedWithASlash) {
  EXPECT_EQ(plat_join_path("/home/z", "prefs.zlv"), "/home/z/prefs.zlv");
  // The root already ends in a slash and must not get a second one; an empty directory adds none,
  // which keeps the path relative.
  EXPECT_EQ(plat_join_path("/", "prefs.zlv"), "/prefs.zlv");
  EXPECT_EQ(plat_join_path("", "prefs.zlv"), "prefs.zlv");
}

}  // namespace
