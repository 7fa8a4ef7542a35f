// SENCEBID, the review of the call either branch chose: redoubles, natural bids
// in place of accidental cue bids, jumps with extra values, 3NT where every suit
// is covered, penalty doubles, running from doubled no trump, slam, no-trump
// risk and the sacrifice.
#include "bidding/bid4142.h"
#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/doeslam.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

bool is_suit(int s) { return s >= 1 && s <= 4; }

bool one_of(i16 bid, i16 a, i16 b) { return bid == a || bid == b; }

bool their_last() { return BIDV == BIDL || BIDV == BIDR; }

// 1: our five- to seven-level contract doubled and a raise by one chosen.
void SENCEBID_REDOUBLE(SENCEWORK& w) {
  i16& bid = w.bid;
  const bool raise = bid == 53 || bid == 54 || bid == 63 || bid == 64 || bid == 73 || bid == 74;
  if (raise && DBF && bid - BIDV == 10 && SENCEBID_OURS()) bid = SLAM[HAND] >= 50 && !RDF ? i16(2) : i16(0);
}

// 2: a bid partner would read as a cue bid becomes a natural one.
void SENCEBID_NOCUE(SENCEWORK& w) {
  i16& bid = w.bid;
  if (!(bid > 32 && SENCEBID_CUE(w, bid))) return;
  BIDTRACE(95, 415, "cue");
  const i16 orig = bid;
  const int c = bid % 10;
  if (FIT[HAND] > 10) bid = SENCEBID_CHEAPEST(TROEFCOL);
  if (bid == orig && GFIT[HAND][HAND] > 0 && GFIT[HAND][HAND] % 10 != c) bid = SENCEBID_CHEAPEST(GFIT[HAND][HAND] % 10);
  if (SENCEBID_CUE(w, bid)) {
    // No trump is never a cue bid, so only above 7NT does the search find
    // nothing; then the call is a pass.
    i16 b = BIDV;
    i16 found = 0;
    while (found == 0 && b < 75) {
      ++b;
      const int d = b % 10;
      if (d < 1 || d > 5) continue;
      if ((d == 5 || MGLG[HAND][HAP][d] + LG[HAND][d] > 6) && !SENCEBID_CUE(w, b) && b != 45) found = b;
    }
    bid = found;
    w.col = found == 0 ? u8(0) : u8(found % 10);
  }
  if (bid == BIDV + 10 && MR[HAND] && !RF[HAND] && SLAM[HAND] < 45) bid = 0;
}

// 3: a jump by one level where the values are there.
void SENCEBID_JUMP(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  if (!((MANCHE[HAND] > 50 || P + SGPTS[HAND][HAP] >= 25 ||
         (FIT[HAND] > 20 && one_of(bid, 31, 32) && bid - BIDV <= 10 && P - SGPTS[HAND][HAND] > 9 && BIDP > 0)) &&
        !forcing(bid) && 10 < bid && bid < 35 && !SENCEBID_CUE(w, i16(bid + 10))))
    return;
  const int c = bid % 10;
  bid = i16(bid + 10);
  w.col = u8(c);
  if (c != 5) SENCEBID_SETW(w, u8(c));
  if (one_of(bid, 41, 42)) DRIESA(bid);
  if (bid == 35 && BIDV < 25 && MANCHE[HAND] < 30) bid = 25;
  if (one_of(bid, 41, 42) && w.W < 5 && FIT[HAND] < 20) bid = i16(bid - 10);
  if (one_of(bid, 43, 44) && BIDV == 25 && BIDP == 25 && LG[HAND][c] < 6 && c + 10 > FIT[HAND]) DRIESA(bid);
  // The second and third cards are read only where the hand really holds them.
  if (one_of(bid, 43, 44) && w.W < 12 && SGLG[HAND][HAND][c] > 4 && SGLG[HAND][HAP][c] + LG[HAND][c] < 7 &&
      LG[HAND][c] > 2 && CD[HAND][c][3] < 10 && CD[HAND][c][2] < 12)
    bid = i16(bid - 10);
}

// 4 to 7: no trump raised, the opener's jump in a lower new suit, and three or
// five of a minor as 3NT.
void SENCEBID_LOWLEVEL(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  if (bid == 15 && !forcing(15) && MANCHE[HAND] > 42) bid = 25;
  if (one_of(bid, 22, 23) && BIDP > 15 && BIDL == 0 && HANDOPEN && RONDE == 2 && w.MYFIRST < 15 &&
      w.MYFIRST + 10 > bid && LG[HAND][bid % 10] > 4 && P - LOOS[HAND][5] + 3 > 0)
    bid = i16(bid + 10);
  if (one_of(bid, 31, 32) && !forcing(bid) && HAPOPEN) {
    if (bid - 10 == BIDP && w.PFIRST < 15 && STATUS[HAND] == 20 && MANCHE[HAND] > 40 && VHCP[HAND][5] > 36)
      DRIESA(bid);
    if (bid - BIDV > 10 && bid - 20 == w.PFIRST && BIDR == 0 && MANCHE[HAND] > 45 && VHCP[HAND][5] > 40 && BIDP > 10)
      DRIESA(bid);
  }
  if (!forcing(bid) && BIDV < 35 && one_of(bid, 51, 52) && LGS[4][2] > 1) DRIESA(bid);
}

