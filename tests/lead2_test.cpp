#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "deal_fixture.h"
#include "defence_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/random.h"
#include "play/choosbd.h"
#include "play/descplan.h"
#include "play/lead.h"
#include "play/plan.h"
#include "play/playkind.h"
#include "play/toolld.h"

namespace {

struct Card {
  int h, col, num;
};

struct Case {
  const char* name;
  const char *north, *east, *south, *west;
  int bid;
  int kind;                 // PRIOR[2] when the declaring side led
  std::vector<Card> cards;  // the cards before South's, from the trick's leader
  int col, num;             // South's card
};

// Declarer South, dummy North; the tricks are played as the card-play driver plays them.
class Lead2 : public fixture::DefenceTest {
 protected:
  static void contract(int bid) {
    DefenceTest::contract(bid);
    RONDE = 3;
  }

  // The hands still held; declarer sees the defenders' shapes as they are.
  static void ending(const std::string& n, const std::string& e, const std::string& s, const std::string& w) {
    DefenceTest::ending(n, e, s, w);
    true_pictures();
  }

  // A new trick led by trl: the plan and its summary for the declaring-side hand
  // that plays first to it, as the driver makes them.
  static void begin_trick(int trl) {
    COLASK = 0;
    to_play(trl == LEADER || trl == DUM ? trl : lho(trl));
    MAKEPLAN();
    DESCRIBE();
  }

  // A card goes to the table at position p of the trick.
  static void put(int h, int p, int col, int num) {
    ASSERT_TRUE(TESTCARD(i16(col), i16(num), i16(h), i16(h))) << "hand " << h << " lacks " << col << "/" << num;
    CDRONDE[SLRONDE][p] = {i16(col), i16(num)};
    play(h, col, num);
  }

  // The card of declarer or dummy h at position pos.
  static CDPAIR declarer_card(int h, int pos) {
    to_play(h);
    u8 col = 0;
    i16 num = 0;
    CHOOSLEAD(i16(pos), col, num);
    return {i16(col), num};
  }

  static void run_cases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.name);
      RESETVARS();
      contract(c.bid);
      ending(c.north, c.east, c.south, c.west);
      if (HasFatalFailure()) return;
      begin_trick(c.cards.front().h);
      PRIOR[1] = i16(c.cards.front().col);
      PRIOR[2] = i16(c.kind);
      int p = 0;
      for (const Card& x : c.cards) put(x.h, ++p, x.col, x.num);
      CDPAIR got = declarer_card(SOUTH, p + 1);
      EXPECT_EQ(got.COL, c.col);
      EXPECT_EQ(got.NUM, c.num);
    }
  }
};

const int N = NORTH, E = EAST, S = SOUTH, W = WEST;
const int C = CLUBS, D = DIAMONDS, H = HEARTS, SP = SPADES;

// East leads, South plays second with dummy North last.
TEST_F(Lead2, SecondHand) {
  run_cases({
      {"card led above the top: low", ".A43..", ".KQ2..", ".865..", ".JT9..", 44, 0, {{E, H, 12}}, H, 4},
      {"third hand void: the cheapest winner", ".43.2.", ".KJ.3.", ".AQ5..", "..654.", 35, 0, {{E, H, 10}}, H,
       11},
      {"top tricks in hand: the top", ".543..", ".QJ9..", ".AK2..", ".T87..", 44, 0, {{E, H, 11}}, H, 13},
      {"partner lower, then the equal card that wins", ".98.2.", ".AK6..", ".75.3.", ".Q.54.", 44, 0, {{E, H, 5}},
       H, 6},
      {"void, partner cannot win: ruff low", ".32.A.", ".KQ.2.", "32..K.", "..543.", 44, 0, {{E, H, 12}}, SP, 1},
      {"void, third hand may overruff: ruff high", ".32.2.", ".KQ.3.", "AK2...", "4..K6.", 44, 0, {{E, H, 12}}, SP,
       13},
      {"void, partner's ace wins: discard", ".A3.2.", ".KQ.3.", "32..4.", "..K65.", 44, 0, {{E, H, 12}}, D, 3},
      {"both void, partner longer in trumps: ruff low at once", "654...", ".KQ.3.", "32..4.", ".J.K6.", 44, 0,
       {{E, H, 12}}, SP, 1},
      {"both void, trumps alike in both hands: discard", "54..2.", ".KQ.3.", "32..4.", ".J.K6.", 44, 0,
       {{E, H, 12}}, D, 3},
  });
}

