/*
 * Updates each viewer's picture of the hands as play goes on: dummy's exact values, a length
 * estimate from the lead, then the length and points that leave with a card. Length changes trade
 * cards between guessed rows, and CORSGMG then brings the bounds into agreement. The real hand,
 * CART and COLT change along with the pictures.
 */
#include "inference/cor3.h"

#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"

void PLAY_CORDUM(i16 d) {
  for (i16 v = 1; v <= 4; ++v) {
    if (v == d) continue;
    for (i16 s = 2; s <= 4; ++s) CORGUESS(v, d, s, LG[d][s], LG[d][s], LG[d][s], -1, -1, -1, -1);
    // Points and losers travel with the clubs call alone; the other suits pass -1, which leaves
    // them untouched.
    CORGUESS(v, d, 1, LG[d][1], LG[d][1], LG[d][1], HCP[d][5], HCP[d][5], HCP[d][5], LOOS[d][5]);
  }
  // A viewer left with a negative guess for a player moves the deficit to the
  // hand most likely to hold the points instead.
  for (i16 v = 1; v <= 4; ++v) {
    if (v == d) continue;
    for (i16 q = 1; q <= 4; ++q) {
      if (q == v || q == d || !(GPTS[v][q] < 0)) continue;
      i16 t;
      if (v == LEADER)
        t = i16(partner(q));
      else
        t = q != LEADER ? LEADER : i16(partner(v));
      // The guess added is negative: 6 and -2 become 4 and 0, with the sum unchanged.
      GPTS[v][t] = GPTS[v][t] + GPTS[v][q];
      if (SGPTS[v][t] > GPTS[v][t]) SGPTS[v][t] = GPTS[v][t];
      GPTS[v][q] = 0;
      SGPTS[v][q] = 0;
      CORPTS(v, t);
    }
  }
  // Written last because the trades above may have shifted dummy's cells; this pass also covers
  // dummy's own view.
  for (i16 v = 1; v <= 4; ++v) {
    for (i16 s = 1; s <= 4; ++s) {
      GLG[v][d][s] = LG[d][s];
      SGLG[v][d][s] = LG[d][s];
      MGLG[v][d][s] = LG[d][s];
    }
    SGPTS[v][d] = HCP[d][5];
    GPTS[v][d] = HCP[d][5];
    MGPTS[v][d] = HCP[d][5];
    GLS[v][d] = LOOS[d][5];
    SGPTS[v][v] = HCP[v][5];
    GPTS[v][v] = HCP[v][5];
    MGPTS[v][v] = HCP[v][5];
  }
  CORSGMG();
}

void PLAY_CORSASTARTLG(i16 v, i16 l, u8 s, i16 c) {
  const i16 q = i16(partner(l));
  i16 m = SGLG[v][q][s];
  // The leader's partner sees its own cards, so it counts its real holding less one.
  if (v == q) m = MAXI(i16(LG[v][s] - 1), SGLG[v][q][s]);
  if (m >= 3) return;  // partner is known to hold the suit
  // Value 5 is a six: a low spot suggests length, while values above 7 point to a short suit.
  if (c <= 5) {
    if (MGLG[v][l][s] > 4) CORLG(v, l, s, 3, 5, -1);
  } else if (c <= 7) {
    if (MGLG[v][l][s] > 3) CORLG(v, l, s, 2, 4, -1);
  } else if (SGLG[v][l][s] < 3) {
    CORLG(v, l, s, 2, -1, -1);
    if (GLG[v][l][s] < 4) {
      if (MGLG[v][l][s] < 4)
        CORLG(v, l, s, 2, 2, 2);
      else
        CORLG(v, l, s, 2, 2, 4);
    }
  }
}

// Every guessed card of the suit leaves the player's row, and the suit is void.
static void void_in(i16 v, i16 h, i16 s) {
  // The count is fixed beforehand because SUBLENG may refuse a trade, and looping until zero might
  // then not end.
  const i16 n = GLG[v][h][s];
  for (i16 k = 0; k < n; ++k) SUBLENG(v, h, s);
  SGLG[v][h][s] = 0;
  MGLG[v][h][s] = 0;
}

void PLAY_COR3LG(i16 h, u8 s, i16 c) {
  DELET(h, s, c);
  COLT[s] = i16(COLT[s] - 1);
  CART[h] = i16(CART[h] - 1);
  for (i16 v = 1; v <= 4; ++v) {
    if (SGLG[v][h][s] > 0) SGLG[v][h][s] = i16(SGLG[v][h][s] - 1);
    if (MGLG[v][h][s] > 0) MGLG[v][h][s] = i16(MGLG[v][h][s] - 1);
    // If the guess is already zero, SUBCARD trades with another hand instead.
    SUBCARD(v, h, s);
    if (s != COLASK) void_in(v, h, COLASK);
  }
  CORSGMG();
}

void PLAY_COR3PTN(i16 h, u8 s, i16 c) {
  if (c <= 9) return;
  // Values 10 to 13 become 1 to 4 points.
  const real n = c - 9;
  HCP[h][s] -= n;
  HCP[h][5] -= n;
  for (i16 v = 1; v <= 4; ++v) {
    if (v == h) continue;
    SGPTS[v][h] = MAXR(SGPTS[v][h] - n, 0);
    if (GPTS[v][h] > n + 0.2) {
      GPTS[v][h] -= n;
      MGPTS[v][h] -= n;
    } else {
      // The viewer had given h too few points: another hand held fewer.
      i16 t;
      if (v == LEADER || v == DUM)
        t = HAP;
      else
        t = h != LEADER ? LEADER : i16(partner(v));
      // With a guess of 1.5 and an ace played, the missing 2.5 comes off t.
      GPTS[v][t] = GPTS[v][t] - n + GPTS[v][h];
      SGPTS[v][t] = MINR(GPTS[v][t], SGPTS[v][t]);
      GPTS[v][h] = 0;
      if (MGPTS[v][h] >= n) {
        MGPTS[v][h] -= n;
      } else {
        MGPTS[v][t] = MGPTS[v][t] - n + MGPTS[v][h];
        MGPTS[v][h] = 0;
      }
    }
    if (v == LEADER && h != LEADER && h != DUM) {
      const real g = GPTS[v][HAP] + GPTS[v][h];
      MGPTS[v][HAP] = MINR(MGPTS[v][HAP], g);
      // If the pair holds 8 and h at most 3, its partner has at least 5.
      SGPTS[v][HAP] = MAXR(SGPTS[v][HAP], g - MGPTS[v][h]);
    }
    if (v != LEADER && v != DUM && h != DUM) {
      const i16 t = h != LEADER ? LEADER : i16(partner(v));
      const real g = GPTS[v][t] + GPTS[v][h];
      MGPTS[v][t] = MINR(MGPTS[v][t], g);
      SGPTS[v][t] = MAXR(SGPTS[v][t], g - MGPTS[v][h]);
    }
  }
}

void PLAY_COR3NONTRUMP(i16 h) {
  const i16 T = COLV;
  // Each of the two viewers judges from dummy's and its own trump holding.
  if (RRCD[DUM][T][1] == 0 || RRCD[LEADER][T][1] == 0) void_in(LEADER, h, T);
  if (RRCD[DUM][T][1] == 0 || RRCD[HAP][T][1] == 0) void_in(HAP, h, T);
}
