/*
 * Turns one call of HAND into what the four viewers learn from it. CORRECT picks a rule set by
 * BIDSTAT, runs it, and only then updates DBF, RDF and RF, so the rule sets still find these as
 * the previous call left them. COROPN, the rule set for states 1 to 4, marks the player and HAP
 * first and then makes the same statement for each viewer.
 */
#include "inference/corr.h"

#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"

void CORRECT(i16 bid) {
  if (BIDSTAT >= 1 && BIDSTAT <= 4) {
    COROPN(HAND, bid);
  } else if (BIDSTAT == 11) {
    CORVOLG1(HAND, bid);
  } else if (BIDSTAT == 21) {
    CORRES(HAND, bid);
  } else if (BIDSTAT == 31) {
    if (BIDR == 0 && BIDP == 0)
      CORVOLG4(HAND, bid);
    else if (BIDP == 0)
      CORSAND(HAND, bid);
    else
      CORSENCE(HAND, bid);
  } else if (BIDSTAT == 41) {
    CORREBID(HAND, bid);
  } else if (BIDSTAT == 51) {
    CORSENCE(HAND, bid);
  } else if (BIDSTAT == 61) {
    bool handled = false;
    // CORRERES reports through handled whether one of its own rules applied; CORSENCE runs only
    // when none did.
    CORRERES(HAND, bid, handled);
    if (!handled) CORSENCE(HAND, bid);
  } else if (BIDSTAT == 71) {
    CORSENCE(HAND, bid);
  }

  if (bid > 0) {
    // Cleared before the two tests below, so a call of 1 leaves just DBF set and a call of 2 just
    // RDF; a pass leaves both as they were.
    DBF = false;
    RDF = false;
    RF[BIDHL] = false;
  }
  if (bid == 1) DBF = true;
  if (bid == 2) RDF = true;
  RF[HAND] = false;
  // A pass of an opponent's call in a game-forcing auction below game forces partner.
  if (MF[HAND] && bid == 0 && BIDR > 0 && !MR[HAND]) RF[HAP] = true;
  if (bid > 0) FITPAR();
}


void COROPN(i16 p, i16 bid) {
  if (bid != 0) {
    STATUS[p] = 2;
    OPHAND = p;
  } else {
    STATUS[p] = 1;
  }
  if (bid == 21) RF[HAP] = true;
  if (bid == 22) {
    RF[HAP] = true;
    MF[p] = true;
    MF[HAP] = true;
  }
  if (bid == 45) AZENF[HAP] = true;

  // Least points of a one-level suit opening: light in third seat when not vulnerable.
  const real m = (INDEXX(p) == 3 && !KHAND[p]) ? 10 : 11;
  const bool oneSuit = bid >= 11 && bid <= 14;
  const i16 denom = i16(bid % 10);
  const i16 level = i16(bid / 10);

  for (i16 v = 1; v <= 4; ++v) {
    if (bid == 0 || oneSuit) {
      for (i16 s = 1; s <= 4; ++s) {
        // The -1 values carry no information, so only the upper limit counts: 8 in every suit
        // after a pass, otherwise 9 in COL and 6 elsewhere.
        const i16 max = bid == 0 ? 8 : (s == COL ? 9 : 6);
        CORLG(v, p, s, -1, -1, max);
      }
    }
    if (bid == 0) {
      CORPT(v, p, -1, 8, 11, 28);
    } else if (bid == 11) {
      CORGUESS(v, p, COL, VIERHOOG ? 4 : 3, 4, 8, m, 12, 21, 21);
    } else if (bid == 12) {
      CORGUESS(v, p, COL, 4, 4, 8, m, 12, 21, 21);
    } else if (bid == 13 || bid == 14) {
      // The suit is read from COL, not worked out of bid. Example: 13 in third seat with KHAND and
      // VIERHOOG false states 5/5/8 cards and 10/12/21 points.
      CORGUESS(v, p, COL, VIERHOOG ? 4 : 5, 5, 8, m, 12, 21, 20);
    } else if (bid == 15) {
      // Points are given once, with suit 1; suit 2 needs only its lengths.
      CORGUESS(v, p, 1, 2, -1, 5, 15, 16, 17, 21);
      CORLG(v, p, 2, 2, -1, 5);
      CORGHIGH(v, p, 2, -1, 4);
    } else if (bid == 21 || bid == 22) {
      CORPT(v, p, 15, 19, 28, 13);
    } else if (bid == 23 || bid == 24) {
      CORGUESS(v, p, COL, 6, 6, 7, 6, 9, 11, 19);
    } else if (bid == 25) {
      CORGUESS(v, p, 1, 2, -1, 5, 20, 21, 22, 15);
      CORLG(v, p, 2, 2, -1, 5);
      CORGHIGH(v, p, 2, -1, 5);
    } else if (bid >= 31 && bid <= 34) {
      CORGUESS(v, p, COL, 7, 7, 9, 7, 9, 11, 17);
    } else if (bid == 35) {
      CORPT(v, p, 9, 11, 14, 14);
    } else if ((level == 4 && denom <= 4) || bid == 51 || bid == 52) {
      CORGUESS(v, p, COL, 7, 8, 10, 7, 9, 11, 14);
    } else if (bid == 45) {
      CORPT(v, p, 15, 18, 24, 14);
    } else if (bid == 53 || bid == 54) {
      CORGUESS(v, p, COL, 8, 9, 11, 6, 9, 11, 11);
    } else if (level == 6 && denom <= 4) {
      // From 53 upwards the least length rises with the level (8, 9, 10) while the losers fall
      // (11, 5, 1.5).
      CORGUESS(v, p, COL, 9, 10, 12, 6, 9, 11, 5);
    } else if (level == 7 && denom <= 4) {
      CORGUESS(v, p, COL, 10, 11, 13, 9, 11, 27, 1.5);
    }
  }
}
