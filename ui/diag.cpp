// Diagnostic panels: the engines' reasoning in light cyan bars at fixed pixel
// places, most of them in the rows the "h" switch adds below the table.
// Without the switch nothing here draws or waits.
#include "ui/diag.h"

#include <cstdio>
#include <string>

#include "game/vars.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"
#include "ui/bidscreen.h"
#include "ui/playscreen.h"

namespace {

constexpr int LIGHTCYAN = 11;

void panel(int x1, int y1, int x2, int y2) {
  plat_setfillstyle(PLAT_SOLID_FILL, LIGHTCYAN);
  plat_bar(x1, y1, x2, y2);
}

// The panels' text is in COF0; the engines' own trace lines that follow keep
// the colour they were drawing in.
struct Ink {
  int was = plat_getcolor();
  Ink() { plat_setcolor(COF0); }
  ~Ink() { plat_setcolor(was); }
};

// v right-aligned in width positions.
std::string num(int v, int width) {
  char b[16];
  std::snprintf(b, sizeof b, "%*d", width, v);
  return b;
}

// v right-aligned in width positions with the given decimals, rounded to nearest.
std::string num(real v, int width, int decimals) {
  char b[48];
  std::snprintf(b, sizeof b, "%*.*f", width, decimals, v);
  return b;
}

// HAND and whether each hand is forced for a round.
std::string hand_and_forcing() {
  std::string s = num(HAND, 2);
  for (i16 i = 1; i <= 4; ++i) s += RF[i] ? " T" : " F";
  return s;
}

}  // namespace

void DISLGPTN(i16 h) {
  if (!PGH) return;
  const Ink ink;
  panel(300, 310, 540, 415);
  plat_outtextxy(301, 314, "hand:" + num(h, 3));
  for (i16 i = 1; i <= 4; ++i) {
    const std::string own = num(HCP[i][5], 2, 0) + num(VHCP[i][5], 6, 1) + num(LOOS[i][5], 3, 0);
    const std::string seen = num(GLS[h][i], 3, 0) + " " + num(SGPTS[h][i], 4, 1) + num(GPTS[h][i], 5, 1) +
                             num(MGPTS[h][i], 5, 1);
    plat_outtextxy(301, 327 + 10 * (i - 1), own + seen);
  }
  for (i16 i = 1; i <= 4; ++i) {
    std::string least, likeliest, greatest;
    for (i16 s = 4; s >= 1; --s) {
      least += num(SGLG[h][i][s], 2);
      likeliest += num(GLG[h][i][s], 2);
      greatest += num(MGLG[h][i][s], 2);
    }
    plat_outtextxy(301, 373 + 10 * (i - 1), least + "  " + likeliest + "  " + greatest);
  }
  unsigned char ignored = 0;
  WAITKEY(ignored);
}

void DISMAKE() {
  if (!PGH) return;
  const Ink ink;
  panel(450, 150, 600, 300);
  plat_outtextxy(460, 155, "TH s l t Ls ");
  for (i16 b = 1; b <= 4; ++b) {
    const i16 c = i16(5 - b);
    std::string tricks, techniques, hands;
    for (i16 k = 1; k <= 5; ++k) tricks += num(TRICK[c][k], 2);
    for (i16 k = 1; k <= 4; ++k) {
      techniques += num(TYPT[c][k], 2);
      hands += num(TYPH[c][k], 2);
    }
    plat_outtextxy(460, 157 + 10 * b, tricks);
    plat_outtextxy(460, 208 + 10 * b, techniques);
    plat_outtextxy(460, 253 + 10 * b, hands + num(SNITV[c], 3));
  }
}

void DISBIDVOOR() {
  if (!PGH) return;
  const Ink ink;
  panel(300, 420, 540, 465);
  plat_outtextxy(303, 424, "Voor:" + hand_and_forcing());
}

void DISBIDNA() {
  if (!PGH) return;
  const Ink ink;
  plat_outtextxy(303, 436, "Na  :" + hand_and_forcing() + (MF[HAND] ? " true" : ""));
}

void CLEARPLANPANEL() {
  if (!PGH) return;
  panel(10, 340, 160, 475);
}

void CARDPANEL(i16 x1, i16 x2, i16 pos, i16 seed, i16 border) {
  plat_setviewport(x1, pos < 3 ? 70 : 125, x2, pos < 3 ? 120 : 175, true);
  plat_clearviewport();
  plat_setfillstyle(PLAT_SOLID_FILL, LIGHTCYAN);
  plat_floodfill(seed, seed, border);
  plat_outtextxy(3, 3, std::to_string(pos) + ":");
  plat_setviewport(0, 0, GETMX, GETMY, true);
}
