// The save question after a deal, and the save and load screens around the
// file browser: which targets each screen offers, where the pointer is held,
// and what each button does.
#include <functional>
#include <string>
#include <utility>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"
#include "ui/diskfile.h"
#include "ui/filebrowser.h"
#include "ui/menus2.h"
#include "ui/savescreens.h"

namespace {

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

void text(int x, int y, int col, const std::string& s) {
  plat_setcolor(col);
  plat_outtextxy(x, y, s);
}

// Targets of both screens: the three buttons blink before they act, a page
// button or a name acts on one click.
enum : int { B_UIT = 1, B_DIR = 2, B_ACT = 3, T_DOWN = 4, T_UP = 5, T_NAME = 100 };

const int kBtnX1[4] = {0, 120, 230, 460};
const int kBtnX2[4] = {0, 180, 410, 520};

int btn_top() { return 39 * GETMZ / 48; }
int btn_bottom() { return 42 * GETMZ / 48; }
int btn_y() { return 41 * GETMZ / 48; }  // where the pointer is put on a button

// What one visit of a screen shows: no state is kept from one visit to the next.
struct Browse {
  NMS names;
  i16 count = 0, first = 1;
  bool listed = false;  // the names of the current directory are on the screen
  int reach = 520;      // the right end of the buttons row the pointer can reach
  i16 marked = 0;       // load screen: the marked name, its box's normal image
  PlatImage marked_img;
  i16 mark_x = 0, mark_y = 0;
};
Browse g;

void draw_screen(bool save) {
  const int H = GETMZ;
  plat_setbkcolor(COBK);
  plat_cleardevice();
  // The load screen leaves COF0 as the background colour, the save screen 0.
  plat_setbkcolor(save ? 0 : COF0);
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);
  if (save) {
    DRAWCOLBOX(172, i16(H / 48), 468, i16(H / 12), u8(CO7));
    plat_setcolor(COF15);
    OUTTEXTXYZ(195, 19, "B E W A A R  S P E L  O P  D I S K");
  } else {
    DRAWCOLBOX(176, i16(H / 48), 464, i16(H / 12), u8(CO7));
    plat_setcolor(COF15);
    OUTTEXTXYZ(205, 18, "L A A D  S P E L  V A N  D I S K");
  }
  for (int b = 1; b <= 3; ++b) DRAWCOLBOX(i16(kBtnX1[b]), i16(btn_top()), i16(kBtnX2[b]), i16(btn_bottom()), u8(CO1));
  const int ty = save ? btn_top() + 13 * H / 480 - 3 : (H / 10) * 403 / 48 - 3;
  text(save ? 139 : 141, ty, CO14T, "UIT");
  text(save ? 256 : 260, ty, CO14T, "VERANDER DIRECTORY");
  if (save) text(472, ty, CO14T, "BEWAAR");
  else text(474, ty, CO14T, "SPEEL");
}

void hold(int x1, int y1, int x2, int y2, int px, int py) {
  SETMOUSEBOX(i16(x1), i16(y1), i16(x2), i16(y2));
  SETMOUSEPOS(i16(px), i16(py));
}

// After a directory error only "UIT" and "VERANDER DIRECTORY" are in reach.
void hold_left_buttons() {
  g.listed = false;
  g.marked = 0;
  g.marked_img = PlatImage{};
  g.reach = 410;
  hold(120, btn_top(), 410, btn_bottom(), 300, btn_y());
}

// "VERANDER DIRECTORY": the directory typed is listed; when a failed change
// moved the current directory all the same, only the left buttons stay in reach.
void change_directory(void (*list)()) {
  CHANGEDIR(ERF);
  if (!ERF) {
    list();
    return;
  }
  SHOWDIRNAME();
  hold_left_buttons();
}

int button_at(i16 x, i16 y) {
  if (y < 38 * GETMZ / 48 || y > btn_bottom()) return 0;
  for (int b = 1; b <= 3; ++b)
    if (x >= kBtnX1[b] && x <= kBtnX2[b] && kBtnX2[b] <= g.reach) return b;
  return 0;
}

int page_at(i16 x, i16 y) {
  if (!g.listed) return 0;
  const int p = PAGEBUTTON_AT(g.first, g.count, x, y);
  return p > 0 ? T_DOWN : p < 0 ? T_UP : 0;
}

void page(int t) {
  g.first = t == T_DOWN ? i16(g.first + PAGE_NAMES) : MAXI(i16(g.first - PAGE_NAMES), 1);
}

