// SCORES: duplicate score of a played contract and IMPs of a score difference.
#pragma once
#include "game/types.h"

i16 SCORE(i16 contract, i16 over, bool vul, bool dbl, bool rdbl);
i16 IMPSCORE(i16 diff);
