// A table-like scene for the window demo: drawn by the demo in the real window
// and by the end-to-end test in the headless frame, which must agree.
#pragma once
#include <string>

#include "platform/graphics.h"

namespace demo {

inline void box3d(int x1, int y1, int x2, int y2, int col) {
  plat_setcolor(0);
  plat_rectangle(x1, y1, x2, y2);
  plat_setfillstyle(PLAT_SOLID_FILL, col);
  plat_bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  plat_setcolor(15);
  plat_line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  plat_line(x1 + 1, y1 + 2, x1 + 1, y2 - 1);
  plat_setcolor(8);
  plat_line(x1 + 2, y2 - 1, x2 - 1, y2 - 1);
  plat_line(x2 - 1, y2 - 2, x2 - 1, y1 + 2);
}

// A card's outline: an octagon with its corners cut by 2 pixels.
inline void octagon(int x, int y, int h) {
  plat_setcolor(0);
  plat_moveto(x, y + 2);
  plat_linerel(2, -2);
  plat_linerel(15, 0);
  plat_linerel(2, 2);
  plat_linerel(0, h - 4);
  plat_linerel(-2, 2);
  plat_linerel(-15, 0);
  plat_linerel(-2, -2);
  plat_linerel(0, -(h - 4));
}

inline void card(int x, int y, char value, int suit, bool back) {
  const int h = 21;
  plat_setfillstyle(PLAT_SOLID_FILL, back ? 3 : 15);
  plat_bar(x + 1, y + 1, x + 18, y + h - 1);
  octagon(x, y, h);
  if (back) {
    plat_setfillstyle(PLAT_XHATCH_FILL, 14);
    plat_bar(x + 4, y + 4, x + 15, y + h - 3);
    return;
  }
  plat_setcolor(suit == 2 || suit == 3 ? 4 : 0);
  plat_outtextxy(x + 3, y + 2, std::string(1, value));
  plat_outtextxy(x + 6, y + 11, std::string(1, "\x05\x04\x03\x06"[suit - 1]));
}

inline void scene() {
  plat_setbkcolor(2);
  plat_cleardevice();
  plat_setbkcolor(0);
  box3d(135, 122, 285, 227, 7);
  plat_setcolor(0);
  plat_outtextxy(206, 150, "N");
  plat_outtextxy(206, 178, "Z");
  plat_setcolor(4);
  plat_outtextxy(220, 164, "O");
  plat_outtextxy(192, 164, "W");
  const char* values = "AKQJT98";
  for (int k = 0; k < 7; ++k) card(174 + 13 * k, 20, values[k], 1 + k % 4, false);
  for (int k = 0; k < 3; ++k) card(300 + 3 * k, 160 + 2 * k, ' ', 0, true);
  // A row of cards shifted one card to the left, as a played card closes up.
  for (int k = 0; k < 5; ++k) card(174 + 13 * k, 239, values[k], 3, false);
  {
    const PlatImage row = plat_getimage(174 + 13, 239, 174 + 13 * 4 + 19, 239 + 21);
    plat_setfillstyle(PLAT_SOLID_FILL, 2);
    plat_bar(174 + 13 * 4, 239, 174 + 13 * 4 + 19, 239 + 21);
    plat_putimage(174, 239, row);
  }
  // A bid card with a tab, filled up to its outline.
  plat_setcolor(0);
  plat_moveto(560, 40);
  plat_linerel(7, 0);
  plat_linerel(0, 2);
  plat_linerel(23, 0);
  plat_linerel(0, 11);
  plat_linerel(-30, 0);
  plat_linerel(0, -13);
  plat_setfillstyle(PLAT_SOLID_FILL, 4);
  plat_floodfill(562, 44, 0);
  plat_setcolor(15);
  plat_outtextxy(565, 44, std::string("1") + char(3));
  // Text in a viewport that cuts it, an arc, and a palette entry changed.
  plat_setviewport(400, 300, 459, 309);
  plat_setcolor(14);
  plat_outtextxy(-4, 1, "Druk een toets");
  plat_setviewport(0, 0, 639, 349);
  plat_setcolor(0);
  plat_arc(40, 60, 90, 180, 10);
  plat_setcolor(5);
  plat_outtextxy(20, 320, "Zelvora \x03\x04\x05\x06 \xDB\x18\x19");
  plat_setpalette(5, 14);
}

}  // namespace demo
