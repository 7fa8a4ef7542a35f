// The bidding screen as the auction driver uses it, and the driver's diagnostic output.
#pragma once
#include <string>

#include "game/types.h"
#include "ui/bgdisp.h"  // MARKWIND, UNMARKWIND: the turn mark on the table

// The whole bidding screen: the bidding box, the table, the record and the hands.
void BIDDISPLAY();
// One bid card with its tab at the top left.
void DRAWBIDCARD(i16 x, i16 y, u8 fill, const std::string& text, u8 textcolour);
// A call's card text and its colour.
void BIDCARDTEXT(i16 bid, std::string& text, u8& colour);
// The card of a call in the bidding box; any code <= 0 is the pass card.
void BIDCARDPOS(i16 bid, i16& x, i16& y);
// Before every call: the spent bids grey, double and redouble red when they are possible.
void FILLBIDCARDS(i16& bidl, i16& bidp, i16& bidr, i16& bidv);
// HAND's call into the record and its card onto the table.
void SHOWBOD(i16 bid, u8 col);
// The pointer onto the card of a call.
void SETCURBID(i16 bid, i16 col);
// The user's call: a legal call, -1 for the leave button, or mainflag set (F10).
void LEESBD(i16& bid, u8& col, bool& frst, bool& mainflag, i16 contract, i16 hintbid, i16 hintcol);
// Diagnostic display: viewer h's valuation panel, then a wait for a key or a
// click; without the switch nothing is drawn and it returns at once.
void DISLGPTN(i16 h);
// The auction driver's trace lines before the call ("Voor:") and after its inference ("Na  :").
void DISBIDVOOR();
void DISBIDNA();
