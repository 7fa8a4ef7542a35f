// The responder's first call: what the two response files share. The hand as
// the rules read it, taken once when the choice starts, and the rule groups of
// the second file, which run inside the frame of the first.
#pragma once
#include "bidding/ownhand.h"
#include "game/types.h"

using RESPHAND = OWNHAND;

// Each group leaves 0 (no rule), -1 (pass), 1 (double) or a bid in bid.
void RESPONCE_1NT(i16& bid, const RESPHAND& r);
void RESPONCE_2C(i16& bid, const RESPHAND& r);
void RESPONCE_2D(i16& bid, const RESPHAND& r);
void RESPONCE_2MAJOR(i16& bid, const RESPHAND& r);
void RESPONCE_2NT(i16& bid, const RESPHAND& r);
