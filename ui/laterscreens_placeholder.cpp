// PLACEHOLDER: the deal-file screens and the printed deal come with later
// issues; until then no question is asked.
#include "ui/menus2.h"
#include "ui/printout.h"

// PLACEHOLDER: no save question; the answer is no.
bool SAVEASK(i16, i16) { return false; }
// PLACEHOLDER: no save screen; nothing is saved.
void SAVESPEL(bool& ok) { ok = false; }
// PLACEHOLDER: nothing is printed.
void PRINT() {}
