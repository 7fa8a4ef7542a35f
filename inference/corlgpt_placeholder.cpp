#include "inference/corlgpt.h"

// PLACEHOLDER: the picture moves land separately; until then they change nothing.
void SUBLENG(i16, i16, i16) {}
// PLACEHOLDER: as SUBLENG.
void SUBCARD(i16, i16, i16) {}
// PLACEHOLDER: as SUBLENG.
void CORSGMG() {}
// PLACEHOLDER: as SUBLENG.
void CORGUESS(i16, i16, i16, i16, i16, i16, real, real, real, real) {}
// PLACEHOLDER: as SUBLENG.
void CORLG(i16, i16, i16, i16, i16, i16) {}
// PLACEHOLDER: as SUBLENG.
void CORPTS(i16, i16) {}
