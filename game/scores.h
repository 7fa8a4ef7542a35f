// SCORES: duplicate score of a played contract and IMPs of a score difference.
#pragma once
#include "game/types.h"

// Score of the declaring side; over = tricks won - 6 - level (negative when down).
i16 SCORE(i16 contract, i16 over, bool vul, bool dbl, bool rdbl);
// IMPs for a score difference, with the sign of the difference.
i16 IMPSCORE(i16 diff);
