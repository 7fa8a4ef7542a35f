// What a later no-trump bid shows, a bid from four clubs to six spades (cue bids, the ace ask
// and its answers, the raises), six no trump and a grand slam in a suit.
#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corsence.h"

using namespace sence;

namespace {

// Reads later no-trump bids and bids from four clubs upward into viewer v's picture of caller p.
// CORSENCE_HIGHBID chooses by the bid number; four_to_six then asks CUETEST and AZENTEST whether
// the bid is a cue bid or an ace ask before trying the other meanings in a fixed order. The rules
// derive points from a target for the two hands less partner's recorded range, and record them
// through CORPT, CORGUESS and CORLG. FIT, CUETAB, RF, STOPS and AZENC have no viewer index, so a
// change to them reaches beyond v's picture, and some are updated only while v is partner.
void working_points(i16 v, const SenceCall& c, real losers) {
  CORPT(v, c.p, c.minPts, c.guessPts, c.maxPts, losers);
}

// N2: 1NT after both opponents passed.
void one_nt_quiet(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const int col = INDEXX(p);
  // Column 1 has no earlier call in the same row of BD, so col != 1 keeps the index col - 1 valid.
  if (RONDE == 2 && call_in(1, p) == 1 && MP(v, p) > 17 && col != 1) {
    // A strong hand that doubled first: the suit doubled is short.
    const i16 before = BD[1][col - 1];
    if (before <= 10) return;
    // Only a one-level bid yields a suit: 13 becomes 3, hearts, whereas 23 becomes 13 and is_suit
    // rejects it.
    const int t = before - 10;
    if (is_suit(t)) MGLG[v][p][t] = 4;
    CORLG(v, p, 2, 2, -1, 5);
    CORGHIGH(v, p, 2, -1, 4);
    CORGUESS(v, p, 1, 2, -1, 5, 18, 19, 20, 17);
    lg(v, p, COLP, -1, -1, COLP > 2 ? 3 : 4);
  } else if (SP(v, p) < 4 && MP(v, p) > 10) {
    CORPT(v, p, c.minPts, c.guessPts, 10, -1);
    for (int s = 1; s <= 4; ++s) {
      // Three clubs opposite leave at most 5 here; four hearts leave 8 - 4 - 1 = 3, as a major fit
      // would have been shown.
      int x = 8 - S(v, hap, s);
      if (s >= 3) x -= 1;
      x = MINI(i16(x), 5);
      CORLG(v, p, i16(s), -1, -1, i16(x));
    }
  } else {
    for (int s = COLV + 1; s <= 4; ++s) CORLG(v, p, i16(s), 2, -1, 3);
    // In no trump COLV is 5, and without this test the loop would run on to a fifth suit.
    if (COLV <= 4)
      for (int s = 1; s <= COLV; ++s) {
        if (S(v, hap, s) < 4)
          CORLG(v, p, i16(s), 1, -1, 6);
        else
          CORLG(v, p, i16(s), -1, -1, s <= 2 ? 4 : 3);
      }
    if (STATUS[p] >= 20 && STATUS[p] <= 22) CORPT(v, p, -1, -1, 10, -1);
    if (STATUS[p] == 2 && (STATUS[hap] == 120 || STATUS[hap] == 122)) CORPT(v, p, -1, -1, 15, -1);
  }
}

void one_nt(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  // STATUS 30 comes from CORVOLG4, a call in the balancing seat in the first round. Doubling first
  // and then bidding 1NT shows 14 to 18, above the 10 to 12 of an immediate 1NT there.
  if (STATUS[p] == 30 && c.firstBid == 1) {
    CORPT(v, p, 14, 15, 18, 20);
    CORGHIGH(v, p, -1, -1, 4);
    CORGLOW(v, p, -1, -1, 5);
    if (BIDP > 12) lg(v, p, COLP, -1, -1, 3);
  } else if (RONDE >= 2 && BIDR == 0 && BIDL == 0) {
    one_nt_quiet(v, c);
  } else if (BIDR == 0 && BIDL > 0 && BIDP > 10) {
    CORGUESS(v, p, COLP, -1, -1, i16(7 - S(v, hap, COLP)), 6, 8, 10, 22);
    for (int s = COLV; s <= 4; ++s) CORLG(v, p, i16(s), 1, -1, 4);
    for (int s = 1; s < COLP; ++s) CORLG(v, p, i16(s), 1, -1, 5);
  } else if (BIDR == 0 && BIDP == 1 && RONDE <= 2 && c.firstBid == 0) {
    if (BIDL > 10) STOPS[p][BIDL % 10] = 2;
    CORPT(v, p, 5, 6, 9, 26);
    CORGLOW(v, p, 2, -1, 5);
    for (int s = 3; s <= 4; ++s) {
      if (S(v, hap, s) >= 3)
        CORLG(v, p, i16(s), 1, -1, 3);
      else
        CORLG(v, p, i16(s), 2, 3, 5);
    }
  } else if (BIDP == 0 && BIDR > 0 && SP(v, p) < 10) {
    CORPT(v, p, 13, 15, 18, 20);
    for (int s = 1; s <= 4; ++s) CORLG(v, p, i16(s), 2, -1, 5);
  } else {
    working_points(v, c, -1);
    if (BIDV <= 13 && S(v, BIDHR, 4) < 3 && S(v, BIDHL, 4) < 3) CORLG(v, p, 4, -1, -1, 4);
    if (BIDV <= 12 && S(v, BIDHR, 3) < 3 && S(v, BIDHL, 3) < 3) CORLG(v, p, 3, -1, -1, 4);
  }
  // This and the next line follow whichever branch was taken, so they add to its statement.
  if (BIDV < 14) CORLG(v, p, 4, -1, -1, SP(v, BIDHL) < 5 && SP(v, BIDHR) < 5 ? 3 : 5);
  if (OPHAND == hap && c.firstBid == 0 && !RF[p]) CORPT(v, p, 4, 5, 8, -1);
}

void two_nt(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  if (STAYF[p] && (BIDP == 23 || BIDP == 24)) CORLG(v, p, i16(7 - COLP), 4, 4, 4);
  if (TRANSF[hap] && c.firstSuit + 1 == COLV) c.minPts = c.guessPts - 2;
  if (BIDR == 0 && !c.forcing &&
      (BIDP <= 15 || GFIT[v][p] > 20 || (!RF[p] && ((RONDE > 1 && c.firstBid == 0) || (RONDE == 1 && HANDV == hap))))) {
    // The range aims at a combined 23 to 25. Partner at 12 to 14, likely 13, and a caller's
    // ceiling of 12 give a floor of min(11, 10) = 10, a guess of 10, a ceiling of 12 and 29
    // losers. The MAXR calls keep floor, guess and ceiling in order.
    c.minPts = MINR(25 - MP(v, hap), MP(v, p) - 2);
    if (SP(v, hap) < 13 && MP(v, hap) > 15) c.minPts = 10;
    c.guessPts = MAXR(23 - GP(v, hap), c.minPts);
    c.maxPts = MAXR(24 - SP(v, hap), c.guessPts);
    c.maxPts = MINR(c.maxPts, c.guessPts + 2);
    c.losers = 44 - 1.5 * c.guessPts;
  }
  // The special cases from here replace the general range, so they must stand after it and before
  // working_points.
  if (STAYF[p] && c.partnerFirst == 15) {
    c.points(8, 8.5, 9);
    c.losers = 22;
  }
  if (RONDE == 3 && c.firstBid == 11 && BIDP == 14 && BIDR < 20) {
    c.points(17, 18, 19);
    c.losers = 17;
    CORLG(v, p, 1, -1, -1, 5);
    CORLG(v, p, 2, 1, -1, 4);
    CORGHIGH(v, p, 1, -1, 4);
  }
  // A ceiling of 18 puts the opener's floor at 16; from 19 up it stays at 17.
  if (is_opener(p) && c.partnerFirst == 0) c.minPts = MINR(c.maxPts - 2, 17);
  working_points(v, c, c.losers);
  for (int s = 3; s <= 4; ++s) {
    if (S(v, hap, s) >= 4 && S(v, p, s) < 4) CORLG(v, p, i16(s), -1, -1, i16(7 - S(v, hap, s)));
    if (S(v, hap, s) < 3 && S(v, p, s) < 3) CORLG(v, p, i16(s), -1, -1, 4);
    if (S(v, p, s) >= 4) CORGLOW(v, p, 1, -1, 4);
  }
  if (STATUS[p] == 15 && BIDP != 15) {
    // The first denomination on the right may be no trump or none, hence the is_suit test before
    // it indexes the tables.
    const int s = COLFIRST(BIDHR);
    if (is_suit(s) && S(v, BIDHR, s) > 2) {
      CORLG(v, p, i16(s), 2, 3, -1);
      STOPS[p][s] = 2;
    }
  }
  if (BIDP == 1) {
    if (c.firstBid == 0) CORGLOW(v, p, 2, -1, 5);
    if (COLV < 3 && S(v, hap, 3) == 3) CORLG(v, p, 3, 1, -1, 3);
    if (COLV < 4 && S(v, hap, 4) == 3) CORLG(v, p, 4, 1, -1, 3);
    for (int s = 1; s <= 4; ++s)
      if ((S(v, BIDHL, s) > 3 || S(v, BIDHR, s) > 3) && S(v, hap, s) < 3) {
        STOPS[p][s] = 2;
        CORLG(v, p, i16(s), 2, 3, 5);
      }
  }
  if (BIDP == 15 && BIDR == 0 && is_suit(c.firstSuit) && c.partnerFirst >= 11 && c.partnerFirst <= 13) {
    if (c.firstSuit == 4) {
      CORLG(v, p, 3, -1, -1, 3);
      CORLG(v, p, 4, -1, -1, 5);
    }
    if (c.firstSuit == 3) {
      CORLG(v, p, 3, -1, -1, 5);
      CORLG(v, p, 4, -1, -1, 4);
    }
    if (c.partnerFirst == 11 && BIDFIRST(BIDHR) == 0 && c.firstSuit > 2) CORLG(v, p, 2, -1, -1, 3);
    if (c.partnerFirst < 13) lg(v, p, COLFIRST(hap), -1, -1, 5);
  }
}

// One card off a fit code in suit s; a fit of seven that loses its card is no fit.
void fit_one_less(i16& code, int s) {
  // A code for another suit is left alone. For hearts, 23 becomes 13, and 13 becomes 3, which is
  // below 11 and is cleared.
  if (code % 10 != s) return;
  code = i16(code - 10);
  if (code < 11) code = 0;
}

void three_nt(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  if (STAYF[p] && (BIDP == 23 || BIDP == 24)) {
    CORLG(v, p, i16(7 - COLP), 4, 4, 4);
    CORGLOW(v, p, 1, -1, 4);
  }
  if (TRANSF[hap] && c.firstSuit + 1 == COLV && c.partnerFirst == 25) {
    for (int s = 1; s <= 4; ++s)
      if (s != COLV) CORLG(v, p, i16(s), 1, -1, 4);
    c.maxPts = 33 - GP(v, hap);
  }
  if (BIDP < 31 && BIDR == 0) {
    // Partner at 12 to 14, likely 13, gives a floor of 13, a guess raised from 12 to that floor,
    // and a ceiling of 16.
    c.minPts = 27 - MP(v, hap);
    c.guessPts = MAXR(25 - GP(v, hap), c.minPts);
    c.maxPts = MAXR(28 - SP(v, hap), c.guessPts);
  }
  working_points(v, c, -1);
  // 3NT over partner's four-card major denies a fit there.
  for (int s = 3; s <= 4; ++s) {
    if (!(S(v, hap, s) >= 4 && M(v, p, s) >= 4)) continue;
    if (S(v, p, s) == 4) {
      // The floor has to come down from four first, since the ceiling stated below is three or
      // less. The recorded fits counted that fourth card, so they lose it too.
      SGLG[v][p][s] = 3;
      fit_one_less(GFIT[v][hap], s);
      fit_one_less(GFIT[v][p], s);
      // FIT has no viewer index; correcting it in partner's pass alone keeps the card from being
      // taken off once per viewer.
      if (v == hap) fit_one_less(FIT[v], s);
    }
    CORLG(v, p, i16(s), -1, -1, i16(7 - S(v, hap, s)));
  }
}

// The first suit of a scan of the suits passed over: the one above the contract's, and clubs
// after a no-trump contract, where no suit lies above.
int first_passed_over() { return COLV == 5 ? 1 : COLV % 4 + 1; }

// X1: a cue bid or an ace ask.
void cue_or_ask(i16 v, SenceCall& c, bool ask, u8 fitSuit, u8 askSuit) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  const int level = 40 + GFIT[v][p] / 10;
  if (!(B <= level && CUEF[p])) {
    // The guess moves two thirds of the way to the ceiling: a range of 12 to 18 gives 16, and a
    // floor of about 14.7.
    c.guessPts = (2 * MP(v, p) + SP(v, p)) / 3;
    c.minPts = MAXR((2 * c.guessPts + SP(v, p)) / 3, c.guessPts - 3);
    if (B > level && !CUEF[p]) {
      c.guessPts = MAXR(c.guessPts, 30 - MP(v, hap));
      c.minPts = MAXR(c.minPts + 1, c.guessPts - 2);
    }
    c.losers = GLS[v][p] - 1;
    if (GLS[v][p] > 14) c.losers -= 1;
    CORPT(v, p, c.minPts, c.guessPts, -1, c.losers);
  }
  RF[hap] = true;
  // CUETAB is shared by the viewers and counts the cue bids in a suit, from negative to 1 and then
  // 2, so it may advance only once per call.
  if (!ask && v == hap) {
    CUETAB[p][COL] = CUETAB[p][COL] < 0 ? 1 : 2;
    if (LG[v][COL] > 1 && CD[v][COL][2] == 12) CORLG(v, p, COL, -1, -1, 1);
    // Suits skipped on the way to COL are marked -10, meaning no control. Over four clubs a cue
    // bid of four hearts marks diamonds. The scan wraps from spades to clubs and ends at COL,
    // which must be a suit.
    int s = BIDV > 35 ? first_passed_over() : 1;
    while (s != COL) {
      if (CUETAB[p][s] < 0 && s != fitSuit) CUETAB[p][s] = -10;
      s = s % 4 + 1;
    }
  }
  const int t = fitSuit != 0 ? fitSuit : askSuit;
  if (is_suit(t)) CORLG(v, p, i16(t), i16(8 - S(v, hap, t)), -1, -1);
}

