// PLACEHOLDER: the main menu's screen comes with the menu issue; until then the
// menu asks nothing and hands over a shuffled deal every time.
#include "game/initplay.h"
#include "game/vars.h"
#include "ui/menus.h"

// PLACEHOLDER: the defaults the menu's own INITPARS sets.
void INITPARS() {
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
  fill_all(CDHAND, u8(0));
  HR = {{'N', 'O', 'Z', 'W'}};
  KR = {{" -", " NZ", " OW", " A", " NZ", " OW", " A", " -", " OW", " A", " -", " NZ", " A", " -", " NZ", " OW"}};
  SPV = 1;
  HANDS = 3;
  WHAND = {{true, true, false, true}};
  HIDEF = true;
  SPELNR = 1;
  KWETS = 1;
  OHAND = 1;
}

// PLACEHOLDER: never quits; shuffles a new deal and values it.
void MENU(u16, bool& quit) {
  quit = false;
  MENU_SHUFFLE(true);
  INITPLAY();
}
