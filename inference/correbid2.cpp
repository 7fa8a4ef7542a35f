// What a bid of the opener's rebid shows, by its code, in the viewer's picture:
// lengths, points, stoppers and the forcing and game-forcing flags it sets.
#include "bidding/bidtool.h"
#include "game/tools.h"
#include "inference/correbid.h"
#include "inference/corlgpt.h"

namespace {

// The viewer's picture of a player: least and likeliest length; least, likeliest, greatest points.
i16 S(const REBIDREAD& c, int q, int s) { return SGLG[c.v][q][s]; }
i16 G(const REBIDREAD& c, int q, int s) { return GLG[c.v][q][s]; }
real SP(const REBIDREAD& c, int q) { return SGPTS[c.v][q]; }
real GP(const REBIDREAD& c, int q) { return GPTS[c.v][q]; }
real MP(const REBIDREAD& c, int q) { return MGPTS[c.v][q]; }

// The three lengths are least, likeliest and greatest, and -1 leaves one unstated. The casts let
// callers compute in int.
void lg(const REBIDREAD& c, int s, int a, int b, int m) { CORLG(c.v, c.p, i16(s), i16(a), i16(b), i16(m)); }
// After the lengths, x, y and z are the least, likeliest and greatest points and w is the losers.
void guess(const REBIDREAD& c, int s, int a, int b, int m, real x, real y, real z, real w) {
  CORGUESS(c.v, c.p, i16(s), i16(a), i16(b), i16(m), x, y, z, w);
}
void pt(const REBIDREAD& c, real x, real y, real z, real w) { CORPT(c.v, c.p, x, y, z, w); }

// At most n cards in every suit but the one named.
void others_at_most(const REBIDREAD& c, int except, int n) {
  for (int s = 1; s <= 4; ++s)
    if (s != except) lg(c, s, -1, -1, n);
}

// The length of the bid suit after a 2C opening: the partner's support tells more.
void long_after_2c(const REBIDREAD& c) {
  // With three cards known opposite, 9 - 3 = 6 are shown, and five opposite need only 4. Without
  // such support the suit must stand alone.
  if (S(c, HAP, c.col) < 3)
    lg(c, c.col, 6, 7, 9);
  else
    lg(c, c.col, 9 - S(c, HAP, c.col), -1, -1);
}

// Writes the copy, not MF: a direct write would change the MF tests for the viewers still to come.
void game_force(REBIDREAD& c) { c.mfCopy[c.p] = c.mfCopy[HAP] = true; }

void CORREBID_1MAJOR(const REBIDREAD& c) {
  lg(c, c.col, 4, 4, 5);
  if (BIDP > 0) RF[HAP] = true;
  if (c.B == 13) lg(c, 4, -1, -1, 4);
  if (c.B == 14) {
    // Hearts could still be bid below 13, so going past them to 14 denies four. Once 13 is taken,
    // that conclusion holds no longer.
    if (BIDV < 13)
      lg(c, 3, -1, -1, 3);
    else if (BIDP == 13 && c.opening == 11 && BIDR < 10 && BIDL < 10)
      lg(c, 3, -1, -1, 4);
  }
  if (c.opening == 11) lg(c, 2, -1, -1, 4);
}

void CORREBID_1NT(const REBIDREAD& c) {
  if (BIDP > 0) {
    // Opposite a partner who bid, no-trump is a minimum of 11 to 15; opposite a silent one, the
    // branch below asks for 14 to 19.
    guess(c, c.openingSuit, -1, -1, 6, 11, 12, 15, 22);
    for (int s = 1; s <= 4; ++s)
      if (s != c.openingSuit && s != COLP) lg(c, s, 2, -1, 4);
    if (COLP > 2)
      lg(c, COLP, 1, -1, 3);
    else
      lg(c, 2, 1, -1, 4);
    if (BIDV <= 13) lg(c, 4, -1, -1, 3);
    if (BIDV == 12) lg(c, 3, -1, -1, 3);
  } else {
    guess(c, c.openingSuit, -1, -1, 6, 14, 17, 19, 18);
    // Suits above the last one bid were still available at the one level, so each is held to three
    // cards: after 12 these are 3 and 4.
    for (int s = COLV + 1; s <= 4; ++s) lg(c, s, -1, -1, 3);
  }
}

void CORREBID_2NT(const REBIDREAD& c) {
  const int os = c.openingSuit;
  if (c.opening == 21 || c.opening == 22) {
    if (c.opening == 21)
      guess(c, 1, 2, 3, 4, 23, 23, 24, 16);
    else
      guess(c, 1, 2, 3, 4, 25, 25, 26, 14);
    lg(c, 2, 2, -1, 4);
    CORGHIGH(c.v, c.p, 1, -1, 4);
    return;
  }
  if (c.opening < 13 && 14 < BIDV && BIDV < 23) {
    CORGHIGH(c.v, c.p, 1, -1, 4);
    lg(c, os, -1, -1, 6);
    // 3 - os is the other minor, 1 and 2 changing places; the same trick with 7 serves the majors.
    lg(c, 3 - os, -1, -1, 4);
  }
  if (c.opening == 11 && BIDP < 15 && BIDR == 0) lg(c, 1, 4, -1, 6);
  if (c.opening < 13 && (BIDP == 23 || BIDP == 24)) {
    lg(c, os, -1, -1, 5);
    lg(c, 3 - os, -1, -1, 4);
    lg(c, COLP, -1, -1, 3);
    lg(c, 7 - COLP, -1, -1, 4);
  }
  if (c.opening == 12) {
    lg(c, 1, 1, -1, 4);
    lg(c, 2, -1, -1, 6);
    // Stoppers the partner lacks in the opponents' long suits.
    if (c.v == HAP && (BIDL > 0 || BIDR > 0)) {
      for (int s = 1; s <= 4; ++s)
        if ((S(c, BIDHL, s) > 3 || S(c, BIDHR, s) > 3) && STOPS[HAP][s] == 0 && S(c, HAP, s) < 3) STOPS[c.p][s] = 2;
    }
  }
  if (c.opening == 13 || c.opening == 14) {
    lg(c, os, -1, -1, 6);
    if (c.opening == 14) lg(c, 3, 2, -1, 3);
    if ((BIDP == 14 || BIDP == 15) && BIDR < 10) {
      CORGLOW(c.v, c.p, 2, -1, 4);
      // 17 - opening names the other major: 13 gives 4 and 14 gives 3.
      if (BIDP == 15)
        lg(c, 17 - c.opening, 2, -1, 4);
      else
        lg(c, 4, 1, -1, 3);
    }
    if ((BIDP == 21 || BIDP == 22) && BIDR < 10) {
      lg(c, 3 - COLP, 2, -1, 4);
      lg(c, COLP, 1, -1, 4);
      if (c.opening == 13) lg(c, 4, -1, -1, 4);
    }
  }
  // The strength depends on how the bid was reached: a jump or a silent partner means 17.5 to 20,
  // partner's 15 means 15 to 17, a contested minor raise 16 to 19, and anything else a minimum of
  // 12 to 14.
  if (BIDV < 15 || BIDP == 0) {
    pt(c, 17.5, 18, 20, 17);
    for (int s = 1; s <= 4; ++s) {
      // Only an entry of 0 is raised to 1, so a stopper already marked 2 is kept.
      if (STOPS[c.p][s] == 0) STOPS[c.p][s] = 1;
      if (S(c, c.p, s) + S(c, HAP, s) < 3)
        lg(c, s, 2, -1, s >= 3 ? 4 : 5);
      else if (S(c, c.p, s) == 0)
        lg(c, s, 1, -1, 4);
    }
    if (c.opening < 13) lg(c, os, -1, -1, 5);
  } else if (BIDP == 15) {
    pt(c, 15, 16, 17, 20);
  } else if ((BIDP == 21 || BIDP == 22) && COLP == os && BIDL > 0) {
    pt(c, 16, 17, 19, 18);
    for (int s = 1; s <= 4; ++s)
      if (STOPS[c.p][s] == 0) STOPS[c.p][s] = 1;
  } else {
    pt(c, 12, 13, 14, 22);
  }
  if ((BIDP == 12 || BIDP == 13) && BIDR == 0) lg(c, 4, 1, -1, 3);
  if (BIDP == 12 && BIDR == 0) lg(c, 3, 1, -1, 3);
}

void CORREBID_3NT(const REBIDREAD& c) {
  if (c.opening == 21) {
    // Without a jump this is the 23 to 24 hand that had no room for 25; as a jump it shows 27 or
    // more.
    if (BIDV >= 25) {
      guess(c, 1, 2, 3, 5, 23, 23, 24, 16);
      CORGLOW(c.v, c.p, 2, 3, 5);
      CORGHIGH(c.v, c.p, 2, 3, 5);
    } else {
      pt(c, 27, 27, 29, 14);
      CORGHIGH(c.v, c.p, 2, 3, 4);
    }
  } else if (c.opening == 22) {
    guess(c, 1, 2, 3, 4, 25, 25, 26, 14);
  } else {
    // The points that make game with what the partner has shown.
    const real x = MAXR(SP(c, HAP) + 1, 7);
    // If partner has shown 10, x is 11 and the range is 13, 14, 17. The floor of 7 keeps a weak
    // partner from pushing the least above 17.
    pt(c, 24 - x, 25 - x, 28 - x, 17);
    if (c.opening == 13 || c.opening == 14) {
      lg(c, c.openingSuit, -1, -1, 6);
      CORGLOW(c.v, c.p, -1, -1, 4);
    }
    for (int s = 3; s <= 4; ++s) {
      // A major with eight cards between the hands would not be left for no-trump, so partner's
      // five leave at most two here. Three or fewer opposite give no useful limit and are skipped.
      const int y = 7 - S(c, HAP, s);
      if (y < 4) lg(c, s, 1, -1, y);
    }
  }
}

void CORREBID_2SUIT(REBIDREAD& c) {
  const int col = c.col, os = c.openingSuit;
  // The first matching branch wins, and later ones lean on that: the reverse test further down,
  // for example, no longer meets a raise of partner's suit.
  if (c.opening == 21 || c.opening == 22) {
    lg(c, col, 5, 5, 8);
    RF[HAP] = true;
    if (c.opening == 21) others_at_most(c, col, 4);
  } else if (os == COLP && SP(c, HAP) > 8.5 && (c.opening == 11 || c.opening == 12) && BIDR > 10) {
    guess(c, col, 4, 4, 4, 11, 12, 18, 20);
  } else if (col == COLP) {
    // In spades the raise is measured against partner's length, so five opposite need only three
    // here; the other suits are taken as four cards.
    if (col == 4)
      guess(c, col, 8 - S(c, HAP, 4), -1, 5, 11, 12, 15, 21);
    else
      guess(c, col, 4, 4, 5, 11, 12, 15, 21);
  } else if (col > os && c.opening < 15 && BIDP != 1 && !MF[c.p] && BIDP <= os + 20) {
    RF[HAP] = true;
    // With three cards known opposite, the higher new suit may be bid with less: the least drops
    // from 15 to 13 and the losers rise from 17 to 19.
    if (S(c, HAP, col) < 3)
      guess(c, col, 4, 4, 5, 15, 16, 20, 17);
    else
      guess(c, col, 4, 4, 5, 13, 15, 20, 19);
    if (S(c, c.p, os) <= 4 && S(c, HAP, os) < 3) lg(c, os, 5, 5, 7);
    // After partner's 13 a bid of 14 was still possible, so going on to 22 denies four spades.
    if (c.B == 22 && BIDP == 13 && BIDR < 10) lg(c, 4, -1, -1, 3);
    if (c.B == 23 && BIDP == 14 && BIDR < 10) lg(c, 2, -1, -1, 3);
  } else if (c.opening == 12 && c.B == 21) {
    guess(c, 1, 4, 4, 5, 11, 12, 16, 20);
    lg(c, 2, 5, 5, -1);
    if (BIDV < 14) lg(c, 4, -1, -1, 3);
    if (S(c, HAP, 3) >= 4) lg(c, 3, -1, -1, 3);
  } else if (col == os && col <= 2) {
    // Spades could have been shown at the one level, so they are limited to three, unless an
    // opponent's shown length explains the silence.
    if (BIDP >= 11 && BIDP <= 13 && BIDV < 14 && S(c, BIDHL, 4) < 3 && S(c, BIDHR, 4) < 3) lg(c, 4, -1, -1, 3);
    if (BIDP == 0)
      guess(c, col, 5, 5, 7, 13, 14, 17, 19);
    else
      guess(c, col, 5, 5, 7, 11, 12, 16, 21);
    if (BIDP == 1 && BIDL == 21 && BIDV < 22 && col == 2) {
      CORGHIGH(c.v, c.p, -1, -1, 3);
    } else if (BIDP == 1 && BIDL == 12 && BIDV < 21 && col == 1) {
      CORGHIGH(c.v, c.p, -1, -1, 3);
    } else if (c.B == 22 && BIDP > 10 && BIDV < 21) {
      lg(c, 1, -1, -1, 4);
      CORGHIGH(c.v, c.p, -1, -1, 4);
    }
  } else if (col == os) {
    // With partner silent, repeating the major takes a six-card suit and more points; otherwise
    // five cards will do.
    if (BIDP == 0) {
      guess(c, col, 6, 6, 7, 12, 14, 17, 19);
    } else if (BIDP == 1 && BIDL == 14) {
      guess(c, 1, -1, -1, 3, 11, 12, 15, 22);
      lg(c, 2, -1, -1, 3);
      lg(c, col, 5, 6, 7);
    } else {
      guess(c, col, 5, 6, 7, 11, 12, 15, 22);
      if (c.B == 24 && BIDR + BIDL == 0 && COLP != 3) lg(c, 3, -1, -1, 3);
    }
  } else if (col < os && BIDP > 20 && BIDR == 0 && BIDL == 0) {
    guess(c, col, 4, 4, 5, 11, 12, 17, 20);
    RF[HAP] = true;
  } else if ((c.B == 23 || c.B == 24) && BIDP == 1 && G(c, HAP, col) > 3 && c.opening < 15) {
    guess(c, col, 4, 4, 5, 12, 13, 15, 22);
  } else if (c.opening == 15 && (c.B == 21 || c.B == 22) && BIDP == 0) {
    lg(c, col, 5, 5, -1);
  } else {
    if (col < os && VIERHOOG && c.opening < 15 && BIDP != 1 && !MF[c.p] && COLP != os) lg(c, os, 5, 5, -1);
    guess(c, col, 4, 4, 5, 11, 12, 17, 20);
  }
}

void CORREBID_3SUIT(REBIDREAD& c) {
  const int col = c.col, os = c.openingSuit;
  const i16 p = c.p;
  if (c.opening == 21) {
    lg(c, col, 5, 6, 8);
    RF[HAP] = true;
    if (c.jump) game_force(c);
  } else if (c.opening == 22) {
    lg(c, col, 5, 5, 8);
  } else if (S(c, HAP, col) >= 4 && col != os) {
    if ((c.opening == 11 || c.opening == 12) && col >= 3) lg(c, 7 - col, -1, -1, 4);
    if (c.jump) {
      guess(c, col, 4, 4, 5, 15, 17, 21, 17);
      if (col == 2 && c.opening == 11) lg(c, 1, 4, 4, 5);
    } else {
      // Counts up to eight with a floor: five hearts opposite give 3, and six spades opposite give
      // 2, since only spades have the lower floor.
      const int m = col == 4 ? MAXI(i16(8 - S(c, HAP, 4)), 2) : MAXI(i16(8 - S(c, HAP, col)), 3);
      // A forced raise promises little and gets fixed limits. A free one is measured against the
      // picture so far, adding 2 to the least and 2 or 3 to the guess.
      if (RF[p])
        guess(c, col, m, m, 5, 11, 13, 15, -1);
      else
        guess(c, col, m, m, 5, SP(c, p) + 2, GP(c, p) >= 14 ? GP(c, p) + 2 : GP(c, p) + 3, -1, -1);
    }
  } else if (col == os && os != COLP && c.opening < 15) {
    if (c.B - BIDP < 10 && !MF[p]) {
      c.maxPts = 14;
      if (BIDP == 25 && BIDR < 10 && col <= 2) {
        c.maxPts = 12;
        c.guessPts = 11;
      }
    }
    // With codes 31 to 34 these tests leave just one pair, 33 over partner's 24. The narrow range
    // replaces the cap of 14 set above.
    if (c.B - BIDP < 10 && !MF[p] && !RF[p] && c.B > 32 && BIDP < 25 && BIDV == BIDP) {
      c.minPts = 13;
      c.guessPts = 14;
      c.maxPts = 15;
      c.losers = 18;
    }
    guess(c, col, 6, 6, 8, c.minPts, c.guessPts, c.maxPts, c.losers);
    if (SP(c, HAP) > 8 && c.jump) game_force(c);
    if (c.B == 34 && c.jump) lg(c, 3, -1, -1, 3);
    if (c.B > 32 && c.jump) CORGLOW(c.v, p, -1, -1, 4);
  } else if (c.B - BIDP > 10 && BIDR == 0) {
    const int k = (BIDP > 15 && c.opening < 15) ? 5 : 4;
    guess(c, col, k, 5, 6, c.minPts, c.guessPts, c.maxPts, 15);
    lg(c, os, 5, 5, 8);
    if ((BIDP == 13 || BIDP == 14) && c.B < 33) lg(c, COLP, -1, -1, 3);
    if (BIDP > 0 && c.opening < 15) game_force(c);
  } else if (col == os && c.B - BIDV < 10 && GFIT[c.v][p] < 20) {
    guess(c, col, 5, 6, 8, c.minPts, c.guessPts, c.maxPts, c.losers);
  } else if (col == COLP && col == os) {
    if (RF[p])
      guess(c, col, 5, 5, 7, -1, -1, 15, -1);
    else
      guess(c, col, 5, 5, 7, 14, 15, 17, GLS[c.v][p] - 2);
  } else if (c.opening == 15 && BIDP == 25 && c.B < 33) {
    lg(c, col, 5, 5, 5);
  } else if (col != os && col != COLP) {
    if (os != 5) {
      // Reaching for game needs about 24 points together: a partner guessed at 10 gives 14 and 16
      // here, and 40 - 24 = 16 losers.
      c.minPts = 24 - GP(c, HAP);
      c.guessPts = c.minPts + 2;
      c.losers = 40 - 1.5 * c.guessPts;
    }
    guess(c, col, 4, 4, 5, c.minPts, c.guessPts, c.maxPts, c.losers);
    if (c.opening < 15) {
      if (BIDP > 15 && BIDL == 0) game_force(c);
      lg(c, os, 5, 5, -1);
      if (BIDP == 23 || BIDP == 24) lg(c, COLP, -1, -1, 2);
    }
  } else {
    guess(c, col, 4, 4, 5, c.minPts, c.guessPts, c.maxPts, c.losers);
  }
  // Stands outside the chain so that it is added whichever branch was taken.
  if (c.opening == 12 && c.B == 31) lg(c, 2, 5, 5, -1);
}

void CORREBID_4MINOR(const REBIDREAD& c) {
  const int col = c.col, os = c.openingSuit;
  if (col == os && S(c, c.p, os) > 2 && S(c, HAP, col) <= 3) {
    if (c.opening < 15) {
      // Five cards are enough when the suit is repeated without a jump; a jump asks for six. The
      // points are those CORREBID_STRENGTH left in c.
      if (c.B - BIDV < 10)
        guess(c, col, 5, 6, -1, c.minPts, c.guessPts, c.maxPts, -1);
      else if (c.jump)
        guess(c, col, 6, 6, -1, c.minPts, c.guessPts, c.maxPts, -1);
    }
    return;
  }
  int k = 4;
  if (c.opening == 21 || c.opening == 22)
    k = 6;
  else if (S(c, c.p, col) > 2 || S(c, HAP, col) > 2)
    k = MAXI(i16(8 - S(c, HAP, col)), 6);
  guess(c, col, k, -1, -1, c.minPts, c.guessPts, c.maxPts, -1);
  if (c.opening == 12 && col == 1) lg(c, 2, 5, 5, -1);
}

void CORREBID_4MAJOR(const REBIDREAD& c) {
  const int col = c.col, os = c.openingSuit;
  if (col == os && os == COLP) {
    if (BIDP < 30 && c.jump)
      pt(c, 15, 17, 21, 16);
    else
      pt(c, 13, 14, 19, 19);
  } else if (c.opening == 21 && c.B - BIDV < 10) {
    lg(c, col, 5, 6, 8);
  } else if (MF[c.p] && BIDP == col + 20 && BIDR < col + 30 && c.opening < 15) {
    // Completes eight cards in the suit partner raised to the two level. With the game force
    // already on, going straight to game shows only 11 to 14.
    const int m = 8 - S(c, HAP, col);
    guess(c, col, m, m, -1, 11, 12, 14, -1);
  } else if (BIDP == 35 && col == os && c.opening < 15 && BIDL == 0) {
    pt(c, -1, -1, 14, -1);
  } else {
    guess(c, col, 4, -1, -1, c.minPts, c.guessPts, c.maxPts, -1);
  }
}

void CORREBID_4NT(const REBIDREAD& c) {
  u8 t = 0;
  // When AZENTEST accepts the bid, t holds the suit it is based on. The least is 29 minus
  // partner's guess, so 12 opposite means 17 here, likeliest 19.
  if (AZENTEST(c.v, c.p, 45, t)) {
    AZENF[HAP] = true;
    const int m = 8 - S(c, HAP, t);
    const real x = 29 - GP(c, HAP);
    guess(c, t, m, m, -1, x, x + 2, -1, 17);
  } else if (BIDV == 44 && BIDP < BIDV) {
    guess(c, 4, -1, -1, 2, c.minPts, c.guessPts, c.maxPts, c.losers);
    lg(c, 3, 3, -1, -1);
    RF[HAP] = true;
  } else {
    // The last reading states no length and passes on the estimates as they are; any still at -1
    // say nothing.
    pt(c, c.minPts, c.guessPts, c.maxPts, -1);
  }
}

void CORREBID_5SUIT(REBIDREAD& c) {
  const int col = c.col, os = c.openingSuit;
  const int partner = S(c, HAP, col);
  if (c.opening == 21) {
    long_after_2c(c);
  } else if (c.opening == 25 && c.B - BIDP == 10 && c.B < 53 && BIDR == 0 && partner > 4) {
    lg(c, col, -1, 3, 4);
  } else if (col < os && partner < 3) {
    if (c.opening < 15) {
      guess(c, col, 5, 5, 6, 14, 16, 19, 15);
      if (os == 2) lg(c, 2, 5, 5, -1);
    } else {
      guess(c, col, 5, 5, 6, -1, -1, -1, 13);
    }
  } else if (c.B < 53 && c.B - c.opening == 40) {
    // The opened suit is repeated at the five level, 51 - 11 = 40. Without three cards opposite it
    // needs six or more, otherwise five.
    if (partner < 3)
      guess(c, col, 6, 7, 8, 14, 16, 20, 13);
    else
      guess(c, col, 5, 5, 7, 14, 16, 19, 15);
  } else if (c.B < 53 && partner > 3) {
    // Works out its own strength, as other_suit_points does: 12 to 18 points give 16, 14 and 17
    // losers. These overwrite the estimates in c.
    c.guessPts = (2 * MP(c, c.p) + SP(c, c.p)) / 3;
    c.minPts = (c.guessPts + SP(c, c.p)) * 0.5;
    c.losers = 41 - 1.5 * c.guessPts;
    if (S(c, c.p, col) < 3) lg(c, col, 8 - partner, -1, -1);
    pt(c, c.minPts, c.guessPts, -1, c.losers);
  }
}

}  // namespace

void CORREBID_BID(REBIDREAD& c) {
  // A code outside the ranges, such as 55, states nothing. At the six level only a 21 opener is
  // read, and only within two levels of the last bid: 61 over 41 counts, 61 over 35 does not.
  const i16 B = c.B;
  if (B == 13 || B == 14)
    CORREBID_1MAJOR(c);
  else if (B == 15)
    CORREBID_1NT(c);
  else if (B >= 21 && B <= 24)
    CORREBID_2SUIT(c);
  else if (B == 25)
    CORREBID_2NT(c);
  else if (B >= 31 && B <= 34)
    CORREBID_3SUIT(c);
  else if (B == 35)
    CORREBID_3NT(c);
  else if (B == 41 || B == 42)
    CORREBID_4MINOR(c);
  else if (B == 43 || B == 44)
    CORREBID_4MAJOR(c);
  else if (B == 45)
    CORREBID_4NT(c);
  else if (B >= 51 && B <= 54)
    CORREBID_5SUIT(c);
  else if (B >= 61 && B <= 64 && c.opening == 21 && B - BIDV < 21)
    long_after_2c(c);
}
