// Three reviews of the general chooser's call, each of which may replace it:
// four of a minor, a no-trump call at risk, and the sacrifice.
#pragma once
#include "game/types.h"

// A chosen 4C or 4D: 3NT, five of the minor, or four of a major with a fit of eight.
void BID4142(i16& bid);
// A chosen 2NT or 3NT: a pass with too few points, or a double of their suit
// after partner's 1NT opening.
void TESTSARISK(i16& bid);
// A pass over their 4H or 4S: five of the working minor as a sacrifice.
void LOWOUT(i16& bid);
