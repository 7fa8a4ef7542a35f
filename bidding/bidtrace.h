// The bidding engine's short diagnostic lines: labelled values at fixed pixels,
// drawn only with the diagnostic switch.
#pragma once
#include <cmath>
#include <cstdio>
#include <string>

#include "game/types.h"
#include "game/vars.h"
#include "platform/graphics.h"

// A whole number right-aligned in w positions.
inline std::string BIDFIELD(int v, int w) {
  char b[16];
  std::snprintf(b, sizeof b, "%*d", w, v);
  return b;
}

// A real right-aligned in w positions with d decimals.
inline std::string BIDFIELDR(real v, int w, int d) {
  char b[32];
  std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  return b;
}

// A real rounded to a whole number (ties to even), right-aligned in w positions.
inline std::string BIDFIELDW(real v, int w) { return BIDFIELD(int(std::nearbyint(v)), w); }

inline void BIDTRACE(int x, int y, const std::string& text) {
  if (PGH) plat_outtextxy(x, y, text);
}
