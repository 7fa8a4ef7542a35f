#include "play/toolld.h"

#include "game/vars.h"

bool TESTCARD(i16 suit, i16 value, i16 h1, i16 h2) {
  for (int k = 1; k <= LG[h1][suit]; ++k)
    if (CD[h1][suit][k] == value) return true;
  for (int k = 1; k <= LG[h2][suit]; ++k)
    if (CD[h2][suit][k] == value) return true;
  return false;
}

// A position of h without a card has no rank: it reads 14, as in the tables.
i16 MAKERANK(i16 suit, i16 i, i16 h, i16 h1, i16 h2) {
  if (h > 0 && (i < 1 || i > LG[h][suit])) return 14;
  const int ref = h > 0 ? CD[h][suit][i] : i;
  i16 n = 0;
  for (int v = ref < 0 ? 1 : ref + 1; v <= 13; ++v)
    if (!PCARDS[suit][v] && !TESTCARD(suit, i16(v), h1, h2)) ++n;
  return n;
}

// Positions 1..12 are cleared to 14; position 13 only ever holds a card of a
// thirteen-card suit, which the loop then writes.
void MAKERANKS(i16 h) {
  for (int s = 1; s <= 4; ++s) {
    for (int k = 1; k <= 12; ++k) RRCD[h][s][k] = 14;
    i16 n = 0;
    int top = 13;
    for (int k = 1; k <= LG[h][s]; ++k) {
      for (int v = CD[h][s][k] + 1; v <= top; ++v)
        if (!PCARDS[s][v]) ++n;
      RRCD[h][s][k] = n;
      top = CD[h][s][k] - 1;
    }
  }
}

// The partner's cards are left out: dummy's for declarer and the defenders,
// declarer's for dummy. Before the declaring side is known there is no such
// partner and nothing is left out.
void CORRANKS(i16 h) {
  const int p = h == DUM ? LEADER : DUM;
  const bool known = p >= 1 && p <= 4;
  for (int s = 1; s <= 4; ++s) {
    for (int k = 1; k <= 12; ++k) RPCD[h][s][k] = 14;
    for (int k = 1; k <= LG[h][s]; ++k) {
      int n = RRCD[h][s][k];
      if (known)
        for (int j = 1; j <= LG[p][s]; ++j)
          if (CD[p][s][j] > CD[h][s][k]) --n;
      RPCD[h][s][k] = i16(n);
    }
  }
}
