#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "bench/autoplay_lib.h"
#include "defence_fixture.h"
#include "game/initplay.h"
#include "game/play.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "ui/menus.h"

namespace {

using fixture::Pic;

struct FollowCase {
  const char* name;
  const char *north, *east, *south, *west;  // the cards held before the trick
  int bid;
  int sllos;                              // tricks the defence has taken
  std::vector<std::array<int, 3>> trick;  // (seat, suit, value) played so far
  std::vector<Pic> pics;                  // the defender's picture, else the true hands
  int col, num;
  void (*before)() = nullptr;             // a last change to the state before the choice
};

constexpr int N = NORTH, E = EAST, S = SOUTH, W = WEST;
constexpr int C = CLUBS, D = DIAMONDS, H = HEARTS, SP = SPADES;

class Choosbd2 : public fixture::DefenceTest {
 protected:
  // Plays the trick so far and lets the next seat, a defender, choose.
  static void run(const std::vector<FollowCase>& cases) {
    for (const FollowCase& c : cases) {
      SCOPED_TRACE(c.name);
      RESETVARS();
      ending(c.north, c.east, c.south, c.west);
      contract(c.bid);
      SLLOS = i16(c.sllos);
      for (const auto& [h, s, v] : c.trick) play(h, s, v);
      const int pos = int(c.trick.size()) + 1;
      const int h = (c.trick.front()[0] + pos - 2) % 4 + 1;
      to_play(h);
      true_pictures();
      set_pictures(h, c.pics);
      if (c.before) c.before();
      const CDPAIR got = choose(pos);
      EXPECT_EQ(got.COL, c.col);
      EXPECT_EQ(got.NUM, c.num);
    }
  }
};

// Second hand, following suit. Values: 1 = two .. 13 = ace.
TEST_F(Choosbd2, SecondHandFromTable) {
  const std::vector<FollowCase> cases = {
      // declarer leads toward dummy's K-Q
      {"low heart toward K-Q: second hand low", "4.KQ4..", "5.J65..", "AKQ.2..", "6.A73..", 35, 2, {{S, H, 1}}, {},
       H, 2},
      {"the setting trick: the ace", "4.KQ4..", "5.J65..", "AKQ.2..", "6.A73..", 35, 4, {{S, H, 1}}, {}, H, 13},
      {"K-Q-x toward dummy's jack: low", "4.J43..", "5.A76..", "AK.82..", "6.KQ5..", 35, 2, {{S, H, 1}}, {}, H, 4},
      {"K-Q-x over dummy's J-x: split with the queen", "43.J3..", "65.A7..", "AK.82..", "7.KQ5..", 35, 2,
       {{S, H, 1}}, {}, H, 11},
      {"A-J-x over dummy's singleton ten: the jack wins cheaply", "43.T..4", "5.54..2", "AK.2..3", "6.AJ3..", 35, 2,
       {{S, H, 1}}, {}, H, 10},
      // dummy leads an honour
      {"dummy's queen from Q-J: no cover", "4.QJ3..", "6.K52..", "AK.T8..", "5.A76..", 35, 2, {{N, H, 11}}, {}, H,
       1},
      {"dummy's queen from Q-T: cover, partner's jack grows", "4.QT3..", "6.K52..", "AK.A8..", "5.J76..", 35, 2,
       {{N, H, 11}}, {}, H, 12},
      {"dummy's jack, K-Q-x: the queen covers", "43.J3..", "6.KQ5..", "AK.82..", "5.A76..", 35, 2, {{N, H, 10}},
       {}, H, 11},
      // partner void: the card below a king that has one card above it
      {"partner void: the queen from K-Q-x", "43.J3..", "6.KQ5..", "AK.A8..", "5..AKQ.", 35, 2, {{N, H, 2}}, {}, H,
       11},
      // four cards: only declarer's own picture of partner decides
      {"K-Q-x-x, declarer knows partner void: the queen", "43.J3..", ".KQ54..", "AK.A8..", "5..AKQ.", 35, 2,
       {{N, H, 2}}, {}, H, 11},
      {"K-Q-x-x, declarer's picture gives partner hearts: low", "43.J3..", ".KQ54..", "AK.A8..", "5..AKQ.", 35, 2,
       {{N, H, 2}}, {}, H, 3, [] { MGLG[S][W][H] = 2; }},
  };
  run(cases);
}

// Second hand void in the suit led, four spades by South.
TEST_F(Choosbd2, SecondHandVoidFromTable) {
  const std::vector<FollowCase> cases = {
      {"dummy follows: ruff low", "Q.K32..", "4.AJ5..", "AK.Q7..", "J3..52.", 44, 2, {{S, H, 6}}, {}, SP, 2},
      {"partner long and strong behind dummy: no ruff, a diamond", "Q.T32..", "4.AJ5..", "AK.K7..", "J3..52.", 44,
       2, {{S, H, 6}}, {}, D, 1},
      {"dummy void too: overruff it in advance", "T5.K3..", "4.A.65.", "AK..87.", "J3.Q2..", 44, 2, {{S, D, 7}}, {},
       SP, 10},
      // Doubleton trump over dummy's three: dummy's rank table is read as it was
      // last filled, not refilled for this card.
      {"dummy's top trump ranked 3 when last filled: overruff", "432.K..", "A.A.65.", "..87.A2", "K5.Q2..", 44, 2,
       {{S, D, 7}}, {}, SP, 4, [] { RRCD[N][SP][1] = 3; }},
      {"dummy's top trump ranked 1 when last filled: a heart", "432.K..", "A.A.65.", "..87.A2", "K5.Q2..", 44, 2,
       {{S, D, 7}}, {}, H, 1, [] { RRCD[N][SP][1] = 1; }},
  };
  run(cases);
}

// Third hand.
TEST_F(Choosbd2, ThirdHandFromTable) {
  const std::vector<FollowCase> cases = {
      {"dummy low: third hand high", "A5.32..", "4.K87..", "KQ.AQ..", ".T954..", 35, 2, {{W, H, 3}, {N, H, 1}},
       {}, H, 12},
      {"partner's queen, A-K doubleton: unblock with the ace", "A5.32..", "43.AK..", "KQ.54..", ".QJT9..", 35, 2,
       {{W, H, 11}, {N, H, 1}}, {}, H, 13},
      {"declarer's jack: the queen beats it cheaply", ".93.AK.", "J.2.Q2.", "A.J5.3.", ".KQ4.4.", 35, 2,
       {{E, H, 1}, {S, H, 10}}, {}, H, 11},
      {"declarer's three, dummy's Q-5 behind: the king", "A.Q5.2.", "K.2.43.", "Q.3.AK.", "J.K84..", 35, 2,
       {{E, H, 1}, {S, H, 2}}, {}, H, 12},
      {"declarer's three, dummy's 6-5 behind: the eight is enough", "A.65.2.", "K.2.43.", "Q.3.AK.", "J.K84..", 35,
       2, {{E, H, 1}, {S, H, 2}}, {}, H, 7},
      // four spades: W void, partner's diamond leads, dummy plays last
      {"partner's queen, dummy's king behind: ruff low", "Q.2.K4.", "4.3.QJ.", "AK.5.3.", "J3.76..", 44, 2,
       {{E, D, 11}, {S, D, 2}}, {}, SP, 2},
      {"partner's ace stands: no ruff, a heart", "Q.2.K4.", "4.3.AJ.", "AK.5.3.", "J3.76..", 44, 2,
       {{E, D, 13}, {S, D, 2}}, {}, H, 5},
  };
  run(cases);
}

// Fourth hand.
TEST_F(Choosbd2, FourthHandFromTable) {
  const std::vector<FollowCase> cases = {
      {"NT: hold up the ace once against dummy's long hearts", ".KQJ54..", "K2.A3.2.", "AQ.2.AK.", "J3.T9.Q.", 35,
       2, {{S, H, 1}, {W, H, 8}, {N, H, 10}}, {}, H, 2},
      {"NT: declarer shown a heart more: take the ace", ".KQJ54..", "K2.A3.2.", "AQ.2.AK.", "J3.T9.Q.", 35, 2,
       {{S, H, 1}, {W, H, 8}, {N, H, 10}}, {{S, H, -1, 1, -1}}, H, 13},
      {"A-Q-x over the jack: the queen", ".KJ5.2.", "K.AQ3..", "AQ.2.A.", "J3.T9..", 35, 2,
       {{S, H, 1}, {W, H, 8}, {N, H, 10}}, {}, H, 11},
      {"partner winning: low, never the ace", ".KJ5.2.", "K.AQ3..", "AQ.2.A.", "J3.T9..", 35, 2,
       {{S, H, 1}, {W, H, 9}, {N, H, 4}}, {}, H, 2},
      {"only the ace beats dummy's king: the ace", ".KJ5.2.", "K.AQ3..", "AQ.2.A.", "J3.T9..", 35, 2,
       {{S, H, 1}, {W, H, 8}, {N, H, 12}}, {}, H, 13},
      {"declarer ruffs: overruff as cheaply as it can", "2.KJ5..", "75.84..", "A9..Q2.", "KJ3..T.", 44, 2,
       {{N, H, 10}, {E, H, 7}, {S, SP, 8}}, {}, SP, 10},
  };
  run(cases);
}

// A defender holding twelve cards of a suit: no rank is read past the suit's end.
TEST_F(Choosbd2, TwelveCardSuitReadsNothingPastItsLength) {
  ASSERT_TRUE(fixture::deal("...AKQJT98765432", ".2.AKQJT9876543.", "AKQJT9876543..2.", "2.AKQJT9876543.."));
  contract(35);
  SLRONDE = 2;
  play(E, H, 1);
  play(S, D, 1);
  to_play(W);
  true_pictures();
  const CDPAIR got = choose(3);
  EXPECT_EQ(got.COL, H);
  EXPECT_EQ(got.NUM, 13);
}

bool row_drawn(int y) { return fixture::text_row_drawn(y, 8); }

// With the diagnostic display on, second hand after declarer's lead and third
// hand after dummy's card write one line for every candidate.
TEST_F(Choosbd2, DiagnosticLinesPerCandidate) {
  plat_headless_reset();
  plat_initgraph(480);
  auto on = [] { PGH = true; };
  run({{"second hand, three candidates", "4.KQ4..", "5.J65..", "AKQ.2..", "6.A73..", 35, 2, {{S, H, 1}}, {}, H, 2,
        on}});
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(row_drawn(65 + 9 * k)) << k;
  EXPECT_FALSE(row_drawn(65 + 9 * 4));
  run({{"third hand, three candidates", "A5.32..", "4.K87..", "KQ.AQ..", ".T954..", 35, 2, {{W, H, 3}, {N, H, 1}},
        {}, H, 12, on}});
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(row_drawn(120 + 9 * k)) << k;
  plat_closegraph();
}

// Random deals and contracts played through the card-play driver, every seat by
// the computer: each defender's card, asked again at its turn, is one the
// defender holds and may play (the driver would otherwise put a legal card in),
// and fourth hand lets partner's winning card stand.
TEST_F(Choosbd2, DefendersPlayLegallyThroughTheDriver) {
  plat_seed(4242u);
  long asked = 0;
  for (int deal = 0; deal < 400; ++deal) {
    RESETVARS();
    PLAYUSER = PlayUser{};
    DELAYA = DELAYB = DELAYC = 0;
    MENU_SHUFFLE(true);
    const i16 bid = i16(10 * (plat_random(7) + 1) + plat_random(5) + 1);
    INITPLAY();
    OHAND = i16(plat_random(4) + 1);
    BD[1][1] = bid;
    BD[1][2] = BD[1][3] = BD[1][4] = 0;
    BIDV = bid;
    COLV = u8(bid % 10);
    HANDV = OHAND;
    WHAND.fill(true);
    AUTOSING = plat_random(2) == 0;
    int turn = 0;
    PLAYUSER.trick_key = [] { return static_cast<unsigned char>(' '); };
    PLAYUSER.claim = [] { return false; };  // every card is played
    PLAYUSER.proposal = [&](i16 h, u8, i16) {
      const int pos = turn++ % 4 + 1;
      if (h == LEADER || h == DUM) return;
      u8 col = 0;
      i16 num = 0;
      CHOOSBH(i16(pos), col, num);
      ++asked;
      EXPECT_TRUE(LEGALCARD(h, col, num)) << "deal " << deal << " trick " << SLRONDE << " pos " << pos;
      if (pos == 4 && TRV == HAP && LG[h][COLASK] > 0) {
        EXPECT_EQ(num, CD[h][COLASK][LG[h][COLASK]]) << "deal " << deal << " trick " << SLRONDE;
      }
    };
    PLAY();
    PLAYUSER = PlayUser{};
    ASSERT_FALSE(MAINFLAG);
  }
  EXPECT_GT(asked, 400L * 20);
}

}  // namespace
