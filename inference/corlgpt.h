// CORLGPT: the moves that keep each viewer's picture of the hidden hands.
#pragma once
#include "game/types.h"

void SUBLENG(i16 viewer, i16 player, i16 suit);
void SUBCARD(i16 viewer, i16 player, i16 suit);
void CORSGMG();
void CORGUESS(i16 viewer, i16 player, i16 suit, i16 minLen, i16 guessLen, i16 maxLen, real minPts, real guessPts,
              real maxPts, real losers);
void CORLG(i16 viewer, i16 player, i16 suit, i16 minLen, i16 guessLen, i16 maxLen);
void CORPTS(i16 viewer, i16 player);
