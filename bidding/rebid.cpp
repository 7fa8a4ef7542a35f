// REBID: the opener's second call. Completes a transfer, answers partner's raise
// of a minor, or hands the choice to the group for partner's response; here the
// groups for partner's pass, double and redouble.
#include "bidding/rebid.h"

#include "bidding/bidtool.h"
#include "bidding/bods1.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

// The opening is split by its code, level times ten plus denomination: 13 gives os 3, while 15
// gives os 5, so no suit is skipped as the opened one.
REBIDHAND REBID_HAND() {
  const i16 op = BD[1][INDEXX(HAND)];
  REBIDHAND r{own_hand(), op, op % 10, 0};

  int lowest = 0, highest = 0;
  for (int s = 1; s <= 4; ++s) {
    if (s == r.os || LG[HAND][s] < 4) continue;
    if (lowest == 0) lowest = s;
    highest = s;
  }
  r.s1 = lowest;
  // A suit an opponent is known to hold three of gives way to the highest other one.
  if (lowest != 0 && (SGLG[HAND][BIDHR][lowest] >= 3 || SGLG[HAND][BIDHL][lowest] >= 3))
    r.s1 = highest != lowest ? highest : 0;
  return r;
}

// A four-card or longer minor.
bool four_card_minor(const REBIDHAND& r) { return r.C >= 4 || r.D >= 4; }
bool flat_4333(const REBIDHAND& r) { return r.lng == 4 && r.shrt == 3; }

void REBID_TRANSFER(const REBIDHAND& r, i16& bid) {
  switch (BIDP) {
    case 22:
    case 23:
    case 32:
    case 33:
      // The suit shown is the one above the suit bid, so one step completes the transfer: 22
      // becomes 23, 33 becomes 34.
      bid = i16(BIDP + 1);
      break;
    case 24:
      if (flat_4333(r) || !four_card_minor(r))
        bid = (r.hcp >= 16 && r.vhcp >= 50) ? 35 : 25;
      else
        bid = r.C >= 4 ? 31 : 32;
      break;
    case 34:
      if (flat_4333(r) || !four_card_minor(r))
        bid = 35;
      else
        bid = r.C >= 4 ? 31 : 32;
      break;
    default:
      break;
  }
}

// Diamonds over a club raise come first, then stopped majors; a hand with neither goes back to a
// minor at the three level.
void REBID_INVMINOR(const REBIDHAND& r, i16& bid, int m) {
  bid = 0;
  if (m == 1 && r.D >= 4) {
    bid = 22;
  } else {
    if (r.H >= 3 && STOPTEST(HAND, 3) > 0) bid = 23;
    // Hearts already stopped turn a spade stopper into 25; 24 therefore tells partner that hearts
    // did not pass their test.
    if (r.S >= 3 && STOPTEST(HAND, 4) > 0) bid = bid == 23 ? 25 : 24;
    if (bid == 0) bid = (m == 1 || r.C >= 4) ? 31 : 32;
  }
  if (bid == 25 && r.hcp > 15) bid = 35;
}

// A side suit other than the opened one and the contract's is short: a major of
// fewer than four cards or a minor of fewer than three.
bool other_suit_short(const REBIDHAND& r) {
  for (int s = 1; s <= 4; ++s) {
    if (s == r.os || s == COLV) continue;
    if (LG[HAND][s] < (rebid_major(s) ? 4 : 3)) return true;
  }
  return false;
}

