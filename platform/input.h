// Keyboard and mouse as the screens read them.
//
// Keys come in the PC keyboard's codes: an ordinary key as its character (Enter
// 13, Backspace 8, Esc 27, Tab 9, Ctrl+letter 1..26 but never 1), an extended
// key as 0 followed by its scan code (arrows 72 up, 80 down, 75 left, 77 right,
// F1 59, F2 60, F5 63, F10 68, Delete 83). The window's close button gives 3.
// The mouse is read live: position and buttons as they are at the query.
#pragma once

enum : int {
  PLAT_KEY_UP = 72, PLAT_KEY_DOWN = 80, PLAT_KEY_LEFT = 75, PLAT_KEY_RIGHT = 77,
  PLAT_KEY_F1 = 59, PLAT_KEY_F2 = 60, PLAT_KEY_F5 = 63, PLAT_KEY_F10 = 68, PLAT_KEY_DELETE = 83
};

bool plat_keypressed();   // a code is waiting
int plat_readkey();       // the next code; waits for one
bool plat_lastkey_extended();  // the last code read belongs to an extended key (its 0 or scan code)

void plat_mouse_show();
void plat_mouse_hide();
bool plat_mouse_shown();
// The pointer position, always inside the confinement box and the frame.
void plat_mouse_getpos(int& x, int& y);
int plat_mouse_buttons();  // bit 0 left, bit 1 right
// The last press of the left button not yet taken, with the pointer where it
// was pressed; taking it clears it. So a press and release that fall between
// two reads of the buttons still reach the dialog that waits for a click.
bool plat_mouse_take_press(int& x, int& y);
// Sets the pointer; every later read sees it at once, whether or not the desktop
// lets the real pointer move.
void plat_mouse_setpos(int x, int y);
// Confines the pointer; (1, 1, 639, 479) or any box covering the frame releases it.
void plat_mouse_setbox(int x1, int y1, int x2, int y2);
