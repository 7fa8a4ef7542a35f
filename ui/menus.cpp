/*
 * Runs the main menu and the card entry screen, and produces the deal that play starts from. MENU
 * loops over MENU_PARASK, where the settings are chosen, and MENU_MAKESPEL, which shuffles, loads
 * or takes the deal by hand, until one succeeds, and then calls INITPLAY. Both screens work alike:
 * row positions are computed from the window height, the same rows serve drawing and hit tests,
 * and TWOSTEPCHOICE turns the mouse into a target number that is then acted on. The settings are
 * globals changed in place, and CDHAND must be kept in step with the hands in LG and CD.
 */
#include "ui/menus.h"

#include <string>

#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/tone.h"
#include "ui/bgdisp.h"
#include "ui/menus2.h"
#include "ui/printout.h"

// Who holds each card, indexed by suit and then value: 0 for a free card, otherwise the seat 1 to
// 4. Whoever changes an entry must also change the hand through INSER or DELET, or clear both
// together, because the shuffle and the entry screen read the two side by side.
Arr2<u8, 1, 4, 1, 13> CDHAND{};

namespace {

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

void text(int x, int y, int col, const std::string& s) {
  plat_setcolor(col);
  plat_outtextxy(x, y, s);
}

void drop_keys() {
  while (KEYPRESSED()) (void)GETKEY();
}

void clear_screen() {
  // The device is cleared in the current background colour, so COBK has to be set first; going
  // back to 0 keeps later background-coloured fills from coming out in COBK.
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);
}

// The refusal tone of the entry screen.
void refuse() {
  plat_sound(800);
  DELAY(100);
  plat_nosound();
}

