// CORR: the inference's entry for the auction, and the rules for the calls up to the opening.
#pragma once
#include "game/types.h"

// Interprets the call of HAND, then keeps DBF, RDF, RF and FIT. BIDSTAT, BIDV, PASS and BD
// still stand as before the call.
void CORRECT(i16 bid);
// A pass before anybody has opened, or the opening bid, of player p (= HAND).
void COROPN(i16 p, i16 bid);
