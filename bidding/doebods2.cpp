// DOEBODS2: how much HAND is worth beyond what it has shown, whether it should
// bid on at all, when a call becomes 3NT, and how high to bid an agreed fit.
#include "bidding/doebods2.h"

#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool is_suit(int s) { return s >= 1 && s <= 4; }

bool is_opener(i16 h) { return STATUS[h] >= 2 && STATUS[h] <= 9; }

// Denomination of a call: 0 for pass, double and redouble.
int den(int code) { return code > 10 ? code % 10 : 0; }

// HAND's shape is balanced: no singleton or void, at most one doubleton.
bool flat() { return LGS[4][2] > 1 && LGS[3][2] > 2; }

// The score of DECBID before its overrides.
real DECBID_SCORE(i16 bidv, u8 T, i16 myfirst, bool popen) {
  const real P = HCP[HAND][5];
  const int L1 = LGS[1][1], L2 = LGS[2][1];
  const int longest = LGS[1][2], second = LGS[2][2];
  const i16 fit = FIT[HAND];

  // Each level of bidv costs 5, as bidv / 10 is a whole division. VHCP 18, 6 shown, bidv 24 and
  // partner at 20 and 12 give 23.94 - 6 - 10 - 50 + 40 + 12 = 9.94, just short of the 10 that
  // DECBID asks for.
  real S = 1.33 * VHCP[HAND][5] - SGPTS[HAND][HAND] - 5 * (bidv / 10) - 50 + 2 * GPTS[HAND][HAP] + SGPTS[HAND][HAP];
  if (MR[HAND])
    S -= 10;
  else if (MANCHE[HAND] > 45)
    S += 10;

  // The first rule whose conditions hold adjusts the score; the list then ends.
  if (fit < 11 && longest == 4 && SGPTS[HAND][HAP] < 2 && bidv > 20 && SGPTS[HAND][BIDHR] > 2 &&
      SGPTS[HAND][BIDHL] > 2) {
    S -= 5;
  } else if (fit > 20 && GFIT[HAND][HAP] < 20) {
    // With a fit partner does not know of, the bonus is 5 if the contract is already in T, 10 if
    // it is not and the right-hand opponent passed, and 15 if he acted.
    S += COLV == T ? 5 : BIDR == 0 ? 10 : 15;
  } else if (BIDR > 10 && bidv <= 25) {
    if (longest == 4) {
      S -= 5;
      if (COLV == 5) S -= 4;
    } else {
      S -= COLV == 5 ? 3 : 1;
    }
  } else if (BIDP == 0 && BIDR == 0 && BIDL > 10 && bidv == 15) {
    if (HCP[HAND][L1] < 5 && longest == 5) S -= KHAND[HAND] ? 4 : 2;
    if (longest < 5 && P < 13 && P + SGPTS[HAND][HAP] < 18 && fit < 20) S -= 7;
  } else if (fit < 20 && longest == 4 && BIDP == 25 && (P < 15 || (myfirst == 15 && P < 17))) {
    S -= MANCHE[HAND] < 35 ? 7 : 3;
  } else if (BIDP == 15 && BIDR == 0 && second >= 4 && longest >= 5) {
    // Shape pays over partner's 1NT: 5-4 adds 2, 5-5 adds 4, 6-5 adds 6.
    S += 2 * (longest + second - 8);
  } else if (BIDP == 15 && BIDR == 0 && longest < 5 && fit < 20 && P + MGPTS[HAND][HAP] < 26) {
    const bool no_major = MGLG[HAND][HAP][3] + LG[HAND][3] < 8 && MGLG[HAND][HAP][4] + LG[HAND][4] < 8;
    S -= no_major ? 11 : 7;
  } else if (BIDP != bidv && BIDP + BIDR != 1 && bidv < 25 && GFIT[HAND][HAP] > 20) {
    if (fit > 30) S += 4;
    if (fit > 40) S += 5;
  }

  // From here on the adjustments stand outside the list above and can add to whatever it gave.
  if (STATUS[HAND] == 10 && BIDR > 0 && BIDP == 0 && COLV == den(BD[1][INDEXX(BIDHR)]) && bidv < 35 && COLV < 5)
    S -= 5;
  if ((SGLG[HAND][HAND][L1] < 3 || SGLG[HAND][HAND][L2] < 3) && second >= 5) {
    S += longest >= 6 ? 10 : 5;
  } else if (popen && L1 + 30 > bidv && longest > 4 && fit < 20) {
    // Unshown length counts from four cards in a major and from five in a minor. Six hearts after
    // showing four add 10; six diamonds after showing four add only 4.
    if (L1 > 2)
      S += 5 * (longest - MAXI(SGLG[HAND][HAND][L1], 4));
    else
      S += 4 * (longest - MAXI(SGLG[HAND][HAND][L1], 5));
  }
  if (BIDP + BIDR == 0 && bidv <= 23) S += MAXR(0, 20 - LOOS[HAND][5]);
  return S;
}

}  // namespace

