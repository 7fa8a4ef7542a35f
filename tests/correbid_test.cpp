// What the opener's second call tells every viewer: scripted auctions up to the rebid (North
// deals and opens), then the rebid read as the auction driver reads it. Each row states what the
// rebid shows; every statement must hold in each viewer's picture afterwards and must be news to
// at least one viewer. Values that another family's inference writes are set after the calls.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "game/auction.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corr.h"
#include "inference/modelcheck.h"
#include "model_helpers.h"
#include "scripted_fixture.h"

namespace {

using Given = void (*)();

// Least lengths at least minL, greatest at most maxL (clubs first, 0 not checked); least points
// at least minP, greatest at most maxP, likeliest losers exactly losers (0 not checked).
struct Shown {
  // Position 0 is clubs, while the pictures number their suits 1 to 4, so expect_items shifts by
  // one. A row that leaves these out gets all zeros and checks no length.
  std::array<int, 4> minL{}, maxL{};
  // Zero means unchecked, so a row cannot state a greatest of 0 points; give such a case its own
  // expectation, as the tests below do for STOPS and CUETAB.
  real minP = 0, maxP = 0, losers = 0;
};

// One row of a table. The rows use designated initializers, which must follow the order of
// declaration, so moving a field here means reordering the rows that name it.
struct ReadCase {
  const char* why;
  // Four calls, North's opening first, so that North is to call again. expect_reads stops at a row
  // whose calls end anywhere else.
  std::vector<std::string> calls;  // up to the rebid
  const char* rebid;
  Shown shown{};
  // Runs after the scripted calls and before the first snapshot. What it writes therefore counts
  // as known beforehand, and a row cannot pass by stating something its own set-up supplied.
  Given given = nullptr;
  int rf = -1, mf = -1;  // RF of South, MF of North and South after the call; -1 not checked
  // Only South's picture: the strength formulas work on each viewer's own picture.
  bool partner_only = false;
  // A viewer whose picture the earlier calls, read as well, already hold to other values.
  int aside = 0;
};

// Hands run North, East, South, West, with spades first and clubs last in each. The scripted calls
// need not suit North's cards (1C is opened here on a doubleton). The viewers' own cards still
// matter: East's 8 points and South's club ace-king decide some of the expected values below.
const fixture::Table kDeal{"AQ32.KQJ32.A2.Q2", "K64.97.KJ97.J974", "T987.T54.543.AK5", "J5.A86.QT86.T863"};

// The rebid as the auction driver reads it.
void read_call(const char* call) {
  // HAND and the stage are not set here; the scripted auction must already have left them at
  // North's second turn.
  BID = i16(fixture::call_code(call));
  // Codes above 10 are ten times the level plus the suit, so 2H is 23 and gives COL 3, and no
  // trump gives 5. Pass, double and redouble are 0, 1 and 2 and carry no suit, so COL becomes 0
  // instead of keeping the suit of an earlier bid.
  COL = BID > 10 ? u8(BID % 10) : u8(0);
  // BID and COL have to be set first, because CORRECT is handed the call code but not its suit.
  CORRECT(BID);
  CORSGMG();
}

// A snapshot of what a rebid may state: least and greatest lengths, least and greatest points, and
// losers. The guessed lengths and guessed points are left out, so no row can check them.
struct Picture {
  MODEL least, greatest;
  HANDREAL sp, mp, gls;
};
// Called once on each side of the rebid; the members are values, so the first result keeps the
// state from before the call.
Picture picture() { return {SGLG, MGLG, SGPTS, MGPTS, GLS}; }

// Each stated item holds for every viewer after the call, and did not hold for one before it.
void expect_items(const Picture& was, const Picture& now, const ReadCase& c) {
  // The caller has asserted that HAND is North, so North is the hand being described in each row.
  const int p = NORTH;
  auto item = [&](const std::string& what, auto holds) {
    // Both start true, so if partner_only and aside together ruled out every viewer, the check for
    // news would fail rather than pass unnoticed.
    bool before = true, after = true;
    for (int v = 1; v <= 4; ++v) {
      // North's picture of itself is among those checked unless the row is partner_only or sets
      // North aside.
      if ((c.partner_only && v != SOUTH) || v == c.aside) continue;
      // One viewer without the item is enough to make it news. With least lengths of 4, 3, 4 and 4
      // before the call, "at least 4" was not yet known to all, so the row is valid; afterwards
      // all the viewers checked must have 4 or more.
      before = before && holds(was, v);
      after = after && holds(now, v);
    }
    EXPECT_TRUE(after) << what;
    // This guards the table itself: a statement that already held for every viewer would pass even
    // if the rebid were not read at all.
    EXPECT_FALSE(before) << what << " was known before the call";
  };
  const Shown& e = c.shown;
  for (int s = 1; s <= 4; ++s) {
    // For example, minL {5, 4, 0, 0} asks for five clubs (suit 1) and four diamonds (suit 2) and
    // says nothing about the majors.
    const int lo = e.minL[size_t(s - 1)], hi = e.maxL[size_t(s - 1)];
    // Lengths and points are one-sided bounds: a picture that says five also satisfies "at least
    // 4". Only losers are compared for an exact value.
    if (lo > 0) item("suit " + std::to_string(s) + " at least " + std::to_string(lo),
                     [&](const Picture& m, int v) { return m.least[v][p][s] >= lo; });
    if (hi > 0) item("suit " + std::to_string(s) + " at most " + std::to_string(hi),
                     [&](const Picture& m, int v) { return m.greatest[v][p][s] <= hi; });
  }
  // The tolerance is for rounding, since several expected points come out of divisions by 3, 5 or
  // 7.
  if (e.minP > 0) item("points at least " + std::to_string(e.minP),
                       [&](const Picture& m, int v) { return m.sp[v][p] >= e.minP - 1e-6; });
  if (e.maxP > 0) item("points at most " + std::to_string(e.maxP),
                       [&](const Picture& m, int v) { return m.mp[v][p] <= e.maxP + 1e-6; });
  // Losers are a likeliest value and not a bound, so they must match in both directions.
  if (e.losers > 0) item("losers " + std::to_string(e.losers),
                         [&](const Picture& m, int v) { return std::abs(m.gls[v][p] - e.losers) < 1e-6; });
}

// Plays each row from a fresh auction, so the rows do not depend on one another or on their order.
void expect_reads(const std::vector<ReadCase>& cases) {
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.why) + ": " + c.rebid);
    // Also clears the flags and fits that the previous row's set-up wrote into the shared
    // variables.
    RESETVARS();
    // A failed ASSERT returns from this helper only. The remaining rows are skipped, but the test
    // that called it carries on with whatever follows the table.
    ASSERT_TRUE(fixture::scripted(kDeal, c.calls));
    // Stages go 1, 11, 21, 31 and then 41 as the calls go round the table, so 41 is the opener's
    // second turn.
    ASSERT_EQ(BIDSTAT, 41);
    ASSERT_EQ(HAND, NORTH);
    if (c.given) c.given();
    // Must come after the set-up and before the call is read; taken later, it would already hold
    // what the rebid shows and no item would count as news.
    const Picture was = picture();
    read_call(c.rebid);
    expect_items(was, picture(), c);
    // Three states: -1 skips the check, 0 demands that the flag is clear and 1 that it is set. A
    // row about a free partner must therefore say 0.
    if (c.rf >= 0) {
      EXPECT_EQ(RF[SOUTH], c.rf == 1) << "RF of the responder";
    }
    // The game force belongs to the side, so the flag is expected to be the same for both
    // partners.
    if (c.mf >= 0) {
      EXPECT_EQ(MF[NORTH], c.mf == 1) << "MF of the opener";
      EXPECT_EQ(MF[SOUTH], c.mf == 1) << "MF of the responder";
    }
    // Checked for every row, including those that state only a flag; a reading that sets the right
    // bounds but upsets the model still fails here.
    EXPECT_TRUE(model::holds(MC_AUCTION));
  }
}

