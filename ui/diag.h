// Diagnostic panels: the engines' reasoning beside the table, only with the "h" switch.
// The drivers reach the valuation panel and the auction's trace lines through
// ui/bidscreen.h and the clearing bar through ui/playscreen.h; all are drawn here.
#pragma once

// The plan panel of the declaring side.
void DISMAKE();

#include "game/types.h"

// The small panel of the card about to be chosen, between x1 and x2: positions 1
// and 2 in the upper one, 3 and 4 in the lower one, filled in colour 11 from
// (seed, seed) up to the border colour, with "pos:" in its corner.
void CARDPANEL(i16 x1, i16 x2, i16 pos, i16 seed, i16 border);
