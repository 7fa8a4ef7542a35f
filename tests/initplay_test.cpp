#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/vars.h"
#include "platform/random.h"

namespace {

class Initplay : public ::testing::Test {
 protected:
  // The hands and tables are globals, so without this reset a test would start from whatever the
  // one before it left behind.
  void SetUp() override { RESETVARS(); }
};

// Deals North's hand and gives the other 39 cards to East, South and West in
// order, spades first and high cards first.
::testing::AssertionResult deal_north(const std::string& north) {
  const std::string order = "AKQJT98765432";
  std::vector<std::string> held(4);  // held[s] for s 0 spades .. 3 clubs
  {
    int s = 0;
    // Dots only move on to the next suit, so two dots in a row give a void, and text after a
    // fourth suit is ignored.
    for (char c : north) {
      if (c == '.') ++s;
      else if (s < 4) held[s] += c;
    }
  }
  // With North AKQJ.T98.765.432, East gets nine spades and the hearts AKQJ, South six hearts and
  // the diamonds AKQJT98, West three diamonds and ten clubs.
  std::string rest[3][4];
  int seat = 0, count = 0;
  for (int s = 0; s < 4; ++s)
    for (char c : order)
      if (held[s].find(c) == std::string::npos && seat < 3) {  // a short North leaves cards over
        rest[seat][s] += c;
        if (++count == 13) ++seat, count = 0;
      }
  auto hand = [&](int i) { return rest[i][0] + "." + rest[i][1] + "." + rest[i][2] + "." + rest[i][3]; };
  return fixture::deal(north, hand(0), hand(1), hand(2));
}

// Every viewer's picture keeps its totals: each other player holds 13 guessed
// cards, each suit 13 with the viewer's own cards.
::testing::AssertionResult pictures_whole() {
  for (int v = 1; v <= 4; ++v) {
    for (int p = 1; p <= 4; ++p) {
      if (p == v) continue;
      int n = 0;
      for (int s = 1; s <= 4; ++s) n += GLG[v][p][s];
      if (n != 13) return ::testing::AssertionFailure() << "viewer " << v << " gives " << p << " " << n << " cards";
    }
    for (int s = 1; s <= 4; ++s) {
      // The viewer's own cards come from LG, the real hand. GLG[v][v] cannot serve here, since it
      // starts at 4-3-3-3 whatever the viewer holds.
      int n = LG[v][s];
      for (int p = 1; p <= 4; ++p)
        if (p != v) n += GLG[v][p][s];
      if (n != 13) return ::testing::AssertionFailure() << "viewer " << v << " suit " << s << " totals " << n;
    }
  }
  return ::testing::AssertionSuccess();
}

// One spade suit with its expected HCP and VHCP. The rows fit A 13, K 9, Q 6, J 2 and T 0.8, plus
// 1 for A-K and K-Q and 0.5 for Q-J, J-T and T-9 together. AKQJT9 is then 30.8 + 3.5 = 34.3.
struct PointsCase {
  const char* suit;
  real hcp, vhcp;
};

TEST_F(Initplay, PointsAndTouchingBonus) {
  const PointsCase cases[] = {
      {"AKQ", 9, 30},             // 13 + 1 + 9 + 1 + 6
      {"AKQJT9", 10, 34.3},       // every bonus down to the ten
      {"AQJ", 7, 21.5},           // no bonus for a gap
      {"KJT", 4, 12.3},
      {"T9", 0, 1.3},
      {"98", 0, 0},               // nine and below carry nothing
      {"J", 1, 2},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    // The other three suits are void, so the total at index 5 must equal the spade value. A row
    // also relies on put_hand replacing the cards of the row before.
    ASSERT_TRUE(fixture::put_hand(NORTH, std::string(c.suit) + "..."));
    INITPLAY_COUNTPTS();
    EXPECT_DOUBLE_EQ(HCP[NORTH][SPADES], c.hcp) << c.suit;
    // VHCP adds up tenths, which binary fractions cannot hold exactly, hence a tolerance here and
    // a stricter comparison for the whole-number HCP.
    EXPECT_NEAR(VHCP[NORTH][SPADES], c.vhcp, 1e-9) << c.suit;
    EXPECT_DOUBLE_EQ(HCP[NORTH][5], c.hcp) << c.suit;
    EXPECT_NEAR(VHCP[NORTH][5], c.vhcp, 1e-9) << c.suit;
  }
}

TEST_F(Initplay, PointTotalsOverTheSuits) {
  ASSERT_TRUE(fixture::put_hand(NORTH, "AK32.QJ2.T98.J32"));
  INITPLAY_COUNTPTS();
  EXPECT_DOUBLE_EQ(HCP[NORTH][5], 7 + 3 + 0 + 1);
  // Each term is one suit with its own bonuses: 13 + 1 + 9, then 6 + 0.5 + 2, then 0.8 + 0.5, then
  // a lone jack. Touching cards count only within a suit.
  EXPECT_NEAR(VHCP[NORTH][5], 23 + 8.5 + 1.3 + 2, 1e-9);
}

struct LoserCase {
  const char* suit;
  real loos;
};

TEST_F(Initplay, LoserTableRowByRow) {
  // In the row groups g is the suit's HCP: A 4, K 3, Q 2, J 1. For g 0 to 3 each card past the
  // third takes off 0.3, so 76543 gives 9 - 2 * 0.3 = 8.4. At g 8 the sign is dropped: AKJ765432
  // comes to 1.3 - 4.6 / 3, about -0.233, and is stored as 0.233.
  const LoserCase cases[] = {
      // g 0 or 1
      {"432", 9}, {"J32", 9}, {"76543", 8.4}, {"JT9", 9},
      // g 2
      {"QT9", 7}, {"QT932", 6.4}, {"Q98", 8}, {"Q9865", 7.4},
      // g 3
      {"QJT", 6}, {"QJ9", 6.8}, {"QJ932", 6.2}, {"QJ2", 7.5}, {"K32", 7.5}, {"K5432", 6.9},
      // g 4
      {"KJT", 4.5}, {"KJT432", 2.9}, {"KJ9", 5.5}, {"AT9", 5.5}, {"A32", 6.1}, {"KJ2", 6.1},
      {"KJT765432", -0.1},  // a negative count stays
      // g 5: the first matching row decides
      {"KQT", 4.5}, {"KQT32", 3.9}, {"KQ2", 5.8}, {"KQ432", 5.6}, {"AJT", 3.3}, {"AJT42", 3.1},
      {"AJ2", 5.5}, {"AJ432", 4.9},
      // g 6
      {"KQJ", 3}, {"KQJ432", 3}, {"AQT", 3.3}, {"AQT432", 2.5}, {"AQ2", 4.5}, {"AQ432", 4.2},
      // g 7
      {"AQJ", 1.7}, {"AQJ432", 1.1}, {"AQJ5432", 1.1}, {"AK2", 3.3}, {"AKT", 3.3}, {"AK5432", 3.3 - 1.6 / 3},
      // g 8: absolute value
      {"AKJ", 1.3}, {"AKJ5432", 1.3 - 2.6 / 3}, {"AKJ765432", 4.6 / 3 - 1.3},
      // g 9 and 10
      {"AKQ", 0}, {"AKQ32", 0}, {"AKQJ", 0}, {"AKQJT98765432", 0},
      // two cards
      {"32", 6}, {"J2", 6}, {"Q2", 6}, {"K2", 4.5}, {"QJ", 5.8}, {"A2", 3}, {"KJ", 3.8},
      {"AJ", 2.7}, {"KQ", 3}, {"AQ", 1.5}, {"AK", 0},
      // one card and void
      {"A", 0}, {"K", 2.6}, {"Q", 3}, {"2", 3}, {"", 0},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(fixture::put_hand(NORTH, std::string(c.suit) + "..."));
    INITPLAY_COUNTPTS();
    INITPLAY_COUNTLOOS();
    EXPECT_NEAR(LOOS[NORTH][SPADES], c.loos, 1e-9) << c.suit;
    EXPECT_NEAR(LOOS[NORTH][5], c.loos, 1e-9) << c.suit;
    EXPECT_EQ(LOOS[NORTH][HEARTS], 0.0) << "void";
  }
}

TEST_F(Initplay, VulnerabilityCycle) {
  // N-S vulnerable, E-W vulnerable for board positions 1..16
  const bool ns[16] = {0, 1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0};
  const bool ew[16] = {0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 1};
  ASSERT_TRUE(deal_north("AKQJ.T98.765.432"));
  // The deal stays the same for all sixteen boards and only KWETS changes. KHAND is filled with
  // true first, so a side that is not vulnerable must be cleared actively to pass.
  for (int k = 1; k <= 16; ++k) {
    KWETS = i16(k);
    KHAND.fill(true);
    INITPLAY();
    EXPECT_EQ(KHAND[NORTH], ns[k - 1]) << k;
    EXPECT_EQ(KHAND[SOUTH], ns[k - 1]) << k;
    EXPECT_EQ(KHAND[EAST], ew[k - 1]) << k;
    EXPECT_EQ(KHAND[WEST], ew[k - 1]) << k;
  }
}

TEST_F(Initplay, ResetsFlagsAndCountersAndLeavesTheRest) {
  ASSERT_TRUE(deal_north("AKQJ.T98.765.432"));
  for (int i = 1; i <= 4; ++i) {
    COLT[i] = CART[i] = 2;
    FIT[i] = 23;
    MF[i] = MR[i] = RF[i] = STAYF[i] = TRANSF[i] = CUEF[i] = AZENF[i] = true;
    STATUS[i] = 7;
    GPTS[i][5] = SGPTS[i][5] = MGPTS[i][5] = GLS[i][5] = 77;
    for (int j = 1; j <= 4; ++j) {
      GFIT[i][j] = 34;
      CUETAB[i][j] = 5;
      STOPS[i][j] = 2;
      for (int k = 1; k <= 4; ++k) SGLG[i][k][j] = 5;
    }
  }
  DBF = RDF = true;
  OPHAND = 2;
  AZENC = 3;
  BD[1][1] = 15;
  INITPLAY();
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(COLT[i], 13);
    EXPECT_EQ(CART[i], 13);
    EXPECT_EQ(FIT[i], 0);
    EXPECT_FALSE(MF[i] || MR[i] || RF[i] || STAYF[i] || TRANSF[i] || CUEF[i] || AZENF[i]) << i;
    EXPECT_EQ(STATUS[i], 0);
    EXPECT_EQ(GPTS[i][5], 77);
    EXPECT_EQ(SGPTS[i][5], 77);
    EXPECT_EQ(MGPTS[i][5], 77);
    EXPECT_EQ(GLS[i][5], 77);
    for (int j = 1; j <= 4; ++j) {
      EXPECT_EQ(GFIT[i][j], 0);
      EXPECT_EQ(CUETAB[i][j], -1);
      EXPECT_EQ(STOPS[i][j], 0);
      EXPECT_EQ(GLS[i][j], 28.0);
      for (int k = 1; k <= 4; ++k) EXPECT_EQ(SGLG[i][k][j], 0);
    }
  }
  EXPECT_FALSE(DBF);
  EXPECT_FALSE(RDF);
  EXPECT_EQ(AZENC, 0);  // an earlier deal's answer to an ace ask does not carry over
  EXPECT_EQ(OPHAND, 2);
  EXPECT_EQ(BD[1][1], 15);
}

