#include "ui/menus.h"

#include "game/tools.h"
#include "game/vars.h"
#include "platform/random.h"

Arr2<u8, 1, 4, 1, 13> CDHAND{};

void MENU_SHUFFLE(bool full) {
  if (full) {
    for (i16 h = 1; h <= 4; ++h)
      for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
    fill_all(CDHAND, u8(0));
  }
  for (i16 h = 1; h <= 3; ++h) {
    const int need = 13 - (LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]);
    for (int k = 0; k < need; ++k) {
      int suit = 0, value = 0;
      do {
        // The bound itself is random, as the program has always drawn its cards.
        const int c = plat_random(plat_random(5112)) % 52;
        suit = c / 13 + 1;
        value = c % 13 + 1;
      } while (CDHAND[suit][value] != 0);
      CDHAND[suit][value] = u8(h);
      INSER(h, u8(suit), i16(value));
    }
  }
  for (i16 s = 1; s <= 4; ++s)
    for (i16 v = 1; v <= 13; ++v)
      if (CDHAND[s][v] == 0) {
        CDHAND[s][v] = 4;
        INSER(4, u8(s), v);
      }
}