// The buttons' blinking, shared by both screens; pause is the wait before each blink.
TwoStep buttons(i16 pause, std::function<int(i16, i16)> target) {
  TwoStep d;
  d.target = std::move(target);
  d.area = [](int t, i16& x1, i16& y1, i16& x2, i16& y2) {
    x1 = i16(kBtnX1[t]);
    y1 = i16(btn_top());
    x2 = i16(kBtnX2[t]);
    y2 = i16(btn_bottom());
  };
  d.highlight = [](int t) {
    solid(COF0);
    plat_bar(kBtnX1[t] + 3, btn_top() + 3, kBtnX2[t] - 3, btn_bottom() - 3);
  };
  d.single = [](int t) { return t >= T_DOWN; };
  d.pause = pause;
  d.onsteps = 13;
  d.offsteps = 23;
  d.keycuts = true;  // a key, like the button, cuts each phase short
  return d;
}

// ---- save screen

// The pointer reaches the page buttons only while there is more than one page.
void SAVESPEL_HOLD() {
  const int H = GETMZ;
  g.reach = 520;
  if (g.count <= PAGE_NAMES) {
    SETMOUSEBOX(120, i16(btn_top()), 520, i16(btn_bottom()));
    return;
  }
  const int r = MINI(i16((g.count - g.first) / 4), 6);
  SETMOUSEBOX(120, i16((H / 10) * (29 * r + 166) / 48), 545, i16(btn_bottom()));
}

void SAVESPEL_LIST() {
  SHOWDIRNAME();
  i16 code = 0;
  NEXTFILES(g.count, g.names, code);
  if (code != 0 && code != 18) {
    DOSFOUT(code);
    hold_left_buttons();
    return;
  }
  g.first = 1;
  g.listed = true;
  LISTDIR(g.names, g.first, g.count);
  SAVESPEL_HOLD();
  SETMOUSEPOS(490, i16(btn_y()));
}

bool SAVESPEL_VALTEST(i16 x, i16 y) { return button_at(x, y) != 0 || page_at(x, y) != 0; }

// The name box in place of the buttons; the typed name gets ".spl".
void SAVESPEL_NAME(std::string& name) {
  const int H = GETMZ;
  solid(COBK);
  plat_bar(70, 37 * H / 48, 550, btn_bottom());
  DRAWCOLBOX(200, i16(38 * H / 48), 404, i16(btn_bottom()), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(215, 397, "FILENAAM:          .SPL");
  plat_setcolor(COF15);
  const std::string field(9, '\xdb');
  OUTTEXTXYZ(292, 393, field);
  OUTTEXTXYZ(292, 400, field);
  MOVETOZ(296, 397);
  name.clear();
  LOADNAME(8, name);
}

// ---- load screen

void LOADSPEL_MARK(i16 i, i16& mx, i16& my) {
  const int H = GETMZ, k = i - g.first;
  mx = i16(93 + 118 * (k % 4));
  my = i16(NAMEROWY(i16(k / 4)) - 3 * H / 160);
  const int y2 = my + 3 * H / 160 + 5 + H / 48;
  g.marked_img = plat_getimage(mx - 7, my, mx + 100, y2);
  g.marked = i;
  g.mark_x = i16(mx - 7);
  g.mark_y = my;
  DRAWCOLBOX(i16(mx - 7), my, i16(mx + 100), i16(y2), u8(COF0));
  const std::string& n = g.names[i];
  text(mx + 8 * (12 - int(n.size())), my + 3 * H / 160 - 2, CO7, n);
}

void unmark() {
  if (g.marked != 0) plat_putimage(g.mark_x, g.mark_y, g.marked_img);
  g.marked = 0;
  g.marked_img = PlatImage{};
}

void LOADSPEL_PAGE() {
  LISTDIR(g.names, g.first, g.count);
  g.marked = 0;
  i16 mx = 0, my = 0;
  LOADSPEL_MARK(g.first, mx, my);
}

void LOADSPEL_LIST() {
  const int H = GETMZ;
  SHOWDIRNAME();
  i16 code = 0;
  NEXTFILES(g.count, g.names, code);
  // 18 too: with no deal file there is nothing to load.
  if (code != 0) {
    DOSFOUT(code);
    hold_left_buttons();
    return;
  }
  g.first = 1;
  g.listed = true;
  g.reach = 520;
  hold(86, 14 * H / 48, 545, btn_bottom(), 120, H / 3);
  LOADSPEL_PAGE();
}

// The name whose box holds (x, y), 0 for none.
i16 name_at(i16 x, i16 y) {
  const int H = GETMZ;
  const int top = 15 * H / 48 - 3 * H / 160, pitch = 29 * H / 480, boxh = 3 * H / 160 + 5 + H / 48;
  if (x - 86 < 0 || (x - 86) % 118 >= 107 || (x - 86) / 118 > 3) return 0;
  if (y < top || (y - top) % pitch >= boxh) return 0;
  const int i = ((y - top) / pitch) * 4 + (x - 81) / 119 + g.first;
  return i <= MINI(i16(g.first + PAGE_NAMES - 1), g.count) ? i16(i) : i16(0);
}

bool LOADSPEL_VALTEST(i16 x, i16 y) {
  return button_at(x, y) != 0 || (g.listed && name_at(x, y) != 0) || page_at(x, y) != 0;
}

int load_target(i16 x, i16 y) {
  if (!LOADSPEL_VALTEST(x, y)) return 0;
  if (const int b = button_at(x, y)) return b;
  if (const int p = page_at(x, y)) return p;
  return T_NAME + name_at(x, y);
}

void end_screen() {
  g.marked_img = PlatImage{};
  SETMOUSEBOX(1, 1, 639, 479);
  MOUSEOFF();
}

}  // namespace

