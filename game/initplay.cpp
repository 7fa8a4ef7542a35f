#include "game/initplay.h"

#include <cmath>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/random.h"

namespace {

constexpr i16 ACE = 13, KING = 12, QUEEN = 11, JACK = 10, TEN = 9, NINE = 8;

// High-card points of one card.
real card_hcp(i16 v) { return v >= JACK ? real(v - 9) : 0.0; }

// Refined value of one card and its bonus for the next lower card below it.
real card_vhcp(i16 v) {
  switch (v) {
    case ACE: return 13;
    case KING: return 9;
    case QUEEN: return 6;
    case JACK: return 2;
    case TEN: return 0.8;
    default: return 0;
  }
}
real touch_bonus(i16 v) {
  switch (v) {
    case ACE:
    case KING: return 1;
    case QUEEN:
    case JACK:
    case TEN: return 0.5;
    default: return 0;
  }
}

// Losers of a suit of three cards or more.
real long_suit_losers(int g, i16 c1, i16 c2, i16 c3, real f) {
  // The suit's points and top cards together tell the honours apart: 5 points headed by the king
  // is king-queen, otherwise ace-jack, and 6 is king-queen-jack or ace-queen.
  switch (g) {
    case 0:
    case 1: return 9 - f;
    case 2: return c3 == NINE ? 7 - f : 8 - f;
    case 3:
      if (c2 == JACK && c3 == TEN) return 6 - f;
      if (c2 == JACK && c3 == NINE) return 6.8 - f;
      return 7.5 - f;
    case 4:
      if (c3 == TEN) return 4.5 - f;
      if (c3 == NINE) return 5.5 - f;
      return 6.1 - f;
    case 5:
      if (c1 == KING && c3 == TEN) return 4.5 - f;
      if (c1 == KING) return 5.8 - f / 3;
      if (c1 != KING && c3 == TEN) return 3.3 - f / 3;
      return 5.5 - f;
    case 6:
      if (c1 == KING) return 3;
      if (c3 == TEN) return 3.3 - f / 2;
      return 4.5 - f / 2;
    case 7: return c3 == JACK ? MAXR(1.7 - f, 1.1) : 3.3 - f / 3;
    // Without the absolute value a nine-card suit would go negative: f is 4.6 and 1.3 - 4.6 / 3 is
    // about -0.23.
    case 8: return std::fabs(1.3 - f / 3);
    default: return 0;  // 9 or 10
  }
}

// Two cards leave few cases for each g: 3 is the king or queen-jack, 4 the ace or king-jack, 5
// king-queen or ace-jack, 6 ace-queen.
real doubleton_losers(int g, i16 c1) {
  if (g <= 2) return 6;
  switch (g) {
    case 3: return c1 == KING ? 4.5 : 5.8;
    case 4: return c1 == ACE ? 3 : 3.8;
    case 5: return c1 == ACE ? 2.7 : 3;
    case 6: return 1.5;
    default: return 0;  // 7: ace-king
  }
}

real singleton_losers(i16 c1) {
  if (c1 == ACE) return 0;
  if (c1 == KING) return 2.6;
  return 3;
}

int guessed_cards(i16 v, i16 p) {
  int n = 0;
  for (int t = 1; t <= 4; ++t) n += GLG[v][p][t];
  return n;
}

// Whether some other player than v still has room in v's picture. With a
// whole deal there always is one while a suit is short; with a hand of fewer
// than 13 cards there is not, and the draw would never end.
bool room_left(i16 v) {
  for (i16 p = 1; p <= 4; ++p)
    if (p != v && guessed_cards(v, p) < 13) return true;
  return false;
}

void set_vulnerability() {
  bool ns = false, ew = false;
  switch (KWETS) {
    case 2: case 5: case 12: case 15: ns = true; break;
    case 3: case 6: case 9: case 16: ew = true; break;
    case 4: case 7: case 10: case 13: ns = ew = true; break;
    default: break;  // 1, 8, 11, 14: nobody
  }
  KHAND[NORTH] = KHAND[SOUTH] = ns;
  KHAND[EAST] = KHAND[WEST] = ew;
}

}  // namespace

