// The drawing surface: a frame of palette indexes 0..15, 640 pixels wide and
// 350 high (480 with the diagnostic display), and the primitives the screens
// draw with. Coordinates are pixels, x right, y down, relative to the current
// viewport; every primitive clips to the viewport and the frame, for any
// coordinates. The window (or the headless back end) shows the frame as it is.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

enum : int { PLAT_EMPTY_FILL = 0, PLAT_SOLID_FILL = 1, PLAT_XHATCH_FILL = 10 };
enum : int { PLAT_SOLID_LINE = 0, PLAT_NORM_WIDTH = 1 };
enum : int { PLAT_COPY_PUT = 0 };
enum : int { PLAT_DEFAULT_FONT = 0, PLAT_HORIZ_DIR = 0 };

// Drawing on (the default) or off. Off, no frame is kept and every drawing call
// returns at once: the state setters too, so the state reads as just opened;
// pixel queries answer as a blank frame (index 0), saved images are blank; the
// frame's size and whether it is open are still kept. Switching either way
// leaves a blank frame with the state as just opened. For runs nobody sees.
void plat_set_drawing(bool on);
bool plat_drawing();

// Opens the frame (the window shows it) with the given height, 350 or 480, and
// resets colours, palette, viewport and current position; the frame is index 0.
void plat_initgraph(int height = 350);
void plat_closegraph();

int plat_getmaxx();           // 639
int plat_getmaxy();           // 349, also on the 480-line frame (the layout keeps 350 lines)
int plat_canvas_width();      // 640
int plat_canvas_height();     // 350 or 480

void plat_setcolor(int c);
int plat_getcolor();
void plat_setbkcolor(int c);  // the index clearing, EMPTY fill and hatch gaps use; no palette change
int plat_getbkcolor();
void plat_setpalette(int entry, int colour);  // entry shows standard colour 0..15
void plat_setfillstyle(int style, int c);
void plat_setlinestyle(int style, unsigned pattern, int thickness);  // solid, width 1 only
void plat_settextstyle(int font, int direction, int size);           // the 8 x 8 font only

// Clipping is always on. On the 480-line frame the layout's whole screen
// (0, 0, 639, 349) is taken as the whole frame, down to line 479.
void plat_setviewport(int x1, int y1, int x2, int y2, bool clip = true);
void plat_clearviewport();
void plat_cleardevice();

void plat_putpixel(int x, int y, int c);
int plat_getpixel(int x, int y);  // 0 outside the viewport
void plat_moveto(int x, int y);
void plat_moverel(int dx, int dy);
int plat_getx();
int plat_gety();
void plat_line(int x1, int y1, int x2, int y2);
void plat_lineto(int x, int y);
void plat_linerel(int dx, int dy);
void plat_rectangle(int x1, int y1, int x2, int y2);
void plat_bar(int x1, int y1, int x2, int y2);
void plat_floodfill(int x, int y, int border);
void plat_arc(int x, int y, int start, int end, int r);

void plat_outtextxy(int x, int y, const std::string& s);
void plat_outtext(const std::string& s);
int plat_textwidth(const std::string& s);
int plat_textheight(const std::string& s);

// A saved rectangle of the frame; freed with the object on every path.
struct PlatImage {
  int w = 0;
  int h = 0;
  std::vector<std::uint8_t> px;
};
unsigned plat_imagesize(int x1, int y1, int x2, int y2);
PlatImage plat_getimage(int x1, int y1, int x2, int y2);
void plat_putimage(int x, int y, const PlatImage& img, int op = PLAT_COPY_PUT);

// Whole-frame access for tests and the back ends: absolute pixels, no viewport.
int plat_canvas_pixel(int x, int y);                  // 0 outside the frame
std::vector<std::uint8_t> plat_canvas_snapshot();      // the indexes, row by row
// The frame as 0xRRGGBB through the palette, with the mouse pointer drawn over
// it when asked and shown; the frame itself never holds the pointer.
void plat_compose_frame(std::vector<std::uint32_t>& out, int& w, int& h, bool with_pointer);
bool plat_write_png(const std::string& path);          // the frame through the palette
