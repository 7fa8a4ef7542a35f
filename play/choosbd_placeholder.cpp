// PLACEHOLDER: the defenders' later lead at no trump and their discards until
// those rules land: the lowest legal card; a discard from the longest suit.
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

void CHOOSBH_CHBDSA(u8& col, i16& num) { lowest_legal(col, num); }

// PLACEHOLDER: the lowest card of the longest suit (lower suit on ties).
void CHOOSBH_DUMPBD(u8& col, i16& num) {
  col = 0;
  for (int s = 1; s <= 4; ++s)
    if (LG[HAND][s] > 0 && (col == 0 || LG[HAND][s] > LG[HAND][col])) col = u8(s);
  num = CD[HAND][col][LG[HAND][col]];
}