// In every viewer's picture.
void transfer() { TRANSF[NORTH] = true; }
// Set for both partners, unlike the transfer flag, which is set for the opener alone.
void stayman() { STAYF[NORTH] = STAYF[SOUTH] = true; }
// Used by one of two rows with the same auction and rebid (3D over 2C), so that only this flag
// accounts for partner being forced in one and free in the other.
void forced() { RF[NORTH] = true; }
void heart_fit() {
  for (int v = 1; v <= 4; ++v) GFIT[v][NORTH] = GFIT[v][SOUTH] = 23;
}
void their_club_fit() {
  for (int v = 1; v <= 4; ++v) GFIT[v][EAST] = GFIT[v][WEST] = 21;
}
void partner_four_spades() {
  for (int v = 1; v <= 4; ++v) SGLG[v][SOUTH][4] = 4;
}
void partner_four_hearts() {
  for (int v = 1; v <= 4; ++v) SGLG[v][SOUTH][3] = 4;
}
// Gives South 9 points in every picture, for the 3NT row: 24 - (9 + 1) = 14 at least and 28 - (9 +
// 1) = 18 at most.
void partner_nine_points() {
  for (i16 v = 1; v <= 4; ++v) CORPT(v, SOUTH, 9, -1, -1, -1);
}
// 1H-3H: three hearts and 8 to 13 points, likely 11, as the raise's inference states it.
void heart_raise() {
  // The likeliest 11 points are what the ace ask row counts from: 29 - 11 = 18 for the opener.
  heart_fit();
  for (i16 v = 1; v <= 4; ++v) CORGUESS(v, SOUTH, 3, 3, 3, 5, 8, 11, 13, 21);
}
// Cue bidding agreed in hearts, as after a splinter.
void hearts_cue_bidding() {
  // Sets everything these tests need for a suit call to be read as a cue: the fit, three hearts
  // with South, the cue flags and the game force of both partners.
  heart_fit();
  for (int v = 1; v <= 4; ++v) SGLG[v][SOUTH][3] = 3;
  CUEF[NORTH] = CUEF[SOUTH] = true;
  MF[NORTH] = MF[SOUTH] = true;
}
// Paired with the three-card version below. The two rows share an auction and a pass, so only the
// least length seen with East decides whether partner is forced.
void overcall_five_hearts() {
  for (int v = 1; v <= 4; ++v) SGLG[v][EAST][3] = 5;
}
void overcall_three_hearts() {
  for (int v = 1; v <= 4; ++v) SGLG[v][EAST][3] = 3;
}

}  // namespace

