#include "game/mainprog.h"

#include <cstdlib>

#include "game/auction.h"
#include "game/initplay.h"
#include "game/play.h"
#include "game/scores.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ui/bgdisp.h"
#include "ui/firstscreen.h"
#include "ui/menus.h"
#include "ui/menus2.h"
#include "ui/playscreen.h"
#include "ui/printout.h"

namespace {
bool ENDFLAG = false;   // the user leaves the program from the main menu
bool SAVEFLAG = false;  // the save screen's result, not read

// The same deal at the second table of a teams board: the computer plays South
// too, every hand face up, and every player's picture starts again.
void MAIN_SECONDTABLE() {
  for (i16 r = 1; r <= RONDE; ++r)
    for (i16 c = 1; c <= 4; ++c) MBD[r][c] = BD[r][c];
  WHAND[3] = true;
  HIDEF = false;
  INITPLAY();
  MPFIRST = false;
}

// The next teams board starts at its first table again.
void MAIN_FIRSTTABLE() {
  MPFIRST = true;
  WHAND[3] = false;
  HIDEF = true;
}
}  // namespace

void MAIN_STARTUP() {
  PGH = false;
  VIERHOOG = false;
  VIERFORCE = false;
  MPLAY = false;
  DUMPLAY = true;
  AUTOSING = true;
  SAVEPOS = true;
  PRINTPOS = true;
  DELAYA = 7;
  DELAYB = 10;
  DELAYC = 5;

  OPATH = plat_getcwd();
  // No drive roots here: a three-letter directory such as "/ab" keeps its name,
  // and the root's own "/" is handled where file names are joined to it.
  OPATH2 = OPATH;
  // From here the window's close button leaves by the same way out as the menu.
  plat_set_exit_hook(MAIN_END);

  for (I = 1; I <= plat_argcount(); ++I) {
    NAME = plat_arg(I);
    if (NAME.empty()) continue;
    if (NAME[0] == '4') VIERHOOG = true;
    if (NAME[0] == 'h') PGH = true;
  }

  SYMB = {{'\x05', '\x04', '\x03', '\x06'}};
  HONN = {{'2', '3', '4', '5', '6', '7', '8', '9', 'T', 'B', 'V', 'H', 'A'}};
  plat_randomize();

  // The diagnostic panels get the rows below the 350 lines of the layout.
  plat_initgraph(PGH ? 480 : 350);
  plat_settextstyle(PLAT_DEFAULT_FONT, PLAT_HORIZ_DIR, 1);

  COBK = 2;
  COF0 = 0;
  COF1 = 1;
  COF2 = 0;
  COF4 = 4;
  COF15 = 15;
  CO1 = 1;
  CO7 = 7;
  CO14B = 14;
  CO14T = 14;

  GETMX = i16(plat_getmaxx());
  GETMY = i16(plat_getmaxy());
  GETMZ = i16(GETMY + 1);
  CARDY = u16((GETMZ * 28 + 400) / 480);
  TABLESIZEY = u16(GETMZ * 3 / 10);
  TABLEY1 = u16(GETMZ * 7 / 20);

  PREVSAV = true;
  FIRSTSCREEN(u16(GFONT));
  INITPARS();
  BW = false;
  LOADPREFS();
  LOADCOL();
}

void MAIN_NEXTDEAL() {
  SPELNR = i16(SPELNR % 99 + 1);
  OHAND = i16(OHAND % 4 + 1);
  KWETS = i16(KWETS % 16 + 1);
}

void MAIN_BOARD() {
  for (;;) {
    AUCTION();
    if (BID == -1) {
      // Left from the bidding box: straight back to the menu. A teams board
      // left at its second table must not leave the next deal there.
      if (MPLAY && !MPFIRST) MAIN_FIRSTTABLE();
      return;
    }
    if (!MAINFLAG) {
      if (BIDV > 10) {
        PROMPTBAR(110, 392, 120, "Druk op een toets om af te spelen", 1);
        KEYPAUSE(CH);
        if (CH == KC_CTRLG || CH == KC_F2)
          GONOW = true;
        else if (CH == KC_F10)
          MAINFLAG = true;
        if (!MAINFLAG) PLAY();
      } else if (MPLAY) {
        if (MPFIRST) {
          MPSCO = 0;
        } else {
          const i16 imps = IMPSCORE(MPSCO);
          if (imps > 0)
            MPSCO1 = i16(MPSCO1 + imps);
          else
            MPSCO2 = i16(MPSCO2 + std::abs(imps));
          DIFFBOX(MPSCO, imps);
        }
      }
      // With printing on, the print question is the pause.
      if (!MAINFLAG && ((MPLAY && MPFIRST) || !PRINTPOS)) {
        PROMPTBAR(100, 365, 106, "Druk een toets om verder te gaan");
        KEYPAUSE(CH);
      }
    }
    if (!(MPLAY && MPFIRST && !MAINFLAG)) break;
    MAIN_SECONDTABLE();
  }

  const bool finished = !MAINFLAG;
  if (finished && PRINTPOS && PRINTASK()) PRINT();
  if (MPLAY) MAIN_FIRSTTABLE();
  // The advance follows the save question, so a saved deal keeps its own
  // number, dealer and vulnerability.
  if (SAVEPOS && SAVEASK(425, i16(GETMZ / 4))) SAVESPEL(SAVEFLAG);
  if (finished) MAIN_NEXTDEAL();
}

void MAIN_END() {
  // The file layer reports each error with its call, so no error is left pending.
  if (!OPATH.empty()) plat_chdir(OPATH);
  SETMOUSEBOX(1, 1, 639, 479);
  plat_closegraph();
}

int MAIN(int, char**) {
  MAIN_STARTUP();
  MENU(u16(GFONT), ENDFLAG);
  while (!ENDFLAG) {
    MAIN_BOARD();
    MENU(u16(GFONT), ENDFLAG);
  }
  MAIN_END();
  return 0;
}
