// The inference's rule sets for the calls after the opening, each called by CORRECT with (HAND, call).
#pragma once
#include "game/types.h"

void CORVOLG1(i16 p, i16 bid);
void CORVOLG4(i16 p, i16 bid);
void CORSAND(i16 p, i16 bid);
void CORRES(i16 p, i16 bid);
void CORRERES(i16 p, i16 bid, bool& handled);
void CORREBID(i16 p, i16 bid);
void CORSENCE(i16 p, i16 bid);
