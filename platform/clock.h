// Time for the program's pauses: a monotonic clock, never the time of day,
// so a changed system time cannot stretch a wait. Without the window (tests,
// the headless back end) the clock is virtual and only moves when asked to.
#pragma once
#include <cstdint>

// Hundredths of a second since some fixed moment.
std::int64_t plat_centis();
// Milliseconds since the same moment.
std::int64_t plat_millis();
// Give the processor away while polling: until the next key, move or click, at
// most 10 ms (virtual: the clock moves 1 ms).
void plat_idle();
// Give the processor away until the clock reads centis (virtual: it moves 1 ms).
void plat_idle_until(std::int64_t centis);
