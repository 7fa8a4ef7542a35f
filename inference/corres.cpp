// What the responder's first call shows: the forcing flags it sets, every
// viewer's picture of the responder after a pass, a double or redouble, a
// response up to the two level, and the responder's role.
#include "inference/corres.h"

#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"

void RESPSAY::guess(int t, int minL, int gL, int maxL, real minP, real gP, real maxP, real los) const {
  CORGUESS(v, p, i16(t), i16(minL), i16(gL), i16(maxL), minP, gP, maxP, los);
}
void RESPSAY::len(int t, int minL, int gL, int maxL) const { CORLG(v, p, i16(t), i16(minL), i16(gL), i16(maxL)); }
void RESPSAY::pts(real minP, real gP, real maxP, real los) const { CORPT(v, p, minP, gP, maxP, los); }
void RESPSAY::majors(int minL, int gL, int maxL) const { CORGHIGH(v, p, i16(minL), i16(gL), i16(maxL)); }
void RESPSAY::minors(int minL, int gL, int maxL) const { CORGLOW(v, p, i16(minL), i16(gL), i16(maxL)); }
int RESPSAY::pm(int t) const { return SGLG[v][HAP][t]; }

// Marks the opener, HAP, as forced. It can only set the flag, so repeating the call for each
// viewer changes nothing, and a force that one viewer's reading produces holds for the whole
// table.
void CORRES_FORCE() { RF[HAP] = true; }
void CORRES_GAMEFORCE(i16 p) {
  MF[p] = true;
  MF[HAP] = true;
}

bool CORRES_IS_SUIT(int s) { return s >= 1 && s <= 4; }

