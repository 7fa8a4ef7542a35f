// The boxes at the end of a play and between deals: the result, the course of
// play, the match standing, the comparison of the two tables, and the claim and
// print questions.
#include <cstdlib>
#include <string>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"
#include "ui/playscreen.h"

namespace {

// v right-aligned in a field of width characters (wider numbers keep all their digits).
std::string field(int v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// "+" before the field, built by appending (a prepended literal trips GCC 12's
// -Wrestrict at -O2).
std::string plus_field(int v, std::size_t width) {
  std::string s = "+";
  s += field(v, width);
  return s;
}

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

// With the diagnostic display the panel beside the table holds the engines'
// output, black on black where it is cleared: a fill from inside wipes it.
void clear_panel(int x, int y) {
  if (!PGH) return;
  solid(0);
  plat_floodfill(x, y, 0);
}

}  // namespace

void SHOWRESULT(i16 over, i16 score) {
  clear_panel(500, 250);
  DRAWCOLBOX(425, i16(GETMZ * 31 / 96), 625, i16(GETMZ * 41 / 96), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(450, 170, "Resultaat:");
  OUTTEXTXYZ(450, 185, "Score:");
  plat_setcolor(COF1);
  if (over == 0)
    OUTTEXTXYZ(580, 170, " C");
  else if (over < 0)
    OUTTEXTXYZ(580, 170, field(over, 3));
  else
    OUTTEXTXYZ(580, 170, plus_field(over, 2));
  OUTTEXTXYZ(572, 185, score < 0 ? field(score, 5) : plus_field(score, 4));
}

void SHOWTRICKS(i16 n) {
  clear_panel(500, GETMZ * 31 / 48);
  DRAWCOLBOX(425, i16(GETMZ * 22 / 48), 625, i16((GETMZ / 10) * 445 / 48), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(450, 235, "     SPELVERLOOP:");
  OUTTEXTXYZ(456, 255, " N    O    Z    W");
  // The record holds thirteen tricks.
  const i16 last = MINI(n, 13);
  for (i16 t = 1; t <= last; ++t) {
    const i16 leader = t == 1 ? i16(LEADER % 4 + 1) : CDRONDE[t - 1][5].COL;
    for (i16 p = 1; p <= 4; ++p) {
      const i16 hp = i16((p + leader - 2) % 4 + 1);
      const CDPAIR c = CDRONDE[t][p];
      const int x = 412 + 43 * hp;
      const int y = (GETMZ / 10) * (12 * t + 259) / 48;
      plat_setcolor(c.COL == DIAMONDS || c.COL == HEARTS ? COF4 : COF0);
      plat_outtextxy(x, y, std::string(1, SYMB[c.COL]));
      plat_setcolor(CDRONDE[t][5].COL == hp ? COF15 : COF1);
      plat_outtextxy(x + 9, y, std::string(1, HONN[c.NUM]));
    }
  }
  if (n < 13) {
    plat_setcolor(COF0);
    OUTTEXTXYZ(450, u16(12 * n + 277), "    Leider claimt");
  }
}

void VIERBOX(i16 x, i16 y) {
  const i16 y2 = i16(MPFIRST ? y + GETMZ * 35 / 320 : y + GETMZ * 22 / 160);
  DRAWCOLBOX(x, y, i16(x + 132), y2, u8(CO7));
  const int label = x + 11, number = label + plat_textwidth("Uw score:");
  plat_setcolor(COF0);
  plat_outtextxy(x + 18, y - 2 + GETMZ / 48, " IMP-STAND:");
  plat_outtextxy(label, y - 3 + GETMZ * 5 / 96, "Uw score:");
  plat_setcolor(1);
  plat_outtextxy(number, y - 3 + GETMZ * 5 / 96, field(MPSCO1, 4));
  plat_setcolor(COF0);
  plat_outtextxy(label, y - 2 + GETMZ * 37 / 480, "ZV score:");
  plat_setcolor(1);
  plat_outtextxy(number, y - 2 + GETMZ * 37 / 480, field(MPSCO2, 4));
  if (MPFIRST) return;
  std::string s = field(MPSCO, 5);
  if (MPSCO > 995)
    s[0] = '+';
  else if (MPSCO > 99)
    s[1] = '+';
  else if (MPSCO > 0)
    s[2] = '+';
  plat_outtextxy(label, y - 3 + GETMZ * 52 / 480, "NZ score:" + s);
}

void DIFFBOX(i16 points, i16 imps) {
  const int y = TABLEY1 - 3 + TABLESIZEY * 2 / 3;
  const int y2 = TABLEY1 + TABLESIZEY * 12 / 13;
  solid(CO14B);
  plat_bar(131, y, 289, y2);
  plat_setcolor(COF0);
  plat_rectangle(131, y, 289, y2);
  const std::string who = points >= 0 ? "  U wint" : "U verliest";
  plat_outtextxy(135, y - 2 + GETMZ / 48, who + field(std::abs(points), 5) + " ptn");
  const int n = std::abs(imps);
  plat_outtextxy(150, y + GETMZ * 9 / 192, n == 1 ? " Dat is  1 IMP" : "Dat zijn" + field(n, 3) + " IMPs");
}

void CLAIMHANDLE_BOX() {
  solid(COBK);
  plat_floodfill(500, GETMZ * 20 / 48, 0);
  DRAWCOLBOX(425, i16(GETMZ * 31 / 96), 625, i16(GETMZ * 49 / 96), u8(CO7));
  // The user judges a computer's claim with the computer's hands in view.
  if (WHAND[LEADER] && HIDEF)
    for (i16 h = 1; h <= 4; ++h)
      if (WHAND[h]) DISPLAYDUM(h);
  plat_setcolor(COF0);
  if (WHAND[LEADER]) {
    OUTTEXTXYZ(440, 170, "Leider claimt de rest");
    OUTTEXTXYZ(440, 185, "   Accepteert U ?");
  } else {
    OUTTEXTXYZ(465, 170, "U kunt claimen !");
    OUTTEXTXYZ(465, 185, "   Claimt U ?");
  }
  const i16 by1 = i16(GETMZ * 41 / 96), by2 = i16(GETMZ * 23 / 48);
  DRAWCOLBOX(475, by1, 510, by2, u8(CO7));
  DRAWCOLBOX(540, by1, 575, by2, u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(485, 212, "ja");
  OUTTEXTXYZ(547, 212, "nee");
}

bool CLAIMHANDLE() {
  CLAIMHANDLE_BOX();
  const bool yes =
      ASKYESNO({475, 510, 540, 575, i16(GETMZ * 41 / 96), i16(GETMZ * 23 / 48), 485, i16(GETMZ * 22 / 48)});
  if (yes) {
    SLAGEN = i16(SLAGEN + CART[DUM]);
    SHOWPLAYTRICKS(13, SLAGEN);
  }
  MOUSEOFF();
  solid(COBK);
  plat_bar(425, GETMZ * 31 / 96, 625, GETMZ * 49 / 96);
  return yes;
}

bool PRINTASK() {
  const i16 top = i16(TABLEY1 + TABLESIZEY + 16 + 2 * CARDY);
  DRAWCOLBOX(15, top, 158, i16(top + 2 * CARDY), u8(CO7));
  solid(CO14B);
  plat_bar(21, top + 6, 152, top + 18);
  plat_setcolor(COF0);
  plat_rectangle(20, top + 6, 152, top + 19);
  plat_outtextxy(30, top + 9, "Spel afdrukken?");
  const i16 by1 = i16(top + GETMZ * 5 / 96), by2 = i16(top + GETMZ * 10 / 96 - 1);
  DRAWCOLBOX(37, by1, 72, by2, u8(CO7));
  DRAWCOLBOX(101, by1, 136, by2, u8(CO7));
  plat_setcolor(COF0);
  const int row = top - 1 + GETMZ * 7 / 96;
  plat_outtextxy(47, row, "ja");
  plat_outtextxy(108, row, "nee");
  // The question blinks more slowly than the claim: 140 ms lit, 250 ms not,
  // and a key typed while it is lit is read without the dark phase.
  YesNo q{37, 72, 101, 136, by1, by2, 128, i16(top + GETMZ * 8 / 96)};
  q.onsteps = 14;
  q.offsteps = 25;
  q.keyskips = true;
  return ASKYESNO(q);
}
