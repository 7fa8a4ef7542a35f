// BGDISP, the screen layer's base: mouse and keyboard as the screens read them,
// text on the 480-line design grid, the two-step confirmation every dialog
// uses, and the card table (cards, hands, boxes, the table and the turn mark).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "game/types.h"

// Table layout, derived from the window height at start-up (350 lines: 21, 105, 122).
extern u16 CARDY;       // height of a small card
extern u16 TABLESIZEY;  // height of the card table
extern u16 TABLEY1;     // top of the card table

// The last mouse state read by MOUSEPRESSED: buttons (bit 0 left, bit 1 right) and position.
extern std::int32_t BUTTONS;
extern std::int32_t LONGX;
extern std::int32_t LONGY;

// A key as the screens see it: ordinary keys as themselves, an extended key as
// its scan-code character (a typed capital with the same code acts alike), a
// click reported by WAITKEY as 255.
enum : unsigned char {
  KC_ENTER = 13, KC_BACKSPACE = 8, KC_CTRLG = 7, KC_CTRLP = 16, KC_CLOSE = 3,
  KC_UP = 'H', KC_DOWN = 'P', KC_LEFT = 'K', KC_RIGHT = 'M',
  KC_F1 = ';', KC_F2 = '<', KC_F5 = '?', KC_F10 = 'D', KC_DELETE = 'S',
  KC_CLICK = 255
};

// Mouse
void MOUSEON();
void MOUSEOFF();
void SETMOUSEBOX(i16 xmin, i16 ymin, i16 xmax, i16 ymax);  // (1, 1, 639, 479) releases it
void SETMOUSEPOS(i16 x, i16 y);
void GETMOUSEPOS(i16& x, i16& y);
// Reads the mouse into BUTTONS, LONGX, LONGY; true when button (0 left, 1 right) is down.
bool MOUSEPRESSED(i16 button, i16& x, i16& y);

// Keyboard
unsigned char GETKEY();
// A key is waiting.
bool KEYPRESSED();
// ch := a waiting key or a blank; the arrows move the pointer 6 pixels.
void CURSMOUSE(unsigned char& ch);
// Waits for a key or a left click; the last key typed, or 255 for a click alone.
void WAITKEY(unsigned char& ch);
// The drivers' pause: waiting keys dropped, the left button let go, then WAITKEY.
void KEYPAUSE(unsigned char& ch);

// Viewport and the design grid
void FULLVIEWPORT();
// Row y of the 480-line design grid in window pixels.
i16 GRIDY(i16 y);
void MOVETOZ(u16 x, u16 y);
void OUTTEXTXYZ(u16 x, u16 y, const std::string& s);

// The two-step confirmation: a first click or Enter selects a target and makes
// it blink, a click or Enter on the same target confirms it. Targets are
// numbers above 0; 0 is no target.
struct TwoStep {
  // The target at (x, y), 0 for none.
  std::function<int(i16 x, i16 y)> target;
  // The rectangle of target t: kept as its normal image while it blinks.
  std::function<void(int t, i16& x1, i16& y1, i16& x2, i16& y2)> area;
  // Draws target t selected.
  std::function<void(int t)> highlight;
  // Optional: a key read while polling (never the blank of no key); true ends
  // the confirmation at once with no target.
  std::function<bool(unsigned char ch)> key;
  // Optional: targets that act on the first click, without blinking.
  std::function<bool(int t)> single;
  // Optional: targets that, after one blink with no click, take the pointer's
  // position as the second click (a card of the entry grid).
  std::function<bool(int t)> hover;
  // Blink timing in milliseconds and steps of 10 ms.
  i16 pause = 30;
  i16 onsteps = 13;
  i16 offsteps = 23;
  // A key waiting after the lit phase skips the dark one (the print question).
  bool keyskips = false;
  // A key, like the button, cuts the lit and the dark phase short (the entry
  // screen, the second menu and the colour menu).
  bool keycuts = false;
};
// Runs the confirmation with the pointer shown; the confirmed target, or 0 when
// the key hook ended it. The selection's normal image is back on every path.
int TWOSTEPCHOICE(const TwoStep& d);

// A ja/nee question: the buttons from jx1 to jx2 and from nx1 to nx2, between
// y1 and y2, chosen by x alone (between them is no target). The pointer is held
// in the buttons and starts at (px, py). The chosen button blinks dark.
struct YesNo {
  i16 jx1, jx2, nx1, nx2, y1, y2;
  i16 px, py;
  i16 onsteps = 13, offsteps = 23;
  bool keyskips = false;
  i16 pause = 30;
};
// True for "ja"; the pointer is let go again at the end.
bool ASKYESNO(const YesNo& q);

// Cards, hands and the table
void DISPLAYCARD(i16 x, i16 y, char ch, u8 suit, u8 fill, bool back);
void DISPLAYHAND(i16 x, i16 y, i16 h, bool hidden);
void HANDCOORD(i16 h, bool hidden, i16& x, i16& y);
void DISPLAYDUM(i16 h);
void DISPLAYALLHAND();
// Removes card (suit, num) at (x, y) from h's row; called while h still holds it.
void DELCARD(i16 x, i16 y, i16 h, u8 suit, i16 num);
void DRAWCOLBOX(i16 x1, i16 y1, i16 x2, i16 y2, u8 col);
void SPELBOX(i16 x, i16 y);
void DRAWTABLE();
// The mark of the hand to play; the drivers mark with CO14B and clear with CO7.
void MARKWIND(i16 h, u8 col);
void UNMARKWIND(i16 h, u8 col);

// The match box (result boxes).
void VIERBOX(i16 x, i16 y);