// Both edges count as inside, matching the corner pixels given to the boxes when they are drawn.
bool inside(i16 x, i16 y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// ---------------------------------------------------------------- main menu

// The menu's rows, from the window height.
struct Rows {
  int H = 350;
  int t = 10;                   // text offset below a frame's top
  int deal = 0, dealb = 0;      // deal row
  int digit = 0, digitb = 0;    // its small boxes
  int hands = 0, handsb = 0;    // hands frame
  int seat = 0, seatb = 0;      // its seat boxes
  int show = 0, showb = 0;      // show-hands frame
  int answer = 0, answerb = 0;  // its answer box
  int src = 0, srcb = 0;        // source frame
  int e = 0, eb = 0;            // its boxes
  int btn = 0, btnb = 0;        // buttons row
};
// Holds zeros for nearly all rows until compute_rows has run; drawing, hit tests and blinking read
// it, so a click always lands on what was drawn.
Rows R;

// Integer division rounds each row down. At height 480 the deal row is 90 to 126, the seat boxes
// 180 to 210, the source boxes 335 to 365 and the buttons 400 to 430.
void compute_rows() {
  const int H = GETMZ;
  R.H = H;
  R.t = H / 32 + (H > 400 ? 2 : 0);
  R.deal = 9 * H / 48;
  R.dealb = 21 * H / 80;
  R.digit = R.deal + H / 60;
  R.digitb = R.deal + 29 * H / 480;
  R.hands = 51 * H / 160;
  R.handsb = 37 * H / 80;
  R.seat = R.hands + 9 * H / 160;
  R.seatb = R.hands + 19 * H / 160;
  R.show = 31 * H / 60;
  R.showb = (H / 10) * 71 / 12;
  R.answer = R.show + H / 60;
  R.answerb = R.show + H / 16;
  R.src = (H / 10) * 77 / 12;
  R.srcb = 25 * H / 32;
  R.e = R.src + 27 * H / 480;
  R.eb = R.e + H / 16;
  R.btn = 40 * H / 48;
  R.btnb = 43 * H / 48;
}

const char* const kSeatName[5] = {"", "NOORD", "OOST", "ZUID", "WEST"};
const int kSeatNameX[5] = {0, 153, 255, 355, 455};
const char* const kSourceName[4] = {"", "COMP", "DISK", "INVOER"};
const int kSourceNameX[4] = {0, 204, 304, 395};

// A digit, letter or text of the deal row, on a bar of the mark colour.
void on_mark_bar(int x, const std::string& s) {
  // The bar wipes the previous character before the new one is written, without touching the edges
  // of the small box around it.
  const int y = R.deal + R.t;
  solid(CO14B);
  plat_bar(x, y - 2, x + 8, y + 7);
  text(x, y, COF0, s);
}

void MENU_PARASK_SPNUMH() {
  MOUSEOFF();
  // One character per digit, so SPELNR must stay within 0 to 99; MENU_PARASK_SPNUM sees to that.
  on_mark_bar(211, std::string(1, char('0' + SPELNR / 10)));
  MOUSEON();
}

void MENU_PARASK_SPNUML() {
  MOUSEOFF();
  on_mark_bar(230, std::string(1, char('0' + SPELNR % 10)));
  MOUSEON();
}

void MENU_PARASK_KWOUT() {
  MOUSEOFF();
  DRAWCOLBOX(515, i16(R.digit), 542, i16(R.digitb), u8(CO14B));
  const std::string& k = KR[KWETS];
  text(k == " -" || k == " A" ? 517 : 514, R.deal + R.t, COF0, k);
  MOUSEON();
}

// A toggled box repainted around its name: its inside flood-filled up to the
// outline and the letters (COF0), raised edges included, then every enclosed
// part of the letters that still shows the old colour.
void repaint_box(int x1, int y1, int x2, int y2, int col) {
  // The old colour is sampled near the lower left corner, clear of the centred name, and must be
  // read before the fill changes it.
  const int old = plat_getpixel(x1 + 3, y2 - 3);
  plat_setfillstyle(PLAT_SOLID_FILL, col);
  plat_floodfill(x1 + 1, y1 + 1, COF0);
  // If the old colour equals the new one, the scan would match pixels already filled; if it equals
  // COF0, it would match the outline and the letters themselves.
  if (old == col || old == COF0) return;
  // Each hit fills its whole enclosed part, so the remaining pixels of that part no longer match
  // and are not filled again.
  for (int y = y1 + 1; y < y2; ++y)
    for (int x = x1 + 1; x < x2; ++x)
      if (plat_getpixel(x, y) == old) plat_floodfill(x, y, COF0);
}

// The colour comes from WHAND, so a caller that toggles a seat must flip WHAND first. The toggled
// form only recolours and relies on the box and name being on the screen already.
void seat_box(i16 h, bool toggled = false) {
  const i16 x1 = i16(100 * h + 40), x2 = i16(100 * h + 100);
  const u8 col = u8(WHAND[h] ? CO14B : CO7);
  if (toggled) {
    repaint_box(x1, R.seat, x2, R.seatb, col);
    return;
  }
  DRAWCOLBOX(x1, i16(R.seat), x2, i16(R.seatb), col);
  text(kSeatNameX[h], R.hands + 13 * R.H / 160 - 1, COF0, kSeatName[h]);
}

void source_box(i16 src, bool marked, bool toggled = false) {
  const i16 x = i16(190 + 100 * (src - 1));
  const u8 col = u8(marked ? CO14B : CO7);
  if (toggled) {
    repaint_box(x, R.e, x + 60, R.eb, col);
    return;
  }
  DRAWCOLBOX(x, i16(R.e), i16(x + 60), i16(R.eb), col);
  text(kSourceNameX[src], R.e + 12 * R.H / 480 - 1, COF0, kSourceName[src]);
}

// Writes without clearing what is beneath, so the old answer has to be erased first by writing it
// again in the box colour. Hidden hands read NEE, shown hands JA.
void answer_text(bool hide, int col) {
  text(hide ? 435 : 437, R.show + R.t, col, hide ? "NEE" : "JA");
}

void MENU_PARASK_DRAWMENU() {
  clear_screen();
  // Set again on each drawing of the menu, since texts use COF0 and repaint_box depends on it as
  // the border where its fills stop.
  COF0 = 0;
  const int H = R.H;
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
  DRAWCOLBOX(220, i16(H / 16), 400, i16(H / 16 + 10), u8(CO7));
  plat_setcolor(COF15);
  OUTTEXTXYZ(220, 22, "   H O O F D M E N U");

  DRAWCOLBOX(90, i16(R.deal), 250, i16(R.dealb), u8(CO7));
  DRAWCOLBOX(270, i16(R.deal), 370, i16(R.dealb), u8(CO7));
  DRAWCOLBOX(390, i16(R.deal), 550, i16(R.dealb), u8(CO7));
  text(102, R.deal + R.t, COF0, "SPELNUMMER");
  text(282, R.deal + R.t, COF0, "DELER");
  text(402, R.deal + R.t, COF0, "KWETSBAARHEID");
  // The digit boxes come before their digits: the painters called next cover just a narrow bar,
  // and a box drawn later would hide it.
  DRAWCOLBOX(207, i16(R.digit), 223, i16(R.digitb), u8(CO14B));
  DRAWCOLBOX(226, i16(R.digit), 242, i16(R.digitb), u8(CO14B));
  MENU_PARASK_SPNUMH();
  MENU_PARASK_SPNUML();
  DRAWCOLBOX(335, i16(R.digit), 362, i16(R.digitb), u8(CO14B));
  on_mark_bar(344, std::string(1, HR[OHAND]));
  MENU_PARASK_KWOUT();

  DRAWCOLBOX(120, i16(R.hands), 520, i16(R.handsb), u8(CO7));
  text(202, R.hands + H / 40, COF0, "HANDEN GESPEELD DOOR COMPUTER");
  for (i16 h = 1; h <= 4; ++h) seat_box(h);

  DRAWCOLBOX(167, i16(R.show), 473, i16(R.showb), u8(CO7));
  text(177, R.show + R.t, COF0, "COMPUTER HANDEN OP HET SCHERM");
  DRAWCOLBOX(429, i16(R.answer), 465, i16(R.answerb), u8(CO14B));
  answer_text(HIDEF, COF0);

  DRAWCOLBOX(170, i16(R.src), 470, i16(R.srcb), u8(CO7));
  text(270, R.src + H / 40 - 2, COF0, " SPELVERDELING");
  for (i16 s = 1; s <= 3; ++s) source_box(s, s == SPV);

  DRAWCOLBOX(130, i16(R.btn), 190, i16(R.btnb), u8(CO1));
  DRAWCOLBOX(230, i16(R.btn), 410, i16(R.btnb), u8(CO1));
  DRAWCOLBOX(450, i16(R.btn), 510, i16(R.btnb), u8(CO1));
  const int ty = R.btn + 12 * H / 480;
  text(150, ty, CO14T, "UIT");
  text(254, ty, CO14T, "NAAR TWEEDE MENU");
  text(459, ty, CO14T, "SPEEL");

  text(250, H - 15, COF0, "Zelvora 2.20");
}

// ---- hit tests

bool MENU_PARASK_VALEXSP(i16 x, i16 y, i16& sel) {
  // On a hit sel is the left edge of the button, which menu_target translates; on a miss it is
  // left as it was.
  if (y < R.btn || y > R.btnb) return false;
  if (x >= 130 && x <= 190) sel = 130;
  else if (x >= 230 && x <= 410) sel = 230;
  else if (x >= 450 && x <= 510) sel = 450;
  else return false;
  return true;
}

bool MENU_PARASK_VALSP(i16 x, i16 y, i16& sel) {
  if (y < R.digit || y > R.digitb) return false;
  if (x >= 207 && x <= 223) sel = 10;
  else if (x >= 226 && x <= 242) sel = 1;
  else return false;
  return true;
}

bool MENU_PARASK_VALDH(i16 x, i16 y) { return inside(x, y, 335, R.digit, 362, R.digitb); }

bool MENU_PARASK_VALKW(i16 x, i16 y) { return inside(x, y, 515, R.digit, 542, R.digitb); }

// The computer keeps at least one seat: its last seat is no target.
bool MENU_PARASK_VALCH(i16 x, i16 y, i16& sel) {
  if (y < R.seat || y > R.seatb) return false;
  for (i16 h = 1; h <= 4; ++h)
    if (x >= 100 * h + 40 && x <= 100 * h + 100) {
      // Refusing the hit here is what keeps HANDS at 1 or more, as MENU_PARASK_AANTAL does not
      // check it.
      if (WHAND[h] && HANDS == 1) return false;
      sel = i16(100 * h + 40);
      return true;
    }
  return false;
}

bool MENU_PARASK_VALHF(i16 x, i16 y) { return inside(x, y, 429, R.answer, 465, R.answerb); }

// The source already chosen is no target.
bool MENU_PARASK_VALDL(i16 x, i16 y, i16& sel) {
  if (y < R.e || y > R.eb) return false;
  for (i16 s = 1; s <= 3; ++s) {
    const int x1 = 190 + 100 * (s - 1);
    if (x >= x1 && x <= x1 + 60) {
      // MENU_PARASK_SSPEL counts on this refusal: given the source already in force, it would mark
      // the box and then unmark it.
      if (s == SPV) return false;
      sel = i16(x1);
      return true;
    }
  }
  return false;
}

// ---- field handlers

void MENU_PARASK_SPNUM(i16 step, i16& nr) {
  // Tens and units turn separately, with no carry: 95 plus ten gives 5, and 19 plus one gives 10.
  // The digits are painted from the global SPELNR, so nr must be that variable, as act_on_field
  // passes it.
  if (step == 10) {
    nr = i16((nr + 10) % 100);
    MENU_PARASK_SPNUMH();
  } else {
    if (nr % 10 == 9) nr = i16(nr - 9);
    else nr = i16(nr + 1);
    MENU_PARASK_SPNUML();
  }
  // There is no deal 0: both 90 with a tens step and 9 with a units step arrive here and become 1,
  // and both digits are repainted.
  if (nr == 0) {
    nr = 1;
    MENU_PARASK_SPNUMH();
    MENU_PARASK_SPNUML();
  }
}

void MENU_PARASK_DHAND(i16& h) {
  // Seats go round 1, 2, 3, 4 and back to 1, as 4 % 4 + 1 is 1.
  h = i16(h % 4 + 1);
  MOUSEOFF();
  on_mark_bar(344, std::string(1, HR[h]));
  MOUSEON();
}

// The menu offers the four texts of boards 1..4 in turn.
void MENU_PARASK_KWTS(i16& k) {
  // A value above 4 is left by MENU_PARASK, which may store the board's own number. It is first
  // brought back to the board among 1 to 4 with the same text: 5 reads \" NZ\" like 2, so the next
  // choice is 3, \" OW\".
  if (k > 4) {
    for (i16 b = 1; b <= 4; ++b)
      if (KR[b] == KR[k]) {
        k = b;
        break;
      }
  }
  k = i16(k % 4 + 1);
  // This paints from the global KWETS, so k has to refer to it.
  MENU_PARASK_KWOUT();
}

void MENU_PARASK_HID(bool& hide) {
  MOUSEOFF();
  // The old word must be overwritten in the box colour before hide flips; afterwards answer_text
  // would pick the other word and leave this one standing.
  answer_text(hide, CO14B);
  hide = !hide;
  answer_text(hide, COF0);
  MOUSEON();
}

// The box is repainted whole with its name; the 3-D edges stay as drawn.
void MENU_PARASK_AANTAL(i16 x, i16& n) {
  // Turns the left edge of the box back into a seat: 140 gives 1 and 440 gives 4.
  const i16 h = i16((x - 120) / 100 + 1);
  // The count follows the state before the flip below, so n stays equal to the number of true
  // entries in WHAND.
  if (WHAND[h]) n = i16(n - 1);
  else n = i16(n + 1);
  WHAND[h] = !WHAND[h];
  MOUSEOFF();
  seat_box(h, true);
  MOUSEON();
  // Once the fourth seat goes to the computer, hidden hands are switched to shown. This happens at
  // that toggle alone; the answer can still be clicked back.
  if (n == 4 && HIDEF) MENU_PARASK_HID(HIDEF);
}

void MENU_PARASK_SSPEL(i16 x, i16& src) {
  // Left edges 190, 290 and 390 give sources 1, 2 and 3.
  const i16 chosen = i16((x - 189) / 100 + 1);
  MOUSEOFF();
  source_box(chosen, true, true);
  source_box(src, false, true);
  MOUSEON();
  // Assigned last, because the previous source is still needed above to unmark its box.
  src = chosen;
}

// Targets of the menu for the two-step confirmation: the three buttons blink,
// every field and every other position acts on a single click.
enum : int {
  T_UIT = 1, T_TWEEDE = 2, T_SPEEL = 3,
  // The order matters: seats and sources are reached by adding an index to T_SEAT1 and T_SRC1, so
  // each group must stay consecutive. Numbers from T_TENS up act on a single click and keep the
  // menu open, so a new button belongs below 10 and a new field above.
  T_TENS = 10, T_UNITS, T_DEALER, T_VUL, T_SEAT1, T_SEAT2, T_SEAT3, T_SEAT4, T_HIDE, T_SRC1, T_SRC2, T_SRC3,
  T_NOTHING = 99
};

// Asks the hit tests in turn and gives T_NOTHING, never 0, when none applies. A left edge becomes
// an index: seat edge 340 gives (340 - 140) / 100 = 2, so T_SEAT3.
int menu_target(i16 x, i16 y) {
  i16 sel = 0;
  if (MENU_PARASK_VALEXSP(x, y, sel)) return sel == 130 ? T_UIT : sel == 230 ? T_TWEEDE : T_SPEEL;
  if (MENU_PARASK_VALSP(x, y, sel)) return sel == 10 ? T_TENS : T_UNITS;
  if (MENU_PARASK_VALDH(x, y)) return T_DEALER;
  if (MENU_PARASK_VALKW(x, y)) return T_VUL;
  if (MENU_PARASK_VALCH(x, y, sel)) return T_SEAT1 + (sel - 140) / 100;
  if (MENU_PARASK_VALHF(x, y)) return T_HIDE;
  if (MENU_PARASK_VALDL(x, y, sel)) return T_SRC1 + (sel - 190) / 100;
  return T_NOTHING;
}

// The button with left edge sel spans sel .. sel + w.
int button_width(int sel) { return sel > 190 && sel < 410 ? 181 : 61; }
// Meaningful for the three buttons only; any other target would be given the edge of SPEEL.
int button_left(int t) { return t == T_UIT ? 130 : t == T_TWEEDE ? 230 : 450; }

// VERDER's blinking: the button darkened inside a 3-pixel rim.
void menu_area(int t, i16& x1, i16& y1, i16& x2, i16& y2) {
  const int sel = button_left(t);
  x1 = i16(sel);
  y1 = i16(R.btn);
  x2 = i16(sel + button_width(sel));
  y2 = i16(R.btnb);
}

void menu_highlight(int t) {
  const int sel = button_left(t);
  solid(COF0);
  // For the wide button this runs from 233 to 230 + 181 - 4 = 407, which leaves the rim on both
  // sides of a box drawn from 230 to 410.
  plat_bar(sel + 3, R.btn + 3, sel + button_width(sel) - 4, R.btnb - 3);
}

// A field acts at once; the other targets do nothing here.
void act_on_field(int t) {
  // The handlers receive the globals by reference and change them directly. Seat and source
  // targets are turned back into left edges: T_SEAT3 gives 340, from which MENU_PARASK_AANTAL
  // finds seat 3.
  if (t == T_TENS) MENU_PARASK_SPNUM(10, SPELNR);
  else if (t == T_UNITS) MENU_PARASK_SPNUM(1, SPELNR);
  else if (t == T_DEALER) MENU_PARASK_DHAND(OHAND);
  else if (t == T_VUL) MENU_PARASK_KWTS(KWETS);
  else if (t >= T_SEAT1 && t <= T_SEAT4) MENU_PARASK_AANTAL(i16(140 + 100 * (t - T_SEAT1)), HANDS);
  else if (t == T_HIDE) MENU_PARASK_HID(HIDEF);
  else if (t >= T_SRC1 && t <= T_SRC3) MENU_PARASK_SSPEL(i16(190 + 100 * (t - T_SRC1)), SPV);
}

// ---------------------------------------------------------------- the entry screen

struct EntryRows {
  // The starting values of H, pitch and grid are those for height 350; compute_entry_rows replaces
  // them and fills in the rest before anything is drawn.
  int H = 350;
  int pitch = 38;   // P: from one grid row to the next
  int grid = 43;    // top of the grid's first row
  int cmd = 0, cmdb = 0;
  int seat = 0, seatb = 0;
  int hands = 0;
};
EntryRows E;

// At height 480 this gives a pitch of 53, the grid from 60, the command buttons at 270 to 295, the
// seat buttons at 310 to 335 and the hands from 350.
void compute_entry_rows() {
  const int H = GETMZ;
  E.H = H;
  E.pitch = 53 * H / 480;
  E.grid = 6 * H / 48;
  E.cmd = 27 * H / 48;
  E.cmdb = E.cmd + 5 * H / 96;
  E.seat = 31 * H / 48;
  E.seatb = E.seat + 5 * H / 96;
  E.hands = 35 * H / 48;
}

// Value 13 stands at the left, x 130, and value 1 at the right, x 490; suit 4 is the top row and
// suit 1 the bottom one.
i16 card_x(i16 v) { return i16(130 + 30 * (13 - v)); }
i16 card_y(i16 s) { return i16(E.grid + (4 - s) * E.pitch); }
i16 hand_x(i16 h) { return i16(50 + 150 * (h - 1)); }
int letter_y(i16 s) { return card_y(s) + CARDY + E.H / 80 - 2; }

// A card of the grid as CDHAND has it: free, or taken with its holder's letter.
void grid_card(i16 s, i16 v) {
  const i16 x = card_x(v), y = card_y(s);
  const u8 holder = CDHAND[s][v];
  DISPLAYCARD(x, y, HONN[v], u8(s), u8(holder == 0 ? COF15 : CO7), false);
  // A solid block in the screen colour wipes the holder's letter. A new letter is written without
  // wiping, so a card has to be freed before another seat can take it.
  if (holder == 0) text(x + 7, letter_y(s), COBK, "\xdb");
  else text(x + 7, letter_y(s), COF0, std::string(1, HR[holder]));
}

void entry_button(int k, const char* label, int tx, bool seat, bool marked) {
  const int y1 = seat ? E.seat : E.cmd, y2 = seat ? E.seatb : E.cmdb;
  DRAWCOLBOX(i16(50 + 150 * k), i16(y1), i16(105 + 150 * k), i16(y2), u8(seat ? (marked ? CO14B : CO7) : CO1));
  text(tx, y1 + E.H / 48 - 1, seat ? COF0 : CO14T, label);
}

const char* const kCmdName[4] = {" WIS", "DEEL", "UIT", "SPEEL"};
const int kCmdX[4] = {61, 215, 367, 512};
const int kEntrySeatX[4] = {59, 213, 363, 513};

void seat_button(i16 h, bool marked) { entry_button(h - 1, kSeatName[h], kEntrySeatX[h - 1], true, marked); }

void draw_hand(i16 h) { DISPLAYHAND(hand_x(h), i16(E.hands), h, false); }

// From the hands' top to the bottom of the screen.
void clear_hands_area(int x1, int x2) {
  solid(COBK);
  plat_bar(x1, E.hands, x2, GETMY);
}

// Targets: command buttons 1..4, seat buttons 11..14, cards 100 × suit + value.
enum : int { T_CMD = 1, T_SEAT = 11, T_CARD = 100 };

// Gives 100 * suit + value, from 101 to 413, or 0 in the gaps between cards. For x 130 to 149 the
// value is 14 - 1 = 13, and for x 490 it is 14 - 13 = 1.
int card_target(i16 x, i16 y) {
  for (i16 s = 1; s <= 4; ++s)
    for (i16 v = 1; v <= 13; ++v)
      if (inside(x, y, card_x(v), card_y(s), card_x(v) + 19, card_y(s) + CARDY)) {
        // The grid's own arithmetic, exact on every card.
        const int su = 4 - (y - E.grid + 3) / E.pitch, va = 14 - (x - 98) / 30;
        return T_CARD * su + va;
      }
  return 0;
}

// Buttons are 150 pixels apart and 55 wide, so the division finds the column and the comparison
// rejects the gap: x 210 gives 1, while x 260 also divides to 1 but lies past 255 and gives -1.
int button_k(i16 x) {
  const int k = (x - 47) / 150;
  return x >= 50 + 150 * k && x <= 105 + 150 * k ? k : -1;
}

// The rows are tested from the bottom up, so each test needs just an upper edge to know which band
// the point is in.
int entry_target(i16 x, i16 y) {
  if (y >= E.seat) {
    if (y <= E.seatb && button_k(x) >= 0) return T_SEAT + button_k(x);
    return 0;
  }
  if (y >= E.cmd) {
    if (y <= E.cmdb && button_k(x) >= 0) return T_CMD + button_k(x);
    return 0;
  }
  return card_target(x, y);
}

// Handles cards and command buttons. Seat buttons must not come here, as the second branch would
// place them far to the right; they are declared single-click in MENU_HANDINVOER.
void entry_area(int t, i16& x1, i16& y1, i16& x2, i16& y2) {
  if (t >= T_CARD) {
    x1 = card_x(i16(t % T_CARD));
    y1 = card_y(i16(t / T_CARD));
    x2 = i16(x1 + 19);
    y2 = i16(y1 + CARDY);
  } else {
    x1 = i16(50 + 150 * (t - T_CMD));
    y1 = i16(E.cmd);
    x2 = i16(x1 + 55);
    y2 = i16(E.cmdb);
  }
}

void entry_highlight(int t) {
  i16 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  entry_area(t, x1, y1, x2, y2);
  solid(COF0);
  if (t >= T_CARD) plat_bar(x1 + 1, y1 + 1, x2 - 1, y2 - 1);
  else plat_bar(x1 + 3, y1 + 3, x2 - 3, y2 - 3);
}

i16 cards_of(i16 h) { return i16(LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]); }