void INITPLAY_COUNTPTS() {
  for (int h = 1; h <= 4; ++h) {
    HCP[h][5] = 0;
    VHCP[h][5] = 0;
    for (int s = 1; s <= 4; ++s) {
      real hcp = 0, vhcp = 0;
      for (int k = 1; k <= LG[h][s]; ++k) {
        i16 v = CD[h][s][k];
        hcp += card_hcp(v);
        vhcp += card_vhcp(v);
        // Cards lie highest first, so a touching card has the next lower code, and the test of k
        // keeps the look-ahead inside the suit. Ace-king alone scores 13 + 1 + 9 = 23.
        if (k < LG[h][s] && CD[h][s][k + 1] == v - 1) vhcp += touch_bonus(v);
      }
      HCP[h][s] = hcp;
      VHCP[h][s] = vhcp;
      HCP[h][5] += hcp;
      VHCP[h][5] += vhcp;
    }
  }
}

void INITPLAY_COUNTLOOS() {
  for (int h = 1; h <= 4; ++h) {
    LOOS[h][5] = 0;
    for (int s = 1; s <= 4; ++s) {
      const i16 n = LG[h][s];
      const int g = int(std::nearbyint(HCP[h][s]));
      // Length sheds losers from the fifth card on: an ace with four small cards has f = 0.6 and
      // 6.1 - 0.6 = 5.5 losers.
      const real f = n >= 5 ? n - 4.4 : 0.0;
      real l = 0;  // void
      if (n >= 3)
        l = long_suit_losers(g, CD[h][s][1], CD[h][s][2], CD[h][s][3], f);
      else if (n == 2)
        l = doubleton_losers(g, CD[h][s][1]);
      else if (n == 1)
        l = singleton_losers(CD[h][s][1]);
      LOOS[h][s] = l;
      LOOS[h][5] += l;
    }
  }
}

// The viewer's real length counts together with the three guesses. With 5 cards held, the others
// start at (13 - 5) / 3 = 2 each, so the total is 11 and two random draws follow, each to a seat
// with fewer than 13 guessed cards.
void INITPLAY_CORGLG(i16 v, i16 s) {
  int total = LG[v][s];
  for (i16 p = 1; p <= 4; ++p)
    if (p != v) total += GLG[v][p][s];
  while (total < 13 && room_left(v)) {
    i16 p;
    do {
      p = i16(plat_random(356) % 4 + 1);
    } while (!(p != v && guessed_cards(v, p) < 13));
    GLG[v][p][s] += 1;
    total += 1;
  }
}

void INITPLAY() {
  INITPLAY_COUNTPTS();
  INITPLAY_COUNTLOOS();
  for (i16 i = 1; i <= 4; ++i) {
    KHAND[i] = false;
    COLT[i] = 13;
    CART[i] = 13;
    FIT[i] = 0;
    MF[i] = MR[i] = RF[i] = STAYF[i] = TRANSF[i] = CUEF[i] = AZENF[i] = false;
    STATUS[i] = 0;
    for (int j = 1; j <= 4; ++j) {
      GFIT[i][j] = 0;
      GLS[i][j] = 28.0;
      GPTS[i][j] = (40 - HCP[i][5]) / 3;
      SGPTS[i][j] = 0;
      MGPTS[i][j] = 40 - HCP[i][5];
      CUETAB[i][j] = -1;
      STOPS[i][j] = 0;
      for (int k = 1; k <= 4; ++k) {
        GLG[i][k][j] = i16((13 - LG[i][j]) / 3);
        SGLG[i][k][j] = 0;
        MGLG[i][k][j] = i16(13 - LG[i][j]);
      }
      GLG[i][i][j] = 3;
      MGLG[i][i][j] = 13;
    }
    // The viewer's own row starts as a 4-3-3-3 with four clubs.
    GLG[i][i][1] = 4;
    GPTS[i][i] = 6;
    MGPTS[i][i] = 40;
    for (i16 j = 1; j <= 4; ++j) INITPLAY_CORGLG(i, j);
    MANCHE[i] = i16(std::nearbyint(4 * HCP[i][5] - LOOS[i][5]));
    SLAM[i] = i16(std::nearbyint(4 * HCP[i][5] - 2 * LOOS[i][5] - 6));
  }
  set_vulnerability();
  DBF = RDF = false;
  // An answer to an ace ask of an earlier deal says nothing about this one.
  AZENC = 0;
}
