// DESCPLAN: the whole-hand summary of the plan and the claim test.
#pragma once
#include "game/types.h"

void DESCRIBE();
bool CLAIMTEST(i16 h);
