#include "ui/playscreen.h"

#include <cstdio>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"

namespace {

const char FULLBLOCK = '\xDB';

// The card spacing of h's rows (SORTLG leaves h's longest suit in LGS[1]).
int spacing(i16 h) {
  SORTLG(h);
  return LGS[1][2] >= 9 ? 9 : 13;
}

// Cards of h in col above num: where (col, num) lies in its row.
int above(i16 h, u8 col, i16 num) {
  int n = 0;
  for (i16 k = 1; k <= LG[h][col]; ++k)
    if (CD[h][col][k] > num) ++n;
  return n;
}

bool holds(i16 h, u8 col, i16 num) {
  for (i16 k = 1; k <= LG[h][col]; ++k)
    if (CD[h][col][k] == num) return true;
  return false;
}

void solid_bar(int x1, int y1, int x2, int y2, int col) {
  plat_setfillstyle(PLAT_SOLID_FILL, col);
  plat_bar(x1, y1, x2, y2);
}

// A number right-aligned in two positions.
std::string two(int v) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%2d", v);
  return buf;
}

// The prompt bar's rows: top, bottom and text, on the design rows 455 to 473.
void prompt_rows(int& top, int& bottom, int& text) {
  const int u = GETMZ / 10;
  top = u * 455 / 48;
  bottom = u * 473 / 48;
  text = u * 460 / 48;
}

// A double line on the table's edge at declarer's side.
void declarer_mark() {
  const int y1 = TABLEY1 + 3 * TABLESIZEY / 8, y2 = TABLEY1 + TABLESIZEY - 3 * TABLESIZEY / 8;
  auto across = [](int col, int y) {
    plat_setcolor(col);
    plat_line(191, y, 229, y);
    plat_line(191, y + 1, 229, y + 1);
  };
  auto down = [&](int col, int x) {
    plat_setcolor(col);
    plat_line(x, y1, x, y2);
    plat_line(x + 1, y1, x + 1, y2);
  };
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  if (LEADER == NORTH) across(COF0, TABLEY1 + 1);
  if (LEADER == SOUTH) across(COF15, TABLEY1 + TABLESIZEY - 2);
  if (LEADER == EAST) down(COF15, 283);
  if (LEADER == WEST) down(COF0, 136);
}

// Puts the pointer on card (col, num) of hand; a card outside the suits has no place.
void LEESCD_SETCURCARD(i16& hand, i16& col, i16& num) {
  if (col < 1 || col > 4) return;
  const int sp = spacing(hand);
  i16 x = 0, y = 0;
  HANDCOORD(hand, false, x, y);
  SETMOUSEPOS(i16(x + (2 * sp) / 3 + sp * above(hand, u8(col), num)),
              i16(y + (CARDY * 17) / 24 + (4 - col) * (CARDY + 2)));
}

}  // namespace

// ---- The table and the play box

void PLAYDISPLAY() {
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);
  DRAWTABLE();
  DISPLAYALLHAND();
  DRAWPLAYBOX();
  plat_setcolor(COF0);
  plat_outtextxy(480, GETMZ - 20, "Zelvora 2.20");
  declarer_mark();
}

