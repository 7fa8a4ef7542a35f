/*
 * Chooses an opening bid for HAND from its points, losers and suit lengths. OPBOD splits the work
 * at 10 high-card points: stronger hands run down one chain where the first matching rule wins,
 * weaker ones through steps where a later rule can overwrite an earlier bid. The strong half needs
 * LGS already sorted for HAND.
 */
#include "bidding/bods1.h"

#include <cmath>

#include "game/vars.h"

namespace {

// The strong openings, one-level suits and 1NT.
void OPBOD_STRONG(i16& bid) {
  const real hcp = HCP[HAND][5];
  const real vhcp = VHCP[HAND][5];
  const real los = LOOS[HAND][5];
  const int C = LG[HAND][1], D = LG[HAND][2], H = LG[HAND][3], S = LG[HAND][4];
  const int longest = LGS[1][2], shortest = LGS[4][2];

  if (19 < hcp && hcp < 23 && OPBOD_TEST2SA()) {
    bid = 25;
  } else if (OPBOD_TEST2KL(HAND)) {
    bid = 21;
  } else if (hcp > 14 && (los < 11.3 || 3 * hcp + vhcp - 2 * los > 96) && (hcp > 16 || longest > 5)) {
    bid = 22;
  } else if (S >= 5 && S >= H && S >= D && S >= C) {
    bid = 14;
  } else if (H >= 5 && H >= D && H >= C) {
    bid = 13;
  } else if (14.5 < hcp && hcp < 17.5 && longest <= 5 && H + S >= 5 && shortest >= 2) {
    bid = 15;
  } else if (D >= 5 && C <= D) {
    bid = 12;
    if (C == D && (los < 16 || los + vhcp > 67)) bid = 11;
  } else if (D == 4 && C < 4) {
    bid = 12;
  } else {
    bid = 11;
    // In a thirteen-card hand C and D are both at most 3 here and no major has five cards, so H +
    // S is at least 7 and S must be 4 when H is not.
    if (VIERHOOG && C < 4) bid = H == 4 ? 13 : 14;
    if (longest == 4 && shortest > 1 && los > 25.5 && PASS != 2 && hcp < 12) bid = 0;
  }
}

// Weak twos in the majors and pre-empts, by vulnerability and seat.
void OPBOD_WEAK(i16& bid) {
  const real hcp = HCP[HAND][5];
  const real los = LOOS[HAND][5];
  // v shifts the limits below: 2 vulnerable and 0 not, but 0 and -3 after two passes. The loser
  // limit for a weak two is thus 21 or 23, and 23 or 26 after two passes.
  int v = KHAND[HAND] ? 2 : 0;
  if (PASS == 2) {
    v -= 2;
    if (v < 0) v -= 1;
  }

  for (int s = 3; s <= 4; ++s) {
    if (LG[HAND][s] >= 6 && LG[HAND][7 - s] < 4 && VHCP[HAND][s] > 13 && los < 23 - v) bid = i16(20 + s);
  }
  for (int s = 1; s <= 4; ++s) {
    if (LG[HAND][s] >= 7 && los < 22 - v && (VHCP[HAND][s] > v + 11 || LOOS[HAND][s] < 5.6)) {
      // With v 0, suit value 16, suit losers 3.2, seven cards and 20 losers in all this is (8 + 35
      // - 6 - 28) / 5 = 1.8, so level 2.
      const int level = int(std::nearbyint(
          ((VHCP[HAND][s] - LOOS[HAND][s]) / 1.6 + 5 * LG[HAND][s] - 6 - 1.8 * v - 1.4 * los) / 5));
      // Below the one level the code would read as a pass, double or redouble.
      if (level < 1) {
        bid = 0;
        continue;
      }
      bid = i16(10 * level + s);
      if (bid < 20 && hcp < 10) bid = 0;
      // 21 and 22 are strong openings in OPBOD_STRONG, so a long minor moves to the three level.
      if (bid == 21 || bid == 22) bid = i16(bid + 10);
    }
  }

  if (bid > 55) bid = i16(bid - 10);
  if (bid > 52) bid = i16(bid - 10);
  while (bid > 75) bid = i16(bid - 10);
  if (bid > 70 && los > 2) bid = i16(bid - 10);
  if (bid > 60 && los > 5) bid = i16(bid - 10);

  if (PASS < 2 && (bid == 31 || bid == 32) &&
      ((LG[HAND][3] >= 4 && HCP[HAND][3] > 1) || (LG[HAND][4] >= 4 && HCP[HAND][4] > 1)))
    bid = 0;
}

}  // namespace

bool OPBOD_TEST2SA() { return LGS[4][2] > 1 && LGS[1][2] < 6; }

bool OPBOD_TEST2KL(i16 h) {
  const real hcp = HCP[HAND][5];
  const real los = LOOS[HAND][5];
  const int longest = LGS[1][2], second = LGS[2][2], shortest = LGS[4][2];
  const int second_suit = LGS[2][1];
  if (longest + second >= 10 && longest <= 6) return false;
  if (longest == 5 && shortest <= 1) return false;
  if (longest == 5 && second >= 4 && HCP[h][second_suit] >= 5) return false;
  if (hcp < 14) return false;
  if (los > 12.6 && 3 * hcp + VHCP[h][5] - 2 * los < 93) return false;
  if (longest < 5 && hcp < 21) return false;
  if (second >= 5 && HCP[h][second_suit] > 2) return false;
  return true;
}

// bid must be 0 on entry, because OPBOD_WEAK leaves it alone when no rule fits.
void OPBOD(i16& bid) {
  if (HCP[HAND][5] > 10)
    OPBOD_STRONG(bid);
  else
    OPBOD_WEAK(bid);
}
