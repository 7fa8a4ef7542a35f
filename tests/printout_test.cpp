// The printed deal: the page as it reaches the printer (through the printer's
// file seam), the not-ready box and the form feed.
#include "ui/printout.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "auction_fixture.h"
#include "deal_fixture.h"
#include "printer_fixture.h"
#include "screen_fixture.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"

namespace {

using fixture::call_code;

// East holds no clubs.
const char* const kHands[4] = {"AKQ2.K2.Q54.J532", "JT9.AQJT43.KJ32.", "8765.98.AT6.AQ98", "43.765.987.KT764"};

// Dealer South, every round a bid by each of North and South until five
// diamonds, doubled by East: the calls reach line 18 of the page.
std::vector<std::string> long_auction() {
  const char* bids[] = {"1C", "1D", "1H", "1S", "1NT", "2C", "2D", "2H", "2S", "2NT", "3C",
                        "3D", "3H", "3S", "3NT", "4C", "4D", "4H", "4S", "4NT", "5C", "5D"};
  std::vector<std::string> calls;
  for (int r = 0; r < 11; ++r) {
    calls.push_back(bids[2 * r]);
    calls.push_back("P");
    calls.push_back(bids[2 * r + 1]);
    calls.push_back(r == 10 ? "X" : "P");
  }
  calls.insert(calls.end(), {"P", "P", "P"});
  return calls;
}

// The top of the not-ready box, where the print question is.
int box_top() { return TABLEY1 + TABLESIZEY + 16 + 2 * CARDY; }

class Printout : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    screen::open();
    ASSERT_TRUE(fixture::deal(kHands[0], kHands[1], kHands[2], kHands[3]));
  }
  void TearDown() override { SETMOUSEBOX(1, 1, 639, 479); }

  // The auction into the record from the dealer on; every other cell holds a
  // bid of an earlier deal, which the page must not show.
  static void record(BIDS& bd, i16 dealer, const std::vector<std::string>& calls) {
    fill_all(bd, i16(33));
    OHAND = dealer;
    int n = 0;
    for (const auto& c : calls) {
      bd[n / 4 + 1][n % 4 + 1] = i16(call_code(c));
      ++n;
    }
  }
  static std::vector<std::string> split(const std::string& s) {
    std::vector<std::string> v;
    std::istringstream in(s);
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  // A deal as it stands after its play: board, contract, declarer and tricks.
  static void played(i16 nr, i16 kwets, i16 bidv, i16 leader, i16 tricks, bool vul, bool dbl = false,
                     bool rdbl = false) {
    SPELNR = nr;
    KWETS = kwets;
    BIDV = bidv;
    LEADER = leader;
    SLAGEN = tricks;
    KHAND[leader] = vul;
    DBF = dbl;
    RDF = rdbl;
  }

  fixture::PrinterSeam printer;
};

// Four hearts by East made exactly, not vulnerable; East's void clubs.
TEST_F(Printout, APlayedDeal) {
  record(BD, EAST, {"1H", "P", "2H", "P", "4H", "P", "P", "P"});
  played(5, 2, 43, EAST, 10, false);
  PRINT();
  const std::vector<std::string> page = {
      "      SPEL  5                                                     ",
      "       O/ NZ                                                      ",
      "                                              HET BIEDEN:         ",
      "                AHV2                                              ",
      "                H2                        N     O     Z     W     ",
      "                V54                            1 H   pas   2 H    ",
      "                B532                     pas   4 H   pas   pas    ",
      "         43           BT9                pas                      ",
      "         765          AVBT43                                      ",
      "         987          HB32               RESULTAAT:  C            ",
      "         HT764        -                  NZ SCORE : -420          ",
      "                8765                                              ",
      "                98                                                ",
      "                AT6                                               ",
      "                AV98                                              ",
  };
  EXPECT_EQ(printer.lines(), page);
}

// Dealer South: the first line holds South's and West's calls only. The calls
// run to line 18, and the result and score lines come after them.
TEST_F(Printout, AnAuctionPastEighteenLines) {
  record(BD, SOUTH, long_auction());
  played(12, 3, 52, NORTH, 11, false, true);
  PRINT();
  const std::vector<std::string> page = {
      "      SPEL 12                                                     ",
      "       Z/ OW                                                      ",
      "                                              HET BIEDEN:         ",
      "                AHV2                                              ",
      "                H2                        N     O     Z     W     ",
      "                V54                                  1 K   pas    ",
      "                B532                     1 R   pas   1 H   pas    ",
      "         43           BT9                1 S   pas   1 SA  pas    ",
      "         765          AVBT43             2 K   pas   2 R   pas    ",
      "         987          HB32               2 H   pas   2 S   pas    ",
      "         HT764        -                  2 SA  pas   3 K   pas    ",
      "                8765                     3 R   pas   3 H   pas    ",
      "                98                       3 S   pas   3 SA  pas    ",
      "                AT6                      4 K   pas   4 R   pas    ",
      "                AV98                     4 H   pas   4 S   pas    ",
      "                                         4 SA  pas   5 K   pas    ",
      "                                         5 R    X    pas   pas    ",
      "                                         pas                      ",
      "                                                                  ",
      "                                         RESULTAAT:  C            ",
      "                                         NZ SCORE : +550          ",
      "                                                                  ",
  };
  EXPECT_EQ(printer.lines(), page);
}