// X2: the answer to 4NT, read in the asker's picture.
void ace_answer(i16 v, const SenceCall& c) {
  const i16 p = c.p;
  if (v != HAP) return;
  // Over 4NT, 51 gives step 1, 52 step 2 and 53 step 3; 54 gives step 4 and leaves AZENC as it
  // was.
  const int step = BIDR < 10 ? c.bid - BIDV - 5 : 3;
  if (step == 1) AZENC = GP(v, p) > 10 ? 3 : 0;
  if (step == 2) AZENC = GP(v, p) > 14 ? 4 : 1;
  if (step == 3) AZENC = 2;
  // Too many key cards for the high reading: the low one it is.
  if (step < 3 && AZENC >= 3 && COUNTAZEN(v, u8(FIT[v] % 10)) + AZENC > 5) AZENC = i16(AZENC - 3);
}

// X3: a bid of a cue-bidding side that is no cue bid denies the controls it passes over.
void no_cue(const SenceCall& c) {
  const i16 p = c.p;
  // Only negative entries are marked, so a control already shown by a cue bid survives.
  if (is_suit(COL)) {
    for (int s = first_passed_over(); s != COL; s = s % 4 + 1)
      if (CUETAB[p][s] < 0) CUETAB[p][s] = -10;
  } else {
    for (int s = COLV + 1; s <= 4; ++s)
      if (CUETAB[p][s] < 0) CUETAB[p][s] = -10;
  }
}

