// CHOOSBD: the defenders' card.
#pragma once
#include "game/types.h"

void CHOOSBH(i16 pos, u8& col, i16& num);
