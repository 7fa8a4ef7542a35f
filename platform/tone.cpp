/*
 * One atomic frequency links the callers to the audio callback, so neither side waits for the
 * other.
 */
#include "platform/tone.h"

#include <atomic>

namespace {
std::atomic<int> g_hz{0};
double g_phase = 0;  // only the audio thread moves it
constexpr std::int16_t kLevel = 4000;
}  // namespace

void plat_sound(int hz) { g_hz = hz > 0 ? hz : 0; }
void plat_nosound() { g_hz = 0; }
int plat_tone_hz() { return g_hz; }

void plat_tone_fill(std::int16_t* out, int n, int rate) {
  const int hz = g_hz;
  if (hz <= 0 || rate <= 0) {
    for (int i = 0; i < n; ++i) out[i] = 0;
    g_phase = 0;
    return;
  }
  // The phase is a fraction of one wave: 441 Hz at 44100 moves it 0.01 a sample, 50 samples high
  // and 50 low.
  const double step = double(hz) / double(rate);
  for (int i = 0; i < n; ++i) {
    out[i] = g_phase < 0.5 ? kLevel : std::int16_t(-kLevel);
    g_phase += step;
    if (g_phase >= 1.0) g_phase -= 1.0;
  }
}
