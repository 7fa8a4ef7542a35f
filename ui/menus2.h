// MENUS2: the second menu, the colour menu, the deal-file screens and the
// preference and colour files.
#pragma once
#include "game/types.h"

// The second menu (options, delays, match mode, colours); returns on "UIT".
void DRAWMENU2();
// The colour menu of the second menu; returns on "UIT".
void COLORMENU();

// The load screen: the caller sets ok true; ok false when left without a deal.
void LOADSPEL(bool& ok);

// "Bewaar spel op schijf ?" at (x, y): true (kept in PREVSAV) for "ja".
bool SAVEASK(i16 x, i16 y);
// The save screen; ok false when it is left with "UIT".
void SAVESPEL(bool& ok);

// The preference file and the colour file of the start-up directory; a
// missing or damaged file leaves the defaults.
void LOADPREFS();
void LOADCOL();
// Write the preference file and then the colour file, or the colour file
// alone; false, after the message box, when a file could not be written (the
// old one stays as it was).
bool SAVPREFS();
bool SAVCOL();

// Monochrome on: every palette entry a grey and colours that keep each text,
// mark and box visible; off: the start-up palette and the colours monochrome
// replaced. Sets BW.
void SETMONO(bool on);