i16 PREVCALL(i16 h) {
  // Rounds 2 to 13 read rows 1 to 12 of BD; outside that range there is no earlier row to read.
  if (RONDE < 2 || RONDE > 13) return 0;
  return BD[RONDE - 1][INDEXX(h)];
}

// Builds value from scratch, so what the caller passes in does not matter. Length comes first,
// then points and losers against what HAND has shown, then short suits.
void OVERWAARD(u8 suit, real& value) {
  const int s = suit;
  if (is_suit(s)) {
    const int shown = SGLG[HAND][HAND][s];
    // A shown length below two counts as two. With six cards, four shown and GLG 5, b is 12 - 4 -
    // 5 = 3 and counts double, 6; with none shown b is 5 and counts 7.5.
    const real b = 2 * LG[HAND][s] - MAXI(i16(shown), 2) - GLG[HAND][HAND][s];
    value = shown > 2 ? 2 * b : 1.5 * b;
  } else {
    value = 2.5 * (LGS[1][2] - 4);
  }
  value = VHCP[HAND][5] + value - 1.2 * SGPTS[HAND][HAND] - 1.9 * GPTS[HAND][HAND];
  // Losers are capped at 20, so a very poor hand is not marked down without limit; three losers
  // fewer are worth 2 points.
  value = value + (GLS[HAND][HAND] - MINR(LOOS[HAND][5], 20)) / 1.5;
  const int shortest = LGS[4][1];
  // A void is worth more where partner has shown fewer than three cards, since fewer of partner's
  // cards are then likely to be wasted opposite it.
  if (LGS[4][2] == 0) value += SGLG[HAND][HAP][shortest] < 3 ? 4 : 2;
  if (LGS[4][2] == 1) {
    value += SGLG[HAND][HAP][shortest] < 3 ? 2 : 0.5;
    // Points below 4 in a singleton are taken back; a suit worth 4 or more keeps its full count.
    if (HCP[HAND][shortest] < 4) value -= HCP[HAND][shortest];
  }
  // The two shortest suits set this term: 4-3-3-3 gives -1, 5-5-2-1 gives 2.
  value = value + 5 - LGS[4][2] - LGS[3][2];
  if (PGH) {
    plat_setcolor(COF0);
    plat_outtextxy(50, 372, BIDFIELDR(value, 5, 1));
  }
}

void DRIESA(i16& bid) {
  // A fit code of 20 or more whose last digit is 3 or higher rules 3NT out; minor fits do not.
  if (!(SLAM[HAND] < 33 && (FIT[HAND] < 20 || FIT[HAND] % 10 < 3))) return;
  for (u8 s = 1; s <= 4; ++s)
    if (!(SGLG[HAND][HAP][s] >= 4 || STOPTEST(HAND, s) > 0 || STOPS[HAP][s] > 0)) return;
  // BIDV is not consulted, so it is for the caller to see whether 35 still outranks the contract.
  // On every earlier exit bid keeps its value.
  bid = 35;
}

