// The responder's first call: the answer to a double or an overcall, the rule
// group chosen by partner's opening (the one-level suits here), and the common
// tail that makes the call sufficient and sound.
#include "bidding/respons.h"

#include <cstdio>

#include "bidding/bidtool.h"
#include "bidding/bods1.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/app.h"

namespace {

// Denomination 5 is no trump and 0 is none; both would index outside the four suits, so callers
// test this before counting cards.
bool is_suit(int s) { return s >= 1 && s <= 4; }
bool is_minor(int s) { return s == 1 || s == 2; }
bool is_major(int s) { return s == 3 || s == 4; }

int len(int s) { return LG[HAND][s]; }

// The next suit after `from` in the cycle clubs .. spades, passing over `skip`.
int next_suit(int from, int skip) {
  int t = from % 4 + 1;
  if (t == skip) t = t % 4 + 1;
  return t;
}

void trace_redouble(int row, i16 bid, real vhcp) {
  // Without PGH nothing is printed; the trace has no effect on the bid.
  if (!PGH) return;
  char line[32];
  std::snprintf(line, sizeof line, "tstrd %2d%5.1f", int(bid), vhcp);
  plat_console_goto(1, row);
  plat_console_line(line);
}

// A redouble after partner's opening was doubled.
void RESPONCE_TESTRDRES(i16& bid, const RESPHAND& r) {
  // The redouble is assumed and each rule below can withdraw it. A 0 lets RESPONCE go on to its
  // ordinary rules.
  bid = 2;
  if (r.vhcp < 27) bid = 0;
  if (BIDP < 13 && (r.H < 3 || r.S < 3 || r.H + r.S < 7)) bid = 0;
  trace_redouble(20, bid, r.vhcp);
  // A no-trump opening has no suit to hold four cards of.
  if ((is_suit(COLP) && len(COLP) >= 4) || GLS[1][2] >= 6) bid = 0;
  if ((BIDP == 13 || BIDP == 14) && (r.C < 2 || r.D < 2 || r.H + r.S < 5)) bid = 0;
  trace_redouble(21, bid, r.vhcp);
  if (is_major(COLP) && BIDP < 25 && len(7 - COLP) < 4) bid = 0;
}

// A heart response over partner's minor.
void RESPONCE_TEST1HA(i16& bid, const RESPHAND& r) {
  if (r.H >= 4 && BIDV < 13) bid = 13;
  if (BIDV > 13 && COLV != 3 && r.H >= 5) {
    // Each heart beyond five is worth three points: five hearts need 7 points, six need 4.
    if (3 * (r.H - 5) + r.hcp > 6.9) bid = 23;
    if (r.vhcp > 35 && BIDR > 13) bid = r.H == 5 ? 1 : 33;
  }
  // Longer spades clear the heart call so that the caller's spade rule can act. The next line does
  // the same for equal suits of five or more; four of each stay with hearts.
  if (r.S > r.H) bid = 0;
  if (r.S > 4 && r.S == r.H) bid = 0;
  if (r.vhcp > 38 && r.H > 4 && LOOS[HAND][3] < 5 && bid == 13 && (r.hcp > 12.5 || r.los < 20)) bid = 23;
  // Length makes up for weakness: four hearts survive from a vhcp of 16, five from 14.
  if (2 * r.H + r.vhcp < 24 && 2 * r.S + r.vhcp < 22) bid = 0;
}

// A raise of partner's minor s.
void RESPONCE_TSTLOWSUP(i16& bid, const RESPHAND& r, int s) {
  const int n = len(s);
  // The sum asks for five clubs but four diamonds: 5 + 1 and 4 + 2 both exceed 5.
  if (n + s > 5) bid = i16(s + 20);
  // A four-card major cancels the raise, so a caller that tries the majors first has already had
  // its chance to show one.
  if (r.H >= 4 || r.S >= 4) bid = 0;
  if (bid == s + 20 && n >= 5 && r.hcp < 9 && BIDR == 0) bid = i16(s + 30);
  if (BIDR == 1) {
    // Only a raise changes level: no raise stays no raise.
    if (bid == s + 20 || bid == s + 30) bid = i16(50 - bid + 2 * s);
  } else if (bid == s + 20 && r.vhcp < 27 && BIDR == 0) {
    bid = 0;
  }
  if (BIDR == 1 && bid > 0 && r.hcp > 13) bid = 2;
  if (BIDR > 10 && bid > BIDR && bid > 0) {
    if (r.hcp > 10 || (r.hcp > 8 && r.los < 22)) bid = i16(s + 30);
    // Above 12 points the raise is dropped, leaving the hand to the caller's later rules for
    // stronger calls.
    if (r.hcp > 12) bid = 0;
  }
  if (2 * n + r.vhcp < 25) bid = 0;
}

// A raise of partner's major s, or the strong hand's way round it.
void RESPONCE_TSTHIGHSUP(i16& bid, const RESPHAND& r, int s) {
  const int n = len(s);
  if (SGLG[HAND][HAP][s] + n >= 8) {
    bid = i16(s + 20);
    // With vhcp 27, 9 points and 22 losers, three trumps give 27 + 9 - 11 + 7.5 = 32.5 and stay at
    // two; a fourth trump makes 35 and raises to three.
    if (r.vhcp + r.hcp - 0.5 * r.los + 2.5 * n > 34.5 || r.los - n < 15.5) bid = i16(s + 30);
    if (r.vhcp > 36 || (r.los < 16 && r.vhcp > 27)) bid = i16(s + 40);
    // Over a double the single raise may go up a level, and a three-level raise with more than 10
    // points becomes 25, which keeps the two kinds of hand apart.
    if (BIDR == 1) {
      if (bid == s + 20) {
        if (r.vhcp - 0.5 * r.los + 2 * n > 18) bid = i16(s + 30);
      } else if (bid == s + 30 && r.hcp > 10) {
        bid = 25;
      }
    }
  }
  if (2 * n + r.vhcp < 18 && BIDR != 1) bid = 0;
  if (2 * n + r.vhcp < 16) bid = 0;
  if (bid == s + 40 && BIDR == 0) {
    if (r.shrt <= 1 && r.vhcp - 1.5 * r.los > 13) {
      // A strong raise names its short suit at the four level. Short spades would give 44, so 34
      // stands in for it.
      bid = i16(r.short_suit + 40);
      if (bid == 44) bid = 34;
    }
    if (r.shrt > 1 && r.vhcp - r.los > 21) bid = 35;
  }
  // Hands that found a short suit or 35 above no longer hold s + 40, so this catches strong raises
  // still without a special call.
  if (bid == s + 40 && BIDR == 0 && (r.vhcp - r.los > 15 || COUNTAZEN(HAND, 5) > 1)) {
    int t = 0;
    if (r.ls != 3 && r.ls != s)
      t = r.ls;
    else if (r.second_suit != 3 && r.second_suit != s)
      t = r.second_suit;
    if (t != 0) {
      bid = i16(t + 10);
      // The longest suits may include spades of three cards; such a hand takes 35 or its third
      // suit instead.
      if (bid == 14 && r.S < 4) bid = (r.shrt > 1 && r.hcp > 12.8) ? i16(35) : i16(r.third_suit + 10);
      if (bid == 12 && r.D <= 4 && r.C == r.D && BIDV < 21 && HCP[HAND][1] >= HCP[HAND][2] - 2) bid = 11;
    }
    // The new suit was written at the one level; clubs over a heart opening are 11 against 13 and
    // have to be raised to be legal.
    VOLDBID(bid);
  }
}

// A new minor at the two level.
void RESPONCE_TST2LOW(i16& bid, const RESPHAND& r) {
  // Equal minors choose diamonds here.
  const int m = r.C > r.D ? 1 : 2;
  if (len(m) >= 5)
    bid = i16(m + 20);
  else if (r.H == 4 && r.C + r.D >= 7 && BIDR == 0)
    bid = r.C == 4 ? i16(21) : i16(22);
  if (bid == 0 && (BIDR == 13 || BIDR == 14) && r.hcp > 10 && BIDP < 13 && len(3 - COLP) >= 4)
    bid = i16(23 - COLP);
  // Partner's own suit is not a new one, so the call is cleared for other rules.
  if (bid % 10 == COLP) bid = 0;
  if (BIDR > 10 && bid > 20 && is_suit(bid % 10) && len(bid % 10) < 5) bid = 0;
}

// A call at or below the highest bid in a suit of exactly four cards is no call.
void drop_short_cheap_call(i16& bid) {
  // Over 14, a 13 on four hearts is dropped. With five hearts it stays, and RESPONCE_TAIL lifts it
  // to 23.
  if (bid >= 1 && bid <= BIDV && is_suit(bid % 10) && len(bid % 10) == 4) bid = 0;
}

// Partner's minor s raised over a suit overcall: two or three of s by strength.
void minor_over_overcall(i16& bid, const RESPHAND& r, int s) {
  // From 13 points on bid is left as it was, so the stronger rules after the call can still act.
  if (r.hcp < 11)
    bid = i16(s + 20);
  else if (r.hcp < 13)
    bid = i16(s + 30);
}

void RESPONCE_1C(i16& bid, const RESPHAND& r) {
  if (r.D >= 4 && r.D + r.hcp > 9 && ((r.S < 5 && r.H < 5) || r.ls == 2)) {
    RESPONCE_TSTLOWSUP(bid, r, 1);
    // A club raise found just above stands with up to five diamonds; otherwise an uncontested hand
    // shows diamonds.
    if (!(bid > 0 && r.D <= 5) && BIDR < 10) {
      bid = 12;
      if (r.H < 4 && r.S < 4 && (r.D > 5 || (r.D == 5 && HCP[HAND][2] > 5)) && r.hcp > 14) bid = 22;
    }
  }
  if (bid == 0 && BIDV != 13) RESPONCE_TEST1HA(bid, r);
  if (bid == 0 && r.S > 3 && r.S + r.hcp > 8.5 && (BIDR < 13 || r.S > 4)) bid = 14;
  drop_short_cheap_call(bid);
  if (bid == 0) RESPONCE_TSTLOWSUP(bid, r, 1);
  if ((BIDR == 15 || BIDR == 25) && bid == 0 && r.hcp > 8 && r.shrt > 0) bid = 1;
  // A no-trump overcall has no suit to count.
  if (BIDR > 10 && bid == 0 && is_suit(COLV) && len(COLV) < 4 && BIDV < 20 && r.C > 3 && r.C + r.hcp > 9)
    minor_over_overcall(bid, r, 1);
  if (BIDR > 10 && bid == 31 && r.los < 18 && r.hcp > 11) {
    if (r.shrt < 2 && r.C > 5)
      bid = 41;
    else if (BIDR < 25)
      bid = i16(BIDR + 10);
  }
  if ((BIDR == 13 || BIDR == 14) && bid == 0) {
    // 17 - BIDR is the unbid major: 4 over 13, 3 over 14.
    if (len(17 - BIDR) == 4 && r.D == 3 && r.hcp > 10) {
      bid = 1;
    } else if (r.D > 4 && r.hcp > 7) {
      bid = r.D + r.hcp >= 18 ? i16(32) : i16(22);
    } else if (r.lng < 5 && 7 < r.hcp && r.hcp < 11) {
      if (STOPTEST(HAND, COLV) > 0 || (len(COLV) == 3 && CD[HAND][COLV][1] >= 11)) bid = 15;
    }
  }
  if ((bid == 13 || bid == 14) && r.D == 4 && len(bid % 10) == 4 && BIDR < 10) bid = 12;
  if (bid == 0 && BIDR == 0 && r.vhcp < 22) bid = -1;
  // The next three lines build on each other: 13 points bid 15, then 25, then 35. The test for 0
  // or less also replaces the pass just set when points suffice.
  if (bid <= 0 && BIDR == 0 && r.hcp > 5.5) bid = 15;
  if (bid == 15 && BIDR == 0 && r.hcp > 10.5) bid = 25;
  if (bid == 25 && BIDR == 0 && r.hcp > 12.5) bid = 35;
  if (bid == 0 && BIDR > 10 && r.hcp > 10 && BIDR < 25) bid = i16(BIDR + 10);
}

void RESPONCE_1D(i16& bid, const RESPHAND& r) {
  if (BIDV != 13) RESPONCE_TEST1HA(bid, r);
  // With longer clubs and a strong hand the four-card heart call is cleared so that
  // RESPONCE_TST2LOW can bid clubs first; spades get the same treatment below.
  if (r.H == 4 && r.C > 4 && r.hcp > 13) bid = 0;
  if (bid == 0 && r.S > 3 && r.S + r.hcp > 8.5 && (BIDR < 10 || r.S > 4)) bid = 14;
  if (bid == 14 && r.S == 4 && r.hcp > 13 && r.C > 4) bid = 0;
  drop_short_cheap_call(bid);
  if ((BIDR == 15 || BIDR == 25) && bid == 0 && r.hcp > 8 && r.shrt > 0) bid = 1;
  if (bid == 0) RESPONCE_TSTLOWSUP(bid, r, 2);
  if (bid == 0 && (3 * r.lng + r.vhcp > 44 || (BIDR == 1 && r.hcp > 9))) RESPONCE_TST2LOW(bid, r);
  // A no-trump overcall has no suit to count.
  if (BIDR > 10 && bid == 0 && is_suit(COLV) && len(COLV) < 4 && BIDV < 20 && r.D > 3 && r.D + r.hcp > 9)
    minor_over_overcall(bid, r, 2);
  // Unlike the rule above, this one does not wait for an undecided bid; four small cards in the
  // overcaller's suit favour the raise.
  if (10 < BIDR && BIDR < 22 && r.D >= 4 && is_suit(COLR) && len(COLR) == 4 && HCP[HAND][COLR] < 3 &&
      r.D + r.hcp > 9)
    minor_over_overcall(bid, r, 2);
  if (bid == 0 && (BIDR == 13 || BIDR == 14) && len(17 - BIDR) == 4 && r.C > 2 && r.hcp > 10) bid = 1;
  if (bid == 0 && BIDR == 0 && r.vhcp < 22) bid = -1;
  // The strongest range comes first because once a bid is set the next two tests fail.
  if (bid <= 0 && BIDR == 0 && r.hcp > 13) bid = 35;
  if (bid <= 0 && BIDR == 0 && r.hcp > 9.5) bid = 25;
  if (bid <= 0 && BIDR == 0 && r.hcp > 6) bid = 15;
  if (bid == 0 && BIDR > 10 && r.hcp > 10 && BIDR < 25) bid = i16(BIDR + 10);
  if (bid == 0 && 22 < BIDR && BIDR < 35 && r.hcp < 7) bid = -1;
}

void RESPONCE_1H(i16& bid, const RESPHAND& r) {
  RESPONCE_TSTHIGHSUP(bid, r, 3);
  // Four spades may replace a raise to 23, but not a raise to 33 or higher.
  if (r.S == 4 && r.H <= 3 && bid < 25 && BIDR == 0) bid = 14;
  if (r.S > 4 && bid < 25 && (BIDR < 10 || r.S > 5 || r.H < 3)) bid = 14;
  if (bid == 14 && r.S + r.hcp < 9) bid = 0;
  if (bid == 14 && 3 * r.lng + r.vhcp > 56 && is_minor(r.ls)) bid = i16(r.ls + 20);
  if (bid == 0 && 3 * r.lng + r.vhcp > 44) RESPONCE_TST2LOW(bid, r);
  if (bid == 0 && BIDR == 0 && r.vhcp < 21) bid = -1;
}

void RESPONCE_1S(i16& bid, const RESPHAND& r) {
  RESPONCE_TSTHIGHSUP(bid, r, 4);
  if (bid == 0 && 2 * r.vhcp + VHCP[HAND][3] + 6 * r.lng > 100 && r.H >= 5) bid = 23;
  if (bid == 0 && 3 * r.lng + r.vhcp > 44) RESPONCE_TST2LOW(bid, r);
  // Hearts that are the longest suit take precedence over a minor just chosen, while 23 is still
  // available over the overcall.
  if ((bid == 21 || bid == 22) && r.ls == 3 && r.H > 4 && BIDR < 23) bid = 23;
  if (bid == 0 && BIDR == 0 && r.vhcp < 21 && r.hcp < 6.5) bid = -1;
}

// The fallbacks in no trump and clubs, then the checks every response passes.
void RESPONCE_TAIL(i16& bid, const RESPHAND& r) {
  if (bid == 0 && r.hcp > 5.8 && BIDV < 15) {
    // The first test keeps a pass or double, 0 or 1, from being turned into a suit number; 13 less
    // 10 asks about hearts.
    const bool stopped = BIDR < 10 || STOPTEST(HAND, u8(BIDR - 10)) > 0;
    if (r.hcp < 10 || (r.hcp < 11 && r.lng >= 5)) {
      if (stopped) bid = 15;
      if (bid == 0 && BIDR > 10 && BIDP != 11 && r.C > 4 && r.hcp > 7) bid = 21;
    } else if (r.hcp < 13) {
      if (stopped) bid = 25;
      if (bid == 0 && BIDR > 10 && BIDP != 11 && r.C > 4) bid = 21;
    } else if (BIDP != 11 && BIDR == 0) {
      bid = 21;
    }
  }
  if (bid > 0 && bid != 1 && BIDR - BIDP > 10) bid = 0;
  // The guard keeps double and redouble, 1 and 2, from being counted up into suit bids. A 13 under
  // 14 becomes 23.
  if (bid > 10)
    while (bid < BIDV) bid = i16(bid + 10);
  if (bid == 13 && r.H >= 6 && (r.los < 17 || r.vhcp > 45) && (r.S < 4 || r.hcp > 14)) bid = 23;
  if (bid == 14 && r.S >= 6 && (r.los < 17 || r.vhcp > 45)) bid = 24;
  // The loop above stops at equality, and repeating the highest bid is not a legal call, so this
  // becomes a pass.
  if (bid == BIDV) bid = -1;
  if ((bid == 43 || bid == 44) && BIDR < 33 && r.vhcp > 46) bid = 0;
}

}  // namespace

