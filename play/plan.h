// PLAN: the declaring side's plan per suit (TRICK, TYPT, TYPH, SNITV).
#pragma once
#include "game/types.h"

// Rebuilds TRICK, TYPT and TYPH for the four suits from declarer's picture and
// refills the card ranks of declarer and dummy first; SNITV carries over.
void MAKEPLAN();
// After a trick in which the planned finesse was tried: revises SNITV[col].
void CORSNITV(i16& winner, u8& col, u8& colh, i16& numh);