// X4: five of a minor.
void five_minor(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (S(v, p, COL) < 3 && S(v, hap, COL) > 3) {
    const i16 m = MINI(i16(8 - S(v, hap, COL)), M(v, hap, COL));
    CORLG(v, p, COL, m, m, -1);
  } else if (BIDP == 1 && (RF[p] || BIDR > 10)) {
    // The cap of four matters when partner has shown little: a floor of 1 would otherwise demand
    // seven cards.
    const i16 m = MINI(i16(8 - S(v, hap, COL)), 4);
    CORLG(v, p, COL, m, m, -1);
  } else {
    CORGUESS(v, p, COL, c.minLen, c.guessLen, c.maxLen, c.minPts, c.guessPts, c.maxPts, c.losers);
  }
  if (S(v, p, COL) == 4 && S(v, hap, COL) < 4) CORLG(v, p, COL, 5, 5, -1);
  if (B == BIDP + 10 && RF[p] && BIDR < 10 && GFIT[v][p] % 10 == COL) {
    // A forced raise to game denies every control outside the suit.
    for (int s = 1; s <= 4; ++s)
      if (s != COL) CUETAB[p][s] = -10;
    // The test keeps -1 as nothing stated; adding 2 to it would state a ceiling of one point.
    CORPT(v, p, c.minPts, c.guessPts, c.guessPts == -1 ? -1 : c.guessPts + 2, c.losers);
  }
}

