// The second menu (the options, the three delays, saving them) and its colour
// menu (five screen colours cycled on their samples, saving them).
#include <string>

#include "game/vars.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"
#include "ui/menus2.h"

namespace {

constexpr char FULLBLOCK = '\xdb';

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

void text(int x, int y, int col, const std::string& s) {
  plat_setcolor(col);
  plat_outtextxy(x, y, s);
}

void clear_screen() {
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);
}

// Keys typed while the last click was still held are dropped with the rest.
void wait_release_drop_keys() {
  for (i16 x = 0, y = 0; MOUSEPRESSED(0, x, y);) plat_idle();
  while (KEYPRESSED()) (void)GETKEY();
}

bool inside(i16 x, i16 y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// A row label at (80, grid g) with its leader of points every 10 pixels from
// start + 10 to 460. Three rows start their leader inside their own label: those
// points would be drawn into its last letters, so they are left out.
void label(int g, int start, int col, const std::string& s) {
  plat_setcolor(col);
  OUTTEXTXYZ(80, u16(g), s);
  const int end = 80 + plat_textwidth(s);
  for (int x = start + 10; x <= 460; x += 10)
    if (x >= end) OUTTEXTXYZ(u16(x), u16(g), ".");
}

void title(int x, const std::string& s) {
  const int H = GETMZ;
  DRAWCOLBOX(205, i16(H / 48), 415, i16(H / 12), u8(CO7));
  plat_setcolor(COF15);
  OUTTEXTXYZ(u16(x), 20, s);
}

struct Button {
  int x1, x2, tx;
  const char* name;
};

// A row of command buttons from y1 to y1 + H/16, texts at ty.
void draw_buttons(const Button* b, int n, int y1, int ty) {
  for (int k = 0; k < n; ++k) {
    DRAWCOLBOX(i16(b[k].x1), i16(y1), i16(b[k].x2), i16(y1 + GETMZ / 16), u8(CO1));
    text(b[k].tx, ty, CO14T, b[k].name);
  }
}

// Button k of the row (0 for none) at (x, y).
int button_at(const Button* b, int n, int y1, i16 x, i16 y) {
  for (int k = 0; k < n; ++k)
    if (inside(x, y, b[k].x1, y1, b[k].x2, y1 + GETMZ / 16)) return k + 1;
  return 0;
}

// The confirmation of a row of buttons; every other target acts at once.
TwoStep button_choice(const Button* b, int y1, int first_button, i16 onsteps, i16 offsteps) {
  TwoStep d;
  d.area = [b, y1, first_button](int t, i16& x1, i16& ya, i16& x2, i16& yb) {
    x1 = i16(b[t - first_button].x1);
    x2 = i16(b[t - first_button].x2);
    ya = i16(y1);
    yb = i16(y1 + GETMZ / 16);
  };
  d.highlight = [b, y1, first_button](int t) {
    solid(COF0);
    plat_bar(b[t - first_button].x1 + 3, y1 + 3, b[t - first_button].x2 - 3, y1 + GETMZ / 16 - 3);
  };
  d.single = [first_button](int t) { return t < first_button; };
  d.pause = 35;
  d.onsteps = onsteps;
  d.offsteps = offsteps;
  d.keycuts = true;
  return d;
}

// ---------------------------------------------------------------- second menu

constexpr int OPTIONS = 7, DELAYS = 3;
const char* const kOptionLabel[OPTIONS] = {
    "KLEUREN MONITOR", "SPELLEN OP SCHIJF BEWAREN", "SPELLEN AFDRUKKEN", "WILT U OOK AFSPELEN ALS U DUMMY BENT",
    "AUTOMATISCH BIJSPELEN SINGLETONS", "VIJFKAART HOGE KLEUR OPENING", "SPEEL VIERTALLEN WEDSTRIJD"};
const int kOptionGrid[OPTIONS] = {100, 130, 155, 180, 205, 230, 255};
const int kOptionLeader[OPTIONS] = {200, 260, 200, 340, 330, 300, 280};
const int kOptionTop96[OPTIONS] = {19, 24, 29, 34, 39, 45, 51};
const char* const kDelayLabel[DELAYS] = {"VERTRAGINGSTIJD BIEDEN", "VERTRAGINGSTIJD AFSPELEN",
                                         "VERTRAGINGSTIJD COMPUTER SPEL"};
const int kDelayGrid[DELAYS] = {300, 320, 340};
const int kDelayLeader[DELAYS] = {250, 270, 310};

constexpr int PAIRX = 480, TIMEX = 480;
const Button kMenu2Buttons[3] = {{130, 190, 136, "BEWAAR"}, {230, 410, 269, "KLEUREN MENU"}, {450, 510, 469, "UIT"}};

// Targets: the ja/nee boxes 1..14, a delay digit 100 × (row + 1) + (x − 480),
// so that SETTIME sees the x clicked, and the buttons from 1000.
enum : int { T_PAIR = 1, T_DELAY = 100, T_BEWAAR = 1000, T_KLEUREN, T_UIT2 };

int pair_top(int row) { return kOptionTop96[row] * GETMZ / 96; }
int buttons2_top() { return 38 * GETMZ / 48; }

// The delays in the order of their rows: bidding, play, the computer alone.
i16& delay_of(int row) { return row == 0 ? DELAYB : row == 1 ? DELAYA : DELAYC; }

// What "ja" shows on each row.
bool option_yes(int row) {
  switch (row) {
    case 0: return !BW;
    case 1: return SAVEPOS;
    case 2: return PRINTPOS;
    case 3: return DUMPLAY;
    case 4: return AUTOSING;
    case 5: return !VIERHOOG;
    default: return MPLAY;
  }
}

void DRAWMENU2_DRAWJANEE(i16 x, i16 y, bool yes) {
  const int H = GETMZ;
  solid(yes ? CO14B : CO7);
  plat_bar(x, y, x + 30, y + H / 30);
  solid(yes ? CO7 : CO14B);
  plat_bar(x + 40, y, x + 70, y + H / 30);
  plat_setcolor(COF0);
  plat_rectangle(x, y, x + 30, y + H / 30);
  plat_rectangle(x + 40, y, x + 70, y + H / 30);
  plat_outtextxy(x + 7, y + H / 60 - 3, "ja");
  plat_outtextxy(x + 44, y + H / 60 - 3, "nee");
}

// One digit of a delay on its box: the old one covered by a full block.
void delay_digit(int x, int y, int digit) {
  text(x, y, CO14B, std::string(1, FULLBLOCK));
  text(x, y, COF0, std::string(1, char('0' + digit)));
}

void DRAWMENU2_DRAWTIME(i16 x, i16 y, i16 t) {
  const int d = GETMZ / 100;
  for (int bx : {x + 0, x + 24}) {
    solid(CO14B);
    plat_bar(bx, y - d, bx + 14, y + 6 + d);
    plat_setcolor(COF0);
    plat_rectangle(bx, y - d, bx + 14, y + 6 + d);
  }
  delay_digit(x + 4, y, t / 10);
  text(x + 16, y, COF0, ",");
  delay_digit(x + 28, y, t % 10);
  text(x + 45, y, COF0, "sec");
}

// A click at x on the delay row of grid line gy: the seconds run round 0..9,
// the tenths round within their second.
void DRAWMENU2_SETTIME(i16 x, i16 gy, i16& t) {
  if (x < TIMEX + 15) {
    t = i16((t + 10) % 100);
    delay_digit(TIMEX + 4, GRIDY(gy), t / 10);
  } else if (x >= TIMEX + 24 && x <= TIMEX + 38) {
    t = i16(t + 1);
    if (t % 10 == 0) t = i16(t - 10);
    delay_digit(TIMEX + 28, GRIDY(gy), t % 10);
  }
}

int DRAWMENU2_VALTEST(i16 x, i16 y) {
  const int H = GETMZ;
  for (int row = 0; row < OPTIONS; ++row) {
    const int top = pair_top(row);
    if (inside(x, y, PAIRX, top, PAIRX + 30, top + H / 30)) return T_PAIR + 2 * row + (x < 510 ? 0 : 1);
    if (inside(x, y, PAIRX + 40, top, PAIRX + 70, top + H / 30)) return T_PAIR + 2 * row + 1;
  }
  for (int row = 0; row < DELAYS; ++row) {
    const int line = GRIDY(i16(kDelayGrid[row]));
    if (y < line - H / 100 || y > line + 6 + H / 100) continue;
    if ((x >= TIMEX && x <= TIMEX + 14) || (x >= TIMEX + 24 && x <= TIMEX + 44)) return T_DELAY * (row + 1) + (x - TIMEX);
  }
  const int b = button_at(kMenu2Buttons, 3, buttons2_top(), x, y);
  return b == 0 ? 0 : T_BEWAAR + b - 1;
}

void draw_menu2() {
  const int H = GETMZ;
  MOUSEOFF();
  clear_screen();
  title(215, " T W E E D E   M E N U");
  for (int row = 0; row < OPTIONS; ++row) {
    label(kOptionGrid[row], kOptionLeader[row], COF0, kOptionLabel[row]);
    DRAWMENU2_DRAWJANEE(PAIRX, i16(pair_top(row)), option_yes(row));
  }
  for (int row = 0; row < DELAYS; ++row) {
    label(kDelayGrid[row], kDelayLeader[row], COF0, kDelayLabel[row]);
    DRAWMENU2_DRAWTIME(TIMEX, GRIDY(i16(kDelayGrid[row])), delay_of(row));
  }
  draw_buttons(kMenu2Buttons, 3, buttons2_top(), buttons2_top() - 1 + 12 * H / 480);
  SETMOUSEBOX(90, i16(19 * H / 96), 550, i16(buttons2_top() + H / 16));
  MOUSEON();
}

// The option of a row from the side clicked; true when the whole menu must be
// drawn anew (the screen went monochrome or back).
bool set_option(int row, bool ja) {
  switch (row) {
    case 0:
      if (ja != BW) return false;  // already so
      SETMONO(!ja);
      return true;
    case 1: SAVEPOS = ja; break;
    case 2: PRINTPOS = ja; break;
    case 3: DUMPLAY = ja; break;
    case 4: AUTOSING = ja; break;
    case 5: VIERHOOG = !ja; break;
    default: MPLAY = ja; break;  // the main menu starts the new match
  }
  MOUSEOFF();
  DRAWMENU2_DRAWJANEE(PAIRX, i16(pair_top(row)), option_yes(row));
  MOUSEON();
  return false;
}

// ---------------------------------------------------------------- colour menu

constexpr int SAMPLES = 5;
const char* const kSampleLabel[SAMPLES] = {"ACHTERGROND KLEUR", "COMMANDO-BOX KLEUR", "COMMANDO-TEXT KLEUR",
                                           "MARKEER-BOX KLEUR", "INFO-BOX KLEUR"};
const Button kColourButtons[2] = {{190, 250, 196, "BEWAAR"}, {350, 410, 369, "UIT"}};
constexpr int SAMPLEX1 = 480, SAMPLEX2 = 520;

// Targets: the samples 1..5, the buttons from 11.
enum : int { T_SAMPLE = 1, T_BEWAARCOL = 11, T_UITCOL };

// Sample k (0..4) spans (9 + 4k)H/48 .. (11 + 4k)H/48; its text sits on its middle line.
int sample_top(int k) { return (9 + 4 * k) * GETMZ / 48; }
int sample_bottom(int k) { return (11 + 4 * k) * GETMZ / 48; }
int sample_text_y(int k) { return (10 + 4 * k) * GETMZ / 48 - 3; }
int buttons_col_top() { return 36 * GETMZ / 48; }

void COLORMENU_SETBKCOL(i16& c) {
  c = i16(c % 15 + 1);
  COF0 = 0;
}

void COLORMENU_SHOWBKCOL(i16 x, i16 y) {
  text(x, y, CO14B, std::string(2, FULLBLOCK));
  std::string n = std::to_string(COBK);
  if (n.size() < 2) n.insert(0, 2 - n.size(), ' ');
  text(x, y, COF0, n);
}

int COLORMENU_VALTEST(i16 x, i16 y) {
  for (int k = 0; k < SAMPLES; ++k)
    if (inside(x, y, SAMPLEX1, sample_top(k), SAMPLEX2, sample_bottom(k))) return T_SAMPLE + k;
  const int b = button_at(kColourButtons, 2, buttons_col_top(), x, y);
  return b == 0 ? 0 : T_BEWAARCOL + b - 1;
}

// A plain box in the mark colour with its outline.
void mark_sample(int k, int outline) {
  solid(CO14B);
  plat_bar(SAMPLEX1, sample_top(k), SAMPLEX2, sample_bottom(k));
  plat_setcolor(outline);
  plat_rectangle(SAMPLEX1, sample_top(k), SAMPLEX2, sample_bottom(k));
}

void draw_colour_menu() {
  MOUSEOFF();
  clear_screen();
  title(218, "K L E U R E N   M E N U");
  for (int k = 0; k < SAMPLES; ++k) label(100 + 40 * k, 240, 0, kSampleLabel[k]);
  mark_sample(0, 0);
  COLORMENU_SHOWBKCOL(490, i16(sample_text_y(0)));
  for (int k : {1, 2}) {
    DRAWCOLBOX(SAMPLEX1, i16(sample_top(k)), SAMPLEX2, i16(sample_bottom(k)), u8(CO1));
    text(487, sample_text_y(k), CO14T, "TEST");
  }
  mark_sample(3, COF0);
  text(487, sample_text_y(3), COF0, "TEST");
  DRAWCOLBOX(SAMPLEX1, i16(sample_top(4)), SAMPLEX2, i16(sample_bottom(4)), u8(CO7));
  text(483, sample_text_y(4), COF1, "1 1");
  text(489, sample_text_y(4), COF4, "\x03");
  text(508, sample_text_y(4) - 1, COF0, "\x06");
  draw_buttons(kColourButtons, 2, buttons_col_top(), buttons_col_top() + 12 * GETMZ / 480);
  MOUSEON();
}

// The next colour of sample k, skipping those that would hide its text or marks.
void next_colour(int k) {
  switch (k) {
    case 0:
      COLORMENU_SETBKCOL(COBK);
      break;
    case 1:
      do CO1 = i16((CO1 + 1) % 16);
      while (CO1 == CO14T);
      break;
    case 2:
      do CO14T = i16((CO14T + 1) % 16);
      while (CO14T == CO1);
      break;
    case 3:
      do CO14B = i16((CO14B + 1) % 16);
      while (CO14B == COF0 || CO14B == CO7);
      break;
    default:
      do CO7 = i16((CO7 + 1) % 15);
      while (CO7 == CO14B || CO7 == COF4 || CO7 == COF1 || CO7 == COF0);
      break;
  }
}

}  // namespace

