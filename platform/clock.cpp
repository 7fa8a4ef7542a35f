#include "platform/clock.h"

#include <chrono>
#include <thread>

#include "platform/core.h"

std::int64_t plat_millis() {
  if (!plat_core::sdl_mode) return plat_core::virtual_now();
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::int64_t plat_centis() { return plat_millis() / 10; }

// A poll loop waits for input: any key, move or click ends the wait at once,
// and nothing else the program polls for changes faster than the 10 ms clock.
void plat_idle() {
  if (!plat_core::sdl_mode) {
    plat_core::virtual_advance(1);
    return;
  }
  plat_core::Input& in = plat_core::input();
  std::unique_lock<std::mutex> g(in.m);
  const std::uint64_t seen = in.events;
  in.cv.wait_for(g, std::chrono::milliseconds(10), [&] { return in.events != seen; });
}

void plat_idle_until(std::int64_t centis) {
  if (!plat_core::sdl_mode) {
    plat_core::virtual_advance(1);
    return;
  }
  const std::int64_t left = centis * 10 - plat_millis();
  if (left > 0) std::this_thread::sleep_for(std::chrono::milliseconds(left));
}
