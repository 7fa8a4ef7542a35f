// The defenders' first call after an opening: directly over it (VOLG1), in the
// balancing seat after two passes (VOLG4), and between two bidding opponents (SANDWICH).
#include <cmath>

#include "bidding/bidtool.h"
#include "bidding/bods1.h"
#include "game/vars.h"

namespace {

// Chooses an overcall, a double, a no-trump bid or a pass from the hand's points, losers and suit
// lengths, set against the lengths the opponents have shown. A call is ten times the level plus
// the suit (5 for no trump), with 0 for pass and 1 for double, and later rules may overwrite an
// earlier choice. VOLG4 falls back on VOLG1 with temporarily raised points when its own major-suit
// rules find nothing, while SANDWICH has separate rules. VOLG1 clears bid itself; the other two
// read it on entry, so it must arrive as 0 for their rules to run in full.
bool is_suit(int s) { return s >= 1 && s <= 4; }
bool is_major(int s) { return s == 3 || s == 4; }
bool is_minor(int s) { return s == 1 || s == 2; }
bool in_suit(i16 bid, int s) { return bid > 10 && bid % 10 == s; }
bool is_jump(i16 bid) { return bid - BIDV > 10; }

// A bid computed below the highest bid goes up by whole levels; one equal to it cannot be made.
void up_or_pass(i16& bid) {
  // Pass, double and redouble stay as they are. 13 over 24 rises to 23, then 33; over 23 it lands
  // on 23 and becomes a pass.
  if (bid <= 10) return;
  while (bid < BIDV) bid = i16(bid + 10);
  if (bid == BIDV) bid = 0;
}

// The overcall in the longest suit: its level, the pre-empt, the caps and the quality test.
void VOLG1_SUIT(i16& bid) {
  const real hcp = HCP[HAND][5], vhcp = VHCP[HAND][5], los = LOOS[HAND][5];
  const int lng = LGS[1][2], ls = LGS[1][1], shrt = LGS[4][2];
  const int v = KHAND[HAND] ? 2 : 0;

  bid = i16(ls + 10);
  VOLDBID(bid);
  // Integer division makes the upper loser limit 24, or 21 when vulnerable.
  if (bid < 15 && lng >= 6 && is_major(ls) && VHCP[HAND][ls] > 14 && los < 24 - (3 * v / 2) && hcp < 12.5 &&
      los > 15)
    bid = i16(bid + 10);

  if (lng >= 7 && los < 20 - v && (VHCP[HAND][ls] > 14 || lng > 7)) {
    // With seven spades and 14 losers, 14 / 3.3 rounds to 4, so the level is 7 + 1 - 4 = 4 and the
    // bid 44; vulnerable, it is 34.
    bid = i16(ls + 10 * (lng + 1 - v / 2 - int(std::nearbyint(los / 3.3))));
    if (bid < 20 && hcp < 9) bid = 0;
    if (bid > 0) VOLDBID(bid);
    if (is_jump(bid) && hcp > 12 && hcp - HCP[HAND][ls] > 4)
      while (is_jump(bid)) bid = i16(bid - 10);
  }

  // The order matters, as one jump can lose a level to each cap: 63 over 14 becomes 53, then 43.
  if (is_jump(bid) && bid > 55) bid = i16(bid - 10);
  if (is_jump(bid) && bid > 52) bid = i16(bid - 10);
  while (is_jump(bid) && bid > 75) bid = i16(bid - 10);
  if (bid > 75) bid = 0;
  if (is_jump(bid) && bid > 70 && los > 2) bid = i16(bid - 10);
  if (is_jump(bid) && bid > 60 && los > 5) bid = i16(bid - 10);

  if (bid > 10 && bid - BIDV < 10) {
    const int l = bid / 10;
    // Five cards, 25 refined points, a shortest suit of two, 18 losers and three cards in their
    // suit, at level one and not vulnerable: 15 + 25 - 4 - 6 - 18 - 3 = 9, just enough if q2
    // reaches 18.
    real q1 = 3 * lng + vhcp - 2 * shrt - 6 * l - 1.5 * v - los;
    q1 -= is_suit(COLV) ? LG[HAND][COLV] : 4;
    real q2 = 3 * lng + VHCP[HAND][ls] - 6 * l;
    if (BIDV == 25 && lng < 6) q2 -= 6;
    if (q1 < 9 || q1 + q2 < 27) bid = 0;
  }

  // 5-4-4-0 with the void in their suit: the double shows all three suits.
  if (bid > 0 && BIDV < 15 && bid - BIDV < 10 && hcp > 11 && LGS[3][2] == 4 && LGS[4][1] == COLV &&
      (BIDV < 13 || in_suit(bid, 1) || in_suit(bid, 2)))
    bid = 1;
}

// Take-out doubles with four-card suits over a one-level suit opening.
void VOLG1_FOURS(i16& bid) {
  const int H = LG[HAND][3], S = LG[HAND][4];
  if (BIDV < 13) {
    if (H + S >= 8 || (H + S == 7 && LG[HAND][COLV] < 3)) bid = 1;
  } else if (BIDV == 13) {
    if (S == 4 && H < 4) bid = 1;
  } else if (BIDV == 14) {
    if ((H == 4 || H == 5) && S < 4) bid = 1;
  }
}

// Restores the balancing seat's borrowed points and opener on every way out.
struct Borrowed {
  // These initializers run before the constructor body, so they save the points as they were
  // before the loan.
  Arr<real, 1, 5> hcp = HCP[HAND];
  Arr<real, 1, 5> vhcp = VHCP[HAND];
  i16 bidhr = BIDHR;
  Borrowed() {
    // Index 5 is the hand's total: it rises by the same 2 and 6 as each suit, not by the sum over
    // the suits.
    for (int s = 1; s <= 5; ++s) {
      HCP[HAND][s] += 2;
      VHCP[HAND][s] += 6;
    }
    BIDHR = BIDHL;
  }
  // Writes back through HAND, so the seat must not change while the object lives.
  ~Borrowed() {
    HCP[HAND] = hcp;
    VHCP[HAND] = vhcp;
    BIDHR = bidhr;
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
};

}  // namespace

void VOLG1(i16& bid) {
  bid = 0;
  const real hcp = HCP[HAND][5], vhcp = VHCP[HAND][5], los = LOOS[HAND][5];
  const int C = LG[HAND][1], D = LG[HAND][2], H = LG[HAND][3], S = LG[HAND][4];
  const int lng = LGS[1][2], ls = LGS[1][1], shrt = LGS[4][2];

  if (lng >= 5 && SGLG[HAND][BIDHR][ls] < 3)
    VOLG1_SUIT(bid);
  else if ((lng == 4 || (BIDV == 14 && ls == 3)) && (hcp >= 11 || vhcp >= 34))
    VOLG1_FOURS(bid);

  // Replaces even an overcall already chosen. Over 12 with two diamonds, it takes more than 6 + 2
  // + 2 = 10 points.
  if (BIDV < 43 && is_minor(COLV) && H == 4 && S == 4 && LG[HAND][COLV] < 4 && SGLG[HAND][BIDHR][COLV] >= 3 &&
      hcp - LG[HAND][COLV] - 2 * (BIDV / 10) > 6)
    bid = 1;
  // 7 - COLV is the other major. The points test applies only when no bid stands yet: above 34.5
  // at level one, 39 at level two.
  if (BIDV < 44 && is_major(COLV) && (LG[HAND][7 - COLV] == 4 || LG[HAND][7 - COLV] == 5) && C >= 3 && D >= 3 &&
      (bid == 0 || S < 5 || (C > D ? C : D) > 3) && (bid > 0 || vhcp > 4.5 * (BIDV / 10) + 30) &&
      (!in_suit(bid, 4) || H == 0 || vhcp > 48))
    bid = 1;
  if (bid == 0 && hcp > 18.7) bid = 1;
  if (bid == 0) {
    // A king with two small cards counts 3 + 6 = 9 and is enough; with one small card it counts 7
    // and is not.
    if (hcp > 14 && shrt >= 2 && BIDV < 15 && HCP[HAND][COLV] + 2 * LG[HAND][COLV] > 8) bid = 15;
    // Length and honours in their suit behind the opener: wait for partner's reopening.
    if (is_suit(COLV) && LG[HAND][COLV] > 4 && (is_major(COLV) || LG[HAND][COLV] > 5) &&
        SGLG[HAND][BIDHR][COLV] > 3 && HCP[HAND][COLV] > 1)
      bid = 0;
  }
  if (vhcp > 57 && BIDV < 15 && bid != 15 && bid != 1 && los < 14 && SGLG[HAND][BIDHR][COLV] >= 3)
    bid = i16(COLV + 20);
}

void VOLG4(i16& bid) {
  // Copied before the loan below, so the later tests here use the hand's real points.
  const real hcp = HCP[HAND][5], vhcp = VHCP[HAND][5];
  const int H = LG[HAND][3], S = LG[HAND][4];
  const int lng = LGS[1][2], ls = LGS[1][1], shrt = LGS[4][2];

  if (!(2 * GPTS[HAND][HAP] + vhcp + MGPTS[HAND][HAP] > 60)) {
    bid = 0;
    return;
  }
  // Five spades shut out the heart branch even when neither spade line sets a bid; VOLG1 then
  // decides.
  if (S >= 5 && SGLG[HAND][BIDHL][4] < 4) {
    if (BIDV < 14 && VHCP[HAND][4] > 10) bid = 14;
    if (BIDV > 20) bid = 24;
  } else if (H >= 5 && SGLG[HAND][BIDHL][3] < 4) {
    if (BIDV < 13 && VHCP[HAND][3] > 10) bid = 13;
    if (BIDV > 20) bid = 23;
  }
  if (bid == 0) {
    // The direct-seat rules, with partner's share of the points lent and the opener on the left.
    const Borrowed lent;
    VOLG1(bid);
  }
  if (bid == 0 && BIDV < 15 && LG[HAND][COLV] > 1 && LG[HAND][COLV] < 5 && hcp > 9.8 &&
      HCP[HAND][COLV] + LG[HAND][COLV] > 7 && shrt > 1)
    bid = 15;
  // Too strong for 15 in this seat: five hearts over 14 give 13, which up_or_pass lifts to 23.
  if (bid == 15 && hcp > 13) bid = lng > 4 && ls != COLV ? i16(ls + 10) : i16(1);
  up_or_pass(bid);
  if (vhcp > 57 && BIDV < 15 && bid != 15 && bid != 1 && SGLG[HAND][BIDHL][COLV] >= 3) bid = i16(COLV + 20);
}

void SANDWICH(i16& bid) {
  const real hcp = HCP[HAND][5], los = LOOS[HAND][5];
  const int C = LG[HAND][1], D = LG[HAND][2], H = LG[HAND][3], S = LG[HAND][4];
  const int lng = LGS[1][2], second = LGS[2][2], second_suit = LGS[2][1], shrt = LGS[4][2];

  if (BIDV < 44 && ((3 * (lng + second) + hcp > 34 && los < 22 - BIDV / 10) || los < 17)) {
    if (is_suit(COLL) && is_suit(COLV) && (lng < 6 || second > 4) && LG[HAND][COLL] + LG[HAND][COLV] <= 5 &&
        second >= 4 && second_suit != COLL && second_suit != COLV && LG[HAND][COLV] < 5 &&
        SGLG[HAND][BIDHL][COLL] > 1 && SGLG[HAND][BIDHR][COLV] > 2)
      bid = 1;
    // Card value 13 is the ace.
    if (BIDL == 15 && BIDR < 25 && is_suit(COLV) && LG[HAND][COLV] > 4 && CD[HAND][COLV][1] == 13 &&
        SGLG[HAND][BIDHR][COLV] < 4)
      bid = 1;
  }

  const bool raised = COLL == COLV && is_suit(COLL);
  if (raised && BIDV < 25) {
    if (hcp > 11 && LG[HAND][COLL] <= 1) bid = 1;
    if ((hcp > 12 && !KHAND[HAND]) || hcp > 13.7) {
      if (BIDV == 23 && (S == 4 || S == 5) && C >= 3 && D >= 3 && los < 26) bid = 1;
      if (BIDV == 22 && C > 1 && H >= 4 && S >= 4 && los < 25) bid = 1;
    }
  }
  // Over a raise the double asks partner to choose: not without support for the unbid suits.
  if (raised && bid == 1 &&
      ((is_major(COLL) && LG[HAND][7 - COLL] < 4) || (shrt < 2 && LGS[4][1] != COLL) ||
       (LGS[3][2] < 2 && LGS[3][1] != COLL) || (is_minor(COLL) && (H < 3 || S < 3))))
    bid = 0;

  if (bid != 0 || (hcp <= 15 && los >= 18)) return;
  for (int k = 1; k <= 2 && bid == 0; ++k) {
    if (LGS[k][2] < 5) continue;
    const int c = LGS[k][1];
    if (SGLG[HAND][BIDHL][c] < 3 && SGLG[HAND][BIDHR][c] < 3)
      bid = i16(c + 10);
    else if (SGLG[HAND][BIDHL][c] == 3 && (LGS[k][2] > 5 || LOOS[HAND][c] < 6))
      bid = i16(c + 10);
    // Runs after both ways of choosing the suit, so five cards shown by either opponent cancel it
    // and the second suit gets its turn.
    if (SGLG[HAND][BIDHL][c] >= 5 || SGLG[HAND][BIDHR][c] >= 5) bid = 0;
    up_or_pass(bid);
  }
  if (hcp > 16 && BIDV < 15 && bid == 0 && shrt > 1 && 2 * LG[HAND][COLL] + HCP[HAND][COLL] > 10 &&
      2 * LG[HAND][COLV] + HCP[HAND][COLV] > 10)
    bid = 15;

  if (bid > 10 && hcp < 12) {
    const int s = bid % 10;
    const int w = KHAND[HAND] ? 1 : 0;
    // Seven cards and 15 losers: 8.8 - 5 = 3.8, so the level climbs to 4; vulnerable, the limit is
    // 2.8 and it stops at 3.
    if (is_suit(s) && LG[HAND][s] > 5 && (second < 4 || is_minor(second_suit)))
      while (bid / 10 < 8.8 - w - los / 3 && bid / 10 < LG[HAND][s] - 3) bid = i16(bid + 10);
    // The loop can go below game but never below the highest bid: 54 over 23 comes down to 24.
    if ((is_major(s) && bid > 44) || (is_minor(s) && bid > 52))
      while (bid > BIDV + 10) bid = i16(bid - 10);
  }
}