void DRAWPLAYBOX() {
  static const char* const names[] = {"", "NOORD", "OOST", "ZUID", "WEST"};
  DRAWCOLBOX(425, i16(GETMZ / 32), 625, i16(GETMZ * 7 / 24), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(450, 40, "Kontrakt: ");
  OUTTEXTXYZ(450, 55, "Leider: ");
  OUTTEXTXYZ(450, 90, "Slagen gespeeld:");
  OUTTEXTXYZ(450, 105, "Slagen leider:");
  SHOWPLAYTRICKS(0, 0);
  plat_setcolor(COF1);
  if (LEADER >= 1 && LEADER <= 4) OUTTEXTXYZ(552, 55, names[LEADER]);
  MOVETOZ(552, 40);
  plat_outtext(std::string(1, char('0' + BIDV / 10)));
  if (COLV == 5) {
    plat_outtext("SA");
  } else if (COLV >= 1 && COLV <= 4) {
    plat_setcolor(COLV == DIAMONDS || COLV == HEARTS ? COF4 : COF0);
    plat_outtext(std::string(1, SYMB[COLV]));
    MOVETOZ(567, 40);
  }
  plat_setcolor(COF1);
  if (DBF) plat_outtext("x");
  if (RDF) plat_outtext("xx");
}

void SHOWPLAYTRICKS(i16 played, i16 won) {
  const std::string blocks(3, FULLBLOCK);
  plat_setcolor(CO7);
  OUTTEXTXYZ(580, 90, blocks);
  OUTTEXTXYZ(580, 105, blocks);
  plat_setcolor(COF1);
  OUTTEXTXYZ(580, 90, two(played));
  OUTTEXTXYZ(580, 105, two(won));
}

// ---- Cards to the table

void SHOWTABCARD(i16 h, i16 num, u8 col) {
  const int sp = spacing(h);
  const int longest = LGS[1][2], second = LGS[2][2];
  const int m = TABLEY1 + (TABLESIZEY - CARDY) / 2;
  int tx = 199, ty = TABLEY1 + 8;  // North
  if (h == EAST) tx = 256, ty = m;
  if (h == SOUTH) ty = TABLEY1 + TABLESIZEY - 8 - CARDY;
  if (h == WEST) tx = 145, ty = m;
  DISPLAYCARD(i16(tx), i16(ty), HONN[num], col, u8(COF15), false);

  if (HIDEF && WHAND[h] && h != DUM) {
    // The backs go one fewer only once fewer than three cards stay behind.
    if (CART[h] < 4) {
      i16 x = 0, y = 0;
      HANDCOORD(h, true, x, y);
      solid_bar(x, y, x + 26, y + CARDY + 7, COBK);
      CART[h] = i16(CART[h] - 1);
      DISPLAYHAND(x, y, h, true);
      CART[h] = i16(CART[h] + 1);
    }
    return;
  }
  // A card the hand does not hold has no image to take away.
  if (!holds(h, col, num)) return;
  i16 x = 0, y = 0;
  HANDCOORD(h, false, x, y);
  const int len = LG[h][col];
  if (len < 9 || (len > 9 && h != WEST)) {
    DELCARD(i16(x + sp * above(h, col, num)), i16(y + (4 - col) * (CARDY + 2)), h, col, num);
  } else {
    // The spacing or West's place may change: the whole hand is drawn afresh.
    DELET(h, col, num);
    if (h == WEST) {
      solid_bar(2, y, 133, y + 4 * CARDY + 8, COBK);
      HANDCOORD(h, false, x, y);
    }
    DISPLAYHAND(x, y, h, false);
    INSER(h, col, num);
  }
  // West stays right-aligned to the table when its one longest suit shortens.
  if (h == WEST && len == longest && len > second && len > 5 && len < 9) {
    const int bottom = y + 4 * (CARDY + 2);
    const PlatImage img = plat_getimage(x, y, x + 19 + sp * (longest - 2), bottom);
    solid_bar(x - 1, y, x + sp, bottom, COBK);
    plat_putimage(x + sp, y, img);
  }
}

void DELTABCARDS(u8 col) {
  const int yy = TABLEY1 + (TABLESIZEY - CARDY + 6) / 2;
  plat_setfillstyle(PLAT_SOLID_FILL, col);
  plat_floodfill(203, TABLEY1 + 20, col);
  plat_floodfill(203, TABLEY1 + TABLESIZEY - 20, col);
  plat_floodfill(155, yy, col);
  plat_floodfill(265, yy, col);
}

// ---- The user's card

void LEESCD(i16& num, u8& col, i16 hand, u8 colask, i16 hintcol, i16 hintnum, bool& gonow, bool& mainflag) {
  const int sp = spacing(hand);
  const int rowh = CARDY + 2;
  i16 hx = 0, hy = 0;
  HANDCOORD(hand, false, hx, hy);
  SETMOUSEBOX(hx, hy, i16(hx + 6 + (38 * LGS[1][2]) / 3), i16(hy + 4 * rowh - 2));

  // Held to the suit led when the hand has it.
  const bool follow = colask >= 1 && colask <= 4 && LG[hand][colask] > 0;
  u8 first = follow ? colask : 0;
  for (u8 s = 1; s <= 4 && first == 0; ++s)
    if (LG[hand][s] > 0) first = s;
  if (first != 0) SETMOUSEPOS(i16(hx + sp * LG[hand][first] - 6), i16(hy + (5 - first) * rowh - 10));
  while (KEYPRESSED()) (void)GETKEY();

  TwoStep d;
  d.target = [&](i16 mx, i16 my) -> int {
    if (mx < hx || my < hy) return 0;
    const int s = 4 - (my - hy) / rowh;
    if (s < 1 || s > 4) return 0;
    int i = (mx - hx) / sp;
    // The uncovered right part of the last card.
    if (i >= LG[hand][s]) i = (mx - hx - 19 + sp) / sp;
    // Left of a void row with the narrow spacing the formula gives -1: no card.
    if (i < 0 || i >= LG[hand][s]) return 0;
    if (follow && s != colask) return 0;
    return s * 16 + i + 1;
  };
  d.area = [&](int t, i16& x1, i16& y1, i16& x2, i16& y2) {
    x1 = i16(hx + sp * (t % 16 - 1));
    y1 = i16(hy + (4 - t / 16) * rowh);
    x2 = i16(x1 + 18);
    y2 = i16(y1 + CARDY - 1);
  };
  d.highlight = [&](int t) {
    const int x = hx + sp * (t % 16 - 1), y = hy + (4 - t / 16) * rowh;
    plat_setfillstyle(PLAT_SOLID_FILL, COF0);
    plat_floodfill(x + 2, y + 10, COF0);
    plat_setcolor(COF0);
    plat_outtextxy(x + 2, y + 2, std::string(1, FULLBLOCK));
  };
  bool go = false, quit = false;
  d.key = [&](unsigned char ch) {
    if (ch == KC_BACKSPACE || ch == KC_F1 || ch == KC_F5) {
      i16 h = hand, c = hintcol, n = hintnum;
      LEESCD_SETCURCARD(h, c, n);
      return false;
    }
    go = ch == KC_CTRLG || ch == KC_F2;
    quit = ch == KC_F10;
    return go || quit;
  };
  const int t = TWOSTEPCHOICE(d);
  if (go) gonow = true;
  if (quit) mainflag = true;
  if (go) {
    col = u8(hintcol);
    num = hintnum;
  } else if (t > 0) {
    col = u8(t / 16);
    num = CD[hand][col][t % 16];
  }
  MOUSEOFF();
  SETMOUSEBOX(1, 1, 639, 479);
}

// ---- The prompt bar

void PROMPTBAR(i16 x1, i16 x2, i16 tx, const std::string& text, i16 rise) {
  int top = 0, bottom = 0, row = 0;
  prompt_rows(top, bottom, row);
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  plat_setcolor(COF0);
  plat_rectangle(x1, top, x2, bottom);
  solid_bar(x1 + 1, top + 1, x2 - 1, bottom - 1, CO14B);
  plat_outtextxy(tx, row - rise, text);
}

void ERASEPROMPT(i16 x1, i16 x2) {
  int top = 0, bottom = 0, row = 0;
  prompt_rows(top, bottom, row);
  solid_bar(x1, top, x2, bottom, COBK);
}

// The hand areas are erased with one solid bar each at the end of the play.
void FILLBOX(i16 x1, i16 y1, i16 x2, i16 y2, i16 color) { solid_bar(x1, y1, x2, y2, color); }
