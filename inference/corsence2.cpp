// What a later pass, double or redouble shows, and a suit bid from one diamond to three spades.
#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corsence.h"

using namespace sence;

// Narrows viewer v's picture of caller p after a later call, starting from what v already believes
// about partner HAP and the opponents. Calls are numbers, ten times the level plus the
// denomination, so 24 is two spades and 25 two no trump, while 0 is a pass and 1 a double.
// CORSENCE_LOWBID picks a rule by that number; the rule may adjust the working estimates in
// SenceCall and then records them through CORGUESS, CORLG or CORPT, where -1 states nothing.
// Adjustments must therefore come before the recording call. RF, AZENC, SGPTS and MGLG are also
// written directly.
void CORSENCE_PASCORR(i16 v, i16 p, i16, SenceCall& c) {
  const i16 hap = HAP;
  if (BIDP == 1 && BIDR == 0 && RF[p] && is_suit(COLV)) {
    // Partner's take-out double left in: the lower the denomination, the more points it takes.
    const real g = (25 - GP(v, hap)) - 3 * (BIDV % 10) + 6;
    // With partner at 13 points, passing a club contract shows 13 to 18 around 15, but passing a
    // spade contract only 4 to 9 around 6.
    CORGUESS(v, p, COLV, 4, 4, -1, g - 2, g, g + 3, 42 - 1.5 * g);
  } else if (BIDR == 0) {
    // The pass is read as leaving the side at about 23 points: with partner at 13, an earlier
    // guess of 12 drops to 10.
    real g = MINR(GP(v, p), 23 - GP(v, hap));
    if ((STATUS[p] == 20 || STATUS[p] == 22) && c.partnerFirst == 15 && BIDV < 25) g = 7;
    if (MR[p])
      CORPT(v, p, 0, g, 34 - MP(v, hap), -1);
    else if (BIDV >= 25)
      CORPT(v, p, -1, g - 1, 27 - MP(v, hap), -1);
    else
      CORPT(v, p, -1, g - 2, 25 - MP(v, hap), -1);
  } else if (AZENF[p] && BIDP == 45 && BIDR > 10) {
    // An opponent bid over partner's 4NT: the pass answers it.
    AZENC = GP(v, p) > 12 ? 3 : 0;
  }
  if (BIDV < 25 && RONDE > 1 && c.firstBid == 0) CORPT(v, p, -1, -1, 14, 24);
  if (STATUS[hap] == 2 && BIDP == 15 && BIDR == 0 && BIDL == 0) CORPT(v, p, -1, -1, 10, 23);
  if (BIDR == 25 && !c.forcing) {
    // SGPTS is assigned directly because the floor may have to fall: partner at 12 gives m = 10,
    // so a floor of 9 becomes 7 and the guess 8.5. MAXR keeps m at 3 or more, hence m - 3 is not
    // negative.
    const real m = MAXR(22 - GP(v, hap), 3);
    const real x = MINR(SP(v, p), m - 3);
    SGPTS[v][p] = x;
    CORPT(v, p, -1, (m + x) * 0.5, m, -1);
  }
}

