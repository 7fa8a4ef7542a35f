// What the defenders' first call after an opening shows, in every viewer's picture of the
// caller: directly over the opening (CORVOLG1), in the balancing seat (CORVOLG4), and
// between two bidding opponents (CORSAND).
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"

namespace {

// Turns a defender's call into ranges of length, points and losers for caller p in the pictures of
// viewers 1 to 4. The three entry functions at the end loop over the viewers; their view functions
// choose the figures by the bid, whether it jumps and, directly over the opening, KHAND[p], then
// record them through CORGUESS, CORLG, CORPT, CORGLOW and CORGHIGH, with -1 for nothing stated.
// STATUS[p] keeps a code for the kind of call, which later rules read, RF[HAP] marks that partner
// must answer, and STOPS notes stoppers. BIDV, BIDR and BIDL must still describe the auction
// before this call, since jumps and cue bids are measured from them.
bool is_suit(int s) { return s >= 1 && s <= 4; }
bool is_minor(int s) { return s == 1 || s == 2; }
bool is_major(int s) { return s == 3 || s == 4; }

void every_suit_at_most(i16 v, i16 p, i16 n) {
  for (i16 t = 1; t <= 4; ++t) CORLG(v, p, t, -1, -1, n);
}

// The cue bid in the opened suit one level up: a strong hand short in their suit.
void CUEBID_SHOWN(i16 v, i16 p) {
  CORGUESS(v, p, COLV, -1, -1, 3, 17, 19, -1, 16);
  RF[HAP] = true;
}

// One statement of a suit bid: lengths least/likeliest/greatest, points, losers.
struct SuitShown {
  i16 a, b, c;
  real x, y, z, w;
};

void shown(i16 v, i16 p, i16 s, const SuitShown& k) { CORGUESS(v, p, s, k.a, k.b, k.c, k.x, k.y, k.z, k.w); }

void CORVOLG1_VIEW(i16 v, i16 p, i16 bid) {
  const i16 V = BIDV;
  const i16 s = COL;
  // Two spades over one heart is 24 - 13 = 11, a jump; two clubs is 21 - 13 = 8 and is not. A
  // difference of exactly 10 is the same denomination one level up.
  const bool jump = bid - V > 10;
  const bool vul = KHAND[p];

  if (bid == 0) {
    STATUS[p] = 10;
    every_suit_at_most(v, p, V < 15 ? 7 : 8);
    CORPT(v, p, -1, 8, 19, 28);
  } else if (bid == 1 && COLR == 5) {
    STATUS[p] = 16;
    CORGUESS(v, p, 4, 2, 3, 4, 14, 15, 17, 18);
  } else if (bid == 1) {
    STATUS[p] = 99;
    // Below four spades the double is for take-out and partner must answer; from there up the code
    // stays 99 and nothing is forced.
    if (V < 44) {
      STATUS[p] = 15;
      RF[HAP] = true;
    }
    CORGUESS(v, p, COLR, -1, 2, 3, 9, 12, 20, 19);
    // 3 - COLR gives the other minor and 7 - COLR the other major, so both are valid only behind
    // these tests.
    if (is_minor(COLR)) {
      CORGHIGH(v, p, 3, 4, 5);
      CORLG(v, p, i16(3 - COLR), 2, -1, 5);
    } else if (is_major(COLR)) {
      CORGUESS(v, p, i16(7 - COLR), 4, 4, 6, 9, 12, 20, -1);
      CORGLOW(v, p, 2, -1, -1);
    }
  } else if (bid == 12) {
    shown(v, p, s, {5, 5, 8, 8, 11, 18, 20});
    CORGHIGH(v, p, -1, -1, 5);
  } else if (bid == 13 || bid == 14) {
    shown(v, p, s, vul ? SuitShown{5, 5, 8, 9, 12, 18, 19} : SuitShown{5, 5, 8, 8, 11, 18, 21});
    for (i16 t = 1; t <= 4; ++t)
      if (t != s) CORLG(v, p, t, -1, -1, 6);
  } else if (bid == 15) {
    STATUS[p] = 12;
    CORPT(v, p, 15, 16, 18, 19);
    CORGLOW(v, p, 2, -1, 5);
    CORGHIGH(v, p, 2, -1, 4);
    // Only partner counts on the stoppers in the opener's suits.
    if (v == HAP)
      for (i16 t = 1; t <= 4; ++t)
        if (SGLG[v][BIDHR][t] >= 3) STOPS[p][t] = 2;
  } else if (bid == 21 || bid == 22) {
    shown(v, p, s, {5, 5, 8, 8, 12, 18, 18});
    CORGHIGH(v, p, -1, -1, 6);
  } else if (bid == 23 || bid == 24) {
    if (jump && vul)
      shown(v, p, s, {6, 6, 7, 7, 9, 12, 19});
    else if (jump)
      shown(v, p, s, {6, 6, 7, 8, 11, 12, 22});
    else if (V >= 15)
      shown(v, p, s, {6, 6, 7, 9, 12, 19, 16});
    else
      shown(v, p, s, {5, 5, 7, 8, 12, 17, 19});
  } else if (bid == 25) {
    // Over an opening up to 1NT this shows both minors and forces partner; over a higher one it is
    // a strong balanced hand of 20 to 22.
    if (V <= 15) {
      CORPT(v, p, 7, 9, 14, 15);
      CORGLOW(v, p, 4, 5, 7);
      RF[HAP] = true;
    } else {
      CORPT(v, p, 20, 21, 22, 15);
      CORGLOW(v, p, 2, -1, 5);
      CORGHIGH(v, p, 2, -1, 5);
    }
  } else if (bid >= 31 && bid <= 34) {
    // The test of the opener's floor joins with jump before the choice is made: either one selects
    // the longer suit with fewer points.
    shown(v, p, s, jump || SGPTS[v][BIDHR] > 14 ? SuitShown{6, 7, 8, 8, 11, 19, 16} : SuitShown{5, 6, 7, 10, 12, 17, 16});
  } else if (bid >= 41 && bid <= 44) {
    shown(v, p, s, jump ? SuitShown{7, 8, 10, 8, 11, 14, 14} : SuitShown{6, 6, 7, 9, 11, 17, 16});
  } else if (bid == 45 && BIDR == 44) {
    // A double of four spades forces nothing, so 4NT is the take-out here: short spades, length in
    // the other three suits, and partner must bid.
    RF[HAP] = true;
    CORGUESS(v, p, 4, -1, 1, 2, 10, 12, 20, 16);
    CORGLOW(v, p, 3, 4, 5);
    CORLG(v, p, 3, 3, 4, 5);
  } else if (bid == 51 || bid == 52) {
    shown(v, p, s, jump ? SuitShown{7, 8, 10, 8, 11, 14, 13} : SuitShown{6, 6, 7, 12, 14, 17, 15});
  } else if (bid == 53 || bid == 54) {
    shown(v, p, s, jump ? SuitShown{8, 9, 11, 8, 11, 14, 11} : SuitShown{7, 8, 11, 10, 14, 20, 13});
  } else if (bid >= 61 && bid <= 64) {
    shown(v, p, s, jump ? SuitShown{9, 10, 12, 8, 11, 17, 8} : SuitShown{8, 9, 12, 7, 11, 17, 12});
  } else if (bid >= 71 && bid <= 74) {
    shown(v, p, s, jump ? SuitShown{10, 10, 13, 8, 11, 20, 3} : SuitShown{9, 10, 13, 7, 11, 20, 10});
  }
}

void CORVOLG4_VIEW(i16 v, i16 p, i16 bid) {
  const i16 V = BIDV;
  // The denomination is taken from the contract, as in this seat the opening lies to the left and
  // COLR does not describe it.
  const i16 d = i16(V % 10);
  const i16 s = COL;
  const bool jump = bid - V > 10;

  if (bid == 0) {
    every_suit_at_most(v, p, 7);
    // The ceiling after a pass is 9, against 19 directly over the opening, because a fair hand
    // would have reopened.
    CORPT(v, p, -1, 6, 9, 30);
  } else if (bid == 1 && V == 15) {
    CORPT(v, p, 11, 13, 15, 21);
  } else if (bid == 1) {
    if (V < 44 && COLV != 5) RF[HAP] = true;
    // Over a no-trump opening d is 5: the statement then holds points and losers only.
    CORGUESS(v, p, d, -1, 2, 3, 7, 9, 20, 24);
    if (is_minor(d)) {
      CORGUESS(v, p, 3, 3, 4, 5, 7, 11, 20, -1);
      CORLG(v, p, 4, 3, 4, 5);
    } else if (is_major(d)) {
      CORGUESS(v, p, i16(7 - d), 4, 4, 6, 7, 9, 20, -1);
      CORGLOW(v, p, 2, -1, 6);
    }
  } else if (bid >= 12 && bid <= 14) {
    // The balancing seat asks less: a floor of 6 points, where the direct seat needs 8 or 9.
    shown(v, p, s, {5, 5, 7, 6, 9, 18, 21});
  } else if (bid == 15) {
    CORPT(v, p, 10, 11, 12, 22);
    CORGLOW(v, p, 2, -1, 5);
    CORGHIGH(v, p, 2, -1, 4);
  } else if (bid == 21 || bid == 22) {
    shown(v, p, s, {5, 5, 8, 7, 10, 17, 18});
  } else if (bid == 23 || bid == 24) {
    shown(v, p, s, jump ? SuitShown{6, 6, 7, 6, 9, 11, 19} : SuitShown{5, 5, 7, 8, 11, 17, 18});
  } else if ((bid >= 31 && bid <= 34) || bid == 41 || bid == 42 || bid == 51 || bid == 52) {
    shown(v, p, s, jump ? SuitShown{6, 6, 7, 7, 10, 13, 17} : SuitShown{5, 6, 7, 9, 11, 17, 18});
  } else if (bid == 43 || bid == 44) {
    shown(v, p, s, jump ? SuitShown{7, 7, 9, 10, 12, 15, 15} : SuitShown{5, 6, 8, 11, 14, 20, 17});
  } else if (bid == 53 || bid == 54) {
    shown(v, p, s, jump ? SuitShown{7, 8, 9, 10, 13, 20, 14} : SuitShown{5, 6, 7, 11, 15, 20, 14});
  }
}

void CORSAND_VIEW(i16 v, i16 p, i16 bid) {
  const i16 V = BIDV;
  const i16 o = i16(BIDL % 10), r = i16(BIDR % 10);
  const i16 s = COL;
  const bool jump = bid - V > 10;

  if (bid == 0) {
    every_suit_at_most(v, p, 7);
    CORPT(v, p, -1, 7, 18, 28);
  } else if (bid == 1 && is_suit(r) && SGLG[v][BIDHR][r] < 3) {
    // The responder's suit is not known to be long: the double is for penalty.
    CORGUESS(v, p, r, 5, 6, 7, 8, 11, 18, 17);
  } else if (bid == 1 && is_suit(o) && is_suit(r) && SGLG[v][BIDHR][r] >= 3) {
    // When both opponents bid the same suit, three cards in each other suit are enough, but the
    // other major is then raised to four. After one heart and two hearts that means four spades
    // and at most two hearts. With two different suits, both unbid ones have four.
    const i16 n = o == r ? 3 : 4;
    for (i16 t = 1; t <= 4; ++t)
      if (t != o && t != r) CORGUESS(v, p, t, n, n, 6, 10, 13, 19, 19);
    if (o == r && is_major(o)) CORLG(v, p, i16(7 - o), 4, 4, 6);
    if (o == r) CORLG(v, p, o, -1, 1, 2);
    RF[HAP] = true;
  } else if (bid == 12 || bid == 22 || bid == 32) {
    shown(v, p, 2, {5, 5, 8, 10, 15, 19, 19});
  } else if (bid == 21 || bid == 31) {
    shown(v, p, 1, {5, 5, 8, 10, 15, 19, 19});
  } else if (bid == 13 || bid == 14) {
    shown(v, p, s, {5, 5, 8, 10, 15, 19, 19});
  } else if (bid == 15) {
    for (i16 t = 1; t <= 4; ++t)
      if (t != o && t != r) CORLG(v, p, t, 2, -1, 5);
    CORGUESS(v, p, o, 3, -1, 4, 16, 17, 20, 19);
    CORLG(v, p, r, 3, -1, -1);
    // The left or right call may be no trump or a pass, which has no row for stoppers, so each is
    // tested.
    if (is_suit(o)) STOPS[p][o] = 2;
    if (is_suit(r)) STOPS[p][r] = 2;
  } else if (bid == 25 || bid == 35 || bid == 45) {
    CORPT(v, p, 8, 12, 17, 19);
  } else if (bid == 23 || bid == 24) {
    shown(v, p, s, jump ? SuitShown{6, 6, 9, 7, 10, 12, 18} : SuitShown{5, 5, 8, 10, 13, 19, 19});
  } else if (bid == 33 || bid == 34) {
    shown(v, p, s, jump ? SuitShown{6, 7, 9, 7, 10, 12, 18} : SuitShown{5, 6, 8, 10, 14, 19, 19});
  } else if (bid >= 41 && bid <= 44) {
    shown(v, p, s, jump ? SuitShown{7, 8, 10, 7, 10, 12, 16} : SuitShown{6, 6, 8, 10, 13, 16, 19});
  } else if (bid == 51 || bid == 52) {
    shown(v, p, s, jump ? SuitShown{8, 8, 10, 7, 10, 12, 14} : SuitShown{6, 7, 8, 10, 13, 16, 17});
  } else if (bid == 53 || bid == 54) {
    shown(v, p, s, {7, 8, 9, 8, 10, -1, 14});
  }
}

}  // namespace

