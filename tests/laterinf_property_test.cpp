// Whole auctions of random legal calls over shuffled deals, read by the real driver: after
// every call the pictures keep the totals of the hand model and the auction flags stay in
// their ranges. The flags that other rule families set are thrown in at random, so the rules
// that read them are reached too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/autoplay_lib.h"
#include "game/auction.h"
#include "game/types.h"
#include "game/vars.h"
#include "inference/modelcheck.h"
#include "platform/random.h"
#include "ui/menus.h"

namespace {

int pick(int n) { return plat_random(n); }

// A random legal auction from the dealer on, with many rounds, jumps and slam-level bids.
std::vector<i16> random_auction() {
  std::vector<i16> calls;
  i16 bidl = 0, bidp = 0, bidr = 0, bidv = 10, pass = 0;
  for (int k = 0; !(pass == 4 || (pass >= 3 && bidv > 10)); ++k) {
    const i16 ronde = i16(k / 4 + 1);
    i16 b = 0;
    const int r = pick(100);
    const int passShare = bidv < 30 ? 25 : bidv < 50 ? 40 : 60;
    if (r < passShare) {
      b = 0;
    } else if (r < passShare + 10) {
      b = legal_call(1, bidl, bidp, bidr, bidv, ronde) ? 1 : legal_call(2, bidl, bidp, bidr, bidv, ronde) ? 2 : 0;
    } else {
      static const i16 high[] = {35, 41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 65, 71, 74, 75};
      if (pick(4) == 0) {
        b = high[pick(int(sizeof high / sizeof high[0]))];
      } else {
        int code = bidv;
        for (int step = pick(4) == 0 ? 3 + pick(6) : 1 + pick(3); step > 0; --step) {
          ++code;
          if (code % 10 == 6) code += 5;
        }
        b = i16(code);
      }
      if (!legal_call(b, bidl, bidp, bidr, bidv, ronde)) b = 0;
    }
    calls.push_back(b);
    bidl = bidp;
    bidp = bidr;
    bidr = b;
    pass = b == 0 ? i16(pass + 1) : i16(0);
    if (b > 10) bidv = b;
  }
  return calls;
}

// The flags and roles of the families that read the first calls, set now and then.
void shake_flags() {
  const i16 h = i16(1 + pick(4));
  switch (pick(24)) {
    case 0: STAYF[h] = STAYF[partner(h)] = true; break;
    case 1: TRANSF[h] = true; break;
    case 2: AZENF[h] = true; break;
    case 3: CUEF[h] = true; break;
    case 4: MF[h] = true; break;
    case 5: RF[h] = true; break;
    case 6: {
      static const i16 roles[] = {0, 1, 2, 5, 10, 11, 12, 13, 15, 16, 20, 21, 22, 30, 31, 99, 120, 130};
      STATUS[h] = roles[pick(int(sizeof roles / sizeof roles[0]))];
      break;
    }
    case 7: CUETAB[h][1 + pick(4)] = i16(pick(3) - 1); break;
    case 8: GFIT[1 + pick(4)][h] = i16(10 * (1 + pick(3)) + 1 + pick(4)); break;
    default: break;
  }
}

::testing::AssertionResult flags_in_range() {
  if (AZENC < 0 || AZENC > 4) return ::testing::AssertionFailure() << "AZENC " << AZENC;
  for (int h = 1; h <= 4; ++h)
    for (int s = 1; s <= 4; ++s) {
      const i16 c = CUETAB[h][s];
      if (!(c == -10 || c == -1 || (c >= 0 && c <= 2))) return ::testing::AssertionFailure() << "CUETAB " << c;
    }
  for (int v = 1; v <= 4; ++v)
    for (int p = 1; p <= 4; ++p) {
      const i16 g = GFIT[v][p];
      if (!(g == 0 || (g >= 11 && g % 10 >= 1 && g % 10 <= 4)))
        return ::testing::AssertionFailure() << "GFIT[" << v << "," << p << "] " << g;
    }
  return ::testing::AssertionSuccess();
}

TEST(LaterCallsProperty, RandomAuctionsKeepThePictures) {
  RESETVARS();
  plat_seed(424242);
  const int deals = 3000;
  long calls = 0, later = 0;
  std::string broken;
  for (int d = 0; d < deals && broken.empty(); ++d) {
    MENU_SHUFFLE(true);
    OHAND = i16(1 + d % 4);
    KWETS = i16(1 + d % 16);
    const std::vector<i16> script = random_auction();
    const bool shake = d % 2 == 1;
    auto observe = [&] {
      ++calls;
      if (BIDSTAT >= 31) ++later;
      if (!broken.empty()) return;
      const auto bad = check_model(MC_AUCTION);
      if (!bad.empty()) broken = describe_violations(bad);
      const auto flags = flags_in_range();
      if (!flags) broken = flags.message();
      if (!broken.empty()) broken = "deal " + std::to_string(d) + " after call " + std::to_string(BIDNUM) + ": " + broken;
      if (shake && broken.empty()) shake_flags();
    };
    const auto r = autoplay::run_deal(script, observe);
    ASSERT_EQ(r.auction, script) << "deal " << d;
  }
  EXPECT_TRUE(broken.empty()) << broken;
  EXPECT_GT(later, 8L * deals);  // most calls are later calls
}

}  // namespace
