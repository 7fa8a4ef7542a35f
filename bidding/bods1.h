// BODS1: the rule families for the first calls of the auction.
#pragma once
#include "game/types.h"

// The opening (nobody has opened yet): pass or a bid.
void OPBOD(i16& bid);
bool OPBOD_TEST2KL(i16 h);
bool OPBOD_TEST2SA();

// Direct overcall, balancing seat, sandwich seat.
void VOLG1(i16& bid);
void VOLG4(i16& bid);
void SANDWICH(i16& bid);
// Responder's first call and opener's rebid: 0 when no rule applies, negative
// for a decided pass.
void RESPONCE(i16& bid);
void REBID(i16& bid);
