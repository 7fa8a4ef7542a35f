// PLACEHOLDER: the load screen comes with a later issue; until then the main
// menu's call to it changes nothing.
#include "ui/menus2.h"

// PLACEHOLDER: no load screen yet; no deal is read, so the menu comes back.
void LOADSPEL(bool& ok) { ok = false; }
