/*
 * Draws the cards, hands and table, and turns mouse and keyboard input into keys, positions and
 * confirmed choices. Drawing takes its sizes from CARDY, TABLESIZEY and TABLEY1, so these have to
 * be settled before the first picture, and it reads the hands from shared globals; measuring a
 * hand also calls a sort that refills LGS. Input comes by polling, and a read of the buttons
 * stores them and the pointer in globals too. The confirmation dialog builds on both halves: one
 * click picks a target and a second accepts it, while a saved piece of the screen lets the
 * selection blink.
 */
#include "ui/bgdisp.h"

#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"

// The 350-line window's values until start-up derives them from its height.
u16 CARDY = 21;
u16 TABLESIZEY = 105;
u16 TABLEY1 = 122;

// The last reading of the mouse. MOUSEPRESSED overwrites all three, and so do the helpers here
// that call it, such as the wait for the button's release.
std::int32_t BUTTONS = 0;
std::int32_t LONGX = 0;
std::int32_t LONGY = 0;

namespace {

constexpr int CYAN = 3;      // the card back's ground
constexpr int DARKGREY = 8;  // the shadow of a raised box

bool left_down() {
  i16 x = 0, y = 0;
  return MOUSEPRESSED(0, x, y);
}

void wait_left_up() {
  while (left_down()) plat_idle();
}

void drop_keys() {
  while (plat_keypressed()) (void)GETKEY();
}

bool key_or_left() { return plat_keypressed() || left_down(); }

// Up to n steps of 10 ms; false as soon as the left button is down, or with
// keys a key is waiting. Otherwise keys wait for the end of the blink phase,
// so typing does not cut it short.
bool quiet_for(int n, bool keys) {
  auto stirred = [keys] { return left_down() || (keys && plat_keypressed()); };
  for (int i = 0; i < n; ++i) {
    if (stirred()) return false;
    DELAY(10);
  }
  // A press during the last 10 ms is caught by this test alone; with n = 0 it is the whole answer.
  return !stirred();
}

std::string right_aligned(int v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

// The card spacing of h's rows; SORTLG leaves h's longest suit in LGS[1].
int spacing(i16 h) {
  SORTLG(h);
  // A card reaches 19 pixels past its x, so eight cards at 13 end at x + 110 and nine at 9 end at
  // x + 91. HANDCOORD uses the same two steps to place West, and both have to change together.
  return LGS[1][2] >= 9 ? 9 : 13;
}

void void_dash(i16 x, i16 ys) {
  plat_setcolor(COF0);
  plat_line(x, ys + CARDY / 2 - 1, x + 8, ys + CARDY / 2 - 1);
}

// The centre of h's turn mark on the table.
void mark_centre(i16 h, int& cx, int& cy) {
  cx = 206;
  cy = TABLEY1 + (TABLESIZEY - 8) / 2;
  if (h == NORTH) cy -= 14;
  if (h == EAST) cx += 14;
  if (h == SOUTH) cy += 14;
  if (h == WEST) cx -= 14;
}

void mark_letter(i16 h, int cx, int cy) {
  plat_setcolor(KHAND[h] ? COF4 : COF0);
  plat_outtextxy(cx - 1, cy + 3, std::string(1, HR[h]));
}

// The normal image of the selection while it blinks.
struct Kept {
  int t = 0;
  i16 x1 = 0, y1 = 0;
  PlatImage img;
  Kept(const TwoStep& d, int target) : t(target) {
    i16 x2 = 0, y2 = 0;
    d.area(t, x1, y1, x2, y2);
    // Taken from the screen, so a Kept has to be made before the target is highlighted.
    img = plat_getimage(x1, y1, x2, y2);
  }
  void put_back() const { plat_putimage(x1, y1, img); }
};

}  // namespace

// ---- Mouse

void MOUSEON() { plat_mouse_show(); }
void MOUSEOFF() { plat_mouse_hide(); }
void SETMOUSEBOX(i16 xmin, i16 ymin, i16 xmax, i16 ymax) { plat_mouse_setbox(xmin, ymin, xmax, ymax); }
void SETMOUSEPOS(i16 x, i16 y) { plat_mouse_setpos(x, y); }

void GETMOUSEPOS(i16& x, i16& y) {
  int px = 0, py = 0;
  plat_mouse_getpos(px, py);
  x = i16(px);
  y = i16(py);
}

// Buttons before the position: a click arrives with its position, so the
// position read after a press is the click's.
bool MOUSEPRESSED(i16 button, i16& x, i16& y) {
  BUTTONS = plat_mouse_buttons();
  int px = 0, py = 0;
  plat_mouse_getpos(px, py);
  LONGX = px;
  LONGY = py;
  x = i16(px);
  y = i16(py);
  return button >= 0 && button <= 1 && ((BUTTONS >> button) & 1) != 0;
}

// ---- Keyboard

unsigned char GETKEY() {
  int c = plat_readkey();
  // A 0 or 1 announces a second code, which is returned alone, without a sign that a prefix came
  // before it.
  if (c == 0 || c == 1) c = plat_readkey();
  return static_cast<unsigned char>(c);
}

void CURSMOUSE(unsigned char& ch) {
  // A space means that no key was waiting, which is why the dialog does not offer a space to its
  // key hook.
  ch = ' ';
  if (!plat_keypressed()) return;
  ch = GETKEY();
  if (ch != KC_UP && ch != KC_DOWN && ch != KC_LEFT && ch != KC_RIGHT) return;
  i16 x = 0, y = 0;
  GETMOUSEPOS(x, y);
  if (ch == KC_UP) y = i16(y - 6);
  if (ch == KC_DOWN) y = i16(y + 6);
  if (ch == KC_LEFT) x = i16(x - 6);
  if (ch == KC_RIGHT) x = i16(x + 6);
  SETMOUSEPOS(x, y);
}

void WAITKEY(unsigned char& ch) {
  i16 x = 0, y = 0;
  while (!plat_keypressed() && !MOUSEPRESSED(0, x, y)) plat_idle();
  // Stands if the wait ended with the button; otherwise the last key waiting wins, also when a
  // click came with it.
  ch = KC_CLICK;
  while (plat_keypressed()) ch = GETKEY();
}

void KEYPAUSE(unsigned char& ch) {
  // Old keys and a button still held from the step before would end the pause at once.
  drop_keys();
  wait_left_up();
  WAITKEY(ch);
}

// ---- Viewport and the design grid

void FULLVIEWPORT() { plat_setviewport(0, 0, GETMX, GETMY, true); }

// Integer division drops the fraction: with GETMZ at 350, 32 becomes 23.
i16 GRIDY(i16 y) { return i16(y * GETMZ / 480); }

void MOVETOZ(u16 x, u16 y) { plat_moveto(x, y * GETMZ / 480); }

void OUTTEXTXYZ(u16 x, u16 y, const std::string& s) { plat_outtextxy(x, y * GETMZ / 480, s); }

// ---- The two-step confirmation

int TWOSTEPCHOICE(const TwoStep& d) {
  unsigned char ch = ' ';
  i16 x = 0, y = 0;
  auto key_ends = [&] { return ch != ' ' && d.key && d.key(ch); };
  // The button down now, or a press since the last click taken (one that came
  // and went between two reads, or that the blink's own reads saw): the click,
  // at the pointer or where it was pressed.
  auto clicked = [&](i16& cx, i16& cy) {
    int px = 0, py = 0;
    // A click seen as a button held down is also taken from the stored presses, or the same click
    // would be found again on a later read and confirm itself.
    if (MOUSEPRESSED(0, cx, cy)) {
      (void)plat_mouse_take_press(px, py);
      return true;
    }
    if (!plat_mouse_take_press(px, py)) return false;
    cx = i16(px);
    cy = i16(py);
    return true;
  };
  // A click or Enter; false when the dialog's key hook ends the confirmation.
  auto blink_until_click = [&](const Kept& sel) {
    for (;;) {
      drop_keys();
      wait_left_up();
      DELAY(d.pause);
      if (!key_or_left()) {
        d.highlight(sel.t);
        if (quiet_for(d.onsteps, d.keycuts) && !(d.keyskips && plat_keypressed())) {
          sel.put_back();
          quiet_for(d.offsteps, d.keycuts);
        }
      }
      CURSMOUSE(ch);
      if (key_ends()) return false;
      if (clicked(x, y)) return true;
      if (ch == KC_ENTER || (d.hover && d.hover(sel.t))) {
        GETMOUSEPOS(x, y);
        return true;
      }
    }
  };

  MOUSEON();
  // The click that opened the dialog must be over before polling starts, or it would pick a
  // target.
  wait_left_up();
  int px = 0, py = 0;
  (void)plat_mouse_take_press(px, py);  // clicks from before the dialog
  int t = 0;
  while (t == 0) {
    for (;;) {
      CURSMOUSE(ch);
      if (key_ends()) return 0;
      if (clicked(x, y)) break;
      if (ch == KC_ENTER) {
        GETMOUSEPOS(x, y);
        break;
      }
      plat_idle();
    }
    t = d.target(x, y);
    if (t == 0) plat_idle();  // held off every target: poll again without spinning
  }
  for (;;) {
    if (d.single && d.single(t)) return t;
    const Kept sel(d, t);
    int next = 0;
    while (next == 0) {
      const bool clicked = blink_until_click(sel);
      // Done before the exits below, so neither a cancel nor a change of target leaves a highlight
      // behind.
      sel.put_back();
      if (!clicked) return 0;
      next = d.target(x, y);
    }
    // Confirmed only by the same target twice running: clicks on 1, 2, 2 return 2, while 1, 2, 1
    // goes on blinking 1.
    if (next == t) return t;
    t = next;
  }
}

bool ASKYESNO(const YesNo& q) {
  SETMOUSEBOX(q.jx1, q.y1, q.nx2, q.y2);
  SETMOUSEPOS(q.px, q.py);
  TwoStep d;
  // The mouse box set above is relied on to keep the pointer within the height of the buttons, so
  // y is not looked at. With jx2 = 100 and nx1 = 120, x up to 100 is yes, from 120 no, and 101 to
  // 119 neither.
  d.target = [&q](i16 x, i16) { return x < q.jx2 + 1 ? 1 : x > q.nx1 - 1 ? 2 : 0; };
  d.area = [&q](int t, i16& x1, i16& y1, i16& x2, i16& y2) {
    x1 = t == 1 ? q.jx1 : q.nx1;
    x2 = t == 1 ? q.jx2 : q.nx2;
    y1 = q.y1;
    y2 = q.y2;
  };
  d.highlight = [&q](int t) {
    solid(COF0);
    plat_bar(t == 1 ? q.jx1 : q.nx1, q.y1, t == 1 ? q.jx2 : q.nx2, q.y2);
  };
  d.onsteps = q.onsteps;
  d.offsteps = q.offsteps;
  d.keyskips = q.keyskips;
  d.pause = q.pause;
  const bool yes = TWOSTEPCHOICE(d) == 1;
  SETMOUSEBOX(1, 1, 639, 479);
  return yes;
}

// ---- Cards, hands and the table

void DISPLAYCARD(i16 x, i16 y, char ch, u8 suit, u8 fill, bool back) {
  solid(back ? CYAN : fill);
  plat_bar(x + 1, y + 1, x + 18, y + CARDY - 1);
  plat_setcolor(COF0);
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  plat_moveto(x, y + 2);
  plat_linerel(2, -2);
  plat_linerel(15, 0);
  plat_linerel(2, 2);
  plat_linerel(0, CARDY - 4);
  plat_linerel(-2, 2);
  plat_linerel(-15, 0);
  plat_linerel(-2, -2);
  plat_linerel(0, -(CARDY - 4));
  if (back) {
    const int c = CO14B == 0 ? COF0 : CO14B;
    plat_setfillstyle(PLAT_XHATCH_FILL, c);
    plat_bar(x + 4, y + 4, x + 15, y + CARDY - 3);
    // The hatch fill also paints the gaps between its lines, so pixels not in the hatch colour are
    // turned back to cyan.
    for (int py = y + 4; py <= y + CARDY - 3; ++py)
      for (int px = x + 4; px <= x + 15; ++px)
        if (plat_getpixel(px, py) != c) plat_putpixel(px, py, CYAN);
    return;
  }
  plat_setcolor(suit == DIAMONDS || suit == HEARTS ? COF4 : COF0);
  plat_outtextxy(x + 3, y + 2, std::string(1, ch));
  plat_outtextxy(x + 6, y + 7 + GETMZ / 80, std::string(1, SYMB[suit]));
}

void DISPLAYHAND(i16 x, i16 y, i16 h, bool hidden) {
  const int sp = spacing(h);
  plat_setbkcolor(COBK);
  if (!hidden) {
    for (int s = 1; s <= 4; ++s) {
      const i16 ys = i16(y + (4 - s) * (CARDY + 2));
      if (plat_getpixel(x + 2, ys + 2) != 0) {
        solid(COBK);
        plat_floodfill(x + 2, ys + 2, COBK);
      }
      for (int k = 1; k <= LG[h][s]; ++k)
        DISPLAYCARD(i16(x + (k - 1) * sp), ys, HONN[CD[h][s][k]], u8(s), u8(COF15), false);
      if (LG[h][s] == 0) void_dash(x, ys);
    }
  } else {
    // The pile shows at most three backs, however many cards are left, and shrinks once two or
    // fewer remain.
    if (CART[h] >= 1) DISPLAYCARD(x, y, ' ', 1, u8(COF15), true);
    if (CART[h] >= 2) DISPLAYCARD(i16(x + 3), i16(y + 2), ' ', 1, u8(COF15), true);
    if (CART[h] >= 3) DISPLAYCARD(i16(x + 6), i16(y + 4), ' ', 1, u8(COF15), true);
  }
  plat_setbkcolor(0);
}

void HANDCOORD(i16 h, bool hidden, i16& x, i16& y) {
  const int side_y = TABLEY1 + TABLESIZEY / 2 - 2 * (CARDY + 2);  // East and West, open
  switch (h) {
    case NORTH:
      x = hidden ? 197 : 174;
      y = i16(hidden ? TABLEY1 - CARDY - 19 : TABLEY1 - 4 * (CARDY + 2) - 10);
      break;
    case EAST:
      x = hidden ? 300 : 295;
      y = i16(hidden ? side_y + CARDY + 15 : side_y);
      break;
    case SOUTH: {
      const int open_y = TABLEY1 + TABLESIZEY + 12;
      x = hidden ? 197 : 174;
      y = i16(hidden ? open_y + 5 : open_y);
      break;
    }
    default: {  // West: the longest row ends just left of the table
      int m = 5;
      for (int s = 1; s <= 4; ++s) m = MAXI(i16(m), LG[WEST][s]);
      const int w = m > 8 ? 9 : 13;
      // For a longest suit of five: 135 - 52 - 31 = 52, and the last card ends at 123, 12 short of
      // the table. Thirteen cards would give -4, so 2 is the least.
      x = hidden ? 95 : i16(MAXI(i16(135 - w * (m - 1) - 19 - 12), 2));
      y = i16(hidden ? side_y + CARDY + 15 : side_y);
      break;
    }
  }
}

void DISPLAYDUM(i16 h) {
  i16 x = 0, y = 0;
  HANDCOORD(h, true, x, y);
  solid(COBK);
  // The third back of the pile ends at x + 25 and y + CARDY + 4, so this clears it with a margin.
  plat_bar(x, y, x + 27, y + CARDY + 8);
  HANDCOORD(h, false, x, y);
  DISPLAYHAND(x, y, h, false);
}

void DISPLAYALLHAND() {
  for (i16 h = 1; h <= 4; ++h) {
    const bool hidden = HIDEF && WHAND[h];
    i16 x = 0, y = 0;
    HANDCOORD(h, hidden, x, y);
    DISPLAYHAND(x, y, h, hidden);
  }
}

void DELCARD(i16 x, i16 y, i16 h, u8 suit, i16 num) {
  // Cards with a lower number lie to the right, so n is how many have to move up. The card must
  // still be in CD and LG here.
  int n = 0;
  for (int k = 1; k <= LG[h][suit]; ++k)
    if (CD[h][suit][k] < num) ++n;
  const int sp = spacing(h);
  solid(COBK);
  if (n > 0) {
    const PlatImage rest = plat_getimage(x + sp, y, x + sp * n + 19, y + CARDY);
    // Cleared before the paste, since the two overlap: with two cards to move at 13 apart, x + 26
    // to x + 45 is wiped and the picture then fills x to x + 32.
    plat_bar(x + sp * n, y, x + sp * n + 19, y + CARDY);
    plat_putimage(x, y, rest);
  } else {
    plat_bar(x, y, x + 19, y + CARDY);
    // A row of one card (or none, when the card is not held) becomes a void.
    if (LG[h][suit] >= 2)
      DISPLAYCARD(i16(x - sp), y, HONN[CD[h][suit][LG[h][suit] - 1]], suit, u8(COF15), false);
    else
      void_dash(x, y);
  }
  // The card now first was drawn over its left neighbour, whose pixels still show in the cut
  // corners; these are set to background.
  if (LG[h][suit] >= 1 && CD[h][suit][1] == num) {
    plat_putpixel(x, y, COBK);
    plat_putpixel(x, y + 1, COBK);
    plat_putpixel(x + 1, y, COBK);
    plat_putpixel(x, y + CARDY, COBK);
    plat_putpixel(x - 1, y + CARDY, COBK);
    plat_putpixel(x, y + CARDY - 1, COBK);
  }
}

void DRAWCOLBOX(i16 x1, i16 y1, i16 x2, i16 y2, u8 col) {
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  plat_setcolor(COF0);
  plat_rectangle(x1, y1, x2, y2);
  solid(col);
  plat_bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  plat_setcolor(COF15);
  plat_line(x1 + 1, y1 + 1, x2 - 1, y1 + 1);
  plat_line(x1 + 1, y1 + 2, x2 - 1, y1 + 2);
  plat_line(x1 + 1, y1 + 3, x1 + 1, y2 - 1);
  plat_line(x1 + 2, y1 + 3, x1 + 2, y2 - 2);
  plat_setcolor(DARKGREY);
  plat_line(x1 + 2, y2 - 1, x2 - 1, y2 - 1);
  plat_line(x1 + 3, y2 - 2, x2 - 1, y2 - 2);
  plat_line(x2 - 1, y2 - 3, x2 - 1, y1 + 2);
  plat_line(x2 - 2, y2 - 3, x2 - 2, y1 + 3);
}

void SPELBOX(i16 x, i16 y) {
  DRAWCOLBOX(x, y, i16(x + 81), i16(y + GETMZ * 17 / 160), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(u16(x + 14), u16(y + 15), "SPEL " + right_aligned(SPELNR, 2));
  OUTTEXTXYZ(u16(x + 25), u16(y + 32), std::string(1, HR[OHAND]) + "/" + KR[KWETS]);
}

void DRAWTABLE() {
  DRAWCOLBOX(135, i16(TABLEY1), 285, i16(TABLEY1 + TABLESIZEY), u8(CO7));
  const int cy = TABLEY1 + (TABLESIZEY - 8) / 2 + 3;
  plat_setcolor(KHAND[1] ? COF4 : COF0);
  plat_outtextxy(206, cy - 14, "N");
  plat_outtextxy(206, cy + 14, "Z");
  plat_setcolor(KHAND[2] ? COF4 : COF0);
  plat_outtextxy(220, cy, "O");
  plat_outtextxy(192, cy, "W");
  SPELBOX(15, i16(GETMZ * 15 / 480));
  if (MPLAY) VIERBOX(15, i16(GETMZ * 15 / 96));
}

void MARKWIND(i16 h, u8 col) {
  int cx = 0, cy = 0;
  mark_centre(h, cx, cy);
  solid(col);
  plat_bar(cx - 3, cy + 1, cx + 7, cy + 11);
  plat_setcolor(COF0);
  plat_rectangle(cx - 4, cy, cx + 8, cy + 12);
  mark_letter(h, cx, cy);
}

void UNMARKWIND(i16 h, u8 col) {
  int cx = 0, cy = 0;
  mark_centre(h, cx, cy);
  solid(col);
  // One pixel wider than the frame of MARKWIND, so the frame goes too; the letter inside it has to
  // be drawn again.
  plat_bar(cx - 4, cy, cx + 9, cy + 12);
  mark_letter(h, cx, cy);
}

bool KEYPRESSED() { return plat_keypressed(); }
