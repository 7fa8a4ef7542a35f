// MENUS2: the deal-file screens, the preference and colour files, the second
// menu and the colour menu.
#pragma once
#include "game/types.h"

// "Bewaar spel op schijf ?" at (x, y): true (kept in PREVSAV) for "ja".
bool SAVEASK(i16 x, i16 y);
// The save screen; ok false when it is left with "UIT".
void SAVESPEL(bool& ok);
// The preference file and the colour file of the start-up directory; a
// missing or damaged file leaves the defaults.
void LOADPREFS();
void LOADCOL();