TEST_F(Initplay, StartingPointsAndBounds) {
  // North holds 10 points.
  ASSERT_TRUE(deal_north("AKQJ.T98.765.432"));
  INITPLAY();
  ASSERT_EQ(HCP[NORTH][5], 10);
  for (int j = 1; j <= 4; ++j) {
    if (j == NORTH) continue;
    EXPECT_DOUBLE_EQ(GPTS[NORTH][j], 10.0);  // (40 - 10) / 3
    EXPECT_EQ(SGPTS[NORTH][j], 0);
    // No other player can hold more than the 40 - 10 = 30 points North does not see.
    EXPECT_EQ(MGPTS[NORTH][j], 30);
  }
  // North's row about itself takes no account of its real 10 points: it starts at 6 and stays open
  // from 0 to 40.
  EXPECT_EQ(GPTS[NORTH][NORTH], 6);
  EXPECT_EQ(SGPTS[NORTH][NORTH], 0);
  EXPECT_EQ(MGPTS[NORTH][NORTH], 40);
  // Own row: four clubs, three of every other suit, open to 13.
  EXPECT_EQ(GLG[NORTH][NORTH][CLUBS], 4);
  for (int s = DIAMONDS; s <= SPADES; ++s) EXPECT_EQ(GLG[NORTH][NORTH][s], 3);
  for (int s = 1; s <= 4; ++s) {
    EXPECT_EQ(MGLG[NORTH][NORTH][s], 13);
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(MGLG[NORTH][p][s], 13 - LG[NORTH][s]) << p << " " << s;
  }
}

