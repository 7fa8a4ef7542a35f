/*
 * One Mersenne Twister, built on first use with seed 12345, serves every draw, so runs repeat the
 * same numbers until one of the seeding calls changes it.
 */
#include "platform/random.h"

#include <chrono>
#include <random>

namespace {
std::mt19937& gen() {
  static std::mt19937 g(12345u);
  return g;
}
}  // namespace

void plat_randomize() {
  gen().seed(static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

void plat_seed(std::uint32_t seed) { gen().seed(seed); }

int plat_random(int n) {
  if (n <= 0) return 0;
  // Rejection keeps every value equally likely.
  std::uniform_int_distribution<int> d(0, n - 1);
  return d(gen());
}
