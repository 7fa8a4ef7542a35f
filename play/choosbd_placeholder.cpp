// PLACEHOLDER: the defenders' play in positions 2 to 4 until those rules land:
// the lowest legal card.
#include "game/vars.h"
#include "play/choosbd.h"

namespace {

// The lowest card of the suit led, else the lowest card held (lower suit on ties).
void lowest_legal(u8& col, i16& num) {
  if (COLASK >= 1 && COLASK <= 4 && LG[HAND][COLASK] > 0) {
    col = COLASK;
    num = CD[HAND][COLASK][LG[HAND][COLASK]];
    return;
  }
  col = 0;
  num = 0;
  for (int s = 1; s <= 4; ++s) {
    if (LG[HAND][s] > 0 && (col == 0 || CD[HAND][s][LG[HAND][s]] < num)) {
      col = u8(s);
      num = CD[HAND][s][LG[HAND][s]];
    }
  }
}

}  // namespace

void CHOOSBH_CHBD2(u8& col, i16& num) { lowest_legal(col, num); }
void CHOOSBH_CHBD3(u8& col, i16& num) { lowest_legal(col, num); }
void CHOOSBH_CHBD4(u8& col, i16& num) { lowest_legal(col, num); }
