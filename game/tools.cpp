#include "game/tools.h"

#include "game/vars.h"
#include "platform/clock.h"
#include "platform/tone.h"

i16 MINI(i16 a, i16 b) { return b < a ? b : a; }
i16 MAXI(i16 a, i16 b) { return b > a ? b : a; }
// Ties and NaN: MINR answers b, MAXR answers a.
real MINR(real a, real b) { return a < b ? a : b; }
real MAXR(real a, real b) { return a < b ? b : a; }

i16 INDEXX(i16 h) { return i16((h - OHAND + 4) % 4 + 1); }
i16 BIDINDEX(i16 c) { return i16((c + OHAND + 2) % 4 + 1); }

void SORTLG(i16 h) {
  LGS[1][1] = 4;
  LGS[2][1] = 3;
  LGS[3][1] = 2;
  LGS[4][1] = 1;
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int k = 1; k <= 3; ++k) {
      if (LG[h][LGS[k + 1][1]] > LG[h][LGS[k][1]]) {
        i16 t = LGS[k][1];
        LGS[k][1] = LGS[k + 1][1];
        LGS[k + 1][1] = t;
        swapped = true;
      }
    }
  }
  for (int k = 1; k <= 4; ++k) LGS[k][2] = LG[h][LGS[k][1]];
}

// A card already held, or a fourteenth card of a suit, is refused: either would
// corrupt the hand.
void INSER(i16 h, u8 s, i16 v) {
  if (LG[h][s] >= 13) return;
  for (int k = 1; k <= LG[h][s]; ++k)
    if (CD[h][s][k] == v) return;
  i16 n = ++LG[h][s];
  int p = 1;
  while (p < n && CD[h][s][p] > v) ++p;
  for (int k = n - 1; k >= p; --k) CD[h][s][k + 1] = CD[h][s][k];
  CD[h][s][p] = v;
}

// A card the hand does not hold is left alone.
void DELET(i16 h, u8 s, i16 v) {
  int k = 1;
  while (k <= LG[h][s] && CD[h][s][k] > v) ++k;
  if (k > LG[h][s] || CD[h][s][k] != v) return;
  i16 n = --LG[h][s];
  for (int j = k; j <= n; ++j) CD[h][s][j] = CD[h][s][j + 1];
}

void DELAY(i16 ms) {
  const std::int64_t start = plat_centis();
  for (;;) {
    if ((plat_centis() - start) * 10 >= ms) return;
    // The first hundredth at which the test above holds: sleep until then.
    plat_idle_until(start + (ms + 9) / 10);
  }
}

void BEEP() {
  plat_sound(800);
  DELAY(200);
  plat_nosound();
}
