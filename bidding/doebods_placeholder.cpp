#include "bidding/doebods.h"

// PLACEHOLDER: the bidding engine lands from its own branch; until then every call is a pass.
void DOEBOD(i16& BID, u8& COL) {
  BID = 0;
  COL = 0;
}
