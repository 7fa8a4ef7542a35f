// PLACEHOLDER: what is left of the play screen's stand-ins: the planner's
// diagnostic panel, which comes with the diagnostic panels.
#include "ui/playscreen.h"

// PLACEHOLDER: draws nothing.
void CLEARPLANPANEL() {}
