// PLACEHOLDER: the deal-file screens and the preference and colour files come
// with later issues; until then no question is asked and the defaults stay.
#include "ui/menus2.h"

// PLACEHOLDER: no save question; the answer is no.
bool SAVEASK(i16, i16) { return false; }
// PLACEHOLDER: no save screen; nothing is saved.
void SAVESPEL(bool& ok) { ok = false; }
// PLACEHOLDER: no preference file is read; the defaults stay.
void LOADPREFS() {}
// PLACEHOLDER: no colour file is read; the defaults stay.
void LOADCOL() {}