// The 3H jump starts from an opening of 11 to 21. The guess is (4 * 21 + 3 * 11) / 7 = 16.714, the
// least points (2 * 11 + 3 * 16.714) / 5 = 14.428, and the losers 41 - 1.5 * 16.714 = 15.93. For
// 4C the guess is (2 * 21 + 11) / 3 = 17.667 and the least points (17.667 + 11) / 2 = 14.333.
// Other viewers may start from other bounds, so these rows look at South's picture alone.
TEST(ReadRebid, StrengthAndTheFlagsOfTheFrame) {
  expect_reads({
      {.why = "a reverse after 1C-1H: five clubs, 4-5 diamonds, at most three spades, 15 to 20; forcing",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "2D",
       .shown = {.minL = {5, 4, 0, 0}, .maxL = {0, 5, 0, 3}, .minP = 15, .maxP = 20, .losers = 17},
       .rf = 1,
       .mf = 0},
      {.why = "a reverse after partner's two-level answer below the opened suit: game force",
       .calls = {"1D", "P", "2C", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 5, 4, 0}, .maxL = {0, 0, 5, 0}},
       .rf = 1,
       .mf = 1},
      {.why = "a jump in the opened suit: 6 to 8 hearts, at most four of each minor, (2 SP + 3 guess) / 5",
       .calls = {"1H", "P", "1S", "P"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 6, 0}, .maxL = {4, 4, 0, 0}, .minP = 14.428, .losers = 41 - 1.5 * (4 * 21 + 3 * 11) / 7.0},
       .partner_only = true},
      {.why = "4C without a jump and without club support: forcing, and the game force ends with the call",
       .calls = {"1H", "P", "P", "3S"},
       .rebid = "4C",
       .shown = {.minL = {4, 0, 0, 0}},
       .rf = 1,
       .mf = 0},
      {.why = "the same for the partner's picture: points (guess + SP) / 2 with guess (2 MP + SP) / 3",
       .calls = {"1H", "P", "P", "3S"},
       .rebid = "4C",
       .shown = {.minP = 14.333},
       .partner_only = true},
      {.why = "a jump below 2NT after partner's double: game force, partner forced",
       .calls = {"1H", "1S", "X", "P"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 6, 0}, .maxL = {4, 4, 0, 0}},
       .rf = 1,
       .mf = 1},
      {.why = "a new suit at the three level by an opener who was forced: partner forced",
       .calls = {"1H", "2C", "P", "P"},
       .rebid = "3D",
       .shown = {.minL = {0, 4, 0, 0}, .losers = 15},
       .given = forced,
       .rf = 1},
      {.why = "the same by an opener who was not forced: partner free",
       .calls = {"1H", "2C", "P", "P"},
       .rebid = "3D",
       .shown = {.minL = {0, 4, 0, 0}, .losers = 15},
       .rf = 0},
      {.why = "a one-level suit: 4-5 hearts, at most four spades and diamonds; forcing",
       .calls = {"1C", "P", "1D", "P"},
       .rebid = "1H",
       .shown = {.minL = {0, 0, 4, 0}, .maxL = {0, 4, 5, 4}},
       .rf = 1},
  });
}