// North leads by the plan's kind, East plays second, South third.
TEST_F(Lead2, ThirdHand) {
  run_cases({
      {"cash, void, partner winning: discard", ".A2.2.", ".43.3.", "2..54.", ".KQ.6.", 44, 1, {{N, H, 13}, {E, H, 2}},
       D, 3},
      {"cash, void, opponent winning: ruff low", ".K2.2.", ".A4.3.", "32..5.", ".QJ.6.", 44, 1,
       {{N, H, 12}, {E, H, 13}}, SP, 1},
      {"cash, void, second hand ruffed: overruff cheaply", ".K2.2.", "5..43.", "763...", ".QJ.6.", 44, 1,
       {{N, H, 12}, {E, SP, 4}}, SP, 5},
      {"ruff planned but the hand can follow: low", ".32.2.", ".A4.3.", ".93.5.", ".KQ.6.", 44, 4,
       {{N, H, 1}, {E, H, 3}}, H, 2},
      {"ruff: the lowest trump", ".32.2.", ".A4.3.", "32..5.", ".KQ.6.", 44, 4, {{N, H, 1}, {E, H, 3}}, SP, 1},
      {"ruff with the fourth hand void: the top trump", "2.32..", ".A4.3.", "KQ..5.", "4..76.", 44, 4,
       {{N, H, 1}, {E, H, 3}}, SP, 12},
      {"towards, fourth hand void: the cheapest winner", ".32.2.", ".J4.3.", ".AQ5..", "..765.", 35, 2,
       {{N, H, 1}, {E, H, 10}}, H, 11},
      {"towards: the top", ".32.2.", ".J4.3.", ".AQ5..", ".T.76.", 35, 2, {{N, H, 1}, {E, H, 10}}, H, 13},
      {"develop, partner's jack as good as our queen: low", ".JT.2.", ".43.3.", ".Q2.4.", ".AK.6.", 35, 3,
       {{N, H, 10}, {E, H, 2}}, H, 1},
      {"develop, the ace better than partner's queen: the ace", ".QJ.2.", ".43.3.", ".A2.4.", ".KT.6.", 35, 3,
       {{N, H, 11}, {E, H, 2}}, H, 13},
      {"finesse: the queen", ".32.2.", ".K4.3.", ".AQ.4.", ".65.6.", 35, 5, {{N, H, 1}, {E, H, 3}}, H, 11},
      {"double finesse: the ten", ".32.2.", ".KJ4..", ".AQT..", ".9.65.", 35, 6, {{N, H, 1}, {E, H, 3}}, H, 9},
      {"run, partner winning: low", ".QJ.2.", ".43.3.", ".A2.4.", ".KT.6.", 35, 7, {{N, H, 11}, {E, H, 2}}, H, 1},
      {"duck: low under the ace", ".32.2.", ".K4.3.", ".A5.4.", ".QJ.6.", 35, 8, {{N, H, 1}, {E, H, 3}}, H, 4},
      {"no plan: still a card of the suit", ".32.2.", ".K4.3.", ".A5.4.", ".QJ.6.", 35, 0, {{N, H, 1}, {E, H, 3}}, H,
       4},
  });
}

// West leads, North second, East third, South last.
TEST_F(Lead2, FourthHand) {
  run_cases({
      {"the cheapest card that wins", ".32.2.", ".T76..", ".KJ4..", ".85.6.", 35, 0,
       {{W, H, 4}, {N, H, 1}, {E, H, 9}}, H, 10},
      {"every card wins: the lowest", ".53.2.", ".T74..", ".KJ6..", ".82.6.", 35, 0,
       {{W, H, 1}, {N, H, 2}, {E, H, 3}}, H, 5},
      {"partner winning: low", ".A3.2.", ".T74..", ".K5.3.", ".82.6.", 35, 0, {{W, H, 1}, {N, H, 13}, {E, H, 3}}, H,
       4},
      {"second hand ruffed: low", ".A3.2.", "2.74..", ".K5.3.", ".82.6.", 44, 0,
       {{W, H, 7}, {N, H, 2}, {E, SP, 1}}, H, 4},
      {"void, partner winning: discard, no ruff", ".A3.2.", ".T74..", "32..4.", ".82.6.", 44, 0,
       {{W, H, 1}, {N, H, 13}, {E, H, 3}}, D, 3},
      {"void, opponent winning: ruff low", ".43.2.", ".T74..", "32..4.", ".82.6.", 44, 0,
       {{W, H, 1}, {N, H, 2}, {E, H, 9}}, SP, 1},
      {"void, trick ruffed: overruff cheaply", ".43.2.", "5.74..", "763...", ".82.6.", 44, 0,
       {{W, H, 7}, {N, H, 2}, {E, SP, 4}}, SP, 5},
      {"void, ruffed higher: discard", ".43.2.", "8.74..", "76..3.", ".82.6.", 44, 0,
       {{W, H, 7}, {N, H, 2}, {E, SP, 7}}, D, 2},
  });
}