void DRAWMENU2() {
  TwoStep d = button_choice(kMenu2Buttons, buttons2_top(), T_BEWAAR, 14, 24);
  d.target = DRAWMENU2_VALTEST;
  draw_menu2();
  for (;;) {
    wait_release_drop_keys();
    const int t = TWOSTEPCHOICE(d);
    if (t >= T_PAIR && t < T_DELAY) {
      if (set_option((t - T_PAIR) / 2, (t - T_PAIR) % 2 == 0)) draw_menu2();
    } else if (t >= T_DELAY && t < T_BEWAAR) {
      const int row = t / T_DELAY - 1;
      MOUSEOFF();
      DRAWMENU2_SETTIME(i16(TIMEX + t % T_DELAY), i16(kDelayGrid[row]), delay_of(row));
      MOUSEON();
    } else if (t == T_BEWAAR) {
      // The message box of a failed write covers the buttons.
      if (!SAVPREFS()) draw_menu2();
    } else if (t == T_KLEUREN) {
      COLORMENU();
      draw_menu2();
    } else if (t == T_UIT2) {
      break;
    }
  }
  MOUSEOFF();
  SETMOUSEBOX(1, 1, 639, 479);
}

void COLORMENU() {
  TwoStep d = button_choice(kColourButtons, buttons_col_top(), T_BEWAARCOL, 13, 23);
  d.target = COLORMENU_VALTEST;
  draw_colour_menu();
  for (;;) {
    wait_release_drop_keys();
    const int t = TWOSTEPCHOICE(d);
    if (t >= T_SAMPLE && t < T_BEWAARCOL) {
      next_colour(t - T_SAMPLE);
      draw_colour_menu();
    } else if (t == T_BEWAARCOL) {
      if (!SAVCOL()) draw_colour_menu();
    } else if (t == T_UITCOL) {
      MOUSEOFF();
      return;
    }
  }
}