void take_card(i16 seat, i16 s, i16 v) {
  // A full hand is refused before anything is changed, so the table, the grid and the hand stay in
  // step.
  if (cards_of(seat) >= 13) {
    refuse();
    return;
  }
  CDHAND[s][v] = u8(seat);
  grid_card(s, v);
  INSER(seat, u8(s), v);
  // A suit of nine or more is drawn closer: the old, wider rows go first.
  if (LG[seat][s] == 9) clear_hands_area(hand_x(seat), hand_x(seat) + 110);
  draw_hand(seat);
}

void free_card(i16 s, i16 v) {
  // The holder is read before its entry is cleared, as everything below needs to know whose hand
  // to shorten.
  const i16 h = CDHAND[s][v];
  CDHAND[s][v] = 0;
  const i16 x = card_x(v), y = card_y(s);
  DISPLAYCARD(x, y, HONN[v], u8(s), u8(COF15), false);
  // Usually one card is removed from the drawn hand. At nine cards the suit drops to eight and the
  // spacing widens, so the hand is redrawn whole after DELET instead.
  if (LG[h][s] != 9) {
    int p = 1;
    while (p < LG[h][s] && CD[h][s][p] != v) ++p;
    // Run before LGS is read, so the spacing of 9 or 13 fits the hand as it is drawn now. With
    // spacing 13 the third card of a suit lies 26 pixels in.
    SORTLG(h);
    const int d = LGS[1][2] > 8 ? 9 : 13;
    DELCARD(i16(hand_x(h) + (p - 1) * d), i16(E.hands + (4 - s) * (CARDY + 2)), h, u8(s), v);
  }
  // Comes after DELCARD, because the search for the card's place needs CD and LG with the card
  // still in them.
  DELET(h, u8(s), v);
  if (LG[h][s] == 8) draw_hand(h);
  text(x + 7, letter_y(s), COBK, "\xdb");
}

