// PLACEHOLDER: what is left of the play screen's stand-ins: the erasing of the
// hand areas at the end of the play and the planner's diagnostic panel.
#include "ui/playscreen.h"

// PLACEHOLDER: draws nothing.
void FILLBOX(i16, i16, i16, i16, i16) {}
// PLACEHOLDER: draws nothing.
void CLEARPLANPANEL() {}
