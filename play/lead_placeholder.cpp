// PLACEHOLDER: declarer's and dummy's card in positions 2 to 4 until those rules
// land: the lowest card of the suit led, or, when void, the lowest card of the
// longest suit (LGS is sorted for HAND by CHOOSLEAD).
#include "game/vars.h"
#include "play/lead.h"

namespace {

void lowest_legal(u8& col, i16& num) {
  col = LG[HAND][COLASK] > 0 ? COLASK : u8(LGS[1][1]);
  num = CD[HAND][col][LG[HAND][col]];
}

}  // namespace

void CHOOSLEAD_CHLEAD2(u8& col, i16& num) { lowest_legal(col, num); }
void CHOOSLEAD_CHLEAD3(u8& col, i16& num) { lowest_legal(col, num); }
void CHOOSLEAD_CHLEAD4(u8& col, i16& num) { lowest_legal(col, num); }
