// MENUS: the main menu between deals and the ways a deal is got (the
// computer's shuffle, a deal file, entry by hand on a grid of the 52 cards).
#pragma once
#include "game/arr.h"
#include "game/types.h"

// Who holds each card [suit, value]: the seat, 0 while the card is not dealt.
// Every routine that deals keeps it in step with LG/CD.
extern Arr2<u8, 1, 4, 1, 13> CDHAND;

// The default deal parameters: deal 1, dealer North, first board of the
// vulnerability cycle, the computer at North, East and West with its hands
// hidden, deals shuffled by the computer; no card dealt.
void INITPARS();

// The main menu. Returns with quit true when the user leaves the program, else
// with a ready deal in LG/CD that INITPLAY has already valued.
void MENU(u16 font, bool& quit);

// The menu screen itself: returns when "UIT" (quit true) or "SPEEL" is confirmed.
void MENU_PARASK(bool& quit);

// Gets the next deal from the chosen source SPV; ok false when none was got.
void MENU_MAKESPEL(bool& ok);

// full: a new deal; otherwise the cards already placed stay and the rest is dealt.
void MENU_SHUFFLE(bool full);

// The entry screen; ok true when left by "SPEEL" with four hands of 13 cards.
void MENU_HANDINVOER(bool& ok);
