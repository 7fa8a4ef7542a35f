// PLACEHOLDER: the plan panel draws nothing until the diagnostic panels land; remove this file then.
#include "ui/diag.h"

void DISMAKE() {}
