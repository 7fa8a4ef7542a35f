// zelvora-autoplay: deals in JSON Lines on standard input (or --deals N --seed S shuffled),
// one JSON line per deal on standard output, a summary on standard error.
#include <iostream>
#include <string>
#include <vector>

#include "bench/autoplay_lib.h"
#include "platform/graphics.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  plat_set_drawing(false);  // nobody sees the screens: the engines alone set the pace
  std::vector<std::string> args(argv + 1, argv + argc);
  return autoplay::main_entry(args, std::cin, std::cout, std::cerr);
}
