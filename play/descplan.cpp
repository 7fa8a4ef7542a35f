/*
 * Sums up the declaring side's position for the play of the hand. DESCRIBE derives suit lengths,
 * the opponents' possible holdings and the trump flags, then runs COUNTR, which turns the per-suit
 * tables TRICK, TYPH and TYPT into trick totals and entries between HAND and HAP. Those tables are
 * only read here, so they must be filled first. CLAIMTEST judges from the same shared variables
 * whether every remaining trick is covered, so it relies on a fresh DESCRIBE.
 */
#include "play/descplan.h"

#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"

namespace {

int likely(int x, int c) { return GLG[LEADER][x][c]; }
int least(int x, int c) { return SGLG[LEADER][x][c]; }
int most(int x, int c) { return MGLG[LEADER][x][c]; }

bool trump_contract() { return COLV >= 1 && COLV <= 4; }
// At no trump COLV matches no suit, so all four count as side suits.
bool side_suit(int c) { return c != COLV; }

// low_hand's lowest card lies below top_hand's highest; both must hold the suit.
bool lower_than_top(int low_hand, int top_hand, int c) {
  return LG[low_hand][c] > 0 && LG[top_hand][c] > 0 && CD[low_hand][c][LG[low_hand][c]] < CD[top_hand][c][1];
}

}  // namespace

void DESCRIBE() {
  const int L = LEADER, D = DUM;
  // 1.
  SLWN = i16(SLAIM - SLAGEN);
  CARW = CART[D];
  for (int c = 1; c <= 4; ++c) {
    // The unplayed cards in neither hand are with the opponents: 13 - 5 - 3 leaves 5.
    CIWEG[c] = i16(COLT[c] - LG[L][c] - LG[D][c]);
    CIMAX[c] = MAXI(LG[L][c], LG[D][c]);
    CIMIN[c] = MINI(LG[L][c], LG[D][c]);
    CIWEGMAX[c] = MAXI(i16(most(lho(HAND), c)), i16(most(lho(HAP), c)));
    CIWEGG[c] = MAXI(i16(likely(lho(HAND), c)), i16(likely(lho(HAP), c)));
    CIWEGGMIN[c] = MINI(i16(likely(lho(HAND), c)), i16(likely(lho(HAP), c)));
  }
  // 2. The trump situation.
  BTOP = BTMP = BTMPH = BTMPP = false;
  // At no trump the COLV values below keep what an earlier call left, so readers must test the
  // flags first.
  if (trump_contract()) {
    BTMP = COLT[COLV] > 0;
    COLVWEG = CIWEG[COLV];
    BTOP = COLVWEG > 0;
    BTMPH = LG[HAND][COLV] > 0;
    BTMPP = LG[HAP][COLV] > 0;
    COLVMIN = CIMIN[COLV];
    COLVMAX = CIMAX[COLV];
    COLVWEGMAX = CIWEGMAX[COLV];
    COLVWEGG = CIWEGG[COLV];
  }
  // 3.
  int voids = 0;
  for (int c = 1; c <= 4; ++c)
    if (LG[HAND][c] == 0) ++voids;
  TWOCOL = voids == 2;
  // 4.
  COUNTR();
  // 5.
  for (int c = 1; c <= 4; ++c) {
    TRICKLG[c] = LG[HAND][c] > 0 && TRICK[c][3] > 0;
    TRICK13[c] = i16(TRICK[c][1] + TRICK[c][3]);
  }
  // 6.
  KNOWDIV = true;
  // One opponent is enough: the two share a known number of cards, so an exact length for one
  // fixes the other's.
  for (int c = 1; c <= 4; ++c)
    if (least(lho(HAND), c) != most(lho(HAND), c)) {
      KNOWDIV = false;
      break;
    }
}

