// LEAD: the card of declarer or dummy, whichever is HAND.
#pragma once
#include "game/types.h"

// The card of HAND at position pos (1 = on lead) of the trick.
void CHOOSLEAD(i16 pos, u8& col, i16& num);
// Can the declaring side afford to give up tricks while setting up its suits?
bool SAVEILIG();

// The declaring side plays as at no trump: no trump contract, or nobody holds a
// trump any more. Made afresh by CHOOSLEAD for every card; its rules read it.
extern bool PLAYSA;

// Kinds of play (PRIOR[2]) that the card rules after the lead dispatch on.
enum : i16 {
  KIND_CASH = 1,
  KIND_TOWARDS = 2,
  KIND_DEVELOP = 3,
  KIND_RUFF = 4,
  KIND_FINESSE = 5,
  KIND_DOUBLE_FINESSE = 6,
  KIND_RUN = 7,
  KIND_DUCK = 8,
  KIND_TWO_FINESSES = 9,
};

// Rules nested in CHOOSLEAD, called only from it. The suit led is COLASK; each
// writes col and num, or leaves both to CHOOSLEAD_DUMPLEAD.
void CHOOSLEAD_CHLEAD1(u8& col, i16& num);  // on lead
void CHOOSLEAD_CHLEAD2(u8& col, i16& num);  // second position
void CHOOSLEAD_CHLEAD3(u8& col, i16& num);  // third position
void CHOOSLEAD_CHLEAD4(u8& col, i16& num);  // fourth position
// The discard (or a last-resort trump) of HAND void in the suit led.
void CHOOSLEAD_DUMPLEAD(u8& col, i16& num);