// X6: a natural bid at the four level or higher.
void natural_high(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (B == 45 && ((COLP == 5 && BIDV == BIDP) || (BIDV < 40 && GFIT[v][p] < 20 && BIDP > 10))) {
    // Quantitative: enough for a small slam opposite partner's maximum.
    c.minPts = 32 - MP(v, hap);
    // Opposite 15 to 17 the floor is 15, the guess 17 and the ceiling 18, with 16.5 losers.
    c.guessPts = c.minPts + 2;
    c.maxPts = 33 - SP(v, hap);
    c.usual_losers();
  }
  if (is_suit(COL))
    CORGUESS(v, p, COL, c.minLen, c.guessLen, c.maxLen, c.minPts, c.guessPts, c.maxPts, c.losers);
  else
    working_points(v, c, c.losers);
  if (B == 43 && S(v, hap, 4) == 4) CORLG(v, p, 4, -1, -1, 3);
  if (STATUS[p] == 2 && c.firstBid == 25 && MAXI(S(v, p, 3), S(v, p, 4)) == 5) CORGLOW(v, p, -1, -1, 4);
  // A natural four of a major is game, so partner is released from any force.
  if (B == 43 || B == 44) RF[hap] = false;
  if (B == 41 && GFIT[v][p] < 20 && S(v, p, 2) > 4 && S(v, hap, 1) < 4) CORLG(v, p, 1, 5, -1, -1);
  if (B == 41 && c.firstBid == 12 && S(v, hap, 1) < 3) CORLG(v, p, 2, 5, -1, 7);
  const bool minor = B == 41 || B == 42;
  if (minor && STAYF[p] && ((BIDP == 32 && c.partnerFirst == 25) || c.prevCall == 21)) CORLG(v, p, COL, 5, 5, 6);
  if (minor && BIDP == 33 && c.partnerFirst == 22 && is_opener(hap) && c.prevCall == 23) CORLG(v, p, COL, 5, 6, 6);
  if (minor && BIDP == 35 && BIDL > 10 && (STATUS[p] == 20 || STATUS[p] == 22) &&
      (c.firstBid == 13 || c.firstBid == 14) && SGLG[p][hap][COL] < 3)
    CORLG(v, p, COL, 5, 6, 6);
  if (B == 42 && c.firstBid == 21 && !STAYF[p] &&
      ((STATUS[p] >= 20 && STATUS[p] <= 22) || (STATUS[p] >= 120 && STATUS[p] <= 122)))
    CORLG(v, p, 1, 5, 5, -1);
}

