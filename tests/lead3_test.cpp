#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ending_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "play/descplan.h"
#include "play/lead.h"
#include "play/plan.h"
#include "play/toolld.h"

namespace {

int suit_of(char c) {
  switch (c) {
    case 'C': return CLUBS;
    case 'D': return DIAMONDS;
    case 'H': return HEARTS;
    case 'S': return SPADES;
  }
  return 0;
}

// Declarer South, dummy North; endings in which every card not in a hand has
// been played.
class Lead3 : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
  }

  // The cards not in a hand are played, declarer knows the defenders' shape,
  // and the points are those of the cards still held.
  static ::testing::AssertionResult ending(const std::string& n, const std::string& e, const std::string& s,
                                           const std::string& w) {
    auto r = fixture::ending(n, e, s, w);
    for (int h = 1; h <= 4; ++h) {
      HCP[h][5] = 0;
      for (int c = 1; c <= 4; ++c) {
        HCP[h][c] = 0;
        for (int k = 1; k <= LG[h][c]; ++k)
          if (CD[h][c][k] >= 10) HCP[h][c] += CD[h][c][k] - 9;
        HCP[h][5] += HCP[h][c];
      }
    }
    return r;
  }

  // The rank tables, as the plan and the card choice refill them.
  static void ranks() {
    MAKERANKS(LEADER);
    MAKERANKS(DUM);
    CORRANKS(LEADER);
    CORRANKS(DUM);
  }

  // A new trick led by h: the plan and its summary as the driver makes them.
  static void trick(int h) {
    TRL = TRV = i16(h);
    HAND = i16(h == LEADER || h == DUM ? h : lho(h));
    HAP = i16(partner(HAND));
    ranks();
    MAKEPLAN();
    DESCRIBE();
  }

  // Hand h plays the card "SA", "D7", ... to the trick.
  static void play(int h, const char* card) {
    const int c = suit_of(card[0]);
    const int v = fixture::card_value(card[1]);
    ASSERT_TRUE(c > 0 && v > 0) << card;
    DELET(i16(h), u8(c), i16(v));
    PCARDS[c][v] = true;
    COLT[c] = i16(COLT[c] - 1);
    CART[h] = i16(CART[h] - 1);
    if (v >= 10) {
      HCP[h][c] -= v - 9;
      HCP[h][5] -= v - 9;
    }
    if (h == TRL) {
      COLASK = COLH = u8(c);
      NUMH = i16(v);
      TRV = i16(h);
    } else if ((c == COLH && v > NUMH) || (c == COLV && COLH != COLV)) {
      COLH = u8(c);
      NUMH = i16(v);
      TRV = i16(h);
    }
  }

  // HAND is h now, as CHOOSLEAD prepares the card.
  static void to_play(int h) {
    HAND = i16(h);
    HAP = i16(partner(h));
    BIDHL = i16(lho(h));
    BIDHR = i16(rho(h));
    ranks();
    PLAYSA = COLV == NOTRUMP || (!BTOP && !BTMPP && !BTMPH);
  }

  static std::string dump() {
    u8 col = 0;
    i16 num = 0;
    CHOOSLEAD_DUMPLEAD(col, num);
    std::string s;
    s += "?CDHS"[col];
    s += "?23456789TJQKA"[num >= 0 && num <= 13 ? num : 0];
    return s;
  }
};

}  // namespace
namespace {

struct Ending {
  const char* what;
  int trumps;  // COLV
  const char* n;
  const char* e;
  const char* s;
  const char* w;
  int leader;
  std::vector<const char*> before;  // the cards played to the trick so far, from the leader
  const char* want;
};

// HAND is void in the suit led; the cards before it are played in turn.
class Lead3Endings : public Lead3, public ::testing::WithParamInterface<Ending> {};

TEST_P(Lead3Endings, ThrowsTheRightCard) {
  const Ending& t = GetParam();
  ASSERT_TRUE(ending(t.n, t.e, t.s, t.w));
  COLV = u8(t.trumps);
  trick(t.leader);
  int h = t.leader;
  for (const char* c : t.before) {
    play(h, c);
    h = lho(h);
  }
  to_play(h);
  ASSERT_EQ(LG[HAND][COLASK], 0) << "the hand to play must be void in the suit led";
  EXPECT_EQ(dump(), t.want) << t.what;
}

INSTANTIATE_TEST_SUITE_P(
    Discards, Lead3Endings,
    ::testing::Values(
        // No trump. East wins with the ace over West's lead; South keeps K-4
        // against East's A-5 and throws the heart, partner's ace being the winner.
        Ending{"guard kept, fourth hand", NOTRUMP, ".A.5.2", "A5..A.", "K4.3..", "..KQJ.", WEST,
               {"DK", "D5", "DA"}, "H3"},
        // The same guard in second hand, against the opponent who led.
        Ending{"guard kept, second hand", NOTRUMP, ".A.2.2", "A5..A.", "K4.3..", "..KQJ.", EAST, {"DA"}, "H3"},
        // The club ace is South's winner; a small heart goes.
        Ending{"winner kept", NOTRUMP, ".5.5.2", ".AK.A.", ".43..A", "..KQJ.", WEST, {"DK", "D5", "DA"}, "H3"},
        // All trumps gone: played as at no trump.
        Ending{"no trump left", CLUBS, ".A.54.", "A5..A.", "K4.3..", "..KQJ.", WEST, {"DK", "D5", "DA"}, "H3"},
        // Trumps out: the heart ace is a side winner, the club four a loser.
        Ending{"side winner kept", SPADES, "54.2..3", "Q.K.AK.", "AK.A..4", "J..QJ.K", EAST, {"DA"}, "C4"},
        // Nothing but trumps: the lowest trump.
        Ending{"only trumps left", SPADES, "54...2", "Q..AK.", "K72...", "..QJ.K", EAST, {"DA"}, "S2"},
        // Partner is void in hearts and can ruff both of South's; its clubs
        // outnumber what they make: keep the hearts and throw the club.
        Ending{"hearts kept for partner's ruffs", SPADES, "54...6543", ".AKQ.AKQ.", "AKQ.32..2", "..JT.AKQJ",
               EAST, {"DA"}, "C2"},
        // Partner void in clubs, its hearts longer than they make: the ruffing
        // plan throws even the heart ace while the opponents have no trump...
        Ending{"ruffing plan, trumps drawn", SPADES, "54.6543..", "..AKQ.AKJ", "AKQ.A..32", ".KQJ.JT.T", EAST,
               {"DA"}, "HA"},
        // ...but with a small trump out the suits are scored, and the ace stays,
        Ending{"one small trump out", SPADES, "54.6543..", "J..AKQ.AK", "AKQ.A..32", ".KQJ.J.JT", EAST, {"DA"},
               "C2"},
        // ...unless that last trump is one the declaring side must lose to.
        Ending{"the trump ace out", SPADES, "54.6543..", "A..AKQ.AK", "KQJ.A..32", ".KQJ.J.JT", EAST, {"DA"},
               "HA"}));

// Trumps out in a trump contract, no plan tricks anywhere: the score of a
// side suit is 100 less the rounded honour weight and the two lengths. South
// holds two clubs and two diamonds, North the same, so only the weight differs;
// equal scores throw the lower suit.
struct RoundCase {
  const char* what;
  real sc, nc, sd, nd;  // HCP of South and North in clubs and in diamonds
  const char* want;
};

class Lead3Rounding : public Lead3, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(Lead3Rounding, HonourWeightRoundsToEven) {
  const RoundCase& t = GetParam();
  ASSERT_TRUE(fixture::put_hand(NORTH, "2..54.54"));
  ASSERT_TRUE(fixture::put_hand(SOUTH, "3..32.32"));
  COLV = SPADES;
  BTMP = BTOP = true;
  CARW = 5;
  TRL = EAST;
  TRV = EAST;
  COLASK = COLH = HEARTS;
  NUMH = 13;
  HAND = SOUTH;
  HAP = NORTH;
  BIDHL = WEST;
  BIDHR = EAST;
  HCP[SOUTH][CLUBS] = t.sc;
  HCP[NORTH][CLUBS] = t.nc;
  HCP[SOUTH][DIAMONDS] = t.sd;
  HCP[NORTH][DIAMONDS] = t.nd;
  EXPECT_EQ(dump(), t.want) << t.what;
}

INSTANTIATE_TEST_SUITE_P(
    Ties, Lead3Rounding,
    ::testing::Values(
        // 2.5 rounds to 2 (up would make 3 and throw the diamond).
        RoundCase{"2.5 against 2", 2, 1, 2, 2, "C2"},
        // 3.5 rounds to 4 (truncation would make 3 and keep the club).
        RoundCase{"3.5 against 3", 3, 2, 2, 0, "D2"},
        // -1.5 rounds to -2 (truncation would make -1 and throw the diamond).
        RoundCase{"-1.5 against -2", 0, 3, 0, 4, "C2"},
        // -2.5 rounds to -2 (away from zero would make -3 and throw the club).
        RoundCase{"-2.5 against -3", 0, 5, 0, 6, "D2"},
        RoundCase{"equal weights", 1, 1, 1, 1, "C2"}));

// Partner played its last diamond earlier: the old card stays behind its
// length and must not count as a top card that beats the card winning now.
TEST_F(Lead3, AVoidPartnerHasNoTopCardInTheSuitLed) {
  ASSERT_TRUE(ending(".A..32", "..54.A", "K4.3..", "A5..K."));
  COLV = NOTRUMP;
  CD[NORTH][DIAMONDS][1] = 13;
  trick(EAST);
  TRICK[DIAMONDS][5] = 1;  // the plan expects to lose a diamond
  play(EAST, "D5");
  to_play(SOUTH);
  // The opponent to stop is East, the leader, who has no spade: K-4 is no
  // stopper against it, and the heart, a winner, is kept.
  EXPECT_EQ(dump(), "S4");
}

// Random endings: whatever the position, the card is one HAND holds and, HAND
// being void in the suit led, any suit it holds is legal.
TEST_F(Lead3, RandomEndingsThrowAHeldCard) {
  std::mt19937 rng(20240611);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  int tried = 0;
  for (int round = 0; round < 3000; ++round) {
    RESETVARS();
    LEADER = i16(1 + pick(4));
    DUM = i16(partner(LEADER));
    // A shuffled pack; each hand keeps its first k cards.
    std::vector<int> pack(52);
    for (int i = 0; i < 52; ++i) pack[i] = i;
    std::shuffle(pack.begin(), pack.end(), rng);
    const int k = 1 + pick(13);
    std::string hand[4];
    for (int h = 0; h < 4; ++h) {
      std::string suit[4];
      for (int i = 0; i < k; ++i) {
        const int card = pack[size_t(h * 13 + i)];
        suit[3 - card / 13] += "23456789TJQKA"[card % 13];
      }
      hand[h] = suit[0] + "." + suit[1] + "." + suit[2] + "." + suit[3];
    }
    ASSERT_TRUE(ending(hand[0], hand[1], hand[2], hand[3]));
    COLV = u8(1 + pick(5));
    // Declarer's picture: exact, or only what the cards out allow.
    const bool exact = pick(2) == 0;
    for (int x = 1; x <= 4; ++x)
      for (int c = 1; c <= 4; ++c) {
        const int out = COLT[c] - LG[LEADER][c] - LG[DUM][c];
        const bool seen = x == LEADER || x == DUM;
        SGLG[LEADER][x][c] = i16(exact || seen ? LG[x][c] : 0);
        MGLG[LEADER][x][c] = i16(exact || seen ? LG[x][c] : out);
        GLG[LEADER][x][c] = i16(LG[x][c]);
      }
    const int me = pick(2) == 0 ? LEADER : DUM;
    const int pos = 2 + pick(3);
    const int leader = (me - pos + 4) % 4 + 1;
    // The suit led: one the leader holds and the hand to play does not.
    std::vector<int> led;
    for (int c = 1; c <= 4; ++c)
      if (LG[leader][c] > 0 && LG[me][c] == 0) led.push_back(c);
    if (led.empty()) continue;
    const int c0 = led[size_t(pick(int(led.size())))];
    trick(leader);
    int h = leader;
    for (int p = 1; p < pos; ++p) {
      int c = p == 1 ? c0 : COLASK;
      if (LG[h][c] == 0) {
        do c = 1 + pick(4);
        while (LG[h][c] == 0);
      }
      const int v = CD[h][c][1 + pick(LG[h][c])];
      const char card[3] = {"?CDHS"[c], "?23456789TJQKA"[v], 0};
      play(h, card);
      h = lho(h);
    }
    ASSERT_EQ(h, me);
    to_play(me);
    PGH = pick(4) == 0;
    u8 col = 0;
    i16 num = 0;
    CHOOSLEAD_DUMPLEAD(col, num);
    ++tried;
    ASSERT_GE(col, 1);
    ASSERT_LE(col, 4);
    ASSERT_NE(col, COLASK);
    bool held = false;
    for (int j = 1; j <= LG[me][col]; ++j) held = held || CD[me][col][j] == num;
    ASSERT_TRUE(held) << "round " << round << ": " << int(col) << "/" << num << " not in hand " << me;
    // Always the lowest card of the suit thrown.
    EXPECT_EQ(num, CD[me][col][LG[me][col]]);
  }
  EXPECT_GT(tried, 1000);
}

}  // namespace
