// PLACEHOLDER: the flag and the test that CHOOSLEAD owns, until the dispatch and
// the lead land; remove this file then.
#include "game/vars.h"
#include "game/vars2.h"
#include "play/lead.h"

bool PLAYSA = false;

bool SAVEILIG() {
  int sum = 0;
  for (int c = 1; c <= 4; ++c) sum += TRICK[c][1] > 0 ? TRICK[c][5] : CIWEGMAX[c];
  return CARW - sum > CTQ;
}
