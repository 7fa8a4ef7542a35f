// The program's one random generator: seeded once from the clock at start-up,
// or with a fixed seed in tests and in the autoplay tool.
#pragma once
#include <cstdint>

void plat_randomize();                  // seed from the clock
void plat_seed(std::uint32_t seed);     // a fixed seed
int plat_random(int n);                 // uniform in 0..n-1; 0 when n <= 0