void four_to_six(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  u8 fitSuit = 0, askSuit = 0;
  const bool cue = CUETEST(v, p, c.bid, fitSuit);
  // cue_or_ask prefers fitSuit to askSuit, so a suit left behind by a failed cue test must not
  // reach it.
  if (!cue) fitSuit = 0;
  const bool ask = AZENTEST(v, p, c.bid, askSuit);
  if ((cue || ask) && !AZENF[p] && !AZENF[hap])
    cue_or_ask(v, c, ask, fitSuit, askSuit);
  else if (AZENF[p] && BIDP == 45)
    ace_answer(v, c);
  else if (CUEF[p] && !cue)
    no_cue(c);
  else if (c.bid == 51 || c.bid == 52)
    five_minor(v, c);
  else if (!AZENF[p])
    natural_high(v, c);
}

}  // namespace

void CORSENCE_HIGHBID(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (B == 15) {
    one_nt(v, c);
  } else if (B == 25) {
    two_nt(v, c);
  } else if (B == 35) {
    three_nt(v, c);
  } else if (B >= 41 && B <= 64) {
    four_to_six(v, c);
  } else if (B == 65) {
    // Partner likely at 16 with a floor of 15 gives 14 to 20, likely 15, and 21 losers.
    const real x = 30 - GP(v, hap);
    CORPT(v, p, x, x + 1, 35 - SP(v, hap), 42 - 1.5 * x);
  } else if (B >= 71 && B <= 74) {
    if (STATUS[p] == 0 && S(v, hap, COL) < 3) CORGUESS(v, p, COL, 9, 10, 13, 8, 15, 25, 12);
  }
}
