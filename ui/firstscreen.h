// The title screen, shown once at start-up with the default colours.
#pragma once
#include "game/types.h"

// Draws the title screen and waits for a key or a click (into CH); font is not used.
void FIRSTSCREEN(u16 font);
