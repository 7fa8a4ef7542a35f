// The screen as the tests see it: the headless 350-line window with the layout
// start-up derives from it, and checks on the pixels drawn.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/vars.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "ui/bgdisp.h"

namespace screen {

// The whole screen cleared to COBK.
inline void clear() {
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);
}

// A fresh headless window, text style and the table layout start-up derives
// from the window height; 480 lines are the diagnostic switch's window, whose
// layout stays that of 350.
inline void open_window(int height = 350) {
  plat_headless_reset();
  plat_initgraph(height);
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
  CARDY = u16((GETMZ * 28 + 400) / 480);
  TABLESIZEY = u16(GETMZ * 3 / 10);
  TABLEY1 = u16(GETMZ * 7 / 20);
}

// The same, with the screen cleared to COBK.
inline void open() {
  open_window();
  clear();
}

// Every pixel of the rectangle has colour col.
inline ::testing::AssertionResult filled(int x1, int y1, int x2, int y2, int col) {
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x)
      if (plat_canvas_pixel(x, y) != col)
        return ::testing::AssertionFailure() << "(" << x << ", " << y << ") is " << plat_canvas_pixel(x, y)
                                             << ", not " << col;
  return ::testing::AssertionSuccess();
}

// The cells of s at (x, y) hold exactly its glyphs: set pixels in fg, the rest in bg.
inline ::testing::AssertionResult reads(int x, int y, const std::string& s, int fg, int bg) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::uint8_t* g = plat_glyph(static_cast<unsigned char>(s[i]));
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) {
        const int want = ((g[r] >> (7 - c)) & 1) ? fg : bg;
        const int gx = x + 8 * int(i) + c, gy = y + r;
        if (plat_canvas_pixel(gx, gy) != want)
          return ::testing::AssertionFailure() << "\"" << s << "\" char " << i << " pixel (" << gx << ", " << gy
                                               << ") is " << plat_canvas_pixel(gx, gy) << ", not " << want;
      }
  }
  return ::testing::AssertionSuccess();
}

// Every set pixel of the glyphs of s at (x, y) has colour col; the rest is not looked at.
inline ::testing::AssertionResult text_at(int x, int y, const std::string& s, int col) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const std::uint8_t* g = plat_glyph(static_cast<unsigned char>(s[i]));
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c)
        if ((g[r] >> (7 - c)) & 1) {
          const int gx = x + 8 * int(i) + c, gy = y + r;
          if (plat_canvas_pixel(gx, gy) != col)
            return ::testing::AssertionFailure() << "'" << s[i] << "' pixel (" << gx << ", " << gy << ") is "
                                                 << plat_canvas_pixel(gx, gy) << ", not " << col;
        }
  }
  return ::testing::AssertionSuccess();
}

// The pixels of the rectangle, row by row.
inline std::vector<std::uint8_t> region(int x1, int y1, int x2, int y2) {
  std::vector<std::uint8_t> out;
  for (int y = y1; y <= y2; ++y)
    for (int x = x1; x <= x2; ++x) out.push_back(std::uint8_t(plat_canvas_pixel(x, y)));
  return out;
}

}  // namespace screen

namespace fixture {

// The shared state reset and a fresh window, not yet cleared.
inline void open_screen() {
  RESETVARS();
  screen::open_window();
}

}  // namespace fixture
