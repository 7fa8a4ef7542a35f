#include "inference/corrlater.h"

// PLACEHOLDER: the rule set for the opener's rebid comes later; until then it learns nothing.
void CORREBID(i16, i16) {}
