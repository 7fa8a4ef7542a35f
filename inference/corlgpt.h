// CORLGPT: statements about a hand in a viewer's picture, and the propagation of its bounds.
#pragma once
#include "game/types.h"

void CORGUESS(i16 v, i16 p, i16 s, i16 minL, i16 gL, i16 maxL, real minP, real gP, real maxP, real w);
void CORGHIGH(i16 v, i16 p, i16 minL, i16 gL, i16 maxL);
void CORPT(i16 v, i16 p, real minP, real gP, real maxP, real w);
void CORLG(i16 v, i16 p, i16 s, i16 minL, i16 gL, i16 maxL);
void CORSGMG();
