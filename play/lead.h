// LEAD: the card of declarer or dummy.
#pragma once
#include "game/types.h"

void CHOOSLEAD(i16 pos, u8& col, i16& num);
