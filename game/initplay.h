// INITPLAY: values a new deal and starts every player's picture of the
// other three hands, once per table.
#pragma once
#include "game/types.h"

void INITPLAY();

// The steps of INITPLAY, open to the tests.
void INITPLAY_COUNTPTS();                // HCP and VHCP of all four hands
void INITPLAY_COUNTLOOS();               // LOOS of all four hands, from HCP
void INITPLAY_CORGLG(i16 viewer, i16 suit);  // tops the viewer's guesses of a suit up to 13
