/*
 * Drives the autoplay tool through single JSON lines, shuffled deals and its whole command line,
 * then judges the JSON it returns. Helper checks replay the auction and the play from the output
 * text alone, so they do not lean on the legality checks of the driver. The engine keeps its state
 * in globals, which a run leaves behind: some tests read them right after a run to compare
 * pictures, counters or the restored deal, so nothing may run in between. For the play,
 * play_is_sound goes first, because play_follows_the_deal takes readable cards for granted.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "bench/autoplay_lib.h"
#include "bidding/doebods.h"
#include "deal_fixture.h"
#include "game/scores.h"
#include "game/vars.h"
#include "inference/modelcheck.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "scripted_fixture.h"
#include "ui/menus.h"

namespace {

using autoplay::json;

// Hands go clockwise from the seat before the colon, suits from spades down to clubs with dots
// between. The expected cards and errors below depend on these exact hands, for example East
// holding the C4 but not the SA.
const std::string kDeal = "N:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T765";

class Autoplay : public ::testing::Test {
 protected:
  // Calls, pictures and play live in globals, so a test would otherwise start from what the
  // previous one left. Lines run within one test follow each other without this reset.
  void SetUp() override { RESETVARS(); }
};

// The rules of bridge for a whole auction, kept apart from the driver's own check.
::testing::AssertionResult auction_is_sound(const json& out) {
  // Codes as the engine uses them: 0 pass, 1 double, 2 redouble, and ten times the level plus 1 to
  // 5 for a bid, so 1S is 14 and 3N is 35.
  std::vector<i16> calls;
  for (const auto& c : out["auction"]) {
    i16 b = -1;
    if (!autoplay::parse_call(c.get<std::string>(), b)) return ::testing::AssertionFailure() << "call " << c;
    calls.push_back(b);
  }
  // The shortest auctions have four calls, either four passes or a bid and three passes. The
  // longest allowed is twelve rounds of four, which makes 48.
  if (calls.size() < 4 || calls.size() > 48) return ::testing::AssertionFailure() << calls.size() << " calls";
  // 10 lies just below 1C (11), so bidv == 10 means that nobody has bid yet. lastBy is the side of
  // the latest call other than a pass, with -1 for none.
  int bidv = 10, lastBy = -1, state = 0, passes = 0;  // state 0 plain, 1 doubled, 2 redoubled
  for (size_t k = 0; k < calls.size(); ++k) {
    // Tested before the call is counted, so it catches a call made once the auction was over.
    // After P P P the count is 3 but bidv is still 10, so the fourth seat may call; after 1S P P P
    // a further call fails.
    if (passes == 4 || (passes >= 3 && bidv > 10))
      return ::testing::AssertionFailure() << "a call after the end, at " << k;
    // Sides alternate round the table, so parity is enough: 0 is the dealer's side, 1 the other.
    const int b = calls[k], side = int(k % 2);
    if (b == 0) {
      // A pass leaves lastBy and state alone, so a double after two passes is still judged against
      // the bid it doubles.
      ++passes;
      continue;
    }
    passes = 0;
    if (b == 1) {
      // In state 0 the latest call other than a pass is the bid itself, so lastBy == side means
      // doubling one's own side.
      if (bidv == 10 || state != 0 || lastBy == side) return ::testing::AssertionFailure() << "double at " << k;
      state = 1;
    } else if (b == 2) {
      // State 1 means that the latest such call was the double, so lastBy must be the doubling
      // side and the redouble must come from the other one.
      if (state != 1 || lastBy == side) return ::testing::AssertionFailure() << "redouble at " << k;
      state = 2;
    } else {
      // Codes compare in bidding order: over 1S (14) the bid 1H (13) is too low and 2C (21) is
      // enough. The last digit is tested too, because codes such as 16 to 20 name no denomination.
      if (b <= bidv || b > 75 || b % 10 < 1 || b % 10 > 5) return ::testing::AssertionFailure() << "bid at " << k;
      bidv = b;
      // A new bid wipes out the double or redouble of the one before it.
      state = 0;
    }
    lastBy = side;
  }
  // The loop looks only before a call, so the end after the last call needs its own test;
  // otherwise an auction that was cut short would get through.
  if (!(passes == 4 || (passes >= 3 && bidv > 10))) return ::testing::AssertionFailure() << "not ended";
  // There is one proposal for each call, supplied calls included.
  if (out["auction"].size() != out["proposals"].size()) return ::testing::AssertionFailure() << "proposals";
  return ::testing::AssertionSuccess();
}

TEST_F(Autoplay, ALineRunsWithItsSuppliedCalls) {
  const json o = autoplay::run_line(R"({"deal": ")" + kDeal +
                                        R"(", "dealer": "E", "vul": "EW", "seed": 7, "calls": ["1S", "X", "XX"]})",
                                    1);
  ASSERT_FALSE(o.contains("error")) << o.dump();
  EXPECT_EQ(o["dealer"], "E");
  EXPECT_EQ(o["vul"], "EW");
  // The input starts at North, but the output is written from the dealer on: the same four hands,
  // turned by one seat.
  EXPECT_EQ(o["deal"], "E:JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T765 AKQ2.K32.Q54.J32");
  ASSERT_GE(o["auction"].size(), 3u);
  EXPECT_EQ(o["auction"][0], "1S");
  EXPECT_EQ(o["auction"][1], "X");
  EXPECT_EQ(o["auction"][2], "XX");
  EXPECT_TRUE(auction_is_sound(o));
  EXPECT_FALSE(o["contract"] == "pass");
  // Read from the global that the run left behind: partners must share the same flag.
  EXPECT_EQ(KHAND[1], KHAND[3]);
}

TEST_F(Autoplay, ContractAndDeclarer) {
  // East names spades first, West bids the game: East declares.
  const json o = autoplay::run_line(
      R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["P", "1S", "P", "4S", "X", "P", "P", "P"]})", 1);
  ASSERT_FALSE(o.contains("error")) << o.dump();
  // The X at the end records that the final bid stands doubled. West made that bid, yet East is
  // declarer for having named spades first on that side.
  EXPECT_EQ(o["contract"], "4SX");
  EXPECT_EQ(o["declarer"], "E");
  const json p = autoplay::run_line(R"({"deal": ")" + kDeal + R"(", "dealer": "W", "calls": ["P", "P", "P", "P"]})", 2);
  EXPECT_EQ(p["contract"], "pass");
  // With no contract the declarer is a JSON null, not an empty text.
  EXPECT_TRUE(p["declarer"].is_null());
  const json r = autoplay::run_line(
      R"({"deal": ")" + kDeal + R"(", "dealer": "S", "calls": ["3N", "X", "XX", "P", "P", "P"]})", 3);
  // A redoubled contract carries two X, which play_is_sound later tells apart from a double by the
  // length of the text.
  EXPECT_EQ(r["contract"], "3NXX");
  EXPECT_EQ(r["declarer"], "S");
}

TEST_F(Autoplay, InputErrorsNameTheProblemAndTheLine) {
  // Given to the lines with a faulty deal, so that a missing dealer cannot be the error reported.
  const std::string d = R"("dealer": "N")";
  struct Case {
    std::string line, error;
  } cases[] = {
      {"{\"deal\": ", "bad JSON: "},
      {"[1, 2]", "bad JSON: not an object"},
      {"{" + d + "}", "\"deal\" missing or not a text"},
      {R"({"deal": ")" + kDeal + R"("})", "\"dealer\" missing or not a text"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "Z"})", "unknown seat \"Z\""},
      {R"({"deal": "Q:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T765", )" + d + "}",
       "deal: unknown seat \"Q\""},
      {R"({"deal": "AKQ2.K32.Q54.J32", )" + d + "}", "deal: not of the form"},
      {R"({"deal": "N:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98", )" + d + "}", "deal: 3 hands, not 4"},
      {R"({"deal": "N:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T76", )" + d + "}",
       "deal: hand of W holds 12 cards, not 13"},
      {R"({"deal": "W:43.765.9876.T7652 AKQ2.K32.Q54.J3 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98", )" + d + "}",
       "deal: hand of W holds 14 cards, not 13"},
      {R"({"deal": "N:AKQ2.K32.Q54.J32 AT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T765", )" + d + "}",
       "deal: card SA dealt twice"},
      {R"({"deal": "N:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T76X", )" + d + "}",
       "deal: unknown card 'X' in the hand of W"},
      {R"({"deal": "N:AKQ2.K32.Q54.J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T76.5", )" + d + "}",
       "deal: hand of W has more than four suits"},
      {R"({"deal": "N:AKQ2.K32.Q54J32 JT9.AQJ4.K32.AK4 8765.T98.AJT.Q98 43.765.9876.T765", )" + d + "}",
       "deal: hand of N has fewer than four suits"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "vul": "Both"})", "unknown vulnerability \"Both\""},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "seed": -3})", "\"seed\" is not a whole number"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "four_card_majors": 1})",
       "\"four_card_majors\" is not true or false"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": "1S"})", "\"calls\" is not a list"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1S", "1NT"]})", "unknown call \"1NT\""},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1S", "1H"]})", "call 2 (\"1H\") is not legal here"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1S", "P", "X"]})", "call 3 (\"X\") is not legal here"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1S", "X", "P", "XX"]})",
       "call 4 (\"XX\") is not legal here"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["P", "P", "P", "P", "1C"]})",
       "call 5 (\"1C\") comes after the end of the auction"},
      {R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1C", "P", "P", "P", "P"]})",
       "call 5 (\"P\") comes after the end of the auction"},
  };
  // Each case gets its own number, starting at 11, so the line in the answer must be the one
  // passed in and not a constant.
  long n = 10;
  for (const auto& c : cases) {
    const json o = autoplay::run_line(c.line, ++n);
    ASSERT_TRUE(o.contains("error")) << c.line;
    EXPECT_EQ(o["line"], n);
    // rfind with position 0 finds a match only at the start, so the expected text is a prefix.
    // That leaves room for details after it, such as what follows "bad JSON: ".
    EXPECT_EQ(o["error"].get<std::string>().rfind(c.error, 0), 0u) << o["error"] << " for " << c.line;
  }
}

TEST_F(Autoplay, TheRunGoesOnAfterABadLine) {
  // Four input lines: a deal, nonsense, an empty line and another deal. The empty one gives no
  // output and is no error, so three lines come back and the summary counts two deals and one
  // error.
  std::istringstream in("{\"deal\": \"" + kDeal + "\", \"dealer\": \"N\"}\nnonsense\n\n{\"deal\": \"" + kDeal +
                        "\", \"dealer\": \"S\", \"vul\": \"All\"}\n");
  std::ostringstream out, err;
  // The exit code stays 0 although a line failed; 2 is the answer to arguments that cannot be
  // read, as tested below.
  EXPECT_EQ(autoplay::main_entry({}, in, out, err), 0);
  std::istringstream lines(out.str());
  std::vector<json> got;
  // Each output line has to parse by itself, since a reader takes the output line by line.
  for (std::string l; std::getline(lines, l);) got.push_back(json::parse(l));
  ASSERT_EQ(got.size(), 3u);
  EXPECT_EQ(got[0]["dealer"], "N");
  EXPECT_EQ(got[1]["line"], 2);
  EXPECT_EQ(got[2]["vul"], "All");
  const std::string summary = err.str();
  EXPECT_NE(summary.find("deals: 2, errors: 1, seconds: "), std::string::npos) << summary;
  EXPECT_NE(summary.find("deals per second: "), std::string::npos);
  EXPECT_NE(summary.find("microseconds per call: "), std::string::npos);

  std::ostringstream o2, e2;
  EXPECT_EQ(autoplay::main_entry({"--deals", "x"}, in, o2, e2), 2);
  EXPECT_NE(e2.str().find("usage: "), std::string::npos);
}

TEST_F(Autoplay, ShuffledDealsAdvanceLikeTheDealLoop) {
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(autoplay::main_entry({"--deals", "18", "--seed", "3"}, in, out, err), 0);
  std::istringstream lines(out.str());
  std::vector<json> got;
  for (std::string l; std::getline(lines, l);) got.push_back(json::parse(l));
  ASSERT_EQ(got.size(), 18u);
  const char* dealers[] = {"N", "E", "S", "W"};
  // The vulnerability moves on one step with each board and one more after every fourth. Counting
  // None, NS, EW, All from 0, entry k is (k + k / 4) % 4: k = 4 gives 5 % 4 = 1, NS. Sixteen
  // boards complete the cycle, so 18 deals also show it starting over at k = 16 with None.
  const char* vuls[] = {"None", "NS", "EW", "All", "NS", "EW", "All", "None", "EW", "All", "None", "NS",
                        "All",  "None", "NS", "EW", "None", "NS"};
  for (size_t k = 0; k < got.size(); ++k) {
    EXPECT_EQ(got[k]["board"], k + 1);
    EXPECT_EQ(got[k]["dealer"], dealers[k % 4]);
    EXPECT_EQ(got[k]["vul"], vuls[k]) << k;
    EXPECT_EQ(got[k]["deal"].get<std::string>().substr(0, 2), std::string(dealers[k % 4]) + ":");
  }
  // The same seed gives the same deals.
  std::ostringstream again, e2;
  autoplay::main_entry({"--deals", "18", "--seed", "3"}, in, again, e2);
  // The two outputs can be compared byte for byte because the timings go to the error stream with
  // the summary.
  EXPECT_EQ(again.str(), out.str());
}

TEST_F(Autoplay, AShuffledDealReadsBack) {
  plat_seed(11);
  for (int k = 0; k < 20; ++k) {
    MENU_SHUFFLE(true);
    // The first seat moves on with k, so the writer is tried from all four seats. The line below
    // names that same seat as dealer, because the output is turned to the dealer and would
    // otherwise differ from the text.
    const std::string text = autoplay::deal_text(i16(k % 4 + 1));
    const json back = autoplay::run_line(R"({"deal": ")" + text + R"(", "dealer": ")" + text.substr(0, 1) + R"("})", 1);
    ASSERT_FALSE(back.contains("error")) << back.dump();
    EXPECT_EQ(back["deal"], text);
  }
}

// Shuffled deals through the tool's own path: every call legal, every auction ends, and
// the pictures keep their totals after every call.
TEST_F(Autoplay, EveryAuctionIsSound) {
  plat_seed(2024);
  const int n = 3000;
  long calls = 0;
  std::string broken;
  // Handed to the tool, which calls it after every call and once at the end. An ASSERT here would
  // leave only the lambda and not the test, so the problem is stored and asserted in the loop
  // below.
  auto check = [&] {
    ++calls;
    // Keeps the first problem, the one nearest its cause, but goes on counting calls for the total
    // at the end.
    if (!broken.empty()) return;
    const auto bad = check_model(MC_AUCTION);
    if (!bad.empty()) broken = "after call " + std::to_string(BIDNUM) + ": " + describe_violations(bad);
  };
  // The counter is global and may already stand above zero, so the loop compares with its value at
  // the start instead of with 0.
  const long changed = DOEBOD_CHANGED;
  for (int k = 0; k < n; ++k) {
    const json o = autoplay::run_shuffled(check);
    ASSERT_TRUE(auction_is_sound(o)) << o.dump();
    // A refused call enters the auction as something other than the engine proposed, so equal
    // lists mean that the driver replaced nothing.
    ASSERT_EQ(o["auction"], o["proposals"]) << "the driver had to mend an engine call";
    ASSERT_TRUE(broken.empty()) << o.dump() << "\n" << broken;
    ASSERT_EQ(DOEBOD_CHANGED, changed) << "the legality check had to change a call: " << o.dump();
  }
  // Shows that the check really ran: an auction has at least 4 calls and the check comes once more
  // after the last, so 3000 deals give at least 15000.
  EXPECT_GE(calls, 5L * n);  // every call and once after the last
}

// Nothing the screens read back from the frame decides a call, a card or a
// picture: the tool's output is the same, deal for deal, drawn or not.
TEST_F(Autoplay, TheOutputIsTheSameWithAndWithoutDrawing) {
  // Drawing is a setting outside the test, so its destructor turns it on again on every way out,
  // including the early returns of ASSERT and FAIL, and later tests are not affected.
  struct DrawingBack {
    ~DrawingBack() { plat_set_drawing(true); }
  } back;
  auto lines = [](bool drawing) {
    plat_set_drawing(drawing);
    std::istringstream in;
    std::ostringstream out, err;
    // EXPECT and not ASSERT, because the lambda returns a value and ASSERT can only return from a
    // void function.
    EXPECT_EQ(autoplay::main_entry({"--deals", "1000", "--seed", "32", "--match", "--pictures"}, in, out, err), 0);
    std::vector<std::string> got;
    std::istringstream text(out.str());
    for (std::string l; std::getline(text, l);) got.push_back(l);
    return got;
  };
  const std::vector<std::string> drawn = lines(true), blank = lines(false);
  ASSERT_EQ(drawn.size(), 1000u);
  ASSERT_EQ(blank.size(), drawn.size());
  for (size_t k = 0; k < drawn.size(); ++k) {
    const std::string &d = drawn[k], &b = blank[k];
    if (d == b) continue;
    size_t at = 0;
    while (at < d.size() && at < b.size() && d[at] == b[at]) ++at;
    // Shows 80 characters starting 40 before the difference: at 100 that is 60 to 139. Near the
    // start it is held at 0, as the unsigned subtraction would wrap. If one line is the beginning
    // of the other, the position is the shorter length, which substr still accepts.
    const size_t from = at > 40 ? at - 40 : 0;
    FAIL() << "deal " << k + 1 << " differs at character " << at << ":\n drawn ..." << d.substr(from, 80)
           << "\n blank ..." << b.substr(from, 80);
  }
}

// The tool's own run over shuffled deals, as in CI under the sanitizers: its
// summary counts no call the legality check had to change and none the driver
// refused, and every auction is legal and ends inside its twelve rounds.
TEST_F(Autoplay, ShuffledRunNeedsNoLegalityNet) {
  const int n = 1500;
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(autoplay::main_entry({"--deals", std::to_string(n), "--seed", "27"}, in, out, err), 0);
  const std::string summary = err.str();
  // The text around the number matters: the blank before 0 keeps 10 from matching, and the comma
  // after it ends the number.
  EXPECT_NE(summary.find(", calls the legality check changed: 0, "), std::string::npos) << summary;
  EXPECT_NE(summary.find(", calls the driver refused: 0\n"), std::string::npos) << summary;
  std::istringstream lines(out.str());
  int deals = 0;
  // The limit of 48 calls inside auction_is_sound is what holds each auction to twelve rounds.
  for (std::string l; std::getline(lines, l); ++deals) ASSERT_TRUE(auction_is_sound(json::parse(l))) << l;
  EXPECT_EQ(deals, n);
}

// One entry's hand model against the shared state, field by field: viewers and players
// N, E, S, W, suits C, D, H, S, the reals exactly.
::testing::AssertionResult model_is(const json& a) {
  // Reports indexes from 1, as the engine's arrays count them; 0 stands for an index the field
  // does not have.
  auto fail = [](const std::string& f, int i, int j, int k) {
    return ::testing::AssertionFailure() << f << " [" << i << "][" << j << "][" << k << "]";
  };
  const std::vector<std::string> keys = {"SGLG", "GLG",  "MGLG",  "SGPTS", "GPTS",  "MGPTS",  "GLS",    "GFIT",  "RF",
                                         "MF",   "STATUS", "TRANSF", "STAYF", "AZENF", "FIT", "CUETAB", "STOPS", "AZENC"};
  std::vector<std::string> got;
  for (const auto& [k, v] : a.items()) got.push_back(k);
  // Compares names and order together, so a missing, extra or moved field fails. The order is not
  // alphabetical (SGLG comes before GLG), so the JSON type has to keep its keys as inserted.
  if (got != keys) return ::testing::AssertionFailure() << "fields " << json(got).dump();
  // JSON lists count from 0 and the engine's arrays from 1, hence the - 1 on each index:
  // SGLG[3][1][4], South's picture of North's spades, is a["SGLG"][2][0][3].
  const std::pair<const char*, const MODEL*> lengths[] = {{"SGLG", &SGLG}, {"GLG", &GLG}, {"MGLG", &MGLG}};
  for (const auto& [f, m] : lengths)
    for (int v = 1; v <= 4; ++v)
      for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 4; ++s)
          if (a[f][v - 1][p - 1][s - 1] != (*m)[v][p][s]) return fail(f, v, p, s);
  // A real must also be written as one: 12 in place of 12.0 fails is_number_float even though the
  // values are equal. The comparison has no tolerance, so writing and reading back may not lose a
  // digit.
  const std::pair<const char*, const HANDREAL*> reals[] = {
      {"SGPTS", &SGPTS}, {"GPTS", &GPTS}, {"MGPTS", &MGPTS}, {"GLS", &GLS}};
  for (const auto& [f, m] : reals)
    for (int v = 1; v <= 4; ++v)
      for (int p = 1; p <= 4; ++p)
        if (!a[f][v - 1][p - 1].is_number_float() || a[f][v - 1][p - 1].get<double>() != (*m)[v][p])
          return fail(f, v, p, 0);
  const std::pair<const char*, const HANDSUIT*> tables[] = {{"GFIT", &GFIT}, {"CUETAB", &CUETAB}, {"STOPS", &STOPS}};
  for (const auto& [f, m] : tables)
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        if (a[f][i - 1][j - 1] != (*m)[i][j]) return fail(f, i, j, 0);
  const std::pair<const char*, const HANDFLAG*> flags[] = {
      {"RF", &RF}, {"MF", &MF}, {"TRANSF", &TRANSF}, {"STAYF", &STAYF}, {"AZENF", &AZENF}};
  for (const auto& [f, m] : flags)
    for (int p = 1; p <= 4; ++p)
      if (a[f][p - 1] != (*m)[p]) return fail(f, p, 0, 0);
  for (int p = 1; p <= 4; ++p) {
    if (a["STATUS"][p - 1] != STATUS[p]) return fail("STATUS", p, 0, 0);
    if (a["FIT"][p - 1] != FIT[p]) return fail("FIT", p, 0, 0);
  }
  // A single value for the whole table, not one for each seat.
  if (a["AZENC"] != AZENC) return fail("AZENC", 0, 0, 0);
  return ::testing::AssertionSuccess();
}

// Each entry holds the pictures exactly as the call left them: the same as after the
// auction scripted up to that call, before the engine looks at the next one.
TEST_F(Autoplay, PicturesAfterEveryCall) {
  autoplay::Options opt;
  opt.pictures = true;
  const json line = autoplay::run_line(
      R"({"deal": ")" + kDeal + R"(", "dealer": "E", "vul": "NS", "seed": 7, "calls": ["1S", "X", "P"]})", 1, {}, opt);
  ASSERT_FALSE(line.contains("error")) << line.dump();
  const json o = json::parse(line.dump());  // as the tool writes it
  const json& pics = o["pictures"];
  const json& auction = o["auction"];
  ASSERT_EQ(pics.size(), auction.size());
  // Hands, dealer, vulnerability and seed repeat those of the line above; if one of them changes
  // there, it must change here as well.
  const fixture::Table t{"AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4", "8765.T98.AJT.Q98", "43.765.9876.T765", 2, "NS", 7};
  std::vector<std::string> calls;
  for (size_t k = 0; k < pics.size(); ++k) {
    // East deals, so the seats run E, S, W, N from the first call.
    EXPECT_EQ(pics[k]["seat"], std::string(1, "ESWN"[k % 4])) << k;
    EXPECT_EQ(pics[k]["call"], auction[k]) << k;
    calls.push_back(auction[k] == "1N" ? "1NT" : auction[k].get<std::string>());
    // Every prefix of the auction is replayed from its first call, so the pictures of the longer
    // or shorter one before it must be gone. The expected values are in o, a copy that the reset
    // does not touch.
    RESETVARS();
    if (k + 1 < pics.size()) {
      ASSERT_TRUE(fixture::scripted(t, calls)) << k;
    } else {
      // The last call ends the auction: the driver's own run of the whole of it.
      ASSERT_TRUE(fixture::deal(t.n, t.e, t.s, t.w));
      // Same dealer (East), vulnerability and seed as the line; the seed is set last, right before
      // the run that uses it.
      OHAND = 2;
      KWETS = i16(fixture::kwets_of("NS"));
      plat_seed(7);
      std::vector<i16> codes;
      for (const auto& c : calls) codes.push_back(i16(fixture::call_code(c)));
      autoplay::run_deal(codes);
    }
    EXPECT_TRUE(model_is(pics[k]["after"])) << "after call " << k + 1 << " (" << auction[k] << ")";
  }
  // After East's 1S and South's take-out double: the roles in seat order, and North must answer.
  EXPECT_EQ(pics[1]["after"]["STATUS"], json({0, 2, 15, 0}));
  // Index 1 is the second call, South's double; the first place in the list is North.
  EXPECT_EQ(pics[1]["after"]["RF"], json({true, false, false, false}));
}

TEST_F(Autoplay, PicturesOnlyWhenAsked) {
  const json plain = autoplay::run_line(R"({"deal": ")" + kDeal + R"(", "dealer": "N"})", 1);
  EXPECT_FALSE(plain.contains("pictures"));
  std::istringstream in;
  std::ostringstream out, err;
  ASSERT_EQ(autoplay::main_entry({"--deals", "2", "--pictures", "--match"}, in, out, err), 0);
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) {
    const json o = json::parse(l);
    // One picture for each call, at the second table too, whose auction may have a different
    // length.
    EXPECT_EQ(o["pictures"].size(), o["auction"].size());
    EXPECT_EQ(o["table2"]["pictures"].size(), o["table2"]["auction"].size());
  }
  std::ostringstream o2, e2;
  // A misspelt option is refused and not ignored, and the usage text names the right one.
  EXPECT_EQ(autoplay::main_entry({"--picture"}, in, o2, e2), 2);
  EXPECT_NE(e2.str().find("[--pictures]"), std::string::npos);
}

// The play fields of one table against the rules: 52 distinct cards (or fewer
// after a claim), a proposal for every card, the score of the result.
::testing::AssertionResult play_is_sound(const json& t) {
  if (t["contract"] == "pass") {
    if (!t["play"].empty() || !t["tricks"].is_null() || t["score"] != 0) return ::testing::AssertionFailure() << "pass";
    return ::testing::AssertionSuccess();
  }
  std::vector<std::string> seen;
  for (const auto& c : t["play"]) {
    const std::string x = c.get<std::string>();
    CDPAIR card;
    if (!autoplay::parse_card(x, card)) return ::testing::AssertionFailure() << "card " << x;
    // Comparing texts is enough to find a repeated card, as the tool spells a given card in one
    // way.
    for (const auto& y : seen)
      if (y == x) return ::testing::AssertionFailure() << x << " played twice";
    seen.push_back(x);
  }
  const size_t n = seen.size();
  // claim is the number of the trick in which play stopped, so all tricks before it are complete:
  // a claim at trick 10 needs at least 4 * 9 = 36 cards. Without a claim all 52 must have been
  // played.
  if (t["claim"].is_null() ? n != 52 : n < 4 * (t["claim"].get<size_t>() - 1))
    return ::testing::AssertionFailure() << n << " cards";
  if (t["claim"].is_null() && t["card_proposals"].size() != 52) return ::testing::AssertionFailure() << "proposals";
  const std::string c = t["contract"].get<std::string>();
  i16 bid = 0;
  // Only the first two characters are the bid: "4SX" gives 4S, code 44. The length then tells the
  // rest, 3 for doubled and 4 for redoubled.
  if (!autoplay::parse_call(c.substr(0, 2), bid)) return ::testing::AssertionFailure() << "contract " << c;
  const bool x = c.size() == 3, xx = c.size() == 4;
  const i16 tricks = t["tricks"].get<i16>();
  const std::string d = t["declarer"].get<std::string>();
  // The vulnerability of the declaring side is not in the line of table 2; take both.
  const i16 over = i16(tricks - 6 - bid / 10);
  const i16 score = t["score"].get<i16>();
  // Negative over means undertricks: 4S with 9 tricks gives 9 - 6 - 4 = -1.
  if (score != SCORE(bid, over, false, x, xx) && score != SCORE(bid, over, true, x, xx))
    return ::testing::AssertionFailure() << "score " << score << " for " << c << " with " << tricks;
  // score is from declarer's side, score_ns from North and South's, so the sign turns when East or
  // West declares.
  if (t["score_ns"].get<i16>() != ((d == "N" || d == "S") ? score : -score))
    return ::testing::AssertionFailure() << "score_ns";
  return ::testing::AssertionSuccess();
}

TEST_F(Autoplay, EveryContractIsPlayedAndScored) {
  const json o = autoplay::run_line(R"({"deal": ")" + kDeal + R"(", "dealer": "N", "vul": "All",
                                        "calls": ["1N", "P", "3N", "P", "P", "P"]})",
                                    1);
  ASSERT_FALSE(o.contains("error")) << o.dump();
  EXPECT_EQ(o["contract"], "3N");
  EXPECT_TRUE(play_is_sound(o)) << o.dump();
  // 3N needs nine tricks, and with All vulnerable the exact score can be asked for, where
  // play_is_sound accepts either vulnerability.
  EXPECT_EQ(o["score"], SCORE(35, i16(o["tricks"].get<i16>() - 9), true, false, false));
  const json p = autoplay::run_line(R"({"deal": ")" + kDeal + R"(", "dealer": "W", "calls": ["P", "P", "P", "P"]})", 2);
  EXPECT_TRUE(p["play"].empty());
  EXPECT_TRUE(p["tricks"].is_null());
  EXPECT_TRUE(p["claim"].is_null());
  EXPECT_EQ(p["score_ns"], 0);
}

TEST_F(Autoplay, SuppliedCardsComeFirst) {
  // North declares 3NT: East leads.
  const std::string head = R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1N", "P", "3N", "P", "P", "P"], )";
  // In order from the lead: East C4, South (dummy) C8, West CT, North CJ, each a card of that hand
  // and following suit.
  const json o = autoplay::run_line(head + R"("cards": ["C4", "C8", "CT", "CJ"]})", 1);
  ASSERT_FALSE(o.contains("error")) << o.dump();
  ASSERT_GE(o["play"].size(), 4u);
  EXPECT_EQ(o["play"][0], "C4");
  EXPECT_EQ(o["play"][1], "C8");
  EXPECT_EQ(o["play"][2], "CT");
  EXPECT_EQ(o["play"][3], "CJ");
  EXPECT_TRUE(play_is_sound(o));
  // The whole play fed back gives the same play; a wrong last card is refused.
  json cards = o["play"];
  const json again = autoplay::run_line(head + R"("cards": )" + cards.dump() + "}", 2);
  EXPECT_EQ(again["play"], o["play"]);
  // Index 51 is the 52nd card, so this counts on the play having run to its end without a claim.
  // The card put there was played in the first trick and cannot be legal again.
  cards[51] = cards[0];
  const json last = autoplay::run_line(head + R"("cards": )" + cards.dump() + "}", 3);
  EXPECT_EQ(last["error"], "card 52 (\"" + cards[0].get<std::string>() + "\") is not legal here");
}

TEST_F(Autoplay, ASuppliedCardThatMayNotBePlayedIsAnError) {
  const std::string head = R"({"deal": ")" + kDeal + R"(", "dealer": "N", "calls": ["1N", "P", "3N", "P", "P", "P"], )";
  struct Case {
    std::string cards, error;
  } cases[] = {
      {R"(["SA"])", "card 1 (\"SA\") is not legal here"},              // not East's card
      {R"(["C4", "HT"])", "card 2 (\"HT\") is not legal here"},        // South holds clubs
      {R"(["C4", "ZZ"])", "unknown card \"ZZ\" (write SA, HT, C2 ..)"},
      {R"("C4")", "\"cards\" is not a list"},
  };
  for (const auto& c : cases) {
    const json o = autoplay::run_line(head + R"("cards": )" + c.cards + "}", 4);
    // The error still carries the line number although it only shows up during the play.
    EXPECT_EQ(o["line"], 4);
    EXPECT_EQ(o["error"], c.error) << c.cards;
  }
  const json p = autoplay::run_line(
      R"({"deal": ")" + kDeal + R"(", "dealer": "W", "calls": ["P", "P", "P", "P"], "cards": ["C4"]})", 5);
  // After four passes there is no play at all, so even the first supplied card is one too many.
  EXPECT_EQ(p["error"], "card 1 (\"C4\") comes after the end of the play");
}

TEST_F(Autoplay, TheMatchPlaysTheBoardAtTwoTables) {
  autoplay::Options opt;
  opt.match = true;
  plat_seed(5);
  for (int k = 0; k < 20; ++k) {
    const json o = autoplay::run_shuffled({}, opt);
    ASSERT_TRUE(o.contains("table2")) << o.dump();
    ASSERT_TRUE(play_is_sound(o)) << o.dump();
    ASSERT_TRUE(play_is_sound(o["table2"])) << o.dump();
    // The swing is the difference of the two North-South scores: 620 at one table and -100 at the
    // other give IMPSCORE(720), and equal results give IMPSCORE(0).
    EXPECT_EQ(o["imps"], IMPSCORE(i16(o["score_ns"].get<i16>() - o["table2"]["score_ns"].get<i16>())));
  }
  std::istringstream in;
  std::ostringstream out, err;
  EXPECT_EQ(autoplay::main_entry({"--deals", "2", "--match", "--claims", "refuse"}, in, out, err), 0);
  EXPECT_NE(out.str().find("\"imps\""), std::string::npos);
  std::ostringstream o2, e2;
  // Only known words are taken for --claims; any other ends like a wrong option, with 2.
  EXPECT_EQ(autoplay::main_entry({"--claims", "maybe"}, in, o2, e2), 2);
}

// The play replayed against the deal of the line: every card from the hand in
// turn, following suit when it can, and the tricks as declarer's side took them.
::testing::AssertionResult play_follows_the_deal(const json& t) {
  if (t["contract"] == "pass") return ::testing::AssertionSuccess();
  // The blank in front makes find return the seat number directly: N 1, E 2, S 3, W 4.
  const std::string seats = " NESW";
  const std::string deal = t["deal"].get<std::string>();
  // Holds the seat that still has the card, and 0 once it is played.
  Arr2<i16, 1, 4, 1, 13> holder{};  // [suit][value]
  {
    // Suits count down from 4 (spades) at each dot and start again at 4 with each blank, when the
    // seat moves on, from W (4) to N (1). Reading starts at k = 2, behind the seat letter and
    // colon.
    i16 h = i16(seats.find(deal[0])), suit = 4;
    for (size_t k = 2; k < deal.size(); ++k) {
      const char c = deal[k];
      if (c == ' ') {
        h = i16(h % 4 + 1);
        suit = 4;
      } else if (c == '.') {
        --suit;
      } else {
        holder[suit][fixture::card_value(c)] = h;
      }
    }
  }
  const std::string contract = t["contract"].get<std::string>();
  // The same blank gives C 1 to S 4, and N 5. No card has suit 5, so at notrump the ruffing test
  // below never holds.
  const i16 trumps = i16(std::string(" CDHSN").find(contract[1]));
  const i16 declarer = i16(seats.find(t["declarer"].get<std::string>()[0]));
  std::vector<CDPAIR> cards;
  for (const auto& c : t["play"]) {
    CDPAIR card;
    // The result is not looked at: play_is_sound has already refused cards that cannot be read.
    autoplay::parse_card(c.get<std::string>(), card);
    cards.push_back(card);
  }
  // The seat after declarer leads to the first trick.
  i16 leader = i16(declarer % 4 + 1), won = 0;
  // Whole division counts complete tricks only. The loop also walks through a trick cut short by a
  // claim, to check its cards, but nobody wins that one.
  const size_t tricks = cards.size() / 4;
  for (size_t tr = 0; tr * 4 < cards.size(); ++tr) {
    const CDPAIR lead = cards[tr * 4];
    CDPAIR top = lead;
    i16 best = leader;
    for (size_t p = 0; p < 4 && tr * 4 + p < cards.size(); ++p) {
      const CDPAIR c = cards[tr * 4 + p];
      // Seats run 1 to 4, so 1 is taken off before the remainder and added after it: leader 3 and
      // p 2 give 4 % 4 + 1 = 1, North.
      const i16 h = i16((leader + p - 1) % 4 + 1);
      // Catches another hand's card and also one already played, whose entry is 0 by then.
      if (holder[c.COL][c.NUM] != h) return ::testing::AssertionFailure() << "trick " << tr + 1 << ": not " << h << "'s card";
      // A card of another suit is allowed only when the hand has none left of the suit led. Cards
      // played earlier are already cleared, so the table shows what is still held.
      if (c.COL != lead.COL)
        for (i16 v = 1; v <= 13; ++v)
          if (holder[lead.COL][v] == h) return ::testing::AssertionFailure() << "revoke at trick " << tr + 1;
      holder[c.COL][c.NUM] = 0;
      // Compared with the best card so far, not with the lead: a higher card of the same suit
      // wins, which covers an overruff, and a trump beats any other suit. A discard changes
      // nothing.
      if ((c.COL == top.COL && c.NUM > top.NUM) || (c.COL == trumps && top.COL != trumps)) {
        top = c;
        best = h;
      }
    }
    if (tr < tricks) {
      // Dummy sits two seats on, found by stepping twice: declarer 4 goes to 1 and then 2, so
      // West's side is West and East.
      won += best == declarer || best == i16(declarer % 4 + 1) % 4 + 1;
      leader = best;
    }
  }
  // A claim gives declarer's side the trick it is made in and all later ones: at trick 11 that is
  // 14 - 11 = 3, tricks 11, 12 and 13.
  const i16 claimed = t["claim"].is_null() ? i16(0) : i16(14 - t["claim"].get<i16>());
  if (!t["claim"].is_null() && tricks + 1 != t["claim"].get<size_t>())
    return ::testing::AssertionFailure() << "claim at " << t["claim"] << " after " << tricks << " tricks";
  if (t["tricks"].get<i16>() != won + claimed)
    return ::testing::AssertionFailure() << t["tricks"] << " tricks, " << won << " won and " << claimed << " claimed";
  return ::testing::AssertionSuccess();
}

// Shuffled deals played to the end through the tool's own path; the deal is
// whole again after the play.
TEST_F(Autoplay, EveryPlayIsSound) {
  plat_seed(77);
  for (int k = 0; k < 300; ++k) {
    const json o = autoplay::run_shuffled();
    ASSERT_TRUE(play_is_sound(o)) << o.dump();
    ASSERT_TRUE(play_follows_the_deal(o)) << o.dump();
    const std::string dealer = o["dealer"].get<std::string>();
    // deal_text reads the globals after the run, starting at the dealer as the line does, so the
    // texts agree only if all cards are back in their hands.
    ASSERT_EQ(autoplay::deal_text(i16(std::string(" NESW").find(dealer[0]))), o["deal"]) << "the deal restored";
  }
}

}  // namespace