TEST_F(Initplay, BalancedViewerGivesEachOtherPlayerOneExtraCard) {
  ASSERT_TRUE(deal_north("AKQJ.T98.765.432"));  // four spades
  // The seed decides who gets which extra card but not the outcome. Spades split 9 / 3 = 3 each,
  // and the other suits 10 / 3 = 3 with one over. Each player thus starts at twelve cards and has
  // room for exactly one extra.
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    plat_seed(seed);
    INITPLAY();
    ASSERT_TRUE(pictures_whole()) << seed;
    for (int p = 2; p <= 4; ++p) EXPECT_EQ(GLG[NORTH][p][SPADES], 3) << seed;
    // The three three-card suits each gave their one extra card to a different player.
    for (int p = 2; p <= 4; ++p) {
      int fours = 0;
      for (int s = CLUBS; s <= HEARTS; ++s) {
        EXPECT_TRUE(GLG[NORTH][p][s] == 3 || GLG[NORTH][p][s] == 4);
        fours += GLG[NORTH][p][s] == 4;
      }
      EXPECT_EQ(fours, 1) << seed << " player " << p;
    }
  }
}

TEST_F(Initplay, ThirteenCardSuit) {
  // A viewer splits its own suit 0 / 3 = 0 and the others 13 / 3 = 4 with one over. The other
  // players again start at twelve cards, 0 + 4 + 4 + 4, and take one extra each.
  ASSERT_TRUE(fixture::deal("AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.", "...AKQJT98765432"));
  INITPLAY();
  EXPECT_EQ(HCP[NORTH][SPADES], 10);
  EXPECT_EQ(LOOS[NORTH][SPADES], 0);
  EXPECT_EQ(LOOS[NORTH][5], 0);
  for (int p = 2; p <= 4; ++p) EXPECT_EQ(GLG[NORTH][p][SPADES], 0);
  EXPECT_TRUE(pictures_whole());
}