// Shows the deal that LG, CD and CDHAND already hold instead of starting empty, so entry can
// continue from it. NORTH is marked to match the starting seat in MENU_HANDINVOER.
void draw_entry_screen() {
  clear_screen();
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
  DRAWCOLBOX(149, i16(E.H / 16), 491, i16(E.H / 16 + 10), u8(CO7));
  plat_setcolor(COF15);
  OUTTEXTXYZ(164, 22, "I N V O E R   S P E L V E R D E L I N G");
  for (i16 h = 1; h <= 4; ++h) draw_hand(h);
  SPELBOX(15, i16(15 * E.H / 480));
  for (i16 s = 1; s <= 4; ++s)
    for (i16 v = 1; v <= 13; ++v) grid_card(s, v);
  for (int k = 0; k < 4; ++k) entry_button(k, kCmdName[k], kCmdX[k], false, false);
  for (i16 h = 1; h <= 4; ++h) seat_button(h, h == NORTH);
}

}  // namespace

// ---------------------------------------------------------------- entry points

void INITPARS() {
  // Zero lengths are enough to empty the hands; the card lists themselves are not cleared. The
  // holder table is emptied with them to stay in step.
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
  fill_all(CDHAND, u8(0));
  HR = {{'N', 'O', 'Z', 'W'}};
  KR = {{" -", " NZ", " OW", " A", " NZ", " OW", " A", " -", " OW", " A", " -", " NZ", " A", " -", " NZ", " OW"}};
  SPV = 1;
  // Must equal the number of true entries in WHAND on the next line, since later toggles only add
  // or subtract one.
  HANDS = 3;
  WHAND = {{true, true, false, true}};
  HIDEF = true;
  SPELNR = 1;
  KWETS = 1;
  OHAND = 1;
}

