// LEAD: the card of declarer or dummy.
#pragma once
#include "game/types.h"

// True when the declaring side plays as at no trump (no trump, or no trumps
// left anywhere); set by CHOOSLEAD for its position rules.
extern bool PLAYSA;

// HAND is void in the suit led and does not ruff: the suit to throw (col) and
// its lowest card (num). A trump only when HAND holds nothing else.
void CHOOSLEAD_DUMPLEAD(u8& col, i16& num);
// A discard suit chosen by the ruffing plan (trump contract, side suit led),
// the trump suit when HAND holds only trumps, or 0 when the suits are scored.
void CHOOSLEAD_CHOOSDUMP(u8& suit);
// flag := 1 when hand's holding in suit is needed as a stopper against opp.
void CHOOSLEAD_HOWSTOP(i16 hand, i16 opp, u8 suit, i16& flag);
