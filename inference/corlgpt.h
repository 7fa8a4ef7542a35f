// CORLGPT: the primitive updates of every viewer's picture of the hands.
// Length moves that keep the picture's row and column totals, the booking of a
// card played, the propagation of bounds from the cards still out, one
// statement about a player (lengths, points, losers), the 40-point balance and
// the fit code of a partnership.
#pragma once
#include "game/types.h"

// One card more (ADDLENG) or fewer (SUBLENG) in v's guess of p's suit s, traded
// with another cell so the totals stay.
void ADDLENG(i16 viewer, i16 player, i16 suit);
void SUBLENG(i16 viewer, i16 player, i16 suit);
// p has just played a card of s (CART and COLT already lowered by the caller).
void SUBCARD(i16 viewer, i16 player, i16 suit);
// Bounds from CART (by hand) and COLT (by suit) for every viewer.
void CORSGMG();
// The two passes of CORSGMG (by hand, by suit) for one viewer; the by-hand pass
// runs the by-suit pass after each pass that changed a bound.
void CORSGMG_CORLGHND(i16 viewer);
void CORSGMG_CORLGCOLOR(i16 viewer);

// One statement; a value <= 0 means no information; suit 5 skips the lengths.
void CORGUESS(i16 viewer, i16 player, i16 suit, i16 minLen, i16 guessLen, i16 maxLen, real minPts,
              real guessPts, real maxPts, real losers);
void CORGHIGH(i16 viewer, i16 player, i16 minLen, i16 guessLen, i16 maxLen);
void CORGLOW(i16 viewer, i16 player, i16 minLen, i16 guessLen, i16 maxLen);
void CORPT(i16 viewer, i16 player, real minPts, real guessPts, real maxPts, real losers);
void CORLG(i16 viewer, i16 player, i16 suit, i16 minLen, i16 guessLen, i16 maxLen);
// Keeps the viewer's points within the 40 of the pack.
void CORPTS(i16 viewer, i16 player);
// The fit of player and HAP from their least lengths.
void GMAKE(i16 viewer, i16 player);