// 8 to 13: four of a minor reviewed, a seven-card major, forcing calls as 3NT,
// jumps at the one and two level, 3NT over partner's no trump, and the jump
// over partner's take-out double.
void SENCEBID_MIDLEVEL(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  if (one_of(bid, 41, 42)) BID4142(bid);
  if (!forcing(bid) && one_of(bid, 23, 24) && bid - BIDV < 11 && LG[HAND][bid % 10] > 6 && LOOSCAP < 17 &&
      (!HANDOPEN || P > 12 || LOOSCAP < 15) && !SENCEBID_CUE(w, i16(bid + 10)))
    bid = i16(bid + 10);
  if (forcing(bid)) {
    if (one_of(bid, 41, 42) && BIDV < 35 && !SENCEBID_CUE(w, bid) && LGS[1][2] < 7 && SLAM[HAND] < 40 &&
        BIDP == BIDV && BIDR == 0)
      DRIESA(bid);
    if (one_of(bid, 31, 32) && VIERTEST(HAND, HAND, bid) && LG[HAND][3] < 5 && LG[HAND][4] < 5 && FIT[HAND] < 23 &&
        LGS[1][2] + LGS[2][2] < 10 && MANCHE[HAND] > 38 && SLAM[HAND] < 40 && BIDP == BIDV)
      DRIESA(bid);
  }
  if (MANCHE[HAND] > 40 && 10 < bid && bid < 25 && !forcing(bid) && !SENCEBID_CUE(w, i16(bid + 10)) &&
      ((w.MYFIRST == 0 && P > 11.5 && bid == BIDP + 10) ||
       (P + SGPTS[HAND][HAP] >= 23 &&
        (!HANDOPEN || P - GPTS[HAND][HAND] > 2.5 || FIT[HAND] > 20 || LOOSCAP < 18))))
    bid = i16(bid + 10);
  if (bid - BIDV > 10 && MANCHE[HAND] > 48 && one_of(bid, 33, 34) && !forcing(bid) && one_of(BIDP, 15, 25) &&
      STATUS[HAP] == 2 && BIDR == 0 && LG[HAND][bid % 10] < 6 && SGLG[HAND][HAND][bid % 10] > 3 && LGS[4][2] > 1)
    bid = 35;
  if (STATUS[HAP] == 15 && BIDR == 0 && one_of(bid, 13, 14) && LG[HAND][bid % 10] > 3 && P > 8) bid = i16(bid + 10);
}

// 14 to 20: no trump at the right level, the responder's suits again.
void SENCEBID_NOTRUMPS(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  const real side = P + SGPTS[HAND][HAP];
  if (bid == 15 && BIDR == 0 && BIDP > 0 && side >= 22.5) bid = 25;
  if (bid == 15 && RONDE > 1 && BIDR > 10 && BIDL > 0 && BIDP == 0 && LGS[1][2] < 5 && RF[BIDHL] && side < 18.5)
    bid = 0;
  if (bid == 25 && !forcing(25)) {
    if (MANCHE[HAND] > 40 && side >= 25) bid = 35;
    if (HAPOPEN && w.PFIRST < 15 && (P > 13 || (P == 13 && (LGS[1][2] > 4 || w.PFIRST > 12)))) bid = 35;
  }
  if (one_of(bid, 25, 35) && (RDF || DBF) && BIDV == 15) bid = 0;
  if (STATUS[HAND] == 20 && one_of(bid, 23, 24) && bid - 10 == w.MYFIRST) {
    const int c = bid % 10;
    if (LG[HAND][c] > 5 && LOOS[HAND][5] < 19.5 && P > 7.8) bid = i16(c + 30);
    if (P > 10.8) bid = LG[HAND][c] > 5 || HCP[HAND][c] > 4.8 ? i16(c + 30) : i16(25);
  }
  w.col = bid > 0 ? u8(bid % 10) : u8(0);
  if (((STATUS[HAND] == 20 && RONDE == 2) || (STATUS[HAND] == 22 && RONDE == 3)) && one_of(bid, 21, 22) &&
      BIDP <= 15 && SGLG[HAND][HAP][bid % 10] < 3 && LG[HAND][bid % 10] == 4) {
    const int f = COLFIRST(HAND);
    if ((f == 3 || f == 4) && P < 11) {
      if (LGS[4][2] > 1 && BIDV < 15 && LG[HAND][f] < 6)
        bid = 15;
      else if (LG[HAND][f] > 4)
        bid = i16(f + 20);
    }
  }
  if (bid == 35 && (DBF || RDF) && BIDV == 25 && SENCEBID_OURS() && !RF[BIDHL]) bid = 0;
}

