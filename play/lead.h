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
// The discard (or a last-resort trump) of HAND void in the suit led; reads
// CHOOSLEAD's position and PLAYSA.
void CHOOSLEAD_DUMPLEAD(u8& col, i16& num);
