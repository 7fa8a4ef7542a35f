// BIDTOOL: look-ups into the auction record and the predicates that classify a
// call. The bidding engine and the hand inference share them, so a call is read
// alike from both sides of the table.
#pragma once
#include "game/types.h"

// h's first call above a pass (a double or redouble counts), 0 if none.
i16 BIDFIRST(i16 h);
// Denomination of h's first bid (code above 10), 0 if none.
u8 COLFIRST(i16 h);
// The bid by h is a reverse, as viewer v pictures the hands.
bool REVERSE(i16 v, i16 h, i16 bid);
// A double by h is for take-out.
bool TSTDBLF(i16 v, i16 h);
// The bid is the fourth suit.
bool VIERTEST(i16 v, i16 h, i16 bid);
// h's call forces partner to bid again.
bool FORCE(i16 v, i16 h, i16 bid);
// The bid is a cue (control) bid; suit := the agreed trump suit (0 when no rule finds a cue).
bool CUETEST(i16 v, i16 h, i16 bid, u8& suit);
// The bid (4NT) asks for key cards; suit := the agreed suit, 0 if none.
bool AZENTEST(i16 v, i16 h, i16 bid, u8& suit);
// After a call of HAND: raises FIT[HAP] to the fit HAP now knows of.
void FITPAR();
// Stopper grade of h in suit: -1 void, 0 none, 1 one stopper, 2 a sure stopper.
i16 STOPTEST(i16 h, u8 suit);
// Key cards of h: the aces, and the trump king when trump is a suit.
i16 COUNTAZEN(i16 h, u8 trump);
// Raises a bid (code above 10) by whole levels until it exceeds BIDV.
void VOLDBID(i16& bid);
