// The opener's rebid after partner's bid: one rule group per response, run in
// order, each rule overwriting the call unless it needs none chosen yet.
#include "bidding/bidtool.h"
#include "bidding/rebid.h"
#include "game/vars.h"

namespace {

int lg(int s) { return LG[HAND][s]; }
real pts(int s) { return HCP[HAND][s]; }

// A reverse into the side suit: long enough and strong enough.
bool reverse_hand(const REBIDHAND& r) {
  // An s1 of 0 fails the first comparison, so hands without a side suit drop out here. Five cards
  // and four make the nine required.
  return r.s1 > r.os && COLV != r.s1 && r.lng + r.second >= 9 && ((r.vhcp > 45 && r.los < 17) || r.los < 13);
}

// 1NT after a minor opening, below 1NT, with a long opened minor and a short other one.
bool minor_instead_of_1nt(const REBIDHAND& r, i16 bid) {
  // The test for an opening below 13 must precede the length tests: it keeps os at 1 or 2, so that
  // 3 - os names the other minor.
  return bid == 15 && r.op < 13 && BIDV < 15 && lg(r.os) >= 5 && lg(3 - r.os) < 2;
}

// The opener's own suit, five long with more than 4 points in it, in a minimum hand.
bool weak_five_card_suit(const REBIDHAND& r) {
  // Losers are weighed against points: 12 points need more than 15.6 losers to count as minimum.
  return r.los > 1.3 * r.hcp && rebid_suit(r.os) && lg(r.os) >= 5 && pts(r.os) > 4;
}

}  // namespace

void REBID_GROUP12(const REBIDHAND& r, i16& bid) {
  if (r.H >= 4 && BIDV < 13) bid = 13;
  // Spades replace hearts only when longer, so four cards in each major show hearts, as long as 13
  // was still available.
  if (r.S >= 4 && BIDV < 14 && (bid == 0 || r.S > r.H)) bid = 14;
  if (bid == 0 && r.C == 5 && r.D >= 4) bid = 22;
  if (bid == 0 && r.C > 5 && BIDR < 21) bid = 21;
  if (bid == 0 && r.D >= 5) bid = 22;
  if (bid == 0 && BIDR < 10) bid = 15;
  if (BIDR > 10 && bid == 0) {
    if (BIDR < 15) {
      if (STOPTEST(HAND, COLV) > 0)
        bid = 15;
      else if (rebid_major(COLV) && lg(COLV) < 4 && lg(7 - COLV) >= 4)
        bid = 1;
      else if (r.C > 4)
        bid = 21;
      else if (r.hcp < 15)
        bid = -1;
    } else if (BIDR > 15 && rebid_major(COLV)) {
      if ((lg(COLV) == 4 && pts(COLV) > 4) || lg(COLV) > 4)
        bid = 1;
      else if (r.hcp < 15)
        bid = -1;
    } else if (BIDR == 15) {
      bid = r.hcp > 13 ? 1 : -1;
    }
  }
  // The margin buys a jump: 50 less 15 losers is 35, so 21 becomes 31.
  if ((bid == 21 || bid == 22) && r.vhcp - r.los > 33) bid = i16(bid + 10);
  if (bid == 15 && r.hcp > 16.5) bid = 25;
}

void REBID_GROUP13(const REBIDHAND& r, i16& bid) {
  if (bid == 0 && r.H >= 4) bid = 23;
  if (bid == 0 && r.S >= 4 && BIDV < 14) bid = 14;
  if (bid == 0 && reverse_hand(r)) bid = i16(r.s1 + 20);
  if (bid == 0 && r.lng < 6 && r.S > 1 && r.H + r.S >= 4) bid = 15;
  if (bid == 0 && r.C >= 4) bid = 21;
  // Whatever is still undecided rebids the longest suit, so the lines below can adjust a call that
  // is already chosen.
  if (bid == 0) bid = i16(r.ls + 20);
  // The suit must not rank above the opened one, which leaves a reverse from the line above at its
  // level. At 50 with 15 losers, 50 - 30 is 20 and 21 becomes 31.
  if ((bid == 21 || bid == 22) && bid % 10 <= r.os && r.vhcp - 2 * r.los > 18) bid = i16(bid + 10);
  if (bid == 15 && r.hcp > 16.5) bid = 25;
  // This follows the raise to 25 because the helper looks for exactly 15; a hand over 16.5 points
  // keeps its no-trump bid.
  if (minor_instead_of_1nt(r, bid)) bid = i16(r.os + 20);
  if (bid == 23 && r.vhcp - r.los > 30) bid = 33;
  // When the right-hand opponent has made the very no-trump bid chosen here, the hand doubles with
  // more than 14.2 points. This must run before the next line, which passes the weaker hands.
  if ((bid == 15 || bid == 25) && bid == BIDR && r.hcp > 14.2) bid = 1;
  if (bid == 15 && BIDV >= 15) bid = -1;
}

