// TOOLLD: how many unplayed cards of a suit rank above a card, and who may hold them.
#pragma once
#include "game/types.h"

// True when hand h1 or hand h2 holds the card (suit, value).
bool TESTCARD(i16 suit, i16 value, i16 h1, i16 h2);
// Unplayed cards of the suit above the reference value held by neither h1 nor h2;
// the reference is CD[h][suit][i] when h > 0, else the value i itself. A position
// of h without a card has no rank and gives 14, as in the tables.
i16 MAKERANK(i16 suit, i16 i, i16 h, i16 h1, i16 h2);
// Refills RRCD[h] (positions without a card read 14).
void MAKERANKS(i16 h);
// Refills RPCD[h] from RRCD[h], leaving out the partner hand's cards.
void CORRANKS(i16 h);