TEST(ReadRebid, Conventions) {
  expect_reads({
      {.why = "the minor ask over 1NT answered 3C: four or five clubs",
       .calls = {"1NT", "P", "2S", "P"},
       .rebid = "3C",
       .shown = {.minL = {4, 0, 0, 0}},
       .given = transfer},
      {.why = "the minor ask answered 2NT: no four-card minor",
       .calls = {"1NT", "P", "2S", "P"},
       .rebid = "2NT",
       .shown = {.maxL = {3, 3, 0, 0}},
       .given = transfer},
      {.why = "a jump completion: four hearts",
       .calls = {"1NT", "P", "2D", "P"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 4, 0}},
       .given = transfer},
      {.why = "a jump completion over their 2S: three hearts",
       .calls = {"1NT", "P", "2D", "2S"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 3, 0}},
       .given = transfer},
      {.why = "Stayman answered 2D: no four-card major",
       .calls = {"1NT", "P", "2C", "P"},
       .rebid = "2D",
       .shown = {.maxL = {0, 0, 3, 3}},
       .given = stayman},
      {.why = "Stayman answered 2S: exactly four spades, at most three hearts",
       .calls = {"1NT", "P", "2C", "P"},
       .rebid = "2S",
       .shown = {.minL = {0, 0, 0, 4}, .maxL = {0, 0, 3, 0}},
       .given = stayman},
      {.why = "Stayman answered 2H: four hearts",
       .calls = {"1NT", "P", "2C", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 0, 4, 0}},
       .given = stayman},
      {.why = "Stayman over 2NT answered 3D: no four-card major",
       .calls = {"2NT", "P", "3C", "P"},
       .rebid = "3D",
       .shown = {.maxL = {0, 0, 3, 3}},
       .given = stayman},
      {.why = "1C raised, 2D: four or five of each minor",
       .calls = {"1C", "P", "2C", "P"},
       .rebid = "2D",
       .shown = {.minL = {4, 4, 0, 0}, .maxL = {5, 5, 0, 0}}},
      {.why = "1C raised, 2H: a heart stopper, at most three spades, 12 or more",
       .calls = {"1C", "P", "2C", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 0, 3, 0}, .maxL = {0, 0, 0, 3}, .minP = 12}},
      {.why = "1C raised, 2NT: both majors stopped, 13 to 15, 18 losers",
       .calls = {"1C", "P", "2C", "P"},
       .rebid = "2NT",
       .shown = {.minL = {0, 0, 3, 3}, .minP = 13, .maxP = 15, .losers = 18}},
      {.why = "1C raised, 3NT: both majors stopped, 15 to 19, 15 losers",
       .calls = {"1C", "P", "2C", "P"},
       .rebid = "3NT",
       .shown = {.minL = {0, 0, 3, 3}, .minP = 15, .maxP = 19, .losers = 15}},
      {.why = "1D raised, 3C: four clubs, five diamonds, at most three of each major",
       .calls = {"1D", "P", "2D", "P"},
       .rebid = "3C",
       .shown = {.minL = {4, 5, 0, 0}, .maxL = {0, 0, 3, 3}}},
      {.why = "1C raised and doubled, pass: at most 14, 23 losers",
       .calls = {"1C", "P", "2C", "X"},
       .rebid = "P",
       .shown = {.maxP = 14, .losers = 23}},
      {.why = "1C raised and doubled, redouble: 14 or more, three or four of each major",
       .calls = {"1C", "P", "2C", "X"},
       .rebid = "XX",
       .shown = {.minL = {0, 0, 3, 3}, .maxL = {0, 0, 4, 4}, .minP = 14, .losers = 20}},
  });
  // The raised minor's 2H shows a heart stopper.
  RESETVARS();
  // The table leaves its last row's state behind, so the auction is scripted again. Stoppers have
  // no field in the row type and are checked by hand.
  ASSERT_TRUE(fixture::scripted(kDeal, {"1C", "P", "2C", "P"}));
  read_call("2H");
  // 2 is the mark of a stopper actually bid, against 1 for one that a 2NT rebid merely implies.
  // Spades, passed by, stay at 0.
  EXPECT_EQ(STOPS[NORTH][3], 2);
  EXPECT_EQ(STOPS[NORTH][4], 0);
}

