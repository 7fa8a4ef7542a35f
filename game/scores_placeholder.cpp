#include "game/scores.h"

// PLACEHOLDER: the scoring module lands separately; until then every result scores 0.
i16 SCORE(i16, i16, bool, bool, bool) { return 0; }
// PLACEHOLDER: as SCORE.
i16 IMPSCORE(i16) { return 0; }