// A cancelled entry or a failed load returns to the first menu with the settings kept. On quit the
// function leaves without INITPLAY, so no play is set up.
void MENU(u16, bool& quit) {
  quit = false;
  bool ok = false;
  do {
    MENU_PARASK(quit);
    if (quit) return;
    MENU_MAKESPEL(ok);
  } while (!ok);
  INITPLAY();
}

void MENU_PARASK(bool& quit) {
  TwoStep d;
  d.target = menu_target;
  d.area = menu_area;
  d.highlight = menu_highlight;
  d.single = [](int t) { return t >= T_TENS; };
  d.key = [](unsigned char ch) {
    if (PRINTPOS && ch == KC_CTRLP) FORMFEED();
    return false;
  };
  d.pause = 0;
  d.onsteps = 14;
  d.offsteps = 24;
  for (;;) {
    compute_rows();
    MENU_PARASK_DRAWMENU();
    // Keys typed while the button is still held are dropped too.
    for (i16 x = 0, y = 0; MOUSEPRESSED(0, x, y);) plat_idle();
    drop_keys();
    // Places the pointer on SPEEL: at height 480 that is (465, 415), inside the button at 450 to
    // 510 by 400 to 430.
    SETMOUSEPOS(465, i16(R.btnb - 15));
    MOUSEON();
    int t = 0;
    do {
      t = TWOSTEPCHOICE(d);
      // Runs for buttons too, where it does nothing; fields and empty spots then repeat the loop,
      // and a button ends it.
      act_on_field(t);
    } while (t >= T_TENS);
    if (t == T_UIT) quit = true;
    if (t == T_UIT || t == T_SPEEL) break;
    // The second menu; switching the match on starts a new match.
    MOUSEOFF();
    // Remembered before the second menu runs, so that a match already under way keeps its settings
    // and scores; only a change from off to on resets them.
    const bool was = MPLAY;
    DRAWMENU2();
    if (MPLAY && !was) {
      INITPARS();
      MPFIRST = true;
      MPSCO1 = 0;
      MPSCO2 = 0;
    }
  }
  // The board's own vulnerability when it reads the same.
  const i16 b = i16((SPELNR - 1) % 16 + 1);
  // The menu leaves a number from 1 to 4, though sixteen boards share the four texts. For deal 24
  // the board is 23 % 16 + 1 = 8, which reads \" -\" like 1, so KWETS becomes 8. A different text
  // is the user's choice and stays.
  if (KR[KWETS] == KR[b]) KWETS = b;
  MOUSEOFF();
}