void REBID_GROUP14(const REBIDHAND& r, i16& bid) {
  // Partner's known spades and the hand's own must come to eight: four known need four here.
  if (SGLG[HAND][HAP][4] + r.S > 7) bid = 24;
  if (bid == 0 && r.s1 != 0 && r.s1 < r.os) bid = i16(r.s1 + 20);
  if (bid == 0 && reverse_hand(r)) bid = i16(r.s1 + 20);
  if (bid == 0) bid = r.lng < 6 ? i16(15) : i16(r.os + 20);
  if (r.s1 != 0 && bid == r.s1 + 20 && r.s1 < r.os && r.vhcp - 2 * r.los > 18) bid = i16(bid + 10);
  if (bid == r.os + 20 && r.lng >= 6 && r.vhcp - 2 * r.los > 12) bid = i16(bid + 10);
  // A side suit below the opened one was already taken above, so this gives a higher one a second
  // chance on other strength limits.
  if (bid == 15 && r.s1 != 0 && r.lng + r.second >= 9 && (r.los < 15.5 || r.vhcp > 52)) bid = i16(r.s1 + 20);
  if (bid == 15 && r.hcp > 16.5) bid = 25;
  if (bid == 24 && r.vhcp - r.los > 30) bid = 34;
  if ((bid == 15 || bid == 25) && bid == BIDR && r.hcp > 14.2) bid = 1;
  if (bid == 15 && BIDV >= 15) bid = -1;
  // Hands above 16.5 points have already moved to 25, so this reaches those between 15.8 and 16.5.
  // Equal minors choose clubs.
  if (bid == 15 && r.hcp > 15.8 && BIDR == 0 && (r.C >= 3 || r.D >= 3)) bid = r.C >= r.D ? 21 : 22;
  if (minor_instead_of_1nt(r, bid)) bid = i16(r.os + 20);
  if ((bid == 15 || bid == 25) && BIDR > 35) bid = TSTDBLF(HAND, HAND) ? -1 : 1;
}

void REBID_GROUP15(const REBIDHAND& r, i16& bid) {
  if (rebid_suit(r.os) && lg(r.os) >= 5 && r.s1 != 0) {
    if (r.s1 < r.os) {
      // This pass is provisional; the next line replaces it when the hand is shapely or strong
      // enough. If it stays, the later tests for 0 skip it.
      if (BIDR == 0 && r.lng < 6) bid = -1;
      if (r.shrt < 2 || r.vhcp > 44 || r.los < 19 || r.s1 == 3 || r.os == 2) bid = i16(r.s1 + 20);
    } else if (r.los < 15.5 || r.vhcp > 52) {
      bid = i16(r.s1 + 20);
    }
  }
  if (bid == 0 && rebid_suit(r.os) && lg(r.os) >= 6) bid = i16(r.os + 20);
  if (bid == 0 && r.vhcp > 47) bid = 25;
  if (bid == 25 && r.vhcp > 55) bid = 35;
  if (r.s1 != 0 && bid == r.s1 + 20 && r.s1 < r.os && r.vhcp - r.los > 33) bid = i16(bid + 10);
  if (bid == r.os + 20 && r.lng >= 6 && r.vhcp - r.los > 33) bid = i16(bid + 10);
  // A call too low for the overcall is withdrawn, and a pass, being -1, is also turned back into
  // no decision.
  if (bid < BIDR && BIDR > 10) bid = 0;
  if ((bid == 25 || bid == 35) && BIDR > 10 && COLV < 5 && STOPTEST(HAND, COLV) < 1) bid = 0;
}

void REBID_GROUP21(const REBIDHAND& r, i16& bid) {
  if (STAYF[HAND]) {
    // With both majors, hearts are shown first; 22 denies four cards in either.
    const i16 answer = r.H >= 4 ? 23 : r.S >= 4 ? 24 : 22;
    bid = answer;
    // The right-hand opponent has since bid a suit at or above the answer.
    if (BIDR > 10 && rebid_suit(COLR) && BIDR >= answer) {
      if (lg(COLV) >= 4)
        bid = 1;
      else if (BIDV < 25 && lg(COLV) == 3 && pts(COLV) > 4)
        bid = 25;
      else
        bid = 0;
    }
  }
  // After a club opening, this needs a left-hand call: with both opponents silent REBID sends the
  // raise to REBID_INVMINOR.
  if (r.op == 11 && BIDR == 0 && r.hcp > 16.5 && rebid_major(r.s1)) bid = i16(r.s1 + 20);
  if (r.op == 14 && r.s1 == 3 && BIDR < 23 && r.hcp < 16 && r.H + r.S < 11) bid = 23;
  if (r.C == 3 && r.shrt > 1 && r.op != 11 && r.op != 15 && r.hcp < 15 && BIDR < 10 && BIDL < 10 && r.second < 4) {
    if (r.lng < 6 && r.op > 12) bid = 25;
    if (r.op == 12 && r.D < 5) bid = 25;
  }
  if (bid == 0 && weak_five_card_suit(r) && r.C < 4 && r.second < 5) {
    if (r.op == 12) bid = 22;
    if (r.op == 13 && r.D < 4 && (r.D < 2 || pts(2) < 3 || r.S < 2 || pts(4) < 3)) bid = 23;
  }
}