// 21 to 23: penalty doubles of their contract, and running from our doubled no trump.
void SENCEBID_PENALTY(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  if (bid == 0 && COLV < 5 && !DBF && !RDF && !w.TD && !RF[BIDHL] && their_last()) {
    const int len = LG[HAND][COLV];
    if ((len > 4 && BIDP == 0 && BIDV > 42 && (P > 4 || HCP[HAND][COLV] > 2)) ||
        (len > 4 && BIDV > 15 &&
         P + VHCP[HAND][COLV] / 1.5 + 5 * len + 0.5 * (SGPTS[HAND][HAP] + GPTS[HAND][HAP]) + 5 * (BIDV / 10) > 61) ||
        (len > 2 && P + SGPTS[HAND][HAP] > 28 - 2 * (BIDV / 10) && FIT[HAND] < 20 && GFIT[HAND][HANDV] < 40))
      bid = 1;
  }
  if (bid < 41 && BIDV == 25 && FIT[HAND] < 20 && their_last() && !DBF && !RDF && !w.TD &&
      P + SGPTS[HAND][HAP] > 19 && !RF[BIDHL] && !RF[BIDHR] && SLAM[HAND] < 45)
    bid = 1;
  if (bid == 0 && FIT[HAND] > 20 && GFIT[HAND][HAP] < 20 && DBF && SENCEBID_OURS()) {
    w.col = u8(FIT[HAND] % 10);
    if (BIDV == 15 && P + SGPTS[HAND][HAP] < 19) bid = i16(w.col + 20);
    if (BIDV == 25 && P + SGPTS[HAND][HAP] < 22) bid = i16(w.col + 30);
  }
}

// 25: game in a major whose seven-card fit is likely eight. The choice is made
// once more with the fit of eight (which keeps that fit and the working trump
// suit the new choice sets); it cannot come back here, as the fit is then eight.
void SENCEBID_EIGHTFIT(SENCEWORK& w) {
  i16& bid = w.bid;
  if (!(one_of(bid, 43, 44) && bid - FIT[HAND] == 30 && SLAM[HAND] > 42)) return;
  const int c = bid % 10;
  if (GLG[HAND][HAP][c] + LG[HAND][c] < 8) return;
  FIT[HAND] = i16(c + 20);
  bid = 0;
  SENCEBID(bid);
}

// 26 to 33: slam without a fit, four-card suits of a silent side, no-trump
// risk, a few late passes, and the sacrifice.
void SENCEBID_LATE(SENCEWORK& w) {
  i16& bid = w.bid;
  const real P = w.P;
  if (FIT[HAND] < 20 && !forcing(bid) && bid < 53 && bid != 45 &&
      (SLAM[HAND] > 45 || (SLAM[HAND] > 38 && P + GPTS[HAND][HAP] > 32.5))) {
    i16 b = 0;
    TESTSLAM(HAND, COLV, w.col, b);
    if (b > 10) bid = b;
  }
  w.col = bid > 10 ? u8(bid % 10) : u8(0);
  if (w.MYFIRST == 0 && w.PFIRST == 0 && FIT[HAND] < 10 && is_suit(w.col) && LG[HAND][w.col] == 4) {
    bid = 0;
    if ((COLV == 5 && BIDV < 35) || (COLV < 5 && BIDV < 24 && LG[HAND][COLV] < 4)) bid = 1;
  }
  if (one_of(bid, 25, 35)) TESTSARISK(bid);
  if (bid == 25 && (STATUS[HAND] == 11 || STATUS[HAND] == 111) && BIDP == 0 && MANCHE[HAND] < 33 && P < 18) bid = 0;
  if (one_of(bid, 71, 72) && bid - 10 == BIDV && BIDR == 1 && SLAM[HAND] < 90) bid = 0;
  // Their no-trump contract has no length to read: the last clause is false there.
  if (BIDP == 0 && BIDR == 0 && BIDL == BIDV && bid > 10 && FIT[HAND] < 20 && MANCHE[HAND] < 44 && bid % 10 != 5 &&
      LG[HAND][bid % 10] < 7 && COLV < 5 && 4 * (LG[HAND][COLV] - 4) + HCP[HAND][COLV] > 6)
    bid = 0;
  if (bid == 55 && BIDP == 45 && !forcing(55)) bid = 65;
  if (bid == 0 && FIT[HAND] > 20 && TROEFCOL < 3 && !RF[BIDHL] && one_of(BIDV, 43, 44) && SENCEBID_THEIRS())
    LOWOUT(bid);
}

}  // namespace

void SENCEBID_CORRECT(SENCEWORK& w) {
  BIDTRACE(15, 415, "doeend " + BIDFIELD(w.bid, 2));
  SENCEBID_REDOUBLE(w);
  SENCEBID_NOCUE(w);
  SENCEBID_JUMP(w);
  SENCEBID_LOWLEVEL(w);
  SENCEBID_MIDLEVEL(w);
  SENCEBID_NOTRUMPS(w);
  SENCEBID_PENALTY(w);
  if (w.bid < 0) w.bid = 0;
  SENCEBID_EIGHTFIT(w);
  SENCEBID_LATE(w);
}
