/*
 * Checks printing and process spawning against the real filesystem and real child processes. Each
 * test gets a fresh temporary directory, and the environment it changes is put back afterwards.
 * Output is captured either through ZELVORA_PRINTER_FILE or by shell scripts that take the place
 * of lp and lpstat on the PATH. Written lines and form feeds gather into a job, which
 * plat_printer_end sends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "game/vars.h"
#include "platform/printer.h"

namespace fs = std::filesystem;

namespace {

class Printer : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    // mkdtemp replaces the X's in place, so this must be a writable array.
    char tmpl[] = "/tmp/zelvora_print_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    const char* p = std::getenv("PATH");
    path_ = p ? p : "";
    const char* f = std::getenv("ZELVORA_PRINTER_FILE");
    file_ = f ? f : "";
    ::unsetenv("ZELVORA_PRINTER_FILE");
  }
  // The tests after these still print into the file, never to a real printer.
  void TearDown() override {
    ::setenv("PATH", path_.c_str(), 1);
    // SetUp stores an unset and an empty variable both as "", so either one comes back as unset.
    if (file_.empty())
      ::unsetenv("ZELVORA_PRINTER_FILE");
    else
      ::setenv("ZELVORA_PRINTER_FILE", file_.c_str(), 1);
    fs::remove_all(dir_);
  }
  std::string file_;
  static std::string slurp(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A stand-in for a CUPS command, first on the PATH.
  void fake(const std::string& name, const std::string& body) {
    const fs::path p = dir_ / name;
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it can run.
    std::ofstream(p) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(p, fs::perms::owner_all);
    ::setenv("PATH", (dir_.string() + ":" + path_).c_str(), 1);
  }
  fs::path dir_;
  std::string path_;
};

TEST_F(Printer, TheFileSeamGetsTheExactStream) {
  const fs::path out = dir_ / "printed.txt";
  ::setenv("ZELVORA_PRINTER_FILE", out.c_str(), 1);
  EXPECT_TRUE(plat_printer_ready());
  plat_printer_write("      SPEL  1");
  plat_printer_write("");
  EXPECT_EQ(plat_printer_end(), 0);
  plat_printer_formfeed();
  EXPECT_EQ(plat_printer_end(), 0);
  EXPECT_EQ(plat_printer_end(), 0);  // an empty job sends nothing
  // The second job appends to the first: text and newline, a bare newline for the empty line, then
  // the form feed without a newline.
  EXPECT_EQ(slurp(out), "      SPEL  1\n\n\f");
  ::setenv("ZELVORA_PRINTER_FILE", (dir_ / "no/such/dir").c_str(), 1);
  EXPECT_FALSE(plat_printer_ready());
}

TEST_F(Printer, OneJobGoesToLpWithAFixedArgumentList) {
  const fs::path got = dir_ / "job.txt";
  // Each argument is recorded with a bar after it, so "-s|" below means exactly one argument.
  fake("lp", "printf '%s|' \"$@\" > '" + got.string() + ".args'; cat > '" + got.string() + "'; exit 0");
  plat_printer_write("a");
  plat_printer_write("b; rm -rf /");
  EXPECT_EQ(plat_printer_end(), 0);
  EXPECT_EQ(slurp(got), "a\nb; rm -rf /\n");
  EXPECT_EQ(slurp(got.string() + ".args"), "-s|");
  fake("lp", "cat > /dev/null; exit 3");
  plat_printer_formfeed();
  EXPECT_EQ(plat_printer_end(), 3);  // the failure comes back to the caller
}

TEST_F(Printer, ReadyMeansADefaultDestination) {
  fake("lpstat", "echo 'system default destination: office'");
  EXPECT_TRUE(plat_printer_ready());
  // This still contains "system default destination", but without the colon.
  fake("lpstat", "echo 'no system default destination'");
  EXPECT_FALSE(plat_printer_ready());
  // The right text does not count when the command fails.
  fake("lpstat", "echo 'system default destination: office'; exit 1");
  EXPECT_FALSE(plat_printer_ready());
  fake("lpstat", "[ \"$LC_ALL\" = C ] && [ \"$1\" = -d ] && echo 'system default destination: x'");
  EXPECT_TRUE(plat_printer_ready());
}

TEST_F(Printer, SpawnReportsStatusAndNeverUsesAShell) {
  std::string out;
  EXPECT_EQ(plat_spawn({"cat"}, "hello", &out), 0);
  EXPECT_EQ(out, "hello");
  EXPECT_EQ(plat_spawn({"false"}, ""), 1);
  EXPECT_EQ(plat_spawn({"zelvora-no-such-command"}, "x"), 127);
  // The arguments arrive unexpanded.
  EXPECT_EQ(plat_spawn({"echo", "$HOME;", "*"}, "", &out), 0);
  EXPECT_EQ(out, "$HOME; *\n");
  // A command that reads nothing does not end this program with a broken pipe.
  EXPECT_EQ(plat_spawn({"true"}, std::string(1 << 20, 'x')), 0);
}

}  // namespace