void MENU_MAKESPEL(bool& ok) {
  ok = true;
  if (SPV == 1) MENU_SHUFFLE(true);
  else if (SPV == 2) LOADSPEL(ok);
  else if (SPV == 3) MENU_HANDINVOER(ok);
}

// With full false the cards already handed out stay where they are and the hands are filled up
// around them, which is how DEEL completes a partly entered deal.
void MENU_SHUFFLE(bool full) {
  if (full) {
    for (i16 h = 1; h <= 4; ++h)
      for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
    fill_all(CDHAND, u8(0));
  }
  // Drawing stops when no card is free, which only a holder table out of step
  // with the hands could bring about; the search below would never end.
  int free = 0;
  for (i16 s = 1; s <= 4; ++s)
    for (i16 v = 1; v <= 13; ++v) free += CDHAND[s][v] == 0;
  for (i16 h = 1; h <= 3; ++h) {
    // Seats 1 to 3 draw what they lack: a seat with 5 cards draws 8. Seat 4 draws nothing and
    // takes what is left over.
    const int need = 13 - (LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4]);
    for (int k = 0; k < need && free > 0; ++k, --free) {
      int suit = 0, value = 0;
      do {
        // Numbers 0 to 51 stand for the cards: 13 gives suit 2, value 1, and 51 gives suit 4,
        // value 13. A card already held is drawn again.
        const int c = plat_random(plat_random(5112)) % 52;
        suit = c / 13 + 1;
        value = c % 13 + 1;
      } while (CDHAND[suit][value] != 0);
      CDHAND[suit][value] = u8(h);
      INSER(h, u8(suit), i16(value));
    }
  }
  for (i16 s = 1; s <= 4; ++s)
    for (i16 v = 1; v <= 13; ++v)
      if (CDHAND[s][v] == 0) {
        CDHAND[s][v] = 4;
        INSER(4, u8(s), v);
      }
}

