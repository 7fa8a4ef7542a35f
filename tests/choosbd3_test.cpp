#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "defence_fixture.h"

namespace {

using fixture::Pic;

class Choosbd3 : public fixture::DefenceTest {
 protected:
  // The discard of HAND at position pos, with ranks and flags as CHOOSBH makes them.
  static CDPAIR discard(int pos) {
    CHOOSBH_POS = i16(pos);
    MAKERANKS(HAND);
    CORRANKS(HAND);
    DOWNFLAG = 13 - SLAIM == SLLOS;
    TROEFFLAG = COLV != 5 && COLT[COLV] != 0;
    u8 col = 0;
    i16 num = 0;
    CHOOSBH_DUMPBD(col, num);
    return {i16(col), num};
  }
};

struct DiscardCase {
  const char* name;
  const char *north, *east, *south, *west;  // the cards held before the trick
  int bid;
  std::vector<std::array<int, 3>> trick;  // (seat, suit, value) played so far
  std::vector<Pic> pics;                  // the discarder's picture, else the true hands
  int col, num;
};

// Void in the suit led and not ruffing: the suit thrown and its lowest card.
TEST_F(Choosbd3, DiscardsFromTable) {
  const int N = NORTH, E = EAST, S = SOUTH;
  const int C = CLUBS;
  const std::vector<DiscardCase> cases = {
      {"NT: equal low doubletons, the tie keeps the lower suit", "AK.AK..", "QJ.QJ..", "..A.K32", "86.86..", 35,
       {{S, C, 1}}, {}, 3, 5},
      {"NT: partner guessed long in hearts, a spade goes", "AK.AK..", "QJ.QJ..", "..A.K32", "86.86..", 35,
       {{S, C, 1}}, {{E, 3, -1, 4, -1}}, 4, 5},
      {"NT: king guarded against dummy's AQxx, a heart goes", "AQ43...", ".A3.KQ.", "..A.K32", "K5.Q2..", 35,
       {{S, C, 1}}, {}, 3, 1},
      {"NT: losing singleton, partner void: thrown", "AK..A.", "QJ.A..", ".K..K2", "86..5.", 35, {{S, C, 1}}, {},
       2, 4},
      {"NT: losing singleton, partner may hold it: dummy's ace adds less", "AK..A.", "QJ.A..", ".K..K2", "86..5.",
       35, {{S, C, 1}}, {{E, 2, -1, -1, 2}}, 4, 5},
      {"trumps out: a singleton ace goes before a trump", ".KQ.A.", "..KQ.3", "AK...2", "32.A..", 44, {{S, C, 1}},
       {}, 3, 13},
      {"last two tricks, fourth hand: the suit the winner cannot hold", "...32", ".A..5", "A...K", "Q.Q..", 35,
       {{N, C, 1}, {E, C, 4}, {S, C, 12}}, {}, 3, 11},
  };
  for (const DiscardCase& c : cases) {
    SCOPED_TRACE(c.name);
    RESETVARS();
    ending(c.north, c.east, c.south, c.west);
    contract(c.bid);
    for (const auto& t : c.trick) play(t[0], t[1], t[2]);
    const int h = (TRL + int(c.trick.size()) - 1) % 4 + 1;
    to_play(h);
    true_pictures();
    set_pictures(h, c.pics);
    CDPAIR got = discard(int(c.trick.size()) + 1);
    EXPECT_EQ(got.COL, c.col);
    EXPECT_EQ(got.NUM, c.num);
  }
}

// Dummy void in diamonds, but an old ace is left in its first slot: that is no
// card, so the losing singleton gets no bonus for dummy's "winning top card".
TEST_F(Choosbd3, VoidDummyHasNoTopCard) {
  ending("AK.Q..", "QJ..A.", ".K..K2", "86..5.");
  contract(35);
  play(SOUTH, CLUBS, 1);
  to_play(WEST);
  true_pictures();
  ASSERT_EQ(MGLG[WEST][EAST][DIAMONDS], 1);
  CD[NORTH][DIAMONDS][1] = 13;
  CDPAIR got = discard(2);
  EXPECT_EQ(got.COL, SPADES);
  EXPECT_EQ(got.NUM, 5);
}

using fixture::LaterCase;

// West's later leads at three no trump by South; dummy North on West's left.
TEST_F(Choosbd3, NoTrumpLeadsFromTable) {
  const int W = WEST, E = EAST;
  const std::vector<LaterCase> cases = {
      {"partner's longer suit, top of equals", "K3.A2..", "54.KQ..", "QJ.J3..", "A2.76..", W, 0,
       {{E, 3, -1, 3, 3}}, 3, 6},
      {"one more trick beats it: cash the ace", "K3.A2..", "54.KQ..", "QJ.J3..", "A2.76..", W, 4,
       {{E, 3, -1, 3, 3}}, 4, 13},
      {"top of equals below dummy's cards: the lowest", "QJT.A..", ".J.AKQ.", "AK.KQ..", "9876...", W, 0, {}, 4,
       5},
  };
  for (const LaterCase& c : cases) expect_later_lead(c, 35);
}

// West's two kings score alike: diamonds comes first, hearts takes the tie two
// times in five.
class TieBreak : public Choosbd3 {
 protected:
  void SetUp() override {
    Choosbd3::SetUp();
    ending(".5.5.", "32...", ".A.A.", ".K.K.");
    contract(35);
    to_play(WEST);
    true_pictures();
  }
};

TEST_F(TieBreak, LaterSuitTakesFortyPercent) {
  plat_seed(4711u);
  int hearts = 0;
  for (int i = 0; i < 1000; ++i) {
    CDPAIR got = choose(1);
    ASSERT_TRUE(got.COL == DIAMONDS || got.COL == HEARTS);
    EXPECT_EQ(got.NUM, 12);
    if (got.COL == HEARTS) ++hearts;
  }
  EXPECT_GT(hearts, 340);
  EXPECT_LT(hearts, 460);
}

TEST_F(TieBreak, SameSeedSameChoices) {
  std::vector<i16> first;
  plat_seed(99u);
  for (int i = 0; i < 30; ++i) first.push_back(choose(1).COL);
  plat_seed(99u);
  for (int i = 0; i < 30; ++i) EXPECT_EQ(choose(1).COL, first[size_t(i)]) << i;
}

// The generator is drawn once for a tie and never without one.
TEST_F(TieBreak, DrawnOnlyOnTies) {
  plat_seed(5u);
  plat_random(100);
  const int second = plat_random(1000000);
  plat_seed(5u);
  choose(1);
  EXPECT_EQ(plat_random(1000000), second);

  RESETVARS();
  ending("K3.A2..", "54.KQ..", "QJ.J3..", "A2.76..");
  contract(35);
  to_play(WEST);
  true_pictures();
  set_pictures(WEST, {{EAST, 3, -1, 3, 3}});
  plat_seed(5u);
  const int first = plat_random(1000000);
  plat_seed(5u);
  choose(1);
  EXPECT_EQ(plat_random(1000000), first);
}

// Random deals: every lead is held and legal, and every discard of a void
// defender is a card it holds.
TEST_F(Choosbd3, RandomDealsGiveHeldCards) {
  play_random_deals(777u, 300, [](int pos) {
    if (pos == 1 || LG[HAND][COLASK] > 0) return;
    CHOOSBH_POS = i16(pos);
    u8 col = 0;
    i16 num = 0;
    CHOOSBH_DUMPBD(col, num);
    ASSERT_TRUE(col >= 1 && col <= 4);
    ASSERT_TRUE(TESTCARD(col, num, HAND, HAND));
    ASSERT_EQ(num, CD[HAND][col][LG[HAND][col]]);
  });
}

}  // namespace
