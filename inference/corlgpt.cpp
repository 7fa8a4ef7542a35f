#include "inference/corlgpt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "game/arr.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

using TradeTable = Arr2<int, 1, 4, 1, 4>;  // [hand, suit]

constexpr int kUnscored = -100;

bool is_suit(int s) { return s >= 1 && s <= 4; }

// The less v knows of h's strength, the readier h is to trade.
int point_range(int v, int h) { return int(std::nearbyint(MGPTS[v][h] - SGPTS[v][h])); }

// Scores every pair of another hand h (not v, not p) and another suit t (not
// s); a cell left out keeps the start value. The first best cell in
// hand-then-suit order wins; a move is made only above the refusal line.
template <typename Score>
bool choose_trade(int v, int p, int s, Score score, int& hand, int& suit) {
  TradeTable table{};
  fill_all(table, kUnscored);
  for (int h = 1; h <= 4; ++h) {
    if (h == v || h == p) continue;
    for (int t = 1; t <= 4; ++t)
      if (t != s) table[h][t] = score(h, t);
  }
  int best = -1000;
  hand = 0;
  suit = 0;
  for (int h = 1; h <= 4; ++h)
    for (int t = 1; t <= 4; ++t)
      if (table[h][t] > best) {
        best = table[h][t];
        hand = h;
        suit = t;
      }
  return best > kUnscored;
}

// The viewer's own row: the suit other than s that scores most above -10,
// the lowest suit on ties; 0 when none does.
template <typename Measure>
int own_row_suit(int s, Measure measure) {
  int k = 0;
  int best = -10;
  for (int t = 1; t <= 4; ++t)
    if (t != s && measure(t) > best) {
      best = measure(t);
      k = t;
    }
  return k;
}

// p takes a card of `gain` from h and gives h one of `lose`; a bound that the
// new guess would leave is widened.
void exchange(int v, int p, int gain, int lose, int h) {
  auto& G = GLG[v];
  auto& S = SGLG[v];
  auto& M = MGLG[v];
  G[p][gain] += 1;
  G[p][lose] -= 1;
  G[h][lose] += 1;
  G[h][gain] -= 1;
  S[p][lose] = MINI(S[p][lose], G[p][lose]);
  S[h][gain] = MINI(S[h][gain], G[h][gain]);
  M[p][gain] = MAXI(M[p][gain], G[p][gain]);
  M[h][lose] = MAXI(M[h][lose], G[h][lose]);
}

int sum_other_suits(const Arr<i16, 1, 4>& row, int s) {
  int n = 0;
  for (int t = 1; t <= 4; ++t)
    if (t != s) n += row[t];
  return n;
}

// Sum over the players other than v and p of one suit's cell.
int sum_other_players(const Arr2<i16, 1, 4, 1, 4>& pic, int v, int p, int s) {
  int n = 0;
  for (int q = 1; q <= 4; ++q)
    if (q != v && q != p) n += pic[q][s];
  return n;
}

}  // namespace

void ADDLENG(i16 v, i16 p, i16 s) {
  if (!is_suit(s)) return;
  auto& G = GLG[v];
  auto& S = SGLG[v];
  auto& M = MGLG[v];
  if (p == v) {
    // No suit above the threshold (k = 0): nothing to give.
    int k = own_row_suit(s, [&](int t) { return G[v][t] - S[v][t]; });
    if (k != 0 && G[v][k] > 0) {
      G[v][s] += 1;
      G[v][k] -= 1;
    }
    return;
  }
  auto score = [&](int h, int t) {
    if (G[h][s] <= 0 || G[p][t] <= 0) return kUnscored;
    int x = point_range(v, h) + 5 * (G[h][s] - S[h][s]) + 5 * (G[p][t] - S[p][t]) + 3 * (M[h][t] - S[h][t]);
    if (G[h][s] <= S[h][s]) x -= 15;
    if (G[p][t] <= S[p][t]) x -= 15;
    if (G[h][t] >= M[h][t]) x -= 15;
    return x;
  };
  int h = 0;
  int t = 0;
  if (!choose_trade(v, p, s, score, h, t)) return;
  exchange(v, p, s, t, h);
}

void SUBLENG(i16 v, i16 p, i16 s) {
  if (!is_suit(s)) return;
  auto& G = GLG[v];
  auto& S = SGLG[v];
  auto& M = MGLG[v];
  if (G[p][s] <= 0) return;
  if (p == v) {
    int k = own_row_suit(s, [&](int t) { return M[v][t] - G[v][t]; });
    if (k != 0) {
      G[v][s] -= 1;
      G[v][k] += 1;
    }
    return;
  }
  auto score = [&](int h, int t) {
    // DUM is left out whatever it holds, also during the auction.
    if (h == DUM || G[h][t] <= 0) return kUnscored;
    int x = point_range(v, h) + 3 * (M[h][s] - G[h][s]) + 3 * (M[p][t] - G[p][t]) + 5 * (G[h][t] - S[h][t]);
    if (M[h][s] <= G[h][s]) x -= 15;
    if (M[p][t] <= G[p][t]) x -= 15;
    if (G[h][t] <= S[h][t]) x -= 15;
    return x;
  };
  int h = 0;
  int t = 0;
  if (!choose_trade(v, p, s, score, h, t)) return;
  exchange(v, p, t, s, h);
}