TEST(ReadRebid, CueBid) {
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H", "P", "3S", "P"}));
  // After the scripted calls, as with a row's set-up: the flags have to stand when 4C is read, or
  // the call would not be taken as a cue.
  hearts_cue_bidding();
  read_call("4C");
  EXPECT_TRUE(CUEF[NORTH]);
  EXPECT_TRUE(CUEF[SOUTH]);
  EXPECT_TRUE(RF[SOUTH]);
  // Only the partner's picture keeps the controls: the first cue in clubs.
  EXPECT_EQ(CUETAB[NORTH][1], 1);
  // South holds the club ace-king: the cue shows a singleton or void.
  EXPECT_LE(MGLG[SOUTH][NORTH][1], 1);
  // East holds only the jack in clubs, so it cannot rule out a high honour with North, and its
  // picture must not be cut to a singleton.
  EXPECT_GT(MGLG[EAST][NORTH][1], 1);
  EXPECT_TRUE(model::holds(MC_AUCTION));
}

// A second cue in a suit marks the control as shown twice; below 3NT the cheaper suits
// passed over are denied.
TEST(ReadRebid, SecondCueAndTheSuitsPassedOver) {
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H", "P", "3H", "P"}));
  hearts_cue_bidding();
  // Stands in for an earlier diamond cue, so that 4D is the second one and moves the entry from 1
  // to 2.
  CUETAB[NORTH][2] = 1;
  read_call("4D");
  EXPECT_EQ(CUETAB[NORTH][2], 2);
  // Between 3H and 4D the cheaper cues were 3S and 4C. Both get a negative mark but not the same
  // one: -10 for clubs at the four level, -1 for spades below 3NT.
  EXPECT_EQ(CUETAB[NORTH][1], -10);
  EXPECT_EQ(CUETAB[NORTH][4], -1);
}

// The downward check of a cue bid looks at no more than four suits, also when every cheaper
// cue would be a cue bid too and the suit above was denied before: it used to run for ever.
TEST(ReadRebid, CueBidCheckEnds) {
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H", "P", "4H", "P"}));
  hearts_cue_bidding();
  // Spades are marked beforehand so that the check going down from 5D meets a suit already denied.
  // If its limit were lost, this test would hang rather than report a failure.
  CUETAB[NORTH][4] = -10;
  read_call("5D");
  EXPECT_EQ(CUETAB[NORTH][1], -10);
  EXPECT_EQ(CUETAB[NORTH][3], -10);
  EXPECT_TRUE(CUEF[SOUTH]);
}

// The two rows with a heart fit differ only in the level of West's bid: passing over 3C limits the
// opener to 14, over 4C to 16. In the last two rows only the forcing flag is checked.
TEST(ReadRebid, Passes) {
  expect_reads({
      {.why = "1C-1H, pass: at most 15, 22 losers",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "P",
       .shown = {.maxP = 15, .losers = 22}},
      {.why = "1C-1H-(1S), pass: at most three hearts and 15",
       .calls = {"1C", "P", "1H", "1S"},
       .rebid = "P",
       .shown = {.maxL = {0, 0, 3, 0}, .maxP = 15, .losers = 22}},
      {.why = "1H-(2C)-2H-(3C), pass: at most 14",
       .calls = {"1H", "2C", "2H", "3C"},
       .rebid = "P",
       .shown = {.maxP = 14},
       .given = heart_fit},
      {.why = "1H-(2C)-2H-(4C), pass: at most 16",
       .calls = {"1H", "2C", "2H", "4C"},
       .rebid = "P",
       .shown = {.maxP = 16},
       .given = heart_fit},
      {.why = "1H-P-P-(X), pass: at most 15",
       .calls = {"1H", "P", "P", "X"},
       .rebid = "P",
       .shown = {.maxP = 15}},
      {.why = "1C-(1H)-P-(2H), pass: at most 15",
       .calls = {"1C", "1H", "P", "2H"},
       .rebid = "P",
       .shown = {.maxP = 15}},
      {.why = "1C-(1H)-2H-(X), pass over a five-card overcall: partner forced",
       .calls = {"1C", "1H", "2H", "X"},
       .rebid = "P",
       .given = overcall_five_hearts,
       .rf = 1},
      {.why = "1C-(1H)-2H-(X), pass over a three-card overcall: partner free",
       .calls = {"1C", "1H", "2H", "X"},
       .rebid = "P",
       .given = overcall_three_hearts,
       .rf = 0},
  });
}

