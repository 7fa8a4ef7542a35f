#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "declarer_fixture.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/descplan.h"
#include "play/lead.h"
#include "play/plan.h"
#include "play/plansa.h"
#include "play/playkind.h"
#include "play/toolld.h"

namespace {

using declarer::Suit;
using namespace playkind;

class Plansa : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }

  // The ranks as the plan leaves them.
  static void ranks() {
    MAKERANKS(LEADER);
    MAKERANKS(DUM);
    CORRANKS(LEADER);
    CORRANKS(DUM);
  }

  static void entries(int hq, int pq, int h1, int p1) {
    ENTRHQ = i16(hq);
    ENTRPQ = i16(pq);
    ENTHQ1 = i16(h1);
    ENTPQ1 = i16(p1);
  }

  static CDPAIR prior() {
    PRIORSA(HAND, HAP);
    return {PRIOR[1], PRIOR[2]};
  }

  // 3NT: South A-K-5 in both red suits and A-6-5-4 of clubs; North's spades
  // A-6-5-4-3 opposite 8-7-2 need a duck.
  static void duck_deal(int h) {
    ASSERT_TRUE(fixture::deal("A6543.432.432.32", "KQJ.QJT9.QJT.KQJ", "872.AK5.AK5.A654", "T9.876.9876.T987"));
    declarer::no_trump(h);
    declarer::true_pictures();
    ranks();
    declarer::plan(4, {1, 0, 2, 0, 0, 0, 66, NORTH, 0, NORTH});
    declarer::plan(3, {2, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
    declarer::plan(2, {2, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
    declarer::plan(1, {1, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
    declarer::summary_counts();
    CTQ = 6;
  }
};

// Phase A: South holds every spade left, the quick tricks are enough: cash them.
TEST_F(Plansa, CashesTheSuitHeldWhole) {
  ASSERT_TRUE(declarer::ending(".A3.A2.", ".KQ.KQ.", "AKQ.2..", ".J.J.AK"));
  declarer::no_trump(SOUTH);
  SLAGEN = 6;
  declarer::true_pictures();
  ranks();
  declarer::plan(4, {3, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
  declarer::plan(3, {1, 0, 0, 0, 0, 0, 0, NORTH, 0, 0});
  declarer::plan(2, {1, 0, 0, 0, 0, 0, 0, NORTH, 0, 0});
  declarer::plan(1, {0, 0, 0, 2, 2, 0, 0, 0, 0, 0});
  declarer::summary_counts();
  entries(0, 1, 0, 1);
  CTQ = 5;
  HANDSLAG = 3;
  HANDCOL = 4;
  HAPSLAG = 1;
  HAPCOL = 2;
  const CDPAIR p = prior();
  EXPECT_EQ(p.COL, 4);
  EXPECT_EQ(p.NUM, CASH);
}

// Phase A: South's singleton king opposite A-Q is led towards North when
// North's queen also wins (the overtaking test), else cashed.
TEST_F(Plansa, OvertakesTheSingletonTowardsPartner) {
  struct Case {
    const char* north;
    const char* east;
    int kind;
  };
  for (const Case& t : {Case{".AQ..", ".JT..", TOWARDS}, Case{".A4..", ".QJ..", CASH}}) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending(t.north, t.east, ".K..2", "..3.4"));
    declarer::no_trump(SOUTH);
    SLAGEN = 7;
    declarer::true_pictures();
    ranks();
    declarer::plan(3, {2, 0, 0, 0, 0, 0, 0, 5, 0, 0});
    declarer::plan(2, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
    declarer::plan(1, {0, 0, 0, 1, 1, 0, 0, 0, 0, 0});
    declarer::summary_counts();
    entries(1, 1, 1, 1);
    CTQ = 2;
    const CDPAIR p = prior();
    EXPECT_EQ(p.COL, 3) << t.north;
    EXPECT_EQ(p.NUM, t.kind) << t.north;
  }
}

// Phase B: one top trick, three or more cards in each hand and three or more
// out: duck the spades, led low from South; from North, whose ace it is, develop.
TEST_F(Plansa, DucksAtNoTrump) {
  duck_deal(SOUTH);
  entries(5, 1, 5, 1);
  CDPAIR p = prior();
  EXPECT_EQ(p.COL, 4);
  EXPECT_EQ(p.NUM, DUCK);
  u8 col = 0;
  i16 num = 0;
  CHOOSLEAD(1, col, num);
  EXPECT_EQ(col, 4);
  EXPECT_EQ(num, 1);

  RESETVARS();
  duck_deal(NORTH);
  entries(1, 5, 1, 5);
  p = prior();
  EXPECT_EQ(p.COL, 4);
  EXPECT_EQ(p.NUM, DEVELOP);
}

struct FinesseCase {
  const char* name;
  int technique, typh2, snitv, lopp_most, slagen;
  int kind;  // 0: the finesse is not taken
};

// The finesse search when South has no entry: the kind follows the technique.
TEST_F(Plansa, FinesseSearch) {
  const std::vector<FinesseCase> cases = {
      {"simple finesse", 1, SOUTH, 50, 2, 0, FINESSE},
      {"double finesse", 2, SOUTH, 50, 2, 0, DOUBLEFIN},
      {"double finesse, one more trick needed", 2, SOUTH, 50, 2, 8, FINESSE},
      {"double finesse, sure", 2, SOUTH, 100, 2, 8, DOUBLEFIN},
      {"run the card", 6, SOUTH, 50, 2, 0, RUNFIN},
      {"run the card, left-hand opponent short", 6, SOUTH, 50, 1, 0, 0},
      {"technique 4", 4, SOUTH, 50, 2, 0, FINESSE},
      {"expectation too low", 1, SOUTH, 10, 2, 0, 0},
      {"started from partner", 1, NORTH, 50, 2, 0, 0},
  };
  for (const auto& t : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::deal("A6543.432.432.32", "KQJ.QJT9.QJT.KQJ", "872.AK5.AK5.A654", "T9.876.9876.T987"));
    declarer::no_trump(SOUTH);
    SLAGEN = i16(t.slagen);
    declarer::true_pictures();
    MGLG[LEADER][WEST][4] = i16(t.lopp_most);
    ranks();
    declarer::plan(4, {0, 1, 0, 0, 0, t.technique, 0, 0, t.typh2, 0});
    SNITV[4] = i16(t.snitv);
    declarer::summary_counts();
    plat_seed(3);
    const CDPAIR p = prior();
    if (t.kind != 0) {
      EXPECT_EQ(p.COL, 4) << t.name;
      EXPECT_EQ(p.NUM, t.kind) << t.name;
    } else {
      EXPECT_EQ(p.NUM, DEVELOP) << t.name << ": the random choice";
    }
  }
}

// Nothing planned: a random suit that South holds, from the seeded generator.
TEST_F(Plansa, RandomFallback) {
  std::set<int> seen;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending("..432.", "..AK.2", "32.2..", "AK...3"));
    declarer::no_trump(SOUTH);
    declarer::true_pictures();
    declarer::summary_counts();
    plat_seed(seed);
    const CDPAIR p = prior();
    plat_seed(seed);
    int r = 0;
    do r = plat_random(327) % 4 + 1;
    while (LG[SOUTH][r] == 0);
    EXPECT_EQ(p.COL, r) << seed;
    EXPECT_EQ(p.NUM, DEVELOP) << seed;
    seen.insert(p.COL);
  }
  EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

// A suit with only tricks to lose, one defender void, is refused while another
// suit has fewer to lose.
TEST_F(Plansa, RandomFallbackRefusesALosingSuit) {
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    RESETVARS();
    ASSERT_TRUE(declarer::ending("..432.", "..AK.2", "32.2..", "AK...3"));
    declarer::no_trump(SOUTH);
    declarer::true_pictures();
    TRICK[4][5] = 3;
    declarer::summary_counts();
    plat_seed(seed);
    const CDPAIR p = prior();
    EXPECT_EQ(p.COL, 3) << seed;
  }
}

// Plan figures drawn at random over random deals and endings: PRIORSA always
// ends with a kind it may choose, and the lead is a card of HAND, in PRIOR's
// suit unless HAND is void there.
TEST_F(Plansa, RandomFiguresGiveAHeldLead) {
  std::mt19937 g(20240611u);
  auto pick = [&g](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(g); };
  const int techniques[] = {0, 1, 2, 3, 4, 5, 6, 9, 10};
  const int chances[] = {0, 32, 45, 60, 66, 100};
  const int snitvs[] = {0, 1, 20, 50, 80, 100};
  for (int round = 0; round < 3000; ++round) {
    RESETVARS();
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i) pack[i] = i;
    std::shuffle(pack.begin(), pack.end(), g);
    const int left = pick(1, 13);
    for (int i = 0; i < 52; ++i) {
      const int s = pack[i] / 13 + 1;
      const int v = pack[i] % 13 + 1;
      const int h = i / 13 + 1;
      if (i % 13 < left)
        INSER(i16(h), u8(s), i16(v));
      else
        PCARDS[s][v] = true;
    }
    for (int c = 1; c <= 4; ++c) COLT[c] = i16(LG[1][c] + LG[2][c] + LG[3][c] + LG[4][c]);
    for (int h = 1; h <= 4; ++h) CART[h] = i16(left);
    declarer::no_trump(pick(0, 1) ? SOUTH : NORTH);
    SLAGEN = i16(pick(0, 13 - left));
    declarer::true_pictures();
    ranks();
    const int hands[] = {SOUTH, NORTH, 5, 6};
    for (int c = 1; c <= 4; ++c) {
      declarer::plan(c, {pick(0, 3), pick(0, 2), pick(0, 3), pick(0, 3), pick(0, 3), techniques[pick(0, 8)],
                         chances[pick(0, 5)], hands[pick(0, 3)], hands[pick(0, 1)], hands[pick(0, 1)]});
      SNITV[c] = i16(snitvs[pick(0, 5)]);
    }
    declarer::summary_counts();
    KNOWDIV = pick(0, 1) == 1;
    CTQ = i16(pick(0, left));
    entries(pick(0, 3), pick(0, 3), pick(0, 4), pick(0, 4));
    HANDSLAG = i16(pick(0, 2));
    HANDCOL = u8(HANDSLAG > 0 ? pick(1, 4) : 0);
    HAPSLAG = i16(pick(0, 2));
    HAPCOL = u8(HAPSLAG > 0 ? pick(1, 4) : 0);
    plat_seed(std::uint32_t(round));

    PRIORSA(HAND, HAP);
    ASSERT_GE(PRIOR[1], 1) << round;
    ASSERT_LE(PRIOR[1], 4) << round;
    ASSERT_TRUE(PRIOR[2] >= 1 && PRIOR[2] <= 8 && PRIOR[2] != RUFF) << round << " kind " << PRIOR[2];
    u8 col = 0;
    i16 num = 0;
    CHOOSLEAD(1, col, num);
    ASSERT_TRUE(col >= 1 && col <= 4) << round;
    bool held = false;
    for (int k = 1; k <= LG[HAND][col]; ++k) held = held || CD[HAND][col][k] == num;
    ASSERT_TRUE(held) << round;
    if (LG[HAND][PRIOR[1]] > 0) {
      EXPECT_EQ(col, PRIOR[1]) << round;
    }
  }
}

// With the diagnostic switch phase B shows its steps and waits for a key, which
// it keeps in CH; phase A ends without the wait.
TEST_F(Plansa, DiagnosticLinesAndKeyWait) {
  plat_headless_reset();
  plat_initgraph(480);
  plat_setcolor(15);
  ASSERT_TRUE(declarer::ending("..432.", "..AK.2", "32.2..", "AK...3"));
  declarer::no_trump(SOUTH);
  declarer::true_pictures();
  declarer::summary_counts();
  PGH = true;
  plat_headless_key('x');
  prior();
  EXPECT_EQ(CH, 'x');
  auto drawn = [](int x, int y) {
    for (int dx = 0; dx < 64; ++dx)
      for (int dy = 0; dy < 8; ++dy)
        if (plat_canvas_pixel(x + dx, y + dy) != 0) return true;
    return false;
  };
  EXPECT_TRUE(drawn(15, 395));
  EXPECT_TRUE(drawn(90, 380));
  EXPECT_FALSE(drawn(15, 350));  // phase A did not run

  CH = 0;
  plat_headless_key('y');
  RESETVARS();
  PGH = true;
  ASSERT_TRUE(declarer::ending(".A3.A2.", ".KQ.KQ.", "AKQ.2..", ".J.J.AK"));
  declarer::no_trump(SOUTH);
  SLAGEN = 6;
  declarer::true_pictures();
  declarer::plan(4, {3, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
  declarer::summary_counts();
  CTQ = 3;
  EXPECT_EQ(prior().COL, 4);
  EXPECT_EQ(CH, 0);
  EXPECT_TRUE(plat_keypressed());
  plat_closegraph();
}

// Long cards: clubs are chosen first, then spades score lower but need a trick
// lost while every remaining trick is needed and no spare is there: the drop
// clears clubs as well, and the top tricks by score pick the hearts instead.
TEST_F(Plansa, LongCardsLaterSuitDropsEarlierChoice) {
  ASSERT_TRUE(declarer::ending("3.32..4", "AK.Q..K", "2.AK..A", "QJ.J..Q"));
  declarer::no_trump(SOUTH);
  SLAGEN = 5;
  declarer::true_pictures();
  ranks();
  declarer::plan(1, {1, 0, 1, 0, 0, 0, 90, SOUTH, 0, SOUTH});  // long-card score 19
  declarer::plan(3, {2, 0, 0, 0, 0, 0, 0, SOUTH, 0, 0});
  declarer::plan(4, {0, 0, 1, 1, 0, 0, 50, 0, 0, SOUTH});  // long-card score 15, one to lose
  declarer::summary_counts();
  entries(1, 1, 1, 1);
  CTQ = 3;
  ASSERT_EQ(CARW - CTQ, 1);
  ASSERT_FALSE(SAVEILIG());
  const CDPAIR p = prior();
  EXPECT_EQ(p.COL, 3);
  EXPECT_EQ(p.NUM, CASH);
}

// Long cards: after clubs (19) are chosen, diamonds (15) are not, yet lower the
// best score to theirs, so spades (17) then replace clubs.
TEST_F(Plansa, LongCardsBestFollowsEveryLongSuit) {
  ASSERT_TRUE(declarer::ending("43.32..43", "KQ.A.KQ.K", "A2..A2.A2", "JT.K.JT.Q"));
  declarer::no_trump(SOUTH);
  SLAGEN = 3;
  declarer::true_pictures();
  ranks();
  declarer::plan(1, {1, 0, 1, 0, 0, 0, 90, SOUTH, 0, SOUTH});
  declarer::plan(2, {1, 0, 1, 0, 0, 0, 50, SOUTH, 0, SOUTH});
  declarer::plan(4, {1, 0, 1, 0, 0, 0, 70, SOUTH, 0, SOUTH});
  declarer::summary_counts();
  entries(1, 1, 1, 1);
  CTQ = 3;
  const CDPAIR p = prior();
  EXPECT_EQ(p.COL, 4);
  EXPECT_EQ(p.NUM, CASH);
}

// Declarer's picture: the own pair as it is, each defender anything from none
// to all of the cards out, East guessed to hold the larger half.
void declarer_picture() {
  for (int x = 1; x <= 4; ++x)
    for (int s = 1; s <= 4; ++s) {
      if (x == LEADER || x == DUM) {
        SGLG[LEADER][x][s] = GLG[LEADER][x][s] = MGLG[LEADER][x][s] = LG[x][s];
        continue;
      }
      const int out = COLT[s] - LG[LEADER][s] - LG[DUM][s];
      SGLG[LEADER][x][s] = 0;
      GLG[LEADER][x][s] = i16(x == EAST ? (out + 1) / 2 : out / 2);
      MGLG[LEADER][x][s] = i16(out);
    }
}

// The plan of the trick as the driver makes it, then the priority and the lead of h.
CDPAIR plan_and_lead(int h) {
  declarer::no_trump(h);
  declarer_picture();
  MAKEPLAN();
  DESCRIBE();
  PRIORSA(HAND, HAP);
  u8 col = 0;
  i16 num = 0;
  CHOOSLEAD(1, col, num);
  return {i16(col), num};
}

struct DealCase {
  const char* name;
  const char* n;
  const char* e;
  const char* s;
  const char* w;
  int h;
  int suit, kind;
  int col, num;  // the card led
};

// 3NT from the first trick on, the plan made from the cards.
TEST_F(Plansa, PrioritiesFromWholeDeals) {
  const char* duck[] = {"A6543.432.432.32", "KQJ.QJT9.QJT.KQJ", "872.AK5.AK5.A654", "T9.876.9876.T987"};
  const char* tops[] = {"AK2.AK2.AK2.5432", "QJT9.QJT9.QJT.JT", "543.543.543.AKQ6", "876.876.9876.987"};
  const std::vector<DealCase> cases = {
      {"duck A-x-x-x-x opposite x-x-x", duck[0], duck[1], duck[2], duck[3], SOUTH, 4, DUCK, 4, 1},
      {"the ace's own hand develops", duck[0], duck[1], duck[2], duck[3], NORTH, 4, DEVELOP, 4, 2},
      {"knock out the ace from K-Q-J-T-9", "432.A432.K32.432", "A65.KQ5.QJ5.KQJ5", "KQJT9.76.A76.A76",
       "87.JT98.T984.T98", SOUTH, 4, CASH, 4, 12},
      {"finesse towards A-Q", "543.5432.5432.32", "K76.QJ7.QJ7.QJT9", "AQ2.AK6.AK6.AK54", "JT98.T98.T98.876",
       NORTH, 4, FINESSE, 4, 2},
      {"long suit from the top", tops[0], tops[1], tops[2], tops[3], SOUTH, 1, CASH, 1, 13},
      {"long suit towards partner", tops[0], tops[1], tops[2], tops[3], NORTH, 1, TOWARDS, 1, 1},
  };
  for (const auto& t : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::deal(t.n, t.e, t.s, t.w)) << t.name;
    SLRONDE = 1;
    const CDPAIR c = plan_and_lead(t.h);
    EXPECT_EQ(PRIOR[1], t.suit) << t.name;
    EXPECT_EQ(PRIOR[2], t.kind) << t.name;
    EXPECT_EQ(c.COL, t.col) << t.name;
    EXPECT_EQ(c.NUM, t.num) << t.name;
  }
}

// Random deals played some tricks at random, then declarer or dummy on lead:
// the lead is always a card of that hand, in PRIOR's suit unless it is void there.
TEST_F(Plansa, RandomDealsLeadAHeldCard) {
  std::mt19937 g(977u);
  auto pick = [&g](int n) { return std::uniform_int_distribution<int>(0, n - 1)(g); };
  int in_prior = 0;
  for (int round = 0; round < 2000; ++round) {
    RESETVARS();
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i) pack[i] = i;
    std::shuffle(pack.begin(), pack.end(), g);
    for (int i = 0; i < 52; ++i) INSER(i16(i / 13 + 1), u8(pack[i] / 13 + 1), i16(pack[i] % 13 + 1));
    // Tricks played at random, following suit.
    const int played = pick(13);
    for (int t = 0; t < played; ++t) {
      int led = 0;
      for (int h = 1; h <= 4; ++h) {
        int s = 0;
        if (led > 0 && LG[h][led] > 0) {
          s = led;
        } else {
          do s = pick(4) + 1;
          while (LG[h][s] == 0);
        }
        if (led == 0) led = s;
        const int v = CD[h][s][pick(LG[h][s]) + 1];
        DELET(i16(h), u8(s), i16(v));
        PCARDS[s][v] = true;
        --COLT[s];
        --CART[h];
      }
    }
    SLRONDE = i16(played + 1);
    SLAGEN = i16(pick(played + 1));
    plat_seed(std::uint32_t(round));
    const int h = pick(2) ? SOUTH : NORTH;
    const CDPAIR c = plan_and_lead(h);
    ASSERT_TRUE(PRIOR[1] >= 1 && PRIOR[1] <= 4) << round;
    ASSERT_TRUE(PRIOR[2] >= 1 && PRIOR[2] <= 8 && PRIOR[2] != RUFF) << round << " kind " << PRIOR[2];
    ASSERT_TRUE(c.COL >= 1 && c.COL <= 4) << round;
    bool held = false;
    for (int k = 1; k <= LG[h][c.COL]; ++k) held = held || CD[h][c.COL][k] == c.NUM;
    ASSERT_TRUE(held) << round;
    if (LG[h][PRIOR[1]] > 0) {
      EXPECT_EQ(c.COL, PRIOR[1]) << round;
      ++in_prior;
    }
  }
  EXPECT_GT(in_prior, 1900);
}

}  // namespace
