// The responder's first call over 1NT (Stayman, the transfers, the minor ask,
// the raises), the strong 2C, the game-forcing 2D, the weak twos and 2NT.
#include "bidding/respons.h"

#include "game/tools.h"
#include "game/vars.h"

namespace {

// The rules of each group run top to bottom over one shared bid: some fill it only while it is
// still 0, others replace or cancel an earlier choice, so their order decides the call. The caller
// must pass bid as 0. A bid is ten times the level plus the denomination, so r.ls + 20 is the
// longest suit at the two level. Hand values come from r and the tables indexed by HAND; BIDR
// tells whether there was an overcall.
bool is_suit(int s) { return s >= 1 && s <= 4; }
bool is_minor(int s) { return s == 1 || s == 2; }
bool is_major(int s) { return s == 3 || s == 4; }

int len(int s) { return LG[HAND][s]; }

bool flat_4333(const RESPHAND& r) { return r.lng == 4 && r.shrt == 3; }

// No suit worth showing over the overcall: under five cards, or five without 5 points.
bool weak_long_suit(const RESPHAND& r) { return r.lng < 5 || (r.lng == 5 && HCP[HAND][r.ls] < 5); }

// The take-out doubles of an overcall over partner's strong opening.
void doubles_over_strong(i16& bid, const RESPHAND& r) {
  if (!((!is_suit(COLR) || len(COLR) <= 2) && r.hcp > 3)) return;
  // 7 - COLR swaps 3 and 4, giving the other major.
  if (is_major(COLR) && len(7 - COLR) >= 4) bid = 1;
  if (COLR == 5 && r.hcp > 5) bid = 1;
  if (is_minor(COLR) && r.H >= 3 && r.S >= 3 && MAXI(i16(r.H), i16(r.S)) >= 4) bid = 1;
}

void after_1nt_quiet(i16& bid, const RESPHAND& r) {
  if ((r.vhcp - r.los > 0 || r.hcp > 8.3) && r.H + r.S <= 8 && (r.H == 4 || r.S == 4)) bid = 21;
  if (r.H >= 4 && r.S >= 4 && r.vhcp < 23 && (r.H + r.S > 8 || r.D >= 4)) bid = 21;
  // Clearing 21 here lets a flat hand with a poor suit reach the no-trump raises below.
  if (bid == 21 && flat_4333(r) && r.vhcp < 40 && HCP[HAND][r.ls] < 3) bid = 0;
  // The transfer names the suit below the real one: hearts (3) give 22, spades (4) give 23.
  if (bid == 0 && r.lng >= 5 && is_major(r.ls)) bid = i16(r.ls + 19);
  if (bid == 0 && r.C + r.D >= 9 && r.C > 3 && r.D > 3 && r.vhcp + 13 - 3 * (r.H + r.S) > 30) bid = 24;
  if (bid == 0 && r.lng > 5 && is_minor(r.ls) && r.vhcp - r.los > 7) bid = i16(r.ls + 30);
  if (bid == 0 && 8.3 < r.hcp && r.hcp < 9.7) bid = 25;
  // The rule above has already taken hands under 9.7, so 35 really starts there.
  if (bid == 0 && 9 < r.hcp && r.hcp < 15) bid = 35;
  if ((bid == 25 || bid == 35) && r.H + r.S <= 4) bid = -1;
  if (bid == 0 && r.hcp > 9) bid = 21;
  // A shortest suit of three means 4-3-3-3; at 8.4 points the 25 set above is withdrawn and
  // becomes a pass.
  if (r.hcp <= 8.5 && r.shrt == 3) bid = 0;
  if (bid == 0) bid = -1;
}

void after_1nt_overcall(i16& bid, const RESPHAND& r) {
  if (r.lng == 4 && 15 < BIDR && BIDR < 25) {
    // Three cards in their suit need more than 3 points there, four cards more than 1.
    if (r.hcp > 6 && len(COLV) > 2 && 2 * len(COLV) + HCP[HAND][COLV] > 9)
      bid = 1;
    else if (r.hcp > 8 && HCP[HAND][COLV] > 4)
      bid = 25;
    else if (r.hcp > 8.5)
      bid = i16(COLV + 30);
    else
      bid = -1;
  }
  const real net = r.vhcp - r.los;
  if (r.lng > 4 && r.ls + 20 > BIDR && BIDR > 15 && -10 < net && net < -3) bid = i16(r.ls + 20);
  if (r.lng > 4 && r.ls + 20 < BIDR && net < -5) bid = -1;
  if (r.lng > 4 && r.ls == COLV && r.hcp > 5.5 && HCP[HAND][COLV] > 0) bid = 1;
}

}  // namespace