namespace {

bool is_minor(int s) { return s == 1 || s == 2; }
bool is_major(int s) { return s == 3 || s == 4; }

// The next suit after `from` in the cycle clubs .. spades, passing over `skip`.
int next_suit(int from, int skip) {
  // From 4 the modulo wraps to 1. With from 3 and skip 4 the first step lands on 4, which is
  // skipped, so 1 comes back; calling again from 1 gives 2.
  int t = from % 4 + 1;
  if (t == skip) t = t % 4 + 1;
  return t;
}

// Over partner's strong 2C.
void over_2c(const RESPSAY& say, i16 B, int s) {
  if (B != 1) CORRES_FORCE();
  if (B != 22) CORRES_GAMEFORCE(say.p);
  if (B > 22) {
    if (is_minor(s)) {
      say.guess(s, 6, 6, 8, 7, 8, 17, 22);
    } else if (is_major(s)) {
      say.guess(s, 5, 6, 8, 4, 7, 17, 22);
    } else if (B == 25) {
      say.pts(5, 7, 15, 24);
      say.majors(NI, NI, 4);
      say.minors(NI, NI, 5);
    }
  } else if (B == 22) {
    say.pts(NI, 3, 14, 27);
  } else if (B == 1) {
    if (COLV == 5) {
      say.pts(4, 6, 9, 26);
    } else if (BIDV >= 44) {
      say.guess(COLV, 3, 4, 5, 3, 6, 10, 27);
    } else {
      CORRES_FORCE();
      say.guess(COLV, NI, NI, 3, 4, 6, 9, 25);
      if (is_minor(COLV)) {
        say.majors(3, 4, 5);
        say.len(3 - COLV, 3, 4, 5);
      } else {
        say.len(7 - COLV, 4, 4, 5);
        say.minors(3, NI, 5);
      }
    }
  }
}

void pass_shown(const RESPSAY& say) {
  // A pass caps the points at 13 over a three-level suit opening, at 4 over 2NT or over 2D without
  // an overcall, and at 7 otherwise. A preempt can be passed with fair values, while a strong
  // opening needs little for an answer.
  const int P = BIDP;
  if (P >= 31 && P <= 34)
    say.guess(COLP, NI, NI, 4, NI, 7, 13, 26);
  else if (P == 25 || (P == 22 && BIDR < 10))
    say.pts(NI, 2, 4, 28);
  else
    say.guess(COLP, NI, NI, 5, NI, 4, 7, 28);
  for (int t = 1; t <= 4; ++t)
    if (t != COLP) say.len(t, NI, NI, 7);
}

void double_shown(const RESPSAY& say) {
  const int R = BIDR;
  if (R < 44 && COLR != 5 && COLP != 5) {
    say.guess(COLR, NI, 1, 3, 7, 10, 19, 24);
    // Both steps start from partner's suit and pass over the doubled one, so they land on the two
    // unbid suits. After 1H (1S), COLP 3 and COLR 4 give t1 = 1 and t2 = 2, each shown with four
    // to six cards.
    const int t1 = next_suit(COLP, COLR);
    const int t2 = next_suit(t1, COLR);
    say.len(t1, 4, 4, 6);
    say.len(t2, 4, 4, 6);
    say.len(COLP, NI, NI, 4);
    CORRES_FORCE();
  } else if (BIDP == 15) {
    say.pts(6, 8, 16, 24);
    if (CORRES_IS_SUIT(COLR)) say.len(COLR, 3, 4, NI);
  } else if (R == 15) {
    say.pts(9, 10, 16, 22);
    say.minors(NI, NI, 7);
    say.majors(NI, NI, 6);
  } else if (R == 25) {
    say.pts(7, 8, 16, 24);
    say.minors(NI, NI, 7);
    say.majors(NI, NI, 7);
  }
}

void redouble_shown(const RESPSAY& say) {
  if (BIDP < 13) say.len(COLP, 4, NI, NI);
  if (BIDP < 15) say.pts(12, 13, NI, 22);
  if (BIDP == 15) say.pts(7, 8, 12, 25);
}

void one_major_shown(const RESPSAY& say, i16 B, int s) {
  const int P = BIDP, R = BIDR;
  CORRES_FORCE();
  const int m = (P == 13 && R == 1) ? 5 : 4;
  if (R < 10)
    say.guess(s, m, m, 7, 5, 7, 18, 24);
  else if (R > 12)
    say.guess(s, 5, 5, 7, 5, 7, 16, 22);
  else
    say.guess(s, 4, 5, 7, 5, 7, 16, 24);
  say.minors(NI, NI, 6);
  if (P < 13) {
    say.len(2, NI, NI, 6);
    if (B == 14) say.len(3, NI, NI, 6);
  }
  if (B == 14 && P == 13) say.len(3, NI, NI, 4);
  if (B == 13) say.len(4, NI, NI, 5);
}

void one_nt_shown(const RESPSAY& say) {
  const int n = BIDR < 13 ? 3 : 4;
  // Suits above the last bid could have been shown at the one level, so 1NT limits them: after 1C
  // and a pass, diamonds, hearts and spades get at most three cards. Over a 1H overcall the cap is
  // four, since 1S would promise five there.
  for (int t = COLV + 1; t <= 4; ++t) say.len(t, 1, NI, n);
  if (BIDP == 13 && BIDR == 1) {
    // The loop has just capped spades at three, but over a doubled 1H the 1S response shows five,
    // so the maximum goes back to four by a direct write.
    MGLG[say.v][say.p][4] = 4;
    say.len(4, 2, NI, 4);
  }
  if (is_major(COLP))
    say.guess(COLP, NI, 2, 7 - say.pm(COLP), 6, 7, 9, 25);
  else
    say.guess(COLP, NI, NI, 5, 6, 7, 9, 25);
}

// The raise of partner's minor to two.
void CORRES_COR2122(const RESPSAY& say, int s) {
  if (BIDR == 0) {
    // Enough cards for an eight-card fit: a least length of 3 with the opener asks for 5, one of 4
    // asks for 4. The force is set here because the general rule in CORRES covers new suits only.
    const int m = 8 - say.pm(s);
    say.guess(s, m, m, 8, 9, 12, 20, 20);
    CORRES_FORCE();
  } else {
    say.guess(s, 4, 4, 8, 6, 7, 10, 24);
  }
  say.len(3 - s, 1, NI, 5);
  say.majors(NI, 3, 3);
}

// Two hearts or two spades other than a transfer or the strong answers.
void CORRES_COR2324(const RESPSAY& say, i16 B, int s) {
  const int P = BIDP, R = BIDR;
  if (s == COLP) {
    const int m = VIERHOOG ? 4 : 3;
    const int x = R == 1 ? 9 : 10;
    say.guess(s, m, m, 5, 5, 7, x, 24);
    say.len(7 - s, NI, NI, 7);
    say.len(1, NI, NI, 7);
    say.len(2, NI, NI, 7);
  } else if (P == 15 && R > 0) {
    // The test reads this viewer's picture of the opponent in seat BIDHR. At least four cards
    // there make the bid a cue showing the other major, 7 - s; otherwise it is natural with five
    // cards or more.
    if (SGLG[say.v][BIDHR][s] >= 4) {
      say.guess(7 - s, 4, 4, 5, 7, 8, 15, 21);
      say.len(s, NI, NI, 3);
      CORRES_FORCE();
    } else {
      say.guess(s, 5, 5, 7, 3, 6, 8, 23);
    }
  } else if (R > 10) {
    // The distance from the overcall picks the reading. After 1D (1H), 2S is 24 - 13 = 11, a jump
    // that forces to game, and 2H is 10, a cue in the opponent's suit. After 1C (1S), 2H is 9, a
    // plain new suit from seven points.
    if (B - BIDV > 10) {
      say.guess(s, 5, 5, 8, 13, 14, 20, 17);
      CORRES_FORCE();
      CORRES_GAMEFORCE(say.p);
    } else if (B - BIDV == 10) {
      say.guess(s, NI, NI, 3, 11, 12, NI, 17);
      say.minors(NI, NI, 5);
      say.len(3, NI, NI, 3);
      CORRES_FORCE();
    } else {
      say.guess(s, 5, 5, 7, 7, 9, 12, 22);
      say.minors(NI, NI, 5);
      if (P == 13) say.len(3, NI, NI, 3);
    }
  } else {
    say.guess(s, 5, 6, 8, 12, 13, 20, 17);
  }
}

void two_clubs_shown(const RESPSAY& say, int s) {
  const int P = BIDP, R = BIDR;
  if (s == COLP) {
    CORRES_COR2122(say, s);
  } else if (P == 15 && R == 0) {
    say.pts(8, 9, 19, 24);
    say.minors(NI, NI, 5);
    say.majors(NI, NI, 4);
    STAYF[say.p] = true;
    STAYF[HAP] = true;
  } else if (P == 12) {
    if (R < 10) {
      say.guess(1, 5, 5, 8, 9, 12, 20, 18);
      say.majors(NI, NI, 5);
    } else {
      say.guess(1, 5, 5, 8, 9, 11, 18, 18);
    }
  } else if (P == 13 || P == 14) {
    say.guess(1, 4, 4, 8, 9, 11, 20, 20);
    say.len(2, NI, NI, 5);
    say.len(COLP, NI, NI, 3);
    say.len(7 - COLP, NI, NI, 5);
  } else {
    say.guess(1, 4, 4, 8, 8, 12, 20, 18);
  }
}

void two_diamonds_shown(const RESPSAY& say, int s) {
  const int P = BIDP, R = BIDR;
  if (s == COLP) {
    CORRES_COR2122(say, s);
  } else if (P == 11 && R == 0) {
    // The limit is what the viewer knew before this call. If the maximum is already 12 or lower,
    // thirteen points would contradict it, so the bid is read as six or more diamonds with 9 to 11
    // points.
    if (MGPTS[say.v][say.p] > 12)
      say.guess(2, 5, 6, 8, 13, 14, 21, 18);
    else
      say.guess(2, 6, 7, 8, 9, 10, 11, 20);
    say.majors(NI, NI, 3);
    CORRES_GAMEFORCE(say.p);
  } else if (P == 15 && R == 0) {
    TRANSF[HAP] = true;
    say.guess(3, 5, 5, 8, NI, 8, 18, 18);
    say.len(4, NI, NI, 6);
  } else if (P == 15 && R > 0) {
    if (SGLG[say.v][BIDHR][2] >= 4) {
      say.pts(7, 8, 15, 21);
      say.len(2, NI, NI, 3);
      CORRES_FORCE();
    } else {
      say.guess(2, 5, 5, 7, 3, 6, 8, 23);
    }
  } else if (P == 14 && R <= 10) {
    say.guess(2, 4, 4, 8, 8, 12, 20, 18);
  } else if (R == 12) {
    say.guess(2, NI, NI, 3, 10, 12, 17, 20);
    CORRES_FORCE();
  } else if (R == 0 || (CORRES_IS_SUIT(COLP) && s < COLP)) {
    say.guess(2, 5, 5, 8, 9, 11, 20, 20);
  } else {
    say.guess(2, 5, 5, 8, 7, 9, 11, 22);
  }
}

void two_hearts_shown(const RESPSAY& say, i16 B, int s) {
  const int P = BIDP, R = BIDR;
  if (P == 15 && R == 0) {
    TRANSF[HAP] = true;
    say.guess(4, 5, 5, 8, 4, 8, 18, 18);
    say.len(3, NI, NI, 6);
  } else if (P == 14 && R < 10) {
    say.guess(3, 5, 5, 8, 10, 11, 19, 20);
    say.len(4, NI, NI, 2);
    say.minors(NI, NI, 6);
  } else if (P != 22) {
    CORRES_COR2324(say, B, s);
  }
}

void two_spades_shown(const RESPSAY& say, i16 B, int s) {
  if (BIDP == 15 && BIDR == 0) {
    TRANSF[HAP] = true;
    say.guess(1, 4, 4, 6, 6, 8, 18, 18);
    say.len(2, 4, 4, 6);
  } else {
    CORRES_COR2324(say, B, s);
  }
}

// The group chosen by the response itself.
void by_response(const RESPSAY& say, i16 B, int s) {
  switch (B) {
    case 0: pass_shown(say); break;
    case 1: double_shown(say); break;
    case 2: redouble_shown(say); break;
    case 12:
      CORRES_FORCE();
      say.guess(2, 4, 4, 8, 5, 7, 18, 24);
      say.majors(NI, NI, 5);
      break;
    case 13:
    case 14: one_major_shown(say, B, s); break;
    case 15: one_nt_shown(say); break;
    case 21: two_clubs_shown(say, s); break;
    case 22: two_diamonds_shown(say, s); break;
    case 23: two_hearts_shown(say, B, s); break;
    case 24: two_spades_shown(say, B, s); break;
    default: CORRES_HIGH(say, B); break;
  }
}

}  // namespace

