// PLAN: the declaring side's plan per suit.
#pragma once
#include "game/types.h"

void MAKEPLAN();
void CORSNITV(i16& winner, u8& col, u8& colh, i16& numh);
