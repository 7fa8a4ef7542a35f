/*
 * Turns the state of the auction into one legal call for HAND. DOEBOD first notes which partner
 * opened and sorts HAND's suit lengths, because the game and slam scores and the rule families
 * read them. DOEBOD_RULES then picks a pair of families from BIDSTAT; the second runs only if the
 * first leaves 0, so a negative answer ends the search as a pass. DOEBOD_CLEANUP comes last and
 * turns what the auction forbids into a pass.
 */
#include "bidding/doebods.h"

#include <cmath>

#include "bidding/bidtool.h"
#include "bidding/bods1.h"
#include "game/tools.h"
#include "game/vars.h"

bool HANDOPEN = false;
bool HAPOPEN = false;
real LOOSCAP = 0;
u8 TROEFCOL = 0;
long DOEBOD_CHANGED = 0;

namespace {

i16 round16(real x) { return i16(std::nearbyint(x)); }

bool is_opener_role(i16 role) { return role >= 2 && role <= 9; }

bool same_side(i16 a, i16 b) { return a == b || a == partner(b); }

// Game and slam scores of HAND from what it now knows of partner.
void DOEBOD_SCORES() {
  const real P = GPTS[HAND][HAP];
  const real S = SGPTS[HAND][HAP];
  const real L = LOOS[HAND][5];
  const real G = GLS[HAND][HAP];
  const real H = HCP[HAND][5];
  const real V = VHCP[HAND][5];
  const i16 fit = FIT[HAND];

  LOOSCAP = L > 20 ? 20 : L;
  const real g = G > 20 ? 20 : G;

  // With P 10, H 12, V 13, S 5, L 18 and G 5 this gives 30 + 25 + 5 - 55 - 18 - 5 + 40 = 22. L and
  // G enter uncapped here; the slam score takes the capped values.
  MANCHE[HAND] = round16(3 * P + (H + V) + S - 55 - L - G + 40);
  // A major fit counts by its whole code: 24 adds 4, 34 adds 14, and a code below 20 lowers the
  // score.
  if (fit % 10 == 3 || fit % 10 == 4) MANCHE[HAND] = i16(MANCHE[HAND] + fit - 20);
  if (LOOSCAP < 15) MANCHE[HAND] = i16(MANCHE[HAND] + round16(3 * (18 - LOOSCAP)));

  SLAM[HAND] = round16(3 * P + V + H + S - 102 + 90 - 2 * LOOSCAP - 2 * g);
  if (fit > 20) SLAM[HAND] = round16(SLAM[HAND] * 1.1);
  if (fit > 30) SLAM[HAND] = round16(SLAM[HAND] * 1.15);
  if (HAPOPEN && (BIDFIRST(HAP) == 15 || BIDFIRST(HAP) == 25) && LGS[4][2] > 1 && H + P < 32 && fit < 30)
    SLAM[HAND] = i16(SLAM[HAND] - 10);
  if (LOOSCAP < 10) SLAM[HAND] = i16(SLAM[HAND] + 5);
  if (LOOSCAP < 7) SLAM[HAND] = i16(SLAM[HAND] + 5);
  if (LOOSCAP < 10 && LGS[1][2] > 6) SLAM[HAND] = i16(SLAM[HAND] + 5 * (LGS[1][2] - 6));
}

// The auction allows the call: a bid above BIDV; a double of an opponent's
// last bid not yet doubled; a redouble of an opponent's double of our bid.
bool DOEBOD_LEGAL(i16 bid) {
  if (bid == 0) return true;
  if (bid > 10) return bid <= 75 && bid % 10 >= 1 && bid % 10 <= 5 && bid > BIDV;
  if (bid != 1 && bid != 2) return false;
  i16 bidder = 0;
  bool doubled = false, redoubled = false;
  const int calls = BIDNUM < 48 ? BIDNUM : 48;
  for (int k = 0; k < calls; ++k) {
    const i16 call = BD[k / 4 + 1][k % 4 + 1];
    if (call > 10) {
      bidder = BIDINDEX(i16(k % 4 + 1));
      // A new bid wipes out earlier doubles, so only calls after the last bid decide whether a
      // double or redouble is allowed.
      doubled = redoubled = false;
    } else if (call == 1) {
      doubled = true;
    } else if (call == 2) {
      redoubled = true;
    }
  }
  if (bidder == 0) return false;
  if (bid == 1) return !same_side(bidder, HAND) && !doubled && !redoubled;
  return same_side(bidder, HAND) && doubled && !redoubled;
}

}  // namespace

BIDRULES DOEBOD_RULES() {
  switch (BIDSTAT) {
    case 1:
    case 2:
    case 3:
    case 4:
      return {OPBOD, nullptr};
    case 11:
      return {VOLG1, nullptr};
    case 21:
      return {RESPONCE, SENCEBID};
    case 31:
      if (BIDP == 0 && BIDR == 0) return {VOLG4, nullptr};
      if (BIDP == 0) return {SANDWICH, nullptr};
      return {SENCEBID, nullptr};
    case 41:
      return {REBID, SENCEBID};
    case 51:
    case 61:
    case 71:
      return {SENCEBID, nullptr};
    default:
      return {};
  }
}

void DOEBOD_CLEANUP(i16& bid, u8& col) {
  // The answer is kept so that a positive one that ends as a pass can be counted below.
  const i16 asked = bid;
  if (bid > 75) bid = 0;
  // An illegal call booked for a computer seat would corrupt the auction.
  if (!DOEBOD_LEGAL(bid)) bid = 0;
  // A decided pass (a negative answer) is no call to change.
  if (asked > 0 && bid != asked) ++DOEBOD_CHANGED;
  col = u8(bid % 10);
  if (bid < 10) col = 0;
}

void DOEBOD(i16& bid, u8& col) {
  bid = 0;
  HANDOPEN = is_opener_role(STATUS[HAND]);
  HAPOPEN = is_opener_role(STATUS[HAP]);
  SORTLG(HAND);
  if (BIDNUM > 1) DOEBOD_SCORES();

  const BIDRULES rules = DOEBOD_RULES();
  if (rules.first) {
    rules.first(bid);
    if (bid == 0 && rules.fallback) rules.fallback(bid);
    if (bid < 0) bid = 0;
  }
  DOEBOD_CLEANUP(bid, col);
}
