// PLACEHOLDER: the play screen comes with the screen issues; until then nothing
// is drawn and the user takes the suggestions.
#include "ui/playscreen.h"

// PLACEHOLDER: draws nothing.
void PLAYDISPLAY() {}
// PLACEHOLDER: draws nothing.
void SHOWTABCARD(i16, i16, u8) {}
// PLACEHOLDER: draws nothing.
void SHOWPLAYTRICKS(i16, i16) {}
// PLACEHOLDER: draws nothing.
void DELTABCARDS(u8) {}
// PLACEHOLDER: draws nothing.
void FILLBOX(i16, i16, i16, i16, i16) {}
// PLACEHOLDER: the user plays the suggested card.
void LEESCD(i16& num, u8& col, i16, u8, i16 hintcol, i16 hintnum, bool&, bool&) {
  col = u8(hintcol);
  num = hintnum;
}
// PLACEHOLDER: draws nothing.
void PROMPTBAR(i16, i16, i16, const std::string&) {}
// PLACEHOLDER: draws nothing.
void ERASEPROMPT(i16, i16) {}
// PLACEHOLDER: draws nothing.
void CLEARPLANPANEL() {}
