#include "play/plan1.h"

// PLACEHOLDER: the trump-contract lead priority comes later; PRIOR stays as it is.
void MAKEPRIOR(i16, i16) {}