void REBID_GROUP22(const REBIDHAND& r, i16& bid) {
  if (r.op == 21) {
    if (r.lng > 4)
      bid = i16(r.ls + 20);
    else if (r.hcp < 25)
      bid = 25;
  }
  if (r.op == 12 && BIDR == 0 && r.hcp > 16.5 && rebid_major(r.s1)) bid = i16(r.s1 + 20);
  if (r.s1 == 3 && r.os == 4) bid = 23;
  if (bid == 0 && weak_five_card_suit(r) && r.D < 4 && r.second < 5 && r.op == 13 &&
      (r.S < 2 || pts(4) < 3 || r.H > 5))
    bid = 23;
}

void REBID_GROUP23(const REBIDHAND& r, i16& bid) {
  // Going on needs five or more hearts and a second suit at least as long, such as five hearts
  // with five clubs.
  if (!(r.op == 22 && BIDR == 0 && BIDL < 10 && r.H > 4 && r.H <= r.second)) return;
  // Clubs or spades may stand first or second in the ranking, so both places are tried.
  if (r.ls == 1 || r.ls == 4)
    bid = i16(r.ls + 20);
  else if (r.second_suit == 1 || r.second_suit == 4)
    bid = i16(r.second_suit + 20);
}

void REBID_GROUP25(const REBIDHAND& r, i16& bid) {
  // The margin is points less losers: 40 with 19 losers gives 21, which passes unless a long suit
  // below offers three of it.
  if (r.vhcp - r.los < 22) {
    bid = -1;
    if (r.op < 13 && r.lng > 5 && BIDR < 10) bid = i16(r.ls + 30);
    if ((r.op == 13 || r.op == 14) && BIDR < 10 && r.lng - SGLG[HAND][HAND][r.ls] > 1) bid = i16(r.ls + 30);
  } else if (r.op == 21) {
    bid = r.lng < 6 ? i16(35) : i16(r.ls + 30);
  } else if (r.op == 15) {
    bid = (r.hcp > 16 || r.vhcp - r.los > 26) ? 35 : -1;
  }
  // A forced hand may not pass, so the pass goes back to no decision; a suit bid chosen above is
  // kept.
  if (bid == -1 && RF[HAND]) bid = 0;
}

void REBID_GROUP31(const REBIDHAND& r, i16& bid) {
  const bool major4 = r.H >= 4 || r.S >= 4;
  // After a double the answer is given only with a four-card major; without one, the rules below
  // decide.
  const bool stayman = STAYF[HAND] && (BIDR == 0 || (BIDR == 1 && major4));
  if (stayman) bid = r.H >= 4 ? 33 : r.S >= 4 ? 34 : 32;
  if (r.op == 21 || r.op == 22) {
    if (r.ls != 1) bid = i16(r.ls + 30);
    // This must come after the suit rule: a hand with no five-card suit prefers 35 to its longest
    // suit.
    if (r.lng < 5) bid = 35;
  }
  if (r.op == 15 && BIDR == 0 && BIDL == 0) {
    if (r.D > 4)
      bid = 32;
    else if (r.C == 2 || r.shrt > 2)
      bid = 35;
  }
  // The 2NT opener's answer to Stayman stands.
  if (r.op > 22 && !stayman) REBID_HERPREEMPT(r, bid);
}

void REBID_GROUP32(const REBIDHAND& r, i16& bid) {
  if (r.op == 15 && BIDR == 0 && BIDL == 0 && (r.D == 2 || r.shrt > 2)) bid = 35;
  if (r.op == 21 || r.op == 22) {
    if (rebid_major(r.ls)) bid = i16(r.ls + 30);
    // A four-card major also passes the line above, so this order makes it 35.
    if (r.lng < 5) bid = 35;
  }
  if (r.op > 22) REBID_HERPREEMPT(r, bid);
}

void REBID_GROUP3334(const REBIDHAND& r, i16& bid) {
  // Partner's jump raise, 33 over 13, goes on to 43 with fewer than 16.5 losers, unless SLAM has
  // reached 25.
  if (r.op + 20 == BIDP && BIDR == 0 && BIDL == 0 && r.los < 16.5 && SLAM[HAND] < 25) bid = i16(BIDP + 10);
  if (r.op > 22) REBID_HERPREEMPT(r, bid);
}

void REBID_GROUP4142(const REBIDHAND& r, i16& bid) {
  // Openings up to 22 leave bid untouched here.
  if (r.op > 22) REBID_HERPREEMPT(r, bid);
}
