// DOEBODS: the bidding engine's entry, and the values the engine sets for itself
// before each call.
#pragma once
#include "game/types.h"

// The engine's own values; nothing outside the bidding engine reads them.
extern bool HANDOPEN;  // HAND is the opener
extern bool HAPOPEN;   // HAP is the opener
extern real LOOSCAP;   // LOOS[HAND,5], at most 20
extern u8 TROEFCOL;    // the working trump suit of the general chooser

// Chooses the call of HAND: bid 0 pass, 1 double, 2 redouble or 11..75; col its
// denomination (0 for pass, double and redouble).
void DOEBOD(i16& bid, u8& col);

// The rule families DOEBOD hands the call to at the current stage: first, then
// (when first leaves 0) the fallback; nullptr where there is none.
using BIDRULE = void (*)(i16& bid);
struct BIDRULES {
  BIDRULE first = nullptr;
  BIDRULE fallback = nullptr;
};
BIDRULES DOEBOD_RULES();
// Turns a family's answer into a call the auction allows, and its denomination.
void DOEBOD_CLEANUP(i16& bid, u8& col);
// How many answers DOEBOD_CLEANUP has had to change into a pass since the run
// began: a rule that can give an illegal call in a legal auction shows here.
extern long DOEBOD_CHANGED;

// The general call chooser, for every call the first-call rules leave open.
void SENCEBID(i16& bid);
