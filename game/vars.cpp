/*
 * Defines the shared record, its reset, and the abort on an index outside its range.
 */
#include "game/vars.h"

#include <cstdio>
#include <cstdlib>

#include "game/vars2.h"

VarsState g_vars;

void arr_bounds_fail(long i, long lo, long hi) {
  std::fprintf(stderr, "zelvora: index %ld outside %ld..%ld\n", i, lo, hi);
  std::abort();
}

void RESETVARS() {
  g_vars = VarsState{};
  g_vars2 = Vars2State{};
}
