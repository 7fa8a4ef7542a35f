// What the responder's first call shows from 2NT up: the no-trump answers, the
// three-level suits (Stayman and the transfers over 2NT), the games, the
// splinters and cue bids, the ace ask and the slams.
#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corres.h"

namespace {

bool is_minor(int s) { return s == 1 || s == 2; }
bool is_major(int s) { return s == 3 || s == 4; }

void two_nt_shown(const RESPSAY& say) {
  const int P = BIDP, R = BIDR, V = BIDV;
  if (P == 15 && R == 0) {
    say.pts(7, 8, 9, 24);
    say.minors(2, NI, 5);
    say.majors(2, NI, 3);
  } else if (R == 1 && V < 15) {
    // Over a doubled one-level suit opening 2NT is a raise: five clubs, four diamonds (6 - COLP)
    // or three cards of a major. The force is set here because CORRES leaves no-trump out of its
    // new-suit rule.
    const int n = is_minor(COLP) ? 6 - COLP : 3;
    say.guess(COLP, n, n, 8, 10, 11, 13, 20);
    CORRES_FORCE();
  } else {
    say.pts(10, 11, 12, 20);
    for (int t = 1; t <= 4; ++t) say.len(t, 1, NI, 5);
    if (V < 14) say.len(4, 2, NI, 3);
    if (V < 13 && is_minor(COLP)) {
      say.len(3, 2, NI, 3);
      say.len(3 - COLP, 2, NI, NI);
    }
    if (is_major(COLP) && P < 15 && V < COLP + 20) say.len(COLP, 1, 2, 7 - say.pm(COLP));
  }
}

// Three clubs or three diamonds (m): the lines of the two differ only in their figures.
void three_minor_shown(const RESPSAY& say, i16 B, int m) {
  const int P = BIDP, R = BIDR;
  const bool jump = B - BIDV > 10;
  const bool clubs = m == 1;
  if (m == COLP) {
    if (R == 0) {
      // The uncontested raise to three is the weak one, from 4 points; a stronger hand raises to
      // two, which shows nine and forces.
      say.guess(m, clubs ? 5 : 4, 5, 8, 4, 8, 11, 23);
      if (clubs) {
        say.majors(NI, NI, 3);
        say.len(2, NI, NI, 5);
      }
    } else if (jump && R > 10) {
      say.guess(m, clubs ? 5 : 4, 5, 7, 9, 10, 12, 20);
    } else {
      say.guess(m, clubs ? 5 : 4, 5, 7, 8, 9, 12, clubs ? 22 : 23);
    }
  } else if (P == 25 && R == 0) {
    if (clubs) {
      say.pts(3, 5, 14, 25);
      say.minors(NI, NI, 5);
      say.majors(NI, NI, 4);
      STAYF[say.p] = true;
      STAYF[HAP] = true;
    } else {
      TRANSF[HAP] = true;
      say.guess(3, 5, 5, 8, NI, 5, 14, 23);
    }
  } else if (R == 20 + m) {
    say.guess(m, NI, NI, 3, 10, 12, 17, 20);
    CORRES_FORCE();
  } else if (P == 15 && R == 0) {
    say.guess(m, 6, 6, 8, 9, 10, 16, 19);
    say.majors(NI, NI, 4);
    say.len(3 - m, NI, NI, clubs ? 5 : 6);
    CORRES_FORCE();
  } else {
    say.guess(m, 5, clubs ? 6 : 5, 8, clubs ? 10 : 8, 12, 20, 18);
    CORRES_FORCE();
    // After an overcall at the two level or higher the suits nobody has bid are limited too: 1D
    // (2S) 3C leaves just hearts, with at most three cards.
    if (P < 15 && R > 15) {
      for (int t = 1; t <= 4; ++t) {
        if (t == m || t == COLP || t == COLR) continue;
        say.len(t, NI, NI, is_minor(t) ? 4 : 3);
      }
    }
  }
}

void three_major_shown(const RESPSAY& say, i16 B, int s) {
  const int P = BIDP, R = BIDR;
  if (s == COLP) {
    const int m = VIERHOOG ? 4 : 3;
    if (R == 1)
      say.guess(s, m, m, 5, 8, 10, 11, 23);
    else
      say.guess(s, m, m, 5, 8, 11, 13, 21);
  } else if (P == 25 && R == 0) {
    TRANSF[HAP] = true;
    if (B == 33) {
      say.guess(4, 5, 5, 8, NI, 5, 14, 23);
    } else {
      say.guess(1, 4, 4, 6, 4, 7, 14, 22);
      say.len(2, 4, 4, 6);
    }
  } else if (P == 25 && R > 10) {
    say.guess(s, 5, 5, 8, 3, 5, 15, 26);
    CORRES_FORCE();
  } else if (P == 15 && B - R == 10) {
    say.guess(s, NI, NI, 3, 8, 9, 18, 22);
    CORRES_FORCE();
    say.len(7 - s, NI, NI, 4);
    say.minors(2, NI, 4);
  } else if (B == 34 && P == 13 && R == 0) {
    // The splinter: short in spades with a heart fit.
    say.guess(4, NI, 1, 1, 12, 13, 20, 16);
    say.len(3, 3, 4, 6);
    CORRES_GAMEFORCE(say.p);
    CUEF[say.p] = true;
    CUEF[HAP] = true;
    CUETAB[say.p][4] = 1;
  } else {
    say.guess(s, 5, 6, 8, 11, 14, 22, 17);
    CORRES_FORCE();
  }
}

void three_nt_shown(const RESPSAY& say) {
  const int P = BIDP;
  if (P == 15) {
    for (int t = 1; t <= 4; ++t) say.guess(t, 1, NI, 5, 9, 10, 14, 23);
  } else if (P == 25) {
    for (int t = 1; t <= 4; ++t) say.guess(t, 1, NI, 5, 3, 5, 10, 26);
  } else if (P == 13 || P == 14) {
    if (BIDR == 0) {
      const int m = VIERHOOG ? 4 : 3;
      for (int t = 1; t <= 4; ++t) say.len(t, 2, NI, 5);
      say.guess(COLP, m, m, 6, 13, 14, NI, 19);
      // The new-suit rule in CORRES does not cover no-trump, so this raise, thirteen points or
      // more with three trumps, or four with VIERHOOG set, has to force the opener itself.
      CORRES_FORCE();
    } else {
      say.minors(2, NI, 6);
      say.len(COLP, 1, NI, 3);
      say.guess(7 - COLP, 2, NI, 3, 11, 13, 17, 19);
    }
  } else if (P < 13) {
    say.minors(2, NI, 5);
    say.majors(2, NI, 3);
    say.pts(13, 14, 17, 19);
  }
}

// A cue bid or splinter agrees partner's suit and forces to game.
void agree_by_cue(const RESPSAY& say) {
  say.guess(COLP, 8 - say.pm(COLP), 4, 5, 12, 14, 17, 17);
  CORRES_GAMEFORCE(say.p);
  CUEF[say.p] = true;
  CUEF[HAP] = true;
  // The same code that fit() builds for CORSENCE, ten times the cards above six plus the suit: an
  // eight-card spade fit is 10 * 2 + 4 = 24. Both partners get it in this viewer's table.
  GFIT[say.v][say.p] = i16(COLP + 20);
  GFIT[say.v][HAP] = i16(COLP + 20);
}

void high_minor_shown(const RESPSAY& say, i16 B, int s) {
  const int R = BIDR;
  u8 agreed = 0;
  // A cue agrees partner's suit, so a no-trump opening gives it none to agree.
  if (R < 10 && s == COLP) {
    // With no overcall, 1D to 4D is a distance of 30 and forces to game, while 3D to 4D is exactly
    // 10, a limited raise that may rest on two cards.
    if (B - BIDV > 10) {
      say.guess(s, 4, 5, 7, 9, 12, 17, 17);
      CORRES_GAMEFORCE(say.p);
    } else {
      say.guess(s, 2, 3, 5, 7, 9, 13, 21);
    }
  } else if (CORRES_IS_SUIT(COLP) && CUETEST(say.v, say.p, B, agreed)) {
    if (BIDV < 15) {
      say.len(s, NI, 1, 1);
    } else if (say.v == HAP) {
      // CUETAB is kept per responder and not per viewer, so it is written in just one of the four
      // passes, the opener's. A 42 cue marks diamonds 1 and the passed-over clubs -10, unless
      // clubs are partner's suit.
      CUETAB[say.p][s] = 1;
      for (int t = 1; t < s; ++t)
        if (t != COLP) CUETAB[say.p][t] = -10;
    }
    agree_by_cue(say);
  } else if (say.pm(s) > 2 && R >= s + 30) {
    // The least support is what makes eight cards, but no fewer than two: a shown length of 4
    // gives 4, guess 5 and at most 7; a shown 7 would give 1 and is raised to 2.
    const int m = MAXI(i16(8 - say.pm(s)), 2);
    say.guess(s, m, m + 1, m + 3, 6, 8, 12, 22);
  } else {
    say.guess(s, 5, 5, 7, 8, 10, 17, 20);
    if (B < 50 && say.pm(s) < 3) CORRES_FORCE();
  }
}

void major_game_shown(const RESPSAY& say, i16 B, int s) {
  const int P = BIDP;
  u8 agreed = 0;
  if (s == COLP) {
    if (P < 15)
      say.guess(s, 4, 4, 6, 9, 11, 13, 20);
    else
      say.guess(s, 3, 3, 5, 8, 10, 16, 20);
  } else if (B == 43 && P < 15 && CUETEST(say.v, say.p, B, agreed)) {
    say.len(3, NI, 1, 1);
    agree_by_cue(say);
  } else if (P == 15 || P == 25) {
    say.guess(s, 5, 6, 8, 7, 9, 14, 20);
  } else if (BIDV < 33) {
    // Four of a new major with the bidding still below 3H, such as 1C to 4S, is read as shortness;
    // from 3H on it is a suit of five or more cards.
    say.guess(s, NI, 1, 1, 12, 14, 19, 17);
  } else {
    say.guess(s, 5, 6, 8, 11, 14, 22, 17);
  }
}

void slam_shown(const RESPSAY& say, i16 B, int s) {
  if (say.pm(s) < 3) {
    // Partner has shown fewer than three cards, so the suit must stand alone: ten cards for a
    // jump, nine otherwise.
    if (B - BIDV > 10)
      say.guess(s, 10, 10, 13, 8, 11, 20, 3);
    else
      say.guess(s, 9, 10, 13, 7, 11, 20, 10);
  } else {
    say.guess(s, 4, 5, 9, 13, 17, 24, 12);
  }
}

}  // namespace

void CORRES_HIGH(const RESPSAY& say, i16 B) {
  const int s = COL;
  u8 agreed = 0;
  if (B == 25) {
    two_nt_shown(say);
  } else if (B == 31 || B == 32) {
    three_minor_shown(say, B, s);
  } else if (B == 33 || B == 34) {
    three_major_shown(say, B, s);
  } else if (B == 35) {
    three_nt_shown(say);
  } else if (B == 41 || B == 42 || B == 51 || B == 52) {
    high_minor_shown(say, B, s);
  } else if (B == 43 || B == 44) {
    major_game_shown(say, B, s);
  } else if (B == 45) {
    // The test takes the opener's view whichever viewer is being served. It fills in agreed, which
    // must be a suit before it can index a length. A 4NT that fails the test states nothing.
    if (AZENTEST(HAP, say.p, B, agreed) && CORRES_IS_SUIT(agreed)) {
      AZENF[HAP] = true;
      say.guess(agreed, 8 - say.pm(agreed), NI, NI, 12, 14, 17, 17);
    }
  } else if ((B >= 61 && B <= 64) || (B >= 71 && B <= 74)) {
    slam_shown(say, B, s);
  }
}
