#include "play/plan.h"

// PLACEHOLDER: the suit plan lands separately; until then no plan is made.
void MAKEPLAN() {}
// PLACEHOLDER: the finesse revision comes with the lead priorities; nothing is revised.
void CORSNITV(i16&, u8&, u8&, i16&) {}