// A double is code 1 and sets COL to 0, so the suit doubled has to come from the auction so far.
// That is also why the row with cue bidding switched on must give the same lengths as the row
// without it.
TEST(ReadRebid, Doubles) {
  expect_reads({
      {.why = "partner passed, their 2C: at most two clubs, 3-5 in the other side suits, at most six hearts",
       .calls = {"1H", "2C", "P", "P"},
       .rebid = "X",
       .shown = {.minL = {0, 3, 0, 3}, .maxL = {2, 5, 6, 5}, .losers = 21.5},
       .rf = 1,
       // East, who overcalled with 8, reads West's pass and South's as at most 7 each, so
       // its North holds 18 or more.
       .aside = EAST},
      {.why = "partner passed, their 2C in the balancing seat: 13 or more",
       .calls = {"1H", "P", "P", "2C"},
       .rebid = "X",
       .shown = {.maxL = {2, 0, 0, 0}, .minP = 13, .losers = 18.5}},
      {.why = "their known club fit: at most three clubs, 12 or more, 19 losers",
       .calls = {"1H", "2C", "P", "3C"},
       .rebid = "X",
       .shown = {.minL = {0, 3, 0, 3}, .maxL = {3, 5, 6, 5}, .minP = 12, .losers = 19},
       .given = their_club_fit},
      {.why = "1NT, their 2C in the balancing seat: four or more clubs",
       .calls = {"1NT", "P", "P", "2C"},
       .rebid = "X",
       .shown = {.minL = {4, 0, 0, 0}}},
      {.why = "1NT-3C-(3H): three or more hearts",
       .calls = {"1NT", "P", "3C", "3H"},
       .rebid = "X",
       .shown = {.minL = {0, 0, 3, 0}}},
      {.why = "1C-1D-(1H): 4-5 spades, at most three hearts and six clubs, 12 or more",
       .calls = {"1C", "P", "1D", "1H"},
       .rebid = "X",
       .shown = {.minL = {0, 0, 0, 4}, .maxL = {6, 0, 3, 5}, .minP = 12}},
      {.why = "1H-2H-(3C): partner forced, at most three clubs, three or four of the others",
       .calls = {"1H", "P", "2H", "3C"},
       .rebid = "X",
       .shown = {.minL = {0, 3, 0, 3}, .maxL = {3, 4, 0, 4}},
       .rf = 1},
      {.why = "the same while cue bidding in hearts: a double is no cue bid",
       .calls = {"1H", "P", "2H", "3C"},
       .rebid = "X",
       .shown = {.minL = {0, 3, 0, 3}, .maxL = {3, 4, 0, 4}},
       .given = hearts_cue_bidding,
       .rf = 1},
      {.why = "1C-1H-(2D): two to four diamonds, partner free",
       .calls = {"1C", "P", "1H", "2D"},
       .rebid = "X",
       .shown = {.minL = {0, 2, 0, 0}, .maxL = {0, 4, 0, 0}},
       .rf = 0},
  });
  // Partner passed and the contract in a suit: the doubler gets the role 5.
  RESETVARS();
  // The role is not part of a row, so this auction is scripted once more. An opener has role 2
  // after the first call, and the double replaces it.
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H", "2C", "P", "P"}));
  read_call("X");
  EXPECT_EQ(STATUS[NORTH], 5);
}

