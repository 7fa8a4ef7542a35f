// PLACEHOLDER: the card ranks until the real TOOLLD module lands; remove this file then.
#include "game/vars.h"
#include "play/toolld.h"

// Counts the unplayed higher cards against a card; MAKERANKS must fill RRCD for a hand before
// CORRANKS derives RPCD from it.
bool TESTCARD(i16 suit, i16 value, i16 h1, i16 h2) {
  for (int k = 1; k <= LG[h1][suit]; ++k)
    if (CD[h1][suit][k] == value) return true;
  for (int k = 1; k <= LG[h2][suit]; ++k)
    if (CD[h2][suit][k] == value) return true;
  return false;
}

i16 MAKERANK(i16 suit, i16 i, i16 h, i16 h1, i16 h2) {
  const int ref = h > 0 ? CD[h][suit][i] : i;
  i16 n = 0;
  for (int v = ref + 1; v <= 13; ++v)
    if (!PCARDS[suit][v] && !TESTCARD(suit, i16(v), h1, h2)) ++n;
  return n;
}

void MAKERANKS(i16 h) {
  for (int s = 1; s <= 4; ++s) {
    for (int k = 1; k <= 12; ++k) RRCD[h][s][k] = 14;
    i16 n = 0;
    int top = 13;
    // Needs the suit held high to low: n carries over, so each card adds only the gap below the
    // previous one. With nothing played, 13 and 10 give 0 and 2.
    for (int k = 1; k <= LG[h][s]; ++k) {
      for (int v = CD[h][s][k] + 1; v <= top; ++v)
        if (!PCARDS[s][v]) ++n;
      RRCD[h][s][k] = n;
      top = CD[h][s][k] - 1;
    }
  }
}

void CORRANKS(i16 h) {
  const int p = h == DUM ? LEADER : DUM;
  for (int s = 1; s <= 4; ++s) {
    for (int k = 1; k <= 12; ++k) RPCD[h][s][k] = 14;
    for (int k = 1; k <= LG[h][s]; ++k) {
      int n = RRCD[h][s][k];
      // Each higher partner card comes off the count: if the partner holds 12, that 10 drops from
      // 2 to 1.
      for (int j = 1; j <= LG[p][s]; ++j)
        if (CD[p][s][j] > CD[h][s][k]) --n;
      RPCD[h][s][k] = i16(n);
    }
  }
}
