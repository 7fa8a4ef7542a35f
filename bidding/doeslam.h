// DOESLAM: the slam-going calls of the general call chooser.
#pragma once
#include "game/types.h"

// The slam decision of h (always HAND) over a contract in colv: bid > 0 the call,
// -1 a pass, 0 no slam decision; col the cue suit found (0 if none).
void TESTSLAM(i16 h, u8 colv, u8& col, i16& bid);