void SUBCARD(i16 v, i16 p, i16 s) {
  if (!is_suit(s)) return;
  auto& G = GLG[v];
  auto& S = SGLG[v];
  auto& M = MGLG[v];
  if (G[p][s] >= 1) {
    G[p][s] -= 1;
    return;
  }
  if (p == v) return;
  // The guess was 0: p had one more of s and one fewer of some t, and another
  // hand the other way round.
  auto score = [&](int h, int t) {
    if (G[h][s] <= 0 || G[p][t] <= 0) return kUnscored;
    int x = point_range(v, h) + 5 * (G[h][s] - S[h][s]) + 3 * (M[h][t] - G[h][t]) + 5 * (G[p][t] - S[p][t]);
    if (G[h][t] >= M[h][t]) x -= 25;
    return x;
  };
  int h = 0;
  int t = 0;
  if (!choose_trade(v, p, s, score, h, t)) return;
  G[p][t] -= 1;
  G[h][s] -= 1;
  G[h][t] += 1;
  S[p][t] = MINI(S[p][t], G[p][t]);
  S[h][s] = MINI(S[h][s], G[h][s]);
  M[h][t] = MAXI(M[h][t], G[h][t]);
}

void CORSGMG_CORLGHND(i16 v) {
  for (int p = 1; p <= 4; ++p) {
    if (p == v) continue;
    auto& G = GLG[v][p];
    auto& S = SGLG[v][p];
    auto& M = MGLG[v][p];
    int n = 0;
    bool changed = false;
    do {
      changed = false;
      for (int s = 1; s <= 4; ++s) {
        int a = std::abs(CART[p] - sum_other_suits(S, s));
        if (a < M[s]) {
          changed = true;
          ++n;
          M[s] = i16(a);
          M[s] = MAXI(M[s], S[s]);  // the least length already there wins
          for (int k = G[s] - M[s]; k > 0; --k) SUBLENG(v, i16(p), i16(s));
        }
        int b = CART[p] - sum_other_suits(M, s);
        if (S[s] < b) {
          changed = true;
          ++n;
          S[s] = i16(b);
          S[s] = MINI(S[s], M[s]);  // the greatest length already there wins
          for (int k = S[s] - G[s]; k > 0; --k) ADDLENG(v, i16(p), i16(s));
        }
      }
      if (changed) CORSGMG_CORLGCOLOR(v);
    } while (changed && n <= 8);
  }
}

void CORSGMG_CORLGCOLOR(i16 v) {
  auto& G = GLG[v];
  auto& S = SGLG[v];
  auto& M = MGLG[v];
  int n = 0;  // one count for all four suits
  for (int s = 1; s <= 4; ++s) {
    bool changed = false;
    do {
      changed = false;
      for (int p = 1; p <= 4; ++p) {
        if (p == v) continue;
        int a = std::abs(COLT[s] - LG[v][s] - sum_other_players(S, v, p, s));
        if (a < M[p][s]) {
          changed = true;
          ++n;
          M[p][s] = i16(a);
          S[p][s] = MINI(S[p][s], M[p][s]);  // the new greatest length wins
          for (int k = G[p][s] - M[p][s]; k > 0; --k) SUBLENG(v, i16(p), i16(s));
        }
      }
      for (int p = 1; p <= 4; ++p) {
        if (p == v) continue;
        int b = COLT[s] - LG[v][s] - sum_other_players(M, v, p, s);
        if (S[p][s] < b) {
          changed = true;
          ++n;
          S[p][s] = i16(b);
          M[p][s] = MAXI(M[p][s], S[p][s]);  // the new least length wins
          for (int k = S[p][s] - G[p][s]; k > 0; --k) ADDLENG(v, i16(p), i16(s));
        }
      }
    } while (changed && n <= 8);
  }
}

void CORSGMG() {
  for (i16 v = 1; v <= 4; ++v) {
    CORSGMG_CORLGCOLOR(v);
    CORSGMG_CORLGHND(v);
  }
}

