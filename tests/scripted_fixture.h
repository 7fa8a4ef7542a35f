// A scripted auction as the tests of the bidding and inference rules use it: a
// whole deal, dealer and vulnerability, evaluated as a new deal is (INITPLAY,
// with a fixed seed for the starting pictures), then the given calls made
// through the auction driver (the engine's proposal computed before each, the
// call read into every picture and booked), and the next caller set up.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bidding/doebods.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/vars.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "auction_fixture.h"
#include "deal_fixture.h"

namespace fixture {

// The hands as "S.H.D.C" (North, East, South, West); vul "None", "NS", "EW" or "All".
struct Table {
  std::string n, e, s, w;
  int dealer = 1;
  std::string vul = "None";
  std::uint32_t seed = 1;
};

// The first board position of the cycle with that vulnerability.
inline int kwets_of(const std::string& vul) {
  for (int k = 1; k <= 16; ++k) {
    const std::string& t = KR[k];
    const std::string v = t == " NZ" ? "NS" : t == " OW" ? "EW" : t == " A" ? "All" : "None";
    if (v == vul) return k;
  }
  return 0;
}

// Deals and evaluates the table, then makes the calls; HAND is the next caller.
inline ::testing::AssertionResult scripted(const Table& t, const std::vector<std::string>& calls) {
  auto d = deal(t.n, t.e, t.s, t.w);
  if (!d) return d;
  const int k = kwets_of(t.vul);
  if (k == 0) return ::testing::AssertionFailure() << "unknown vulnerability " << t.vul;
  OHAND = i16(t.dealer);
  KWETS = i16(k);
  PGH = false;
  for (i16 h = 1; h <= 4; ++h) WHAND[h] = true;
  plat_seed(t.seed);
  INITPLAY();
  std::vector<i16> codes;
  for (const auto& c : calls) {
    const int code = call_code(c);
    if (code < 0) return ::testing::AssertionFailure() << "bad call " << c;
    codes.push_back(i16(code));
  }
  if (!AUCTION_SCRIPTED(codes)) return ::testing::AssertionFailure() << "the calls are not a legal open auction";
  return ::testing::AssertionSuccess();
}

// The engine's call for the seat to call now, as text ("P", "X", "1NT", "4S").
inline std::string engine_call() {
  i16 bid = 0;
  u8 col = 0;
  DOEBOD(bid, col);
  return call_text(bid);
}

}  // namespace fixture
