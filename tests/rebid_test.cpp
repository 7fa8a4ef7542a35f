// The opener's second call: every group of rules, through scripted auctions in which North
// deals and opens. Where a rule reads what the response's inference writes (the transfer and
// Stayman flags, partner's lengths and points, the forcing flag), the row sets that value
// after the calls, as that inference writes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bidding/bods1.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/random.h"
#include "scripted_fixture.h"

namespace {

using Given = void (*)();

// One row of a table-driven test. The rows are brace-initialized in member order, so a member
// added anywhere but at the end would shift the values of every table below. The trailing member
// has a default, which lets a row that needs no extra state stop after its expected answer.
struct RebidCase {
  // Shown through SCOPED_TRACE when a row fails. The rows of a table run through the same
  // assertions, so this text is what tells them apart.
  const char* why;
  // The first hand is the opener's, and its suits read spades, hearts, diamonds, clubs.
  // "KQ2.AQ32.Q54.K32" is 3-4-3-3 with 5+6+2+3 = 16 points.
  fixture::Table table;  // North deals
  // Four calls bring the turn back to North: the opening, the left-hand opponent, partner, the
  // right-hand opponent. In {"1H", "P", "P", "2C"} partner passed and the right-hand opponent bid
  // 2C. The opening is forced by the script, so it need not be one the hand would justify.
  std::vector<std::string> calls;
  // REBID's answer: a call, "P" for a decided pass, "-" for no rule (the general chooser decides).
  const char* want;
  // A plain function pointer, so a row can pass a named helper or a lambda without captures. Null
  // means that the state left by the scripted calls is used as it stands.
  Given given = nullptr;
};

// The flag is indexed by the opener who has to complete the transfer, not by partner who asked for
// it.
void transfer() { TRANSF[NORTH] = true; }
// Both partners get the flag, as the shuffled test at the end of the file also does. Rows that
// need RF as well write the same two flags in their own lambda.
void stayman() { STAYF[NORTH] = STAYF[SOUTH] = true; }
// A negative double of 1S after 1H shows both minors, of 1S after 1C both red suits.
void partner_minors() { SGLG[NORTH][SOUTH][1] = SGLG[NORTH][SOUTH][2] = 4; }
// Suits count clubs 1, diamonds 2, hearts 3, spades 4, so indexes 2 and 3 are the red suits. Four
// cards promised in each make an eight-card fit as soon as the opener holds four there.
void partner_red_suits() { SGLG[NORTH][SOUTH][2] = SGLG[NORTH][SOUTH][3] = 4; }
// A 1S response promises four spades. With North's Q432 that is 4+4 = 8, the fit on which the rows
// expect a raise to 2S or 3S.
void partner_spades() { SGLG[NORTH][SOUTH][4] = 4; }
// 1H-3H: 8 to 13 points, 21 losers, three hearts (a nine-card fit).
void heart_raise() {
  // Low end of partner's range. The three point values have to agree with each other: 8 at least,
  // 13 at most, and 11 as the figure between them.
  SGPTS[NORTH][SOUTH] = 8;
  GPTS[NORTH][SOUTH] = 11;
  MGPTS[NORTH][SOUTH] = 13;
  // Partner's losers, to be weighed with the opener's own. The rows differ only in the opener's
  // side of that sum.
  GLS[NORTH][SOUTH] = 21;
  // The fit is written like a bid, tens for the level and units for the suit, so 33 reads as 3H.
  // The opener's AKJ432 and partner's three hearts make the nine cards.
  FIT[NORTH] = 33;
}

// REBID's answer has three kinds of value: 0 for no rule, negative for a pass it has decided on,
// positive for a call. So 0 is not a pass here, although it is one in a list of calls. A positive
// code goes through call_text, for instance 23 as "2H" and 1 as "X".
std::string answer_text(i16 bid) { return bid == 0 ? "-" : bid < 0 ? "P" : fixture::call_text(bid); }

// REBID's own answer, and the call DOEBOD makes of it when REBID decides.
void expect_rebids(const std::vector<RebidCase>& cases) {
  // A row is judged twice from one state: once through the engine's full path and once through
  // REBID alone. The first shows that the decision reaches the auction, the second that it came
  // from REBID and not from the general chooser.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    // Flags and lengths written by the previous row would otherwise still stand. The tables rely
    // on this, since neighbouring rows often share a deal and differ in one flag.
    RESETVARS();
    // A fatal assertion leaves this helper at once, so a script that cannot be played also skips
    // the remaining rows of its table.
    ASSERT_TRUE(fixture::scripted(c.table, c.calls));
    // Together with the next check this pins the position: the auction must stand at the opener's
    // second call with North to speak. A script of the wrong length would otherwise put the
    // question to another player.
    ASSERT_EQ(BIDSTAT, 41);
    ASSERT_EQ(HAND, NORTH);
    // Must come after the script, which sets up the auction state itself, and before the snapshot,
    // so that both runs below see the added values.
    if (c.given) c.given();
    // A copy of the whole game state. engine_call changes that state, and the second run has to
    // start from what the first one found.
    const VarsState before = g_vars;
    const std::string made = fixture::engine_call();
    // REBID once more on the state DOEBOD found, with the slam score DOEBOD worked out.
    const i16 slam = SLAM[HAND];
    g_vars = before;
    // The only result of the first run that is carried into the second. Anything else the engine
    // wrote is dropped with the restore.
    SLAM[HAND] = slam;
    // REBID is called directly here, so the sort has to be done by hand, and after the restore,
    // which discards any order left by the engine's run. Each direct call of REBID in these tests
    // has this step before it.
    SORTLG(HAND);
    // Starts at 0 because that is the value for no rule, so an untouched argument reads as "-".
    i16 bid = 0;
    REBID(bid);
    EXPECT_EQ(answer_text(bid), c.want);
    // With "-" the general chooser makes the call, and a row says nothing about its choice, so the
    // engine's call is compared only when a rule decided. The cast to string makes this a
    // comparison of text and not of pointers.
    if (std::string(c.want) != "-") {
      EXPECT_EQ(made, c.want);
    }
  }
}

}  // namespace