// After the second table of a teams board: the diagram once, then the user's
// table (3NT + 1 by South) on the left and this table's long auction on the right.
TEST_F(Printout, ATeamsBoard) {
  MPLAY = true;
  MPFIRST = false;
  record(MBD, SOUTH, {"1NT", "P", "3NT", "P", "P", "P"});
  MRESULT = 1;
  MPSCO = 430;
  record(BD, SOUTH, long_auction());
  played(12, 3, 52, NORTH, 11, false, true);
  PRINT();
  const std::vector<std::string> page = {
      "SPEL 12                                           ",
      " Z/ OW                                            ",
      "                                                  ",
      "          AHV2                                    ",
      "          H2                                      ",
      "          V54                                     ",
      "          B532                                    ",
      "   43           BT9                               ",
      "   765          AVBT43                            ",
      "   987          HB32                              ",
      "   HT764        -                                 ",
      "          8765                                    ",
      "          98                                      ",
      "          AT6                                     ",
      "          AV98                                    ",
      "",
      "",
      "           UW BIEDEN:                        COMPUTER BIEDEN:      ",
      "                                                                  ",
      "      N     O     Z     W                 N     O     Z     W     ",
      "                 1 SA  pas                           1 K   pas    ",
      "     3 SA  pas   pas   pas               1 R   pas   1 H   pas    ",
      "                                         1 S   pas   1 SA  pas    ",
      "                                         2 K   pas   2 R   pas    ",
      "     RESULTAAT: +1                       2 H   pas   2 S   pas    ",
      "     NZ SCORE : +430                     2 SA  pas   3 K   pas    ",
      "                                         3 R   pas   3 H   pas    ",
      "                                         3 S   pas   3 SA  pas    ",
      "                                         4 K   pas   4 R   pas    ",
      "                                         4 H   pas   4 S   pas    ",
      "                                         4 SA  pas   5 K   pas    ",
      "                                         5 R    X    pas   pas    ",
      "                                         pas                      ",
      "                                                                  ",
      "                                         RESULTAAT:  C            ",
      "                                         NZ SCORE : +550          ",
      "                                                                  ",
  };
  EXPECT_EQ(printer.lines(), page);
}

