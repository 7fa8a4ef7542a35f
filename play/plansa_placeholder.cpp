#include "play/plansa.h"

// PLACEHOLDER: the no-trump lead priority comes later; PRIOR stays as it is.
void PRIORSA(i16, i16) {}
