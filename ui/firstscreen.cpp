/*
 * Paints the title screen in a single pass and then waits in KEYPAUSE, keeping no state of its
 * own. Many vertical places are fractions of the window height GETMZ while the horizontal ones are
 * fixed pixels, so another height stretches the picture downwards only.
 */
#include "ui/firstscreen.h"

#include <string>

#include "game/vars.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"

namespace {
constexpr int RED = 4;
constexpr int WHITE = 15;
// The notice line above the welcome text; this program shows none.
const std::string NOTICE;
}  // namespace

void FIRSTSCREEN(u16) {
  const int h = GETMZ;
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  DRAWCOLBOX(30, 20, 610, i16(h - 19), 3);
  plat_setcolor(RED);
  plat_outtextxy(10, GRIDY(10), NOTICE);
  plat_outtextxy(100, GRIDY(60), "Welkom bij");
  // The copies stand 23/480 of the height apart, the odd ones in COF0 and the even ones in RED: at
  // height 480 they lie at y 60, 83, 106 and 129.
  for (int i = 1; i <= 4; ++i) {
    plat_setcolor(i % 2 == 1 ? COF0 : RED);
    plat_outtextxy(285, 37 * h / 480 + i * 23 * h / 480, "Zelvora");
  }
  plat_setcolor(COF0);
  for (int k = 0; k <= 3; ++k) {
    // Each outline tops out 10 pixels above its left neighbour: 260, 250, 240 and 230 at height
    // 480.
    const int top = 13 * h / 24 - 10 * k;
    plat_line(120 + 80 * k, 38 * h / 48, 120 + 80 * k, top);
    plat_arc(130 + 80 * k, top, 90, 180, 10);
    plat_line(130 + 80 * k, top - h / 48, 200 + 80 * k, top - h / 48);
  }
  for (int i = 1; i <= 4; ++i) {
    plat_setcolor(i == 1 || i == 4 ? COF0 : RED);
    const std::string glyph(1, SYMB[i]);
    const int up = i * h / 48;
    plat_outtextxy(50 + 80 * i, 27 * h / 48 - 10 * i, "7");
    plat_outtextxy(65 + 80 * i, 29 * h / 48 - up, glyph);
    plat_outtextxy(65 + 80 * i, 17 * h / 24 - up, glyph);
    plat_outtextxy(65 + 80 * i, 25 * h / 32 - up, glyph);
    plat_outtextxy(100 + 80 * i, 21 * h / 32 - up, glyph);
  }
  const int y0 = 17 * h / 19 - 3;
  DRAWCOLBOX(200, i16(y0 - 9), 370, i16(y0 + 17), 14);
  plat_setcolor(COF0);
  plat_outtextxy(218, y0, "Druk op een toets");
  plat_setcolor(WHITE);
  for (std::size_t k = 0; k < CR2.size(); ++k) plat_outtextxy(200 + 8 * int(k), 27, std::string(1, CR2[k]));
  KEYPAUSE(CH);
}