// Replays the draws of the starting pictures: players drawn as a number below
// 356 taken mod 4 plus 1, viewer by viewer, suit by suit.
TEST_F(Initplay, StartingPicturesFollowTheSeededDraws) {
  ASSERT_TRUE(fixture::deal("AKQ2.AKQ.AKQ.AKQ", "J543.J54.J54.J54", "T876.T76.T76.T76", "9.9832.9832.9832"));
  MODEL expect{};
  // The viewer's own row is filled in too, because the whole model is compared later. The division
  // drops the remainder, which the draws below then hand out.
  for (int v = 1; v <= 4; ++v)
    for (int s = 1; s <= 4; ++s)
      for (int p = 1; p <= 4; ++p) expect[v][p][s] = p == v ? (s == 1 ? 4 : 3) : (13 - LG[v][s]) / 3;
  plat_seed(2024);
  for (int v = 1; v <= 4; ++v)
    for (int s = 1; s <= 4; ++s) {
      int total = LG[v][s];
      for (int p = 1; p <= 4; ++p)
        if (p != v) total += expect[v][p][s];
      while (total < 13) {
        int p, held;
        // A draw that hits the viewer or a player with 13 cards is thrown away but still uses up a
        // number, so both rejections must match INITPLAY's or all later draws shift. As 356 is 4 *
        // 89, the four players are equally likely.
        do {
          p = plat_random(356) % 4 + 1;
          held = 0;
          for (int t = 1; t <= 4; ++t) held += expect[v][p][t];
        } while (p == v || held >= 13);
        ++expect[v][p][s];
        ++total;
      }
    }
  // One draw past the last one needed marks where the generator stands. INITPLAY must leave it at
  // the same place.
  const int next_draw = plat_random(1000);

  plat_seed(2024);
  INITPLAY();
  EXPECT_EQ(GLG, expect);
  EXPECT_EQ(plat_random(1000), next_draw) << "no more draws than needed";
  EXPECT_TRUE(pictures_whole());
  // West, with 1-4-4-4, starts at 4-3-3-3 for everybody: no draws needed.
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(GLG[WEST][p][SPADES], 4);
  // A second run with the same seed gives the same pictures.
  MODEL first = GLG;
  plat_seed(2024);
  INITPLAY();
  EXPECT_EQ(GLG, first);
}

