#include "play/plan.h"

#include "game/tools.h"
#include "game/vars.h"
#include "play/toolld.h"

namespace {

// The working values of one suit, shared by the two halves of its plan.
struct SuitWork {
  int c = 0;
  int L = 0, D = 0;
  int S = 0, W = 0;  // strong and other hand
  int shrt = 0, lng = 0, opp = 0;
  int lenS = 0, lenW = 0;
  // Ranks of positions 1..4; a position above the hand's length reads 14.
  int rS(int k) const { return RRCD[S][c][k]; }
  int pS(int k) const { return RPCD[S][c][k]; }
  int rW(int k) const { return RRCD[W][c][k]; }
  int pW(int k) const { return RPCD[W][c][k]; }
};

// Declarer's picture of hand x in suit c.
int least(int x, int c) { return SGLG[LEADER][x][c]; }
int likely(int x, int c) { return GLG[LEADER][x][c]; }
int most(int x, int c) { return MGLG[LEADER][x][c]; }

bool trump_contract() { return COLV >= 1 && COLV <= 4; }
bool declaring(int h) { return h == LEADER || h == DUM; }

// Lowest and highest card of a suit; only asked of a hand that holds the suit.
int lowest(int h, int c) { return CD[h][c][LG[h][c]]; }
int highest(int h, int c) { return CD[h][c][1]; }
// Every card of a above every card of b (both hold the suit).
bool outranks(int a, int b, int c) { return LG[a][c] > 0 && LG[b][c] > 0 && lowest(a, c) > highest(b, c); }

void set_finesse(int c, int tricks, int code, int hand) {
  TRICK[c][2] = i16(tricks);
  TYPT[c][2] = i16(code);
  TYPH[c][2] = i16(hand);
}

// The finesse rules; each rule that holds overwrites the earlier ones.
void finesse_rules(const SuitWork& w) {
  const int c = w.c;
  const int S = w.S, W = w.W;
  const int shrt = w.shrt, lng = w.lng, opp = w.opp;
  auto rS = [&](int k) { return w.rS(k); };
  auto pS = [&](int k) { return w.pS(k); };
  auto rW = [&](int k) { return w.rW(k); };
  auto pW = [&](int k) { return w.pW(k); };

  // 1
  if (TYPT[c][1] == 1 && shrt > 0 &&
      ((TRICK[c][1] > 0 && rS(2) == 1 && w.lenS > 2 && rW(1) > 3) ||
       (TRICK[c][1] == 0 && rS(1) == 1 && rS(2) > 2 && w.lenS > 1)))
    set_finesse(c, 1, 3, W);
  // 2
  if (TYPT[c][1] == 0 && rW(1) - rS(1) == 2 && shrt > 1 && rW(2) > rW(1) && pS(2) - pS(1) > 1 &&
      most(lho(S), c) > 0)
    set_finesse(c, 1, 3, S);
  // 3
  if (rS(2) - rS(1) == 1 && pS(3) - pS(2) == 1 && pW(1) >= pS(3)) {
    set_finesse(c, 2, 2, W);
    if (shrt == 1) TRICK[c][2] = 1;
    if (shrt == 0) {
      TRICK[c][2] = 1;
      TYPT[c][2] = 5;
    }
  }
  // 4
  if (pS(2) - pS(1) == 1 && pS(2) < 3 && shrt > 0 && TRICK[c][2] == 0 && (pS(1) != pW(1) || shrt > 1)) {
    set_finesse(c, 1, 1, W);
    if (pW(2) == pW(1) && pW(1) == pS(2)) {
      TRICK[c][2] = 2;
      if (pS(3) - pS(2) > 1 && shrt > 2) TYPT[c][2] = 6;
    }
    if (TRICK[c][2] == 1 && pS(3) == pS(2) && pW(1) >= pS(3)) TRICK[c][2] = 2;
  }
  // 5
  if (pS(3) - pS(2) == 1 && pS(3) < 3 && shrt > 0 && rS(2) == rS(1)) set_finesse(c, 1, 1, W);
  // 6
  if (pS(2) - pS(1) == 1 && pS(1) == pW(1) && pS(2) < 3 && shrt > 1) {
    set_finesse(c, 1, 1, W);
    if (pW(2) == pS(2) && most(lho(W), c) < 2) TYPH[c][2] = i16(S);
    if (rS(3) == rS(2)) TRICK[c][2] = 2;
  }
  // 7
  if (pS(2) - pS(1) == 1 && pS(3) > pS(2) && pW(1) == pS(2) && pW(2) > pW(1) && w.lenW > 0 && rS(1) < 2 &&
      lng > 2)
    set_finesse(c, 1, rS(1) == 0 ? 4 : 10, W);
  // 8
  if (shrt == 0 && ((rS(2) - rS(1) == 1 && rS(2) < 3) ||
                    (rS(1) == 2 && w.lenS > 1 && TRICK[c][1] == 0 && TRICK[c][2] == 0)))
    set_finesse(c, 1, 5, W);
  // 9
  if (rS(1) == 0 && pW(1) == 1 && pW(2) == 1 && pS(2) > 1 && w.lenS > 1)
    set_finesse(c, pW(3) == 1 ? 2 : 1, 6, W);
  // 10
  if (rS(2) == 0 && rS(3) > 3 && rW(1) == 3 && rW(2) == 3 && w.lenS >= 3) set_finesse(c, 1, 6, W);
  // 11
  if (rS(1) == 0 && rS(2) == 2 && rS(3) == 2 && w.lenW >= 2 && opp > 2) set_finesse(c, 1, 9, W);
  // 12
  if (shrt > 2 && rS(1) == 2 && rS(2) == 2 && rS(3) > 3 && rW(1) > 3) set_finesse(c, 1, 3, W);
  // 13
  if (rS(1) == 0 && rS(2) > 2 && rW(1) == 3 && rW(3) == 3 && shrt > 2 && most(lho(S), c) > 2)
    set_finesse(c, 1, 6, W);
  // 14
  if (pS(2) - pS(1) == 1 && pS(3) == pS(2) && pW(1) == pS(2) && rS(1) == 1 && shrt > 1) set_finesse(c, 1, 10, W);
  // 15
  if (rS(1) == 0 && pS(2) == 2 && pW(1) == 2 && pW(2) == 2 && w.lenS > 2 && most(lho(W), c) > 1 && opp > 2)
    set_finesse(c, 1, 6, W);
  // 16
  if (rS(3) == 0 && rS(4) == 1 && shrt > 0 && rW(1) > 4 && least(rho(S), c) == opp && opp > 3)
    set_finesse(c, 1, 1, W);
}

// The second half of a suit's plan: limits, long cards, ruffs, final corrections.
void MAKEPLAN_MAKELG(const SuitWork& w) {
  const int c = w.c;
  const int L = w.L, D = w.D;
  const int shrt = w.shrt, lng = w.lng, opp = w.opp;
  const int LW = MAXI(MAXI(i16((opp + 1) / 2), i16(least(lho(L), c))), i16(least(lho(D), c)));
  const int MW = MAXI(i16(most(lho(L), c)), i16(most(lho(D), c)));
  const int GW = MAXI(i16(likely(lho(L), c)), i16(likely(lho(D), c)));
  const int GWmin = MINI(i16(likely(lho(L), c)), i16(likely(lho(D), c)));
  const int TMIN = trump_contract() ? MINI(LG[L][COLV], LG[D][COLV]) : 0;

  // 1. No more higher cards out than the longer defender can hold.
  TYPT[c][1] = MINI(TYPT[c][1], i16(MW));
  TRICK[c][5] = TYPT[c][1];
  // 2. A hand with trumps ruffs the higher cards beyond its length.
  if (trump_contract() && c != COLV) {
    if (LG[L][COLV] > 0) TYPT[c][1] = MINI(TYPT[c][1], LG[L][c]);
    if (LG[D][COLV] > 0) TYPT[c][1] = MINI(TYPT[c][1], LG[D][c]);
  }
  // 3. Level best cards: one hand may still hold all the winners.
  if (TRICK[c][1] > 0 && TYPH[c][1] == 5) {
    if (outranks(L, D, c)) TYPH[c][1] = i16(L);
    if (outranks(D, L, c)) TYPH[c][1] = i16(D);
  }
  // 4. Long cards.
  const int lose = TRICK[c][1] == 0 ? 0 : TRICK[c][5];
  if (lng > GW) {
    TRICK[c][3] = MAXI(MINI(i16(lng - LW), i16(lng - TRICK[c][1] - lose)), 0);
    if (TRICK[c][3] > 0) TYPH[c][3] = i16(LG[D][c] == lng ? D : L);
    if (LG[L][c] == LG[D][c] && outranks(L, D, c)) TYPH[c][3] = i16(L);
  } else {
    TRICK[c][3] = 0;
  }
  // 5. The chance that the long cards come in.
  if (TRICK[c][3] > 0) {
    const int R = lng - TRICK[c][3];
    if (R >= MW) {
      TYPT[c][3] = 100;
      if (TRICK[c][1] >= MW && declaring(TYPH[c][1]) && TRICK[c][5] == 0 && LG[TYPH[c][1]][c] == lng) {
        TRICK[c][1] = i16(TRICK[c][1] + TRICK[c][3]);
        TRICK[c][3] = 0;
      }
    } else if (R > GW) {
      TYPT[c][3] = 66;
    } else if (R == GW) {
      if (GWmin < R)
        TYPT[c][3] = 60;
      else if (R == 1)
        TYPT[c][3] = 53;
      else if (R == 2)
        TYPT[c][3] = 45;
      else if (R >= 3 && R <= 5)
        TYPT[c][3] = 38;
    } else {
      TYPT[c][3] = 32;
    }
  }
  // 6. Ruffs in the hand short in the suit and short in trumps.
  if (trump_contract() && c != COLV && shrt < 3 && lng > shrt &&
      ((LG[D][COLV] == TMIN && LG[D][c] == shrt) || (LG[L][COLV] == TMIN && LG[L][c] == shrt)) &&
      lng - TRICK[c][1] - TRICK[c][3] > 0) {
    TRICK[c][4] = i16(lng - shrt);
    TYPH[c][4] = i16(LG[D][c] == shrt ? D : L);
    TRICK[c][4] = MINI(TRICK[c][4], i16(lng - TRICK[c][1] - TRICK[c][3]));
    if (shrt >= TYPT[c][1]) TRICK[c][4] = MINI(TRICK[c][4], i16(lng - TRICK[c][1] - TYPT[c][1]));
    TRICK[c][4] = MINI(TRICK[c][4], LG[TYPH[c][4]][COLV]);
  }
  // 7. Room left for the finesse.
  int k = TRICK[c][3];
  if (TRICK[c][3] > 0 && TYPT[c][3] < 44) --k;
  if (SNITV[c] > 77 && TRICK[c][2] > 0 && TYPT[c][3] < 75 && lng - TRICK[c][1] - TYPT[c][1] == k) --k;
  TRICK[c][2] = MINI(TRICK[c][2], i16(lng - TRICK[c][1] - TYPT[c][1] - k));
  // 8. Limit by the defenders' lengths.
  if (SNITV[c] < 77 && !(TYPT[c][2] == 3 && most(lho(TYPH[c][2]), c) >= 2))
    TRICK[c][2] = MINI(TRICK[c][2], i16(GW - 1));
  else
    TRICK[c][2] = MINI(TRICK[c][2], i16(MW - 1));
  // 9. The card falls under the top tricks anyway.
  if (TRICK[c][2] > 0 && declaring(TYPH[c][2]) && (TYPT[c][2] == 3 || (TYPT[c][2] == 1 && TRICK[c][2] == 1)) &&
      most(lho(TYPH[c][2]), c) <= TRICK[c][1])
    SNITV[c] = 1;
  // 10.
  TRICK[c][2] = MAXI(TRICK[c][2], 0);
  // 11. A single run of an honour is better led from the other side.
  if (TYPT[c][2] == 6 && TRICK[c][2] == 1 && (w.pS(2) < 2 || w.pW(1) < 2) && opp > 4 && lng > 2 &&
      LG[TYPH[c][2]][c] != 2) {
    TYPT[c][2] = 3;
    TYPH[c][2] = i16(partner(TYPH[c][2]));
  }
  // 12. Declarer's single finesse needs more than a singleton in dummy.
  if (TRICK[c][2] == 1 && TYPH[c][2] == L && LG[D][c] == 1) TRICK[c][2] = 0;
  // 13.
  if (TRICK[c][2] > 0 && TRICK[c][5] == 0 && TYPT[c][2] == 2 && GW <= 2) TYPT[c][2] = 1;
  // 14. Over-count: one trick fewer.
  if (TRICK[c][1] + TYPT[c][1] + TRICK[c][2] + TRICK[c][3] + TRICK[c][4] > lng) {
    if (TRICK[c][3] > 0) {
      --TRICK[c][3];
      TYPT[c][3] = 70;
    } else if (TRICK[c][4] > 0) {
      --TRICK[c][4];
    } else if (TRICK[c][2] > 0) {
      --TRICK[c][2];
    }
  }
}

void plan_suit(int c) {
  SuitWork w;
  w.c = c;
  const int L = w.L = LEADER;
  const int D = w.D = DUM;
  w.shrt = MINI(LG[L][c], LG[D][c]);
  w.lng = MAXI(LG[L][c], LG[D][c]);
  w.opp = COLT[c] - w.shrt - w.lng;
  auto rL = [&](int k) { return RRCD[L][c][k]; };
  auto rD = [&](int k) { return RRCD[D][c][k]; };
  auto pL = [&](int k) { return RPCD[L][c][k]; };
  auto pD = [&](int k) { return RPCD[D][c][k]; };

  // 3. Higher cards of the opponents.
  const int m = MINI(i16(rL(1)), i16(rD(1)));
  TYPT[c][1] = i16(m);
  if (TYPT[c][1] > 0) {
    if (LG[L][c] == 1) TYPT[c][1] = i16(pD(1));
    if (LG[D][c] == 1) TYPT[c][1] = i16(pL(1));
  }
  TYPT[c][1] = MINI(TYPT[c][1], 3);
  // 4. Top tricks.
  if (TYPT[c][1] < 3) {
    int count = 0;
    for (int k = 1; k <= LG[D][c]; ++k)
      if (RPCD[D][c][k] == m) ++count;
    for (int k = 1; k <= LG[L][c]; ++k)
      if (RPCD[L][c][k] == m) ++count;
    TRICK[c][1] = MAXI(i16(count - TYPT[c][1]), 0);
    if (TRICK[c][1] > 0) {
      if (pL(1) < pD(1))
        TYPH[c][1] = i16(L);
      else if (pL(1) > pD(1))
        TYPH[c][1] = i16(D);
      else
        TYPH[c][1] = i16(TRICK[c][1] == 1 && TYPT[c][1] > 0 ? 6 : 5);
    }
  }
  // 5. Length limit.
  while (TRICK[c][1] + TYPT[c][1] > w.lng && TRICK[c][1] > 0) --TRICK[c][1];
  // 6. Strong and other hand.
  w.S = L;
  w.W = D;
  if (pL(1) > pD(1) || (pL(1) == pD(1) && pL(2) > pD(2)) ||
      (pL(1) == pD(1) && pL(2) == pD(2) && LG[D][c] > LG[L][c])) {
    w.S = D;
    w.W = L;
  }
  w.lenS = LG[w.S][c];
  w.lenW = LG[w.W][c];
  // 7.
  finesse_rules(w);
  // 8.
  MAKEPLAN_MAKELG(w);
  // 9. A finesse planned for the first time.
  if (TRICK[c][2] > 0 && SNITV[c] == 0) SNITV[c] = 50;
  // 10. The opponent who plays after the finesse card cannot hold the suit.
  if (TRICK[c][2] > 0 && w.shrt > 0 && most(rho(TYPH[c][2]), c) == 0) SNITV[c] = 100;
}

}  // namespace

void MAKEPLAN() {
  for (int c = 1; c <= 4; ++c) {
    for (int k = 1; k <= 4; ++k) {
      TRICK[c][k] = 0;
      TYPT[c][k] = 0;
      TYPH[c][k] = 0;
    }
  }
  MAKERANKS(LEADER);
  MAKERANKS(DUM);
  CORRANKS(LEADER);
  CORRANKS(DUM);
  for (int c = 1; c <= 4; ++c) plan_suit(c);
}

void CORSNITV(i16& winner, u8& col, u8& colh, i16& numh) {
  if (col < 1 || col > 4) return;
  if (declaring(TRL) && declaring(winner) && likely(lho(TRL), col) > 0) {
    if (TYPT[col][2] == 1 || TYPT[col][2] == 3)
      SNITV[col] = 80;
    else if (TYPT[col][2] == 4)
      SNITV[col] = 20;
  }
}
