// PLANSA: the declaring side's lead priority at no trump.
#pragma once
#include "game/types.h"

// Sets PRIOR (suit, kind) for the lead of h, whose partner is hp. Needs the plan
// and its summary of this trick, and BIDHL/BIDHR set for h.
void PRIORSA(i16 h, i16 hp);