void CORSENCE_DOUBLE(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  // After partner's 4NT and a bid on the right, the double answers 4 or 1, where the pass answers
  // 3 or 0; the likely points choose between the two.
  if (AZENF[p] && BIDP == 45 && BIDR > 10) AZENC = GP(v, p) > 15 ? 4 : 1;
  if (COLV == 5 && BIDV == 15) {
    // Opponents likely to hold 16 and 5 points give 21 - 8 = 13, then a guess of 15 and a ceiling
    // of 21.
    c.minPts = MAXR(GP(v, BIDHR) + GP(v, BIDHL) - 8, 12);
    if (STATUS[p] == 15) c.minPts = 15;
    c.guessPts = c.minPts + 2;
    c.maxPts = c.guessPts + 6;
    CORPT(v, p, c.minPts, c.guessPts, c.maxPts, -1);
  }
  if (RF[hap] && BIDV < 45) {
    if (COLV == 3 && S(v, BIDHR, 4) < 4 && S(v, BIDHL, 4) < 4) CORLG(v, p, 4, 4, 4, 5);
    // A fit code has the cards over six in its tens and the suit in its units, so above 20 means
    // eight cards or more; 23 is eight hearts.
    if (GFIT[v][BIDHL] > 20 && GFIT[v][BIDHL] % 10 == COLV)
      for (int s = 1; s <= 4; ++s)
        if (s != COLV && S(v, p, s) < 3 && S(v, hap, s) < 4) CORLG(v, p, i16(s), 3, 4, 5);
    if (c.firstBid == 0 && c.partnerFirst == 0) {
      // Each level of the contract takes four points off the guess: with partner at 5 it is 17.5
      // at the one level, 13.5 at the two level.
      const real g = ((32 - GP(v, hap)) - 8 * (BIDV / 10) + 16) * 0.5;
      CORPT(v, p, g - 2, g, -1, 42 - 1.5 * g);
      if (BIDV < 25 && COLV < 5)
        for (int s = 1; s <= 4; ++s)
          if (s != COLV && S(v, BIDHR, s) < 3 && S(v, BIDHL, s) < 3) CORLG(v, p, i16(s), 3, 4, 5);
    }
  }
  if (!RF[hap] && is_suit(COLV)) {
    // A penalty double of a suit contract: trumps, and points that fall with the level.
    const real g = (24 - GP(v, hap)) - 3 * (BIDV / 10) + 6;
    CORGUESS(v, p, COLV, 3, 4, -1, g - 2, g, g + 3, 42 - 1.5 * g);
  }
}

void CORSENCE_REDOUBLE(i16 v, SenceCall& c) {
  const i16 p = c.p;
  if (HANDV == p && BIDV % 10 == 5) {
    c.minPts = GP(v, p);
    // The guess lies halfway between the old guess and the ceiling, 17 for 16 and 18, and must be
    // set before usual_losers reads it.
    c.guessPts = (c.minPts + MP(v, p)) * 0.5;
    c.usual_losers();
    CORPT(v, p, c.minPts, c.guessPts, -1, c.losers);
  }
}

