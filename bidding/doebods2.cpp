// DOEBODS2: how much HAND is worth beyond what it has shown, whether it should
// bid on at all, and when a call becomes 3NT.
#include "bidding/doebods2.h"

#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool is_suit(int s) { return s >= 1 && s <= 4; }

bool is_opener(i16 h) { return STATUS[h] >= 2 && STATUS[h] <= 9; }

// Denomination of a call: 0 for pass, double and redouble.
int den(int code) { return code > 10 ? code % 10 : 0; }

// The score of DECBID before its overrides.
real DECBID_SCORE(i16 bidv, u8 T, i16 myfirst, bool popen) {
  const real P = HCP[HAND][5];
  const int L1 = LGS[1][1], L2 = LGS[2][1];
  const int longest = LGS[1][2], second = LGS[2][2];
  const i16 fit = FIT[HAND];

  real S = 1.33 * VHCP[HAND][5] - SGPTS[HAND][HAND] - 5 * (bidv / 10) - 50 + 2 * GPTS[HAND][HAP] + SGPTS[HAND][HAP];
  if (MR[HAND])
    S -= 10;
  else if (MANCHE[HAND] > 45)
    S += 10;

  // The first rule whose conditions hold adjusts the score; the list then ends.
  if (fit < 11 && longest == 4 && SGPTS[HAND][HAP] < 2 && bidv > 20 && SGPTS[HAND][BIDHR] > 2 &&
      SGPTS[HAND][BIDHL] > 2) {
    S -= 5;
  } else if (fit > 20 && GFIT[HAND][HAP] < 20) {
    S += COLV == T ? 5 : BIDR == 0 ? 10 : 15;
  } else if (BIDR > 10 && bidv <= 25) {
    if (longest == 4) {
      S -= 5;
      if (COLV == 5) S -= 4;
    } else {
      S -= COLV == 5 ? 3 : 1;
    }
  } else if (BIDP == 0 && BIDR == 0 && BIDL > 10 && bidv == 15) {
    if (HCP[HAND][L1] < 5 && longest == 5) S -= KHAND[HAND] ? 4 : 2;
    if (longest < 5 && P < 13 && P + SGPTS[HAND][HAP] < 18 && fit < 20) S -= 7;
  } else if (fit < 20 && longest == 4 && BIDP == 25 && (P < 15 || (myfirst == 15 && P < 17))) {
    S -= MANCHE[HAND] < 35 ? 7 : 3;
  } else if (BIDP == 15 && BIDR == 0 && second >= 4 && longest >= 5) {
    S += 2 * (longest + second - 8);
  } else if (BIDP == 15 && BIDR == 0 && longest < 5 && fit < 20 && P + MGPTS[HAND][HAP] < 26) {
    const bool no_major = MGLG[HAND][HAP][3] + LG[HAND][3] < 8 && MGLG[HAND][HAP][4] + LG[HAND][4] < 8;
    S -= no_major ? 11 : 7;
  } else if (BIDP != bidv && BIDP + BIDR != 1 && bidv < 25 && GFIT[HAND][HAP] > 20) {
    if (fit > 30) S += 4;
    if (fit > 40) S += 5;
  }

  if (STATUS[HAND] == 10 && BIDR > 0 && BIDP == 0 && COLV == den(BD[1][INDEXX(BIDHR)]) && bidv < 35 && COLV < 5)
    S -= 5;
  if ((SGLG[HAND][HAND][L1] < 3 || SGLG[HAND][HAND][L2] < 3) && second >= 5) {
    S += longest >= 6 ? 10 : 5;
  } else if (popen && L1 + 30 > bidv && longest > 4 && fit < 20) {
    if (L1 > 2)
      S += 5 * (longest - MAXI(SGLG[HAND][HAND][L1], 4));
    else
      S += 4 * (longest - MAXI(SGLG[HAND][HAND][L1], 5));
  }
  if (BIDP + BIDR == 0 && bidv <= 23) S += MAXR(0, 20 - LOOS[HAND][5]);
  return S;
}

}  // namespace

i16 PREVCALL(i16 h) {
  if (RONDE < 2 || RONDE > 13) return 0;
  return BD[RONDE - 1][INDEXX(h)];
}

void OVERWAARD(u8 suit, real& value) {
  const int s = suit;
  if (is_suit(s)) {
    const int shown = SGLG[HAND][HAND][s];
    const real b = 2 * LG[HAND][s] - MAXI(i16(shown), 2) - GLG[HAND][HAND][s];
    value = shown > 2 ? 2 * b : 1.5 * b;
  } else {
    value = 2.5 * (LGS[1][2] - 4);
  }
  value = VHCP[HAND][5] + value - 1.2 * SGPTS[HAND][HAND] - 1.9 * GPTS[HAND][HAND];
  value = value + (GLS[HAND][HAND] - MINR(LOOS[HAND][5], 20)) / 1.5;
  const int shortest = LGS[4][1];
  if (LGS[4][2] == 0) value += SGLG[HAND][HAP][shortest] < 3 ? 4 : 2;
  if (LGS[4][2] == 1) {
    value += SGLG[HAND][HAP][shortest] < 3 ? 2 : 0.5;
    if (HCP[HAND][shortest] < 4) value -= HCP[HAND][shortest];
  }
  value = value + 5 - LGS[4][2] - LGS[3][2];
  if (PGH) {
    plat_setcolor(COF0);
    plat_outtextxy(50, 372, BIDFIELDR(value, 5, 1));
  }
}

