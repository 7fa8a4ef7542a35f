#include "platform/clock.h"

#include <chrono>
#include <thread>

std::int64_t plat_centis() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() / 10;
}

void plat_idle() { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
