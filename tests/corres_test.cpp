#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "bidding/bidtool.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corr.h"
#include "inference/modelcheck.h"
#include "scripted_fixture.h"

namespace {

// The flags a response sets: RF of the opener, MF of both, TRANSF of the opener,
// STAYF of both, CUEF of both, AZENF of the opener.
enum : unsigned { FORCED = 1, GAMEFORCE = 2, TRANSFER = 4, STAYMAN = 8, CUEING = 16, ACEASK = 32 };

// North opens, South responds. What every viewer's picture of South shows after the
// response: least and greatest lengths per suit (index 1..4, 0 where nothing is
// stated), least and greatest points and the losers (0 where nothing is stated), the
// flags, and South's role.
struct Shown {
  fixture::Table t;
  std::vector<std::string> calls;
  std::array<int, 5> minL, maxL;
  real minP, maxP, los;
  unsigned flags;
  i16 role;
};

std::string describe(const Shown& c) {
  std::string s = "after";
  for (const auto& call : c.calls) s += " " + call;
  return s;
}

void expect_shown(const Shown& c) {
  const i16 p = SOUTH;
  const std::string what = describe(c);
  for (i16 v = 1; v <= 4; ++v) {
    for (i16 s = 1; s <= 4; ++s) {
      if (c.minL[s] > 0) {
        EXPECT_GE(SGLG[v][p][s], c.minL[s]) << what << ", viewer " << v << ", suit " << s;
      }
      if (c.maxL[s] > 0) {
        EXPECT_LE(MGLG[v][p][s], c.maxL[s]) << what << ", viewer " << v << ", suit " << s;
      }
    }
    if (c.minP > 0) {
      EXPECT_GE(SGPTS[v][p], c.minP) << what << ", viewer " << v;
    }
    if (c.maxP > 0) {
      EXPECT_LE(MGPTS[v][p], c.maxP) << what << ", viewer " << v;
    }
    if (c.los > 0) {
      EXPECT_EQ(GLS[v][p], c.los) << what << ", viewer " << v;
    }
  }
  EXPECT_EQ(RF[NORTH], (c.flags & FORCED) != 0) << what;
  EXPECT_EQ(MF[NORTH], (c.flags & GAMEFORCE) != 0) << what;
  EXPECT_EQ(MF[SOUTH], (c.flags & GAMEFORCE) != 0) << what;
  EXPECT_EQ(TRANSF[NORTH], (c.flags & TRANSFER) != 0) << what;
  EXPECT_FALSE(TRANSF[SOUTH]) << what;
  EXPECT_EQ(STAYF[NORTH], (c.flags & STAYMAN) != 0) << what;
  EXPECT_EQ(STAYF[SOUTH], (c.flags & STAYMAN) != 0) << what;
  EXPECT_EQ(CUEF[NORTH], (c.flags & CUEING) != 0) << what;
  EXPECT_EQ(CUEF[SOUTH], (c.flags & CUEING) != 0) << what;
  EXPECT_EQ(AZENF[NORTH], (c.flags & ACEASK) != 0) << what;
  EXPECT_EQ(STATUS[SOUTH], c.role) << what;
  const auto bad = check_model(MC_AUCTION);
  EXPECT_TRUE(bad.empty()) << what << ": " << describe_violations(bad);
}

TEST(ResponseInference, EveryKindOfResponse) {
  const std::vector<Shown> cases = {
      // 1D: one round forcing, four diamonds or more, no five-card major
      {{"A73.K83.Q82.KQ72", "Q964.J96.K94.J96", "KJ2.Q54.AJ753.54", "T85.AT72.T6.AT83", 1}, {"1C", "P", "1D"},
       {0, 0, 4, 0, 0}, {0, 0, 8, 5, 5}, 5, 18, 24, FORCED, 20},
      // 1H over 1C: four hearts, at most five spades
      {{"A73.K83.Q82.KQ72", "QT85.A96.AT73.J9", "K2.QJ54.J65.6543", "J964.T72.K94.AT8", 1}, {"1C", "P", "1H"},
       {0, 0, 0, 4, 0}, {0, 6, 6, 7, 5}, 5, 18, 24, FORCED, 20},
      // 1S over 1H: four spades, at most four hearts
      {{"A73.AK832.Q82.72", "Q96.QT7.AT7.AJ96", "KJ54.54.J654.Q54", "T82.J96.K93.KT83", 1}, {"1H", "P", "1S"},
       {0, 0, 0, 0, 4}, {0, 6, 6, 4, 7}, 5, 18, 24, FORCED, 20},
      // 1S over 1H doubled: five spades
      {{"A73.AK832.Q82.72", "Q82.J96.K94.AJ96", "KJ954.54.J65.Q54", "T6.QT7.AT73.KT83", 1}, {"1H", "X", "1S"},
       {0, 0, 0, 0, 5}, {0, 6, 6, 4, 7}, 5, 18, 24, FORCED, 20},
      // 1H over 1C and a 1D overcall: four hearts, less strength
      {{"A73.K83.Q82.KQ72", "QT82.T72.AKT976.", "K54.QJ54.J54.654", "J96.A96.3.AJT983", 1}, {"1C", "1D", "1H"},
       {0, 0, 0, 4, 0}, {0, 6, 6, 7, 5}, 5, 16, 24, FORCED, 20},
      // 1NT over 1C: the suits above clubs 1 to 3, clubs at most 5
      {{"A73.K83.Q82.KQ72", "KJ96.Q94.AT63.T8", "542.J65.K75.A654", "QT8.AT72.J94.J93", 1}, {"1C", "P", "1NT"},
       {0, 0, 1, 1, 1}, {0, 5, 3, 3, 3}, 6, 9, 25, 0, 20},
      // 1NT over 1H: at most two hearts, spades 1 to 3
      {{"A73.AK832.Q82.72", "QT82.J96.K93.KT8", "K54.54.J654.Q654", "J96.QT7.AT7.AJ93", 1}, {"1H", "P", "1NT"},
       {0, 0, 0, 0, 1}, {0, 0, 0, 2, 3}, 6, 9, 25, 0, 20},
      // 1NT over 1H doubled: spades 2 to 4
      {{"A73.AK832.Q82.72", "QT82.J96.K93.KT8", "K54.54.J654.Q654", "J96.QT7.AT7.AJ93", 1}, {"1H", "X", "1NT"},
       {0, 0, 0, 0, 2}, {0, 0, 0, 2, 4}, 6, 9, 25, 0, 20},
      // 2C over 1C, opponent silent: the strong raise, five clubs
      {{"A73.K83.Q82.KQ72", "KJ96.Q962.T753.T", "542.J5.AK.A98654", "QT8.AT74.J964.J3", 1}, {"1C", "P", "2C"},
       {0, 5, 1, 0, 0}, {0, 8, 5, 3, 3}, 9, 20, 20, FORCED, 20},
      // 2C over 1C and an overcall: the weak raise, not forcing
      {{"A73.K83.Q82.KQ72", "KJ96.AQT9762.T7.", "542.J5.AK.A98654", "QT8.4.J96543.JT3", 1}, {"1C", "1H", "2C"},
       {0, 4, 1, 0, 0}, {0, 8, 5, 3, 3}, 6, 10, 24, 0, 20},
      // Stayman over 1NT: majors at most 4, minors at most 5
      {{"AQ3.A93.K82.Q872", "T86.KT72.QT7.AT6", "KJ54.Q54.654.K54", "972.J86.AJ93.J93", 1}, {"1NT", "P", "2C"},
       {0, 0, 0, 0, 0}, {0, 5, 5, 4, 4}, 8, 19, 24, FORCED | STAYMAN, 20},
      // the transfer 2D over 1NT: five hearts, the opener completes
      {{"AQ3.A93.K82.Q872", "KT86.K82.QT7.AT6", "54.QJ654.654.J54", "J972.T7.AJ93.K93", 1}, {"1NT", "P", "2D"},
       {0, 0, 0, 5, 0}, {0, 0, 0, 8, 6}, 0, 18, 18, FORCED | TRANSFER, 20},
      // the transfer 2H over 1NT: five spades
      {{"AQ3.A93.K82.Q872", "T72.QT72.QT7.AT6", "KJ954.54.654.J54", "86.KJ86.AJ93.K93", 1}, {"1NT", "P", "2H"},
       {0, 0, 0, 0, 5}, {0, 0, 0, 6, 8}, 4, 18, 18, FORCED | TRANSFER, 20},
      // the minor ask 2S over 1NT: both minors
      {{"AQ3.A93.K82.Q872", "KT862.QT72.T7.A9", "5.54.AQ654.KJ654", "J974.KJ86.J93.T3", 1}, {"1NT", "P", "2S"},
       {0, 4, 4, 0, 0}, {0, 6, 6, 0, 0}, 6, 18, 18, FORCED | TRANSFER, 20},
      // 2NT over 1NT: balanced, 7 to 9
      {{"AQ3.A93.K82.Q872", "K972.J86.AT7.AT6", "J54.K54.Q654.K54", "T86.QT72.J93.J93", 1}, {"1NT", "P", "2NT"},
       {0, 2, 2, 2, 2}, {0, 5, 5, 3, 3}, 7, 9, 24, 0, 20},
      // 3NT over 1NT: every suit 1 to 5
      {{"AQ3.A93.K82.Q872", "J972.J86.A96.AT6", "K54.K54.QJ54.K54", "T86.QT72.T73.J93", 1}, {"1NT", "P", "3NT"},
       {0, 1, 1, 1, 1}, {0, 5, 5, 5, 5}, 9, 14, 23, 0, 20},
      // 3C over 1NT: six clubs; the jump forces to game
      {{"AQ3.A93.K82.Q872", "KT862.QT7.QT73.9", "5.654.A54.AKJ654", "J974.KJ82.J96.T3", 1}, {"1NT", "P", "3C"},
       {0, 6, 0, 0, 0}, {0, 8, 5, 4, 4}, 9, 16, 19, FORCED | GAMEFORCE, 20},
      // 3C over 2NT: Stayman
      {{"AK3.AK3.KQ82.K72", "T86.QT82.J93.J96", "QJ54.654.654.Q54", "972.J97.AT7.AT83", 1}, {"2NT", "P", "3C"},
       {0, 0, 0, 0, 0}, {0, 5, 5, 4, 4}, 3, 14, 25, FORCED | STAYMAN, 20},
      // 3D over 2NT: the transfer to hearts
      {{"AK3.AK3.KQ82.K72", "QT86.Q82.J93.QT8", "54.J9654.654.654", "J972.T7.AT7.AJ93", 1}, {"2NT", "P", "3D"},
       {0, 0, 0, 5, 0}, {0, 0, 0, 8, 0}, 0, 14, 23, FORCED | TRANSFER, 20},
      // 3H over 2NT: the transfer to spades
      {{"AK3.AK3.KQ82.K72", "Q82.J972.J93.QT8", "J9654.54.654.654", "T7.QT86.AT7.AJ93", 1}, {"2NT", "P", "3H"},
       {0, 0, 0, 0, 5}, {0, 0, 0, 0, 8}, 0, 14, 23, FORCED | TRANSFER, 20},
      // 3S over 2NT: both minors
      {{"AK3.AK3.KQ82.K72", "QT862.J97.T6.A96", "5.654.AJ954.QJ54", "J974.QT82.73.T83", 1}, {"2NT", "P", "3S"},
       {0, 4, 4, 0, 0}, {0, 6, 6, 0, 0}, 4, 14, 22, FORCED | TRANSFER, 20},
      // 2D over 1C: the jump shift
      {{"A73.K83.Q82.KQ72", "QT85.AJ96.T6.J96", "K2.54.AKJ753.A54", "J964.QT72.94.T83", 1}, {"1C", "P", "2D"},
       {0, 0, 5, 0, 0}, {0, 0, 8, 3, 3}, 13, 21, 18, FORCED | GAMEFORCE, 20},
      // 3S over 1H: the splinter
      {{"A73.AK832.Q82.72", "KJ962.96.953.J96", "5.QJ54.AKJ6.KQ54", "QT84.T7.T74.AT83", 1}, {"1H", "P", "3S"},
       {0, 0, 0, 3, 0}, {0, 0, 0, 6, 1}, 12, 20, 16, FORCED | GAMEFORCE | CUEING, 20},
      // 4C over 1H: a cue bid agreeing hearts, short in clubs
      {{"A73.AK832.Q82.72", "KJ962.96.953.J96", "5.QJ54.AKJ6.KQ54", "QT84.T7.T74.AT83", 1}, {"1H", "P", "4C"},
       {0, 0, 0, 3, 0}, {0, 1, 0, 5, 0}, 12, 17, 17, FORCED | GAMEFORCE | CUEING, 20},
      // 2D over 2C: negative, forcing one round only
      {{"AKQ3.AK3.AK2.K72", "T86.J972.T83.QT6", "J54.Q54.J654.854", "972.T86.Q97.AJ93", 1}, {"2C", "P", "2D"},
       {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 14, 27, FORCED, 20},
      // 2H over 2C: positive, game forcing
      {{"AKQ3.AK3.AK2.K72", "J972.86.J973.QT6", "54.QJ954.Q54.854", "T86.T72.T86.AJ93", 1}, {"2C", "P", "2H"},
       {0, 0, 0, 5, 0}, {0, 0, 0, 8, 0}, 4, 17, 22, FORCED | GAMEFORCE, 20},
      // 2NT over 2C
      {{"AKQ3.AK3.AK2.K72", "T86.T862.973.QT6", "J54.QJ4.QJ54.854", "972.975.T86.AJ93", 1}, {"2C", "P", "2NT"},
       {0, 0, 0, 0, 0}, {0, 5, 5, 4, 4}, 5, 15, 24, FORCED | GAMEFORCE, 20},
      // a double of 2S over 2C: short in spades, the other suits
      {{"AKQ3.AK3.AK2.K72", "JT98762.972.T83.", "54.QJ54.Q654.854", ".T86.J97.AQJT963", 1}, {"2C", "2S", "X"},
       {0, 3, 3, 4, 0}, {0, 5, 5, 5, 3}, 4, 9, 25, FORCED | GAMEFORCE, 20},
      // a double of 4S over 2C: spades 3 to 5, game forcing only
      {{"AKQ3.AK3.AK2.K72", "JT98762.T86.J97.", "54.QJ54.Q654.854", ".972.T83.AQJT963", 1}, {"2C", "4S", "X"},
       {0, 0, 0, 0, 3}, {0, 0, 0, 0, 5}, 3, 10, 27, GAMEFORCE, 20},
      // 2S over 2D: six spades
      {{"A2.2.AKQ32.AKJ32", "T73.KT863.T86.T8", "KQJ954.Q4.54.654", "86.AJ975.J97.Q97", 1}, {"2D", "P", "2S"},
       {0, 0, 0, 0, 6}, {0, 0, 0, 0, 9}, 5, 12, 22, FORCED | GAMEFORCE, 20},
      // 2H over 2D: the waiting answer says nothing
      {{"A2.2.AKQ32.AKJ32", "KJ83.KT86.J97.T8", "9654.Q54.654.654", "QT7.AJ973.T8.Q97", 1}, {"2D", "P", "2H"},
       {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 0, 0, 0, FORCED | GAMEFORCE, 20},
      // a pass of 1H
      {{"A73.AK832.Q82.72", "KJ82.J96.K93.KT8", "954.54.J654.Q654", "QT6.QT7.AT7.AJ93", 1}, {"1H", "P", "P"},
       {0, 0, 0, 0, 0}, {0, 7, 7, 5, 7}, 0, 7, 28, 0, 20},
      // the negative double of 1H over 1C: diamonds and spades, short hearts
      {{"A73.K83.Q82.KQ72", "Q96.AQJT976.K96.", "KJ54.54.AJ54.654", "T82.2.T73.AJT983", 1}, {"1C", "1H", "X"},
       {0, 0, 4, 0, 4}, {0, 4, 6, 3, 6}, 7, 19, 24, FORCED, 20},
      // a redouble of 1C doubled: four clubs, 12 points or more
      {{"A73.K83.Q82.KQ72", "QT82.J962.J96.T6", "K54.A5.K54.AJ954", "J96.QT74.AT73.83", 1}, {"1C", "X", "XX"},
       {0, 4, 0, 0, 0}, {0, 0, 0, 0, 0}, 12, 0, 22, 0, 20},
      // 4H over 1H
      {{"A73.AK832.Q82.72", "QT82.96.T73.KT85", "K54.QJ54.AJ65.Q4", "J96.T7.K94.AJ963", 1}, {"1H", "P", "4H"},
       {0, 0, 0, 4, 0}, {0, 0, 0, 6, 0}, 9, 13, 20, 0, 20},
      // 3H over 1H
      {{"A73.AK832.Q82.72", "QT82.T7.K94.AJ96", "K54.Q54.AJ65.Q54", "J96.J96.T73.KT83", 1}, {"1H", "P", "3H"},
       {0, 0, 0, 3, 0}, {0, 0, 0, 5, 0}, 8, 13, 21, 0, 20},
      // 2H over 1H
      {{"A73.AK832.Q82.72", "QT82.T7.AT7.AQ96", "K54.Q54.J654.J54", "J96.J96.K93.KT83", 1}, {"1H", "P", "2H"},
       {0, 0, 0, 3, 0}, {0, 7, 7, 5, 7}, 5, 10, 24, 0, 20},
      // 2H over 1S: five hearts, below partner's major
      {{"AK832.A73.Q82.72", "QT7.T82.KT7.AT84", "54.KQJ54.654.QJ5", "J96.96.AJ93.K963", 1}, {"1S", "P", "2H"},
       {0, 0, 0, 5, 0}, {0, 6, 6, 8, 2}, 10, 19, 20, FORCED, 21},
      // 2C over 1H: below partner's major
      {{"A73.AK832.Q82.72", "QT82.J96.K94.K96", "K54.54.J65.AQJ54", "J96.QT7.AT73.T83", 1}, {"1H", "P", "2C"},
       {0, 4, 0, 0, 0}, {0, 8, 5, 3, 5}, 9, 20, 20, FORCED, 21},
      // 1S by a hand that passed before the opening
      {{"A73.AK832.Q82.72", "Q96.QT7.AT7.AJ96", "KJ54.54.J654.Q54", "T82.J96.K93.KT83", 3}, {"P", "P", "1H", "P", "1S"},
       {0, 0, 0, 0, 4}, {0, 6, 6, 4, 7}, 5, 18, 24, FORCED, 22},
      // 4NT over 1H: the ace ask in hearts
      {{"A73.AK832.Q82.72", "QT82.96.953.J964", "K54.QJ54.AKJ6.KQ", "J96.T7.T74.AT853", 1}, {"1H", "P", "4NT"},
       {0, 0, 0, 3, 0}, {0, 0, 0, 0, 0}, 12, 17, 17, ACEASK, 20},
      // 3H over 1NT and a 2H overcall: the cue bid
      {{"AQ3.A93.K82.Q872", "J972.KQJT872.T7.", "K54.54.QJ54.K654", "T86.6.A963.AJT93", 1}, {"1NT", "2H", "3H"},
       {0, 2, 2, 0, 0}, {0, 4, 4, 3, 4}, 8, 18, 22, FORCED, 20},
      // 2NT over 1C doubled: five clubs
      {{"A73.K83.Q82.KQ72", "QT82.QT62.K96.T6", "K54.95.J54.AJ954", "J96.AJ74.AT73.83", 1}, {"1C", "X", "2NT"},
       {0, 5, 0, 0, 0}, {0, 8, 0, 0, 0}, 10, 13, 20, FORCED, 20},
      // 2NT over 1C: balanced 10 to 12
      {{"A73.K83.Q82.KQ72", "KT85.T74.AT63.T8", "Q42.QJ5.K75.A654", "J96.A962.J94.J93", 1}, {"1C", "P", "2NT"},
       {0, 1, 2, 2, 2}, {0, 5, 5, 3, 3}, 10, 12, 20, 0, 20},
      // 3NT over 1S: a game hand with three spades
      {{"AK832.A73.Q82.72", "J96.T85.A94.AJ96", "Q54.KQ4.KJ65.K54", "T7.J962.T73.QT83", 1}, {"1S", "P", "3NT"},
       {0, 2, 2, 2, 3}, {0, 5, 5, 5, 5}, 13, 0, 19, FORCED, 20},
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(c.t, c.calls)) << describe(c);
    expect_shown(c);
  }
}

// The controls a splinter or a cue bid shows, and the fit it agrees.
TEST(ResponseInference, SplintersAndCueBidsAgreePartnersSuit) {
  RESETVARS();
  const fixture::Table t{"A73.AK832.Q82.72", "KJ962.96.953.J96", "5.QJ54.AKJ6.KQ54", "QT84.T7.T74.AT83", 1};
  ASSERT_TRUE(fixture::scripted(t, {"1H", "P", "3S"}));
  EXPECT_EQ(CUETAB[SOUTH][SPADES], 1);
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(t, {"1H", "P", "4C"}));
  for (i16 v = 1; v <= 4; ++v) {
    EXPECT_EQ(GFIT[v][SOUTH], 23) << "viewer " << v;
    EXPECT_EQ(GFIT[v][NORTH], 23) << "viewer " << v;
  }
  EXPECT_EQ(CUETAB[SOUTH][CLUBS], -1);  // over the opening itself it is a splinter, not a control
  // Over an overcall the cue shows the control, and denies the cheaper suits but partner's.
  RESETVARS();
  const fixture::Table o{"AK832.A73.Q82.72", "QJ7.82.T7.KQJT86", "5.KQ54.AKJ6.A954", "T964.JT96.9543.3", 1};
  ASSERT_TRUE(fixture::scripted(o, {"1S", "2C", "4D"}));
  EXPECT_EQ(CUETAB[SOUTH][DIAMONDS], 1);
  EXPECT_EQ(CUETAB[SOUTH][CLUBS], -10);
  EXPECT_EQ(CUETAB[SOUTH][HEARTS], -1);
  EXPECT_TRUE(MF[NORTH] && MF[SOUTH] && CUEF[NORTH] && CUEF[SOUTH]);
  for (i16 v = 1; v <= 4; ++v) {
    EXPECT_EQ(GFIT[v][SOUTH], 24) << "viewer " << v;
    EXPECT_GE(SGLG[v][SOUTH][SPADES], 3) << "viewer " << v;
  }
}

// A cue bid after partner's no-trump opening has no suit of partner's to agree: it
// is read as a plain bid and never records a fit in no trump.
TEST(ResponseInference, ACueOverNoTrumpAgreesNoSuit) {
  RESETVARS();
  const fixture::Table t{"AQ3.A93.K82.Q872", "KT862.QT7.Q7.KT6", "5.654.AJ9654.A54", "J974.KJ82.T3.J93", 1};
  ASSERT_TRUE(fixture::scripted(t, {"1NT", "P"}));
  // As if the side were cue bidding with hearts known, so that the cue test holds.
  CUEF[SOUTH] = true;
  for (i16 v = 1; v <= 4; ++v) SGLG[v][SOUTH][HEARTS] = 3;
  BID = 42;
  COL = DIAMONDS;
  u8 agreed = 0;
  ASSERT_TRUE(CUETEST(NORTH, SOUTH, BID, agreed));
  CORRECT(BID);
  CORSGMG();
  for (i16 v = 1; v <= 4; ++v) {
    EXPECT_NE(GFIT[v][SOUTH] % 10, 5) << "viewer " << v;
    EXPECT_GE(SGLG[v][SOUTH][DIAMONDS], 5) << "viewer " << v;
  }
  EXPECT_TRUE(RF[NORTH]);
}

}  // namespace
