#include "bidding/bidtool.h"

// PLACEHOLDER: the bidding predicates land from their own branch; until then no fit is found.
void FITPAR() {}
