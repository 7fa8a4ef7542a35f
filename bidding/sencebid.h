// SENCEBID, the general call chooser: the working values of one call and the
// stages it runs through. One call: entry, panel, priority rules, then the
// competitive branch (when DECBID says bid on) or the quiet branch, then the
// common corrections, then the closing checks. A stage that ends the choice
// sets done, and the rest is skipped up to the closing checks.
#pragma once
#include "game/types.h"

// The working values of one call of SENCEBID; nothing survives the call.
struct SENCEWORK {
  // The call being built: 11..15 a denomination whose level is still to be
  // found (VOLDBID), a negative value a decided pass.
  i16 bid = 0;
  i16 MYFIRST = 0;  // BIDFIRST(HAND)
  i16 PFIRST = 0;   // BIDFIRST(HAP)
  bool TD = false;  // TSTDBLF(HAND, HAND): a double by HAND would be for take-out
  real P = 0;       // HCP[HAND,5]
  // The latest extra value (OVERWAARD) or best suit weight of this call;
  // 0 while wset is false.
  real W = 0;
  bool wset = false;
  u8 col = 0;         // COL: the scratch denomination every rule writes before reading it
  bool done = false;  // a rule has ended the choice
};

// Entry: the working values, TROEFCOL, and a partner's fit suit adopted.
void SENCEBID_ENTRY(SENCEWORK& w);
// The diagnostic panel (only with PGH).
void SENCEBID_PANEL();
// The priority rules, first match wins; most of them end the choice.
void SENCEBID_PRIORITY(SENCEWORK& w);
// The competitive branch: SENCEBID_SUIT, then SENCEBID_NOTRUMP.
void SENCEBID_COMPETE(SENCEWORK& w);
// Bidding on with a suit: a raise of the working trump suit, a new or long suit.
void SENCEBID_SUIT(SENCEWORK& w);
// Bidding on without a suit found: no trump, doubles, the weighing of suits;
// then the review of the branch's call. May end the choice with a pass.
void SENCEBID_NOTRUMP(SENCEWORK& w);
// The quiet branch (DECBID false): a better suit for partner, the answer to
// partner's double; bid starts at 0.
void SENCEBID_QUIET(SENCEWORK& w);
// The common corrections that both branches end in.
void SENCEBID_CORRECT(SENCEWORK& w);
// The closing checks, applied to every result, the priority rules' too.
void SENCEBID_CLOSE(SENCEWORK& w);

// Helpers the stages share.
// The cheapest sufficient bid in denomination s (1..5).
i16 SENCEBID_CHEAPEST(int s);
// The highest bid belongs to HAND's side / to the opponents.
bool SENCEBID_OURS();
bool SENCEBID_THEIRS();
// W := OVERWAARD(suit), and W counts as computed.
void SENCEBID_SETW(SENCEWORK& w, u8 suit);
// HAND's bid would be read as a cue bid; w.col receives CUETEST's suit.
bool SENCEBID_CUE(SENCEWORK& w, i16 bid);
