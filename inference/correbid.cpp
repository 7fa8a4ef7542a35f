// CORREBID: what the opener's second call shows, in each viewer's picture: the
// strength of reverses and jumps, the majors, the conventions (transfer, Stayman,
// the raised minor, cue bids), passes and doubles; then the forcing flags.
#include "inference/correbid.h"

#include "bidding/bidtool.h"
#include "game/tools.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"

namespace {

bool is_suit(int s) { return s >= 1 && s <= 4; }

// The two strength formulas of a jump: the opener's own suit, or another.
void own_suit_points(REBIDREAD& c) {
  // The weighted mean leans towards the top of the known range: with SGPTS 12 and MGPTS 19 the
  // guess is (76 + 36) / 7 = 16 and the least is (24 + 48) / 5 = 14.4.
  const real sp = SGPTS[c.v][c.p], mp = MGPTS[c.v][c.p];
  c.guessPts = (4 * mp + 3 * sp) / 7;
  c.minPts = (2 * sp + 3 * c.guessPts) / 5;
}
void other_suit_points(REBIDREAD& c) {
  // Two parts top to one part bottom: a picture of 12 to 18 points gives a guess of (36 + 12) / 3
  // = 16 and a least of 14.
  const real sp = SGPTS[c.v][c.p], mp = MGPTS[c.v][c.p];
  c.guessPts = (2 * mp + sp) / 3;
  c.minPts = (c.guessPts + sp) * 0.5;
}

// Leaves point and loser estimates in c for the rule that reads the call, so it must run before
// the conventions and CORREBID_CALL. When no branch fits, c keeps what the previous viewer's turn
// left there.
void CORREBID_STRENGTH(REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  if (REVERSE(v, p, c.B) && !MF[p] && c.opening != 21) {
    if (MGPTS[v][p] > 17) {
      c.minPts = 15;
      c.guessPts = 16;
    } else {
      other_suit_points(c);
    }
    c.losers = 42 - 1.5 * c.guessPts;
    // The points are still passed as -1 here: this states five cards in the opened suit and the
    // losers, nothing more.
    if (is_suit(c.openingSuit) && SGLG[v][HAP][c.openingSuit] < 3 && SGLG[v][p][c.openingSuit] >= 3)
      CORGUESS(v, p, i16(c.openingSuit), 5, -1, -1, -1, -1, -1, c.losers);
    if (BIDP > 0 || RF[p]) RF[HAP] = true;
    // Partner's new suit at the two level below the opened one, then a reverse: game force.
    if (c.opening < 15 && BIDL == 0 && BIDP > 15 && c.opening + 10 > BIDP && BIDR == 0 && v == HAP)
      c.mfCopy[p] = c.mfCopy[HAP] = true;
  } else if (c.jump && ((c.B >= 31 && c.B <= 34) || c.B == 41 || c.B == 42)) {
    if (c.col == c.openingSuit)
      own_suit_points(c);
    else
      other_suit_points(c);
    c.losers = 41 - 1.5 * c.guessPts;
    if (c.B == 41 || c.B == 42) RF[HAP] = true;
  } else if ((c.B == 41 || c.B == 42) && c.B - BIDV < 10) {
    if (c.col == c.openingSuit) {
      own_suit_points(c);
    } else {
      other_suit_points(c);
      // This game force goes into MF itself, so the rest of the viewer loop sees it; CORREBID then
      // overwrites MF with mfCopy.
      if (SGLG[v][HAP][c.col] < 3) {
        RF[HAP] = true;
        MF[p] = MF[HAP] = true;
      }
    }
    c.losers = 41 - 1.5 * c.guessPts;
  }
}

void CORREBID_MAJORS(const REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  // Rebidding the opened suit or no-trump passes over a raise of partner's one-level major, hence
  // at most three cards there.
  if ((BIDP == 13 || BIDP == 14) && c.col != COLP && BIDR < 23 && (c.col == c.openingSuit || c.col == 5))
    CORLG(v, p, COLP, -1, -1, 3);
  if (SGLG[v][HAP][3] == 4 && c.col != 3 && 2 < c.B && c.B < 34) CORLG(v, p, 3, -1, -1, 3);
  if (SGLG[v][HAP][4] == 4 && c.col != 4 && 2 < c.B && c.B < 40) CORLG(v, p, 4, -1, -1, 3);
}

void CORREBID_CORTRANS(const REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  switch (c.B) {
    case 25:
      if (BIDP == 24) CORGLOW(v, p, -1, -1, 3);
      break;
    case 31:
    case 32:
      if (BIDP == 24)
        CORLG(v, p, i16(c.col), 4, 4, 5);
      else
        CORLG(v, p, i16(c.col), 5, 5, 5);
      break;
    case 33:
    case 34:
      // The difference of 11 picks 33 over 22 and 34 over 23: the transfer suit bid one level
      // higher than needed. After a bid on the right the floor drops to three cards.
      if (c.B - 11 == BIDP) {
        if (BIDR > 10)
          CORLG(v, p, i16(c.col), 3, 4, -1);
        else
          CORLG(v, p, i16(c.col), 4, 4, -1);
      }
      break;
    default:
      break;
  }
}

void CORREBID_CORSTAY(const REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  switch (c.B) {
    case 22:
    case 32:
      CORGHIGH(v, p, -1, -1, 3);
      break;
    case 23:
    case 33:
      // Hearts are answered first with both majors, so four spades stay possible here, while the
      // spade answer below denies four hearts.
      CORLG(v, p, 3, 4, 4, -1);
      CORLG(v, p, 4, -1, -1, 4);
      break;
    case 24:
    case 34:
      CORLG(v, p, 4, 4, 4, 4);
      CORLG(v, p, 3, -1, -1, 3);
      break;
    default:
      break;
  }
}

// Stoppers in both majors shown by a no-trump rebid over the raised minor.
void majors_stopped(const REBIDREAD& c, real minP, real guessP, real maxP, real los) {
  // The points travel with the heart statement alone; the spade statement adds only a length, so
  // the same points are not stated twice.
  CORGUESS(c.v, c.p, 3, 3, -1, -1, minP, guessP, maxP, los);
  STOPS[c.p][3] = 2;
  CORLG(c.v, c.p, 4, 3, -1, -1);
  STOPS[c.p][4] = 2;
}

void CORREBID_CORMINOR(const REBIDREAD& c, int m) {
  const i16 v = c.v, p = c.p;
  switch (c.B) {
    case 0:
      if (BIDR == 1) CORPT(v, p, -1, 12, 14, 23);
      break;
    case 2:
      CORPT(v, p, 14, 15, -1, 20);
      CORGHIGH(v, p, 3, 3, 4);
      break;
    case 22:
      CORGLOW(v, p, 4, 4, 5);
      break;
    case 23:
    case 24:
      CORGUESS(v, p, i16(c.col), 3, -1, -1, 12, 13, -1, -1);
      // 7 - col is the other major: 3 gives 4 and 4 gives 3.
      CORLG(v, p, i16(7 - c.col), -1, -1, 3);
      STOPS[p][c.col] = 2;
      break;
    case 25:
      majors_stopped(c, 13, 14, 15, 18);
      break;
    case 31:
    case 32:
      CORLG(v, p, i16(c.col), 4, -1, -1);
      CORGHIGH(v, p, -1, -1, 3);
      if (c.col != m) CORLG(v, p, i16(m), 5, -1, -1);
      break;
    case 35:
      majors_stopped(c, 15, 16, 19, 15);
      break;
    default:
      break;
  }
}

void CORREBID_CUEHANDLE(REBIDREAD& c, int t) {
  const i16 v = c.v, p = c.p;
  c.minPts = (MGPTS[v][p] + SGPTS[v][p]) * 0.5;
  c.guessPts = (c.minPts + MGPTS[v][p]) * 0.5;
  if (BIDP == 35) {
    c.minPts = 13.5;
    c.guessPts = 15;
  }
  c.losers = 40 - 1.5 * c.guessPts;
  CUEF[p] = CUEF[HAP] = true;
  RF[HAP] = true;
  // A fit is coded as 20 plus the suit, so agreed hearts become 23. A code of 20 or more is left
  // as it stands.
  if (GFIT[v][p] < 20) GFIT[v][p] = i16(20 + t);
  if (GFIT[v][HAP] < 20) GFIT[v][HAP] = i16(20 + t);
  CORGUESS(v, p, i16(t), i16(8 - SGLG[v][HAP][t]), -1, -1, c.minPts, c.guessPts, c.maxPts, c.losers);
  // CUETAB has no viewer index, so it is written in partner's turn alone. Done for each viewer,
  // one cue would count as a first and then a repeated one.
  if (v != HAP) return;

  const int col = c.col;
  CUETAB[p][col] = CUETAB[p][col] < 0 ? 1 : 2;
  // Above 35 only suits between the last bid and the cue were skipped: 43 over 41 denies suit 2.
  // At 35 or below the count starts at suit 1. Entries already shown are not negative and survive.
  const int s0 = BIDV > 35 ? COLV + 1 : 1;
  for (int s = s0; s <= col - 1; ++s)
    if (CUETAB[p][s] < 0) CUETAB[p][s] = -10;
  if (LG[v][col] > 1 && CD[v][col][2] == 12) CORLG(v, p, i16(col), -1, -1, 1);
  // Cheaper suits the cue could have been made in: once the cue suit's own entry
  // is denied as well the check would never end, so it looks at most four suits.
  int s = col;
  for (int step = 0; step < 4; ++step) {
    s = s - 1;
    if (s == 0) s = 4;
    const i16 b = s == 4 ? i16(c.B - 7) : i16(c.B - 1);
    u8 agreed = 0;
    if (CUETEST(v, p, b, agreed) && agreed == t) CUETAB[p][s] = -10;
    if (CUETAB[p][s] != -10) break;
  }
}

// The conventions; true when one took the call.
bool CORREBID_CONVENTIONS(REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  // The order decides: transfer, Stayman, raised minor, cue. A convention claims the call even
  // when its switch has no case for the code, which keeps CORREBID_CALL from reading an artificial
  // sequence as natural.
  if (TRANSF[p]) {
    CORREBID_CORTRANS(c);
    return true;
  }
  if (STAYF[p] && BIDR < 10) {
    CORREBID_CORSTAY(c);
    return true;
  }
  if ((BIDP == 21 || BIDP == 22) && COLP == c.openingSuit && BIDR < 10 && BIDL == 0 && c.B <= 35) {
    CORREBID_CORMINOR(c, COLP);
    return true;
  }
  // CUETEST reads a double's code as clubs; only a bid has a suit to cue.
  u8 t = 0;
  if (c.B > 10 && CUETEST(v, p, c.B, t)) {
    CORREBID_CUEHANDLE(c, t);
    return true;
  }
  return false;
}

void CORREBID_PASS(REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  if (BIDR == 0 && c.opening < 15) CORPT(v, p, -1, -1, 15, 22);
  // The overcall left room for a simple raise: after partner's 13 and 21 on the right, 23 was
  // still there, so the pass denies four cards in suit 13 - 10 = 3.
  if (BIDP >= 12 && BIDP <= 14 && BIDP < BIDR && BIDR < BIDP + 10 && BIDR != 15)
    CORGUESS(v, p, i16(BIDP - 10), -1, -1, 3, -1, -1, 15, 22);
  if (BIDR > 1 && GFIT[v][p] > 20 && (c.opening == 13 || c.opening == 14)) {
    if (BIDV < c.openingSuit + 30)
      c.maxPts = 14;
    else if (BIDV < c.openingSuit + 40)
      c.maxPts = 16;
    // The cap may not fall below what the viewer already credits: with SGPTS 13 a cap of 14
    // becomes 15.
    c.maxPts = MAXR(c.maxPts, SGPTS[v][p] + 2);
    CORPT(v, p, -1, -1, c.maxPts, -1);
  }
  if (BIDR == 1 && BIDP == 0 && c.opening < 15) CORPT(v, p, -1, -1, 15, -1);
  if (BIDL > 10 && BIDR > 20 && BIDP == 0 && BIDR - BIDL == 10 && BIDV < 25) CORPT(v, p, -1, -1, 15, -1);
  if (BIDL + 10 == BIDP && BIDR == 1 && COLV != 5 && SGLG[v][BIDHL][COLV] > 3) RF[HAP] = true;
}

// Three to five cards in every suit but the excluded ones, at most six in the opened suit.
void support_elsewhere(const REBIDREAD& c, int not1, int not2) {
  for (int s = 1; s <= 4; ++s)
    if (s != not1 && s != not2) CORLG(c.v, c.p, i16(s), 3, 4, 5);
  if (c.openingSuit <= 4) CORLG(c.v, c.p, i16(c.openingSuit), -1, -1, 6);
}

void CORREBID_DOUBLE(REBIDREAD& c) {
  const i16 v = c.v, p = c.p;
  if (BIDV < 44 && COLV != 5 && COLP != 5 && c.openingSuit != 5 &&
      (BIDV < 15 || BIDP < 10 || COLP == c.openingSuit) &&
      (COLV != c.openingSuit || c.opening == 21 || c.opening == 22))
    RF[HAP] = true;
  // The double can only lower the loser count: a guess above 19 comes down to 19, and any other
  // gives -1, no information.
  c.losers = GLS[v][p] > 19 ? 19 : -1;
  if (BIDP == 0 && BIDV < 44) {
    if (COLV == c.openingSuit && c.opening != 21 && c.opening != 22) {
      CORLG(v, p, i16(c.openingSuit), 5, -1, -1);
    } else if (GFIT[v][BIDHL] > 20) {
      // Takes the opponents' agreed suit out of the fit code, 23 giving 3; the doubler is then
      // short there.
      const int t = GFIT[v][BIDHL] % 10;
      CORGUESS(v, p, i16(t), 0, 2, 3, 12, 13, -1, c.losers);
      support_elsewhere(c, t, c.openingSuit);
    } else if (c.opening < 15 && COLV != 5) {
      STATUS[p] = 5;
      const real sp = SGPTS[v][p];
      // Acting over a call on the right with a least of 12 lifts it to 14; the guess becomes 16
      // and the losers 41 - 24 = 17.
      c.minPts = (BIDR != 0 && sp < 13) ? sp + 2 : sp;
      c.guessPts = c.minPts < 15 ? c.minPts + 2 : c.minPts + 1;
      c.losers = 41 - 1.5 * c.guessPts;
      CORGUESS(v, p, COLV, 0, 2, 2, c.minPts, c.guessPts, -1, c.losers);
      support_elsewhere(c, COLV, c.openingSuit);
      if (BIDR == 14 && SGLG[v][p][3] < 4) CORLG(v, p, 3, 4, -1, -1);
    } else if (BIDL == 0 && COLV != 5 && c.opening == 15) {
      CORLG(v, p, COLV, 4, -1, -1);
    }
  } else if (BIDP > 10) {
    if (c.opening == 15 && BIDV < 35 && COLV <= 4) {
      CORLG(v, p, COLV, 3, 4, 4);
    } else if (BIDP == 12 && BIDR < 15) {
      CORGUESS(v, p, i16(7 - COLV), 4, 4, 5, 12, -1, -1, -1);
      CORLG(v, p, COLV, -1, -1, 3);
      CORLG(v, p, 1, -1, -1, 6);
    } else if (RF[HAP]) {
      CORLG(v, p, COLV, -1, 2, 3);
      for (int s = 1; s <= 4; ++s)
        if (s != c.openingSuit && s != COLR && s != COLL) CORLG(v, p, i16(s), 3, 4, 4);
    } else if (COLV != 5) {
      CORLG(v, p, COLV, 2, 3, 4);
    }
  }
}

// The rule for the call itself; codes without a rule change nothing.
void CORREBID_CALL(REBIDREAD& c) {
  if (c.B == 0)
    CORREBID_PASS(c);
  else if (c.B == 1)
    CORREBID_DOUBLE(c);
  else if (c.B >= 13)
    CORREBID_BID(c);
}

}  // namespace

