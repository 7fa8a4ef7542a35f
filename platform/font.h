// The 8 x 8 font of code page 437: all 256 glyphs.
#pragma once
#include <cstdint>

// Eight rows, top first; bit 7 is the leftmost pixel.
const std::uint8_t* plat_glyph(unsigned char c);
