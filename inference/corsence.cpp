// CORSENCE: every later call read into the four pictures. The frame, the working estimates of
// points and length, the minor-before-major rule and the closing steps (fit, flags, role).
#include "inference/corsence.h"

#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"

using namespace sence;

i16 sence::call_in(int r, i16 seat) {
  if (r < 1 || r > 12) return 0;
  return BD[r][INDEXX(seat)];
}

void sence::lg(i16 v, i16 p, int s, int minL, int gL, int maxL) {
  if (is_suit(s)) CORLG(v, p, i16(s), i16(minL), i16(gL), i16(maxL));
}

namespace {

// Rules A: the points of a bid by a player who has bid no suit yet.
void points_first_suit(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (!RF[p]) {
    // Past the first two terms the bid is in a suit over a pass, double or redouble.
    if (COL == 5 || BIDR > 10 || S(v, hap, COL) < 3 || RF[hap] || (BIDV + 5) / 10 < B / 10) c.points(5, 7, 12);
    // A no-trump bid has no suit of partner's to raise: the length test falls away.
    if (STATUS[hap] == 11 && (COL == 5 || S(v, hap, COL) < 3) && BIDR != 1) {
      c.points(7.5, 9.5, 12);
      if (BIDR > 1 || B < 21) {
        c.minPts = 7;
        c.guessPts = 8.5;
      }
    }
    if (c.firstBid == 0 && !c.forcing && BIDR < 10 && BIDP == 25 && B >= 31 && B <= 34 && S(v, hap, COL) > 4) {
      c.minPts = -1;
      c.maxPts = (2 * MP(v, p) + 3 * SP(v, p)) / 5;
      c.maxPts = MINR(c.maxPts, 25 - MP(v, hap));
      c.maxPts = MAXR(c.maxPts, 3);
      c.guessPts = (c.maxPts + SP(v, p)) * 0.5;
    }
    if (COL == COLP && COL < 5 && BIDR < 10) c.points(5, 7, 11);
    if (c.prevCall == 1) {
      c.maxPts = MP(v, p);
      if (SP(v, hap) < 4.9) {
        c.minPts = 14;
        c.guessPts = 16;
        if (B == 25) {
          c.minPts = 17;
          c.guessPts = 18;
        }
      } else {
        c.minPts = SP(v, p) + 3;
        c.guessPts = GP(v, p) + 3;
      }
      c.minPts = MINR(c.minPts, c.maxPts - 0.5);
      c.guessPts = MINR(c.guessPts, c.maxPts - 0.3);
      c.usual_losers();
    }
    if (BIDP == 1 && COLV == 5 && BIDR < 10 && B < 35) {
      c.minPts = -1;
      c.maxPts = MINR(SP(v, p) + 6, 21 - GP(v, hap));
      c.guessPts = (c.maxPts + SP(v, p)) * 0.5;
    }
  }
  if (RF[p] && !RF[hap] && !c.jump && B < 35) {
    real x;
    if (c.prevCall == 1 && COL == COLP)
      x = (B < 25 ? 22 : 24) - SP(v, hap);
    else
      x = 25 - GP(v, hap);
    c.maxPts = MAXR(x, SP(v, p) + 2);
    c.guessPts = (c.maxPts + SP(v, p)) * 0.5;
  }
  if (c.jump && !MF[p]) {
    const int level = B / 10;
    const bool set = level >= 2 && level <= 4;
    if (level == 2) c.minPts = 18 - GP(v, hap);
    if (level == 3) c.minPts = 21 - GP(v, hap);
    if (level == 4) c.minPts = 23 - GP(v, hap);
    // A jump to the five level or higher states nothing new when no rule above spoke.
    if (set || c.minPts != -1) {
      c.guessPts = c.minPts + 2;
      if (!RF[hap]) c.maxPts = c.guessPts + 2;
    }
  }
}

// B2: a new call in a quiet or invitational auction; false when it does not apply.
bool points_quiet(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  if (!((c.forcing || !RF[p]) && B > 15 && (!MF[p] || MR[p]) && B < 41)) return false;
  if (B / 10 <= BIDP / 10 && COL != 5 && S(v, hap, COL) >= 4) return true;
  c.minPts = SP(v, p) + 2;
  if (B > 25 && c.forcing) c.minPts = MAXR(c.minPts, 23 - GP(v, hap));
  c.guessPts = MINR(GP(v, p) + 2, MP(v, p) - 1);
  if (COLP == COL && BIDR == 0 && (B == 33 || B == 34)) {
    c.minPts = 21 - GP(v, hap);
    c.guessPts = c.minPts + 2;
    c.maxPts = 24 - SP(v, hap);
  }
  if (BIDP == 15 && c.jump && is_opener(p) && COL == c.firstSuit) c.points(15, 16, -1);
  c.minPts = MINR(c.minPts, MP(v, p) - 1);
  c.usual_losers();
  if (BIDP == 15 && B < 25 && !c.forcing) c.maxPts = c.minPts >= 10 ? 15 : 13;
  if ((v == p || v == hap) && BIDP > 0 && c.forcing && c.jump && B > 25 && B < 35 && COL != c.firstSuit &&
      S(v, hap, COL) < 3)
    c.mfCopy[v] = true;
  return true;
}

// B4 to B8 for the jumps and the game and slam bids; false when none applies.
bool points_high(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  u8 suit = 0;
  if (B < 35 && c.jump && is_suit(COL)) {
    c.minPts = (S(v, hap, COL) < 3 && COL == c.firstSuit) ? 23 - GP(v, hap) : 22 - GP(v, hap);
    if (!c.forcing) c.maxPts = MINR(MP(v, hap), 25 - (SP(v, hap) + GP(v, hap)) * 0.5);
    c.guessPts = c.forcing ? MINR(c.minPts + 2, MP(v, p) - 1) : MINR(c.minPts + 1, c.maxPts - 1);
    c.usual_losers();
    while (MP(v, p) <= c.minPts) c.minPts -= 2;
    return true;
  }
  if ((B == 41 || B == 42) && MF[p] && c.jump && !CUETEST(v, p, B, suit)) {
    c.minPts = MINR(26 - GP(v, hap), MP(v, p) - 1.5);
    c.guessPts = MINR(c.minPts + 2, MP(v, p) - 1);
    c.usual_losers();
    return true;
  }
  if ((B == 41 || B == 42) && !CUETEST(v, p, i16(B + 10), suit)) {
    if (c.forcing) {
      c.minPts = MAXR(SP(v, p) + 3, 5);
      if (c.minPts > 9) c.minPts -= 1;
      while (MP(v, p) <= c.minPts) c.minPts -= 2;
      c.guessPts = MINR(c.minPts + 2, MP(v, p) - 1);
    } else {
      c.maxPts = 25 - (SP(v, hap) + GP(v, hap)) * 0.5;
      c.minPts = SP(v, p);
      if (!RF[p] && BIDR == 0) c.minPts = MINR(SP(v, p) + 2, MP(v, p) - 2);
      c.guessPts = (c.minPts + c.maxPts) * 0.5;
    }
    c.usual_losers();
    return true;
  }
  if ((B == 43 || B == 44) && !CUETEST(v, p, B, suit)) {
    const bool below = FORCE(v, p, i16(B - 10));
    if (c.jump && below) {
      c.maxPts = (MP(v, p) + GP(v, p)) * 0.5;
      c.guessPts = (SP(v, p) + GP(v, p) + c.maxPts) / 3;
    } else if (!c.jump && RF[p] && !c.forcing) {
      c.maxPts = 30 - GP(v, hap);
      c.guessPts = MINR((c.maxPts + SP(v, p)) * 0.5, 30 - c.maxPts);
    }
    if ((c.jump && !below) || (B == BIDP + 10 && BIDR < 10 && !RF[p])) {
      c.minPts = MAXR((SP(v, p) + GP(v, p) + 1) * 0.5, 23 - GP(v, hap));
      c.guessPts = (MP(v, p) + GP(v, p) + c.minPts) / 3;
      c.usual_losers();
    }
    return true;
  }
  if (B >= 15 && !MF[p]) {
    c.maxPts = (SP(v, p) + MP(v, p)) * 0.5;
    c.guessPts = MINR((c.maxPts + SP(v, p) + GP(v, p)) / 3, GP(v, p));
    if (SP(v, p) >= c.guessPts) c.guessPts = SP(v, p) + 1;
    return true;
  }
  return false;
}

// Rules B: the points of a bid by a player who has bid before; the first that applies, then
// the limit C.
void points_later(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  bool applied = true;
  if (REVERSE(v, p, B)) {
    if (MP(v, p) > 17 && SP(v, p) > 10) {
      c.minPts = 16;
      c.guessPts = 17;
    } else {
      c.guessPts = (2 * MP(v, p) + SP(v, p)) / 3;
      c.minPts = (2 * (c.guessPts - 1) + SP(v, p)) / 3;
    }
    c.usual_losers();
    if (is_suit(c.firstSuit) && S(v, p, c.firstSuit) >= 3)
      CORGUESS(v, p, c.firstSuit, 5, -1, -1, -1, -1, -1, c.losers);
    RF[hap] = true;
    if ((v == p || v == hap) && c.minPts + GP(v, hap) > 24) c.mfCopy[v] = true;
  } else if (points_quiet(v, c)) {
  } else if (BIDP == 45 && !RF[p] && GFIT[v][p] < 20) {
    c.minPts = MINR((SP(v, p) + GP(v, p) + 1) * 0.5, MP(v, hap) - 0.8);
    c.guessPts = (MP(v, p) + GP(v, p) + c.minPts) / 3;
    c.usual_losers();
  } else {
    applied = points_high(v, c);
  }
  if (applied && !RF[hap] && B <= 34 && !MF[hap] && (c.maxPts > 27 - GP(v, hap) || c.maxPts < 0))
    c.maxPts = 27 - GP(v, hap);
}

// Rules L: the length of the bid suit; the first that applies.
void lengths(i16 v, SenceCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.bid;
  const int s = COL;
  if (S(v, hap, s) >= 4) {
    i16 m = MINI(i16(8 - S(v, hap, s)), M(v, p, s));
    if ((B == 41 || B == 42) && m == 2 && S(v, p, s) == 2) m = 3;
    c.lengths(m, m, -1);
  } else if (S(v, p, s) >= 4 && M(v, p, s) > S(v, p, s) && GFIT[v][p] < 23) {
    i16 m = (B == 33 || B == 34) ? i16(6) : i16(S(v, p, s) + 1);
    if (S(v, hap, s) < 2 && B > 35 && c.jump) m = MINI(MINI(i16(m + 1), 7), M(v, p, s));
    c.lengths(m, m, 8);
  } else if (c.firstSuit == 1 && s == 1 && S(v, p, 1) == 3) {
    c.lengths(5, 5, 8);
  } else if ((c.firstSuit == 0 || STATUS[p] == 13) && S(v, hap, s) <= 2) {
    c.lengths(5, 5, 8);
  } else if (c.firstBid == 15 && (B == 31 || B == 32) && S(v, hap, s) < 2 && BIDP >= 22 && BIDP <= 24) {
    c.lengths(5, 5, 5);
  } else if (c.firstSuit == 5 && (B == 41 || B == 42) && S(v, hap, s) < 2 && BIDV < 35) {
    c.lengths(5, 5, 6);
  } else if (BIDP == 1 && S(v, hap, s) == 3) {
    if (B > 35 && c.jump)
      c.lengths(5, 5, 8);
    else
      c.lengths(4, 4, 6);
  } else if (STATUS[p] >= 20 && STATUS[p] <= 22 && c.partnerFirst == 21 && c.firstBid == 22 && BIDP == 25 &&
             B < 35) {
    c.lengths(5, 5, 8);
  } else {
    c.lengths(4, -1, 8);
  }
}

// The fit the call shows for viewer v: in the agreed suit of a cue bid or an ace ask, else in
// the suit bid.
void fit(i16 v, const SenceCall& c) {
  const i16 p = c.p;
  u8 suit = 0;
  int fs = COL;
  if (CUETEST(v, p, c.bid, suit))
    fs = suit;
  else if (AZENTEST(v, p, c.bid, suit))
    fs = suit;
  if (!is_suit(fs)) return;
  const int n = S(v, p, fs) + S(v, HAP, fs);
  if (n >= 7) {
    const i16 code = i16(10 * (n - 6) + fs);
    GFIT[v][p] = MAXI(GFIT[v][p], code);
    GFIT[v][HAP] = MAXI(GFIT[v][HAP], code);
  }
}

}  // namespace