void CORGUESS(i16 v, i16 p, i16 s, i16 minL, i16 gL, i16 maxL, real minP, real gP, real maxP, real w) {
  const bool exactPts = std::fabs(minP - maxP) < 0.1 && minP > 0;
  const bool exactLen = minL == maxL && minL > 0;
  if (w > 0) GLS[v][p] = w;
  if (minP > 0 && (SGPTS[v][p] < minP || exactPts)) SGPTS[v][p] = minP;
  if (maxP > 0 && ((maxP < MGPTS[v][p] && SGPTS[v][p] < maxP) || exactPts)) MGPTS[v][p] = maxP;
  if (MGPTS[v][p] < SGPTS[v][p] - 0.02 && BIDFLAG && (v == p || v == HAP)) {
    SGPTS[v][p] = MGPTS[v][p] - 1;
    GPTS[v][p] = MGPTS[v][p] - 0.5;
    CORPTS(v, p);
  }
  if (gP > 0) {
    if (SGPTS[v][p] - 0.2 <= gP && gP <= MGPTS[v][p] + 0.2)
      GPTS[v][p] = gP;
    else
      GPTS[v][p] = (SGPTS[v][p] + MGPTS[v][p]) * 0.5;
    CORPTS(v, p);
  } else if (GPTS[v][p] < SGPTS[v][p] || GPTS[v][p] > MGPTS[v][p]) {
    CORPTS(v, p);
  }
  // Only a real suit carries length information.
  if (!is_suit(s)) return;
  auto& G = GLG[v][p];
  auto& S = SGLG[v][p];
  auto& M = MGLG[v][p];
  int target = G[s];
  if (minL > 0 && (S[s] < minL || exactLen)) S[s] = minL;
  if (maxL > 0 && (M[s] > maxL || exactLen)) M[s] = MAXI(maxL, S[s]);
  if (gL > 0) target = (S[s] <= gL && gL <= M[s]) ? gL : (S[s] + M[s]) / 2;
  target = std::min(std::max(target, int(S[s])), int(M[s]));
  if (G[s] > target)
    for (int k = G[s] - target; k > 0; --k) SUBLENG(v, p, s);
  if (target > G[s])
    for (int k = target - G[s]; k > 0; --k) ADDLENG(v, p, s);
}

void CORGHIGH(i16 v, i16 p, i16 minL, i16 gL, i16 maxL) {
  CORGUESS(v, p, HEARTS, minL, gL, maxL, -1, -1, -1, -1);
  CORGUESS(v, p, SPADES, minL, gL, maxL, -1, -1, -1, -1);
}

void CORGLOW(i16 v, i16 p, i16 minL, i16 gL, i16 maxL) {
  CORGUESS(v, p, CLUBS, minL, gL, maxL, -1, -1, -1, -1);
  CORGUESS(v, p, DIAMONDS, minL, gL, maxL, -1, -1, -1, -1);
}

void CORPT(i16 v, i16 p, real minP, real gP, real maxP, real w) {
  CORGUESS(v, p, CLUBS, -1, -1, -1, minP, gP, maxP, w);
}

void CORLG(i16 v, i16 p, i16 s, i16 minL, i16 gL, i16 maxL) { CORGUESS(v, p, s, minL, gL, maxL, -1, -1, -1, -1); }

void CORPTS(i16 v, i16 p) {
  auto& G = GPTS[v];
  auto& S = SGPTS[v];
  auto& M = MGPTS[v];
  if (p != v) {
    real T = HCP[v][5];
    for (int q = 1; q <= 4; ++q)
      if (q != v) T += G[q];
    while (T > 40.5 || T < 39.5) {
      Arr<real, 1, 4> score{};
      int last = 0;
      for (int q = 1; q <= 4; ++q) {
        if (q == v) continue;
        score[q] = M[q] - S[q];
        if (S[q] > 0) score[q] -= 5;
        if (T >= 39.5) {
          score[q] += 0.7 * (G[q] - S[q]);
          if (G[q] <= S[q]) score[q] -= 25;
        } else {
          score[q] += 0.7 * M[q] - G[q];
          if (G[q] >= M[q]) score[q] -= 15;
        }
        last = q;
      }
      int best = last;
      for (int m = 1; m <= 3; ++m)
        if (m != v && score[m] > score[best]) best = m;
      if (T >= 39.5) {
        T -= 1;
        G[best] -= 1;
        S[best] = MINR(S[best], G[best]);
      } else {
        T += 1;
        G[best] += 1;
        M[best] = MAXR(M[best], G[best]);
      }
    }
  }
  for (int q = 1; q <= 4; ++q) {
    real sum = q == v ? 0 : HCP[v][5];
    for (int r = 1; r <= 4; ++r)
      if (r != v && r != q) sum += S[r];
    if (M[q] > 40 - sum) M[q] = S[q] >= 40.1 - sum ? S[q] + 1 : 40 - sum;
    if (M[q] < 0) M[q] = 0;
  }
  for (int q = 1; q <= 4; ++q) {
    if (q == v) continue;
    real sum = HCP[v][5];
    for (int r = 1; r <= 4; ++r)
      if (r != v && r != q) sum += M[r];
    if (S[q] < 40 - sum) S[q] = M[q] <= 39.8 - sum ? M[q] - 1 : 40 - sum;
    S[q] = MAXR(0, S[q]);
  }
}

void GMAKE(i16 v, i16 p) {
  int n = -1;
  int suit = 0;
  for (int s = 1; s <= 4; ++s) {
    int x = SGLG[v][p][s] + SGLG[v][HAP][s];
    if (x >= n) {  // ties go to the higher suit
      n = x;
      suit = s;
    }
  }
  if (n > 6) {
    i16 code = i16(10 * (n - 6) + suit);
    GFIT[v][p] = MAXI(GFIT[v][p], code);
    GFIT[v][HAP] = MAXI(GFIT[v][HAP], code);
  }
}