void CORVOLG1(i16 p, i16 bid) {
  // This general code must be set before the loop, because the views replace it with narrower ones
  // such as 12 for 1NT or 15 for a take-out double.
  if (bid > 0) STATUS[p] = 11;
  // The limit of 25 keeps 2NT over 1NT, also ten higher, from being read as a cue bid; COLV would
  // then be no suit.
  const bool cue = bid == BIDR + 10 && bid < 25;
  for (i16 v = 1; v <= 4; ++v) {
    if (cue) {
      CUEBID_SHOWN(v, p);
      STATUS[p] = 13;
    } else {
      CORVOLG1_VIEW(v, p, bid);
    }
  }
  // A long suit is a fit of its own.
  if (LGS[1][2] > 6) FIT[p] = i16(10 * LGS[1][2] + LGS[1][1] - 60);
}

void CORVOLG4(i16 p, i16 bid) {
  // A pass leaves STATUS as it was. The 30 of the first round is what one_nt later looks for when
  // a doubler goes on to bid 1NT.
  if (bid > 0) STATUS[p] = RONDE == 1 ? 30 : 31;
  const bool cue = bid == BIDL + 10 && bid < 25;
  for (i16 v = 1; v <= 4; ++v) {
    if (cue)
      CUEBID_SHOWN(v, p);
    else
      CORVOLG4_VIEW(v, p, bid);
  }
}

void CORSAND(i16 p, i16 bid) {
  // Above five spades nothing is recorded, and the picture of the caller stays as it was.
  if (bid > 54) return;
  for (i16 v = 1; v <= 4; ++v) CORSAND_VIEW(v, p, bid);
}
