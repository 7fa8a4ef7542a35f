// Every test runs headless and sends print jobs to a file, whether started by
// ctest or by hand: no test opens a window or reaches a real printer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
const bool kEnvironment = [] {
  ::setenv("ZELVORA_HEADLESS", "1", 1);
  ::setenv("ZELVORA_PRINTER_FILE", (std::string(ZELVORA_BINARY_DIR) + "/tests/printed_by_tests.txt").c_str(), 1);
  return true;
}();
}  // namespace

// Whatever ran before (all tests in one process, or each alone under ctest).
TEST(TestEnvironment, HeadlessAndPrintingIntoAFile) {
  const char* h = std::getenv("ZELVORA_HEADLESS");
  const char* p = std::getenv("ZELVORA_PRINTER_FILE");
  ASSERT_NE(h, nullptr);
  EXPECT_STREQ(h, "1");
  ASSERT_NE(p, nullptr);
  EXPECT_NE(std::string(p).find("printed_by_tests"), std::string::npos) << p;
}