void RESPONCE(i16& bid) {
  const RESPHAND r = own_hand();
  // When partner's opening was doubled this sets bid itself; otherwise the caller must supply 0,
  // or the rules below are skipped.
  if (BIDR == 1) RESPONCE_TESTRDRES(bid, r);

  int c1 = 0, c2 = 0;
  if (BIDR > 10 && COLR != 5 && COLP != 5 && SGLG[HAND][HAP][COLP] > 2) {
    // These are the two unbid suits: clubs opened and hearts overcalled give diamonds and spades.
    // Both stay 0 when no trump is involved.
    c1 = next_suit(COLP, COLR);
    c2 = next_suit(c1, COLR);
  }
  // The negative double, or the pass that waits for partner's reopening double.
  if (bid == 0 && 10 < BIDR && BIDR < 44 && c1 > 0 && FIT[HAND] < 23) {
    if (len(c1) >= 4 && len(c2) >= 4 && r.hcp > 7) {
      bid = 1;
      // Five spades with no other long suit are bid rather than covered by the double, while 14 is
      // still enough.
      if (r.S > 4 && r.second <= 4 && r.hcp < 14 && BIDV < 14) bid = 14;
    } else if (len(COLR) > 4) {
      bid = -1;
    } else if (len(COLR) == 4 && HCP[HAND][COLR] > 4.5 && MAXI(i16(r.H), i16(r.S)) < 5) {
      bid = -1;
    }
  }

  if (bid == 0) {
    switch (BIDP) {
      case 11: RESPONCE_1C(bid, r); break;
      case 12: RESPONCE_1D(bid, r); break;
      case 13: RESPONCE_1H(bid, r); break;
      case 14: RESPONCE_1S(bid, r); break;
      case 15: RESPONCE_1NT(bid, r); break;
      case 21: RESPONCE_2C(bid, r); break;
      case 22: RESPONCE_2D(bid, r); break;
      case 23:
      case 24: RESPONCE_2MAJOR(bid, r); break;
      case 25: RESPONCE_2NT(bid, r); break;
      default: break;
    }
  }
  // The tail also sees calls chosen before the switch. A pass of -1 comes through unchanged, since
  // its rules act on 0 or on positive calls.
  RESPONCE_TAIL(bid, r);
}
