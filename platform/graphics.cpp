/*
 * Draws into one shared frame of palette indexes and turns it into RGB for the window or a PNG.
 * Drawing calls return early while drawing is off, take a lock, add the viewport's corner to their
 * coordinates and pass 64-bit absolute values to helpers that clip and store. Draw is the lock for
 * changes to the picture, and Lock the one for reads and for state that shows nothing by itself.
 * The mutex is not recursive, so helpers that take a Canvas& rely on the caller's lock. Colours
 * become RGB only in plat_compose_frame.
 */
#include "platform/graphics.h"

#include <png.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <mutex>

#include "platform/core.h"
#include "platform/font.h"

namespace plat_core {

std::atomic<int> frame_w{640}, frame_h{350};
std::atomic<bool> drawing{true};

std::uint32_t standard_rgb(int n) {
  static constexpr std::uint32_t kStandard[16] = {
      0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
      0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
  // The mask wraps any number into the table: 17 gives entry 1.
  return kStandard[n & 15];
}

Canvas& canvas() {
  // One guarded static instead of a call_once on every drawing call.
  struct Opened {
    // The reset runs inside the static's construction, when no other thread can reach the canvas
    // yet, so it needs no lock.
    Canvas c;
    Opened() { canvas_reset(c, 350); }
  };
  static Opened o;
  return o.c;
}

// Any height but 480 gives 350 lines. open and version are left alone; callers change them.
void canvas_reset(Canvas& c, int height) {
  c.w = 640;
  c.h = height == 480 ? 480 : 350;
  frame_w = c.w;
  frame_h = c.h;
  // Reads the drawing flag, so a caller that switches it must do so before the reset.
  if (drawing.load(std::memory_order_relaxed))
    c.px.assign(std::size_t(c.w) * std::size_t(c.h), 0);
  else
    std::vector<std::uint8_t>().swap(c.px);  // no frame is kept
  // Dropped because the frame's size may change; the next flood fill sees the mismatch and builds
  // the marks anew.
  std::vector<std::uint8_t>().swap(c.seen);
  for (int i = 0; i < 16; ++i) c.pal[i] = std::uint8_t(i);
  c.colour = 15;
  c.bk = 0;
  c.fillstyle = PLAT_SOLID_FILL;
  c.fillcolour = 15;
  c.vx1 = 0;
  c.vy1 = 0;
  c.vx2 = c.w - 1;
  c.vy2 = c.h - 1;
  c.cx = 0;
  c.cy = 0;
  c.linestyle = PLAT_SOLID_LINE;
  c.linethick = PLAT_NORM_WIDTH;
}

}  // namespace plat_core

namespace {

using plat_core::Canvas;
using i64 = long long;

// Drawing switched off: every call returns at once, before any lock.
bool blank() { return !plat_core::drawing.load(std::memory_order_relaxed); }

struct Lock {
  Canvas& c = plat_core::canvas();
  std::lock_guard<std::mutex> g{c.m};
};

// A lock for a change of the picture: the window's thread, which sleeps while
// nothing changes, is woken once the lock is let go.
struct Draw {
  Canvas& c = plat_core::canvas();
  // A unique_lock, because the destructor must let go before wake; the woken thread would
  // otherwise run into the lock still held. The version rises under the lock, even if clipping
  // left no pixel changed.
  std::unique_lock<std::mutex> g{c.m};
  ~Draw() {
    ++c.version;
    g.unlock();
    plat_core::wake();
  }
};

// The drawable rectangle: the viewport cut to the frame. Empty when x1 > x2.
struct Clip {
  int x1, y1, x2, y2;
};
// plat_setviewport accepts right and bottom edges beyond the frame; a vx2 of 1000 is cut to 639
// here, which keeps the pixel indexes in range.
Clip clip_of(const Canvas& c) {
  return {std::max(c.vx1, 0), std::max(c.vy1, 0), std::min(c.vx2, c.w - 1), std::min(c.vy2, c.h - 1)};
}
bool inside(const Clip& k, i64 x, i64 y) { return x >= k.x1 && x <= k.x2 && y >= k.y1 && y <= k.y2; }

// The colour a fill puts at an absolute pixel; the hatch is anchored at the frame's origin.
std::uint8_t fill_at(const Canvas& c, int x, int y) {
  switch (c.fillstyle) {
    case PLAT_EMPTY_FILL:
      return std::uint8_t(c.bk);
    case PLAT_XHATCH_FILL: {
      // The two diagonals of each 8 x 8 tile take the fill colour: (1,1) and (1,6) do, (1,2) gets
      // the background.
      const int u = x & 7, v = y & 7;
      return std::uint8_t(u == v || u == 7 - v ? c.fillcolour : c.bk);
    }
    default:
      return std::uint8_t(c.fillcolour);
  }
}

// The clip test is what keeps the index inside px, so k must come from clip_of for the same
// canvas.
void put_abs(Canvas& c, const Clip& k, i64 x, i64 y, int col) {
  if (inside(k, x, y)) c.px[std::size_t(y) * std::size_t(c.w) + std::size_t(x)] = std::uint8_t(col & 15);
}

// Corners may come in any order and both ends are filled: columns 10 to 12 are three pixels, hence
// the + 1 where std::fill ends. With pattern set, the fill style decides and col is ignored.
void fill_rect_abs(Canvas& c, const Clip& k, i64 x1, i64 y1, i64 x2, i64 y2, bool pattern, int col) {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const i64 ax = std::max<i64>(x1, k.x1), bx = std::min<i64>(x2, k.x2);
  const i64 ay = std::max<i64>(y1, k.y1), by = std::min<i64>(y2, k.y2);
  if (ax > bx || ay > by) return;
  const bool hatch = pattern && c.fillstyle == PLAT_XHATCH_FILL;
  // Solid and empty fills are one colour: whole rows at once.
  const std::uint8_t one = pattern ? fill_at(c, 0, 0) : std::uint8_t(col & 15);
  for (i64 y = ay; y <= by; ++y) {
    std::uint8_t* row = c.px.data() + std::size_t(y) * std::size_t(c.w);
    if (hatch)
      for (i64 x = ax; x <= bx; ++x) row[x] = fill_at(c, int(x), int(y));
    else
      std::fill(row + ax, row + bx + 1, one);
  }
}

// Cuts a segment to the square |x|, |y| <= lim (Liang-Barsky); false when nothing is left.
bool cut_segment(i64& x1, i64& y1, i64& x2, i64& y2, double lim) {
  // t runs from 0 at the first end to 1 at the second, and t0 to t1 is the part kept. A negative p
  // enters through that side and raises t0, a positive one leaves and lowers t1. For (-3,0) to
  // (3,0) with lim 2, t0 is 1/6 and t1 is 5/6, which gives (-2,0) to (2,0).
  double t0 = 0, t1 = 1;
  const double dx = double(x2 - x1), dy = double(y2 - y1);
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {double(x1) + lim, lim - double(x1), double(y1) + lim, lim - double(y1)};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side: it lies wholly beyond it, or the side sets no limit.
    // This also avoids dividing by zero.
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  // Both new ends are measured from the old start, so it is saved before x1 and y1 are
  // overwritten.
  const double ox = double(x1), oy = double(y1);
  x1 = i64(std::llround(ox + t0 * dx));
  y1 = i64(std::llround(oy + t0 * dy));
  x2 = i64(std::llround(ox + t1 * dx));
  y2 = i64(std::llround(oy + t1 * dy));
  return true;
}

// Bresenham, both ends included; absolute coordinates of any size.
void line_abs(Canvas& c, const Clip& k, i64 x1, i64 y1, i64 x2, i64 y2) {
  if (k.x1 > k.x2 || k.y1 > k.y2) return;
  // Both ends beyond the same side of the clip: nothing can show, so the pixel loop is skipped.
  if (std::max(x1, x2) < k.x1 || std::min(x1, x2) > k.x2 || std::max(y1, y2) < k.y1 ||
      std::min(y1, y2) > k.y2)
    return;
  constexpr i64 kFar = i64(1) << 20;  // beyond this a segment is cut first, so no loop runs long
  if (std::llabs(x1) > kFar || std::llabs(x2) > kFar || std::llabs(y1) > kFar || std::llabs(y2) > kFar) {
    if (!cut_segment(x1, y1, x2, y2, double(kFar))) return;
  }
  // dy is kept negative, so one error term serves all slopes. From (0,0) to (3,1), err starts at 2
  // and the pixels are (0,0), (1,0), (2,1) and (3,1).
  const i64 dx = std::llabs(x2 - x1), dy = -std::llabs(y2 - y1);
  const i64 sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  i64 err = dx + dy;
  for (;;) {
    put_abs(c, k, x1, y1, c.colour);
    // Tested after the pixel is put, so a line of no length still draws one.
    if (x1 == x2 && y1 == y2) break;
    // Taken once, so that both tests judge the same error; when both hold, the step is diagonal.
    const i64 e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// Only the set bits of a glyph are drawn, so the picture shows through between the strokes.
void text_abs(Canvas& c, const Clip& k, i64 x, i64 y, const std::string& s) {
  for (unsigned char ch : s) {
    const std::uint8_t* g = plat_glyph(ch);
    for (int r = 0; r < 8; ++r)
      for (int b = 0; b < 8; ++b)
        if (g[r] & (0x80 >> b)) put_abs(c, k, x + b, y + r, c.colour);
    x += 8;
  }
}

// The current position saturates rather than overflowing.
int sat(i64 v) { return int(std::clamp<i64>(v, INT_MIN, INT_MAX)); }

// Widened before the addition, so that a coordinate near INT_MAX cannot overflow.
i64 ax_of(const Canvas& c, int x) { return i64(c.vx1) + x; }
i64 ay_of(const Canvas& c, int y) { return i64(c.vy1) + y; }

}  // namespace

void plat_set_drawing(bool on) {
  Draw l;
  // No change keeps the picture; a real switch clears it and resets the drawing state at the same
  // height.
  if (on == plat_core::drawing.load()) return;
  plat_core::drawing = on;
  plat_core::canvas_reset(l.c, l.c.h);
}

bool plat_drawing() { return !blank(); }

// Does not test whether drawing is on: the size and the open mark are set even when no frame is
// kept.
void plat_initgraph(int height) {
  Draw l;
  plat_core::canvas_reset(l.c, height);
  l.c.open = true;
}

void plat_closegraph() {
  Draw l;
  l.c.open = false;
}

int plat_getmaxx() {
  Lock l;
  return l.c.w - 1;
}
int plat_getmaxy() {
  Lock l;
  // The 480-line frame still reports 349 here; plat_canvas_height gives the real height.
  return std::min(l.c.h, 350) - 1;
}
int plat_canvas_width() {
  Lock l;
  return l.c.w;
}
int plat_canvas_height() {
  Lock l;
  return l.c.h;
}

void plat_setcolor(int c) {
  if (blank()) return;
  // The new colour affects only later drawing, so the window's thread need not be woken.
  Lock l;
  l.c.colour = c & 15;
}
int plat_getcolor() {
  Lock l;
  return l.c.colour;
}
void plat_setbkcolor(int c) {
  if (blank()) return;
  Lock l;
  l.c.bk = c & 15;
}
int plat_getbkcolor() {
  Lock l;
  return l.c.bk;
}
void plat_setpalette(int entry, int colour) {
  if (blank()) return;
  // Out-of-range values are refused here, not wrapped as in plat_setcolor.
  if (entry < 0 || entry > 15 || colour < 0 || colour > 15) return;
  // The frame stores entries, so pixels already drawn change colour too and the window must
  // redraw.
  Draw l;
  l.c.pal[entry] = std::uint8_t(colour);
}
void plat_setfillstyle(int style, int c) {
  if (blank()) return;
  // An unknown style leaves the colour unchanged as well as the style.
  if (style != PLAT_EMPTY_FILL && style != PLAT_SOLID_FILL && style != PLAT_XHATCH_FILL) return;
  Lock l;
  l.c.fillstyle = style;
  l.c.fillcolour = c & 15;
}
void plat_setlinestyle(int style, unsigned, int thickness) {
  if (blank()) return;
  Lock l;
  l.c.linestyle = style;
  l.c.linethick = thickness;
}
void plat_settextstyle(int, int, int) {}

void plat_setviewport(int x1, int y1, int x2, int y2, bool) {
  if (blank()) return;
  // A refused rectangle leaves the old viewport and the current position in place.
  if (x1 < 0 || y1 < 0 || x1 > x2 || y1 > y2) return;
  Lock l;
  l.c.vx1 = x1;
  l.c.vy1 = y1;
  l.c.vx2 = x2;
  l.c.vy2 = y2;
  // The whole screen of the 350-line layout is the whole frame on the 480-line
  // one, so the diagnostic panels drawn after it show in the extra rows.
  if (x1 == 0 && y1 == 0 && x2 == l.c.w - 1 && y2 == 349 && l.c.h > 350) l.c.vy2 = l.c.h - 1;
  // The position is relative to the viewport, so it restarts at the new corner.
  l.c.cx = 0;
  l.c.cy = 0;
}

void plat_clearviewport() {
  if (blank()) return;
  Draw l;
  const Clip k = clip_of(l.c);
  // With pattern false the background colour is used whatever the fill style.
  fill_rect_abs(l.c, k, k.x1, k.y1, k.x2, k.y2, false, l.c.bk);
  l.c.cx = 0;
  l.c.cy = 0;
}

void plat_cleardevice() {
  if (blank()) return;
  Draw l;
  // Clears the whole frame, beyond the viewport too, and leaves the viewport as set.
  std::fill(l.c.px.begin(), l.c.px.end(), std::uint8_t(l.c.bk));
  l.c.cx = 0;
  l.c.cy = 0;
}

void plat_putpixel(int x, int y, int col) {
  if (blank()) return;
  Draw l;
  put_abs(l.c, clip_of(l.c), ax_of(l.c, x), ay_of(l.c, y), col);
}

int plat_getpixel(int x, int y) {
  if (blank()) return 0;
  Lock l;
  const i64 ax = ax_of(l.c, x), ay = ay_of(l.c, y);
  // Outside the viewport the answer is 0, the same as for a pixel of index 0.
  if (!inside(clip_of(l.c), ax, ay)) return 0;
  return l.c.px[std::size_t(ay) * std::size_t(l.c.w) + std::size_t(ax)];
}

void plat_moveto(int x, int y) {
  if (blank()) return;
  Lock l;
  l.c.cx = x;
  l.c.cy = y;
}
void plat_moverel(int dx, int dy) {
  if (blank()) return;
  Lock l;
  l.c.cx = sat(i64(l.c.cx) + dx);
  l.c.cy = sat(i64(l.c.cy) + dy);
}
int plat_getx() {
  Lock l;
  return l.c.cx;
}
int plat_gety() {
  Lock l;
  return l.c.cy;
}

void plat_line(int x1, int y1, int x2, int y2) {
  if (blank()) return;
  Draw l;
  line_abs(l.c, clip_of(l.c), ax_of(l.c, x1), ay_of(l.c, y1), ax_of(l.c, x2), ay_of(l.c, y2));
}
void plat_lineto(int x, int y) {
  if (blank()) return;
  Draw l;
  line_abs(l.c, clip_of(l.c), ax_of(l.c, l.c.cx), ay_of(l.c, l.c.cy), ax_of(l.c, x), ay_of(l.c, y));
  // The position moves to the end even when the line was clipped away.
  l.c.cx = x;
  l.c.cy = y;
}
void plat_linerel(int dx, int dy) {
  if (blank()) return;
  Draw l;
  // Saturated before drawing, so the line ends exactly where the position is left.
  const int x = sat(i64(l.c.cx) + dx), y = sat(i64(l.c.cy) + dy);
  line_abs(l.c, clip_of(l.c), ax_of(l.c, l.c.cx), ay_of(l.c, l.c.cy), ax_of(l.c, x), ay_of(l.c, y));
  l.c.cx = x;
  l.c.cy = y;
}

void plat_rectangle(int x1, int y1, int x2, int y2) {
  if (blank()) return;
  Draw l;
  const Clip k = clip_of(l.c);
  const i64 a = ax_of(l.c, x1), b = ay_of(l.c, y1), p = ax_of(l.c, x2), q = ay_of(l.c, y2);
  line_abs(l.c, k, a, b, p, b);
  line_abs(l.c, k, p, b, p, q);
  line_abs(l.c, k, p, q, a, q);
  line_abs(l.c, k, a, q, a, b);
}

void plat_bar(int x1, int y1, int x2, int y2) {
  if (blank()) return;
  Draw l;
  // The final 0 is a placeholder: with pattern set, the colour comes from the fill style.
  fill_rect_abs(l.c, clip_of(l.c), ax_of(l.c, x1), ay_of(l.c, y1), ax_of(l.c, x2), ay_of(l.c, y2), true, 0);
}

// Every pixel 4-connected to the seed whose index is not the border, inside the
// clip. Visited pixels are marked apart from the frame, because the fill colour
// may equal the border or already lie inside the region; an explicit queue
// replaces recursion.
void plat_floodfill(int x, int y, int border) {
  if (blank()) return;
  Draw l;
  Canvas& c = l.c;
  const Clip k = clip_of(c);
  const i64 sx = ax_of(c, x), sy = ay_of(c, y);
  if (!inside(k, sx, sy)) return;
  const std::size_t w = std::size_t(c.w);
  const std::uint8_t edge = std::uint8_t(border & 15);
  if (c.px[std::size_t(sy) * w + std::size_t(sx)] == edge) return;
  // The marks and the queue are the canvas's own, so a fill neither allocates
  // nor clears a whole frame: only the pixels reached are marked and unmarked.
  std::vector<std::uint8_t>& seen = c.seen;
  // True on the first fill after a reset; later fills reuse the zeroed marks.
  if (seen.size() != c.px.size()) seen.assign(c.px.size(), 0);
  std::vector<int>& reached = c.reached;
  reached.clear();
  // Marks a pixel when it is queued, not when it is taken out, so each enters the list once
  // however many neighbours reach it.
  auto visit = [&](int px, int py) {
    if (px < k.x1 || px > k.x2 || py < k.y1 || py > k.y2) return;
    const std::size_t i = std::size_t(py) * w + std::size_t(px);
    if (seen[i] || c.px[i] == edge) return;
    seen[i] = 1;
    reached.push_back(int(i));
  };
  visit(int(sx), int(sy));
  // Walks by index because visit appends to the same vector and may move its storage, which would
  // break iterators.
  for (std::size_t next = 0; next < reached.size(); ++next) {
    const int i = reached[next];
    const int px = i % int(w), py = i / int(w);
    visit(px - 1, py);
    visit(px + 1, py);
    visit(px, py - 1);
    visit(px, py + 1);
  }
  // The finished queue is also the list of pixels to paint; unmarking them here restores the
  // all-zero state the next fill relies on.
  for (const int i : reached) {
    c.px[std::size_t(i)] = fill_at(c, i % int(w), i / int(w));
    seen[std::size_t(i)] = 0;
  }
}

// The pixels of a midpoint circle whose angle (degrees counter-clockwise from
// 3 o'clock, as seen on the screen) lies between start and end.
void plat_arc(int x, int y, int start, int end, int r) {
  if (r < 0 || r > 32767 || blank()) return;  // beyond 16-bit radii nothing could show
  Draw l;
  const Clip k = clip_of(l.c);
  const i64 cx = ax_of(l.c, x), cy = ay_of(l.c, y);
  // The circle's bounding box misses the clip, so the walk around it is skipped.
  if (cx + r < k.x1 || cx - r > k.x2 || cy + r < k.y1 || cy - r > k.y2) return;
  double a0 = std::fmod(double(start), 360.0);
  if (a0 < 0) a0 += 360;
  double a1 = std::fmod(double(end), 360.0);
  if (a1 < 0) a1 += 360;
  // An arc through 0 degrees gets an end above 360: 300 to 30 becomes 300 to 390, and a pixel at
  // 10 degrees matches as 370. Equal angles give the whole circle.
  if (a1 <= a0) a1 += 360;
  // Taken from the raw angles, because the reduction loses whole turns: 0 to 400 would shrink to 0
  // to 40.
  const bool full = i64(end) - start >= 360 || i64(end) - start <= -360;
  auto plot = [&](int dx, int dy) {
    // Rows grow downwards on the screen, so dy is negated to make angles run counter-clockwise.
    double a = std::atan2(double(-dy), double(dx)) * 180.0 / M_PI;
    if (a < 0) a += 360;
    const double eps = 1e-9;
    const bool in = full || (a >= a0 - eps && a <= a1 + eps) || (a + 360 >= a0 - eps && a + 360 <= a1 + eps);
    if (in) put_abs(l.c, k, cx + dx, cy + dy, l.c.colour);
  };
  // Walks one octant and mirrors it eight ways, while err decides when px steps inwards. Radius 3
  // visits (3,0), (3,1) and (2,2), then stops because py has passed px.
  int px = r, py = 0, err = 1 - r;
  while (px >= py) {
    plot(px, py);
    plot(py, px);
    plot(-py, px);
    plot(-px, py);
    plot(-px, -py);
    plot(-py, -px);
    plot(py, -px);
    plot(px, -py);
    ++py;
    if (err < 0) {
      err += 2 * py + 1;
    } else {
      --px;
      err += 2 * (py - px) + 1;
    }
  }
}

void plat_outtextxy(int x, int y, const std::string& s) {
  if (blank()) return;
  Draw l;
  text_abs(l.c, clip_of(l.c), ax_of(l.c, x), ay_of(l.c, y), s);
}
void plat_outtext(const std::string& s) {
  if (blank()) return;
  Draw l;
  text_abs(l.c, clip_of(l.c), ax_of(l.c, l.c.cx), ay_of(l.c, l.c.cy), s);
  // Moves 8 pixels for each byte, clipped or not, so successive calls continue the line.
  l.c.cx = sat(i64(l.c.cx) + 8 * i64(s.size()));
}
int plat_textwidth(const std::string& s) { return 8 * int(s.size()); }
int plat_textheight(const std::string&) { return 8; }

namespace {
// Larger rectangles are refused: nothing on a 640-pixel frame needs them.
constexpr int kMaxImageSide = 4096;
bool image_dims(int x1, int y1, int x2, int y2, int& w, int& h) {
  // Both ends count, so 10 to 19 is 10 wide. Computed in 64 bits, since the difference of two ints
  // may not fit in one.
  const i64 ww = i64(x2) - x1 + 1, hh = i64(y2) - y1 + 1;
  if (ww <= 0 || hh <= 0 || ww > kMaxImageSide || hh > kMaxImageSide) return false;
  w = int(ww);
  h = int(hh);
  return true;
}
}  // namespace

unsigned plat_imagesize(int x1, int y1, int x2, int y2) {
  int w = 0, h = 0;
  if (!image_dims(x1, y1, x2, y2, w, h)) return 0;
  // A 10 x 10 image gives 104, and the limit on the sides keeps the product within unsigned.
  return unsigned(w) * unsigned(h) + 4;
}

PlatImage plat_getimage(int x1, int y1, int x2, int y2) {
  PlatImage img;
  int w = 0, h = 0;
  if (!image_dims(x1, y1, x2, y2, w, h)) return img;
  img.w = w;
  img.h = h;
  // Zeroed first, so pixels off the frame, or the whole image while drawing is off, read as index
  // 0.
  img.px.assign(std::size_t(w) * std::size_t(h), 0);
  if (blank()) return img;
  Lock l;
  const i64 ox = ax_of(l.c, x1), oy = ay_of(l.c, y1);
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      const i64 x = ox + i, y = oy + j;
      // Tested against the frame and not the viewport, so pixels outside the viewport are captured
      // too; plat_putimage does clip to it.
      if (x >= 0 && x < l.c.w && y >= 0 && y < l.c.h)
        img.px[std::size_t(j) * std::size_t(w) + std::size_t(i)] =
            l.c.px[std::size_t(y) * std::size_t(l.c.w) + std::size_t(x)];
    }
  return img;
}

void plat_putimage(int x, int y, const PlatImage& img, int) {
  if (blank()) return;
  // The pixel count must match the sides, or the copy below would read past the end of px.
  if (img.w <= 0 || img.h <= 0 || img.px.size() != std::size_t(img.w) * std::size_t(img.h)) return;
  Draw l;
  const Clip k = clip_of(l.c);
  const i64 ox = ax_of(l.c, x), oy = ay_of(l.c, y);
  for (int j = 0; j < img.h; ++j)
    for (int i = 0; i < img.w; ++i)
      put_abs(l.c, k, ox + i, oy + j, img.px[std::size_t(j) * std::size_t(img.w) + std::size_t(i)]);
}

// Takes absolute canvas coordinates and ignores the viewport, unlike plat_getpixel.
int plat_canvas_pixel(int x, int y) {
  Lock l;
  if (x < 0 || y < 0 || x >= l.c.w || y >= l.c.h || l.c.px.empty()) return 0;
  return l.c.px[std::size_t(y) * std::size_t(l.c.w) + std::size_t(x)];
}

std::vector<std::uint8_t> plat_canvas_snapshot() {
  Lock l;
  // Keeps the result at width times height, so callers can index it even while no frame is kept.
  if (l.c.px.empty()) return std::vector<std::uint8_t>(std::size_t(l.c.w) * std::size_t(l.c.h), 0);
  return l.c.px;
}

namespace {
// The pointer: an arrow with its tip at the pointer position.
constexpr const char* kArrow[] = {
    "B..........", "BB.........", "BWB........", "BWWB.......", "BWWWB......", "BWWWWB.....",
    "BWWWWWB....", "BWWWWWWB...", "BWWWWWWWB..", "BWWWWWWWWB.", "BWWWWWBBBBB", "BWWBWWB....",
    "BWB.BWWB...", "BB..BWWB...", "B....BWWB..", ".....BWWB..", "......BB...",
};
}  // namespace

// The canvas lock is released before the input lock is taken, so the two are not held together
// here. The arrow is drawn into out alone and does not reach the canvas.
void plat_compose_frame(std::vector<std::uint32_t>& out, int& w, int& h, bool with_pointer) {
  {
    Lock l;
    w = l.c.w;
    h = l.c.h;
    std::uint32_t rgb[16];
    for (int i = 0; i < 16; ++i) rgb[i] = plat_core::standard_rgb(l.c.pal[i]);
    if (l.c.px.empty()) {
      out.assign(std::size_t(w) * std::size_t(h), rgb[0]);  // drawing is off: a blank frame
    } else {
      out.resize(l.c.px.size());
      for (std::size_t i = 0; i < l.c.px.size(); ++i) out[i] = rgb[l.c.px[i] & 15];
    }
  }
  if (!with_pointer) return;
  int px = 0, py = 0;
  {
    plat_core::Input& in = plat_core::input();
    std::lock_guard<std::mutex> g(in.m);
    if (!in.shown) return;
    plat_core::clamped_pos(in, px, py);
  }
  for (int r = 0; r < int(sizeof kArrow / sizeof kArrow[0]); ++r)
    for (int i = 0; kArrow[r][i]; ++i) {
      const char m = kArrow[r][i];
      const int x = px + i, y = py + r;
      // A dot leaves the picture visible, and the arrow is cut off at the frame's edges.
      if (m == '.' || x < 0 || y < 0 || x >= w || y >= h) continue;
      out[std::size_t(y) * std::size_t(w) + std::size_t(x)] = m == 'B' ? 0x000000 : 0xFFFFFF;
    }
}

bool plat_write_png(const std::string& path) {
  std::vector<std::uint32_t> frame;
  int w = 0, h = 0;
  plat_compose_frame(frame, w, h, false);
  std::vector<png_byte> rgb(std::size_t(w) * std::size_t(h) * 3);
  for (std::size_t i = 0; i < frame.size(); ++i) {
    // Splits 0xRRGGBB into three bytes, the cast keeping the low eight bits: 0xAA5500 becomes AA,
    // 55, 00.
    rgb[3 * i] = png_byte(frame[i] >> 16);
    rgb[3 * i + 1] = png_byte(frame[i] >> 8);
    rgb[3 * i + 2] = png_byte(frame[i]);
  }
  png_image img{};
  img.version = PNG_IMAGE_VERSION;
  img.width = png_uint_32(w);
  img.height = png_uint_32(h);
  img.format = PNG_FORMAT_RGB;
  // A row stride of 0 lets libpng work it out from the width, which fits because the rows are
  // packed without padding.
  const int ok = png_image_write_to_file(&img, path.c_str(), 0, rgb.data(), 0, nullptr);
  png_image_free(&img);
  return ok != 0;
}