void RESPONCE_1NT(i16& bid, const RESPHAND& r) {
  if (BIDR == 0)
    after_1nt_quiet(bid, r);
  else
    after_1nt_overcall(bid, r);
}

void RESPONCE_2C(i16& bid, const RESPHAND& r) {
  if (r.hcp < 5 || (r.hcp < 6 && r.H < 5 && r.S < 5)) {
    bid = BIDR == 0 ? i16(22) : i16(0);
  } else if (BIDR == 0 && r.lng < 5) {
    bid = 25;
  } else if (BIDR == 0) {
    bid = i16(r.ls + 20);
    if (is_minor(r.ls)) bid = r.hcp < 7 ? i16(22) : r.lng >= 6 ? i16(r.ls + 30) : i16(22);
  }
  // The pass comes first so that a take-out double found below can replace it.
  if (10 < BIDR && BIDR < 33 && (r.lng < 5 || HCP[HAND][r.ls] < 5)) bid = -1;
  if (10 < BIDR && BIDR < 44 && weak_long_suit(r)) doubles_over_strong(bid, r);
}

void RESPONCE_2D(i16& bid, const RESPHAND& r) {
  if (BIDR == 0) {
    bid = 23;
    if (r.lng >= 6 && r.hcp >= 7 && HCP[HAND][r.ls] >= 4) bid = i16(r.ls + 20);
    if (bid == 22) bid = 32;
  } else if (10 < BIDR && BIDR < 25 && r.lng < 6) {
    // The suit and length tests must precede the card read. The ace ranks 13, so 10 is the jack:
    // the second-best card must be at least that.
    const bool held = is_suit(COLR) && len(COLR) > 2 && HCP[HAND][COLR] > 3 && CD[HAND][COLR][2] >= 10;
    bid = held ? i16(25) : i16(-1);
  } else if (24 < BIDR && BIDR < 44 && weak_long_suit(r)) {
    bid = -1;
    doubles_over_strong(bid, r);
  }
}

void RESPONCE_2MAJOR(i16& bid, const RESPHAND& r) {
  if (len(BIDP - 20) >= 3) {
    if (r.hcp >= 5) bid = i16(BIDP + 10);
    if (r.hcp >= 10) bid = i16(BIDP + 20);
  } else if (r.lng > 5 && r.los < 18) {
    // Only the denomination is set, 11 to 14; no level is found here.
    bid = i16(r.ls + 10);
  }
}

void RESPONCE_2NT(i16& bid, const RESPHAND& r) {
  if (BIDR != 0) return;
  if ((r.H == 4 || r.S == 4) && r.vhcp > 12 && r.H + r.S < 10) bid = 31;
  if (bid == 0 && r.lng >= 5 && is_major(r.ls)) bid = i16(r.ls + 29);
  // Catches a major behind a longer minor: six diamonds and five hearts give 32.
  if (bid == 0 && r.second >= 5 && is_major(r.second_suit)) bid = i16(r.second_suit + 29);
  // Each major card costs 3: nine minor cards need vhcp above 12, ten need above 9.
  if (bid == 0 && r.C + r.D >= 9 && r.C > 3 && r.D > 3 && r.vhcp - 3 * (r.H + r.S) > 0) bid = 34;
  if (bid == 0 && r.lng > 5 && is_minor(r.ls) && r.vhcp - r.los > -4) bid = i16(r.ls + 40);
  if (bid == 0 && 3 < r.hcp && r.hcp < 10) bid = 35;
  if (bid == 0 && r.hcp > 3) bid = 31;
  if (bid == 0) bid = -1;
}
