#include "ui/playscreen.h"

// PLACEHOLDER: draws nothing.
void DISMAKE() {}
