#include "ui/bidscreen.h"

// PLACEHOLDER: the screens come later; until then the bidding screen draws nothing.
void BIDDISPLAY() {}
void FILLBIDCARDS(i16&, i16&, i16&, i16&) {}
void SHOWBOD(i16, u8) {}
// PLACEHOLDER: the user's call stays the engine's proposal, already in bid and col.
void LEESBD(i16&, u8&, bool&, bool&, i16, i16, i16) {}
void DISLGPTN(i16) {}
void DISBIDVOOR() {}
void DISBIDNA() {}
