// The play screen as the card-play driver sees it: the table, the cards on it,
// the play box, the result and match boxes, the claim dialog, the user's card,
// the prompt bar and the diagnostic panels.
#pragma once
#include <string>

#include "game/types.h"
#include "ui/bgdisp.h"

// MARKWIND, UNMARKWIND and DISLGPTN are the bidding screen's (ui/bidscreen.h),
// DISMAKE the diagnostic panels' (ui/diag.h).

// Table and hands
void PLAYDISPLAY();
// The play box: contract, declarer and the two trick counters.
void DRAWPLAYBOX();
void SHOWTABCARD(i16 h, i16 num, u8 col);
void SHOWPLAYTRICKS(i16 played, i16 won);
void DELTABCARDS(u8 col);
// Fills the rectangle with one colour (the hand areas at the end of the play).
void FILLBOX(i16 x1, i16 y1, i16 x2, i16 y2, i16 color);

// Boxes at the end of the play
void SHOWRESULT(i16 over, i16 score);
void SHOWTRICKS(i16 n);
void DIFFBOX(i16 points, i16 imps);
// Between deals: "Spel afdrukken?", true for "ja".
bool PRINTASK();

// The user's part
bool CLAIMHANDLE();
// The claim box with its question and buttons, as CLAIMHANDLE shows it before the answer.
void CLAIMHANDLE_BOX();
void LEESCD(i16& num, u8& col, i16 hand, u8 colask, i16 hintcol, i16 hintnum, bool& gonow, bool& mainflag);

// The prompt bar from x1 to x2 with its text at tx, raised by rise pixels;
// erased with the background.
void PROMPTBAR(i16 x1, i16 x2, i16 tx, const std::string& text, i16 rise = 0);
void ERASEPROMPT(i16 x1, i16 x2);
// Keys and mouse

// Diagnostic display
// Clears the area the card play engine writes its own diagnostics to.
void CLEARPLANPANEL();
