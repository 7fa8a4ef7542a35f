// PLACEHOLDER: the play screen comes with the screen issues; until then nothing
// is drawn, no key is waiting, the mouse is up and the user takes the suggestions.
#include "ui/playscreen.h"

// PLACEHOLDER: the layout of the 350-line window.
u16 CARDY = 21;
u16 TABLESIZEY = 105;
u16 TABLEY1 = 122;

// PLACEHOLDER: draws nothing.
void PLAYDISPLAY() {}
// PLACEHOLDER: draws nothing.
void SHOWTABCARD(i16, i16, u8) {}
// PLACEHOLDER: draws nothing.
void DISPLAYDUM(i16) {}
// PLACEHOLDER: draws nothing.
void SHOWPLAYTRICKS(i16, i16) {}
// PLACEHOLDER: draws nothing.
void DELTABCARDS(u8) {}
// PLACEHOLDER: draws nothing.
void DISPLAYALLHAND() {}
// PLACEHOLDER: draws nothing.
void FILLBOX(i16, i16, i16, i16, i16) {}
// PLACEHOLDER: draws nothing.
void SHOWRESULT(i16, i16) {}
// PLACEHOLDER: draws nothing.
void SHOWTRICKS(i16) {}
// PLACEHOLDER: draws nothing.
void DIFFBOX(i16, i16) {}
// PLACEHOLDER: draws nothing.
void VIERBOX(i16, i16) {}
// PLACEHOLDER: the claim is refused.
bool CLAIMHANDLE() { return false; }
// PLACEHOLDER: the user plays the suggested card.
void LEESCD(i16& num, u8& col, i16, u8, i16 hintcol, i16 hintnum, bool&, bool&) {
  col = u8(hintcol);
  num = hintnum;
}
// PLACEHOLDER: draws nothing.
void PROMPTBAR(i16, i16, i16, const std::string&) {}
// PLACEHOLDER: draws nothing.
void ERASEPROMPT(i16, i16) {}
// PLACEHOLDER: no key is waiting.
bool KEYPRESSED() { return false; }
// PLACEHOLDER: no key.
unsigned char GETKEY() { return 0; }
// PLACEHOLDER: no button is down.
bool MOUSEPRESSED(i16, i16&, i16&) { return false; }
// PLACEHOLDER: answers at once as a click.
void WAITKEY(unsigned char& ch) { ch = 255; }
// PLACEHOLDER: draws nothing.
void CLEARPLANPANEL() {}
