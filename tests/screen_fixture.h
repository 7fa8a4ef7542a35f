// A fresh headless screen for the screen tests.
#pragma once
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "ui/bgdisp.h"

namespace fixture {

// The shared state reset, the script emptied, the 350-line window open with its
// text style, and the table layout as start-up derives it from the window height.
inline void open_screen() {
  RESETVARS();
  plat_headless_reset();
  plat_initgraph(350);
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
  CARDY = u16((GETMZ * 28 + 400) / 480);
  TABLESIZEY = u16(GETMZ * 3 / 10);
  TABLEY1 = u16(GETMZ * 7 / 20);
}

}  // namespace fixture
