// PLACEHOLDER: the discard of a hand void in the suit led, until the discard rules
// land: the lowest card of the longest suit, trumps only when nothing else is left.
#include "game/vars.h"
#include "play/lead.h"

void CHOOSLEAD_DUMPLEAD(u8& col, i16& num) {
  col = 0;
  for (int s = 1; s <= 4; ++s) {
    if (LG[HAND][s] == 0) continue;
    if (col == 0 || (s != COLV && (col == COLV || LG[HAND][s] > LG[HAND][col]))) col = u8(s);
  }
  num = col > 0 ? CD[HAND][col][LG[HAND][col]] : i16(0);
}
