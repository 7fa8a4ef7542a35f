#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "declarer_fixture.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "play/lead.h"
#include "play/playkind.h"

namespace {

using declarer::Suit;

class Lead : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }

  static CDPAIR lead(int pos = 1) {
    u8 col = 0;
    i16 num = 0;
    CHOOSLEAD(i16(pos), col, num);
    return {i16(col), num};
  }
};

struct CardCase {
  const char* name;
  const char* n;
  const char* e;
  const char* s;
  const char* w;
  int suit, kind;
  Suit spades;  // the plan of the suit led
  int ciwegmax, enthq1;
  int col, num;
};

// South leads spades for PRIOR's kind.
TEST_F(Lead, CardLedForEachKind) {
  const Suit none{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  const std::vector<CardCase> cases = {
      {"cash from the top", "32..43.", "T9..65.", "AKQ...2", "J8..87.", 4, 1, none, 2, 0, 4, 13},
      {"run a card: the top", "A32...", "KT..2.", "QJ9...", "87..3.", 4, 7, none, 2, 0, 4, 11},
      {"towards partner: lowest", "AKQ...", "T9..2.", "32..3.", "J8..4.", 4, 2, none, 2, 0, 4, 1},
      {"unblock the short honour", "AQJ3...", "4..AKQ.", "K2..32.", "..JT9.2", 4, 2, none, 1, 0, 4, 12},
      {"no unblock with two cards out", "AQJ3...", "54..AK.", "K2..32.", "..QJT.2", 4, 2, none, 2, 0, 4, 1},
      // Q-J-2 towards A-T-4-3: lead the queen.
      {"finesse honour", "AT43...", "K65..3.", "QJ2..4.", "987..5.", 4, 5, {1, 1, 0, 1, 1, 1, 0, 1, 3, 0}, 3, 1,
       4, 11},
      {"finesse from low", "AQ3...", "K65...", "742...", "JT9...", 4, 5, {1, 1, 0, 1, 1, 1, 0, 1, 3, 0}, 3, 1, 4, 1},
      // Long cards in the leading hand and no entry to it: the queen stays.
      {"finesse, long cards kept", "AT3..2.", "K98..3.", "QJ52...", "7..654.", 4, 5, {1, 1, 1, 1, 1, 1, 60, 1, 3, 3},
       3, 0, 4, 1},
      {"develop: card 3", "..2.5432", "A..AKQJ.", "QJT93...", "K8765...", 4, 3, none, 1, 0, 4, 9},
      {"develop: card m", "..2.5432", "A..AKQJ.", "QJT93...", "K8765...", 4, 3, none, 4, 0, 4, 8},
      {"develop: card 2", "..2.5432", "A..AKQJ.", "QJT93...", "K8765...", 4, 3, none, 2, 0, 4, 10},
      {"develop: K-Q-x, card 2", "..2.432", "A..AKQ.", "KQ53...", "JT9..J.", 4, 3, none, 2, 0, 4, 11},
      {"duck: lowest", "A65...", "KQJ...", "432...", "T98...", 4, 8, none, 3, 0, 4, 1},
  };
  for (const auto& t : cases) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending(t.n, t.e, t.s, t.w)) << t.name;
    declarer::no_trump(SOUTH);
    declarer::true_pictures();
    declarer::plan(4, t.spades);
    declarer::summary_counts();
    CIWEGMAX[4] = i16(t.ciwegmax);
    ENTHQ1 = i16(t.enthq1);
    PRIOR[1] = i16(t.suit);
    PRIOR[2] = i16(t.kind);
    const CDPAIR c = lead();
    EXPECT_EQ(c.COL, t.col) << t.name;
    EXPECT_EQ(c.NUM, t.num) << t.name;
  }
}

// Void in PRIOR's suit: the longest suit, its top card only when it has top tricks.
TEST_F(Lead, VoidInPriorSuitLeadsFromLongest) {
  for (int tops = 0; tops <= 1; ++tops) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending("A.2..3", "K.3..4", ".QJ5..", "Q.4..5"));
    declarer::no_trump(SOUTH);
    TRICK[3][1] = i16(tops);
    PRIOR[1] = 4;
    PRIOR[2] = playkind::CASH;
    const CDPAIR c = lead();
    EXPECT_EQ(c.COL, 3);
    EXPECT_EQ(c.NUM, tops ? 11 : 4);
  }
}