bool DECBID(i16 bidv) {
  const u8 T = FIT[HAND] > 20 ? u8(FIT[HAND] % 10) : u8(0);
  const i16 myfirst = BIDFIRST(HAND);
  const bool hopen = is_opener(HAND);
  const bool popen = is_opener(HAP);
  const real P = HCP[HAND][5];
  const int L1 = LGS[1][1], L2 = LGS[2][1];
  const int longest = LGS[1][2], second = LGS[2][2];
  const i16 fit = FIT[HAND];

  const real S = DECBID_SCORE(bidv, T, myfirst, popen);
  // The score gives only a first answer. The overrides run in order and each may reverse it, so
  // moving one can change the call.
  bool R = S > 10;
  BIDTRACE(110, 372, BIDFIELDR(S, 5, 1));

  // Overrides: a later one wins.
  if (MR[HAND]) {
    real W = 0;
    OVERWAARD(T, W);
    // A slam score from 25 to 34 stops the hand only if W is below 25; under 25 it stops whatever
    // W says.
    if (((BIDP == 35 && (fit <= 22 || fit == 31 || fit == 32)) || T == COLP) &&
        ((SLAM[HAND] < 35 && W < 25) || SLAM[HAND] < 25))
      R = false;
  }
  if (SGPTS[HAND][HAP] < 3 && longest == 4 && P < 15 && BIDP == 0 && SGPTS[HAND][HAND] < 3 && bidv < 35) R = false;
  // The sum is 0 only if neither partner has called above a pass, as BIDFIRST counts a double too.
  if (RONDE > 2 && bidv == 15 && BIDFIRST(HAP) + myfirst == 0 && P < 14 && longest < 6) R = false;
  // Over partner's 3NT a flat hand without a fit leaves it there.
  if (BIDP == 35 && BIDR < 10 && fit < 21 && !RF[HAND] && P + MGPTS[HAND][HAP] < 33 && longest < 6 && flat())
    R = false;
  if (STATUS[HAND] == 15 && BIDFIRST(HAP) == 0 && BIDR > 10 && P < 16 && longest < 6) R = false;
  if (TRANSF[HAP] && (BIDP == 23 || BIDP == 24) && BIDR < 10 && VHCP[HAND][5] - LOOS[HAND][5] < -5 &&
      LGS[4][2] > 1)
    R = false;
  if (COLV == 5 && BIDP == 1) R = false;
  if (BIDP == 35 && BIDR < 10 && myfirst == 21 && hopen && P < 25 && SGPTS[HAND][HAND] > 20) R = false;
  // This cancels every refusal above it. Of the refusals below, the two about 4NT exempt RF
  // themselves, but the one for STATUS 20 or 22 does not.
  if (RF[HAND]) R = true;
  if (STATUS[HAP] == 12 && BIDP == 15 && BIDR == 1 && longest > 4 && SGLG[HAND][BIDHL][L1] < 2 && P < 5) R = true;
  if (RONDE == 2 && second > 5 && LOOS[HAND][5] < 14 && bidv != BIDP && COLV != L1 && COLV != L2 && !DBF && !RDF &&
      L2 + 30 > bidv)
    R = true;
  // Compares the level of the fit with the length beyond six in partner's suit. Fit 34 against
  // five shown and three held gives 3 > 2, so HAND goes back to T.
  if (fit > 20 && COLP != T && BIDR == 0 && is_suit(COLP) &&
      (fit / 10 > SGLG[HAND][HAP][COLP] + LG[HAND][COLP] - 6 || ((bidv == 41 || bidv == 42) && T > 2)))
    R = true;
  // A no-trump contract has no length to read: the clause does not hold.
  if (STATUS[HAND] == 15 && BIDL == 2 && BIDP == 0 && BIDR == 0 && is_suit(COLV) && LG[HAND][COLV] < 5) R = true;
  if (longest > 5 && longest - SGLG[HAND][HAND][L1] > 1 && L1 + 30 > bidv && MANCHE[HAND] > 34 && BIDP + BIDR == 0 &&
      bidv == BIDL)
    R = true;
  // The suit must still be biddable at the two level or lower: L1 3 passes this test over 22 but
  // not over 23.
  if (longest > 6 && LOOS[HAND][5] < 16 && COLP != L1 && L1 + 20 > bidv && HCP[HAND][L1] > 5 && BIDP != bidv)
    R = true;
  if (BIDP == 1 && bidv == 15 && BIDR < 10 && P < 6 && P + SGPTS[HAND][HAP] < 18.5) R = true;
  if (DBF && (BIDP == 15 || BIDP == 25) && P + SGPTS[HAND][HAP] < 18.5 && (longest > 5 || second > 4)) R = true;
  if ((STATUS[HAND] == 20 || STATUS[HAND] == 22) && BIDR == 0 && BIDL < 10 && BIDFIRST(HAP) == 15 &&
      (BIDP == 23 || BIDP == 24) && myfirst > 21 && BIDP == bidv && P < 8 && longest < 6 && MANCHE[HAND] < 30)
    R = false;
  if (BIDP == 45 && BIDR < 10 && !RF[HAND] && fit < 20 && P - SGPTS[HAND][HAND] < 1 && SLAM[HAND] < 60) R = false;
  // HAND asked with 4NT last round and partner is now above 60 without AZENF set, so the auction
  // stops there.
  if (RONDE > 1 && PREVCALL(HAND) == 45 && !AZENF[HAP] && BIDP > 60 && BIDR < 10 && !RF[HAND]) R = false;
  return R;
}

