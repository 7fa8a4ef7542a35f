// The defenders' first call after an opening, through the scripted auction: directly over
// it, in the balancing seat after two passes, and between the opener and a responder.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/vars.h"
#include "scripted_fixture.h"

namespace {

using fixture::Table;

// Values put in after the scripted calls, over what the deal and the pictures give; a
// negative value (or suit 0, player 0) leaves the computed one.
struct Set {
  // Below zero means not set, because zero is a value a row may want: {.p = 3, .s = 3, .least = 0}
  // in the sandwich test puts in a known length of none. Rows fill these fields with designated
  // initializers, which C++ accepts only in declaration order, so changing the order of the fields
  // breaks rows such as {.los = 23, .suit = 4, .vs = 4}.
  real hcp = -1, vhcp = -1, los = -1;  // the caller's totals
  // Suits count 1 to 4 as clubs, diamonds, hearts, spades. A row can alter one suit of the caller,
  // since vs, hs and ls share this index, and the totals are not worked out again from them.
  int suit = 0;                        // a suit of the caller, with its
  // These count only together with a suit above 0: {.suit = 4, .vs = 14} sets the refined points
  // of the spades, while .vs alone would change nothing.
  real vs = -1, hs = -1, ls = -1;      //   refined points, high-card points and losers
  // With North dealing, p = 1 is the opener and p = 3 the responder. The value is what the caller
  // believes of that player, not the real holding: {.p = 1, .s = 4, .least = 3} makes East count
  // on three spades with North, whatever the deal says.
  int p = 0, s = 0, least = -1;        // the caller's least length of player p in suit s
  // The first two balancing rows set both, 8 likely and 19 at most, so that the boundary at 60
  // does not move with what the engine reads into partner's pass.
  real gpts = -1, mgpts = -1;          // the caller's likeliest and greatest points of partner
};

// Rows are written as plain aggregates in this order: the reason, the deal, the calls already
// made, the call wanted and, where the deal alone does not give the value under test, the
// overrides. A new field belongs at the end with a default, or the braces in the tables no longer
// match.
struct Row {
  const char* why;
  // The hands stand in the order North, East, South, West, then the dealer (1 is North) and the
  // vulnerable side. A hand lists spades, hearts, diamonds and clubs between dots, with T for the
  // ten, and a void is an empty field: "KJ954.KJ32.KJ32." has no clubs and "KJ954.KJ32..KJ32" no
  // diamonds. A card changed in one hand has to be exchanged with another hand to keep the pack
  // whole.
  Table t;
  // The calls run clockwise from the dealer, and their number fixes who is asked next: with North
  // dealing, one call leaves the turn with East and three leave it with West.
  std::vector<std::string> calls;
  std::string want;
  // Left out, it holds the unset marks from Set and apply changes nothing, so the row tests the
  // values computed from the deal and the calls.
  Set set{};
};

// Writes straight into the engine's globals for the seat in HAND, so it must come after the
// scripted calls, which settle whose turn it is and give the values replaced here, and before the
// engine is asked. No related value follows along: with .hcp = 14 in the row over 3D the total is
// 14 while the cards still hold 15.
void apply(const Set& o) {
  if (o.hcp >= 0) HCP[HAND][5] = o.hcp;
  if (o.vhcp >= 0) VHCP[HAND][5] = o.vhcp;
  if (o.los >= 0) LOOS[HAND][5] = o.los;
  // The suit test also keeps index 0 from being written when a row gives suit points but no suit.
  if (o.suit > 0 && o.vs >= 0) VHCP[HAND][o.suit] = o.vs;
  if (o.suit > 0 && o.hs >= 0) HCP[HAND][o.suit] = o.hs;
  if (o.suit > 0 && o.ls >= 0) LOOS[HAND][o.suit] = o.ls;
  // The player and the length are tested but not the suit: with s left out the value goes to suit
  // 0 and none of the four suits changes, so p, s and least belong together.
  if (o.p > 0 && o.least >= 0) SGLG[HAND][o.p][o.s] = i16(o.least);
  if (o.gpts >= 0) GPTS[HAND][HAP] = o.gpts;
  if (o.mgpts >= 0) MGPTS[HAND][HAP] = o.mgpts;
}

// What the rules read of the caller's hand and picture, for a failure message.
std::string seen() {
  std::ostringstream o;
  o << "hcp " << HCP[HAND][5] << " vhcp " << VHCP[HAND][5] << " los " << LOOS[HAND][5] << "; suits (C D H S) lg/hcp/vhcp/los";
  // Four figures a suit, in the order of the indices and not of the hand text: for East's
  // AKJ54.32.K32.432 the lengths read 3, 3, 2, 5.
  for (int s = 1; s <= 4; ++s)
    o << " " << LG[HAND][s] << "/" << HCP[HAND][s] << "/" << VHCP[HAND][s] << "/" << LOOS[HAND][s];
  o << "; least lengths of the left / right opponent";
  // One pair a suit, again from clubs to spades. A .least override for North in the first test
  // shows up as the right-hand figure, since East has North on the right.
  for (int s = 1; s <= 4; ++s) o << " " << SGLG[HAND][BIDHL][s] << "/" << SGLG[HAND][BIDHR][s];
  o << "; partner's points " << GPTS[HAND][HAP] << " up to " << MGPTS[HAND][HAP];
  return o.str();
}

// Each row: the engine's call for the seat after the calls; the caller's points and its
// view of the opponents are as before the call, whatever path the rules took.
void run(const std::vector<Row>& rows, i16 stage) {
  for (const auto& r : rows) {
    // The engine keeps its state in globals that outlive a row, and apply has written into them.
    // The reset therefore comes before the new deal, so that a value such as .los = 28.1 is not
    // still there for the row after it.
    RESETVARS();
    // A failed ASSERT leaves run and skips the rows that follow, because calls that could not be
    // played leave nothing sensible to ask the engine about. GoogleTest allows it only in
    // functions returning void, so run cannot be given a result.
    ASSERT_TRUE(fixture::scripted(r.t, r.calls)) << r.why;
    // The same call can come out of different rules, so the stage is checked before the answer: a
    // row expecting "P" would succeed for the wrong reason if its calls had led to another part of
    // the bidding. The first table needs 11, the two others 31.
    ASSERT_EQ(BIDSTAT, stage) << r.why;
    apply(r.set);
    const auto hcp = HCP[HAND], vhcp = VHCP[HAND];
    // BIDHR tells the rules who the opponent on the right is. A rule that changes it to look at
    // the other opponent has to set it back, which the last check of the row tests.
    const i16 bidhr = BIDHR;
    // Built now because the engine may change the picture while choosing its call; the message
    // then shows what the rules were given.
    const std::string before = seen();
    // EXPECT rather than ASSERT, so one wrong call does not hide the results of the rows below.
    // The comparison is of text, which makes "1NT" and "1N" different answers. The second line of
    // the message holds the inputs, enough to see on which side of a limit the row fell.
    EXPECT_EQ(fixture::engine_call(), r.want) << r.why << "\n  " << before;
    // Rules for the balancing seat work with added points, as the rows after 1S and 1H tell, and a
    // path that left them in the caller's totals would falsify what is later read from them. The
    // three conditions share one message, so a failure here does not say which of them broke.
    EXPECT_TRUE(HCP[HAND] == hcp && VHCP[HAND] == vhcp && BIDHR == bidhr) << r.why << ": points or opponents changed";
  }
}

// Directly over the opening (North deals and opens, East calls).
TEST(DefendersFirstCall, DirectSeat) {
  // Rows on one deal move a single value across a limit and stop on both sides of it. For
  // KQJ932.32.K32.32, not vulnerable, the weak jump to 2S comes with 15.1 and 23.9 losers but not
  // with 15 or 24, so both ends are outside the range; 12.4 points and 14.1 refined points in
  // spades still jump, 12.5 and 14 do not. Side points are counted outside the long suit: K2 and
  // J32 beside seven spades make 3 + 1 = 4 and keep 3S, K2 and Q32 make 5 and give 1S.
  run({
      {"the cheapest bid in the five-card suit",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "1S"},
      {"suit quality q1 exactly 9 keeps the overcall",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "1S", {.los = 28}},
      {"q1 below 9 drops it; the doubles do not apply",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "P", {.los = 28.1}},
      {"q1 + q2 exactly 27 keeps it",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "1S", {.los = 23, .suit = 4, .vs = 4}},
      {"q1 + q2 below 27 drops it",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "P", {.los = 23, .suit = 4, .vs = 3.9}},
      {"the opener known for two spades: the overcall stands",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "1S", {.p = 1, .s = 4, .least = 2}},
      {"the opener known for three spades: no overcall",
       {"Q83.KT74.J85.KT7", "AKJ54.32.K32.432", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", 1, "None"},
       {"1H"}, "P", {.p = 1, .s = 4, .least = 3}},
      {"over 1S the hearts need two-level quality",
       {"AJ85.T72.J85.KT7", "32.AKJ54.K32.432", "KT74.96.AT74.Q96", "Q96.Q83.Q96.AJ85", 1, "None"},
       {"1S"}, "P"},
      {"a strong 2H overcall",
       {"AJ85.T72.T74.J85", "32.AKJ54.KQ32.A2", "KT74.96.A96.KT74", "Q96.Q83.J85.Q963", 1, "None"},
       {"1S"}, "2H"},
      {"2H replaced by the double: 3-3 in the minors",
       {"AJ85.T72.T74.Q96", "32.AKJ54.KQ2.A32", "KT74.96.A963.J85", "Q96.Q83.J85.KT74", 1, "None"},
       {"1S"}, "X"},
      {"weak jump: six good spades, 9 points, 22.5 losers",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "2S"},
      {"vulnerable, 22.5 losers: no jump, and 1S fails the quality test",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "EW"},
       {"1H"}, "P"},
      {"vulnerable, 20.9 losers: the jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "EW"},
       {"1H"}, "2S", {.los = 20.9}},
      {"not vulnerable, 23.9 losers: the jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "2S", {.los = 23.9}},
      {"not vulnerable, 24 losers: 1S",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "1S", {.los = 24}},
      {"15 losers: too good for the weak jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "1S", {.los = 15}},
      {"15.1 losers: the jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "2S", {.los = 15.1}},
      {"12.5 points: too strong for the weak jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "1S", {.hcp = 12.5}},
      {"12.4 points: the jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "2S", {.hcp = 12.4}},
      {"spades worth 14 refined points: no jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "1S", {.suit = 4, .vs = 14}},
      {"spades worth 14.1: the jump",
       {"A74.Q96.AT74.Q96", "KQJ932.32.K32.32", "T6.AJ85.Q96.AJ85", "85.KT74.J85.KT74", 1, "None"},
       {"1H"}, "2S", {.suit = 4, .vs = 14.1}},
      {"a minor never jumps",
       {"AJ85.KT74.85.Q96", "32.32.KQJ932.K32", "KT74.Q96.A74.J85", "Q96.AJ85.T6.AT74", 1, "None"},
       {"1C"}, "1D"},
      {"seven spades, 16.5 losers: the pre-empt at the three level",
       {"T5.AJ85.AT74.KT7", "AKQJ983.2.K2.432", "74.KT74.Q963.Q96", "62.Q963.J85.AJ85", 1, "None"},
       {"1H"}, "3S"},
      {"side points 4: the pre-empt stands",
       {"T5.AJ85.AT74.K96", "AKQJ983.2.K2.J32", "74.KT74.Q963.Q85", "62.Q963.J85.AT74", 1, "None"},
       {"1H"}, "3S"},
      {"side points 5: down to the cheapest level",
       {"T5.AJ85.AT74.K96", "AKQJ983.2.K2.Q32", "74.KT74.Q963.J85", "62.Q963.J85.AT74", 1, "None"},
       {"1H"}, "1S"},
      {"seven weak spades: no pre-empt, and 1S fails",
       {"AT.AJ85.AJ85.KT7", "Q987532.2.32.432", "K6.KT74.KT74.Q96", "J4.Q963.Q96.AJ85", 1, "None"},
       {"1H"}, "P"},
      {"eight weak spades: the pre-empt",
       {"AT.KT74.KT74.Q96", "Q9875432.2.32.32", "K6.Q963.Q96.AJ85", "J.AJ85.AJ85.KT74", 1, "None"},
       {"1H"}, "3S"},
      {"eight weak spades vulnerable, 19.4 losers: no pre-empt",
       {"AT.KT74.KT74.Q96", "Q9875432.2.32.32", "K6.Q963.Q96.AJ85", "J.AJ85.AJ85.KT74", 1, "EW"},
       {"1H"}, "P"},
      {"nine solid spades: 6S capped to 4S",
       {"52.Q963.Q963.Q96", "AKQJT9876.2.2.32", "4.AJ85.AJ85.AJ85", "3.KT74.KT74.KT74", 1, "None"},
       {"1H"}, "4S"},
      {"5-4-4-0 with the void in clubs: double",
       {"A83.Q85.Q85.KT74", "KJ954.KJ32.KJ32.", "Q72.T74.T74.Q963", "T6.A96.A96.AJ852", 1, "None"},
       {"1C"}, "X"},
      {"the same shape with 11 points: 1S",
       {"A83.Q85.K85.KT74", "KJ954.KJ32.QJ32.", "Q72.T74.T74.Q963", "T6.A96.A96.AJ852", 1, "None"},
       {"1C"}, "1S"},
      {"5-4-4-0 with the void in diamonds: double",
       {"A83.Q85.KT74.A96", "KJ954.KJ32..KJ32", "Q72.T74.Q963.Q85", "T6.A96.AJ852.T74", 1, "None"},
       {"1D"}, "X"},
      {"4-4 majors, 10 points, 30 refined: pass",
       {"K96.A96.AJ85.Q96", "AQ32.KJ32.432.32", "J85.Q85.KT7.AJ85", "T74.T74.Q96.KT74", 1, "None"},
       {"1D"}, "P"},
      {"4-4 majors, 10 points, 34 refined: double",
       {"K96.A96.AJ85.Q96", "AQ32.KJ32.432.32", "J85.Q85.KT7.AJ85", "T74.T74.Q96.KT74", 1, "None"},
       {"1D"}, "X", {.vhcp = 34}},
      {"4-4 majors, 10 points, 33.9 refined: pass",
       {"K96.A96.AJ85.Q96", "AQ32.KJ32.432.32", "J85.Q85.KT7.AJ85", "T74.T74.Q96.KT74", 1, "None"},
       {"1D"}, "P", {.vhcp = 33.9}},
      {"4-4 majors, 11 points: double",
       {"K96.A96.AJ85.Q85", "AQ32.KJ32.432.J2", "J85.Q85.KT7.AT74", "T74.T74.Q96.K963", 1, "None"},
       {"1D"}, "X"},
      {"4-3 majors with a doubleton diamond: double",
       {"K96.A963.Q96.A96", "AQ32.KJ2.32.QJ32", "J85.Q85.AJ85.K85", "T74.T74.KT74.T74", 1, "None"},
       {"1D"}, "X"},
      {"4-3 majors with three diamonds: pass",
       {"K96.A963.Q96.K85", "AQ32.KJ2.432.QJ3", "J85.Q85.AJ85.T74", "T74.T74.KT7.A962", 1, "None"},
       {"1D"}, "P"},
      {"over 1H four spades, three hearts: double",
       {"K96.AJ85.T74.K96", "AQ32.432.KJ2.Q32", "J85.KT7.A963.J85", "T74.Q96.Q85.AT74", 1, "None"},
       {"1H"}, "X"},
      {"over 1H with four hearts: pass",
       {"K96.AT7.AT74.K96", "AQ32.K432.J2.Q32", "J85.Q96.K963.J85", "T74.J85.Q85.AT74", 1, "None"},
       {"1H"}, "P"},
      {"over 1S four hearts: double",
       {"AJ85.T74.T74.K96", "432.AQ32.KJ2.Q32", "KT7.K96.A963.J85", "Q96.J85.Q85.AT74", 1, "None"},
       {"1S"}, "X"},
      {"over 1S five hearts the opener is known to hold three of: double",
       {"AJ85.T72.J85.KT7", "32.AKJ54.K32.432", "KT74.96.AT74.Q96", "Q96.Q83.Q96.AJ85", 1, "None"},
       {"1S"}, "X", {.p = 1, .s = 3, .least = 3}},
      {"over 3D, 4-4 majors, 15 points: double",
       {"K96.A96.AJ85.J85", "AQ32.KJ32.32.KQ2", "J85.Q85.KT74.T74", "T74.T74.Q96.A963", 1, "None"},
       {"3D"}, "X"},
      {"over 3D, 14 points: 14 - 2 - 6 is not above 6",
       {"K96.A96.AJ85.J85", "AQ32.KJ32.32.KQ2", "J85.Q85.KT74.T74", "T74.T74.Q96.A963", 1, "None"},
       {"3D"}, "P", {.hcp = 14}},
      {"over 3D, 14.5 points: double",
       {"K96.A96.AJ85.J85", "AQ32.KJ32.32.KQ2", "J85.Q85.KT74.T74", "T74.T74.Q96.A963", 1, "None"},
       {"3D"}, "X", {.hcp = 14.5}},
      {"over 2H, four spades and 3-3 minors: double",
       {"K96.AJ85.T74.J85", "AQ32.432.KJ2.KQ2", "J85.KT7.A963.T74", "T74.Q96.Q85.A963", 1, "None"},
       {"2H"}, "X"},
      {"over 2H with 39 refined points: pass",
       {"K96.AJ85.T74.J85", "AQ32.432.KJ2.KQ2", "J85.KT7.A963.T74", "T74.Q96.Q85.A963", 1, "None"},
       {"2H"}, "P", {.vhcp = 39}},
      {"1S over 1H stands with 44 refined points",
       {"Q83.KT74.J85.KT7", "AKJ54.2.AQ32.432", "T72.Q963.T74.Q96", "96.AJ85.K96.AJ85", 1, "None"},
       {"1H"}, "1S"},
      {"1S over 1H becomes a double with 55.5",
       {"Q83.KT74.T74.Q96", "AKJ54.2.AQJ2.K32", "T72.Q963.963.J85", "96.AJ85.K85.AT74", 1, "None"},
       {"1H"}, "X"},
      {"19 points: double before 1NT",
       {"Q963.J85.Q85.Q85", "AK2.K32.AJ32.KJ2", "J85.AT74.T74.T74", "T74.Q96.K96.A963", 1, "None"},
       {"1H"}, "X"},
      {"18 points with king-third of hearts: 1NT",
       {"Q963.J85.Q85.K85", "AK2.K32.AJ32.QJ2", "J85.AT74.T74.T74", "T74.Q96.K96.A963", 1, "None"},
       {"1H"}, "1NT"},
      {"18.7 points: still 1NT",
       {"Q963.J85.Q85.K85", "AK2.K32.AJ32.QJ2", "J85.AT74.T74.T74", "T74.Q96.K96.A963", 1, "None"},
       {"1H"}, "1NT", {.hcp = 18.7}},
      {"18.8 points: double",
       {"Q963.J85.Q85.K85", "AK2.K32.AJ32.QJ2", "J85.AT74.T74.T74", "T74.Q96.K96.A963", 1, "None"},
       {"1H"}, "X", {.hcp = 18.8}},
      {"15 points: 1NT",
       {"A963.T74.Q96.K96", "KQ2.KJ2.A432.Q32", "J85.A963.J85.J85", "T74.Q85.KT7.AT74", 1, "None"},
       {"1H"}, "1NT"},
      {"14 points: pass",
       {"A963.T74.Q96.K96", "KQ2.QJ2.A432.Q32", "J85.A963.J85.J85", "T74.K85.KT7.AT74", 1, "None"},
       {"1H"}, "P"},
      {"queen-third of hearts is no stopper for 1NT",
       {"Q963.J85.Q85.K96", "AK2.Q32.AJ32.Q32", "J85.AT74.T74.J85", "T74.K96.K96.AT74", 1, "None"},
       {"1H"}, "P"},
      {"six clubs, the opener known for three: 1NT",
       {"AT74.J85.KT74.K7", "K2.KQ2.A2.QJ9432", "Q963.T74.Q963.T6", "J85.A963.J85.A85", 1, "None"},
       {"1C"}, "1NT"},
      {"six clubs, the opener known for four: pass after all",
       {"AT74.J85.KT74.K7", "K2.KQ2.A2.QJ9432", "Q963.T74.Q963.T6", "J85.A963.J85.A85", 1, "None"},
       {"1C"}, "P", {.p = 1, .s = 1, .least = 4}},
      {"five clubs, the opener known for four: 1NT",
       {"AT74.T74.Q963.T6", "K32.KQ2.A2.QJ943", "Q96.A963.J85.A85", "J85.J85.KT74.K72", 1, "None"},
       {"1C"}, "1NT", {.p = 1, .s = 1, .least = 4}},
      {"62.5 refined points, 9 losers: the cue bid",
       {"T73.KT74.T74.Q96", "AKQJ4.2.AKQ32.32", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", 1, "None"},
       {"1H"}, "2H"},
      {"14 losers: no cue bid",
       {"T73.KT74.T74.Q96", "AKQJ4.2.AKQ32.32", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", 1, "None"},
       {"1H"}, "1S", {.los = 14}},
      {"over 1NT no cue bid",
       {"T73.KT74.T74.Q96", "AKQJ4.2.AKQ32.32", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", 1, "None"},
       {"1NT"}, "2S"},
      {"ten points and four spades over 1H: pass here, double in the balancing seat",
       {"K96.AJ85.J85.K96", "AQ32.432.K32.J32", "J85.KT7.AT74.Q85", "T74.Q96.Q96.AT74", 1, "None"},
       {"1H"}, "P"},
  }, 11);
}

// After the opening and two passes (West calls); partner's pass is read into West's picture.
TEST(DefendersFirstCall, BalancingSeat) {
  // Three calls bring the turn to West, whose hand is the fourth in the row. The first two rows
  // differ for West in one card, T32 for 432 in clubs, and with partner's points held at 8 and 19
  // that lifts the sum from exactly 60 to above it, so 1H replaces the pass. Other rows give West
  // a hand that East held in the first test, to set the two seats side by side: AQ32.432.K32.J32
  // passes over 1H there with its 10 points and doubles here, and 14 losers stop the cue bid there
  // but not here.
  run({
      {"partner's share and the hand exactly 60: pass",
       {"AJ85.T72.Q96.KT7", "KT74.96.AJ85.Q96", "Q96.Q83.KT7.AJ85", "32.AKJ54.432.432", 1, "None"},
       {"1D", "P", "P"}, "P", {.gpts = 8, .mgpts = 19}},
      {"above 60: 1H",
       {"AJ85.T72.Q96.K96", "KT74.96.AJ85.Q85", "Q96.Q83.KT7.AJ74", "32.AKJ54.432.T32", 1, "None"},
       {"1D", "P", "P"}, "1H", {.gpts = 8, .mgpts = 19}},
      {"five spades worth 25: 1S",
       {"Q83.KT74.J85.KT7", "T72.Q96.AT74.Q96", "96.AJ85.Q96.AJ85", "AKJ54.32.K32.432", 1, "None"},
       {"1D", "P", "P"}, "1S"},
      {"weak spades: no spade rule, hearts not tried; the direct rules bid 1S",
       {"A93.T72.Q96.AJ85", "Q52.96.AJ85.KT74", "J4.Q83.KT74.Q963", "KT876.AKJ54.32.2", 1, "None"},
       {"1D", "P", "P"}, "1S"},
      {"five hearts over 2D: 2H",
       {"AJ85.T72.J85.Q96", "KT74.96.AT74.J85", "Q96.Q83.Q96.KT74", "32.AKJ54.K32.A32", 1, "None"},
       {"2D", "P", "P"}, "2H"},
      {"after 1S no heart rule; the direct rules with the added points double",
       {"AJ85.T72.J85.KT7", "KT74.96.AT74.Q96", "Q96.Q83.Q96.AJ85", "32.AKJ54.K32.432", 1, "None"},
       {"1S", "P", "P"}, "X"},
      {"five spades over 2NT, partner known for little: raised to 3S",
       {"Q83.Q963.J85.Q96", "T72.J85.AT74.J85", "96.KT74.Q96.KT74", "AKJ54.A2.K32.A32", 1, "None"},
       {"2NT", "P", "P"}, "3S"},
      {"ten points, four spades: the added points make the double",
       {"K96.AJ85.J85.K96", "J85.KT7.AT74.Q85", "T74.Q96.Q96.AT74", "AQ32.432.K32.J32", 1, "None"},
       {"1H", "P", "P"}, "X"},
      {"11 points with ace-queen-third of hearts: 1NT",
       {"AT74.T74.K96.KT7", "Q96.K963.J85.Q96", "J85.J85.AT7.AJ85", "K32.AQ2.Q432.432", 1, "None"},
       {"1H", "P", "P"}, "1NT"},
      {"9.8 points: pass",
       {"AT74.T74.K96.KT7", "Q96.K963.J85.Q96", "J85.J85.AT7.AJ85", "K32.AQ2.Q432.432", 1, "None"},
       {"1H", "P", "P"}, "P", {.hcp = 9.8}},
      {"king-third of hearts is not enough: pass",
       {"K963.J85.K96.KT7", "J85.AT74.J85.Q96", "T74.Q96.AT7.AJ85", "AQ2.K32.Q432.432", 1, "None"},
       {"1H", "P", "P"}, "P"},
      {"1NT with 13 points stays",
       {"AT74.J85.Q963.T7", "Q96.AT74.J85.A96", "J85.Q96.AT74.Q85", "K32.K32.K2.KJ432", 1, "None"},
       {"1C", "P", "P"}, "1NT"},
      {"1NT with 14 points and five clubs, their suit: double",
       {"KT74.J85.Q963.T7", "Q96.AT74.J85.A96", "J85.Q96.AT74.Q85", "A32.K32.K2.KJ432", 1, "None"},
       {"1C", "P", "P"}, "X"},
      {"1NT with 16 points and five clubs, not their suit: 2C",
       {"K963.J85.Q963.T7", "J85.AT74.J85.A96", "T74.Q96.AT74.Q85", "AQ2.K32.K2.KJ432", 1, "None"},
       {"1D", "P", "P"}, "2C", {.p = 1, .s = 1, .least = 3}},
      {"62.5 refined points: the cue bid",
       {"T73.KT74.T74.Q96", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", "AKQJ4.2.AKQ32.32", 1, "None"},
       {"1H", "P", "P"}, "2H"},
      {"no loser limit for the cue bid here",
       {"T73.KT74.T74.Q96", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", "AKQJ4.2.AKQ32.32", 1, "None"},
       {"1H", "P", "P"}, "2H", {.los = 14}},
      {"57 refined points: 1S",
       {"T73.KT74.T74.Q96", "962.Q963.96.AJ85", "85.AJ85.J85.KT74", "AKQJ4.2.AKQ32.32", 1, "None"},
       {"1H", "P", "P"}, "1S", {.vhcp = 57}},
  }, 31);
}

// Between the opener and the responder (West calls). Where a row needs to know what the
// response shows of the responder's suits, the row sets it.
TEST(DefendersFirstCall, SandwichSeat) {
  // The stage is 31 again, as in the balancing test, so the stage check does not tell the two
  // seats apart; the third call does. Points and losers work together: with AKQJ54.2.KQ2.432 and
  // its 15 points, 17.8 losers give 1S and 18 give a pass, while 15.1 points let 18 losers
  // through. For the double with 7 points, 16.9 losers are enough and 17 are not. Rows about the
  // responder's length set it with .p = 3, since what 1H shows of South would otherwise come from
  // the scripted auction and could move the boundary.
  run({
      {"spades and diamonds, short in both their suits: double",
       {"K83.KT74.T74.Q96", "T72.Q96.A96.AJ85", "96.AJ85.Q85.KT74", "AQJ54.32.KJ32.32", 1, "None"},
       {"1C", "P", "1H"}, "X", {.p = 3, .s = 3, .least = 4}},
      {"the responder not known for three hearts: pass",
       {"K83.KT74.T74.Q96", "T72.Q96.A96.AJ85", "96.AJ85.Q85.KT74", "AQJ54.32.KJ32.32", 1, "None"},
       {"1C", "P", "1H"}, "P", {.p = 3, .s = 3, .least = 2}},
      {"21 losers: no double",
       {"K83.KT74.T74.Q96", "T72.Q96.A96.AJ85", "96.AJ85.Q85.KT74", "AQJ54.32.KJ32.32", 1, "None"},
       {"1C", "P", "1H"}, "P", {.los = 21}},
      {"7 points and 16.9 losers: double",
       {"K83.KT74.T74.Q96", "T72.Q96.A96.AJ85", "96.AJ85.Q85.KT74", "AQJ54.32.KJ32.32", 1, "None"},
       {"1C", "P", "1H"}, "X", {.hcp = 7, .los = 16.9, .p = 3, .s = 3, .least = 4}},
      {"7 points and 17 losers: no double, 1S",
       {"K83.KT74.T74.Q96", "T72.Q96.A96.AJ85", "96.AJ85.Q85.KT74", "AQJ54.32.KJ32.32", 1, "None"},
       {"1C", "P", "1H"}, "1S", {.hcp = 7, .los = 17, .p = 3, .s = 3, .least = 4}},
      {"over 1NT and 2H, five hearts to the ace: double",
       {"AT74.T72.J85.Q96", "Q963.96.AT7.AJ85", "J85.K83.Q96.KT74", "K2.AQJ54.K432.32", 1, "None"},
       {"1NT", "P", "2H"}, "X", {.p = 3, .s = 3, .least = 0}},
      {"five hearts to the king: pass",
       {"AT74.T72.J85.Q96", "Q963.96.KT7.AJ85", "J85.A83.Q96.KT74", "K2.KQJ54.A432.32", 1, "None"},
       {"1NT", "P", "2H"}, "P", {.p = 3, .s = 3, .least = 0}},
      {"over a raise to 2H, singleton heart, 12 points: double",
       {"K96.AJ85.AT7.A96", "J85.KT74.Q96.K85", "T74.Q963.J85.T74", "AQ32.2.K432.QJ32", 1, "None"},
       {"1H", "P", "2H"}, "X"},
      {"the same with three spades: withdrawn",
       {"KT74.Q963.T74.T7", "Q96.AJ85.A96.A96", "J85.KT74.J85.K85", "A32.2.KQ32.QJ432", 1, "None"},
       {"1H", "P", "2H"}, "P"},
      {"over 2H, 13 points, four spades, 3-3 minors: double",
       {"A85.AJ85.T74.KT7", "T74.KT7.Q963.Q96", "963.Q96.J85.AJ85", "KQJ2.432.AK2.432", 1, "None"},
       {"1H", "P", "2H"}, "X"},
      {"the same vulnerable: pass",
       {"A85.AJ85.T74.KT7", "T74.KT7.Q963.Q96", "963.Q96.J85.AJ85", "KQJ2.432.AK2.432", 1, "EW"},
       {"1H", "P", "2H"}, "P"},
      {"over 2D, 4-4 majors and 13 points: double",
       {"K96.A96.AJ85.K85", "J85.Q85.KT74.T74", "T74.T74.Q96.A963", "AQ32.KJ32.32.QJ2", 1, "None"},
       {"1D", "P", "2D"}, "X"},
      {"six spades, 15 points, 17.8 losers: 1S",
       {"T72.Q963.T74.KT7", "96.AJ85.A963.Q96", "83.KT74.J85.AJ85", "AKQJ54.2.KQ2.432", 1, "None"},
       {"1C", "P", "1H"}, "1S", {.p = 3, .s = 3, .least = 4}},
      {"15 points and 18 losers: pass",
       {"T72.Q963.T74.KT7", "96.AJ85.A963.Q96", "83.KT74.J85.AJ85", "AKQJ54.2.KQ2.432", 1, "None"},
       {"1C", "P", "1H"}, "P", {.los = 18}},
      {"15.1 points and 18 losers: 1S",
       {"T72.Q963.T74.KT7", "96.AJ85.A963.Q96", "83.KT74.J85.AJ85", "AKQJ54.2.KQ2.432", 1, "None"},
       {"1C", "P", "1H"}, "1S", {.hcp = 15.1, .los = 18}},
      {"six clubs, the opener known for three: 2C",
       {"AJ85.KT74.J85.T7", "KT74.Q963.T74.96", "Q96.AJ85.A96.Q85", "32.2.KQ32.AKJ432", 1, "None"},
       {"1C", "P", "1H"}, "2C"},
      {"the responder known for five clubs: dropped",
       {"AJ85.KT74.J85.T7", "KT74.Q963.T74.96", "Q96.AJ85.A96.Q85", "32.2.KQ32.AKJ432", 1, "None"},
       {"1C", "P", "1H"}, "P", {.p = 3, .s = 1, .least = 5}},
      {"five clubs with 1.1 losers in them: 2C",
       {"KT74.Q963.T74.96", "Q96.AJ85.A96.Q85", "J85.KT74.J85.T72", "A32.2.KQ32.AKJ43", 1, "None"},
       {"1C", "P", "1H"}, "2C"},
      {"five clubs with 6 losers in them: pass",
       {"KT74.Q963.T74.96", "Q96.AJ85.A96.Q85", "J85.KT74.J85.T72", "A32.2.KQ32.AKJ43", 1, "None"},
       {"1C", "P", "1H"}, "P", {.suit = 1, .ls = 6}},
      {"hearts at the responder's own bid cannot be made: the diamonds follow",
       {"AJ85.T72.96.AJ85", "KT74.96.K85.KT74", "Q96.Q83.T74.Q963", "32.AKJ54.AQJ32.2", 1, "None"},
       {"1C", "P", "1H"}, "2D", {.p = 3, .s = 3, .least = 2}},
      {"20 points with both suits held: 1NT",
       {"A963.T74.Q85.J85", "J85.K963.T74.T74", "T74.Q85.K96.A963", "KQ2.AJ2.AJ32.KQ2", 1, "None"},
       {"1C", "P", "1H"}, "1NT", {.p = 3, .s = 3, .least = 4}},
      {"16 points: pass",
       {"A963.T74.Q85.J85", "J85.K963.T74.T74", "T74.Q85.K96.A963", "KQ2.AJ2.AJ32.KQ2", 1, "None"},
       {"1C", "P", "1H"}, "P", {.hcp = 16}},
      {"king-third of clubs: pass",
       {"A963.T74.Q85.Q96", "J85.K963.T74.J85", "T74.Q85.K96.AT74", "KQ2.AJ2.AJ32.K32", 1, "None"},
       {"1C", "P", "1H"}, "P", {.p = 3, .s = 3, .least = 4}},
      {"eight spades, 9 points: up to 4S",
       {"J3.KT74.KT74.Q96", "52.Q963.Q96.AJ85", "4.AJ85.AJ85.KT74", "AKQT9876.2.32.32", 1, "None"},
       {"1C", "P", "1H"}, "4S"},
      {"vulnerable: 3S",
       {"J3.KT74.KT74.Q96", "52.Q963.Q96.AJ85", "4.AJ85.AJ85.KT74", "AKQT9876.2.32.32", 1, "EW"},
       {"1C", "P", "1H"}, "3S"},
      {"nine spades raised to 5S, then lowered while above one level over the response",
       {"J2.Q963.Q963.Q96", "4.AJ85.AJ85.AJ85", "3.KT74.KT74.KT74", "AKQT98765.2.2.32", 1, "None"},
       {"1C", "P", "1H"}, "1S"},
      {"a four-card heart side suit: no weak jump",
       {"A4.A96.AJ85.AJ85", "J3.K85.KT74.KT74", "52.T74.Q963.Q963", "KQT9876.QJ32.2.2", 1, "None"},
       {"1C", "P", "1D"}, "1S"},
      {"a four-card diamond side suit: the jump",
       {"A4.AJ85.A96.AJ85", "J3.KT74.K85.KT74", "52.Q963.T74.Q963", "KQT9876.2.QJ32.2", 1, "None"},
       {"1C", "P", "1H"}, "4S"},
  }, 31);
}

}  // namespace
