// MENUS: the main menu between deals, its defaults, and getting the next deal.
#pragma once
#include "game/arr.h"
#include "game/types.h"

// The deal parameters' defaults: no cards, deal 1, dealer North, first board
// of the vulnerability cycle, computer at North, East and West, its hands
// hidden, deals shuffled by the computer.
void INITPARS();
// The main menu: quit set, or a ready deal in LG/CD already valued (INITPLAY).
void MENU(u16 font, bool& quit);

// The holder of every card, 0 when it is not dealt; kept in step with LG/CD by
// whatever deals.
extern Arr2<u8, 1, 4, 1, 13> CDHAND;
// Deals at random: full deals a new deal; otherwise North, East and South are
// filled up to 13 with the cards they hold kept, and West takes the rest.
void MENU_SHUFFLE(bool full);
