#include "platform/font.h"

// Made at build time from the console font (see cmake/platform.cmake).
extern const std::uint8_t plat_font_table[256][8];

namespace {
// The console font holds other letters at these codes, so they are drawn here.
constexpr std::uint8_t kCent[8] = {0x18, 0x3C, 0x66, 0x60, 0x66, 0x3C, 0x18, 0x00};
constexpr std::uint8_t kYen[8] = {0x66, 0x66, 0x3C, 0x7E, 0x18, 0x7E, 0x18, 0x00};
constexpr std::uint8_t kGuillemet[8] = {0x00, 0xCC, 0x66, 0x33, 0x66, 0xCC, 0x00, 0x00};
}  // namespace

const std::uint8_t* plat_glyph(unsigned char c) {
  switch (c) {
    case 155:
      return kCent;
    case 157:
      return kYen;
    case 175:
      return kGuillemet;
    default:
      return plat_font_table[c];
  }
}