void CORRES(i16 p, i16 B) {
  const int s = COL;
  const int P = BIDP, R = BIDR;
  const bool jump = B - BIDV > 10;

  // A new suit forces the opener; a jump in a new suit forces to game.
  if (s != COLP && CORRES_IS_SUIT(s) && (RONDE == 1 || B > 25)) {
    // 1C (1H) 2D meets none of the four conditions and stays non-forcing, while 1H (1S) 2D forces
    // because the suit ranks below the opener's. Calls that force outside this rule, such as some
    // raises and cue bids, set the flag in their own group.
    if (R < 3 || (CORRES_IS_SUIT(COLP) && s < COLP) || (B > 30 && P < 15) || (jump && B < 35)) CORRES_FORCE();
  }
  // The distance is taken from partner's bid: 1D to 2S is 24 - 12 = 12 and forces to game, 1H to
  // 2D is 9 and does not.
  if (R == 0 && B - P > 10 && s != COLP && s != 5) CORRES_GAMEFORCE(p);

  for (i16 v = 1; v <= 4; ++v) {
    const RESPSAY say{v, p};
    if (P == 21 && B != 0)
      over_2c(say, B, s);
    else if (P == 22 && B > 23)
      say.guess(s, 6, 6, 9, 5, 7, 12, 22);
    else
      by_response(say, B, s);
    GMAKE(v, p);
  }

  STATUS[p] = STATUS[p] == 0 ? i16(20) : i16(22);
  // This overrides the role just set. After 1S (COLP 4) the range is 16 to 23, so 2C, 2D and 2H
  // give 21; after 1H only 2C and 2D do.
  if ((P == 13 || P == 14) && R == 0 && 15 < B && B < COLP + 20) STATUS[p] = 21;
}
