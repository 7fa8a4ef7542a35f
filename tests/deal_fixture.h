// Deals four hands written as "S.H.D.C" (cards AKQJT98765432) through INSER.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/tools.h"
#include "game/vars.h"

namespace fixture {

// Value 1..13 of a card letter, 0 when it is none.
inline int card_value(char c) {
  static const std::string order = "23456789TJQKA";
  auto p = order.find(c);
  return p == std::string::npos ? 0 : int(p) + 1;
}

// Puts one hand "S.H.D.C" into seat h; the suits are written spades first.
inline ::testing::AssertionResult put_hand(int h, const std::string& text) {
  for (int s = 1; s <= 4; ++s) {
    LG[h][s] = 0;
  }
  int suit = 4;
  for (char c : text) {
    if (c == '.') {
      if (--suit < 1) return ::testing::AssertionFailure() << "too many suits in " << text;
      continue;
    }
    int v = card_value(c);
    if (v == 0) return ::testing::AssertionFailure() << "bad card '" << c << "' in " << text;
    INSER(i16(h), u8(suit), i16(v));
  }
  if (suit != 1) return ::testing::AssertionFailure() << "not four suits in " << text;
  return ::testing::AssertionSuccess();
}

// Every card once, every hand thirteen.
inline ::testing::AssertionResult deal_is_whole() {
  std::array<std::array<int, 14>, 5> seen{};
  for (int h = 1; h <= 4; ++h) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
      n += LG[h][s];
      for (int k = 1; k <= LG[h][s]; ++k) {
        int v = CD[h][s][k];
        if (v < 1 || v > 13) return ::testing::AssertionFailure() << "bad value " << v;
        if (k > 1 && CD[h][s][k - 1] <= v)
          return ::testing::AssertionFailure() << "hand " << h << " suit " << s << " not descending";
        ++seen[s][v];
      }
    }
    if (n != 13) return ::testing::AssertionFailure() << "hand " << h << " holds " << n << " cards";
  }
  for (int s = 1; s <= 4; ++s)
    for (int v = 1; v <= 13; ++v)
      if (seen[s][v] != 1)
        return ::testing::AssertionFailure() << "card " << s << "/" << v << " lies " << seen[s][v] << " times";
  return ::testing::AssertionSuccess();
}

// Deals North, East, South, West in that order and checks the deal.
inline ::testing::AssertionResult deal(const std::string& n, const std::string& e, const std::string& s,
                                       const std::string& w) {
  const std::string hands[4] = {n, e, s, w};
  for (int h = 1; h <= 4; ++h) {
    auto r = put_hand(h, hands[h - 1]);
    if (!r) return r;
  }
  return deal_is_whole();
}

}  // namespace fixture