// In the raise of 1S to 2S the opener's least length is 8 - 4 = 4, which works only because the
// set-up gives South four spades. In the 2H reverse, a cap of three diamonds meets a known least
// of five; the least wins, so the greatest expected is 5 and not 3.
TEST(ReadRebid, BidsUpToTwoNoTrump) {
  expect_reads({
      {.why = "1C-1H-1S: 4-5 spades, at most four hearts and diamonds",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "1S",
       .shown = {.minL = {0, 0, 0, 4}, .maxL = {0, 4, 4, 5}},
       .rf = 1},
      {.why = "1C-1D-1S: at most three hearts",
       .calls = {"1C", "P", "1D", "P"},
       .rebid = "1S",
       .shown = {.maxL = {0, 0, 3, 0}}},
      {.why = "1C-1H-1NT: 2-4 diamonds and spades, 1-3 hearts, spades at most three, up to 15",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "1NT",
       .shown = {.minL = {0, 2, 1, 2}, .maxL = {6, 4, 3, 3}, .maxP = 15, .losers = 22}},
      {.why = "1H-(1S)-P-(P)-1NT: 14 to 19",
       .calls = {"1H", "1S", "P", "P"},
       .rebid = "1NT",
       .shown = {.maxL = {0, 0, 6, 0}, .minP = 14, .maxP = 19, .losers = 18}},
      {.why = "2C-2D-2H: five to eight hearts, at most four elsewhere, forcing",
       .calls = {"2C", "P", "2D", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 0, 5, 0}, .maxL = {4, 4, 8, 4}},
       .rf = 1},
      {.why = "1C-1H-2H: four or five hearts, 11 to 15",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 0, 4, 0}, .maxL = {0, 0, 5, 0}, .maxP = 15},
       .given = partner_four_hearts},
      {.why = "1D-1S-2S: 8 less partner's four spades",
       .calls = {"1D", "P", "1S", "P"},
       .rebid = "2S",
       .shown = {.minL = {0, 0, 0, 4}, .maxL = {0, 0, 0, 5}},
       .given = partner_four_spades},
      {.why = "1D-1S-2H, a reverse: 4-5 hearts, and diamonds capped at three, which their least (5) outweighs",
       .calls = {"1D", "P", "1S", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 5, 4, 0}, .maxL = {0, 5, 5, 0}},
       .rf = 1},
      {.why = "1D-1H-2C: 4-5 clubs, five diamonds, at most three spades",
       .calls = {"1D", "P", "1H", "P"},
       .rebid = "2C",
       .shown = {.minL = {4, 5, 0, 0}, .maxL = {5, 0, 0, 3}, .maxP = 16, .losers = 20}},
      {.why = "1C-1H-2C: five to seven clubs, at most three spades",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "2C",
       .shown = {.minL = {5, 0, 0, 0}, .maxL = {7, 0, 0, 3}, .maxP = 16}},
      {.why = "1H-(1S)-P-(P)-2H: six or seven hearts, 12 to 17",
       .calls = {"1H", "1S", "P", "P"},
       .rebid = "2H",
       .shown = {.minL = {0, 0, 6, 0}, .maxL = {0, 0, 7, 0}, .minP = 12, .maxP = 17, .losers = 19},
       .aside = EAST},  // as above: East's North holds 18 or more before the rebid
      {.why = "1S-2D-2C: four or five clubs, forcing",
       .calls = {"1S", "P", "2D", "P"},
       .rebid = "2C",
       .shown = {.minL = {4, 0, 0, 0}, .maxL = {5, 0, 0, 0}, .maxP = 17},
       .rf = 1},
      {.why = "1NT-(X)-P-(P)-2C: five clubs",
       .calls = {"1NT", "X", "P", "P"},
       .rebid = "2C",
       .shown = {.minL = {5, 0, 0, 0}}},
      {.why = "1C-1H-2NT: 17.5 to 20, four to six clubs, at most three spades",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "2NT",
       .shown = {.minL = {4, 0, 0, 0}, .maxL = {5, 0, 0, 3}, .minP = 17.5, .maxP = 20, .losers = 17}},
      {.why = "2C-2D-2NT: 23 to 24, two to four of each minor, at most four of each major",
       .calls = {"2C", "P", "2D", "P"},
       .rebid = "2NT",
       .shown = {.minL = {2, 2, 1, 1}, .maxL = {4, 4, 4, 4}, .minP = 23, .maxP = 24, .losers = 16}},
  });
  // A 2NT rebid marks every suit without a stopper shown with the weak value 1.
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1C", "P", "1H", "P"}));
  read_call("2NT");
  // No suit had a stopper shown before the rebid, so all four get the weak value, including
  // hearts, which partner bid.
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(STOPS[NORTH][s], 1) << s;
}

