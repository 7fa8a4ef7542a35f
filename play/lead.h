// LEAD: the card of declarer or dummy.
#pragma once
#include "game/types.h"

// The card of HAND at position pos (1 = on lead) of the trick: one HAND holds,
// following suit when it can. At pos 1 it carries out PRIOR.
void CHOOSLEAD(i16 pos, u8& col, i16& num);

// More tricks can be made than the quick tricks: the cards left, less what the
// opponents can take first, exceed CTQ.
bool SAVEILIG();

// True when the declaring side plays as at no trump (no trump, or no trumps
// left anywhere); set by CHOOSLEAD for its position rules.
extern bool PLAYSA;

// Position rules nested in CHOOSLEAD, called only from it (HAND's card in the
// suit led COLASK, which HAND holds two or more of, or none).
void CHOOSLEAD_CHLEAD2(u8& col, i16& num);  // second position
void CHOOSLEAD_CHLEAD3(u8& col, i16& num);  // third position
void CHOOSLEAD_CHLEAD4(u8& col, i16& num);  // fourth position
// HAND is void in the suit led and does not ruff: the suit to throw (col) and
// its lowest card (num). A trump only when HAND holds nothing else.
void CHOOSLEAD_DUMPLEAD(u8& col, i16& num);
// A discard suit chosen by the ruffing plan (trump contract, side suit led),
// the trump suit when HAND holds only trumps, or 0 when the suits are scored.
void CHOOSLEAD_CHOOSDUMP(u8& suit);
// flag := 1 when hand's holding in suit is needed as a stopper against opp.
void CHOOSLEAD_HOWSTOP(i16 hand, i16 opp, u8 suit, i16& flag);
