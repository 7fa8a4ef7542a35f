/*
 * Serves one time source to all waits: the steady clock under the window, otherwise the virtual
 * clock, which plat_idle must advance or waiting loops would never end.
 */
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

void plat_idle() {
  if (!plat_core::sdl_mode) {
    plat_core::virtual_advance(1);
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
}
