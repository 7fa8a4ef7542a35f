// DESCPLAN: the whole-hand summary of the declaring side's plan and the claim test.
#pragma once
#include "game/types.h"

// Fills every summary figure of VARS2 relative to HAND and HAP; MAKEPLAN first.
void DESCRIBE();
// The counting half of DESCRIBE: trick sums, entries, quick tricks, cashable tops.
void COUNTR();
// May the declaring side claim the rest, with h the hand about to play?
bool CLAIMTEST(i16 h);
