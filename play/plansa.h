// PLANSA: the declaring side's lead priority at no trump.
#pragma once
#include "game/types.h"

void PRIORSA(i16 h, i16 hp);
