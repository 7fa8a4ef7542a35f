/*
 * Keeps a virtual clock and a time-ordered script of callbacks, so input arrives with no window or
 * real time. The plat_headless_ functions that script input queue lambdas through schedule(),
 * which stamps each with a due time. When virtual_advance() moves the clock, it runs those now
 * due, and they post into the same Input state that the keyboard and mouse queries read. Clock and
 * script share one mutex.
 */
#include "platform/headless.h"

#include <algorithm>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/core.h"
#include "platform/tone.h"

namespace {

struct Event {
  std::int64_t at;
  long seq;
  std::function<void()> act;
};

struct Script {
  std::mutex m;
  std::int64_t now = 0;
  long seq = 0;
  std::vector<Event> events;  // kept in order of (at, seq)
};
Script& script() {
  static Script s;
  return s;
}

void schedule(int after_ms, std::function<void()> act) {
  Script& s = script();
  std::lock_guard<std::mutex> g(s.m);
  Event e{s.now + std::max(after_ms, 0), s.seq++, std::move(act)};
  // upper_bound with seq as tie-break puts an event after those already due at the same time, so
  // equal times run in call order.
  auto pos = std::upper_bound(s.events.begin(), s.events.end(), e, [](const Event& a, const Event& b) {
    return a.at < b.at || (a.at == b.at && a.seq < b.seq);
  });
  s.events.insert(pos, std::move(e));
}

}  // namespace

namespace plat_core {

std::int64_t virtual_now() {
  Script& s = script();
  std::lock_guard<std::mutex> g(s.m);
  return s.now;
}

std::int64_t virtual_next() {
  // Gives -1 for an empty script, which plat_readkey takes as no key ever coming.
  Script& s = script();
  std::lock_guard<std::mutex> g(s.m);
  return s.events.empty() ? -1 : s.events.front().at;
}

void virtual_advance(std::int64_t ms) {
  Script& s = script();
  {
    std::lock_guard<std::mutex> g(s.m);
    // The whole step is added before any event runs: advancing from 0 by 100 runs events due at 10
    // and 30 with the clock at 100, and what they schedule counts from 100.
    s.now += std::max<std::int64_t>(ms, 0);
  }
  // Events run outside the lock: they feed the input, and may schedule more.
  for (;;) {
    std::function<void()> act;
    {
      std::lock_guard<std::mutex> g(s.m);
      if (s.events.empty() || s.events.front().at > s.now) return;
      // Taken out and erased first, since act() may insert into the vector.
      act = std::move(s.events.front().act);
      s.events.erase(s.events.begin());
    }
    act();
  }
}

void headless_reset() {
  {
    Script& s = script();
    std::lock_guard<std::mutex> g(s.m);
    s.now = 0;
    s.events.clear();
  }
  Input& in = input();
  std::lock_guard<std::mutex> g(in.m);
  in.keys.clear();
  in.last_ext = false;
  in.x = in.y = 0;
  in.buttons = in.unseen = in.late_release = 0;
  in.shown = false;
  in.bx1 = in.by1 = 0;
  // Far beyond the frame, so clamped_pos is limited by the frame alone.
  in.bx2 = in.by2 = 1 << 20;
  in.warp_pending = in.box_changed = false;
  in.press_pending = false;
}

}  // namespace plat_core

void plat_headless_reset() {
  plat_core::headless_reset();
  plat_nosound();
}

std::int64_t plat_headless_millis() { return plat_core::virtual_now(); }

void plat_headless_key(int code, int after_ms) {
  schedule(after_ms, [code] { plat_core::post_key(code & 255, false); });
}

void plat_headless_extkey(int scan, int after_ms) {
  schedule(after_ms, [scan] {
    plat_core::post_key(0, true);
    plat_core::post_key(scan & 255, true);
  });
}

void plat_headless_text(const std::string& s, int after_ms) {
  for (unsigned char c : s) plat_headless_key(c, after_ms);
}

void plat_headless_move(int x, int y, int after_ms) {
  schedule(after_ms, [x, y] { plat_core::post_pointer(x, y); });
}

void plat_headless_buttons(int buttons, int after_ms) {
  schedule(after_ms, [buttons] { plat_core::post_buttons(buttons); });
}

void plat_headless_click(int x, int y, int after_ms, int hold_ms) {
  schedule(after_ms, [x, y] {
    plat_core::post_pointer(x, y);
    plat_core::post_buttons(1);
  });
  // With hold_ms 0 the release still follows the press, by its later seq.
  schedule(after_ms + std::max(hold_ms, 0), [] { plat_core::post_buttons(0); });
}

void plat_headless_close(int after_ms) {
  schedule(after_ms, [] { plat_core::close_program(); });
}

void plat_headless_at(int after_ms, std::function<void()> f) { schedule(after_ms, std::move(f)); }
