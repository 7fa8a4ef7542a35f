// PLACEHOLDER: the load screen and printing come with later issues; until then
// the main menu's calls to them change nothing.
#include "ui/menus2.h"
#include "ui/printout.h"

// PLACEHOLDER: no load screen yet; no deal is read, so the menu comes back.
void LOADSPEL(bool& ok) { ok = false; }

// PLACEHOLDER: nothing is sent to the printer.
void FORMFEED() {}