void COUNTR() {
  // 1. Sums over all four suits.
  CT = ST = GT = TT = LT = LTQ = 0;
  for (int c = 1; c <= 4; ++c) {
    CT = i16(CT + TRICK[c][1]);
    ST = i16(ST + TRICK[c][2]);
    GT = i16(GT + TRICK[c][3]);
    TT = i16(TT + TRICK[c][4]);
    LT = i16(LT + TYPT[c][1]);
    LTQ = i16(LTQ + TRICK[c][5]);
  }
  // 2. Quick entries.
  ENTRHQ = ENTRPQ = 0;
  for (int c = 1; c <= 4; ++c) {
    if (!side_suit(c) || TRICK[c][1] <= 0 || TRICK[c][5] != 0) continue;
    if (TYPH[c][1] == HAND) {
      // An entry needs both a winner here and a card opposite to lead to it: three winners facing
      // one card give one entry.
      ENTRHQ = i16(ENTRHQ + MINI(TRICK[c][1], LG[HAP][c]));
    } else if (TYPH[c][1] == HAP) {
      ENTRPQ = i16(ENTRPQ + MINI(TRICK[c][1], LG[HAND][c]));
    } else if (TYPH[c][1] == 5) {
      // Winners lie in both hands, so crossing depends on a low card that the other hand's top can
      // beat.
      if (lower_than_top(HAND, HAP, c)) ++ENTRPQ;
      if (lower_than_top(HAP, HAND, c)) ++ENTRHQ;
    }
  }
  // 3. Entries once one trick is lost.
  ENTRH1 = ENTRP1 = 0;
  for (int c = 1; c <= 4; ++c) {
    if (!side_suit(c) || TRICK[c][1] <= 0 || TRICK[c][5] != 1) continue;
    // One card opposite goes on the trick lost first, hence the 1 taken off: three cards leave at
    // most two entries.
    if (TYPH[c][1] == HAND && LG[HAP][c] > 1) ENTRH1 = i16(ENTRH1 + MINI(TRICK[c][1], i16(LG[HAP][c] - 1)));
    if (TYPH[c][1] == HAP && LG[HAND][c] > 1) ENTRP1 = i16(ENTRP1 + MINI(TRICK[c][1], i16(LG[HAND][c] - 1)));
    if (TYPH[c][1] == 5 && LG[HAP][c] > 1 && TRICK[c][1] > 1) ++ENTRH1;
    if (TYPH[c][1] == 5 && LG[HAND][c] > 1 && TRICK[c][1] > 1) ++ENTRP1;
  }
  // 4.
  ENTHQ1 = i16(ENTRHQ + ENTRH1);
  ENTPQ1 = i16(ENTRPQ + ENTRP1);
  // 5. Quick tricks from HAND's side.
  CTQ = 0;
  for (int c = 1; c <= 4; ++c) {
    if (!side_suit(c) || TRICK[c][5] != 0) continue;
    // HAP's tricks count only if HAP can be reached: by a quick entry, by more trumps than any
    // opponent can hold, or by a quick trump winner there.
    const bool counts = TYPH[c][1] != HAP || ENTRPQ > 0 || (BTMPP && LG[HAP][COLV] > COLVWEGMAX) ||
                        (BTMPP && (TYPH[COLV][1] == 5 || TYPH[COLV][1] == HAP) && TRICK[COLV][5] == 0);
    if (!counts) continue;
    CTQ = i16(CTQ + TRICK[c][1]);
    if (TYPT[c][3] > 90 && TRICK[c][1] + TRICK[c][3] == CIMAX[c]) CTQ = i16(CTQ + TRICK[c][3]);
  }
  // 6. Entries by ruffing, only while trumps are left.
  if (BTMP) {
    // Reset only while trumps are left, so after that the old values remain.
    ENTRHTQ = ENTRPTQ = 0;
    for (int c = 1; c <= 4; ++c) {
      if (!side_suit(c) || TRICK[c][5] != 0) continue;
      // HAP is out of the suit once the top tricks are cashed and can ruff the rest. HAND's 4
      // cards with 2 tops facing 2 give 2 entries, later capped by HAP's trumps.
      if (LG[HAND][c] > TRICK[c][1] && TRICK[c][1] >= LG[HAP][c] && BTMPP)
        ENTRPTQ = i16(ENTRPTQ + LG[HAND][c] - TRICK[c][1]);
      if (LG[HAP][c] > TRICK[c][1] && TRICK[c][1] >= LG[HAND][c] && BTMPH)
        ENTRHTQ = i16(ENTRHTQ + LG[HAP][c] - TRICK[c][1]);
    }
    ENTRHTQ = MINI(ENTRHTQ, LG[HAND][COLV]);
    ENTRPTQ = MINI(ENTRPTQ, LG[HAP][COLV]);
  }
  // 7. Top tricks one hand cashes while the other is void.
  HANDSLAG = HAPSLAG = 0;
  for (int c = 1; c <= 4; ++c) {
    if (!side_suit(c) || TRICK[c][1] <= 0 || TRICK[c][5] != 0) continue;
    if (LG[HAP][c] == 0) {
      HANDSLAG = i16(HANDSLAG + TRICK[c][1]);
      // Keeps the last such suit, and an older value if there is none, so HANDSLAG must be tested
      // first.
      HANDCOL = u8(c);
    }
    if (LG[HAND][c] == 0) {
      HAPSLAG = i16(HAPSLAG + TRICK[c][1]);
      HAPCOL = u8(c);
    }
  }
}

bool CLAIMTEST(i16 h) {
  if (CARW <= 2) return false;
  // A: a cross-ruff with the opponents out of trumps.
  if (!BTOP && BTMP && COLT[COLV] >= CARW) {
    bool apart = true;
    for (int d = 1; d <= 4; ++d)
      if (side_suit(d) && CIMIN[d] != 0) apart = false;
    if (apart) return true;
  }
  // B: the trump tricks alone.
  if (BTMP && (!BTOP || (TRL == h && BTMPH))) {
    const int t = TYPT[COLV][3] > 95 ? TRICK[COLV][3] : 0;
    if (TRICK[COLV][1] + t == CARW) return true;
  }
  // C: h's own winners.
  if (!BTOP && (TRL == h || BTMPH)) {
    // Adds up what h can cash itself, limited per suit by h's length. Winners not marked as h's
    // count if there is an entry to HAND or the suit has a single trick.
    int sum = 0;
    for (int d = 1; d <= 4; ++d) {
      if (TRICK[d][5] != 0 || TRICK[d][1] <= 0) continue;
      if (TYPH[d][1] == h || ENTRHQ > 0 || TRICK[d][1] == 1)
        sum += MINI(LG[h][d], TRICK[d][1]);
      else if (d == COLV)
        sum += LG[h][COLV];
    }
    if (sum >= CARW) return true;
  }
  // D: partner's winners.
  if (!BTOP && BTMPP) {
    int sum = 0;
    for (int d = 1; d <= 4; ++d)
      if (TRICK[d][5] == 0 && TRICK[d][1] > 0 && TYPH[d][1] == HAP) sum += MINI(LG[HAP][d], TRICK[d][1]);
    if (sum >= CARW) return true;
  }
  // E: partner's trumps and h's cashable tops.
  if (!BTOP && TRL == h && BTMPP && LG[HAP][COLV] + HANDSLAG >= CARW) return true;
  return false;
}