// Partner passed. A length test in the contract's suit is false at no trump.
void REBID_PASSED(const REBIDHAND& r, i16& bid) {
  const bool suitv = rebid_suit(COLV);
  if (r.os != COLV && BIDV < 44 && GFIT[HAND][BIDHL] > 20 && suitv && LG[HAND][COLV] <= 2) {
    if (r.vhcp > 36 && !other_suit_short(r)) bid = 1;
    // These two lines take back the double just chosen when the hand has too many losers for the
    // level: over 23 from 33 up, over 20 from 43 up.
    if (BIDV > 32 && r.los > 23) bid = 0;
    if (BIDV > 42 && r.los > 20) bid = 0;
  }
  if (r.op == 21 && bid == 0) {
    // RF stays set after this call, and REBID_HERPREEMPT and REBID_GROUP25 read it as a reason not
    // to pass. With hearts longest, contracts below 33 set it here.
    if (r.ls + 30 > BIDV) RF[HAND] = true;
    if (r.ls + 40 > BIDV && ((r.los < 14 && r.lng > 4) || BIDR == 0)) RF[HAND] = true;
    if ((r.lng < 5 || (r.lng == 5 && !rebid_major(r.ls))) && BIDV < 25 && r.hcp > 21) {
      if (STOPTEST(HAND, COLV) > 1)
        bid = 25;
      else if (BIDV > 21)
        bid = 1;
    }
    if (RF[HAND] && r.lng < 5 && BIDV > 21 && suitv && LG[HAND][COLV] < 3 && bid == 0) bid = 1;
  }
  if (r.op == 22 && bid == 0 && BIDR + BIDL > 10 && r.lng < 6 && suitv && LG[HAND][COLV] < 3) {
    // The other major is 7 - COLV: 4 for hearts, 3 for spades.
    if ((!rebid_major(COLV) && r.H > 2 && r.S > 2) || (rebid_major(COLV) && LG[HAND][7 - COLV] > 4)) bid = 1;
  }
  if (r.op < 15 && bid == 0 && r.os != COLV && suitv && BIDV < 44 &&
      (BIDR == 0 || (BIDV > 13 && r.H == 4 && r.hcp > 12))) {
    if (LG[HAND][COLV] < 2 && r.third >= 3) {
      bid = 1;
    } else if (LG[HAND][COLV] < 4 && r.os + 20 > BIDV) {
      // The double is provisional: the lines below may turn it into a pass, a no-trump bid, a suit
      // or no decision, so they must follow it.
      bid = 1;
      if (COLV == 3 && r.S < 3) {
        if (r.hcp < 14)
          bid = -1;
        else if (r.H > 1 && CD[HAND][3][2] >= 12)
          bid = 15;
      }
      if (COLV == 4 && r.H < 3) bid = 0;
    }
    if (bid == 1 && BIDV == 13 && r.S == 4) bid = 14;
    if (bid == 1 && !rebid_major(COLV) && r.op == 14 && BIDL == 0 && r.H > 3 && LG[HAND][3 - COLV] < 4) bid = 13;
  }
  // This overrides an earlier pass or double. With hearts opened and 22 to beat, 23 is enough;
  // over 24 the rule does not apply.
  if (rebid_suit(r.os) && LG[HAND][r.os] >= 6 && r.los < 22 && r.os + 20 > BIDV) bid = i16(r.os + 20);
  if (bid != 1 && r.op < 14 && r.lng > 4 && r.los < 12 && 14 < BIDV && BIDV < 24 && r.S > 3 && COLV != 4 &&
      BIDL != 14 && BIDL != 1)
    bid = 24;
  // The limit is one level above the bid stored: with spades longest over 31, 34 passes the test,
  // 24 is stored, and VOLDBID has to raise it.
  if (bid == 0 && r.lng > 6 && r.op < 15 && BIDV != BIDP && MGLG[HAND][HAP][r.ls] > 2 && r.ls + 30 > BIDV)
    bid = i16(r.ls + 20);
  if (BIDV == 15 && r.os == 5) bid = -1;
}

// Partner doubled and the right-hand opponent passed.
void REBID_DOUBLED(const REBIDHAND& r, i16& bid) {
  if (BIDR != 0) return;
  if (BIDV < 15) {
    for (int j = 1; j <= 4; ++j) {
      // Later suits overwrite earlier ones, so the highest suit with eight cards between the hands
      // wins.
      if (SGLG[HAND][HAP][j] + LG[HAND][j] > 7) {
        bid = i16(j + 10);
        // A strong hand jumps one level past the cheapest bid: over 13, diamonds need 22 and jump
        // to 32, while spades need 14 and jump to 24.
        if (r.hcp > 16 || r.los < 15) bid = i16(j + 10 < BIDV ? j + 30 : j + 20);
      }
    }
    if (bid == 0 && r.lng > 5) bid = i16(r.ls + 20);
    if (bid == 0 && STOPTEST(HAND, COLV) > 0) bid = 15;
    if (bid == 0 && r.C == 5 && r.op == 11) bid = 21;
    if (bid == 15 && r.hcp > 16) bid = 25;
  } else if (BIDV == 22 && r.op == 14 && FIT[HAND] < 20 && r.hcp < 16 && r.los > 18 && r.second < 5) {
    bid = STOPTEST(HAND, 2) < 2 ? 24 : 25;
  }
}

}  // namespace

void REBID_HERPREEMPT(const REBIDHAND& r, i16& bid) {
  if (RF[HAND])
    bid = FIT[HAND] > 10 ? FIT[HAND] : i16(r.op + 10);
  else
    bid = -1;
}

void REBID(i16& bid) {
  const REBIDHAND r = REBID_HAND();
  // A transfer is tested first because 22 and 23 would otherwise reach the groups for natural
  // bids.
  if (TRANSF[HAND] && BIDR == 0) {
    REBID_TRANSFER(r, bid);
  } else if (r.os == COLP && (r.os == 1 || r.os == 2) && BIDR == 0 && BIDL == 0 && BIDP < 23) {
    REBID_INVMINOR(r, bid, r.os);
  } else {
    // Rules in the groups test bid for 0 as "nothing chosen yet", so the caller must pass in 0. A
    // response without a case keeps that 0.
    switch (BIDP) {
      case 0: REBID_PASSED(r, bid); break;
      case 1: REBID_DOUBLED(r, bid); break;
      case 2:
        if (r.op < 21) bid = -1;
        break;
      case 12: REBID_GROUP12(r, bid); break;
      case 13: REBID_GROUP13(r, bid); break;
      case 14: REBID_GROUP14(r, bid); break;
      case 15: REBID_GROUP15(r, bid); break;
      case 21: REBID_GROUP21(r, bid); break;
      case 22: REBID_GROUP22(r, bid); break;
      case 23: REBID_GROUP23(r, bid); break;
      case 25: REBID_GROUP25(r, bid); break;
      case 31: REBID_GROUP31(r, bid); break;
      case 32: REBID_GROUP32(r, bid); break;
      case 33:
      case 34: REBID_GROUP3334(r, bid); break;
      case 41:
      case 42: REBID_GROUP4142(r, bid); break;
      default: break;
    }
  }
  VOLDBID(bid);
}
