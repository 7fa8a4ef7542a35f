// PLACEHOLDER: the second menu and printing come with later issues; until then
// the main menu's calls to them change nothing.
#include "ui/menus2.h"
#include "ui/printout.h"

// PLACEHOLDER: no second menu yet; every option keeps its value.
void DRAWMENU2() {}

// PLACEHOLDER: nothing is sent to the printer.
void FORMFEED() {}
