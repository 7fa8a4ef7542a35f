// SENCEBID: the general call chooser's frame, its entry and working trump suit,
// the priority rules that settle a call at once, and the closing checks.
#include "bidding/sencebid.h"

#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods.h"
#include "bidding/doebods2.h"
#include "bidding/doeslam.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

// A partner's fit suit becomes the working trump suit.
void adopt(u8 m) {
  FIT[HAND] = GFIT[HAND][HAP];
  TROEFCOL = m;
}

// Partner asked for key cards with 4NT: the steps of the answer.
i16 SENCEBID_KEYCARDS() {
  const i16 n = COUNTAZEN(HAND, TROEFCOL);
  const int step = n % 3;  // 0 or 3, 1 or 4, 2 or 5
  if (BIDR < 10) return i16(51 + step);
  if (step == 0) return 0;
  if (step == 1) return 1;
  // One step above a no-trump bid would have denomination 6, which is no call.
  return BIDR % 10 == 5 ? i16(0) : i16(BIDR + 1);
}

// Closing check 4: partner's take-out double converted for penalties.
bool SENCEBID_PENALTYPASS(const SENCEWORK& w) {
  if (!(COLV < 5 && BIDP == 1 && BIDR == 0 && RF[HAND] && !RF[BIDHL] &&
        (MANCHE[HAND] < 47 || (MANCHE[HAND] < 55 && BIDV > 25)) && LG[HAND][COLV] >= 4 &&
        (GLG[HAND][BIDHR][COLV] >= 4 || GLG[HAND][BIDHL][COLV] >= 4)))
    return false;
  real X = w.P + GPTS[HAND][HAP];
  if (BIDV > 15) X += 3;
  if (BIDV > 24) X += 3;
  if (BIDV > 34) X += 4;
  if (FIT[HAND] > 30) X -= 4;
  if (FIT[HAND] > 20) X = X - HCP[HAND][TROEFCOL] / 1.8;
  const int extra = LG[HAND][COLV] - 4;
  X = X + 2.4 * (extra * extra);
  X = X + 1.2 * (6 - LOOS[HAND][COLV]);
  if (LG[HAND][COLV] == 4 && HCP[HAND][COLV] < 1.5) X -= 5;
  return X > 24;
}

}  // namespace

i16 SENCEBID_CHEAPEST(int s) {
  i16 b = i16(s + 10);
  VOLDBID(b);
  return b;
}

bool SENCEBID_OURS() { return HANDV == HAND || HANDV == HAP; }
bool SENCEBID_THEIRS() { return HANDV == BIDHL || HANDV == BIDHR; }

void SENCEBID_SETW(SENCEWORK& w, u8 suit) {
  OVERWAARD(suit, w.W);
  w.wset = true;
}

bool SENCEBID_CUE(SENCEWORK& w, i16 bid) { return CUETEST(HAND, HAND, bid, w.col); }

void SENCEBID_ENTRY(SENCEWORK& w) {
  w = SENCEWORK{};
  w.MYFIRST = BIDFIRST(HAND);
  w.PFIRST = BIDFIRST(HAP);
  w.TD = TSTDBLF(HAND, HAND);
  w.P = HCP[HAND][5];
  TROEFCOL = u8(FIT[HAND] % 10);

  if (!(GFIT[HAP][HAND] % 10 != TROEFCOL && FIT[HAND] > 20 && GFIT[HAND][HAP] > 20)) return;
  const u8 m = u8(GFIT[HAND][HAP] % 10);
  const auto eight = [m] { return SGLG[HAND][HAP][m] + LG[HAND][m] > 7; };
  if (TROEFCOL < 3 && m > 2 && eight()) adopt(m);
  if (TROEFCOL < 3 && GFIT[HAP][HAND] % 10 < 3 && eight()) adopt(m);
  if (CUEF[HAND] && GFIT[HAND][HAP] / 10 == FIT[HAND] / 10) {
    u8 s = 0;
    if (CUETEST(HAND, HAND, SENCEBID_CHEAPEST(TROEFCOL), s)) adopt(m);
  }
  if (BIDP == BIDV && BIDR == 0 && BIDV > 55 && m == COLV && GFIT[HAND][HAP] / 10 == FIT[HAND] / 10) adopt(m);
}

