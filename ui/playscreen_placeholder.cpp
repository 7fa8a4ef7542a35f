// PLACEHOLDER: the play screen comes with the screen issues; until then nothing
// is drawn and the user takes the suggestions.
#include "ui/playscreen.h"

// PLACEHOLDER: draws nothing.
void FILLBOX(i16, i16, i16, i16, i16) {}
// PLACEHOLDER: draws nothing.
void CLEARPLANPANEL() {}
