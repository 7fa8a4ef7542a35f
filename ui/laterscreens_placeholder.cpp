// PLACEHOLDER: the preference and colour files and the printed deal come with
// later issues; until then the defaults stay.
#include "ui/menus2.h"
#include "ui/printout.h"

// PLACEHOLDER: no preference file is read; the defaults stay.
void LOADPREFS() {}
// PLACEHOLDER: no colour file is read; the defaults stay.
void LOADCOL() {}
// PLACEHOLDER: nothing is printed.
void PRINT() {}
