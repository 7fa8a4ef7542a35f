/*
 * Checks the headless drawing layer pixel by pixel: a test draws through the plat_ calls, then
 * reads back palette indices from the frame, or RGB values from the composed picture or a PNG. Two
 * coordinate systems run side by side: drawing calls and plat_getpixel count from the viewport's
 * corner, px and the snapshot from the frame's. Colours, fill style, viewport and position stay
 * set between calls, so the order of the set-up lines matters. The fixture starts each test on a
 * reset layer with a 350-line frame, and some tests then open the 480-line one.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "game/vars.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform_e2e/demo_scene.h"

namespace {

class Canvas : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_headless_reset();
    plat_initgraph(350);
  }
  // Takes frame coordinates whatever the viewport is, so a test can look just outside a viewport
  // to see that clipping worked.
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  // Pixels of the whole frame with the given index.
  static int count(int c) {
    int n = 0;
    // The comparison adds 1 or 0. Counting over the whole frame also catches stray pixels that
    // checks at single points would miss.
    for (auto v : plat_canvas_snapshot()) n += v == c;
    return n;
  }
  // Paints the whole frame with index c, then sets the background back to 0. The pixels keep index
  // c, so later clears and hatch gaps use 0 again while the ground stays visible.
  static void ground(int c) {
    plat_setbkcolor(c);
    plat_cleardevice();
    plat_setbkcolor(0);
  }
  static void octagon(int x, int y, int h) { demo::octagon(x, y, h); }
};

TEST_F(Canvas, OpensWithTheLayoutSize) {
  EXPECT_EQ(plat_getmaxx(), 639);
  EXPECT_EQ(plat_getmaxy(), 349);
  EXPECT_EQ(plat_canvas_height(), 350);
  EXPECT_EQ(count(0), 640 * 350);
  plat_initgraph(480);
  EXPECT_EQ(plat_canvas_height(), 480);
  EXPECT_EQ(plat_getmaxy(), 349);  // the layout keeps 350 lines; the rows below hold the panels
  plat_putpixel(5, 475, 11);
  EXPECT_EQ(px(5, 475), 11);
}

TEST_F(Canvas, TheWholeScreenReachesTheExtraRowsOfThe480LineFrame) {
  plat_initgraph(480);
  plat_setviewport(10, 340, 160, 475);
  plat_clearviewport();
  plat_setviewport(0, 0, plat_getmaxx(), plat_getmaxy());  // back to the whole screen
  plat_setcolor(14);
  plat_outtextxy(12, 352, "\xDB");  // a panel line below the layout
  plat_putpixel(5, 475, 9);
  EXPECT_EQ(px(12, 352), 14);
  EXPECT_EQ(px(5, 475), 9);
  EXPECT_EQ(plat_getpixel(5, 475), 9);
  // Only the full 0,0 to 639,349 rectangle is stretched to the taller frame. Here y 60 lands on
  // row 360, below this viewport's last row 349, and is dropped.
  plat_setviewport(0, 300, 639, 349);  // any other viewport keeps its own bottom
  plat_putpixel(5, 60, 4);
  EXPECT_EQ(px(5, 360), 0);
  plat_initgraph(350);
  plat_setviewport(0, 0, 639, 349);
  plat_putpixel(5, 349, 3);
  plat_putpixel(5, 350, 3);
  EXPECT_EQ(px(5, 349), 3);
  // Of the two pixels put, the one on row 350 lies below the 350-line frame, so a count of 1 shows
  // it did not turn up elsewhere.
  EXPECT_EQ(count(3), 1);
}

TEST_F(Canvas, FloodFillStopsAtTheBorderAndDoesNotLeakThroughCutCorners) {
  ground(2);
  octagon(100, 100, 21);
  plat_setfillstyle(PLAT_SOLID_FILL, 15);
  plat_floodfill(110, 110, 0);
  EXPECT_EQ(px(110, 110), 15);
  EXPECT_EQ(px(101, 102), 15);  // just inside the cut corner
  EXPECT_EQ(px(101, 101), 0);   // the corner's diagonal
  EXPECT_EQ(px(100, 100), 2);   // outside the corner: an 8-connected fill would reach it
  EXPECT_EQ(px(99, 110), 2);
  EXPECT_EQ(px(120, 110), 2);
  // Inside: x 101..118, y 101..120, less the four pixels the diagonals take.
  EXPECT_EQ(count(15), 18 * 20 - 4);
}

TEST_F(Canvas, FloodFillWithTheBorderColourErasesACard) {
  ground(2);
  plat_setfillstyle(PLAT_SOLID_FILL, 15);
  plat_bar(101, 101, 118, 120);
  octagon(100, 100, 21);
  plat_setcolor(4);
  plat_outtextxy(103, 102, "H");
  plat_setfillstyle(PLAT_SOLID_FILL, 2);
  // Border and fill are both index 2, so the fill runs over white, outline and red letter alike
  // and stops only at the ground. The seed must lie on the card: on the ground it would already be
  // the border colour and nothing would happen.
  plat_floodfill(102, 103, 2);
  EXPECT_EQ(count(2), 640 * 350);
}

TEST_F(Canvas, FloodFillGoesOnThroughPixelsAlreadyInTheFillColour) {
  ground(2);
  plat_setcolor(0);
  plat_rectangle(10, 10, 40, 30);
  plat_setcolor(4);
  // Only the border colour may stop a fill. If pixels already holding the fill colour stopped it
  // too, the half right of x 25 would stay at index 2.
  plat_line(25, 11, 25, 29);  // a wall of the fill colour across the box
  plat_setfillstyle(PLAT_SOLID_FILL, 4);
  plat_floodfill(12, 12, 0);
  for (int y = 11; y <= 29; ++y)
    for (int x = 11; x <= 39; ++x) ASSERT_EQ(px(x, y), 4) << x << "," << y;
  EXPECT_EQ(px(9, 20), 2);
  EXPECT_EQ(px(41, 20), 2);
}

TEST_F(Canvas, FloodFillStopsAtTheViewportEdge) {
  ground(2);
  plat_setviewport(100, 50, 199, 99);
  plat_setfillstyle(PLAT_SOLID_FILL, 14);
  // The seed is relative to the viewport, so 10,10 is frame pixel 110,60. Index 0 occurs nowhere
  // on this ground, which leaves the viewport edge as the only limit.
  plat_floodfill(10, 10, 0);
  EXPECT_EQ(count(14), 100 * 50);
  EXPECT_EQ(px(100, 50), 14);
  EXPECT_EQ(px(199, 99), 14);
  EXPECT_EQ(px(99, 50), 2);
  EXPECT_EQ(px(200, 99), 2);
  EXPECT_EQ(px(150, 100), 2);
}

TEST_F(Canvas, FloodFillDoesNothingOnTheBorderOrOutsideTheClip) {
  ground(2);
  plat_setfillstyle(PLAT_SOLID_FILL, 14);
  plat_floodfill(5, 5, 2);  // the seed has the border colour
  plat_floodfill(-1, 5, 0);
  plat_floodfill(640, 5, 0);
  plat_floodfill(5, 350, 0);
  plat_setviewport(100, 100, 150, 150);
  // The viewport is 51 pixels wide, x 0 to 50, so a seed at x 60 is outside it although frame
  // pixel 160,110 exists.
  plat_floodfill(60, 10, 0);  // right of the viewport
  EXPECT_EQ(count(2), 640 * 350);
}

// The marks of one fill must not stay behind for the next, on either frame size.
TEST_F(Canvas, EachFloodFillReachesItsWholeRegionAfterEarlierFills) {
  ground(2);
  plat_setcolor(0);
  plat_rectangle(10, 10, 40, 30);
  // The box stays the same and only the colour changes, so each pass must cover the whole inside
  // again: x 11 to 39 by y 11 to 29, or 29 * 19 pixels.
  for (int col : {4, 5, 4}) {
    plat_setfillstyle(PLAT_SOLID_FILL, col);
    plat_floodfill(20, 20, 0);
    EXPECT_EQ(count(col), 29 * 19) << col;
  }
  plat_initgraph(480);
  plat_setfillstyle(PLAT_SOLID_FILL, 6);
  // No pixel has the border colour 15, so the fill must cover all 480 rows. The return to 350
  // lines afterwards checks the marks against a change of size in both directions.
  plat_floodfill(300, 300, 15);
  EXPECT_EQ(count(6), 640 * 480);
  plat_initgraph(350);
  plat_setfillstyle(PLAT_SOLID_FILL, 7);
  plat_floodfill(0, 0, 15);
  EXPECT_EQ(count(7), 640 * 350);
}

// Drawing off: nothing is kept, every query answers as a blank frame and the
// frame keeps its size; switched on again, the frame is blank and draws.
TEST_F(Canvas, WithDrawingOffTheFrameIsBlankAndKeepsItsSize) {
  // The destructor switches drawing on again however the test body is left, so the tests that
  // follow do not run with it off.
  struct DrawingBack {
    ~DrawingBack() { plat_set_drawing(true); }
  } back;
  // Gives the frame something other than 0 before the switch, so the blank answers below cannot
  // come from a frame that was empty anyway.
  ground(4);
  plat_set_drawing(false);
  EXPECT_FALSE(plat_drawing());
  plat_initgraph(480);
  EXPECT_EQ(plat_canvas_height(), 480);
  EXPECT_EQ(plat_getmaxx(), 639);
  EXPECT_EQ(plat_getmaxy(), 349);
  plat_setpalette(0, 14);
  plat_setcolor(9);
  plat_setbkcolor(3);
  plat_setviewport(10, 10, 100, 100);
  plat_moveto(5, 6);
  plat_setfillstyle(PLAT_SOLID_FILL, 12);
  plat_bar(0, 0, 50, 50);
  plat_floodfill(60, 60, 9);
  plat_putpixel(1, 1, 13);
  plat_line(0, 0, 90, 90);
  plat_rectangle(2, 2, 40, 40);
  plat_arc(50, 50, 0, 360, 20);
  plat_outtextxy(3, 3, "AKQ");
  plat_cleardevice();
  EXPECT_EQ(plat_getpixel(1, 1), 0);
  EXPECT_EQ(plat_getcolor(), 15);
  EXPECT_EQ(plat_getbkcolor(), 0);
  EXPECT_EQ(plat_getx(), 0);
  // Both corners are included, so 0..19 by 0..9 gives 20 * 10 = 200 pixels, all zero.
  const PlatImage img = plat_getimage(0, 0, 19, 9);
  EXPECT_EQ(img.w, 20);
  EXPECT_EQ(img.h, 10);
  EXPECT_EQ(img.px, std::vector<std::uint8_t>(200, 0));
  plat_putimage(0, 0, img);
  EXPECT_EQ(plat_canvas_pixel(1, 1), 0);
  EXPECT_EQ(plat_canvas_snapshot(), std::vector<std::uint8_t>(640 * 480, 0));
  std::vector<std::uint32_t> rgb;
  int w = 0, h = 0;
  plat_compose_frame(rgb, w, h, false);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // Index 0 was mapped to colour 14 while drawing was off. Black here shows that the palette
  // change was not kept either.
  EXPECT_EQ(rgb, std::vector<std::uint32_t>(640 * 480, 0x000000));

  plat_set_drawing(true);
  EXPECT_TRUE(plat_drawing());
  EXPECT_EQ(count(0), 640 * 480);
  EXPECT_EQ(plat_getcolor(), 15);
  plat_putpixel(5, 475, 11);
  EXPECT_EQ(px(5, 475), 11);
}

TEST_F(Canvas, HatchIsAnchoredAtTheFrameAndItsGapsTakeTheBackground) {
  plat_setbkcolor(3);
  plat_setfillstyle(PLAT_XHATCH_FILL, 14);
  plat_setviewport(5, 3, 100, 100);
  plat_bar(0, 0, 20, 20);
  for (int y = 3; y <= 23; ++y)
    for (int x = 5; x <= 25; ++x) {
      const int u = x % 8, v = y % 8;
      // x and y are frame coordinates. The bar's first pixel, 5,3, has u 5 and v 3 and is a gap; a
      // pattern anchored at the viewport would put a diagonal there. Pixel 5,5 has u equal to v
      // and takes 14.
      ASSERT_EQ(px(x, y), (u == v || u == 7 - v) ? 14 : 3) << x << "," << y;
    }
  plat_setfillstyle(PLAT_EMPTY_FILL, 14);
  plat_bar(0, 0, 3, 3);
  EXPECT_EQ(px(5, 3), 3);
  EXPECT_EQ(px(8, 6), 3);
}

TEST_F(Canvas, BackgroundColourNeverRemapsAPaletteEntry) {
  plat_setbkcolor(2);
  plat_cleardevice();
  EXPECT_EQ(px(0, 0), 2);
  plat_setbkcolor(0);
  std::vector<std::uint32_t> f;
  int w = 0, h = 0;
  plat_compose_frame(f, w, h, false);
  EXPECT_EQ(f[0], 0x00AA00u);  // still green: the frame holds index 2
  // A palette change recolours the composed picture only: index 2 now shows as light grey, while
  // the frame still holds 2.
  plat_setpalette(2, 7);
  plat_compose_frame(f, w, h, false);
  EXPECT_EQ(f[0], 0xAAAAAAu);
  EXPECT_EQ(px(0, 0), 2);
}

TEST_F(Canvas, ClearingUsesTheBackgroundAndResetsThePosition) {
  plat_moveto(30, 40);
  plat_setbkcolor(6);
  plat_setviewport(10, 10, 19, 19);
  plat_moveto(3, 3);
  plat_clearviewport();
  EXPECT_EQ(plat_getx(), 0);
  // The viewport 10..19 by 10..19 holds 100 pixels, so the clear stayed inside it.
  EXPECT_EQ(count(6), 100);
  EXPECT_EQ(px(10, 10), 6);
  EXPECT_EQ(px(20, 20), 0);
  plat_moveto(3, 3);
  plat_cleardevice();
  EXPECT_EQ(count(6), 640 * 350);
  EXPECT_EQ(plat_getx(), 0);
  EXPECT_EQ(plat_gety(), 0);
}

TEST_F(Canvas, LinesIncludeBothEndsAndMoveTheCurrentPosition) {
  plat_setcolor(9);
  plat_line(10, 10, 20, 15);
  EXPECT_EQ(px(10, 10), 9);
  EXPECT_EQ(px(20, 15), 9);
  EXPECT_EQ(count(9), 11);  // one pixel per column on a shallow line
  // plat_line leaves the current position alone; plat_lineto and plat_linerel below move it to
  // their end point.
  EXPECT_EQ(plat_getx(), 0);
  plat_moveto(50, 50);
  plat_lineto(50, 60);
  EXPECT_EQ(plat_gety(), 60);
  plat_linerel(5, 0);
  EXPECT_EQ(plat_getx(), 55);
  plat_moverel(-5, -10);
  EXPECT_EQ(plat_getx(), 50);
  EXPECT_EQ(plat_gety(), 50);
  EXPECT_EQ(px(55, 60), 9);
  // The shallow line has 11 pixels, the vertical one from y 50 to 60 another 11. The last covers 6
  // but shares 50,60 with it, so it adds 5.
  EXPECT_EQ(count(9), 11 + 11 + 5);
  plat_setcolor(12);
  plat_rectangle(100, 100, 104, 102);
  EXPECT_EQ(count(12), 5 * 2 + 1 * 2);
  EXPECT_EQ(px(104, 102), 12);
  EXPECT_EQ(px(102, 101), 0);
}

TEST_F(Canvas, ArcIsTheUpperLeftQuarter) {
  plat_setcolor(4);
  // Angles run counter-clockwise from the right, as seen on the screen, although y grows
  // downwards.
  plat_arc(100, 100, 90, 180, 10);
  EXPECT_EQ(px(100, 90), 4);  // 90 degrees: straight up
  EXPECT_EQ(px(90, 100), 4);  // 180 degrees: to the left
  EXPECT_EQ(px(110, 100), 0);
  EXPECT_EQ(px(100, 110), 0);
  int n = 0;
  for (int y = 85; y <= 115; ++y)
    for (int x = 85; x <= 115; ++x)
      if (px(x, y) == 4) {
        ++n;
        EXPECT_LE(x, 100);
        EXPECT_LE(y, 100);
      }
  EXPECT_GT(n, 10);
}

TEST_F(Canvas, TextIsPlacedByItsTopLeftAndIsTransparent) {
  ground(1);
  plat_setcolor(14);
  plat_moveto(7, 7);
  plat_outtextxy(10, 20, "A\x06");
  EXPECT_EQ(plat_getx(), 7);
  for (int i = 0; i < 2; ++i) {
    const std::uint8_t* g = plat_glyph(i == 0 ? 'A' : 6);
    // Each glyph row is one byte with its leftmost pixel in the top bit, and characters stand 8
    // pixels apart. Clear bits must leave the ground's index 1.
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        ASSERT_EQ(px(10 + 8 * i + b, 20 + r), (g[r] & (0x80 >> b)) ? 14 : 1) << i << " " << r << " " << b;
  }
  EXPECT_EQ(count(14) + count(1), 640 * 350);
  plat_outtext("ab");
  // plat_outtext writes at the current position and moves it on by 8 per character, unlike
  // plat_outtextxy above, which left it at 7.
  EXPECT_EQ(plat_getx(), 7 + 16);
  EXPECT_EQ(plat_textwidth("Druk"), 32);
}

TEST_F(Canvas, TheFontHasEveryGlyphTheScreensUse) {
  auto blank = [](unsigned char c) {
    const std::uint8_t* g = plat_glyph(c);
    for (int r = 0; r < 8; ++r)
      if (g[r]) return false;
    return true;
  };
  EXPECT_TRUE(blank(0));
  EXPECT_TRUE(blank(' '));
  for (int c : {3, 4, 5, 6, 24, 25, 95, int('.'), int(','), int('A'), int('Z'), int('0'), 155, 157, 175}) EXPECT_FALSE(blank(static_cast<unsigned char>(c))) << c;
  // Code 219 is a solid 8 by 8 block, which is why other tests print "\xDB" when they need text
  // that surely sets its top-left pixel.
  for (int r = 0; r < 8; ++r) EXPECT_EQ(plat_glyph(219)[r], 0xFF);
  // The console font has other letters at 155, 157 and 175; the layer draws its own.
  EXPECT_EQ(plat_glyph(175)[2], 0x66);
  EXPECT_NE(std::vector<int>(plat_glyph(3), plat_glyph(3) + 8), std::vector<int>(plat_glyph(4), plat_glyph(4) + 8));
}

TEST_F(Canvas, ARowPutBackOneCardToTheLeft) {
  for (int x = 0; x < 100; ++x)
    for (int y = 0; y < 22; ++y) plat_putpixel(100 + x, 200 + y, (x * 7 + y * 3) % 16);
  const std::vector<std::uint8_t> before = plat_canvas_snapshot();
  EXPECT_EQ(plat_imagesize(113, 200, 199, 221), 87u * 22u + 4u);
  {
    const PlatImage row = plat_getimage(113, 200, 199, 221);
    ASSERT_EQ(row.w, 87);
    ASSERT_EQ(row.h, 22);
    EXPECT_EQ(row.px[0], before[200 * 640 + 113]);
    // Source x 113..199 and target x 100..186 overlap, so the saved image must be a copy that does
    // not change as the frame is overwritten.
    plat_putimage(100, 200, row);
  }
  for (int y = 200; y < 222; ++y)
    for (int x = 100; x < 187; ++x) ASSERT_EQ(px(x, y), before[std::size_t(y) * 640 + std::size_t(x + 13)]);
  EXPECT_EQ(px(190, 205), before[205 * 640 + 190]);  // the part not covered stays
}

TEST_F(Canvas, SavedImagesAreViewportRelativeAndClipped) {
  plat_setcolor(5);
  plat_bar(0, 0, 9, 9);
  plat_setfillstyle(PLAT_SOLID_FILL, 5);
  plat_bar(0, 0, 9, 9);
  const PlatImage img = plat_getimage(-5, -5, 9, 9);  // partly off the frame: those pixels read 0
  EXPECT_EQ(img.px[0], 0);
  // The image begins at -5,-5, so its pixel 5,5 is frame pixel 0,0, the first one the bar painted.
  EXPECT_EQ(img.px[std::size_t(5 * img.w + 5)], 5);
  plat_putpixel(629, 339, 8);
  plat_setviewport(630, 340, 639, 349);
  // Image pixel 5,5 falls on the viewport's corner at frame 630,340. The 8 at 629,339 lies one
  // step outside and would become 0 if the clipping were off by one.
  plat_putimage(-5, -5, img);  // clipped by the viewport and the frame's corner
  // Adding the image's 15 pixels to INT_MAX - 3 does not fit in an int, so the clipping must cope
  // with such positions and draw nothing.
  plat_putimage(INT_MAX - 3, INT_MIN + 3, img);
  EXPECT_EQ(px(630, 340), 5);
  EXPECT_EQ(px(639, 349), 5);
  EXPECT_EQ(px(629, 339), 8);
  EXPECT_EQ(plat_getimage(5, 5, 4, 4).w, 0);  // an inverted rectangle saves nothing
  EXPECT_EQ(plat_getimage(0, 0, INT_MAX, 10).w, 0);
  EXPECT_EQ(plat_imagesize(0, 0, INT_MAX, 10), 0u);
}

TEST_F(Canvas, EveryPrimitiveClipsAtAndBeyondEveryEdge) {
  const int far[] = {-1, 0, 639, 640, 349, 350, -100000, 100000, INT_MIN, INT_MAX};
  plat_setfillstyle(PLAT_SOLID_FILL, 3);
  for (int a : far)
    for (int b : far) {
      plat_setcolor(7);
      plat_putpixel(a, b, 7);
      plat_line(a, b, b, a);
      plat_line(0, 0, a, b);
      plat_rectangle(a, b, 320, 175);
      plat_bar(a, b, a, b);
      plat_outtextxy(a, b, "Xy");
      plat_moveto(a, b);
      plat_outtext("\xDB");
      plat_arc(a, b, 0, 360, 10);
      // The x passed is off the frame in each round: a itself when it is outside 0..639, otherwise
      // -1. The answer must be 0 whatever b is.
      EXPECT_EQ(plat_getpixel(a < 0 || a > 639 ? a : -1, b), 0);
    }
  plat_cleardevice();
  plat_setcolor(7);
  plat_line(-1000, 10, 1000, 10);
  // The distance between these ends exceeds an int, yet the visible part must still be the full
  // row.
  plat_line(INT_MIN, 20, INT_MAX, 20);
  for (int x = 0; x < 640; ++x) {
    ASSERT_EQ(px(x, 10), 7);
    ASSERT_EQ(px(x, 20), 7);
  }
  EXPECT_EQ(count(7), 2 * 640);
  plat_bar(-10, -10, 5, 5);
  // Only x 0..5 by y 0..5 is on the frame, 36 pixels. The next bar adds x 630..639 by y 345..349,
  // 50 more.
  EXPECT_EQ(count(3), 36);
  plat_bar(630, 345, 700, 400);
  EXPECT_EQ(count(3), 36 + 10 * 5);
}

TEST_F(Canvas, TheViewportClipsAndOffsets) {
  plat_setviewport(100, 100, 199, 149);
  plat_setfillstyle(PLAT_SOLID_FILL, 9);
  plat_bar(-50, -50, 500, 500);
  EXPECT_EQ(count(9), 100 * 50);
  plat_putpixel(0, 0, 12);
  EXPECT_EQ(px(100, 100), 12);
  EXPECT_EQ(plat_getpixel(0, 0), 12);
  EXPECT_EQ(plat_getpixel(100, 0), 0);  // outside the viewport
  plat_putpixel(100, 0, 12);
  EXPECT_EQ(px(200, 100), 0);
  plat_setviewport(0, 300, 639, 479);  // reaches below the 350-line frame
  plat_bar(0, 0, 639, 179);
  EXPECT_EQ(px(0, 349), 9);
  plat_outtextxy(10, 100, "\xDB");  // row 400: off the frame, nothing happens
  plat_setviewport(5, 5, 4, 4);      // refused: the viewport stays
  plat_putpixel(1, 1, 13);
  // With the refused call ignored, the origin is still 0,300, so 1,1 lands on frame row 301.
  EXPECT_EQ(px(1, 301), 13);
}

TEST_F(Canvas, ThePointerIsDrawnOverThePictureOnly) {
  plat_setbkcolor(2);
  plat_cleardevice();
  plat_mouse_setpos(100, 100);
  plat_mouse_show();
  std::vector<std::uint32_t> f;
  int w = 0, h = 0;
  // The last argument asks for the pointer. It is painted into the composed copy only, so px,
  // plat_getpixel and saved images still see index 2.
  plat_compose_frame(f, w, h, true);
  EXPECT_EQ(f[100 * 640 + 100], 0x000000u);  // the arrow's tip
  EXPECT_EQ(f[105 * 640 + 102], 0xFFFFFFu);
  EXPECT_EQ(px(100, 100), 2);
  EXPECT_EQ(plat_getpixel(102, 105), 2);
  const PlatImage under = plat_getimage(100, 100, 110, 110);
  for (auto v : under.px) EXPECT_EQ(v, 2);
  plat_mouse_hide();
  plat_compose_frame(f, w, h, true);
  EXPECT_EQ(f[100 * 640 + 100], 0x00AA00u);
}

TEST_F(Canvas, PngOfTheFrameReadsBackThroughThePalette) {
  plat_setpalette(1, 14);
  plat_putpixel(3, 4, 1);
  plat_putpixel(639, 349, 15);
  const std::string path = std::string(ZELVORA_BINARY_DIR) + "/platform_canvas_test.png";
  ASSERT_TRUE(plat_write_png(path));
  png_image img{};
  // libpng's simplified reader needs the version set before the read begins, and the format chosen
  // before PNG_IMAGE_SIZE is used to size the buffer.
  img.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&img, path.c_str()));
  img.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(img));
  ASSERT_TRUE(png_image_finish_read(&img, nullptr, rgb.data(), 0, nullptr));
  EXPECT_EQ(img.width, 640u);
  EXPECT_EQ(img.height, 350u);
  const std::size_t a = (4 * 640 + 3) * 3, b = (349 * 640 + 639) * 3;
  // Index 1 was mapped to colour 14, so the file must hold yellow, FF FF 55, and not the default
  // colour of index 1.
  EXPECT_EQ(rgb[a], 0xFF);
  EXPECT_EQ(rgb[a + 1], 0xFF);
  EXPECT_EQ(rgb[a + 2], 0x55);
  EXPECT_EQ(rgb[b], 0xFF);
  EXPECT_EQ(rgb[0], 0);
  std::remove(path.c_str());
}

}  // namespace
