// TOOLS: the small operations every subsystem uses.
#pragma once
#include "game/types.h"

i16 MINI(i16 a, i16 b);
i16 MAXI(i16 a, i16 b);
real MINR(real a, real b);
real MAXR(real a, real b);
i16 INDEXX(i16 h);
i16 BIDINDEX(i16 c);
void SORTLG(i16 h);
void INSER(i16 h, u8 s, i16 v);
void DELET(i16 h, u8 s, i16 v);
void DELAY(i16 ms);
void BEEP();