// Hold-up at no trump with a long suit led against it, at trick one; in a trump
// contract the ace wins at once.
TEST_F(Lead2, HoldUpAtNoTrump) {
  const char* strong = "KQJT9.543.K43.QJ";
  const char* weak = "876.8762.8765.AK";
  run_cases({
      {"second hand holds up", "54.QJT9.QJT9.T98", strong, "A32.AK.A2.765432", weak, 35, 0, {{E, SP, 12}}, SP, 1},
      {"second hand, trump contract: the ace", "54.QJT9.QJT9.T98", strong, "A32.AK.A2.765432", weak, 43, 0,
       {{E, SP, 12}}, SP, 13},
      {"fourth hand holds up", "54.QJT9.QJT9.T98", weak, "A32.AK.A2.765432", strong, 35, 0,
       {{W, SP, 12}, {N, SP, 3}, {E, SP, 5}}, SP, 1},
      {"fourth hand, trump contract: the ace", "54.QJT9.QJT9.T98", weak, "A32.AK.A2.765432", strong, 43, 0,
       {{W, SP, 12}, {N, SP, 3}, {E, SP, 5}}, SP, 13},
  });
}

// Partner's king wins with its last card: the ace overtakes it so that the suit
// does not block.
TEST_F(Lead2, FourthHandOvertakesToUnblock) {
  run_cases({
      {"overtake the singleton king", ".K.2.", ".3.4.", ".AQ..", ".2.3.", 35, 0, {{W, H, 1}, {N, H, 12}, {E, H, 2}}, H,
       13},
  });
}

// The overtaking test on the trump situation has no trump suit to read at no
// trump: it is false there, and the hand plays low under partner's king.
TEST_F(Lead2, FourthHandAtNoTrumpReadsNoTrumpSuit) {
  run_cases({
      {"partner's king holds", ".KQJ.A.", ".3.T98.", ".A54.2.", ".2.KQJ.", 35, 0, {{W, H, 1}, {N, H, 12}, {E, H, 2}},
       H, 3},
  });
}

// Second hand with a finesse planned over the king: the queen from A-Q-x.
TEST_F(Lead2, SecondHandWithAFinessePlanned) {
  run_cases({
      {"low led: the queen", ".3.32.", ".KJ4..", ".AQ2..", ".T.65.", 35, 0, {{E, H, 3}}, H, 11},
      {"jack led: the queen", ".3.32.", ".KJ4..", ".AQ2..", ".T.65.", 35, 0, {{E, H, 10}}, H, 11},
  });
}

// Random deals played out, the declaring side's leads and plans drawn at random:
// every card of declarer and dummy after the lead is held and follows suit when
// it can, and a trick its partner is winning is never ruffed except for the ruff
// the plan asked for, or with nothing but trumps left.
TEST_F(Lead2, RandomDealsGiveLegalCards) {
  plat_seed(4711u);
  int checked = 0;
  for (int deal = 0; deal < 400; ++deal) {
    random_deal();
    RONDE = 3;
    SLLOS = 0;
    int trl = lho(LEADER);
    for (SLRONDE = 1; SLRONDE <= 13; ++SLRONDE) {
      for (int x = 1; x <= 4; ++x)
        for (int s = 1; s <= 4; ++s) {
          SGLG[LEADER][x][s] = i16(LG[x][s] > 0 ? LG[x][s] - 1 : 0);
          GLG[LEADER][x][s] = LG[x][s];
          MGLG[LEADER][x][s] = i16(LG[x][s] + 1);
        }
      begin_trick(trl);
      for (int p = 1; p <= 4; ++p) {
        const int h = (trl + p - 2) % 4 + 1;
        const bool ours = h == LEADER || h == DUM;
        u8 col = 0;
        i16 num = 0;
        SCOPED_TRACE(testing::Message() << "deal " << deal << " trick " << SLRONDE << " pos " << p);
        if (ours && p == 1) {
          to_play(h);
          do col = u8(plat_random(4) + 1);
          while (LG[h][col] == 0);
          num = plat_random(2) ? CD[h][col][1] : CD[h][col][LG[h][col]];
          PRIOR[1] = col;
          PRIOR[2] = i16(plat_random(9));
        } else if (ours) {
          const CDPAIR got = declarer_card(h, p);
          col = u8(got.COL);
          num = got.NUM;
          ++checked;
          ASSERT_TRUE(col >= 1 && col <= 4);
          ASSERT_TRUE(TESTCARD(col, num, i16(h), i16(h))) << "card " << int(col) << "/" << num;
          if (LG[h][COLASK] > 0) {
            ASSERT_EQ(col, COLASK);
          }
          bool side_cards = false;
          for (int s = 1; s <= 4; ++s)
            if (s != COLV && LG[h][s] > 0) side_cards = true;
          const bool forbidden = TRV == HAP && LG[h][COLASK] == 0 && side_cards && (p == 4 || PRIOR[2] != playkind::RUFF);
          if (forbidden) {
            EXPECT_NE(col, COLV) << "ruffs partner's winning trick";
          }
        } else {
          to_play(h);
          CHOOSBH(i16(p), col, num);
        }
        put(h, p, col, num);
        if (HasFatalFailure()) return;
      }
      trl = end_trick();
    }
  }
  EXPECT_GT(checked, 4000);
}

}  // namespace
