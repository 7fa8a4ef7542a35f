// The save question's box, drawn as SAVEASK draws it before the answer (the
// tests compare the window with it). SAVEASK, SAVESPEL and LOADSPEL are
// declared in ui/menus2.h.
#pragma once
#include "game/types.h"

void SAVEASK_BOX(i16 x, i16 y);