// Several bounds here are a fixed total less partner's points, so they depend on the set-up:
// change partner's 9 or 11 points and the expected values of the 3NT and 4NT rows move with them.
TEST(ReadRebid, BidsFromThreeClubs) {
  expect_reads({
      {.why = "3NT after 1H-1S: 24, 25 and 28 less partner's least points + 1",
       .calls = {"1H", "P", "1S", "P"},
       .rebid = "3NT",
       .shown = {.maxL = {4, 4, 6, 0}, .minP = 14, .maxP = 18, .losers = 17},
       .given = partner_nine_points},
      {.why = "2C-2D-3NT: 27 or more",
       .calls = {"2C", "P", "2D", "P"},
       .rebid = "3NT",
       .shown = {.minL = {0, 0, 2, 2}, .maxL = {0, 0, 4, 4}, .minP = 27, .losers = 14}},
      {.why = "2C-2D-3H, a jump: game force",
       .calls = {"2C", "P", "2D", "P"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 5, 0}, .maxL = {0, 0, 8, 0}},
       .rf = 1,
       .mf = 1},
      {.why = "1D-1H-3H, the jump raise: 15 to 21, at most four spades",
       .calls = {"1D", "P", "1H", "P"},
       .rebid = "3H",
       .shown = {.minL = {0, 0, 4, 0}, .maxL = {0, 0, 5, 4}, .minP = 15, .losers = 17},
       .given = partner_four_hearts},
      {.why = "1C-2NT-3C: six or more clubs, at most 12",
       .calls = {"1C", "P", "2NT", "P"},
       .rebid = "3C",
       .shown = {.minL = {6, 0, 0, 0}, .maxP = 12}},
      {.why = "1H-1S-3C, a jump shift: game force, 4-6 clubs, at most three spades",
       .calls = {"1H", "P", "1S", "P"},
       .rebid = "3C",
       .shown = {.minL = {4, 0, 0, 0}, .maxL = {0, 0, 0, 3}, .losers = 15},
       .rf = 1,
       .mf = 1},
      {.why = "1S-2H-3D: 4-5 diamonds, at most two hearts, game force",
       .calls = {"1S", "P", "2H", "P"},
       .rebid = "3D",
       .shown = {.minL = {0, 4, 0, 0}, .maxL = {0, 5, 2, 0}},
       .mf = 1},
      {.why = "1H-2H-4H, a jump: 15 or more",
       .calls = {"1H", "P", "2H", "P"},
       .rebid = "4H",
       .shown = {.minP = 15, .losers = 16}},
      {.why = "1H-3H-4H: 13 to 19",
       .calls = {"1H", "P", "3H", "P"},
       .rebid = "4H",
       .shown = {.minP = 13, .maxP = 19, .losers = 19}},
      {.why = "1S-3NT-4S: at most 14",
       .calls = {"1S", "P", "3NT", "P"},
       .rebid = "4S",
       .shown = {.maxP = 14}},
      {.why = "1H-3H-4NT, the ace ask: 29 less partner's likeliest points (11 in partner's own picture)",
       .calls = {"1H", "P", "3H", "P"},
       .rebid = "4NT",
       .shown = {.minP = 18, .losers = 17},
       .given = heart_raise,
       .partner_only = true},
      {.why = "1H-P-P-(4S)-4NT: at most two spades, partner forced",
       .calls = {"1H", "P", "P", "4S"},
       .rebid = "4NT",
       .shown = {.maxL = {0, 0, 0, 2}},
       .rf = 1},
      {.why = "1C-1H-5C: six to eight clubs, 14 to 20",
       .calls = {"1C", "P", "1H", "P"},
       .rebid = "5C",
       .shown = {.minL = {6, 0, 0, 0}, .minP = 14, .maxP = 20, .losers = 13}},
      {.why = "2C-(4S)-P-(P)-6H: six to nine hearts",
       .calls = {"2C", "4S", "P", "P"},
       .rebid = "6H",
       .shown = {.minL = {0, 0, 6, 0}, .maxL = {0, 0, 9, 0}}},
  });
  // The ace ask: partner is to answer.
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H", "P", "3H", "P"}));
  // Without the raise stated in the pictures there would be no agreed hearts or partner's points
  // for 4NT to build on.
  heart_raise();
  read_call("4NT");
  EXPECT_TRUE(AZENF[SOUTH]);
}

// Every rebid the auction allows, after every kind of response, keeps the pictures' totals.
TEST(ReadRebid, EveryRebidKeepsThePicturesWhole) {
  // These cover one-level, strong, no trump and preemptive openings, with and without opponents in
  // the auction. Each leaves North to make the second call.
  const std::vector<std::vector<std::string>> prefixes = {
      {"1C", "P", "1H", "P"}, {"1H", "2C", "P", "P"}, {"1NT", "P", "2D", "P"}, {"2C", "P", "2D", "X"},
      {"1S", "X", "2S", "3H"}, {"2NT", "P", "3C", "P"}, {"3D", "P", "4C", "P"}, {"1D", "P", "2D", "P"}};
  for (const auto& calls : prefixes) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(kDeal, calls));
    // One copy for each auction, restored before every reading, so that the calls tried do not
    // build on one another.
    const VarsState before = g_vars;
    for (int b = 0; b <= 75; ++b) {
      // Keeps the three calls without a level and the codes 11 to 75 whose last digit is 1 to 5;
      // 16 to 20, for instance, are no bids. It is tested before the legality check, which
      // therefore sees real call codes only.
      const bool code = b <= 2 || (b > 10 && b % 10 >= 1 && b % 10 <= 5);
      if (!code || !legal_call(i16(b), BIDL, BIDP, BIDR, BIDV, RONDE)) continue;
      for (const bool conventions : {false, true}) {
        SCOPED_TRACE(fixture::call_text(b) + (conventions ? " with the convention flags" : ""));
        // The restore has to precede the flags, since it overwrites all the variables and would
        // wipe them out.
        g_vars = before;
        // In the first pass this also clears any of the three flags that the scripted calls had
        // set, so each call is read both with and without them.
        TRANSF[NORTH] = STAYF[NORTH] = CUEF[NORTH] = conventions;
        read_call(fixture::call_text(b).c_str());
        // The first broken model ends the whole test; the trace above names the call and whether
        // the flags were on.
        ASSERT_TRUE(model::holds(MC_AUCTION));
      }
    }
  }
}