void DRIESA(i16& bid) {
  if (!(SLAM[HAND] < 33 && (FIT[HAND] < 20 || FIT[HAND] % 10 < 3))) return;
  for (u8 s = 1; s <= 4; ++s)
    if (!(SGLG[HAND][HAP][s] >= 4 || STOPTEST(HAND, s) > 0 || STOPS[HAP][s] > 0)) return;
  bid = 35;
}

bool DECBID(i16 bidv) {
  const u8 T = FIT[HAND] > 20 ? u8(FIT[HAND] % 10) : u8(0);
  const i16 myfirst = BIDFIRST(HAND);
  const bool hopen = is_opener(HAND);
  const bool popen = is_opener(HAP);
  const real P = HCP[HAND][5];
  const int L1 = LGS[1][1], L2 = LGS[2][1];
  const int longest = LGS[1][2], second = LGS[2][2];
  const i16 fit = FIT[HAND];

  const real S = DECBID_SCORE(bidv, T, myfirst, popen);
  bool R = S > 10;
  BIDTRACE(110, 372, BIDFIELDR(S, 5, 1));

  // Overrides: a later one wins.
  if (MR[HAND]) {
    real W = 0;
    OVERWAARD(T, W);
    if (((BIDP == 35 && (fit <= 22 || fit == 31 || fit == 32)) || T == COLP) &&
        ((SLAM[HAND] < 35 && W < 25) || SLAM[HAND] < 25))
      R = false;
  }
  if (SGPTS[HAND][HAP] < 3 && longest == 4 && P < 15 && BIDP == 0 && SGPTS[HAND][HAND] < 3 && bidv < 35) R = false;
  if (RONDE > 2 && bidv == 15 && BIDFIRST(HAP) + myfirst == 0 && P < 14 && longest < 6) R = false;
  // Over partner's 3NT a flat hand without a fit leaves it there.
  if (BIDP == 35 && BIDR < 10 && fit < 21 && !RF[HAND] && P + MGPTS[HAND][HAP] < 33 && longest < 6 &&
      LGS[4][2] > 1 && LGS[3][2] > 2)
    R = false;
  if (STATUS[HAND] == 15 && BIDFIRST(HAP) == 0 && BIDR > 10 && P < 16 && longest < 6) R = false;
  if (TRANSF[HAP] && (BIDP == 23 || BIDP == 24) && BIDR < 10 && VHCP[HAND][5] - LOOS[HAND][5] < -5 &&
      LGS[4][2] > 1)
    R = false;
  if (COLV == 5 && BIDP == 1) R = false;
  if (BIDP == 35 && BIDR < 10 && myfirst == 21 && hopen && P < 25 && SGPTS[HAND][HAND] > 20) R = false;
  if (RF[HAND]) R = true;
  if (STATUS[HAP] == 12 && BIDP == 15 && BIDR == 1 && longest > 4 && SGLG[HAND][BIDHL][L1] < 2 && P < 5) R = true;
  if (RONDE == 2 && second > 5 && LOOS[HAND][5] < 14 && bidv != BIDP && COLV != L1 && COLV != L2 && !DBF && !RDF &&
      L2 + 30 > bidv)
    R = true;
  if (fit > 20 && COLP != T && BIDR == 0 && is_suit(COLP) &&
      (fit / 10 > SGLG[HAND][HAP][COLP] + LG[HAND][COLP] - 6 || ((bidv == 41 || bidv == 42) && T > 2)))
    R = true;
  // A no-trump contract has no length to read: the clause does not hold.
  if (STATUS[HAND] == 15 && BIDL == 2 && BIDP == 0 && BIDR == 0 && is_suit(COLV) && LG[HAND][COLV] < 5) R = true;
  if (longest > 5 && longest - SGLG[HAND][HAND][L1] > 1 && L1 + 30 > bidv && MANCHE[HAND] > 34 && BIDP + BIDR == 0 &&
      bidv == BIDL)
    R = true;
  if (longest > 6 && LOOS[HAND][5] < 16 && COLP != L1 && L1 + 20 > bidv && HCP[HAND][L1] > 5 && BIDP != bidv)
    R = true;
  if (BIDP == 1 && bidv == 15 && BIDR < 10 && P < 6 && P + SGPTS[HAND][HAP] < 18.5) R = true;
  if (DBF && (BIDP == 15 || BIDP == 25) && P + SGPTS[HAND][HAP] < 18.5 && (longest > 5 || second > 4)) R = true;
  if ((STATUS[HAND] == 20 || STATUS[HAND] == 22) && BIDR == 0 && BIDL < 10 && BIDFIRST(HAP) == 15 &&
      (BIDP == 23 || BIDP == 24) && myfirst > 21 && BIDP == bidv && P < 8 && longest < 6 && MANCHE[HAND] < 30)
    R = false;
  if (BIDP == 45 && BIDR < 10 && !RF[HAND] && fit < 20 && P - SGPTS[HAND][HAND] < 1 && SLAM[HAND] < 60) R = false;
  if (RONDE > 1 && PREVCALL(HAND) == 45 && !AZENF[HAP] && BIDP > 60 && BIDR < 10 && !RF[HAND]) R = false;
  return R;
}