void MENU_HANDINVOER(bool& ok) {
  compute_entry_rows();
  draw_entry_screen();
  i16 seat = NORTH;
  // The pointer is kept to the grid and the two button rows, so the hands below cannot be clicked.
  SETMOUSEBOX(50, i16(E.grid), 555, i16(E.seat + 25));
  SETMOUSEPOS(140, i16(E.grid + 20));
  MOUSEON();

  TwoStep d;
  d.target = entry_target;
  d.area = entry_area;
  d.highlight = entry_highlight;
  d.single = [](int t) { return t >= T_SEAT && t < T_CARD; };
  d.hover = [](int t) { return t >= T_CARD; };
  d.pause = 0;
  d.onsteps = 13;
  d.offsteps = 26;
  d.keycuts = true;  // here a pending key cuts the blink short too
  for (;;) {
    const int t = TWOSTEPCHOICE(d);
    // The pointer is hidden while the screen is repainted and shown again at the end of the round;
    // leaving by UIT or SPEEL keeps it hidden.
    MOUSEOFF();
    if (t >= T_CARD) {
      const i16 s = i16(t / T_CARD), v = i16(t % T_CARD);
      if (CDHAND[s][v] == 0) take_card(seat, s, v);
      else free_card(s, v);
    } else if (t >= T_SEAT) {
      // The old seat must be unmarked before seat takes the new number.
      seat_button(seat, false);
      seat = i16(t - T_SEAT + 1);
      seat_button(seat, true);
    } else if (t == T_CMD) {  // " WIS"
      for (i16 h = 1; h <= 4; ++h)
        for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
      clear_hands_area(50, GETMX);
      for (i16 h = 1; h <= 4; ++h) draw_hand(h);
      for (i16 s = 1; s <= 4; ++s)
        for (i16 v = 1; v <= 13; ++v)
          if (CDHAND[s][v] != 0) {
            // Cleared before the repaint, since grid_card reads the table to decide between a free
            // and a taken card.
            CDHAND[s][v] = 0;
            grid_card(s, v);
          }
    } else if (t == T_CMD + 1) {  // "DEEL"
      Arr2<bool, 1, 4, 1, 13> was_free{};
      // Noted before the shuffle, after which no card is free; with it only the newly dealt cards
      // are repainted.
      for (i16 s = 1; s <= 4; ++s)
        for (i16 v = 1; v <= 13; ++v) was_free[s][v] = CDHAND[s][v] == 0;
      MENU_SHUFFLE(false);
      for (i16 h = 1; h <= 4; ++h) draw_hand(h);
      for (i16 s = 1; s <= 4; ++s)
        for (i16 v = 1; v <= 13; ++v)
          if (was_free[s][v]) grid_card(s, v);
    } else if (t == T_CMD + 2) {  // "UIT"
      // The cards entered so far are not cleared; ok false merely sends MENU back to the first
      // menu.
      ok = false;
      break;
    } else if (t == T_CMD + 3) {  // "SPEEL"
      bool whole = true;
      // Thirteen cards in every hand are required, so an incomplete deal never reaches play; the
      // refusal tone sounds and entry goes on.
      for (i16 h = 1; h <= 4; ++h) whole = whole && cards_of(h) == 13;
      if (whole) {
        ok = true;
        break;
      }
      refuse();
    }
    MOUSEON();
  }
  // Both ways out pass here, so the pointer regains the whole screen before another screen uses
  // it.
  SETMOUSEBOX(1, 1, 639, 479);
}
