// PLACEHOLDER: the deal-file screens come with a later issue; until then no
// question is asked.
#include "ui/menus2.h"

// PLACEHOLDER: no save question; the answer is no.
bool SAVEASK(i16, i16) { return false; }
// PLACEHOLDER: no save screen; nothing is saved.
void SAVESPEL(bool& ok) { ok = false; }
