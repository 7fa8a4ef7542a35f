#include "play/lead.h"

#include <algorithm>
#include <string>

#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "play/playkind.h"
#include "play/toolld.h"
#include "ui/diag.h"

bool PLAYSA = false;

namespace {

// The declaring side leads: carry out PRIOR.
void CHOOSLEAD_CHLEAD1(u8& col, i16& num) {
  using namespace playkind;
  const int h = HAND;
  const int p = HAP;
  const int kind = PRIOR[2];
  // A priority that names no suit (none set yet) is led like a void one.
  col = u8(PRIOR[1] >= 1 && PRIOR[1] <= 4 ? PRIOR[1] : 0);
  const int L = col > 0 ? LG[h][col] : 0;

  if (L == 0) {
    // The plan's suit was set for the other hand: lead from the longest suit.
    col = u8(LGS[1][1]);
    num = TRICK[col][1] > 0 ? CD[h][col][1] : CD[h][col][LG[h][col]];
    return;
  }

  const int c = col;
  const int LP = LG[p][c];
  const int r1 = RPCD[h][c][1];
  num = kind == CASH || kind == RUNFIN ? CD[h][c][1] : CD[h][c][L];

  // Lead the honour for the finesse.
  if (kind == FINESSE && LP > 2 && TYPT[c][2] != 3 && L > 1 &&
      (RPCD[p][c][2] == r1 || (RPCD[p][c][3] == r1 && TRICK[c][1] + TYPT[c][1] == 2)) &&
      (TRICK[c][2] > 1 || TRICK[c][1] > 1 || RPCD[h][c][2] == r1 || RPCD[p][c][2] == RPCD[p][c][3]) &&
      CD[p][c][LP] < CD[h][c][1])
    num = CD[h][c][1];
  if (kind == FINESSE && LP == 3 && PLAYSA && CIWEG[c] < 5 && TRICK[c][3] > 0 && TYPH[c][3] == h &&
      ENTHQ1 == 0 && RPCD[p][c][2] == 1 && CD[p][c][3] < CD[h][c][1])
    num = CD[h][c][L];
  // Unblock the short hand's honour.
  if (kind == TOWARDS && L < LP && L > 1 && CIWEG[c] < 2 && RPCD[p][c][1] == 0) num = CD[h][c][1];
  // Developing a long suit: lead from the middle, keeping the cards above it.
  if (kind == DEVELOP && L > 3 && CIWEG[c] > 4 && RPCD[h][c][3] <= std::max(2, r1) &&
      RPCD[h][c][3] < RPCD[h][c][L] && (LP == 0 || std::max<int>(2, RPCD[h][c][3]) < RPCD[p][c][1]))
    num = CD[h][c][3];
  const int m = CIWEGMAX[c];
  if (kind == DEVELOP && 1 < m && m < L && RPCD[h][c][m] < RPCD[h][c][L] &&
      (LP == 0 || RPCD[h][c][m] < RPCD[p][c][1]))
    num = CD[h][c][m];
  if (kind == DEVELOP && CIWEGMAX[c] == 2 && L > 2 && RPCD[h][c][2] == 1 && (LP == 0 || RPCD[p][c][1] > 1))
    num = CD[h][c][2];
}

}  // namespace

void CHOOSLEAD(i16 pos, u8& col, i16& num) {
  if (PGH) {
    // The panel of this card: positions 1 and 2 above, 3 and 4 below.
    CARDPANEL(300, 410, pos, 2, 1);
  }
  SORTLG(HAND);
  MAKERANKS(LEADER);
  MAKERANKS(DUM);
  CORRANKS(LEADER);
  CORRANKS(DUM);
  PLAYSA = COLV == NOTRUMP || (!BTOP && !BTMPP && !BTMPH);

  if (pos <= 1) {
    CHOOSLEAD_CHLEAD1(col, num);
    return;
  }
  col = COLASK;
  if (LG[HAND][COLASK] == 1) {
    num = CD[HAND][COLASK][1];
    return;
  }
  if (pos == 2)
    CHOOSLEAD_CHLEAD2(col, num);
  else if (pos == 3)
    CHOOSLEAD_CHLEAD3(col, num);
  else if (pos == 4)
    CHOOSLEAD_CHLEAD4(col, num);
}

bool SAVEILIG() {
  int give = 0;
  for (int c = 1; c <= 4; ++c) give += TRICK[c][1] > 0 ? TRICK[c][5] : CIWEGMAX[c];
  return CARW - give > CTQ;
}
