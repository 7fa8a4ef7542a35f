// A tone of a given frequency, started and stopped without blocking: a square
// wave through the window's audio device, silent where there is none.
#pragma once
#include <cstdint>

void plat_sound(int hz);
void plat_nosound();
int plat_tone_hz();  // the tone now sounding, 0 for none

// The audio device's feed: n samples at the given rate, continuing the wave.
void plat_tone_fill(std::int16_t* out, int n, int rate);
