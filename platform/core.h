// Inner state of the platform layer, shared by the drawing, input and back-end
// code. The window's thread reads the canvas and feeds the input, so each part
// sits behind its own lock. Not for use outside platform/.
#pragma once
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace plat_core {

struct Canvas {
  std::mutex m;
  int w = 640;
  int h = 350;
  bool open = false;                  // the window should show it
  std::vector<std::uint8_t> px;       // palette indexes, row by row; empty while drawing is off
  std::array<std::uint8_t, 16> pal{};  // entry -> standard colour
  int colour = 15;
  int bk = 0;
  int fillstyle = 1;
  int fillcolour = 15;
  int vx1 = 0, vy1 = 0, vx2 = 639, vy2 = 349;  // viewport, canvas pixels
  int cx = 0, cy = 0;                           // current position, viewport-relative
  int linestyle = 0, linethick = 1;
  std::uint64_t version = 0;          // counts changes of the picture (pixels, palette, open)
  // Flood fill's work, kept between fills: seen is all zero outside a fill, so
  // each fill clears only the pixels it reached.
  std::vector<std::uint8_t> seen;
  std::vector<int> reached;
};
Canvas& canvas();
// Resets the drawing state and clears the frame to index 0 (keeps no frame
// while drawing is off); caller holds the lock.
void canvas_reset(Canvas& c, int height);
// False while drawing is off (plat_set_drawing).
extern std::atomic<bool> drawing;

struct Key {
  int code;
  bool ext;
};

struct Input {
  std::mutex m;
  std::condition_variable cv;
  std::deque<Key> keys;
  bool last_ext = false;
  int x = 0, y = 0;          // pointer in canvas pixels, before clamping
  int buttons = 0;           // live state, bit 0 left, bit 1 right
  int unseen = 0;            // presses no read has reported yet
  int late_release = 0;      // releases held back until the press was seen
  bool shown = false;
  int bx1 = 0, by1 = 0, bx2 = 1 << 20, by2 = 1 << 20;  // confinement box
  bool warp_pending = false;  // the back end must move the real pointer to (x, y)
  bool box_changed = false;   // the back end may confine the real pointer anew
  std::uint64_t pointer_version = 0;  // counts changes of the drawn pointer (place, shown)
  std::uint64_t events = 0;   // counts keys, moves and button changes; cv tells of each
  bool press_pending = false;  // a left press not yet taken as a click
  int press_x = 0, press_y = 0;  // where it was pressed
};
Input& input();

// Input fed by a back end (the window or a test script); each takes the input lock.
void post_key(int code, bool ext);
void post_pointer(int x, int y);
void post_buttons(int buttons);
// The reported pointer position: clamped into the box and the canvas; input lock held.
void clamped_pos(const Input& in, int& x, int& y);

// True while the SDL window runs the program; otherwise the clock is virtual.
extern std::atomic<bool> sdl_mode;

// Virtual clock of the headless back end (milliseconds) and its script.
std::int64_t virtual_now();
void virtual_advance(std::int64_t ms);
// The next scripted event's time, or -1 when the script is empty.
std::int64_t virtual_next();
void headless_reset();

// The close button: character 3, the program's exit hook, then the end.
[[noreturn]] void close_program();
// Removes the temporary files of saves not yet finished, and refuses new ones:
// the program is ending and they would only be left behind.
void discard_unfinished_saves();
// Set by the SDL back end: closes the window before the program ends.
extern void (*close_window)();
// Set by the SDL back end: wakes its thread, which sleeps while nothing changes.
extern std::atomic<void (*)()> wake_window;
// The picture or the pointer changed: wakes the window's thread once until it
// has looked (it clears wake_posted when the wake arrives).
extern std::atomic<bool> wake_posted;
void wake();

// The frame size, readable without the canvas lock.
extern std::atomic<int> frame_w, frame_h;

// Standard colour n as 0xRRGGBB.
std::uint32_t standard_rgb(int n);

}  // namespace plat_core
