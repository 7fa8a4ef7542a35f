// Time for the program's pauses: a monotonic clock, never the time of day,
// so a changed system time cannot stretch a wait.
#pragma once
#include <cstdint>

// Hundredths of a second since some fixed moment.
std::int64_t plat_centis();
// Give the processor away for about a millisecond.
void plat_idle();
