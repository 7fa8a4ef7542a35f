// SENCEBID, bidding on without a suit found: no trump, doubles and the weighing
// of the hand's suits; then the review of every call of the competitive branch.
#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

bool is_suit(int s) { return s >= 1 && s <= 4; }

// The highest bid is the opponents' latest call.
bool their_last() { return BIDV == BIDL || BIDV == BIDR; }

int opp_shown(int s) { return MAXI(SGLG[HAND][BIDHL][s], SGLG[HAND][BIDHR][s]); }

// No trump when every suit the opponents hold is stopped.
void SENCEBID_NTTEST(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  bid = 15;
  for (int s = 1; s <= 4; ++s)
    if ((SGLG[HAND][BIDHR][s] >= 4 || SGLG[HAND][BIDHL][s] >= 4) && STOPTEST(HAND, u8(s)) <= 0 && STOPS[HAP][s] <= 0)
      bid = 0;
  if (BIDP == 1 && RF[HAND] && w.P < 6 && LGS[1][2] == 4)
    for (int s = COLV + 1; s <= 4; ++s)
      if (LG[HAND][s] == 4) bid = i16(s + 10);
  if (bid == 15 && their_last() && BIDV > 35) {
    if (!w.TD && !DBF && !RDF)
      bid = 1;
    else
      bid = RF[HAND] ? i16(0) : i16(-1);
  }
  VOLDBID(bid);
  if (bid > 10 && FIT[HAND] < 20 && bid % 10 != 5 && REVERSE(HAND, HAND, bid)) {
    SENCEBID_SETW(w, 0);
    if (MANCHE[HAND] < 45 && w.W < 12) bid = 15;
    BIDTRACE(10, 430, "test rev2: " + BIDFIELDW(w.W, 3));
  }
  if (BIDP == 1 && RF[HAND] && w.P < 5 && BIDV < 25 && bid % 10 == 5 && RONDE < 3) bid = 0;
  if (bid % 10 == 5 && LGS[1][2] > 5 && BIDV < 25 && L1 + 20 > BIDV && BIDV > 15) {
    w.col = u8(L1);
    SENCEBID_SETW(w, u8(L1));
    if (GLG[HAND][HAND][L1] < LG[HAND][L1] && !MF[HAND] && MANCHE[HAND] < 35 && w.W < 9 && w.P < GPTS[HAND][HAND] + 2)
      bid = i16(L1 + 20);
  }
}

// Each suit weighed by its length beyond what has been shown; among
// equal weights the higher suit stays.
void SENCEBID_WEIGH(SENCEWORK& w) {
  real best = 0;
  for (int s = 4; s >= 1; --s) {
    const int len = LG[HAND][s];
    real weight = 0;
    if (len > 4) weight = 2 * len - 8;
    if (len > 3) weight = weight + 4 * (len - SGLG[HAND][HAND][s]);
    if (len == 3 && GLG[HAND][HAP][s] > 3) weight = 3 - SGLG[HAND][HAND][s];
    if (opp_shown(s) > 4) weight -= 8;
    if (weight > best && !REVERSE(HAND, HAND, SENCEBID_CHEAPEST(s))) {
      best = weight;
      w.bid = i16(s + 10);
    }
  }
  w.W = best;
  w.wset = true;
}

// No suit found yet.
void SENCEBID_NOSUIT(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  if (FIT[HAND] > 20 && BIDV > 35) bid = i16(TROEFCOL + 10);
  if (BIDV < 35 || FIT[HAND] == 0) SENCEBID_NTTEST(w);
  if (bid == 0 && FIT[HAND] > 0) bid = i16(TROEFCOL + 10);
  if (bid == 0 && COLV == 5 && HANDV != HAP && !DBF && !RDF &&
      (L1 == 4 || w.P + GPTS[HAND][HAP] + 2 * (BIDV / 10) > 24))
    bid = 1;
  if (bid < 0) {
    bid = 0;
    w.done = true;
    return;
  }
  if (bid == 0) SENCEBID_WEIGH(w);
  if (bid == 0) bid = 15;
  if (bid == 15 && SENCEBID_THEIRS() && BIDV > 35) {
    if (!w.TD && !DBF && !RDF)
      bid = 1;
    else if (!RF[HAND])
      bid = -1;
  }
  const int c = bid > 10 ? bid % 10 : 0;
  if (is_suit(c) && !RF[HAND] && SGLG[HAND][HAP][c] < 4) {
    if (LG[HAND][c] < 4 && MANCHE[HAND] < 30) bid = -1;
    if (LG[HAND][c] == 4 && MANCHE[HAND] < 28 && c + 20 < BIDV && !DBF && LGS[1][2] < 5 && FIT[HAND] < 10) bid = -1;
  }
}

