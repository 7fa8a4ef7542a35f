#include "play/descplan.h"

// PLACEHOLDER: the plan summary lands separately; nothing is summed.
void DESCRIBE() {}
// PLACEHOLDER: no claim is offered until the claim test lands.
bool CLAIMTEST(i16) { return false; }