namespace {

// The working values of one call of SENCEFIT.
struct FITWORK {
  u8 T;    // the fit suit
  real W;  // OVERWAARD(T)
  real P;  // HCP[HAND,5]
  i16 M;   // MANCHE[HAND]
};

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

// Partner holds the contract in another suit: the raise to the level the values show.
i16 SENCEFIT_NEWSUIT(const FITWORK& f) {
  const int T = f.T;
  const real W = f.W;
  const i16 M = f.M;
  // The branches follow the cheapest level left to T. With T 4, a contract of 23 still allows 24,
  // while 33 leaves 34 and goes to the next branch.
  if (T + 20 > BIDV) {
    // A minimum balanced opener has shown its values already: the cheapest raise.
    if (MF[HAND] || W < 8 || M < 20 || (is_opener(HAND) && f.P < 14.5 && flat())) return i16(T + 20);
    if (M >= 46) return i16(T + 40);
    // A raise to three that would force partner is too much for these values, so the hand settles
    // for two.
    if (forcing(i16(T + 30)) && M < 35 && W < 13) return i16(T + 20);
    return i16(T + 30);
  }
  if (T + 30 > BIDV) {
    if (MF[HAND] || forcing(i16(T + 30))) {
      // CUETEST needs somewhere to put a suit, but only its yes or no counts: a weak hand jumps to
      // four unless that would read as a cue bid.
      u8 s = 0;
      return W < 10 && !CUETEST(HAND, HAND, i16(T + 40), s) ? i16(T + 40) : i16(T + 30);
    }
    // Partner's no trump has no length to read: the clause does not hold.
    const bool side = is_suit(COLV) && (LG[HAND][COLV] == 2 || LG[HAND][COLV] > 3);
    i16 bid = i16(T + 30);
    if (W > 15 || (W > 10 && M > 45) || M > 55 || (W > 6 && side) ||
        (BIDFIRST(HAND) == 15 && is_opener(HAND) && f.P > 16))
      bid = i16(T + 40);
    // Comes last so that it overrules the jump above: few values, a fit code below 25 and no void
    // hold the raise to three.
    if (M < 25 && FIT[HAND] < 25 && LGS[4][2] > 0) bid = i16(T + 30);
    return bid;
  }
  BIDTRACE(12, 442, "bid1: " + BIDFIELD(T + 40, 2));
  return i16(T + 40);
}

// Partner holds the contract in the fit suit and the right-hand opponent passed.
i16 SENCEFIT_RAISE(const FITWORK& f) {
  const int T = f.T;
  const real W = f.W;
  const i16 M = f.M;
  if (MR[HAND]) return 0;
  int bid = 0;
  if (W > 10 && RF[HAND]) {
    if (M > 45)
      bid = T + 40;
    else if (f.P > 11 && (STATUS[HAND] == 20 || STATUS[HAND] == 22))
      bid = T + 30;
    else
      bid = T + 20;
  } else if (T + 30 > BIDV && M > 30 && W > 6) {
    bid = T + 30;
  } else if ((W > 10 && T + 30 == BIDV && M > 31) || M > 45 ||
             (3 * GPTS[HAND][HAP] + VHCP[HAND][5] > 73 && M > 35 && W > 4)) {
    bid = T + 40;
  } else if (RF[HAND]) {
    // Only the suit matters here, as VOLDBID in SENCEFIT lifts the bid: 14 over 24 becomes 34.
    bid = T + 10;
  }
  if (bid == 0 && BIDV < 15 && GFIT[HAND][HAP] == 0 && W > 5) bid = T + 10;
  if (((W > 10 && M > 40) || M > 50) && !forcing(i16(T + 30))) bid = T + 40;
  // Replaces whatever was chosen above. A hand with extra value takes the cheaper raise and a
  // weaker one goes straight to four; the next rule cannot interfere, since bid is no longer 0.
  if (MF[HAND]) bid = W > 7 ? T + 20 : T + 40;
  if (bid == 0 && BIDFIRST(HAND) == 0 && W > 15 && GFIT[HAND][HAP] < 20 && FIT[HAND] > 30 && T + 40 > BIDV)
    bid = T + 20;
  BIDTRACE(12, 442, "bid1: " + BIDFIELD(bid, 2));
  return i16(bid);
}

// The contract is in the fit suit and the right-hand opponent did not bid.
i16 SENCEFIT_OURSUIT(const FITWORK& f) {
  const int T = f.T;
  const real W = f.W;
  const i16 M = f.M;
  int bid = 0;
  // Once the first round is over and the contract is at 25 or higher, only the last rule of this
  // method can still bid.
  if (RONDE == 1 || BIDV < 25) {
    if ((W > 10 && M > 35) || M > 45)
      bid = T + 40;
    else if (T + 30 > BIDV && M > 35 && W > 7)
      bid = T + 30;
    else if (T + 20 > BIDV && (W > 3 || M > 25))
      bid = T + 20;
  }
  if (RONDE < 3 && BIDFIRST(HAND) == 0 && bid == 0 && RF[BIDHL] && T + 40 > BIDV && M > 29 && LG[HAND][T] > 3 &&
      W > 15)
    bid = T + 10;
  return i16(bid);
}

// Partner doubled or redoubled and the right-hand opponent did not bid.
i16 SENCEFIT_AFTERDOUBLE(const FITWORK& f) {
  const int T = f.T;
  if (GFIT[HAND][HAP] > 20) return 0;
  // The contract is already beyond three of T and the values are short of game, so the pass is
  // marked as decided with -1.
  if (!RF[HAND] && f.M < 47 && T + 30 < BIDV) return -1;
  if (BIDV > 43 || BIDV == 35) return 0;
  if (SGPTS[HAND][HAND] > 3 && RONDE > 2 && (f.W > 4 || 3 * (BIDV / 10) + f.P + GPTS[HAND][HAP] > 22)) return 0;
  i16 bid = i16(T + 10);
  // The bid is lifted before the jump is judged, so the jump starts from the cheapest legal level.
  // T 3 over 22 gives 13, then 23, and with M above 30 ends at 33.
  VOLDBID(bid);
  if (bid < 35 && f.M > 44)
    bid = i16(bid + 10);
  else if (bid < 25 && f.M > 30)
    bid = i16(bid + 10);
  return bid;
}

// A penalty double of their suit contract, or a pass.
i16 SENCEFIT_PENALTY(const FITWORK& f) {
  const int T = f.T, c = COLV;
  const real P = f.P, W = f.W;
  i16 bid = 0;
  // Needs four trumps in HAND and four expected on the right. P 12, partner 6, BIDV 43, fit 24 and
  // 9 points in T give 12 + 6 + 7 - 5 = 20; a fifth trump adds 2.4 and, with 6 losers in c, 22.4
  // passes 21.
  if (LG[HAND][c] >= 4 && GLG[HAND][BIDHR][c] >= 4) {
    real X = P + GPTS[HAND][HAP];
    if (BIDV > 24) X += 3;
    if (BIDV > 34) X += 4;
    if (FIT[HAND] > 30) X -= 4;
    X = X - HCP[HAND][T] / 1.8;
    const int extra = LG[HAND][c] - 4;
    X = X + 2.4 * (extra * extra);
    X = X + 1.2 * (6 - LOOS[HAND][c]);
    if (X > 21) bid = 1;
    BIDTRACE(15, 440, "s: " + BIDFIELDR(X, 4, 1));
  }
  // The second measure does not require four trumps: three cards in c count nothing and two cost
  // 8.
  const real Y = 2 * (4 * (LG[HAND][c] - 3) + GLG[HAND][HAP][c] + SGLG[HAND][HAP][c]) + P + GPTS[HAND][HAP] +
                 5 * (BIDV / 10) - 4 * (FIT[HAND] / 10) + VHCP[HAND][c] / 1.5;
  if (Y > 50) bid = 1;
  if (T + 50 < BIDV && SLAM[HAND] < 27 && W < 16 && 2 * P + GPTS[HAND][HAP] + SGPTS[HAND][HAP] > 42 && BIDR == 0)
    bid = 1;
  if (T + 60 < BIDV && SLAM[HAND] < 40 && W < 16 && BIDR == 0) bid = 1;
  // Takes back a double when the values for a game of our own are there and the contract is still
  // low enough; the 0 lets SENCEFIT_OTHER go on to bid the fit.
  if ((f.M > 55 && T + 40 > BIDV && T > 2 && LG[HAND][c] < 4) || (f.M > 55 && BIDV < 35) || (f.M > 45 && BIDV < 25))
    bid = 0;
  // Too high to compete and too weak to double: -1 keeps SENCEFIT_COMPETE from being tried.
  if (T + 50 < BIDV && SLAM[HAND] < 28 && W < 14 && bid == 0) bid = -1;
  return bid;
}

// Bidding the fit over the opponents: a raise, game, or five over their four.
i16 SENCEFIT_COMPETE(const FITWORK& f) {
  const int T = f.T;
  const real W = f.W, P = f.P;
  const i16 M = f.M;
  const i16 fit = FIT[HAND];
  const i16 gfit = GFIT[HAND][HAP];
  const real V = 3 * GPTS[HAND][HAP] + VHCP[HAND][5];
  int bid = 0;
  // The rules down to the game bids are tried in rising strength, and a later one replaces an
  // earlier one. The tests on BIDV keep the lifted bid at the intended level: with T 4 over 33, 24
  // ends as 34.
  if ((W > 4 || (fit > 30 && gfit < 20)) && V > 53 && T + 30 > BIDV) bid = T + 20;
  if (fit > 30 && gfit < 20 && (STATUS[HAP] == 11 || STATUS[HAP] == 111) && LG[HAND][T] > 3 &&
      VHCP[HAND][5] - 3 * LGS[4][2] > 8.5 && T + 30 > BIDV)
    bid = T + 20;
  if (W > 5 && V > 58 && M > 27 && T + 40 > BIDV) bid = T + 30;
  if (W > 9 && V > 62 && M > 37 && T + 40 > BIDV) bid = T + 40;
  if (W > 15 && 2 * M + VHCP[HAND][5] + 3 * GPTS[HAND][HAP] > 160 && T + 40 > BIDV) bid = T + 40;
  if (W > 6 && BIDL == BIDV && BIDV == 43 && BIDP == 0 && T == 4 && bid == 0 && M + fit > 60) bid = 44;
  // Their four-level contract outranks four of T but not five: with T 3 over 44, 43 < 44 < 53
  // holds.
  if (W > 10 && bid == 0 && BIDV != BIDP && T + 40 < BIDV && BIDV < T + 50) {
    if (SLAM[HAND] > 22 || M > 55) bid = T + 50;
    if (fit > 30) {
      // With M 40, fit 33, two cards in their suit and a singleton, Z is 20 + 33 - 12 = 41.
      // Without KHAND for HAND it becomes 53, enough only if KHAND holds for the right-hand
      // opponent.
      real Z = is_suit(COLV) ? 0.5 * M + fit - 4 * (LG[HAND][COLV] + LGS[4][2]) : 0;
      if (!KHAND[HAND]) Z += 12;
      if ((KHAND[BIDHR] && Z > 50) || (!KHAND[BIDHR] && Z > 60)) bid = T + 50;
      if (bid == 0 && P - SGPTS[HAND][HAND] > 3 && KHAND[BIDHR] && P + GPTS[HAND][HAP] > 18.5 && !DBF && !RDF)
        bid = 1;
    }
  }
  if (W > 8 && bid == 0 && gfit % 10 != T && T + 20 > BIDV) bid = T + 10;
  return i16(bid);
}

// Every other situation, mostly the opponents' contract.
i16 SENCEFIT_OTHER(const FITWORK& f) {
  i16 bid = 0;
  if (is_suit(COLV) && !DBF && !RDF && !TSTDBLF(HAND, HAND) && (SGPTS[HAND][HAP] > 3 || BIDV > 43))
    bid = SENCEFIT_PENALTY(f);
  else if (3 * f.P + SGPTS[HAND][HAP] + 2 * GPTS[HAND][HAP] + 9 * (BIDV / 10) > 78 && COLV == 5 && !DBF && !RDF)
    bid = 1;
  // A double or a decided pass from above stands. HAND also stays out when the right-hand opponent
  // has bid and the contract is in T itself.
  if (bid == 0 && (BIDR < 10 || COLV != f.T)) bid = SENCEFIT_COMPETE(f);
  return bid;
}

}  // namespace