TEST_F(Initplay, PicturesKeepTheirTotalsOverRandomDeals) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    plat_seed(seed);
    // A random deal from the same generator.
    int cards[52];
    for (int c = 0; c < 52; ++c) cards[c] = c;
    // Swaps each place with a random one at or below it, which gives a full shuffle without
    // repeating a card.
    for (int c = 51; c > 0; --c) std::swap(cards[c], cards[plat_random(c + 1)]);
    // INSER adds cards one at a time, so the suit lengths must be back at zero before a new deal
    // goes in.
    for (int h = 1; h <= 4; ++h)
      for (int s = 1; s <= 4; ++s) LG[h][s] = 0;
    // The place c gives the hand, thirteen cards each, and the card number gives suit and rank: 38
    // is suit 38 / 13 + 1 = 3, hearts, and rank 38 % 13 + 1 = 13, the ace.
    for (int c = 0; c < 52; ++c) INSER(i16(c / 13 + 1), u8(cards[c] / 13 + 1), i16(cards[c] % 13 + 1));
    ASSERT_TRUE(fixture::deal_is_whole());
    INITPLAY();
    ASSERT_TRUE(pictures_whole()) << seed;
    for (int v = 1; v <= 4; ++v)
      for (int p = 1; p <= 4; ++p)
        for (int s = 1; s <= 4; ++s) {
          // Right totals could still hide a negative length made up for by a long one, so each
          // entry is checked against its bounds as well.
          ASSERT_GE(GLG[v][p][s], 0);
          ASSERT_LE(GLG[v][p][s], MGLG[v][p][s]);
        }
  }
}

struct RoundCase {
  const char* north;
  real hcp, loos;
  i16 manche, slam;
};

TEST_F(Initplay, GameAndSlamScoresRoundHalvesToEven) {
  // The rows fit MANCHE = 4 * HCP - LOOS and SLAM = 4 * HCP - 2 * LOOS - 6, both rounded. The last
  // one gives 40 - 30.6 = 9.4 and 40 - 61.2 - 6 = -27.2.
  const RoundCase cases[] = {
      {"AK.K432.Q32.5432", 12, 24.5, 24, -7},   // 23.5 -> 24
      {"AQ.KQJ2.5432.432", 12, 22.5, 26, -3},   // 25.5 -> 26
      {"AQ2.KQJ.5432.432", 12, 25.5, 22, -9},   // 22.5 -> 22
      {"KQJ2.K32.Q32.J32", 12, 27.5, 20, -13},  // 20.5 -> 20
      {"A32.K32.Q32.J432", 10, 30.6, 9, -27},   // 9.4 -> 9, -27.2 -> -27
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(deal_north(c.north));
    INITPLAY();
    // Points and losers are the inputs of both scores, so they are settled first. A failure below
    // then points at the formula or its rounding.
    ASSERT_EQ(HCP[NORTH][5], c.hcp) << c.north;
    ASSERT_NEAR(LOOS[NORTH][5], c.loos, 1e-9) << c.north;
    EXPECT_EQ(MANCHE[NORTH], c.manche) << c.north;
    EXPECT_EQ(SLAM[NORTH], c.slam) << c.north;
  }
}

TEST_F(Initplay, TopUpEndsWhenNoPlayerHasRoom) {
  // An incomplete hand of twelve cards: the others cannot take the 40 cards
  // the viewer does not hold.
  ASSERT_TRUE(fixture::put_hand(NORTH, "AKQ.AKQ.AKQ.AKQ"));
  // Ten diamonds and three hearts already make 13 cards, so each of the three players is full
  // while clubs still lack ten. A loop that only redraws for full players would never end here.
  for (int p = 2; p <= 4; ++p) {
    GLG[NORTH][p][CLUBS] = 0;
    GLG[NORTH][p][DIAMONDS] = 10;
    GLG[NORTH][p][HEARTS] = 3;
  }
  // Called directly, since INITPLAY would overwrite the lengths just set with its own starting
  // picture.
  INITPLAY_CORGLG(NORTH, CLUBS);
  int clubs = LG[NORTH][CLUBS];
  for (int p = 2; p <= 4; ++p) clubs += GLG[NORTH][p][CLUBS];
  EXPECT_EQ(clubs, 3);  // nobody had room; the loop ended
}

}  // namespace
