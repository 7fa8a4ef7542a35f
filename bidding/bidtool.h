// BIDTOOL: look-ups into the auction and the predicates both the bidding engine and the inference use.
#pragma once
#include "game/types.h"

// After a call of HAND: raises FIT[HAP] from HAP's cards and what HAND has shown.
void FITPAR();
