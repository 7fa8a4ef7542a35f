// SENCEBID, bidding on: a raise of the working trump suit or a new or long suit,
// and the conversions of that choice into no trump, a game, a double or a pass.
#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool is_41_42(i16 bid) { return bid == 41 || bid == 42; }

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

// A raise of the working trump suit (a fit of eight or more).
void SENCEBID_RAISE(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  if (GFIT[HAND][HAP] < 20) {
    // The fit rests on HAND's own cards and has not been shown yet.
    bid = SENCEBID_CHEAPEST(TROEFCOL);
    if (bid > 35 && MANCHE[HAND] < 35 && forcing(bid)) bid = 0;
    if (bid == 0 && !RF[HAND]) bid = -1;
    if (bid > 0 && TROEFCOL == 1 && SGLG[HAND][HAND][1] == 3 && LG[HAND][1] == 4 && MANCHE[HAND] > 42 && bid < 35 &&
        !forcing(bid))
      bid = 0;
    if (is_41_42(bid) && forcing(bid) && w.P - SGPTS[HAND][HAND] < 4 && SLAM[HAND] < 30 &&
        !SENCEBID_CUE(w, i16(bid + 10))) {
      DRIESA(bid);
      if (bid != 35) bid = i16(bid + 10);
    }
    if (is_41_42(bid) && LGS[1][2] > 5 && L1 > 2 && SGLG[HAND][HAND][L1] < 5 && SLAM[HAND] < 40 &&
        MGLG[HAND][HAP][L1] > 1)
      bid = i16(L1 + 10);
  } else if (TROEFCOL < 3) {
    bid = SENCEBID_CHEAPEST(TROEFCOL);
    if (bid < 35 && MANCHE[HAND] > 30 && !forcing(bid)) bid = 0;
    if (is_41_42(bid) && MANCHE[HAND] > 33) {
      DRIESA(bid);
      if (bid != 35) bid = 0;
    }
  }
}

// A new or long suit, tried from the suit above the contract's
// denomination upward, wrapping from spades to clubs.
void SENCEBID_NEWSUIT(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  bool shown3 = false;
  for (int j = 1; j <= 4; ++j) shown3 = shown3 || SGLG[HAND][HAND][j] > 2;

  for (int i = COLV + 1; i <= COLV + 5; ++i) {
    const int s = i % 5;
    if (s == 0) continue;
    const int len = LG[HAND][s];
    const bool room = LGS[1][2] >= 5 || s + 10 > BIDV;
    const bool supported = shown3 || SGLG[HAND][HAP][s] >= 3;
    const int lho = SGLG[HAND][BIDHL][s], rho = SGLG[HAND][BIDHR][s];
    const bool free = lho < 3 && (rho < 3 || (rho == 3 && LGS[4][2] < 2));

    // A suit not yet shown
    if (bid == 0 && SGLG[HAND][HAND][s] < 3 && (MAXI(lho, rho) < 5 || (!w.TD && s == COLV)) &&
        (len >= 5 || (len == 4 && room && supported && free)) &&
        (len == LGS[1][2] || SGLG[HAND][HAND][L1] > 2) &&
        (s + 10 > BIDV || BIDV > 30 || len > 4 || MGLG[HAND][HAP][s] > 3 || MANCHE[HAND] > 32 || LGS[4][2] == 0))
      bid = i16(s + 10);
    // A four-level major with nothing behind it is dropped
    if (bid == 13 && BIDV > 33 && LG[HAND][3] < 5 && SGLG[HAND][HAND][4] < 4 && SGLG[HAND][HAP][3] < 3 && BIDP != 1)
      bid = 0;
    if (bid == 14 && BIDV > 34 && LG[HAND][4] < 5 && SGLG[HAND][HAND][1] < 3 && SGLG[HAND][HAND][2] < 4 &&
        SGLG[HAND][HAP][4] < 3 && !DBF)
      bid = 0;
    // The higher of two long suits, or a major before a minor
    if (bid > 0 && bid % 10 == s && SGLG[HAND][BIDHL][L1] < 4 && SGLG[HAND][BIDHR][L1] < 4) {
      if (s != L1 && L1 > s && len > 4 && SGLG[HAND][HAND][L1] < 3) bid = i16(L1 + 10);
      if (s < 3 && L1 > 2 && LG[HAND][L1] - SGLG[HAND][HAND][L1] > 1 &&
          (len < 5 || MANCHE[HAND] < 40 || BIDV > s + 39))
        bid = i16(L1 + 10);
    }
  }
}

// A responder's weak five-card suit over partner's one-level bid shown as no trump.
void SENCEBID_RESPNT(SENCEWORK& w) {
  const int L1 = LGS[1][1];
  if (!((STATUS[HAND] == 20 || STATUS[HAND] == 22) && BIDV < 15 && BIDP > 10 && BIDL == 0 && BIDR == 0 &&
        LGS[4][2] > 1 && LGS[1][2] == 5))
    return;
  const real h = HCP[HAND][L1];
  if (w.P < 10 && (h < 5 || (L1 < 3 && h < 7))) w.bid = 15;
  if (10.5 < w.P && w.P < 13 && (h < 5 || (L1 < 3 && h < 8))) w.bid = 25;
}

// The responder's major again, with opening values: game or 3NT.
void SENCEBID_RESPGAME(SENCEWORK& w) {
  i16& bid = w.bid;
  if (STATUS[HAND] == 20 && (bid == 13 || bid == 14) && bid == w.MYFIRST && bid + 10 > BIDV &&
      !forcing(i16(bid + 20)) && w.P > 13.5)
    bid = LGS[1][2] > 5 && LGS[4][2] < 2 ? i16(bid + 30) : i16(35);
}

