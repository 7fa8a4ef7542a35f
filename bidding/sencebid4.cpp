// SENCEBID, not bidding on of its own accord: a suit that suits the partnership
// better than partner's, a raise over 2NT, hearts after 1S, or the answer to
// partner's take-out double; otherwise a pass.
#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

bool opp_short(int s, int most) { return SGLG[HAND][BIDHL][s] < most && SGLG[HAND][BIDHR][s] < most; }

// A suit ranking above partner's in which the two hands hold more cards.
void SENCEBID_BETTER(SENCEWORK& w) {
  i16& bid = w.bid;
  const int L1 = LGS[1][1];
  int best = GLG[HAND][HAP][COLV] + LG[HAND][COLV];
  int bs = COLV;
  for (int s = COLV + 1; s <= 4; ++s) {
    const int L = LG[HAND][s], Sm = SGLG[HAND][HAP][s], T = GLG[HAND][HAP][s] + L;
    const int known_bs = SGLG[HAND][HAP][bs] + LG[HAND][bs];
    const bool candidate =
        T > best || (T == best && (known_bs < L + Sm ||
                                   (known_bs == L + Sm && L < 4 &&
                                    (LG[HAND][bs] > L || (LG[HAND][bs] == L && MGLG[HAND][HAP][s] > MGLG[HAND][HAP][bs])))));
    if (!candidate) continue;
    if (!(L > 4 || Sm > 2 ||
          (L == 4 && SGLG[HAND][HAND][s] < 4 && (w.MYFIRST > 0 || SGLG[HAND][HAND][s] > 2) && opp_short(s, 4))))
      continue;
    bid = SENCEBID_CHEAPEST(s);
    if (SENCEBID_CUE(w, bid) || (forcing(bid) && BIDV > 13))
      bid = 0;
    else
      best = T;
    bs = s;
  }
  if (bs == COLV || best < 7) bid = 0;
  // Short in the better suit: the long suit at the same level, when that is
  // still a sufficient bid.
  if (LG[HAND][bs] < 2 && 10 < bid && bid < 25 && LGS[1][2] > 4 && L1 < bs && SGLG[HAND][HAND][L1] < LGS[1][2]) {
    const i16 other = i16(bid - bs + L1);
    if (other > BIDV && !forcing(other) && opp_short(L1, 4)) bid = other;
  }
  if (bid == 0 && FIT[HAND] > 30 && TROEFCOL < COLV && best < 7) {
    bid = i16(TROEFCOL + 20);
    VOLDBID(bid);
    // Over partner's seven of a higher suit there is no bid left.
    if (bid > 75 || forcing(bid)) bid = 0;
  }
  BIDTRACE(12, 452, "betere col: " + BIDFIELD(bid, 2));
}

// Partner doubled for take-out: the longest suit, a lower-ranking one counting
// a card less because it must be bid a level higher.
void SENCEBID_ANSWERDOUBLE(SENCEWORK& w) {
  int m = 0, bs2 = 0;
  for (int i = COLV + 1; i <= COLV + 4; ++i) {
    const int s = i % 5;
    if (s == 0) continue;
    const int adj = s > COLV ? 0 : 1;
    if (LG[HAND][s] - adj > m && opp_short(s, 3)) {
      m = LG[HAND][s] - adj;
      bs2 = s;
    }
  }
  // No suit to bid: pass.
  w.bid = bs2 == 0 ? i16(0) : SENCEBID_CHEAPEST(bs2);
}

}  // namespace

void SENCEBID_QUIET(SENCEWORK& w) {
  i16& bid = w.bid;
  bid = 0;
  if (BIDP > 10 && BIDR < 10 && COLV < 5 && TROEFCOL != COLV) SENCEBID_BETTER(w);
  if (BIDP == 25 && BIDR == 0 && FIT[HAND] > 22 && GFIT[HAND][HAP] > 20 && !forcing(i16(TROEFCOL + 30)))
    bid = i16(TROEFCOL + 30);
  if (bid == 0 && (STATUS[HAND] == 20 || STATUS[HAND] == 22) && PREVCALL(HAND) == 14 && LG[HAND][4] > 4 &&
      LG[HAND][3] == 5 && BIDP == 15 && BIDV < 23 && MAXI(SGLG[HAND][BIDHL][3], SGLG[HAND][BIDHR][3]) < 4 &&
      w.P > 4.6)
    bid = 23;
  if (BIDP == 1 && BIDR == 0 && BIDV <= 43 && COLV < 5 && MGLG[HAND][HAP][COLV] <= 3) SENCEBID_ANSWERDOUBLE(w);
}
