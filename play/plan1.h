// PLAN1: the declaring side's lead priority in a trump contract.
#pragma once
#include "game/types.h"

void MAKEPRIOR(i16 h, i16 hp);