void CORREBID(i16 p, i16 bid) {
  REBIDREAD c;
  c.p = p;
  c.B = bid;
  c.col = bid > 10 ? bid % 10 : 0;
  c.opening = BD[1][INDEXX(p)];
  c.openingSuit = c.opening % 10;
  c.jump = bid - BIDV > 10;
  // Taken before the loop because the rules write game forces for later into this copy, while MF
  // keeps serving the tests for the remaining viewers.
  c.mfCopy = MF;

  if (bid >= 11 && bid <= 14 && BIDP > 0) RF[HAP] = true;
  // Each viewer needs this order: estimates first, then the statements that use them, and GMAKE
  // last because it works from the least lengths those statements may raise.
  for (i16 v = 1; v <= 4; ++v) {
    c.v = v;
    CORREBID_STRENGTH(c);
    CORREBID_MAJORS(c);
    if (!CORREBID_CONVENTIONS(c)) CORREBID_CALL(c);
    GMAKE(v, p);
  }
  MF = c.mfCopy;

  if (BIDP == 1 && BIDR == 0 && BIDV < 25 && c.jump && bid < 35) MF[p] = MF[HAP] = true;
  // Runs after the copy back, so it sees the final MF. Game bids do not force partner, and bid +
  // BIDR > 0 leaves out a pass that follows a pass.
  if (MF[p] && bid != 35 && bid < 43 && bid + BIDR > 0) RF[HAP] = true;
  if (bid >= 31 && bid <= 34 && c.col != c.openingSuit && SGLG[HAP][HAP][c.col] < 4 && !TRANSF[p] &&
      (BIDP > 0 || RF[p] || c.opening == 21 || c.opening == 22))
    RF[HAP] = true;
}