namespace {

// The working estimates as one statement about the suit s.
void guess_all(i16 v, const SenceCall& c, int s) {
  CORGUESS(v, c.p, i16(s), c.minLen, c.guessLen, c.maxLen, c.minPts, c.guessPts, c.maxPts, c.losers);
}

// The working lengths and points, no losers.
void guess_no_losers(i16 v, const SenceCall& c, int s) {
  CORGUESS(v, c.p, i16(s), c.minLen, c.guessLen, c.maxLen, c.minPts, c.guessPts, c.maxPts, -1);
}

// No more than what partner's shown major leaves of it.
void majors_partner_shown(i16 v, i16 p) {
  // Seven rather than eight: with five cards opposite, the caller is left at most two, as a bid
  // elsewhere denies the eight-card fit.
  for (int s = 3; s <= 4; ++s)
    if (S(v, HAP, s) > 3) CORLG(v, p, i16(s), -1, -1, i16(7 - S(v, HAP, s)));
}

bool is_responder(i16 h) { return STATUS[h] >= 20 && STATUS[h] <= 22; }

void bid_hearts(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (B == 23 && STAYF[p] && BIDP == 22) {
    CORGUESS(v, p, 3, 5, 5, 5, 2, 5, 8, -1);
    // A lower spade ceiling from earlier calls would contradict the four or five spades stated
    // next, so it is replaced.
    MGLG[v][p][4] = 5;
    CORGUESS(v, p, 4, 4, 4, 5, 2, 5, 8, -1);
  } else if (is_opener(hap) && B == 23 && c.firstBid == 13) {
    CORGUESS(v, p, 3, 5, 5, 7, 7, 7, 11, -1);
    CORGLOW(v, p, -1, -1, 4);
    CORLG(v, p, 4, -1, -1, 4);
  } else if ((STATUS[hap] == 2 || STATUS[hap] == 5) && B == 33 && c.firstBid == 13 && c.jump &&
             SGLG[p][hap][3] < 3) {
    // The test before this reads SGLG[p], the caller's own picture of partner, whichever viewer v
    // is: the jump promises its own long suit only if the caller cannot count on three hearts
    // opposite.
    CORGUESS(v, p, 3, 5, 6, 8, 9, 11, 13, 20);
    CORGLOW(v, p, -1, -1, 4);
  } else {
    guess_all(v, c, 3);
    // Four hearts bid after four known spades, with neither minor known to be three long, make the
    // spades five.
    if (c.minLen == 4 && S(v, p, 4) == 4 && S(v, p, 1) < 3 && S(v, p, 2) < 3) CORLG(v, p, 4, 5, 5, -1);
  }
}

void bid_2s(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  if (STAYF[p] && BIDP == 22 && BIDR < 2) {
    // The floor is reset here because CORGUESS gets -1 for it and would state no new one.
    SGPTS[v][p] = 2;
    CORGUESS(v, p, 4, 5, 5, 5, -1, 4, 7, 26);
    MGLG[v][p][3] = 5;
    CORLG(v, p, 3, 4, 4, 5);
  } else if ((STATUS[hap] == 2 || STATUS[hap] == 5) && c.firstBid == 14) {
    CORGUESS(v, p, 4, 5, 5, 7, 7, 7, 11, -1);
    CORGLOW(v, p, -1, -1, 4);
    CORLG(v, p, 3, -1, -1, 4);
  } else {
    guess_no_losers(v, c, 4);
  }
}

// After Stayman and partner's major: four cards in the other one.
bool stayman_minor(i16 v, SenceCall& c) {
  const i16 p = c.p;
  if (!(STAYF[p] && (BIDP == 23 || BIDP == 24))) return false;
  // 7 - COLP swaps the majors: hearts, 3, gives spades, 4, and the reverse.
  CORGUESS(v, p, i16(7 - COLP), 4, 4, 4, c.minPts, c.guessPts, c.maxPts, -1);
  return true;
}

void bid_3c(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (stayman_minor(v, c)) {
    CORLG(v, p, 1, 5, 5, 6);
    return;
  }
  if (BIDP == 25 && S(v, p, 1) > 3 && !c.forcing) c.points(-1, SP(v, p) + 1, SP(v, p) + 2);
  if (is_responder(p) && ((c.firstBid >= 12 && c.firstBid <= 14) || c.firstBid == 22) && c.partnerFirst != 11 &&
      (STATUS[p] != 20 || B - BIDV > 9 || c.firstSuit == COL || c.firstSuit == 2) && S(v, p, c.firstSuit) > 2)
    CORLG(v, p, c.firstSuit, 5, -1, -1);
  if (is_responder(p) && c.firstBid == 15 && BIDP == 25 && S(v, hap, 1) < 3) {
    c.minLen = 5;
    c.guessLen = 5;
  }
  if (STATUS[p] == 20 && BIDP == 21) c.points(8, 9.5, 12);
  if (STATUS[p] == 20 && c.firstBid == 21 && c.partnerFirst == 11) c.maxPts = 12;
  guess_no_losers(v, c, 1);
  if (TRANSF[hap] && c.firstBid == 24) CORLG(v, p, 1, 5, 5, 6);
}

void bid_3d(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (stayman_minor(v, c)) {
    CORLG(v, p, 1, -1, -1, 4);
    CORLG(v, p, 2, 5, 5, 6);
    return;
  }
  if (is_responder(p) && c.firstBid >= 12 && c.firstBid <= 14 && S(v, hap, 2) < 4) CORLG(v, p, c.firstSuit, 5, -1, -1);
  if (is_responder(p) && c.firstBid == 15 && BIDP == 25 && S(v, hap, 2) < 3) {
    c.minLen = 5;
    c.guessLen = 5;
  }
  // These steps overwrite the same working points, so where several match the last one wins; the
  // one for a first bid of 22 only changes the ceiling.
  if (c.jump && !c.forcing) {
    const real x = 23 - GP(v, hap);
    c.points(x, x + 1, x + 3);
  }
  if (BIDP == 25 && S(v, p, 2) > 3 && !c.forcing) c.points(-1, SP(v, p) + 1, SP(v, p) + 2);
  if (STATUS[p] == 120 && B - BIDP > 10 && c.firstBid == 12 && c.prevCall > 10) {
    c.points(12, 13, -1);
    c.losers = 20;
    RF[hap] = true;
  }
  if (STATUS[p] == 20 && BIDP == 22 && c.partnerFirst < 15) c.points(8, 9.5, 12);
  if (STATUS[p] == 20 && c.firstBid == 22 && c.partnerFirst == 12) c.maxPts = 12;
  guess_no_losers(v, c, 2);
}

void bid_3s(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  if (BIDV < 33 && S(v, hap, 3) == 5 && M(v, hap, 3) > 5 && RONDE > 1 && S(v, p, 4) > 3 && S(v, p, 3) < 2)
    CORLG(v, p, 3, -1, -1, 2);
  if ((STATUS[hap] == 2 || STATUS[hap] == 5) && c.firstBid == 14 && c.jump && SGLG[p][hap][4] < 3) {
    CORGUESS(v, p, 4, 5, 6, 8, 9, 10, 12, 19);
    CORGLOW(v, p, -1, -1, 4);
    CORLG(v, p, 3, -1, -1, 4);
  } else if (!c.forcing && BIDP == 14) {
    // The jump raise of one spade is capped by partner's floor: 12 opposite leaves at most 12
    // here.
    CORGUESS(v, p, 4, c.minLen, c.guessLen, c.maxLen, c.minPts, c.guessPts, 24 - SP(v, hap), c.losers);
  } else {
    guess_no_losers(v, c, 4);
  }
}

}  // namespace

