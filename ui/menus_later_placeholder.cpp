// PLACEHOLDER: the second menu and the load screen come with later issues;
// until then the main menu's calls to them change nothing.
#include "ui/menus2.h"

// PLACEHOLDER: no second menu yet; every option keeps its value.
void DRAWMENU2() {}

// PLACEHOLDER: no load screen yet; no deal is read, so the menu comes back.
void LOADSPEL(bool& ok) { ok = false; }