// No priority set yet (the trump priority comes later): the longest suit, not a crash.
TEST_F(Lead, NoPriorSuitLeadsFromLongest) {
  ASSERT_TRUE(declarer::ending("A..2.2", "K..3.3", "..AK.4", "Q..4.5"));
  declarer::no_trump(SOUTH);
  TRICK[2][1] = 2;
  const CDPAIR c = lead();
  EXPECT_EQ(c.COL, 2);
  EXPECT_EQ(c.NUM, 13);
}

// In positions 2 to 4 a singleton of the suit led goes at once.
TEST_F(Lead, SingletonOfSuitLedAtOnce) {
  for (int pos = 2; pos <= 4; ++pos) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending("A2...", "K3...", "Q.5..", "J4..."));
    declarer::no_trump(SOUTH);
    COLASK = 4;
    const CDPAIR c = lead(pos);
    EXPECT_EQ(c.COL, 4) << pos;
    EXPECT_EQ(c.NUM, 11) << pos;
  }
}

TEST_F(Lead, PlaysAsAtNoTrump) {
  ASSERT_TRUE(declarer::ending("A2...", "K3...", "Q5...", "J4..."));
  declarer::no_trump(SOUTH);
  PRIOR = {{4, 1}};
  lead();
  EXPECT_TRUE(PLAYSA);
  COLV = HEARTS;
  BTMPH = true;
  lead();
  EXPECT_FALSE(PLAYSA);
  BTMPH = false;
  lead();
  EXPECT_TRUE(PLAYSA);
}

struct SaveCase {
  int carw, ctq;
  int t1[5], t5[5], ciwegmax[5];
  bool more;
};

TEST_F(Lead, Saveilig) {
  const std::vector<SaveCase> cases = {
      // 13 left, the opponents take 1 + 2 (no top trick in hearts): 10 > 9.
      {13, 9, {0, 2, 3, 0, 4}, {0, 1, 0, 0, 0}, {0, 3, 3, 2, 4}, true},
      {13, 10, {0, 2, 3, 0, 4}, {0, 1, 0, 0, 0}, {0, 3, 3, 2, 4}, false},
      // With top tricks the tricks to lose count, not the defenders' length.
      {5, 2, {0, 1, 1, 1, 1}, {0, 0, 1, 0, 1}, {0, 5, 5, 5, 5}, true},
  };
  for (const auto& t : cases) {
    RESETVARS();
    CARW = i16(t.carw);
    CTQ = i16(t.ctq);
    for (int c = 1; c <= 4; ++c) {
      TRICK[c][1] = i16(t.t1[c]);
      TRICK[c][5] = i16(t.t5[c]);
      CIWEGMAX[c] = i16(t.ciwegmax[c]);
    }
    EXPECT_EQ(SAVEILIG(), t.more) << t.carw << " " << t.ctq;
  }
}

// Positions 2 to 4 always give a card HAND holds, following suit when it can.
TEST_F(Lead, LaterPositionsFollowSuit) {
  ASSERT_TRUE(declarer::ending("A2.3..", "K3.4..", "QJ.5..", "T4.6.."));
  declarer::no_trump(SOUTH);
  for (int pos = 2; pos <= 4; ++pos) {
    // The trick so far: led by the hand pos - 1 places before, still winning with a two.
    TRL = TRV = i16((HAND - pos + 4) % 4 + 1);
    COLASK = COLH = 4;
    NUMH = 1;
    CDPAIR c = lead(pos);
    EXPECT_EQ(c.COL, 4);
    EXPECT_TRUE(c.NUM == 11 || c.NUM == 10) << pos;
    COLASK = COLH = 2;
    CDPAIR d = lead(pos);
    EXPECT_TRUE((d.COL == 4 && (d.NUM == 11 || d.NUM == 10)) || (d.COL == 3 && d.NUM == 4)) << pos;
  }
}

// With the diagnostic switch each card fills its panel: positions 1 and 2 in
// the upper one, 3 and 4 in the lower one.
TEST_F(Lead, DiagnosticPanel) {
  plat_headless_reset();
  plat_initgraph(480);
  ASSERT_TRUE(declarer::ending("A2...", "K3...", "Q5...", "J4..."));
  declarer::no_trump(SOUTH);
  PGH = true;
  COLASK = 4;
  lead(3);
  EXPECT_EQ(plat_canvas_pixel(400, 170), 11);
  EXPECT_EQ(plat_canvas_pixel(400, 110), 0);
  PRIOR = {{4, 1}};
  lead(1);
  EXPECT_EQ(plat_canvas_pixel(400, 110), 11);
  plat_closegraph();
}

}  // namespace
