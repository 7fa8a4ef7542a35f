/*
 * Picks the upper or lower panel by position and draws it through a temporary viewport, then
 * restores the full window.
 */
#include "ui/diag.h"

#include <string>

#include "game/vars.h"
#include "platform/graphics.h"

void CARDPANEL(i16 x1, i16 x2, i16 pos, i16 seed, i16 border) {
  plat_setviewport(x1, pos < 3 ? 70 : 125, x2, pos < 3 ? 120 : 175, true);
  plat_clearviewport();
  plat_setfillstyle(PLAT_SOLID_FILL, 11);
  plat_floodfill(seed, seed, border);
  plat_outtextxy(3, 3, std::to_string(pos) + ":");
  plat_setviewport(0, 0, GETMX, GETMY, true);
}