// A long suit not yet fully shown.
void SENCEBID_LONGSUIT(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1], L2 = LGS[2][1];
  if (LGS[2][2] >= 5 && SGLG[HAND][HAND][L2] < LGS[2][2]) {
    bid = i16(L2 + 10);
    return;
  }
  if (!(LGS[1][2] >= 5 && SGLG[HAND][HAND][L1] < LGS[1][2])) return;
  w.col = u8(L1);
  bid = i16(L1 + 10);
  if (bid + 10 <= BIDV && BIDV <= bid + 19 && GLG[HAND][HAND][L1] == LGS[1][2] && (MF[HAND] || MANCHE[HAND] > 50))
    DRIESA(bid);
  if (bid != 35 && MAXI(SGLG[HAND][BIDHL][L1], SGLG[HAND][BIDHR][L1]) > 4 && !(!w.TD && COLV == L1))
    bid = BIDV < 35 && w.P + GPTS[HAND][HAP] - (BIDV / 5) > 17 ? i16(15) : i16(0);
  SENCEBID_RESPNT(w);
  SENCEBID_RESPGAME(w);
}

// Corrections of the suit chosen.
void SENCEBID_SUITFIX(SENCEWORK& w) {
  i16& bid = w.bid;
  BIDTRACE(60, 442, "b1: " + BIDFIELD(bid, 2));
  VOLDBID(bid);

  if (bid > 20 && REVERSE(HAND, HAND, bid)) {
    SENCEBID_SETW(w, FIT[HAND] > 20 ? TROEFCOL : u8(0));
    if (MANCHE[HAND] < 45 && w.W < 12) bid = 0;
    BIDTRACE(10, 430, "test rev : " + BIDFIELDW(w.W, 3));
  }
  if (HANDOPEN && w.MYFIRST == 11 && PREVCALL(HAND) == 15 && bid >= 22 && bid <= 24 && BIDV == 15) {
    const int t = bid - 20;
    if (SGLG[HAND][HAP][t] < 2 && LG[HAND][1] > 4 && LG[HAND][t] < 5) bid = 21;
  }
  w.col = bid > 0 ? u8(bid % 10) : u8(0);
  if (30 < bid && bid < 35 && BIDL == 0 && BIDP == 0 && RONDE > 1 && LG[HAND][w.col] < 5 &&
      SGLG[HAND][HAP][w.col] < 3 && MANCHE[HAND] < 42) {
    bool five_above = false;
    for (int s = w.col + 1; s <= 4; ++s) five_above = five_above || LG[HAND][s] >= 5;
    if (!five_above) bid = 0;
  }
  // Their suit: a no-trump contract has no length to read, so the rule does not hold there.
  if (bid > 10 && SENCEBID_THEIRS() && w.col == COLV && w.col < 5 && !forcing(bid) &&
      (LG[HAND][w.col] > 3 || SGLG[HAND][HAP][w.col] > 3) &&
      (!RF[BIDHL] || GFIT[HAND][BIDHL] % 10 == w.col) && !DBF && !RDF)
    bid = w.TD ? i16(-1) : i16(1);
  if (bid >= 21 && bid <= 24 && MANCHE[HAND] > 30 && FIT[HAND] < 20 && !forcing(bid) && HAPOPEN) {
    SENCEBID_SETW(w, 0);
    if (w.W > 20 && SGLG[HAND][HAND][w.col] < 3) bid = i16(bid + 10);
  }
  if (bid == 0 && BIDP == 25 && BIDR == 0 && !RF[HAND] && FIT[HAND] < 23 && SLAM[HAND] < 40 && LG[HAND][4] < 5 &&
      LG[HAND][3] < 5 && LGS[1][2] < 6) {
    bid = 35;
    if (FIT[HAND] > 20 && MANCHE[HAND] < 40) {
      SENCEBID_SETW(w, TROEFCOL);
      if (w.W < 1 && !forcing(i16(TROEFCOL + 30))) bid = i16(TROEFCOL + 30);
    }
  }
  if (bid == 24 && SGLG[HAND][HAND][4] > 3 && SGLG[HAND][HAP][4] < 4 && BIDV < 23 && LG[HAND][3] > 3 &&
      SGLG[HAND][HAND][3] < 3 && MGLG[HAND][HAP][3] > 3)
    bid = 23;
  if (bid == 52 && FIT[HAND] > 20 && TROEFCOL == 1 && SLAM[HAND] < 35) bid = 0;
  if (bid == 44 && BIDV < 43 && HANDOPEN && FIT[HAND] < 20 && LG[HAND][4] == 4 && SGLG[HAND][HAP][4] < 2 &&
      SLAM[HAND] < 42 && LG[HAND][3] > 4)
    bid = 43;
}

}  // namespace

void SENCEBID_SUIT(SENCEWORK& w) {
  if (FIT[HAND] > 20) SENCEBID_RAISE(w);
  if (w.bid == 0) {
    SENCEBID_NEWSUIT(w);
    VOLDBID(w.bid);
    if (!RF[HAND] && w.bid > 25 && forcing(w.bid) && MANCHE[HAND] < 35 && w.P + GPTS[HAND][HAP] < 24 &&
        FIT[HAND] < 20)
      w.bid = 0;
    if (w.bid == 0) SENCEBID_LONGSUIT(w);
  }
  SENCEBID_SUITFIX(w);
}