void SENCEFIT(i16& bid) {
  bid = 0;
  FITWORK f{};
  // The last digit of FIT is the suit; 0 or 5 names none, and the method then leaves a plain pass.
  f.T = u8(FIT[HAND] % 10);
  if (!is_suit(f.T)) return;
  OVERWAARD(f.T, f.W);
  f.P = HCP[HAND][5];
  f.M = MANCHE[HAND];
  const int T = f.T;

  // The first matching case wins, so the order matters: a contract of partner's in T goes to
  // SENCEFIT_RAISE after a pass on the right, but to SENCEFIT_OURSUIT after a double.
  if (HANDV == HAP && COLV != T)
    bid = SENCEFIT_NEWSUIT(f);
  else if (BIDR == 0 && HANDV == HAP)
    bid = SENCEFIT_RAISE(f);
  else if (BIDR < 10 && COLV == T)
    bid = SENCEFIT_OURSUIT(f);
  else if (BIDR < 10 && (BIDP == 1 || BIDP == 2))
    bid = SENCEFIT_AFTERDOUBLE(f);
  else
    bid = SENCEFIT_OTHER(f);

  BIDTRACE(12, 452, "bid2: " + BIDFIELD(bid, 2));
  // The helpers may name T at too low a level; this makes the bid outrank the contract.
  VOLDBID(bid);
  // Above seven no trump there is no bid left: pass.
  if (bid > 75) bid = 0;
  // With the contract in T doubled and the opponents' last action as tested here, the raise is
  // withdrawn and the doubled contract is left to be played.
  if (bid > 10 && DBF && BIDP != 1) {
    if (BIDR == 1 && !RF[BIDHL] && COLV == T) bid = -1;
    if (BIDL == 1 && BIDP + BIDR == 0 && COLV == T) bid = -1;
  }
}