// The first and third rows share deal and calls and differ only in the transfer flag: with it 2D
// is completed to 2H, without it no rule answers. This shows that the flag, not the bid alone,
// selects the transfer rules.
TEST(Rebid, TransfersAndTheMinorRaiseComeBeforeTheGroups) {
  // In the minor ask with 4-3-3-3, 15 points give 2NT, while at 16 the vhcp value decides: 50 is
  // enough for 3NT and 45.5 is not, so the limit includes 50. After 1C-2C, four diamonds are shown
  // before any stopper; then two stopped majors give 2NT with 15 points and 3NT with 17, and one
  // stopped major is bid itself.
  expect_rebids({
      {"transfer to hearts completed",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2D", "P"}, "2H", transfer},
      {"transfer to spades completed",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2H", "P"}, "2S", transfer},
      {"without the transfer flag 2D is no transfer: the 2D group has nothing for 1NT",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2D", "P"}, "-", [] { TRANSF[NORTH] = false; }},
      {"minor ask, 4-3-3-3 with 15: 2NT",
       {"KQ2.AJ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.Q85.K96.AT74"},
       {"1NT", "P", "2S", "P"}, "2NT", transfer},
      {"minor ask, 4-3-3-3 with 16 and vhcp exactly 50: 3NT",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2S", "P"}, "3NT", transfer},
      {"minor ask, 4-3-3-3 with 16 but vhcp 45.5: 2NT",
       {"KJ2.AJ32.QJ4.KJ2", "A963.T74.T73.Q85", "Q85.K96.A962.T74", "T74.Q85.K85.A963"},
       {"1NT", "P", "2S", "P"}, "2NT", transfer},
      {"minor ask, four clubs and a doubleton: 3C",
       {"KQ2.AQ32.Q5.KJ32", "A963.T74.J84.A96", "J85.K96.AT73.Q85", "T74.J85.K962.T74"},
       {"1NT", "P", "2S", "P"}, "3C", transfer},
      {"minor ask, four diamonds, three clubs: 3D",
       {"KQ.AQ32.QJ54.K32", "A963.J85.K83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"1NT", "P", "2S", "P"}, "3D", transfer},
      {"2NT, transfer to hearts",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3D", "P"}, "3H", transfer},
      {"2NT, transfer to spades",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3H", "P"}, "3S", transfer},
      {"2NT, minor ask with four diamonds: 3D raised to 4D",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3S", "P"}, "4D", transfer},
      {"2NT, minor ask with 4-3-3-3: 3NT",
       {"AKJ.AQ2.KQ54.K32", "Q852.T74.J83.Q96", "T74.K963.T72.J85", "963.J85.A96.AT74"},
       {"2NT", "P", "3S", "P"}, "3NT", transfer},
      {"the opponent doubled the transfer: the 3D group, not forced: pass",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3D", "X"}, "P", [] { TRANSF[NORTH] = true; RF[NORTH] = false; }},
      {"the opponent doubled the transfer, forced: the nine-card heart fit, raised above 3D",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3D", "X"}, "3H", [] { TRANSF[NORTH] = RF[NORTH] = true; FIT[NORTH] = 33; }},
      {"minor raise with four diamonds: 2D",
       {"AK2.32.KJ54.Q432", "Q963.Q96.A96.AT7", "J85.AJ85.Q83.K96", "T74.KT74.T72.J85"},
       {"1C", "P", "2C", "P"}, "2D"},
      {"the left-hand opponent doubled: no minor-raise rule, and the 2C group has nothing",
       {"AK2.32.KJ54.Q432", "Q963.Q96.A96.AT7", "J85.AJ85.Q83.K96", "T74.KT74.T72.J85"},
       {"1C", "X", "2C", "P"}, "-"},
      {"both majors stopped: 2NT",
       {"K32.A32.K32.AJ32", "AT74.J85.Q96.K96", "Q96.KT74.J85.Q85", "J85.Q96.AT74.T74"},
       {"1C", "P", "2C", "P"}, "2NT"},
      {"both majors stopped, 17 points: 3NT",
       {"K32.A32.K32.AK32", "AT74.J85.Q96.Q96", "Q96.KT74.J85.J85", "J85.Q96.AT74.T74"},
       {"1C", "P", "2C", "P"}, "3NT"},
      {"only hearts stopped: 2H",
       {"432.A32.K32.AKJ2", "AJ85.J85.Q96.Q85", "KT7.KT74.J85.T74", "Q96.Q96.AT74.963"},
       {"1C", "P", "2C", "P"}, "2H"},
      {"only spades stopped: 2S",
       {"A32.432.K32.AKJ2", "KT74.Q96.Q96.Q85", "Q96.AJ85.J85.T74", "J85.KT7.AT74.963"},
       {"1C", "P", "2C", "P"}, "2S"},
      {"no major stopped: 3C",
       {"432.432.AK2.AKJ2", "AJ85.Q96.J85.Q85", "KT7.AJ85.T74.T74", "Q96.KT7.Q963.963"},
       {"1C", "P", "2C", "P"}, "3C"},
      {"1D raised, no stopper, four clubs: 3C",
       {"432.32.AKJ2.AK32", "AJ85.Q96.Q85.Q96", "KT7.AJ85.T74.J85", "Q96.KT74.963.T74"},
       {"1D", "P", "2D", "P"}, "3C"},
      {"1D raised, no stopper, two clubs: 3D",
       {"432.432.AKJ32.AK", "AJ85.Q96.T74.T74", "KT7.AJ85.96.Q963", "Q96.KT7.Q85.J852"},
       {"1D", "P", "2D", "P"}, "3D"},
  });
}

// Two groups that meet at 2NT-3C. The Stayman answer has to survive the pre-empt rule, which would
// pass an unforced hand. With the 3C bid doubled, four spades are still shown, but a hand without
// a major now passes where it bid 3D before.
TEST(Rebid, PreempterAndTheStaymanAnswerOver2NT) {
  // The fit code is raised by whole levels until it outbids partner. FIT 23 over 3H (33) skips 33,
  // which is not higher, and ends at 43, 4H. FIT 34 over 4C (41) becomes 44, and FIT 21 over the
  // same 41 passes 31 and 41 to reach 51, 5C. With FIT 0 the opened suit is used the same way: 3C
  // over 3D gives 4C.
  expect_rebids({
      {"forced after the raise: the heart fit read as 2H, raised to 4H",
       {"KQ543.AJ9876.2.2", "A96.Q4.AJ85.AJ85", "J82.T3.KT74.KT74", "T7.K52.Q963.Q963"},
       {"2H", "P", "3H", "P"}, "4H", [] { RF[NORTH] = true; FIT[NORTH] = 23; }},
      {"not forced: pass",
       {"KQ543.AJ9876.2.2", "A96.Q4.AJ85.AJ85", "J82.T3.KT74.KT74", "T7.K52.Q963.Q963"},
       {"2H", "P", "3H", "P"}, "P", [] { RF[NORTH] = false; FIT[NORTH] = 23; }},
      {"forced with a nine-card spade fit: 3S raised above 4C",
       {"KQJ9876.A32.2.32", "A4.KT74.Q963.Q96", "T3.Q96.AJ85.AJ85", "52.J85.KT74.KT74"},
       {"3S", "P", "4C", "P"}, "4S", [] { RF[NORTH] = true; FIT[NORTH] = 34; }},
      {"forced, no fit known: the opened suit one higher",
       {"KQJ987.A32.32.32", "A52.J85.KT74.Q96", "T4.KT74.Q96.AJ85", "63.Q96.AJ85.KT74"},
       {"2S", "P", "3C", "P"}, "3S", [] { RF[NORTH] = true; FIT[NORTH] = 0; }},
      {"forced after 3D over 3C, no fit: 4C",
       {"2.32.KQ2.KQJ9876", "AJ85.AJ85.J85.A4", "KT74.KT74.T74.T3", "Q963.Q96.A963.52"},
       {"3C", "P", "3D", "P"}, "4C", [] { RF[NORTH] = true; FIT[NORTH] = 0; }},
      {"forced with a club fit over 4C: 2C raised to 5C",
       {"2.32.KQJ9876.432", "AJ85.AJ85.T3.KT7", "KT74.KT74.52.Q96", "Q963.Q96.A4.AJ85"},
       {"3D", "P", "4C", "P"}, "5C", [] { RF[NORTH] = true; FIT[NORTH] = 21; }},
      {"4C after 3D, not forced: pass",
       {"2.32.KQJ9876.432", "AJ85.AJ85.T3.KT7", "KT74.KT74.52.Q96", "Q963.Q96.A4.AJ85"},
       {"3D", "P", "4C", "P"}, "P", [] { RF[NORTH] = false; }},
      {"Stayman over 2NT with four hearts: 3H, the pre-empt rule does not overwrite it",
       {"AK.AQ32.KQ54.K32", "Q963.J85.J83.Q96", "J852.T74.T72.J85", "T74.K96.A96.AT74"},
       {"2NT", "P", "3C", "P"}, "3H", [] { STAYF[NORTH] = STAYF[SOUTH] = true; RF[NORTH] = false; }},
      {"Stayman over 2NT without a major: 3D",
       {"AK2.AQ2.KQ54.K32", "Q963.T74.J83.Q96", "J85.K963.T72.J85", "T74.J85.A96.AT74"},
       {"2NT", "P", "3C", "P"}, "3D", [] { STAYF[NORTH] = STAYF[SOUTH] = true; RF[NORTH] = false; }},
      {"Stayman doubled, four spades: 3S",
       {"AKQ2.AQ2.KQ5.K32", "J85.K963.T73.Q96", "T74.J85.A962.J85", "963.T74.J84.AT74"},
       {"2NT", "P", "3C", "X"}, "3S", [] { STAYF[NORTH] = STAYF[SOUTH] = true; RF[NORTH] = false; }},
      {"Stayman doubled, no major: the pre-empt rule, not forced: pass",
       {"AK2.AQ2.KQ54.K32", "Q963.T74.J83.Q96", "J85.K963.T72.J85", "T74.J85.A96.AT74"},
       {"2NT", "P", "3C", "X"}, "P", [] { STAYF[NORTH] = STAYF[SOUTH] = true; RF[NORTH] = false; }},
  });
}

// The opener speaks again after partner's pass, with the opponents' bid coming from the left or
// the right. Several rows check a double that a later step replaces: over 1H four spades turn it
// into 1S, six hearts turn it into 2H, and over 1S a doubleton heart takes it back, leaving no
// rule.
TEST(Rebid, PartnerPassed) {
  // The penalty doubles rest on GFIT for the opponents, 21 for clubs and 23 for hearts. The same
  // hand doubles 3C with 23.1 losers but not 4C, so the limit tightens with the level; at 4H 19
  // losers are enough and 21 are too many. No trump has unit digit 5, which is no suit, so the
  // rows over 2NT and 3NT expect no rule.
  expect_rebids({
      {"their known fit, two clubs, no short side suit, 17 points: double",
       {"AQ32.AKJ32.K32.2", "K96.Q85.Q96.AJ85", "J85.T74.J85.KT74", "T74.96.AT74.Q963"},
       {"1H", "2C", "P", "3C"}, "X", [] { GFIT[NORTH][EAST] = 21; }},
      {"the same without a known fit: no rule",
       {"AQ32.AKJ32.K32.2", "K96.Q85.Q96.AJ85", "J85.T74.J85.KT74", "T74.96.AT74.Q963"},
       {"1H", "2C", "P", "3C"}, "-", [] { GFIT[NORTH][EAST] = 0; }},
      {"their fit, but three spades are short: no double",
       {"AQ3.AKJ32.K432.2", "K962.96.AT7.AJ85", "J85.Q85.Q96.KT74", "T74.T74.J85.Q963"},
       {"1H", "2C", "P", "3C"}, "-", [] { GFIT[NORTH][EAST] = 21; }},
      {"their fit at 3C, 23.1 losers: double",
       {"KJ32.QJ432.QJ2.K", "A96.A96.K85.AT74", "Q85.K85.T74.Q963", "T74.T7.A963.J852"},
       {"1H", "2C", "P", "3C"}, "X", [] { GFIT[NORTH][EAST] = 21; }},
      {"their fit at 4C, more than 23 losers: no double",
       {"KJ32.QJ432.QJ2.K", "A96.A96.K85.AT74", "Q85.K85.T74.Q963", "T74.T7.A963.J852"},
       {"1H", "2C", "P", "4C"}, "-", [] { GFIT[NORTH][EAST] = 21; }},
      {"their fit at 4H, 19 losers: double",
       {"AKQ32.32.AJ2.K32", "J85.KT74.T74.Q96", "T74.Q96.K963.J85", "96.AJ85.Q85.AT74"},
       {"1S", "2C", "P", "4H"}, "X", [] { GFIT[NORTH][EAST] = 23; }},
      {"their fit at 4H, 21 losers: no double",
       {"AKQJ2.32.K32.K32", "T74.KT74.J85.Q96", "963.Q96.AT74.J85", "85.AJ85.Q96.AT74"},
       {"1S", "2C", "P", "4H"}, "-", [] { GFIT[NORTH][EAST] = 23; }},
      {"their fit in no trump: no suit length to test, no double",
       {"AQ32.AKJ32.K32.2", "K96.Q85.Q96.AJ85", "J85.T74.J85.KT74", "T74.96.AT74.Q963"},
       {"1H", "2NT", "P", "3NT"}, "-", [] { GFIT[NORTH][EAST] = 21; }},
      {"2C, 2S over it: 22 points, four-card suits, four spades to the ace-king: 2NT",
       {"AKJ2.AQ2.KQ32.K2", "Q85.K963.T74.J85", "T74.J85.A96.AT74", "963.T74.J85.Q963"},
       {"2C", "2S", "P", "P"}, "2NT"},
      {"2C, 2S over it: 22 points, single spade ace (grade 1): double",
       {"A.AKQ2.KQ32.KJ32", "KT74.J85.A96.A96", "Q963.T74.J85.Q85", "J852.963.T74.T74"},
       {"2C", "2S", "P", "P"}, "X"},
      {"2C, 2S over it: 21 points, forced, a singleton spade: double",
       {"A.AKQ2.KQ32.QJ32", "KT74.J85.A96.A96", "Q963.T74.J85.K85", "J852.963.T74.T74"},
       {"2C", "2S", "P", "P"}, "X"},
      {"2C, 2S over it: 21 points, three spades: no rule",
       {"Q32.AK32.KQ32.AK", "AT74.T74.T74.T74", "K96.Q96.A96.Q963", "J85.J85.J85.J852"},
       {"2C", "2S", "P", "P"}, "-"},
      {"2C, 2NT over it: no suit length in no trump",
       {"A.AKQ2.KQ32.QJ32", "KT74.J85.A96.A96", "Q963.T74.J85.K85", "J852.963.T74.T74"},
       {"2C", "2NT", "P", "P"}, "-"},
      {"2D, 3C over it, both majors three or more: double",
       {"AK32.AK32.KQ32.2", "Q96.Q96.A96.AJ85", "J85.J85.J85.KT74", "T74.T74.T74.Q963"},
       {"2D", "3C", "P", "P"}, "X"},
      {"2D, 2H over it, five spades: double",
       {"AKQ32.AK.K32.K32", "J85.J852.J85.Q96", "T74.T74.AT74.J85", "96.Q963.Q96.AT74"},
       {"2D", "2H", "P", "P"}, "X"},
      {"2D, 2NT over it: no suit length in no trump",
       {"AK32.AK32.KQ32.2", "Q96.Q96.A96.AJ85", "J85.J85.J85.KT74", "T74.T74.T74.Q963"},
       {"2D", "2NT", "P", "P"}, "-"},
      {"1D, 1H over it, two spades, 13 points: pass",
       {"32.AK2.KQJ32.432", "AJ85.J85.A85.KT7", "KT74.T74.T74.Q96", "Q96.Q963.96.AJ85"},
       {"1D", "1H", "P", "P"}, "P"},
      {"1D, 1H over it, 15 points, second heart the king: 1NT",
       {"32.AK2.AKJ32.432", "AJ85.J85.Q85.KT7", "KT74.T74.T74.Q96", "Q96.Q963.96.AJ85"},
       {"1D", "1H", "P", "P"}, "1NT"},
      {"1D, 1H over it, 16 points, second heart the queen: double",
       {"32.AQ2.AKJ32.Q32", "AJ85.J85.Q85.K96", "KT74.T74.T74.J85", "Q96.K963.96.AT74"},
       {"1D", "1H", "P", "P"}, "X"},
      {"1C, 1H over it, a singleton heart and three cards in the third suit: double",
       {"AQ3.2.K432.AQ432", "K962.Q963.J85.T7", "J85.AJ85.AT7.K96", "T74.KT74.Q96.J85"},
       {"1C", "1H", "P", "P"}, "X"},
      {"1C, 1H over it, four spades: the double becomes 1S",
       {"AQ32.2.K32.AQ432", "K96.AJ85.AT74.T7", "J85.KT74.Q96.K96", "T74.Q963.J85.J85"},
       {"1C", "1H", "P", "P"}, "1S"},
      {"1C, 1S over it, two hearts: the double is withdrawn",
       {"K32.32.K32.AKJ32", "AT74.Q96.AT74.96", "Q96.AJ85.Q96.Q85", "J85.KT74.J85.T74"},
       {"1C", "1S", "P", "P"}, "-"},
      {"1S, 2C by the right-hand opponent, four hearts, 13 points: the double becomes 2H",
       {"AKJ32.KQ32.32.32", "Q85.J85.KT74.Q96", "T74.T74.Q96.AJ85", "96.A96.AJ85.KT74"},
       {"1S", "P", "P", "2C"}, "2H"},
      {"1H, 1S over it, six hearts: 2H overwrites the double",
       {"2.AKJ432.K32.Q32", "AJ85.Q85.J85.K96", "KT74.T7.AT74.J85", "Q963.96.Q96.AT74"},
       {"1H", "1S", "P", "P"}, "2H"},
      {"1D, 2C by the right-hand opponent, 7.5 losers and four spades: 2S",
       {"AKQ2.A.AKQJ3.K32", "J85.KT74.T74.Q96", "T74.Q963.962.J85", "963.J852.85.AT74"},
       {"1D", "P", "P", "2C"}, "2S"},
      {"1D, 1H by the right-hand opponent, seven diamonds with 22.9 losers: 2D",
       {"32.32.J765432.K2", "AJ85.KT74.Q8.J85", "KT74.Q96.AT.AT74", "Q96.AJ85.K9.Q963"},
       {"1D", "P", "P", "1H"}, "2D"},
      {"1NT doubled by the right-hand opponent: pass",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "P", "X"}, "P"},
      {"1NT doubled and left in: pass",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "X", "P", "P"}, "P"},
  });
}

// The promised lengths decide what counts as a fit. Q432 of clubs and partner's four make eight
// and give 2C, while Q32 makes seven and leaves the choice to a six-card suit, a stopper or the
// opened suit.
TEST(Rebid, PartnerDoubled) {
  // A void in spades with four cards in both minors fits twice, and the later suit wins: 2D, not
  // 2C. The 1S-2D rows set FIT instead of partner's lengths, and the last two share a deal, so FIT
  // 21 alone turns the 2NT into no rule.
  expect_rebids({
      {"a club fit: 2C",
       {"32.AKJ32.K2.Q432", "AJ85.T74.J85.AT7", "KT74.96.AT74.K96", "Q96.Q85.Q963.J85"},
       {"1H", "1S", "X", "P"}, "2C", partner_minors},
      {"a club fit and 13.4 losers: a jump to 3C",
       {"32.AKJ32.A2.AK32", "AJ85.T74.J85.Q96", "KT74.96.KT74.J85", "Q96.Q85.Q963.T74"},
       {"1H", "1S", "X", "P"}, "3C", partner_minors},
      {"fits in both minors: the later, diamonds",
       {".AKJ32.K432.Q432", "AJ852.96.AT7.AT7", "KT74.Q85.Q96.K96", "Q963.T74.J85.J85"},
       {"1H", "1S", "X", "P"}, "2D", partner_minors},
      {"no fit, six hearts: 2H",
       {"2.AKJ432.K32.Q32", "AJ85.Q85.J85.K96", "KT74.T7.AT74.J85", "Q963.96.Q96.AT74"},
       {"1H", "1S", "X", "P"}, "2H", partner_minors},
      {"no fit, king doubleton of spades: 1NT",
       {"K2.AKJ32.K32.Q32", "AT74.T74.J85.K96", "Q963.96.AT74.J85", "J85.Q85.Q96.AT74"},
       {"1H", "1S", "X", "P"}, "1NT", partner_minors},
      {"no fit, a spade stopper and 19 points: 2NT",
       {"A2.AKJ32.K32.A32", "KT74.T74.J85.Q96", "Q963.96.AT74.J85", "J85.Q85.Q96.KT74"},
       {"1H", "1S", "X", "P"}, "2NT", partner_minors},
      {"1C, no fit, no stopper, five clubs: 2C",
       {"32.K32.Q32.AKJ32", "AJ85.Q96.AT74.96", "KT74.J85.K96.Q85", "Q96.AT74.J85.T74"},
       {"1C", "1S", "X", "P"}, "2C", partner_red_suits},
      {"the right-hand opponent bid again: no rule",
       {"32.K32.Q32.AKJ32", "AJ85.Q96.AT74.96", "KT74.J85.K96.Q85", "Q96.AT74.J85.T74"},
       {"1C", "1S", "X", "2S"}, "-", partner_red_suits},
      {"1S, 2D doubled, a minimum without a diamond stopper: 2S",
       {"AKJ32.Q32.32.Q32", "Q85.K96.AJ85.K96", "T74.J85.KT74.J85", "96.AT74.Q96.AT74"},
       {"1S", "2D", "X", "P"}, "2S", [] { FIT[NORTH] = 0; }},
      {"1S, 2D doubled, a minimum with KQJ of diamonds: 2NT",
       {"AQ432.32.KQJ.Q32", "K96.KT74.963.K96", "J85.Q96.A852.J85", "T7.AJ85.T74.AT74"},
       {"1S", "2D", "X", "P"}, "2NT", [] { FIT[NORTH] = 0; }},
      {"1S, 2D doubled, a fit known: no rule",
       {"AQ432.32.KQJ.Q32", "K96.KT74.963.K96", "J85.Q96.A852.J85", "T7.AJ85.T74.AT74"},
       {"1S", "2D", "X", "P"}, "-", [] { FIT[NORTH] = 21; }},
  });
}

// Separates the two silent answers. After 1H redoubled the pass is REBID's own and the engine must
// make it; after 2C redoubled REBID leaves the matter open. North holds only three hearts in the
// first row, so the pass does not rest on a long opened suit.
TEST(Rebid, PartnerRedoubled) {
  expect_rebids({
      {"1H redoubled: pass",
       {"AKJ32.Q32.32.Q32", "Q85.K96.AJ85.K96", "T74.J85.KT74.J85", "96.AT74.Q96.AT74"},
       {"1H", "X", "XX", "P"}, "P"},
      {"2C redoubled: no rule",
       {"AKJ32.AKQ2.A2.A2", "Q85.T74.Q963.J85", "T74.963.J85.KT74", "96.J85.KT74.Q963"},
       {"2C", "X", "XX", "P"}, "-"},
  });
}

// The first half has silent opponents and checks shape before strength: majors, then the minors,
// then no trump with 15 points at the one level and 19 at the two level. The second half has the
// right-hand opponent bidding, where a decided pass becomes a possible answer.
TEST(Rebid, OneDiamondResponse) {
  // Neighbouring rows mark the limits. Over 1S a stopper with 16 points gives 1NT and with 17
  // gives 2NT; over 1NT 14 points double and 13 pass. Over 2S, AJ32 has 5 points in the suit and
  // doubles, KJ32 has 4 and passes, while J9876 doubles on length with a single point. Over 2D the
  // answer is no rule, not a pass.
  expect_rebids({
      {"four hearts and four spades: 1H",
       {"AQ32.KJ32.2.AQ32", "K96.A96.AJ85.K96", "J85.Q85.KT74.J85", "T74.T74.Q963.T74"},
       {"1C", "P", "1D", "P"}, "1H"},
      {"five spades and four hearts: 1S",
       {"AQ432.KJ32..AQ32", "K96.Q85.KT74.K96", "J85.T74.Q963.J85", "T7.A96.AJ852.T74"},
       {"1C", "P", "1D", "P"}, "1S"},
      {"five clubs, four diamonds: 2D",
       {"32.K2.Q432.AKJ32", "AJ85.Q963.J85.96", "KT74.J85.AT7.Q85", "Q96.AT74.K96.T74"},
       {"1C", "P", "1D", "P"}, "2D"},
      {"five clubs, four diamonds, vhcp - los 36.9: 3D",
       {"32.K2.AQ32.AKJ32", "AJ85.Q963.T74.96", "KT74.J85.K96.Q85", "Q96.AT74.J85.T74"},
       {"1C", "P", "1D", "P"}, "3D"},
      {"six clubs: 2C",
       {"32.K2.A32.AKJ432", "AJ85.Q963.J85.T7", "KT74.J85.KT74.96", "Q96.AT74.Q96.Q85"},
       {"1C", "P", "1D", "P"}, "2C"},
      {"six clubs, vhcp - los 48.5: 3C",
       {"2.K2.AQ32.AKQJ32", "AJ85.AT74.J85.96", "KT74.Q963.T74.85", "Q963.J85.K96.T74"},
       {"1C", "P", "1D", "P"}, "3C"},
      {"five diamonds, four clubs: 2D",
       {"32.K2.AKJ32.A432", "AJ85.Q963.96.KT7", "KT74.J85.Q85.Q96", "Q96.AT74.T74.J85"},
       {"1C", "P", "1D", "P"}, "2D"},
      {"balanced 15: 1NT",
       {"K32.Q32.A32.AQ32", "AT74.J85.Q96.K96", "Q96.AT74.J85.J85", "J85.K96.KT74.T74"},
       {"1C", "P", "1D", "P"}, "1NT"},
      {"balanced 19: 2NT",
       {"K32.K32.A32.AKQ2", "AT74.J85.Q96.J85", "Q96.AT74.J85.T74", "J85.Q96.KT74.963"},
       {"1C", "P", "1D", "P"}, "2NT"},
      {"1S by the right-hand opponent, a spade stopper: 1NT",
       {"KQ2.J32.A32.AQ32", "A963.Q85.Q96.K96", "J85.AT74.J85.J85", "T74.K96.KT74.T74"},
       {"1C", "P", "1D", "1S"}, "1NT"},
      {"1S by the right-hand opponent, stopper and 17 points: 2NT",
       {"KQ2.Q32.A32.AQ32", "A963.J85.Q96.K96", "J85.AT74.J85.J85", "T74.K96.KT74.T74"},
       {"1C", "P", "1D", "1S"}, "2NT"},
      {"1S by the right-hand opponent, two spades, four hearts: double",
       {"32.KQ32.A32.AQ32", "AJ85.J85.Q96.K96", "KT74.T74.J85.J85", "Q96.A96.KT74.T74"},
       {"1C", "P", "1D", "1S"}, "X"},
      {"1S by the right-hand opponent, five clubs: 2C",
       {"32.Q32.A32.AKJ32", "AJ85.K96.KT74.96", "KT74.J85.Q96.Q85", "Q96.AT74.J85.T74"},
       {"1C", "P", "1D", "1S"}, "2C"},
      {"1S by the right-hand opponent, 13 points: pass",
       {"32.Q32.AQ32.AJ32", "AJ85.K96.K96.K96", "KT74.J85.J85.Q85", "Q96.AT74.T74.T74"},
       {"1C", "P", "1D", "1S"}, "P"},
      {"1NT by the right-hand opponent, 14 points: double",
       {"32.K32.AQ32.AJ32", "AJ85.Q96.K96.K96", "KT74.J85.J85.Q85", "Q96.AT74.T74.T74"},
       {"1C", "P", "1D", "1NT"}, "X"},
      {"1NT by the right-hand opponent, 13 points: pass",
       {"32.Q32.AQ32.AJ32", "AJ85.K96.K96.K96", "KT74.J85.J85.Q85", "Q96.AT74.T74.T74"},
       {"1C", "P", "1D", "1NT"}, "P"},
      {"2S by the right-hand opponent, five spades: double",
       {"J9876.2.A32.AJ32", "AT3.KT74.Q96.K96", "K52.Q963.J85.Q85", "Q4.AJ85.KT74.T74"},
       {"1C", "P", "1D", "2S"}, "X"},
      {"2S by the right-hand opponent, four spades with 5 points in them: double",
       {"AJ32.32.Q32.AJ32", "K96.AJ85.K96.K96", "Q85.KT74.J85.Q85", "T74.Q96.AT74.T74"},
       {"1C", "P", "1D", "2S"}, "X"},
      {"2S by the right-hand opponent, four spades with 4 points, 13 points: pass",
       {"KJ32.32.A32.AJ32", "A96.AJ85.Q96.K96", "Q85.KT74.J85.Q85", "T74.Q96.KT74.T74"},
       {"1C", "P", "1D", "2S"}, "P"},
      {"2D by the right-hand opponent: no rule for a minor",
       {"932.32.AQ32.AJ32", "AJ74.Q96.K96.K96", "KT6.AJ85.J85.Q85", "Q85.KT74.T74.T74"},
       {"1C", "P", "1D", "2D"}, "-"},
  });
}

// Covers the raise, the new suits and no trump after 1H. The reverse needs strength: 1C with five
// diamonds and four clubs goes to 2D with 64 vhcp and 13.2 losers, but a weaker 5-4 hand goes back
// to 2C.
TEST(Rebid, OneHeartResponse) {
  // One deal appears twice to show what the right-hand opponent changes: K2.Q32.AQ32.KJ32, 3+2+6+4
  // = 15 points, rebids 1NT when he passes and doubles when he bids 1NT. With a point less the
  // opener passes over that 1NT, and with 19 he bids 2NT over it.
  expect_rebids({
      {"four hearts: 2H",
       {"Q32.AJ32.K432.A2", "AT74.T74.J85.J85", "K96.K96.AT7.KT74", "J85.Q85.Q96.Q963"},
       {"1D", "P", "1H", "P"}, "2H"},
      {"four hearts, vhcp - los 54.6: 3H",
       {"Q32.AKJ2.AK432.A", "AT74.963.T7.KT74", "K96.Q85.Q96.Q963", "J85.T74.J85.J852"},
       {"1D", "P", "1H", "P"}, "3H"},
      {"four spades: 1S",
       {"AQ32.K2.KJ432.32", "K96.AT74.Q85.Q96", "J85.Q963.T7.AJ85", "T74.J85.A96.KT74"},
       {"1D", "P", "1H", "P"}, "1S"},
      {"1C with five diamonds and four clubs, 64 vhcp and 13.2 losers: the reverse 2D",
       {"2.AK2.AKJ32.KQ32", "AJ85.Q963.96.A96", "KT74.J85.Q85.J85", "Q963.T74.T74.T74"},
       {"1C", "P", "1H", "P"}, "2D"},
      {"1C, 5-4 in the minors, not strong enough to reverse, one spade: 2C",
       {"2.AK2.KJ32.QJ432", "AJ85.Q963.T74.T7", "KT74.J85.A96.A96", "Q963.T74.Q85.K85"},
       {"1C", "P", "1H", "P"}, "2C"},
      {"six clubs, vhcp - 2 los 23.7: 2C raised to 3C",
       {"2.AK2.K32.AQJ432", "AJ85.Q963.J85.T7", "KT74.J85.AT74.96", "Q963.T74.Q96.K85"},
       {"1C", "P", "1H", "P"}, "3C"},
      {"balanced 15: 1NT",
       {"K2.Q32.AQ32.KJ32", "AT74.K96.K96.A96", "Q963.J85.J85.Q85", "J85.AT74.T74.T74"},
       {"1D", "P", "1H", "P"}, "1NT"},
      {"balanced 20: 2NT",
       {"K2.K32.AQ32.AKJ2", "AT74.Q96.K96.Q85", "Q963.J85.J85.T74", "J85.AT74.T74.963"},
       {"1D", "P", "1H", "P"}, "2NT"},
      {"1D, four clubs, one spade: 2C",
       {"2.Q32.AQJ32.KJ32", "AJ85.AT74.96.A96", "KT74.K96.K85.Q85", "Q963.J85.T74.T74"},
       {"1D", "P", "1H", "P"}, "2C"},
      {"six diamonds, one spade: 2D",
       {"2.Q32.AKJ432.K32", "AJ85.AT74.96.Q96", "KT74.K96.Q85.J85", "Q963.J85.T7.AT74"},
       {"1D", "P", "1H", "P"}, "2D"},
      {"1NT by the right-hand opponent, 15 points: double",
       {"K2.Q32.AQ32.KJ32", "AT74.K96.K96.A96", "Q963.J85.J85.Q85", "J85.AT74.T74.T74"},
       {"1D", "P", "1H", "1NT"}, "X"},
      {"1NT by the right-hand opponent, 14 points: pass",
       {"K2.Q32.AQ32.QJ32", "AT74.K96.K96.A96", "Q963.J85.J85.K85", "J85.AT74.T74.T74"},
       {"1D", "P", "1H", "1NT"}, "P"},
      {"1NT by the right-hand opponent, 19 points: 2NT",
       {"K2.K32.AQ32.AQJ2", "AT74.Q96.K96.K85", "Q963.J85.J85.T74", "J85.AT74.T74.963"},
       {"1D", "P", "1H", "1NT"}, "2NT"},
      {"1D, 4-3-5-1 and their 1S: 1NT becomes 2D",
       {"AJ32.K32.KQJ32.2", "K96.AT74.96.AJ85", "Q85.Q96.A85.KT74", "T74.J85.T74.Q963"},
       {"1D", "P", "1H", "1S"}, "2D"},
  });
}

// The scripted calls do not run the inference that records partner's spades, so each row supplies
// them. Without that, the raise rows would have no eight-card fit to find.
TEST(Rebid, OneSpadeResponse) {
  // Opener's 2H over 1S is reached in two ways: as a true reverse with 59 vhcp and 16.1 losers, or
  // as a correction of 1NT, as with 5-5 or with 53 vhcp and 18.9 losers. At 28 vhcp the 1NT
  // stands. The balanced 20-count bids 2NT after a pass, but 25 cannot outbid 4H (43), so there
  // the answer turns into a double.
  expect_rebids({
      {"four spades, eight together: 2S",
       {"Q432.AK2.2.KQ432", "AT7.Q963.Q963.T7", "K96.J85.AJ85.A96", "J85.T74.KT74.J85"},
       {"1C", "P", "1S", "P"}, "2S", partner_spades},
      {"four spades, vhcp - los 44.7: 3S",
       {"Q432.AK2.2.AKQ32", "AT7.Q963.Q963.96", "K96.J85.AJ85.J85", "J85.T74.KT74.T74"},
       {"1C", "P", "1S", "P"}, "3S", partner_spades},
      {"1H, a lower side suit: 2C",
       {"Q2.AKJ32.2.KJ432", "AT74.T74.Q963.T7", "K963.96.AJ85.A96", "J85.Q85.KT74.Q85"},
       {"1H", "P", "1S", "P"}, "2C", partner_spades},
      {"1H, a lower side suit, vhcp - 2 los 40.8: 3C",
       {"Q2.AKJ32.2.AKQ32", "AT74.T74.Q963.96", "K963.96.AJ85.J85", "J85.Q85.KT74.T74"},
       {"1H", "P", "1S", "P"}, "3C", partner_spades},
      {"1D, hearts above, 59 vhcp and 16.1 losers: the reverse 2H",
       {"Q2.AQ32.AKJ32.K2", "AT74.J85.T74.J85", "K963.T74.96.AT74", "J85.K96.Q85.Q963"},
       {"1D", "P", "1S", "P"}, "2H", partner_spades},
      {"1D, hearts above, 28 vhcp: 1NT",
       {"Q2.J432.KJ432.K2", "AT74.K96.Q85.J85", "K963.Q85.T7.AT74", "J85.AT7.A96.Q963"},
       {"1D", "P", "1S", "P"}, "1NT", partner_spades},
      {"1D, 5-5 with 13.1 losers, too weak to reverse: 1NT becomes 2H",
       {"32.AQJ32.KQJ32.2", "AJ85.T74.96.AJ85", "KT74.96.A85.KT74", "Q96.K85.T74.Q963"},
       {"1D", "P", "1S", "P"}, "2H", partner_spades},
      {"1D, 5-4 with 53 vhcp and 18.9 losers: 1NT becomes 2H",
       {"Q2.KQ32.AKJ32.Q2", "AT74.J85.T74.J85", "K963.T74.96.AT74", "J85.A96.Q85.K963"},
       {"1D", "P", "1S", "P"}, "2H", partner_spades},
      {"six diamonds: 2D",
       {"Q2.K32.AKJ432.32", "AT74.Q96.Q85.Q96", "K963.J85.T7.AJ85", "J85.AT74.96.KT74"},
       {"1D", "P", "1S", "P"}, "2D", partner_spades},
      {"six diamonds, vhcp - 2 los 25: 3D",
       {"Q2.K32.AKQ432.A2", "AT74.Q96.J85.J85", "K963.J85.T7.KT74", "J85.AT74.96.Q963"},
       {"1D", "P", "1S", "P"}, "3D", partner_spades},
      {"balanced 16 with four clubs: 1NT becomes 2C",
       {"Q32.K32.AK2.KJ32", "AT74.J85.J85.A96", "K96.AT74.T74.Q85", "J85.Q96.Q963.T74"},
       {"1C", "P", "1S", "P"}, "2C", partner_spades},
      {"balanced 20: 2NT",
       {"Q32.K32.AK2.AKJ2", "AT74.J85.J85.Q85", "K96.AT74.T74.T74", "J85.Q96.Q963.963"},
       {"1C", "P", "1S", "P"}, "2NT", partner_spades},
      {"1NT by the right-hand opponent, 15 points: double",
       {"K32.Q32.AQ32.KJ2", "AT74.J85.J85.Q85", "Q96.AT74.T74.T74", "J85.K96.K96.A963"},
       {"1D", "P", "1S", "1NT"}, "X", partner_spades},
      {"4H by the right-hand opponent: 2NT, then a double, not for take-out",
       {"Q32.K32.AK2.AKJ2", "AT74.J85.J85.Q85", "K96.AT74.T74.T74", "J85.Q96.Q963.963"},
       {"1C", "P", "1S", "4H"}, "X", partner_spades},
  });
}

// The new suit has to be biddable as well as right. The same 5-5 hand bids 2C (21) when the
// right-hand opponent passes and has no rule when he bids 2D (22), because the rule does not lift
// the suit a level.
TEST(Rebid, OneNoTrumpResponse) {
  // Balanced hands are split by vhcp, 54 giving 2NT and 64 giving 3NT. When the right-hand
  // opponent comes in with 2S, the 3NT also needs spades held: KQ2 keeps it, and 32 leaves no
  // rule.
  expect_rebids({
      {"1S with four hearts: 2H",
       {"AKJ32.Q432.32.32", "Q85.K96.KT74.Q96", "T74.J85.Q96.AJ85", "96.AT7.AJ85.KT74"},
       {"1S", "P", "1NT", "P"}, "2H"},
      {"1S with four hearts, vhcp - los 41.9: 3H",
       {"AKJ32.AKQ2.32.32", "Q85.T74.KT74.Q96", "T74.963.Q96.AJ85", "96.J85.AJ85.KT74"},
       {"1S", "P", "1NT", "P"}, "3H"},
      {"1S with four clubs, 19.2 losers, two doubletons: pass",
       {"AKJ32.32.Q2.KJ32", "Q85.KT74.J85.A96", "T74.Q96.AT74.Q85", "96.AJ85.K963.T74"},
       {"1S", "P", "1NT", "P"}, "P"},
      {"1S with five clubs and a singleton: 2C",
       {"AKJ32.32.2.KJ432", "Q85.KT74.Q963.T7", "T74.Q96.AJ85.A96", "96.AJ85.KT74.Q85"},
       {"1S", "P", "1NT", "P"}, "2C"},
      {"the same after 2D by the right-hand opponent: 2C is below it, no rule",
       {"AKJ32.32.2.KJ432", "Q85.KT74.Q963.T7", "T74.Q96.AJ85.A96", "96.AJ85.KT74.Q85"},
       {"1S", "P", "1NT", "2D"}, "-"},
      {"1D with four clubs and 49 vhcp: 2C",
       {"32.K2.AKJ32.AJ32", "AJ85.Q963.96.K96", "KT74.J85.Q85.Q85", "Q96.AT74.T74.T74"},
       {"1D", "P", "1NT", "P"}, "2C"},
      {"1D with four clubs, vhcp - los 33.6: 3C",
       {"2.AK2.AKJ32.J432", "AJ85.Q963.96.AT7", "KT74.J85.Q85.K96", "Q963.T74.T74.Q85"},
       {"1D", "P", "1NT", "P"}, "3C"},
      {"1C with six clubs: 2C",
       {"32.KJ2.Q2.AKJ432", "AJ85.Q85.AT74.T7", "KT74.T74.K963.96", "Q96.A963.J85.Q85"},
       {"1C", "P", "1NT", "P"}, "2C"},
      {"1C with seven clubs, vhcp - los 49.2: 3C",
       {"2.AK2.Q2.AKQJ432", "AJ85.Q963.J85.T7", "KT74.J85.AT74.96", "Q963.T74.K963.85"},
       {"1C", "P", "1NT", "P"}, "3C"},
      {"balanced, 54 vhcp: 2NT",
       {"KQ2.KQ2.KQ32.Q32", "A963.T74.J85.K96", "J85.A963.T74.J85", "T74.J85.A96.AT74"},
       {"1D", "P", "1NT", "P"}, "2NT"},
      {"balanced, 64 vhcp: 3NT",
       {"KQ2.AK2.KQ32.K32", "A963.T74.J85.Q96", "J85.Q963.T74.J85", "T74.J85.A96.AT74"},
       {"1D", "P", "1NT", "P"}, "3NT"},
      {"3NT after 2S by the right-hand opponent, spades KQx: 3NT",
       {"KQ2.AK2.KQ32.K32", "A963.T74.J85.Q96", "J85.Q963.T74.J85", "T74.J85.A96.AT74"},
       {"1D", "P", "1NT", "2S"}, "3NT"},
      {"3NT after 2S by the right-hand opponent, no spade stopper: no rule",
       {"32.AK2.AKQ32.KQ2", "AJ85.J85.J85.J85", "KT74.T74.T74.T74", "Q96.Q963.96.A963"},
       {"1D", "P", "1NT", "2S"}, "-"},
  });
}

// The same 2C is read in two ways. Rows with the Stayman flags answer the question about majors,
// hearts first when both are there; rows without them treat 2C as a natural response to a suit
// opening.
TEST(Rebid, TwoClubResponse) {
  // After an overcall the Stayman answer is kept while it still outbids it: 2H (23) over 2D (22),
  // and 2S (24) over 2H. When the overcall is in hearts, four hearts double, AK2 bids 2NT, and Q32
  // with its 2 points finds no rule.
  expect_rebids({
      {"Stayman, four of each major: 2H",
       {"KQ32.AQ32.Q5.K32", "A96.K96.AT73.Q96", "J85.J85.K962.J85", "T74.T74.J84.AT74"},
       {"1NT", "P", "2C", "P"}, "2H", stayman},
      {"Stayman, four spades: 2S",
       {"KQ32.AQ2.Q54.K32", "A96.K963.J83.Q96", "J85.J85.AT72.J85", "T74.T74.K96.AT74"},
       {"1NT", "P", "2C", "P"}, "2S", stayman},
      {"Stayman, no major: 2D",
       {"KQ2.AQ2.Q543.K32", "A963.T74.K96.Q96", "J85.K963.J82.J85", "T74.J85.AT7.AT74"},
       {"1NT", "P", "2C", "P"}, "2D", stayman},
      {"Stayman, 2H by the right-hand opponent, four hearts: double",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2C", "2H"}, "X", stayman},
      {"Stayman, 2H by the right-hand opponent, three hearts to the ace-king: 2NT",
       {"KQ2.AK2.Q543.K32", "A963.T74.K96.Q96", "J85.Q963.J82.J85", "T74.J85.AT7.AT74"},
       {"1NT", "P", "2C", "2H"}, "2NT", stayman},
      {"Stayman, 2H by the right-hand opponent, three hearts with 2 points: no rule",
       {"KQ2.Q32.AK43.K32", "A963.J85.J85.Q96", "J85.AT74.T72.J85", "T74.K96.Q96.AT74"},
       {"1NT", "P", "2C", "2H"}, "-", stayman},
      {"Stayman, 2D by the right-hand opponent, below 2H: 2H",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2C", "2D"}, "2H", stayman},
      {"Stayman, 2H by the right-hand opponent, four spades: 2S is above it",
       {"KQ32.AQ2.Q54.K32", "A96.K963.J83.Q96", "J85.J85.AT72.J85", "T74.T74.K96.AT74"},
       {"1NT", "P", "2C", "2H"}, "2S", stayman},
      {"1C, their 1D, 2C, 17 points and four hearts: 2H",
       {"AK2.KQ32.32.AJ32", "Q963.T74.Q96.K96", "J85.A96.AJ85.Q85", "T74.J85.KT74.T74"},
       {"1C", "1D", "2C", "P"}, "2H"},
      {"1S, four hearts, 13 points: 2H",
       {"AKJ32.Q432.K2.32", "Q85.K96.Q963.Q96", "T74.J85.J85.AJ85", "96.AT7.AT74.KT74"},
       {"1S", "P", "2C", "P"}, "2H"},
      {"1H, three clubs, 12 points: 2NT",
       {"Q2.AKJ32.Q32.432", "AT74.T74.J85.KT7", "K963.96.AT74.Q96", "J85.Q85.K96.AJ85"},
       {"1H", "P", "2C", "P"}, "2NT"},
      {"1D with four diamonds, three clubs: 2NT",
       {"Q32.Q32.AKJ2.432", "AT74.J85.T74.KT7", "K96.AT74.963.Q96", "J85.K96.Q85.AJ85"},
       {"1D", "P", "2C", "P"}, "2NT"},
      {"1D, a minimum with five diamonds: 2D",
       {"32.Q32.AKJ32.432", "AJ85.K96.Q85.KT7", "KT74.J85.T74.Q96", "Q96.AT74.96.AJ85"},
       {"1D", "P", "2C", "P"}, "2D"},
      {"1H, a minimum with five hearts and 2 points in diamonds: 2H",
       {"432.AKJ32.Q32.32", "AJ85.96.AT74.Q96", "KT7.Q85.K96.AJ85", "Q96.T74.J85.KT74"},
       {"1H", "P", "2C", "P"}, "2H"},
  });
}

// Mixes the strong 2C opening, where 2D is the response to it, with one-level openings, where 2D
// is a suit bid. The opening alone tells them apart, since none of the rows sets a flag.
TEST(Rebid, TwoDiamondResponse) {
  // With diamonds as the long suit 2D is already taken by partner, so 22 becomes 32 and the rebid
  // is 3D. The two 4-3-3-3 rows differ in one club honour: Q32 makes 9+7+6+2 = 24 points and 2NT,
  // K32 makes 25, which lies above that range and gives no rule.
  expect_rebids({
      {"2C, a five-card heart suit: 2H",
       {"AKQ2.AKJ32.AK2.2", "J85.Q85.J85.AJ85", "T74.T74.T74.KT74", "963.96.Q963.Q963"},
       {"2C", "P", "2D", "P"}, "2H"},
      {"2C, five diamonds: 2D raised to 3D",
       {"AKQ2.AKJ2.AKQ32.", "J85.Q85.J85.KT74", "T74.T74.T74.Q963", "963.963.96.AJ852"},
       {"2C", "P", "2D", "P"}, "3D"},
      {"2C, 4-3-3-3 with 24: 2NT",
       {"AKQ2.AK2.AQ2.Q32", "J85.Q963.T74.K96", "T74.J85.K963.J85", "963.T74.J85.AT74"},
       {"2C", "P", "2D", "P"}, "2NT"},
      {"2C, 4-3-3-3 with 25: no rule",
       {"AKQ2.AK2.AQ2.K32", "J85.Q963.T74.Q96", "T74.J85.K963.J85", "963.T74.J85.AT74"},
       {"2C", "P", "2D", "P"}, "-"},
      {"1D, their 1H, 2D, 19 points and four spades: 2S",
       {"AQ32.K32.AK2.K32", "K96.AT74.T74.Q96", "J85.Q96.Q963.J85", "T74.J85.J85.AT74"},
       {"1D", "1H", "2D", "P"}, "2S"},
      {"1S with four hearts: 2H",
       {"AKJ32.Q432.K2.32", "Q85.K96.Q963.Q96", "T74.J85.J85.AJ85", "96.AT7.AT74.KT74"},
       {"1S", "P", "2D", "P"}, "2H"},
      {"1H, a minimum with five hearts: 2H",
       {"32.AKJ32.Q32.432", "AJ85.T74.J85.KT7", "KT74.96.AT74.Q96", "Q96.Q85.K96.AJ85"},
       {"1H", "P", "2D", "P"}, "2H"},
  });
}

// Only some two-suited hands have an answer here. Five spades beside the hearts give 2S, and long
// clubs give 3C because 21 does not outbid partner's 23 and is lifted to 31. Hearts with diamonds,
// or with only four spades, fall through to the general chooser.
TEST(Rebid, TwoHeartResponseAfterTwoDiamonds) {
  expect_rebids({
      {"five spades and five hearts: 2S",
       {"AKQ32.AKJ32.32.2", "J85.T74.Q96.AJ85", "T74.96.AJ85.KT74", "96.Q85.KT74.Q963"},
       {"2D", "P", "2H", "P"}, "2S"},
      {"six clubs and five hearts: 2C raised to 3C",
       {"2.AKJ32.2.AKQJ32", "AJ85.Q85.KT74.96", "KT74.T74.Q963.85", "Q963.96.AJ85.T74"},
       {"2D", "P", "2H", "P"}, "3C"},
      {"five hearts and five diamonds: no rule",
       {"2.AKJ32.AKQ32.A2", "AJ85.Q85.T74.J85", "KT74.T74.96.KT74", "Q963.96.J85.Q963"},
       {"2D", "P", "2H", "P"}, "-"},
      {"five hearts and four spades: no rule",
       {"AKQ2.AKJ32.2.AK2", "J85.Q85.KT74.J85", "T74.T74.Q963.T74", "963.96.AJ85.Q963"},
       {"2D", "P", "2H", "P"}, "-"},
      {"the right-hand opponent bid: no rule",
       {"AKQ32.AKJ32.32.2", "J85.T74.Q96.AJ85", "T74.96.AJ85.KT74", "96.Q85.KT74.Q963"},
       {"2D", "P", "2H", "2S"}, "-"},
  });
}

// The first two rows share deal and calls. Setting RF turns the pass into no rule, so a weak hand
// is not allowed to drop the bidding when partner has forced it.
TEST(Rebid, TwoNoTrumpResponse) {
  // The length needed to rebid the suit differs by opening: six clubs are enough for 3C, while six
  // spades pass and seven bid 3S. Over 1NT the step from 16 to 17 points changes the pass into
  // 3NT. In the row at 23.7 the hand is no longer weak, so the pass does not apply.
  expect_rebids({
      {"1C, weak: pass",
       {"32.K32.AQ32.K432", "AJ85.Q96.K96.AT7", "KT74.J85.J85.Q96", "Q96.AT74.T74.J85"},
       {"1C", "P", "2NT", "P"}, "P"},
      {"1C, weak, forced: no rule",
       {"32.K32.AQ32.K432", "AJ85.Q96.K96.AT7", "KT74.J85.J85.Q96", "Q96.AT74.T74.J85"},
       {"1C", "P", "2NT", "P"}, "-", [] { RF[NORTH] = true; }},
      {"1C, weak with six clubs: 3C",
       {"32.Q2.K32.KQ5432", "AJ85.K963.J85.J8", "KT74.J85.AT74.T7", "Q96.AT74.Q96.A96"},
       {"1C", "P", "2NT", "P"}, "3C"},
      {"1C, 23.7 vhcp - los: no rule",
       {"32.K2.AQ2.KQ5432", "AJ85.Q963.T74.J8", "KT74.J85.K963.T7", "Q96.AT74.J85.A96"},
       {"1C", "P", "2NT", "P"}, "-"},
      {"1S, weak with six spades: pass",
       {"QJ6543.K32.Q32.2", "A92.J85.K96.AJ85", "K8.AT74.J85.KT74", "T7.Q96.AT74.Q963"},
       {"1S", "P", "2NT", "P"}, "P"},
      {"1S, weak with seven spades: 3S",
       {"QJ65432.K32.Q2.2", "A9.AT74.J85.AJ85", "K8.Q96.AT74.KT74", "T7.J85.K963.Q963"},
       {"1S", "P", "2NT", "P"}, "3S"},
      {"1NT, 16 points, vhcp - los 24.2: pass",
       {"KQ2.AQ32.Q54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.K96.AT74"},
       {"1NT", "P", "2NT", "P"}, "P"},
      {"1NT, 17 points: 3NT",
       {"KQ2.AQ32.K54.K32", "A963.T74.J83.Q96", "J85.K96.AT72.J85", "T74.J85.Q96.AT74"},
       {"1NT", "P", "2NT", "P"}, "3NT"},
      {"2C, 25 points, no long suit: 3NT",
       {"AKQ2.AK2.AQ2.K32", "J85.Q963.T74.Q96", "T74.J85.K963.J85", "963.T74.J85.AT74"},
       {"2C", "P", "2NT", "P"}, "3NT"},
      {"2C, six spades: 3S",
       {"AKQJ32.AK2.AQ2.2", "T74.T74.J85.AJ85", "96.Q963.T74.KT74", "85.J85.K963.Q963"},
       {"2C", "P", "2NT", "P"}, "3S"},
  });
}

// Five diamonds are looked for before no trump: KQ2.AQ2.Q5432.K2 has two clubs as well, and still
// bids 3D. Without them two clubs give 3NT, whereas four clubs and a doubleton diamond leave the
// choice open. The last row repeats an earlier 3NT hand with the left-hand opponent doubling,
// which switches the rule off.
TEST(Rebid, ThreeClubResponse) {
  expect_rebids({
      {"2C, five diamonds: 3D",
       {"AKQ2.AKJ2.AKQ32.", "J85.Q85.J85.KT74", "T74.T74.T74.Q963", "963.963.96.AJ852"},
       {"2C", "P", "3C", "P"}, "3D"},
      {"2C, no five-card suit: 3NT",
       {"AKQ2.AKJ2.AQ2.K2", "J85.Q85.K963.J85", "T74.T74.J85.AT74", "963.963.T74.Q963"},
       {"2C", "P", "3C", "P"}, "3NT"},
      {"2D, five diamonds: 3D",
       {"AKQ2.A2.AKQJ2.K2", "J85.KT74.963.J85", "T74.Q963.85.AT74", "963.J85.T74.Q963"},
       {"2D", "P", "3C", "P"}, "3D"},
      {"1NT, five diamonds: 3D",
       {"KQ2.AQ2.Q5432.K2", "A963.T74.K96.J85", "J85.K963.J8.AT74", "T74.J85.AT7.Q963"},
       {"1NT", "P", "3C", "P"}, "3D"},
      {"1NT, no doubleton: 3NT",
       {"KQ2.AQ2.Q54.KJ32", "A963.T74.K96.A96", "J85.K963.J83.Q85", "T74.J85.AT72.T74"},
       {"1NT", "P", "3C", "P"}, "3NT"},
      {"1NT, two clubs: 3NT",
       {"KQ2.AQ32.Q543.K2", "A963.T74.J82.J85", "J85.K96.AT7.AT74", "T74.J85.K96.Q963"},
       {"1NT", "P", "3C", "P"}, "3NT"},
      {"1NT, four clubs and a doubleton diamond: no rule",
       {"KQ2.AQ32.Q5.KJ32", "A963.T74.J84.A96", "J85.K96.AT73.Q85", "T74.J85.K962.T74"},
       {"1NT", "P", "3C", "P"}, "-"},
      {"1NT, the left-hand opponent doubled: no rule",
       {"KQ2.AQ2.Q54.KJ32", "A963.T74.K96.A96", "J85.K963.J83.Q85", "T74.J85.AT72.T74"},
       {"1NT", "X", "3C", "P"}, "-"},
  });
}

// After 2D-3D the opener first chooses 3S on four spades and then replaces it with 3NT, having no
// five-card suit. Only the final answer can be seen here, so the row would also fail if the later
// step stopped overwriting the first.
TEST(Rebid, ThreeDiamondResponse) {
  expect_rebids({
      {"1NT, no doubleton: 3NT",
       {"KQ2.AQ2.QJ54.K32", "A963.T74.K83.Q96", "J85.K963.T72.J85", "T74.J85.A96.AT74"},
       {"1NT", "P", "3D", "P"}, "3NT"},
      {"1NT, a doubleton spade: no rule",
       {"KQ2.AQ32.QJ54.K2", "A963.T74.T72.J85", "J85.K96.A96.AT74", "T74.J85.K83.Q963"},
       {"1NT", "P", "3D", "P"}, "-"},
      {"2D, four spades: 3S, then 3NT without a five-card suit",
       {"AKQ2.AKJ2.AQ32.2", "J85.Q85.K96.AJ85", "T74.T74.J85.KT74", "963.963.T74.Q963"},
       {"2D", "P", "3D", "P"}, "3NT"},
      {"2C, five spades: 3S",
       {"AKQ32.A2.AKQJ2.2", "J85.Q963.85.AJ85", "T74.J85.T74.KT74", "96.KT74.963.Q963"},
       {"2C", "P", "3D", "P"}, "3S"},
  });
}

// The raise to 4H lies between two limits: 17.3 losers are too many for it, and a slam score of 33
// is too high, which leaves the hand to the general chooser. One diamond card apart, KQ32, K432
// and AK32 give the three cases. The last row repeats the 4H hand with a 2C overcall, and the rule
// no longer applies.
TEST(Rebid, ThreeHeartRaise) {
  expect_rebids({
      {"1H raised, 15.6 losers, slam score 15: 4H",
       {"2.AKJ432.KQ32.32", "AJ85.Q85.T74.Q96", "KT74.T7.A96.AJ85", "Q963.96.J85.KT74"},
       {"1H", "P", "3H", "P"}, "4H", heart_raise},
      {"1H raised, 17.3 losers: no rule",
       {"2.AKJ432.K432.32", "AJ85.Q85.J85.Q96", "KT74.T7.AT7.AJ85", "Q963.96.Q96.KT74"},
       {"1H", "P", "3H", "P"}, "-", heart_raise},
      {"1H raised, slam score 33: no rule",
       {"2.AKJ432.AK32.32", "AJ85.Q85.T74.Q96", "KT74.T7.Q96.AJ85", "Q963.96.J85.KT74"},
       {"1H", "P", "3H", "P"}, "-", heart_raise},
      {"1H raised over 2C: no rule",
       {"2.AKJ432.KQ32.32", "AJ85.Q85.T74.Q96", "KT74.T7.A96.AJ85", "Q963.96.J85.KT74"},
       {"1H", "2C", "3H", "P"}, "-", heart_raise},
  });
}

// 2C with partner passing over their bid: forced to bid again unless their bid is high and
// the hand neither long nor strong in losers.
TEST(Rebid, TwoClubOpenerForcedOverTheirBid) {
  // This test looks at a side effect, the RF value left after REBID, and not at the call, so it
  // has its own small table with one fixed deal. The opener's shape is 1-4-4-4, with no suit
  // longer than four cards.
  struct Case {
    const char* why;
    std::vector<std::string> calls;
    // The expected RF of the opener. For 2S (24), the longest suit at the three level, 3H (33),
    // still outbids it, and the force holds.
    bool forced;
  } cases[] = {
      {"2S: three of the longest suit outbids it", {"2C", "2S", "P", "P"}, true},
      {"3S by the left-hand opponent, the right-hand one silent", {"2C", "3S", "P", "P"}, true},
      {"4S by the right-hand opponent, 4-4-4-1 with 13.3 losers", {"2C", "P", "P", "4S"}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    RESETVARS();
    ASSERT_TRUE(fixture::scripted({"A.AKQ2.KQ32.QJ32", "KJ953.T74.J84.96", "8762.J853.T7.AT7", "QT4.96.A965.K854"},
                                  c.calls));
    // The engine is not run first in this test, so no slam score is carried over, and the sort is
    // again done by hand just before REBID.
    SORTLG(HAND);
    i16 bid = 0;
    REBID(bid);
    // The test does not write RF itself, so the value read here is the one standing after the
    // script and REBID. The bid is left unchecked.
    EXPECT_EQ(RF[NORTH], c.forced);
  }
}

namespace {

// Shared by the deals and the random calls, so the order of draws matters: one more draw anywhere
// changes every later deal and auction. It lies outside g_vars, so restoring the game state does
// not rewind it, and repeated rounds on one deal get different calls.
std::mt19937 shuffle_rng;

// Deals 52 shuffled cards into the game state. It has to run after RESETVARS, which would
// otherwise wipe the deal, and before INITPLAY, which works on the dealt hands.
void shuffled_deal() {
  std::vector<int> cards(52);
  for (int k = 0; k < 52; ++k) cards[size_t(k)] = k;
  std::shuffle(cards.begin(), cards.end(), shuffle_rng);
  // The entries are cleared for the four hands and suits before the first INSER, so that nothing
  // of an earlier deal is counted with the new cards.
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
  // The place in the pack gives the hand and the card number gives suit and rank, all counted from
  // 1. Places 0 to 12 go to hand 1 and 13 to 25 to hand 2. Card 27 is suit 27/13+1 = 3 with rank
  // 27%13+1 = 2.
  for (int k = 0; k < 52; ++k)
    INSER(i16(k / 13 + 1), u8(cards[size_t(k)] / 13 + 1), i16(cards[size_t(k)] % 13 + 1));
}

// Calls after the opening: each a pass, a double or redouble when allowed, or a bid up to 4S.
std::vector<i16> some_calls(std::vector<i16> calls, std::uniform_int_distribution<int>& pick) {
  // 10 stands for no bid yet, just under 1C at 11. Pass, double and redouble are 0, 1 and 2, so
  // they cannot raise it in the loop that follows.
  i16 bidv = 10;
  for (i16 c : calls) bidv = c > bidv ? c : bidv;
  // Three calls after the opening bring the turn back to the opener, however many passes came
  // first. With one pass and then the opening, five calls are made and the sixth belongs to the
  // second seat, which opened.
  for (int k = 0; k < 3; ++k) {
    const size_t n = calls.size();
    // The last three calls are, from oldest to newest, those of the left-hand opponent, partner
    // and the right-hand opponent of the player about to call. Calls not yet made count as passes.
    // The list must not be empty, as its last entry is read without a check.
    const i16 bidl = n >= 3 ? calls[n - 3] : 0, bidp = n >= 2 ? calls[n - 2] : 0, bidr = calls[n - 1];
    i16 call = -1;
    // Draws again until a call is allowed. A drawn pass is accepted without asking legal_call, so
    // there is a way out even when no bid is left.
    while (call < 0) {
      const int r = pick(shuffle_rng);
      // 0, 1 and 2 are pass, double and redouble; from 3 on the number is moved up by 10. So 3
      // becomes 13, 1H, and the highest draw, 34, becomes 44, 4S.
      call = r < 3 ? i16(r) : i16(10 + r);
      // The round tens 20, 30 and 40 name no suit and are dropped here. What remains, apart from
      // the pass, is judged by legal_call against the neighbours' calls and the highest bid so
      // far.
      if (call != 0 && (call % 10 == 0 || !legal_call(call, bidl, bidp, bidr, bidv, 1))) call = -1;
    }
    calls.push_back(call);
    // Keeps the highest bid in step for the next player. After 1H and a double it stays 13, since
    // the double is only 1.
    bidv = call > bidv ? call : bidv;
  }
  return calls;
}

}  // namespace

// Over shuffled deals, the engine's own opening and scripted calls after it, REBID answers no
// rule, a decided pass, or a call the auction allows: the legality check never has to act.
TEST(Rebid, EveryAnswerIsACallTheAuctionAllows) {
  // A fixed seed makes a failure repeatable with the same library. The shuffle and the
  // distribution may give other sequences in another standard library, so nothing below relies on
  // a particular deal.
  shuffle_rng.seed(23);
  // The upper limit belongs to the mapping in some_calls: 34 is 4S there. Raising it would allow
  // higher bids before the opener's second turn.
  std::uniform_int_distribution<int> pick(0, 34);
  int rebids = 0;
  for (int deal = 0; deal < 80; ++deal) {
    RESETVARS();
    shuffled_deal();
    OHAND = NORTH;
    KWETS = 1;
    // The platform's own generator is separate from the shuffle's and gets the deal number as its
    // seed, before INITPLAY and the engine's calls can draw from it. A deal's opening then does
    // not depend on how many numbers earlier deals used.
    plat_seed(std::uint32_t(deal));
    INITPLAY();
    // The common starting point for each auction on this deal. It is taken after INITPLAY, so the
    // replays below need not repeat the deal or its preparation.
    const VarsState dealt = g_vars;
    std::vector<i16> opening;
    // Builds the opening one player at a time. The state is put back and the calls so far are
    // replayed before the engine is asked again, so leftovers of its previous call cannot
    // influence the next. The first round replays an empty list.
    for (;;) {
      g_vars = dealt;
      ASSERT_TRUE(AUCTION_SCRIPTED(opening));
      i16 bid = 0;
      u8 col = 0;
      DOEBOD(bid, col);
      opening.push_back(bid);
      // Here 0 is a pass. The loop ends at the first other call or after four passes, so the list
      // is some passes followed by the opening, or four passes.
      if (bid != 0 || opening.size() == 4) break;
    }
    // A deal passed out has no opener and so no second call to test. It adds nothing to the count
    // checked at the end.
    if (opening.back() == 0) continue;
    // Ten different continuations of the same opening. The engine chose the opening but not what
    // follows, so REBID also meets auctions its own bidding might not produce.
    for (int round = 0; round < 10; ++round) {
      const std::vector<i16> calls = some_calls(opening, pick);
      g_vars = dealt;
      if (!AUCTION_SCRIPTED(calls)) continue;  // three passes ended it
      ASSERT_EQ(BIDSTAT, 41);
      // The flags the response's inference would set.
      const i16 op = BD[1][INDEXX(HAND)];
      // Codes 22 to 24 are 2D, 2H and 2S over 1NT (15), and 32 to 34 the same suits a level higher
      // over 2NT (25). The left-hand opponent must have passed; the right-hand one may have done
      // anything, which also brings doubled or overcalled transfers into the test.
      if (BIDL == 0 && ((op == 15 && BIDP >= 22 && BIDP <= 24) || (op == 25 && BIDP >= 32 && BIDP <= 34)))
        TRANSF[HAND] = true;
      // 2C (21) over 1NT or 3C (31) over 2NT. The flag goes to the opener and his partner, as in
      // the helper for the scripted rows.
      if (BIDL == 0 && ((op == 15 && BIDP == 21) || (op == 25 && BIDP == 31))) STAYF[HAND] = STAYF[HAP] = true;
      // Written in every round, true in rounds 0, 3, 6 and 9, so both sides of the rules that read
      // it are tried whatever the random calls would have meant.
      RF[HAND] = round % 3 == 0;
      SORTLG(HAND);
      i16 bid = 0;
      REBID(bid);
      // Counts the answers of no rule and the decided passes too, as it measures how often REBID
      // was reached.
      ++rebids;
      // 0 and negative values are not calls and are left out. The highest call, 75, is 7NT, and
      // doubles count as calls with their code 1.
      if (bid > 0 && bid <= 75) {
        // Compared with the contract and the neighbours' calls in the game state itself, not with
        // the values some_calls worked out. On failure the message gives the auction around the
        // opener, enough to find the rule that answered.
        EXPECT_TRUE(legal_call(bid, BIDL, BIDP, BIDR, BIDV, RONDE))
            << fixture::call_text(bid) << " after " << BIDL << " " << BIDP << " " << BIDR << ", contract " << BIDV;
      }
    }
  }
  // Guards against a test that passes because it hardly ran. The most there can be is 80 deals
  // times 10 rounds, 800; deals passed out and auctions ended by three passes lower that, and more
  // than 450 must remain.
  EXPECT_GT(rebids, 450);
}