void SENCEBID_PANEL() {
  if (!PGH) return;
  plat_setviewport(10, 340, 160, 475, true);
  plat_clearviewport();
  plat_setfillstyle(PLAT_SOLID_FILL, 11);
  plat_floodfill(1, 1, 10);
  plat_setviewport(0, 0, GETMX, GETMY, true);
  plat_setcolor(COF0);
  const auto flag = [](bool f) { return f ? "TRUE " : "FALSE"; };
  plat_outtextxy(12, 342, "Sencebid:" + BIDFIELD(HAND, 2));
  plat_outtextxy(12, 352, "fit,gfit: " + BIDFIELD(FIT[HAND], 2) + BIDFIELD(GFIT[HAND][HAP], 3));
  plat_outtextxy(12, 362, "manch sl:" + BIDFIELD(MANCHE[HAND], 3) + BIDFIELD(SLAM[HAND], 4));
  plat_outtextxy(12, 372, "over:     s:");
  plat_outtextxy(12, 382, std::string("Az:") + flag(AZENF[HAND]) + " Cue:" + flag(CUEF[HAND]));
}

void SENCEBID_PRIORITY(SENCEWORK& w) {
  if (AZENF[HAND] && BIDP == 45) {
    w.bid = SENCEBID_KEYCARDS();
    w.done = true;
    return;
  }
  if (FIT[HAND] > 20) {
    TESTSLAM(HAND, COLV, w.col, w.bid);
    if (w.bid != 0) {
      if (w.bid < 0) w.bid = 0;
      w.done = true;
      return;
    }
  }
  if (STAYF[HAP] && BIDP == 33 && BIDR == 0 && LG[HAND][4] == 4 && LG[HAND][3] < 4 && SGPTS[HAND][HAP] > 18) {
    w.bid = 34;
    w.done = true;
    return;
  }
  if (BIDP == 1 && BIDR == 0 && BIDV > 44) {
    w.bid = 0;
    w.done = true;
    return;
  }
  if (FIT[HAND] > 22 && TROEFCOL > 2) {
    SENCEFIT(w.bid);
    const i16 g = GFIT[HAND][HAP];
    // A raise that partner would read as a cue bid is left to the branches.
    if (g > 10 && g % 10 != TROEFCOL && w.bid % 10 == TROEFCOL && w.bid > 35 && SENCEBID_CUE(w, w.bid)) {
      w.bid = 0;
      return;
    }
    if (w.bid < 0) w.bid = 0;
    w.done = true;
  }
}

void SENCEBID_COMPETE(SENCEWORK& w) {
  SENCEBID_SUIT(w);
  SENCEBID_NOTRUMP(w);
}

void SENCEBID_CLOSE(SENCEWORK& w) {
  i16& bid = w.bid;
  const bool asking = AZENF[HAND] || AZENF[HAP];
  if (bid > 45 && BIDL + BIDP + BIDR == 1 && BIDP == 0 && COLV < 5 && bid % 10 == COLV && !asking && BIDV > 42)
    bid = 0;
  if (bid > 52 && BIDR == 1 && bid - BIDP == 10 && COLV < 5 && !RF[BIDHL] && !asking && TROEFCOL == COLV) bid = 0;
  if (BIDP == 1 && BIDR == 0 && !RF[HAND] && COLV != 5 &&
      !(MANCHE[HAND] >= 50 && BIDV <= 25 && FIT[HAND] >= 20))
    bid = 0;
  if (SENCEBID_PENALTYPASS(w)) bid = 0;
  // A void holds no ace: its old top card is never read.
  if (bid == 0 && BIDV > 65 && COLV < 5 && HANDV != HAP && !DBF && !RDF && LG[HAND][COLV] > 0 &&
      CD[HAND][COLV][1] == 13)
    bid = 1;
}

void SENCEBID(i16& bid) {
  SENCEWORK w;
  SENCEBID_ENTRY(w);
  SENCEBID_PANEL();
  SENCEBID_PRIORITY(w);
  if (!w.done) {
    if (DECBID(BIDV))
      SENCEBID_COMPETE(w);
    else
      SENCEBID_QUIET(w);
  }
  if (!w.done) SENCEBID_CORRECT(w);
  SENCEBID_CLOSE(w);
  // The chooser never answers a negative value: a decided pass is a pass. A
  // level raised past the seven level is no call: a pass too.
  bid = w.bid < 0 || w.bid > 75 ? i16(0) : w.bid;
}
