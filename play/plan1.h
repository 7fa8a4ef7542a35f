// PLAN1: the declaring side's lead priority in a trump contract.
#pragma once
#include "game/types.h"

// Kinds of play of the declaring side's lead, the value of PRIOR[2].
enum : i16 {
  KIND_NONE = 0,      // no plan yet (start of the play)
  KIND_CASH = 1,      // lead the suit from the top
  KIND_TOWARDS = 2,   // lead towards partner's winners (in trumps: draw towards partner)
  KIND_DEVELOP = 3,   // lead a suit without top tricks, giving up a trick
  KIND_RUFF = 4,      // lead for a ruff, or a loser partner can ruff
  KIND_FINESSE = 5,   // lead towards the tenace
  KIND_DOUBLE = 6,    // double finesse
  KIND_RUN = 7,       // lead a card for a finesse that is run or covered
  KIND_DUCK = 8       // no trump only: lead low and let partner duck too
};

// The working figures of one MAKEPRIOR run, shared by its nested steps.
struct PRIORWORK {
  i16 h = 0, hp = 0;        // leading hand and its partner
  i16 lopp = 0, ropp = 0;   // h's left-hand and right-hand opponent
  i16 SURE = 0, SURE2 = 0, EXTRA = 0;
  i16 RUF = 0, RUFH = 0;
  i16 NTOP = 0, NTOPS = 0;
  i16 LOSE = 0;
  bool T = false;  // trumps should not be led from h yet
  bool S = false;  // a side-suit finesse was given up
  bool X = false;  // h keeps its trump for a ruff
};

// Sets PRIOR (suit, kind) for hand h (partner hp) on lead in a trump contract,
// from the plan and its summary of this trick. May lower TRICK (pruning).
void MAKEPRIOR(i16 h, i16 hp);

// Nested steps of MAKEPRIOR, exposed for its tests; they read and write w.
bool MAKEPRIOR_SNITZIN(const PRIORWORK& w, i16 c);
void MAKEPRIOR_TROEFTREK(PRIORWORK& w, i16& suit, i16& kind);
void MAKEPRIOR_HONNEUR(PRIORWORK& w, i16& suit, i16& kind);
