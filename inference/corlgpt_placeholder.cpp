#include "inference/corlgpt.h"

// PLACEHOLDER: the picture updates land from their own branch; until then no statement is stored.
void CORGUESS(i16, i16, i16, i16, i16, i16, real, real, real, real) {}
void CORGHIGH(i16, i16, i16, i16, i16) {}
void CORPT(i16, i16, real, real, real, real) {}
void CORLG(i16, i16, i16, i16, i16, i16) {}
void CORSGMG() {}
