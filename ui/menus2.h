// MENUS2: the second menu, the colour menu and the deal-file screens.
#pragma once

// The second menu (options, delays, match mode, colours); returns on "UIT".
void DRAWMENU2();

// The load screen: the caller sets ok true; ok false when left without a deal.
void LOADSPEL(bool& ok);
