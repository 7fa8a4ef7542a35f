// DOEBODS: the bidding engine's entry.
#pragma once
#include "game/types.h"

// The call of HAND: pass, double, redouble or a bid 11..75, and its denomination.
void DOEBOD(i16& BID, u8& COL);
