// Endings and random deals for the defenders' card: declarer South, dummy North
// unless a test says otherwise.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "deal_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "play/choosbd.h"
#include "play/toolld.h"

namespace fixture {

// One entry of a viewer's picture: player x, suit s; -1 keeps a value as it is.
struct Pic {
  int x, s, sg, g, mg;
};

// A later lead from an ending.
struct LaterCase {
  const char* name;
  const char *north, *east, *south, *west;  // the cards still held
  int leader;                               // the defender on lead
  int sllos;                                // tricks the defence has taken
  std::vector<Pic> pics;                    // the leader's picture, else the true hands
  int col, num;
};

class DefenceTest : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }

  // Contract and seats: declarer South, dummy North, SLAIM from the level.
  static void contract(int bid) {
    BIDV = i16(bid);
    COLV = u8(bid % 10);
    LEADER = SOUTH;
    DUM = NORTH;
    SLAIM = i16(bid / 10 + 6);
  }

  // HAND to play, with partner and opponents as the driver sets them.
  static void to_play(int h) {
    HAND = i16(h);
    BIDHL = i16(h % 4 + 1);
    HAP = i16(BIDHL % 4 + 1);
    BIDHR = i16(HAP % 4 + 1);
  }

  // The hands still held late in the play; every other card has been played.
  static void ending(const std::string& n, const std::string& e, const std::string& s, const std::string& w) {
    const std::string hands[4] = {n, e, s, w};
    for (int h = 1; h <= 4; ++h) ASSERT_TRUE(put_hand(h, hands[h - 1]));
    for (int c = 1; c <= 4; ++c) {
      COLT[c] = 0;
      for (int v = 1; v <= 13; ++v) PCARDS[c][v] = true;
      for (int h = 1; h <= 4; ++h) {
        COLT[c] = i16(COLT[c] + LG[h][c]);
        for (int k = 1; k <= LG[h][c]; ++k) PCARDS[c][CD[h][c][k]] = false;
      }
    }
    for (int h = 1; h <= 4; ++h) {
      CART[h] = i16(LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]);
      ASSERT_EQ(CART[h], CART[1]) << "hands of unequal length";
    }
    SLRONDE = i16(14 - CART[1]);
  }

  // Hand h plays a card to the current trick, as the card-play driver books it.
  static void play(int h, int s, int v) {
    if (COLASK == 0) {
      TRL = i16(h);
      TRV = i16(h);
      COLASK = COLH = u8(s);
      NUMH = i16(v);
    } else if ((s == COLH && v > NUMH) || (s == COLV && COLH != COLV)) {
      TRV = i16(h);
      COLH = u8(s);
      NUMH = i16(v);
    }
    PCARDS[s][v] = true;
    DELET(i16(h), u8(s), i16(v));
    --COLT[s];
    --CART[h];
  }

  // Every viewer sees every other hand as it really is.
  static void true_pictures() {
    for (int v = 1; v <= 4; ++v)
      for (int x = 1; x <= 4; ++x)
        for (int s = 1; s <= 4; ++s) {
          SGLG[v][x][s] = GLG[v][x][s] = MGLG[v][x][s] = LG[x][s];
        }
  }

  // A flat picture: three cards guessed everywhere, nothing known.
  static void flat_pictures() {
    for (int v = 1; v <= 4; ++v)
      for (int x = 1; x <= 4; ++x)
        for (int s = 1; s <= 4; ++s) {
          SGLG[v][x][s] = 0;
          GLG[v][x][s] = 3;
          MGLG[v][x][s] = 6;
        }
  }

  static void set_pictures(int viewer, const std::vector<Pic>& pics) {
    for (const Pic& p : pics) {
      if (p.sg >= 0) SGLG[viewer][p.x][p.s] = i16(p.sg);
      if (p.g >= 0) GLG[viewer][p.x][p.s] = i16(p.g);
      if (p.mg >= 0) MGLG[viewer][p.x][p.s] = i16(p.mg);
    }
  }

  static CDPAIR choose(int pos) {
    u8 col = 0;
    i16 num = 0;
    CHOOSBH(i16(pos), col, num);
    return {i16(col), num};
  }

  // The lead of c.leader in the ending against contract bid.
  static void expect_later_lead(const LaterCase& c, int bid) {
    SCOPED_TRACE(c.name);
    RESETVARS();
    ending(c.north, c.east, c.south, c.west);
    contract(bid);
    SLLOS = i16(c.sllos);
    to_play(c.leader);
    true_pictures();
    set_pictures(c.leader, c.pics);
    CDPAIR got = choose(1);
    EXPECT_EQ(got.COL, c.col);
    EXPECT_EQ(got.NUM, c.num);
  }

  // The trick is over: its winner is booked and leads next.
  static int end_trick() {
    CDRONDE[SLRONDE][5].COL = TRV;
    if (TRV == LEADER || TRV == DUM)
      ++SLAGEN;
    else
      ++SLLOS;
    return TRV;
  }

  // A fresh state with a shuffled deal from the generator, its points counted,
  // and a random contract and declarer.
  static void random_deal() {
    RESETVARS();
    int pack[52];
    for (int i = 0; i < 52; ++i) pack[i] = i;
    for (int i = 51; i > 0; --i) std::swap(pack[i], pack[plat_random(i + 1)]);
    for (int i = 0; i < 52; ++i) INSER(i16(i / 13 + 1), u8(pack[i] / 13 + 1), i16(pack[i] % 13 + 1));
    for (int h = 1; h <= 4; ++h)
      for (int s = 1; s <= 4; ++s) {
        HCP[h][s] = 0;
        for (int k = 1; k <= LG[h][s]; ++k)
          if (CD[h][s][k] >= 10) HCP[h][s] += CD[h][s][k] - 9;
        HCP[h][5] += HCP[h][s];
      }
    const int den = plat_random(5) + 1;
    contract(10 * (plat_random(7) + 1) + den);
    LEADER = i16(plat_random(4) + 1);
    DUM = i16((LEADER + 1) % 4 + 1);
  }

  // Plays random deals out: the declaring side plays its lowest legal card, every
  // defender's card comes from CHOOSBH and must be held and follow suit when it
  // can. extra(pos) runs after each defender's choice, before the card is played.
  template <typename Extra>
  static void play_random_deals(std::uint32_t seed, int deals, Extra extra) {
    plat_seed(seed);
    for (int deal = 0; deal < deals; ++deal) {
      random_deal();
      int trl = LEADER % 4 + 1;
      for (SLRONDE = 1; SLRONDE <= 13; ++SLRONDE) {
        COLASK = 0;
        for (int p = 1; p <= 4; ++p) {
          const int h = (trl + p - 2) % 4 + 1;
          to_play(h);
          for (int v = 1; v <= 4; ++v)
            for (int x = 1; x <= 4; ++x)
              for (int s = 1; s <= 4; ++s) {
                SGLG[v][x][s] = i16(LG[x][s] > 0 ? LG[x][s] - 1 : 0);
                GLG[v][x][s] = LG[x][s];
                MGLG[v][x][s] = i16(LG[x][s] + 1);
              }
          u8 col = 0;
          i16 num = 0;
          if (h == LEADER || h == DUM) {
            col = COLASK > 0 && LG[h][COLASK] > 0 ? COLASK : u8(0);
            for (int s = 1; s <= 4 && col == 0; ++s)
              if (LG[h][s] > 0) col = u8(s);
            num = CD[h][col][LG[h][col]];
          } else {
            CHOOSBH(i16(p), col, num);
            SCOPED_TRACE(testing::Message() << "deal " << deal << " trick " << SLRONDE << " pos " << p);
            ASSERT_TRUE(col >= 1 && col <= 4);
            ASSERT_TRUE(TESTCARD(col, num, i16(h), i16(h)));
            if (p > 1 && LG[h][COLASK] > 0) {
              ASSERT_EQ(col, COLASK);
            }
            extra(p);
            if (::testing::Test::HasFatalFailure()) return;
          }
          CDRONDE[SLRONDE][p] = {i16(col), num};
          play(h, col, num);
        }
        trl = end_trick();
      }
    }
  }
};

// Text drawn in the diagnostic row at (32, y), chars characters wide: a pixel
// that is neither background nor the colour 11 of the card's panel beneath it.
inline bool text_row_drawn(int y, int chars) {
  for (int x = 32; x < 32 + 8 * chars; ++x)
    for (int dy = 0; dy < 8; ++dy) {
      const int px = plat_canvas_pixel(x, y + dy);
      if (px != 0 && px != 11) return true;
    }
  return false;
}

}  // namespace fixture