// A suit bid in a suit an opponent holds.
void SENCEBID_THEIRSUIT(SENCEWORK& w, int c) {
  i16& bid = w.bid;
  if (SGPTS[HAND][HAP] >= 5 && COLR == c) {
    if (!w.TD)
      bid = 1;
    else if (BIDV > 30 && MANCHE[HAND] > 45)
      DRIESA(bid);
    else
      bid = 0;
  } else if (COLL == c || (BIDP > 0 && BIDR == 0)) {
    if (FIT[HAND] > 20)
      bid = i16(TROEFCOL + 10);
    else if (BIDV < 35)
      bid = 15;
    if (bid == 15 && BIDV > 15 && FIT[HAND] > 10 && MANCHE[HAND] < 20 && FIT[HAND] + 10 > BIDV &&
        !forcing(i16(FIT[HAND] + 10)))
      bid = i16(FIT[HAND] + 10);
    // A no-trump contract has no length to read: the clause does not hold.
    if (BIDL == BIDV && BIDP == 1 && is_suit(COLV) && LG[HAND][COLV] > 3 &&
        5 * (LG[HAND][c] - 4) + 2 * HCP[HAND][c] + w.P + GPTS[HAND][HAP] + 4 * (BIDV / 10) > 42)
      bid = -1;
  } else {
    // Only a contract not yet doubled or redoubled can be doubled.
    bid = COLV == 5 && their_last() && w.P > 16 && w.P - SGPTS[HAND][HAND] > 7 && LGS[4][2] > 0 && !DBF && !RDF
              ? i16(1)
              : i16(0);
  }
}

// A no-trump call turned into a fit suit in a strong hand.
void SENCEBID_FITNOTNT(SENCEWORK& w) {
  i16& bid = w.bid;
  const int T = TROEFCOL;
  if (!(bid > 10 && FIT[HAND] > 0 && MANCHE[HAND] > 50 && !MR[HAND] && COLP != 5 && is_suit(T))) return;
  if (T > 2 && LG[HAND][T] >= 1 && LG[HAND][T] <= 3 && MGLG[HAND][HAP][T] > 4 && MGLG[HAND][HAND][T] < 5 &&
      !((w.PFIRST == 15 || w.PFIRST == 25) && STATUS[HAP] <= 9))
    bid = i16(T + 20);
  if (T > 2 && SGLG[HAND][HAND][T] < LG[HAND][T] && LG[HAND][T] > 4) bid = i16(T + 20);
  if (FIT[HAND] > 30) bid = i16(T + 20);
  if (bid == T + 20 && FIT[HAND] < 20 && LG[HAND][T] == 1 && T + 30 <= BIDV && BIDV < 35) DRIESA(bid);
}

// The review of the branch's call.
void SENCEBID_REVIEW(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  if (bid < 0) {
    bid = 0;
    w.done = true;
    return;
  }
  BIDTRACE(60, 452, "b2: " + BIDFIELD(bid, 2));

  const int c = bid % 10;
  if (c != 5 && bid > 10) {
    if (opp_shown(c) > 3) SENCEBID_THEIRSUIT(w, c);
    if (bid == 0 && L1 != c && COLV != c && SGLG[HAND][HAND][L1] < LGS[1][2] && COLV != L1)
      bid = SENCEBID_CHEAPEST(L1);
  } else {
    SENCEBID_FITNOTNT(w);
  }

  VOLDBID(bid);
  // Above seven no trump no level is left for the call chosen.
  if (bid > 75) bid = 0;
  if (bid == 15 && HAPOPEN && w.P > 10) bid = 25;
  w.col = bid > 0 ? u8(bid % 10) : u8(0);

  if (BIDP == 1 && BIDR == 0 && RF[HAND] && bid > 0 && w.col < 5 && bid - BIDV < 10 && w.P - SGPTS[HAND][HAND] > 7 &&
      bid < 35 && w.P + GPTS[HAND][HAP] > 19 && (w.P + MGPTS[HAND][HAP] > 23 || LG[HAND][w.col] > 4)) {
    if (!forcing(bid)) bid = i16(bid + 10);
    if (!forcing(bid) && bid < 25 && w.P + GPTS[HAND][HAP] > 24) bid = i16(bid + 10);
  }

  if ((bid == 61 || bid == 62) && bid - BIDV == 10 && !RF[HAND] && BIDV == BIDP) {
    if (SLAM[HAND] < 33) bid = 0;
    if (SLAM[HAND] < 60 && BIDR == 1) bid = 0;
  }
  BIDTRACE(60, 462, "b3: " + BIDFIELD(bid, 2));

  if (COLV == 5 && bid % 10 == 5 && their_last()) bid = !DBF && !RDF ? i16(1) : i16(0);
  if (bid == 25 && BIDP == 15 && BIDR < 10 && w.P + MGPTS[HAND][HAP] < 24) bid = 0;
  if (bid == 35 && !forcing(35) && w.PFIRST == 0 && LGS[1][2] < 7 && RONDE > 2 && w.P + SGPTS[HAND][HAP] < 21)
    bid = 0;
  if (bid % 10 == 5 && DBF && COLV == 5) {
    // W is 0 when this call has not computed it.
    if (!SENCEBID_OURS())
      bid = 0;
    else
      bid = (w.wset && w.W > 15) || bid > 50 || (MANCHE[HAND] > 50 && BIDV < 35) ? i16(2) : i16(0);
  }
  if (bid % 10 == 5 && BIDP == 2 && HANDV == HAP) bid = 0;
}

}  // namespace

void SENCEBID_NOTRUMP(SENCEWORK& w) {
  if (w.bid == 0) SENCEBID_NOSUIT(w);
  if (w.done) return;
  SENCEBID_REVIEW(w);
}
