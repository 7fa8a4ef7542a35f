// DOESLAM: the slam-going calls of the general call chooser.
#pragma once
#include "game/types.h"

// The slam decision of h (always HAND) over a contract in colv: bid > 0 the call,
// -1 a pass, 0 no slam decision; col the cue suit found (0 if none).
void TESTSLAM(i16 h, u8 colv, u8& col, i16& bid);

// The suit of HAND's next cue bid, searched after start (mod 5, 0 skipped), not
// trump; suit stays 0 when there is none. The caller sets suit to 0 first.
void CUEC(u8 trump, u8 start, u8& suit);

// TESTSLAM's helpers.
// Controls missing where partner denied one, and h's playing tricks; adds 10 to
// SLAM[h] for every void opposite such a denial.
void TESTSLAM_COUNTTRICKS(i16 h, u8 trump, i16& missing, i16& tricks);
// No side suit of h with two quick losers that partner has not covered.
bool TESTSLAM_NOTWOLOS(i16 h, u8 trump);
// A cue bid in c over level passes no bid in denomination a from four of it on.
bool TESTSLAM_TESTFREECUE(u8 a, i16 level, u8 c);
// An ace ask of h or of partner is under way.
bool TESTSLAM_AZ(i16 h);
