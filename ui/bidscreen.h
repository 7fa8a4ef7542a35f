// The bidding screen as the auction driver uses it, and the driver's diagnostic output.
#pragma once
#include "game/types.h"
#include "ui/bgdisp.h"  // MARKWIND, UNMARKWIND: the turn mark on the table

void BIDDISPLAY();
void FILLBIDCARDS(i16& bidl, i16& bidp, i16& bidr, i16& bidv);
void SHOWBOD(i16 bid, u8 col);
// The user's call: a legal call, -1 for the leave button, or mainflag set (F10).
void LEESBD(i16& bid, u8& col, bool& frst, bool& mainflag, i16 contract, i16 hintbid, i16 hintcol);
// Diagnostic display: viewer h's valuation panel; returns at once without the switch.
void DISLGPTN(i16 h);
// The auction driver's trace lines before the call ("Voor:") and after its inference ("Na  :").
void DISBIDVOOR();
void DISBIDNA();