void CORLONG(i16 v, i16 p) {
  const i16 first = BIDFIRST(p);
  // Only the calls made so far: the cells after them still hold an older deal's calls.
  bool club = false;
  for (int col = 1; col <= 4 && col <= BIDNUM; ++col) club = club || BD[1][col] == 11;
  const bool d = first == 12 && !club;
  if (!(first == 11 || d)) return;
  for (int s = 3; s <= 4; ++s)
    if (S(v, p, s) > 4) CORLG(v, p, d ? 2 : 1, i16(S(v, p, s) + 1), -1, -1);
}

void CORSENCE(i16 p, i16 bid) {
  SenceCall c;
  c.p = p;
  c.bid = bid;
  c.firstSuit = COLFIRST(p);
  c.firstBid = BIDFIRST(p);
  c.partnerFirst = BIDFIRST(HAP);
  c.prevCall = RONDE > 1 ? call_in(RONDE - 1, p) : i16(-1);
  c.jump = bid - BIDV > 10;
  if (FORCE(HAP, p, bid)) RF[HAP] = true;
  c.mfCopy = MF;
  for (i16 v = 1; v <= 4; ++v) {
    c.forcing = FORCE(v, p, bid);
    if (bid > 10) {
      if (c.firstSuit == 0)
        points_first_suit(v, c);
      else
        points_later(v, c);
    }
    if (is_suit(COL)) lengths(v, c);
    if (bid == 0)
      CORSENCE_PASCORR(v, p, bid, c);
    else if (bid == 1)
      CORSENCE_DOUBLE(v, c);
    else if (bid == 2)
      CORSENCE_REDOUBLE(v, c);
    else if (bid >= 12 && bid <= 34 && bid != 15 && bid != 25)
      CORSENCE_LOWBID(v, c);
    else if (bid == 15 || bid == 25 || (bid >= 35 && bid <= 74))
      CORSENCE_HIGHBID(v, c);
    CORLONG(v, p);
    fit(v, c);
  }
  MF = c.mfCopy;
  u8 suit = 0;
  if (CUETEST(HAP, p, bid, suit)) {
    CUEF[p] = true;
    CUEF[HAP] = true;
  }
  if (AZENTEST(HAP, p, bid, suit)) AZENF[HAP] = true;
  if (STATUS[p] == 0) STATUS[p] = 30;
  const i16 r = STATUS[p];
  if ((r >= 20 && r <= 22 && bid > 0) || r == 30 || r == 31 || r == 13 || r == 15 || r == 16) STATUS[p] = i16(r + 100);
}
