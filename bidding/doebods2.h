// DOEBODS2: the extra value of a hand, the decision to bid on at all, 3NT when
// every suit is covered, and the bidding in an agreed fit suit.
#pragma once
#include "game/types.h"

// HAND's worth beyond what it has shown, for play in suit (1..4) or without a
// trump suit (0 or 5).
void OVERWAARD(u8 suit, real& value);
// HAND should bid on of its own accord over the highest bid bidv.
bool DECBID(i16 bidv);
// bid becomes 35 when every suit is covered and no slam or major fit is in view.
void DRIESA(i16& bid);
// The call in the agreed fit suit: a bid, 0 (pass) or -1 (a decided pass).
void SENCEFIT(i16& bid);

// h's call in the round before the current one; 0 in the first round.
i16 PREVCALL(i16 h);