void SAVEASK_BOX(i16 x, i16 y) {
  const int H = GETMZ;
  DRAWCOLBOX(x, y, i16(x + 200), i16(y + 5 * H / 24), u8(CO7));
  text(x + 15, y + 5 * H / 96, COF0, "Bewaar spel op schijf ?");
  const i16 by1 = i16(y + 5 * H / 48), by2 = i16(y + 5 * H / 32);
  DRAWCOLBOX(i16(x + 50), by1, i16(x + 85), by2, u8(CO7));
  DRAWCOLBOX(i16(x + 135), by1, i16(x + 170), by2, u8(CO7));
  text(x + 60, y + 13 * H / 96 - 7, COF0, "ja");
  text(x + 142, y + 13 * H / 96 - 7, COF0, "nee");
}

bool SAVEASK(i16 x, i16 y) {
  const int H = GETMZ;
  SAVEASK_BOX(x, y);
  const i16 by1 = i16(y + 5 * H / 48), by2 = i16(y + 5 * H / 32);
  while (KEYPRESSED()) (void)GETKEY();
  YesNo q{i16(x + 50), i16(x + 85), i16(x + 135), i16(x + 170), by1, by2, i16(PREVSAV ? x + 60 : x + 142),
          i16(y + H / 8)};
  q.pause = 32;
  PREVSAV = ASKYESNO(q);
  return PREVSAV;
}

void SAVESPEL(bool& ok) {
  ok = true;
  g = Browse{};
  const TwoStep d = buttons(32, [](i16 x, i16 y) {
    if (!SAVESPEL_VALTEST(x, y)) return 0;
    if (const int b = button_at(x, y)) return b;
    return page_at(x, y);
  });
  bool done = false;
  while (!done) {
    draw_screen(true);
    SAVESPEL_LIST();
    for (;;) {
      const int t = TWOSTEPCHOICE(d);
      if (t == T_DOWN || t == T_UP) {
        page(t);
        LISTDIR(g.names, g.first, g.count);
        SAVESPEL_HOLD();
      } else if (t == B_UIT) {
        ok = false;
        done = true;
        break;
      } else if (t == B_DIR) {
        change_directory(SAVESPEL_LIST);
      } else if (t == B_ACT) {
        std::string name;
        SAVESPEL_NAME(name);
        SAVECARDS(name, ERF);
        if (ERF) ERFERROR(false);
        else done = true;
        break;
      }
    }
  }
  end_screen();
}

void LOADSPEL(bool& ok) {
  g = Browse{};
  const TwoStep d = buttons(12, load_target);
  draw_screen(false);
  LOADSPEL_LIST();
  for (;;) {
    const int t = TWOSTEPCHOICE(d);
    if (t >= T_NAME) {
      const i16 i = i16(t - T_NAME);
      if (i == g.marked) continue;
      unmark();
      i16 mx = 0, my = 0;
      LOADSPEL_MARK(i, mx, my);
    } else if (t == T_DOWN || t == T_UP) {
      page(t);
      LOADSPEL_PAGE();
    } else if (t == B_UIT) {
      ok = false;
      break;
    } else if (t == B_DIR) {
      change_directory(LOADSPEL_LIST);
    } else if (t == B_ACT && g.listed) {
      READCARDS(g.names[g.marked], ERF);
      if (!ERF) break;
      ERFERROR(true);
    }
  }
  end_screen();
}
