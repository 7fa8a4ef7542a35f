#include "platform/input.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/core.h"

namespace plat_core {

Input& input() {
  static Input in;
  return in;
}

void clamped_pos(const Input& in, int& x, int& y) {
  x = std::clamp(in.x, in.bx1, in.bx2);
  y = std::clamp(in.y, in.by1, in.by2);
  x = std::clamp(x, 0, frame_w - 1);
  y = std::clamp(y, 0, frame_h - 1);
}

void post_key(int code, bool ext) {
  Input& in = input();
  {
    std::lock_guard<std::mutex> g(in.m);
    in.keys.push_back({code, ext});
    ++in.events;
  }
  in.cv.notify_all();
}

void post_pointer(int x, int y) {
  Input& in = input();
  {
    std::lock_guard<std::mutex> g(in.m);
    if (in.warp_pending) return;  // older than the position the program set
    if (in.x == x && in.y == y) return;
    in.x = x;
    in.y = y;
    ++in.pointer_version;
    ++in.events;
  }
  in.cv.notify_all();
}

namespace {
void buttons_locked(Input& in, int b) {
  const int pressed = b & ~in.buttons;
  const int released = in.buttons & ~b;
  in.unseen |= pressed;
  in.late_release &= ~b;
  const int hold = released & in.unseen;
  in.late_release |= hold;
  in.buttons = (b | hold) & 3;
  // Every press of the left button is kept as a click, where the pointer then
  // was, until a dialog takes it: a press and release between two reads, or
  // one that a read saw but did not act on, still counts.
  if (pressed & 1) {
    in.press_pending = true;
    clamped_pos(in, in.press_x, in.press_y);
  }
}
}  // namespace

// A press and its release can arrive together; the release then waits until one
// read has seen the button down, so no click is lost to the polling.
void post_buttons(int b) {
  Input& in = input();
  {
    std::lock_guard<std::mutex> g(in.m);
    buttons_locked(in, b);
    ++in.events;
  }
  in.cv.notify_all();
}

}  // namespace plat_core

namespace {
using plat_core::Input;

// In the headless back end every query costs a millisecond of virtual time, so
// a polling loop lets scripted events arrive.
void tick() {
  if (!plat_core::sdl_mode) plat_core::virtual_advance(1);
}
}  // namespace

bool plat_keypressed() {
  tick();
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  return !in.keys.empty();
}

int plat_readkey() {
  Input& in = plat_core::input();
  if (!plat_core::sdl_mode) {
    for (;;) {
      {
        std::lock_guard<std::mutex> g(in.m);
        if (!in.keys.empty()) break;
      }
      const std::int64_t next = plat_core::virtual_next();
      if (next < 0) {
        std::fprintf(stderr, "headless: a key is read but none is scripted (no window, no script)\n");
        std::abort();
      }
      plat_core::virtual_advance(std::max<std::int64_t>(next - plat_core::virtual_now(), 0));
    }
  }
  std::unique_lock<std::mutex> g(in.m);
  in.cv.wait(g, [&] { return !in.keys.empty(); });
  const plat_core::Key k = in.keys.front();
  in.keys.pop_front();
  in.last_ext = k.ext;
  return k.code;
}

bool plat_lastkey_extended() {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  return in.last_ext;
}

namespace {
// The drawn pointer changes with its place and with show and hide.
void pointer_changed(Input& in) {
  ++in.pointer_version;
  plat_core::wake();
}
}  // namespace

void plat_mouse_show() {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  if (in.shown) return;
  in.shown = true;
  pointer_changed(in);
}
void plat_mouse_hide() {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  if (!in.shown) return;
  in.shown = false;
  pointer_changed(in);
}
bool plat_mouse_shown() {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  return in.shown;
}

void plat_mouse_getpos(int& x, int& y) {
  tick();
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  plat_core::clamped_pos(in, x, y);
}

int plat_mouse_buttons() {
  tick();
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  const int b = in.buttons;
  in.unseen = 0;
  in.buttons &= ~in.late_release;
  in.late_release = 0;
  return b;
}

void plat_mouse_setpos(int x, int y) {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  in.x = x;
  in.y = y;
  plat_core::clamped_pos(in, in.x, in.y);
  in.warp_pending = plat_core::sdl_mode.load();
  pointer_changed(in);
}

bool plat_mouse_take_press(int& x, int& y) {
  tick();
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  if (!in.press_pending) return false;
  in.press_pending = false;
  x = in.press_x;
  y = in.press_y;
  return true;
}

void plat_mouse_setbox(int x1, int y1, int x2, int y2) {
  Input& in = plat_core::input();
  std::lock_guard<std::mutex> g(in.m);
  in.bx1 = std::min(x1, x2);
  in.bx2 = std::max(x1, x2);
  in.by1 = std::min(y1, y2);
  in.by2 = std::max(y1, y2);
  // A box from (1, 1) over the whole frame is how the screens let the pointer go.
  if (in.bx1 <= 1 && in.by1 <= 1 && in.bx2 >= plat_core::frame_w - 1 && in.by2 >= plat_core::frame_h - 1) {
    in.bx1 = in.by1 = 0;
    in.bx2 = in.by2 = 1 << 20;
  }
  plat_core::clamped_pos(in, in.x, in.y);
  in.warp_pending = plat_core::sdl_mode.load();
  in.box_changed = true;
  pointer_changed(in);
}
