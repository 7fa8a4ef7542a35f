// The encodings every subsystem shares.
#pragma once
#include <cstdint>

using i16 = std::int16_t;   // 16-bit signed
using u16 = std::uint16_t;  // word
using u8 = std::uint8_t;    // byte
using real = double;        // 8-byte real: points and losers

// Seats: 1 North, 2 East, 3 South, 4 West.
enum : i16 { NORTH = 1, EAST = 2, SOUTH = 3, WEST = 4 };
// Suits: 1 clubs .. 4 spades; 5 no trump as a denomination; 0 none.
enum : i16 { CLUBS = 1, DIAMONDS = 2, HEARTS = 3, SPADES = 4, NOTRUMP = 5 };

// One card: suit and value (1 = two .. 13 = ace).
struct CDPAIR {
  i16 COL = 0;
  i16 NUM = 0;
  bool operator==(const CDPAIR&) const = default;
};

inline constexpr int lho(int h) { return h % 4 + 1; }
inline constexpr int partner(int h) { return (h + 1) % 4 + 1; }
inline constexpr int rho(int h) { return (h + 2) % 4 + 1; }
