// Four of a minor turned into 3NT, five of the minor or a major game; 2NT and
// 3NT reviewed for risk; five of our minor as a sacrifice over their major game.
#include "bidding/bid4142.h"

#include "bidding/bidtool.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool forcing(i16 bid) { return FORCE(HAND, HAND, bid); }

// The agreed suit CUETEST reports is scratch that nothing here reads.
bool cue(i16 bid) {
  u8 suit = 0;
  return CUETEST(HAND, HAND, bid, suit);
}

}  // namespace

void BID4142(i16& bid) {
  const real P = HCP[HAND][5];
  const real side = P + SGPTS[HAND][HAP];
  // Over 3NT or higher a 3NT is insufficient.
  if (BIDV < 35 && HAPOPEN && STAYF[HAP] && BIDFIRST(HAP) == 25 && BIDFIRST(BIDHL) == 0 && BIDFIRST(BIDHR) == 0 &&
      FIT[HAND] < 20 && SLAM[HAND] < 33 && LGS[4][2] > 0 && LGS[2][2] < 5)
    bid = 35;
  if (!forcing(bid) && BIDV < 35 && (bid == 41 || bid == 42)) {
    if (MANCHE[HAND] > 45 || side >= 24 || (BIDP == BIDV && BIDR == 0)) DRIESA(bid);
    if (bid != 35 && (MANCHE[HAND] > 50 || side >= 26) && !cue(i16(bid + 10)) && (bid - FIT[HAND]) % 10 == 0)
      bid = i16(bid + 10);
  }
  if (!forcing(bid) && (bid == 41 || bid == 42) && (FIT[HAND] == 31 || FIT[HAND] == 32) &&
      (GFIT[HAND][HAP] == 13 || GFIT[HAND][HAP] == 14)) {
    const int m = GFIT[HAND][HAP] - 10;
    if (SGLG[HAND][HAP][m] + LG[HAND][m] > 7) {
      const i16 old_bid = bid, old_fit = FIT[HAND];
      FIT[HAND] = i16(m + 20);
      bid = i16(m + 10);
      VOLDBID(bid);
      if (cue(bid)) {
        bid = old_bid;
        FIT[HAND] = old_fit;
      }
    }
  }
}

void TESTSARISK(i16& bid) {
  const real P = HCP[HAND][5];
  if (BIDP == 0 && BIDV > 15 && LGS[2][2] < 5 && LGS[1][2] < 7) {
    if (bid == 25 && P < 18 && P + GPTS[HAND][HAP] < 22) bid = 0;
    if (bid == 35 && P < 18 && P + MGPTS[HAND][HAP] < 24) bid = 0;
  }
  if (BIDP == 0 && (BIDV == BIDR || BIDV == BIDL) && LGS[1][2] < 5 && HAPOPEN && BIDFIRST(HAP) == 15) {
    // A no-trump contract has no length to read.
    if (COLV < 5 && bid == 25 && P > 7 && LG[HAND][COLV] > 3 && HCP[HAND][COLV] > 2) bid = 1;
    if (P < 8.5 && bid == 25) bid = 0;
  }
}

void LOWOUT(i16& bid) {
  const real P = HCP[HAND][5];
  const int m = MAXI(GLG[HAND][BIDHL][COLV], GLG[HAND][BIDHR][COLV]);
  int v = KHAND[HAND] ? 0 : 10;
  if (KHAND[BIDHR]) v += 7;
  int S = 10 * ((GFIT[HAND][BIDHR] + FIT[HAND]) / 10) + v + 8 * (m - 5);
  if (BIDR == 0) S += 9;
  S += 5 * (2 - LG[HAND][COLV]);
  // Partner does not know the whole fit.
  if (GFIT[HAND][HAP] < FIT[HAND]) S += GFIT[HAND][HAP] > 20 ? 10 : 3;
  S += MANCHE[HAND] / 2;
  if (!DBF && !RDF && !RF[BIDHL] && BIDV < 45 && S > 85 && P + SGPTS[HAND][HAP] < 23 &&
      P + GPTS[HAND][HAP] - 5 * m - 25 < 20 && !forcing(i16(TROEFCOL + 50)))
    bid = i16(TROEFCOL + 50);
}
