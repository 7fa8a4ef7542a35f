#include "inference/corrlater.h"

// PLACEHOLDER: the rule sets for the response, the opponents' first calls and the opener's
// rebid come later; until then they learn nothing.
void CORVOLG1(i16, i16) {}
void CORVOLG4(i16, i16) {}
void CORSAND(i16, i16) {}
void CORRES(i16, i16) {}
void CORREBID(i16, i16) {}
