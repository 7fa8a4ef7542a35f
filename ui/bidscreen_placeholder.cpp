#include "ui/bidscreen.h"

// PLACEHOLDER: the diagnostic panels come later; until then they draw nothing.
void DISLGPTN(i16) {}
void DISBIDVOOR() {}
void DISBIDNA() {}