void CORSENCE_LOWBID(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (B >= 12 && B <= 14) {
    // STATUS 15 is what CORVOLG1 gives a take-out double. A forced answer promises nothing, so the
    // guess and ceiling drop and the floor stays.
    if (STATUS[hap] == 15 && RF[p]) {
      c.guessPts = 4;
      c.maxPts = 8;
    }
    guess_all(v, c, COL);
    if (B == 14 && S(v, hap, 3) >= 4) CORLG(v, p, 3, -1, -1, c.firstSuit > 0 ? 3 : 4);
  } else if (B == 21) {
    guess_no_losers(v, c, 1);
    majors_partner_shown(v, p);
  } else if (B == 22) {
    // The two diamond bid here also speaks about the major bid before: four cards in it become
    // five.
    if (RONDE >= 2 && (c.firstSuit == 3 || c.firstSuit == 4) && BIDFIRST(BIDHR) == 0 && BIDFIRST(BIDHL) == 0 &&
        S(v, p, c.firstSuit) == 4 && c.partnerFirst == 11)
      CORLG(v, p, c.firstSuit, 5, 5, -1);
    guess_all(v, c, 2);
    if (c.minLen == 4 && c.firstBid == 11) CORLG(v, p, 1, 4, -1, -1);
    majors_partner_shown(v, p);
  } else if (B == 23 || B == 33) {
    bid_hearts(v, c);
  } else if (B == 24) {
    bid_2s(v, c);
  } else if (B == 31) {
    bid_3c(v, c);
  } else if (B == 32) {
    bid_3d(v, c);
  } else if (B == 34) {
    bid_3s(v, c);
  }
}