// The auction column from line 6 to the score line, for each kind of result.
TEST_F(Printout, ResultAndScoreTexts) {
  struct Case {
    i16 dealer;
    std::vector<std::string> calls;
    i16 bidv, leader, tricks;
    bool vul, dbl, rdbl;
    std::vector<std::string> lines;
  } cases[] = {
      {SOUTH, {"3NT", "P", "P", "P"}, 35, SOUTH, 10, true, false, false,
       {"                 3 SA  pas    ", "     pas   pas                ", "                              ",
        "     RESULTAAT: +1            ", "     NZ SCORE : +630          "}},
      {WEST, {"2S", "P", "P", "P"}, 24, WEST, 6, false, false, false,
       {"                       2 S    ", "     pas   pas   pas          ", "                              ",
        "     RESULTAAT: -2            ", "     NZ SCORE : +100          "}},
      {NORTH, {"P", "7NT", "X", "XX", "P", "P", "P"}, 75, EAST, 0, true, false, true,
       {"     pas   7 SA   X     XX    ", "     pas   pas   pas          ", "                              ",
        "     RESULTAAT:-13            ", "     NZ SCORE : +7600         "}},
      {EAST, {"4H", "P", "P", "P"}, 43, EAST, 11, false, false, false,
       {"           4 H   pas   pas    ", "     pas                      ", "                              ",
        "     RESULTAAT: +1            ", "     NZ SCORE : -450          "}},
      // Passed out: four passes, no result line, a score of 0.
      {SOUTH, {"P", "P", "P", "P"}, 10, NORTH, 0, false, false, false,
       {"                 pas   pas    ", "     pas   pas                ", "                              ",
        "                              ", "     NZ SCORE :  0            "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calls[1]);
    std::remove(printer.out().c_str());
    record(BD, c.dealer, c.calls);
    played(1, 1, c.bidv, c.leader, c.tricks, c.vul, c.dbl, c.rdbl);
    PRINT();
    const auto page = printer.lines();
    ASSERT_EQ(page.size(), 15u);  // the diagram's lines
    for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(page[5 + i].substr(36), c.lines[i]) << i + 6;
    for (std::size_t i = 5 + c.lines.size(); i < page.size(); ++i) EXPECT_EQ(page[i].substr(36), std::string(30, ' '));
  }
}

// A record without three passes in a row is printed to its end, not beyond.
TEST_F(Printout, ARecordWithoutItsEndStopsAtTwelveRounds) {
  fill_all(BD, i16(33));
  OHAND = NORTH;
  played(1, 1, 33, NORTH, 9, false);
  PRINT();
  const auto page = printer.lines();
  ASSERT_EQ(page.size(), 22u);
  for (int l = 6; l <= 17; ++l) EXPECT_EQ(page[l - 1].substr(36), "     3 H   3 H   3 H   3 H    ") << l;
  EXPECT_EQ(page[17].substr(36), std::string(30, ' '));
  EXPECT_EQ(page[19].substr(36), "     RESULTAAT:  C            ");
  EXPECT_EQ(page[20].substr(36), "     NZ SCORE : +140          ");
}

// Not ready, also after the box: the box at the print question, one key
// answers it, and nothing is printed. Ready at the second query: printed.
// Ready, but the spooler refuses the job: the box all the same.
TEST_F(Printout, APrinterThatIsNotReadyOrFails) {
  struct Case {
    const char* name;
    const char* lpstat;
    int lp_status;
    bool printed;
  } cases[] = {
      {"never ready", "echo 'no system default destination'", 0, false},
      {"ready after the box",
       "if [ -f \"$(dirname \"$0\")/asked\" ]; then echo 'system default destination: p'; "
       "else touch \"$(dirname \"$0\")/asked\"; fi",
       0, true},
      {"the spooler fails", "echo 'system default destination: p'", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    screen::open();
    std::filesystem::remove(printer.dir() / "asked");
    std::filesystem::remove(printer.dir() / "job");
    printer.fake("lpstat", c.lpstat);
    printer.fake("lp", "cat > \"$(dirname \"$0\")/job\"; exit " + std::to_string(c.lp_status));
    record(BD, EAST, {"1H", "P", "2H", "P", "4H", "P", "P", "P"});
    played(5, 2, 43, EAST, 10, false);
    plat_headless_key('q', 1000);
    PRINT();
    const int top = box_top();
    EXPECT_TRUE(screen::reads(30, top + 10, " Printer niet", COF0, CO14B));
    EXPECT_TRUE(screen::reads(30, top + 20, "   gereed!", COF0, CO14B));
    EXPECT_TRUE(screen::text_at(18, top + 42, "Druk op een toets", COF0));
    EXPECT_EQ(plat_canvas_pixel(15, top), COF0);
    EXPECT_EQ(plat_canvas_pixel(158, top + 2 * CARDY), COF0);
    EXPECT_EQ(CH, 'q');
    EXPECT_GE(plat_headless_millis(), 1000);
    const std::string job = fixture::PrinterSeam::slurp(printer.dir() / "job");
    if (c.printed)
      EXPECT_EQ(split(job).at(0), "      SPEL  5                                                     ");
    else
      EXPECT_FALSE(std::filesystem::exists(printer.dir() / "job"));
  }
}

// A key typed before the box, and the button still held from the click on
// "ja", do not answer it: the key after the release does.
TEST_F(Printout, TheBoxWaitsForAKeyAfterTheButtonIsLetGo) {
  printer.to_nowhere();
  plat_headless_buttons(1);
  plat_headless_key('x');
  plat_headless_buttons(0, 600);
  plat_headless_key('y', 900);
  PRINT();
  EXPECT_EQ(CH, 'y');
  EXPECT_GE(plat_headless_millis(), 900);
  EXPECT_FALSE(plat_keypressed());
}

TEST_F(Printout, AFormFeedIsCharacterTwelve) {
  FORMFEED();
  EXPECT_EQ(printer.printed(), "\f");
}

// Not ready: nothing is sent and nothing drawn. Refused by the spooler: the
// box until a key, then the screen as it was.
TEST_F(Printout, AFormFeedThatCannotBeSent) {
  const auto before = plat_canvas_snapshot();
  printer.to_nowhere();
  plat_headless_key('q', 1000);
  FORMFEED();
  EXPECT_LT(plat_headless_millis(), 1000);  // no box waited for the key
  EXPECT_EQ(plat_canvas_snapshot(), before);

  printer.fake("lpstat", "echo 'system default destination: p'");
  printer.fake("lp", "cat > /dev/null; exit 2");
  FORMFEED();
  EXPECT_FALSE(plat_keypressed());
  EXPECT_GE(plat_headless_millis(), 1000);
  EXPECT_EQ(plat_canvas_snapshot(), before);
}

}  // namespace
