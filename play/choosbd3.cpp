// CHOOSBD: the defenders' discards and their later leads at no trump.
#include <algorithm>

#include "game/vars.h"
#include "platform/random.h"
#include "play/choosbd.h"
#include "play/choosbd_view.h"
#include "play/toolld.h"

using namespace defview;

// Picks a discard for a hand void in the suit led: each suit held gets a sum of bonuses and
// penalties, and the lowest card of the best suit goes.
void CHOOSBH_DUMPBD(u8& col, i16& num) {
  const int h = HAND;
  // Seats run 1 to 4 and wrap, so this is the seat after partner, which plays just before HAND.
  const int rho = HAP % 4 + 1;
  const int pos = CHOOSBH_POS;
  real best = -1000.0;
  col = 0;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    if (L == 0) continue;
    const int LD = LG[DUM][s];
    const int gD = G(LEADER, s);
    const int gP = G(HAP, s);
    const int Ct = COLT[s];
    const int R1 = R(s, 1);
    const int R2 = R(s, 2);
    const int R3 = R(s, 3);
    const int lenD = std::max(LD, gD);  // the declaring side's length as HAND sees it

    // 1. low cards score high
    real sc = 3.0 * R1;
    // The floors of 6 here and 7 below stop high second and third cards from pulling the score
    // down further; a second card with rank 2 still adds 12.
    if (L > 1) sc += 2 * std::max(R2, 6);
    if (L > 2) sc += std::max(R3, 7);
    if (L > 3) sc += 3 * R(s, L);

    if (TROEFFLAG) {
      // 2. trumps still out
      const int t = COLV;
      const int LT = LG[h][t];
      if (COLT[t] > 0) sc += L - Ct;
      // Throwing a lone low card leaves HAND void, with a trump ready to ruff.
      if (R1 > 2 && L == 1 && LT > 0) sc += 15.0;
      // Protects high cards in short suits. With Ct = 13, R1 = 1 and L = 1 the term is 4 + 1 - 2 =
      // 3, which costs 12; with L = 3 it falls to 0.
      if (R1 < 4 && R1 < Ct / 3) sc -= 4 * std::max(Ct / 3 + R1 - 2 * L, 0);
      if (lenD < L && LT == 0 && G(HAP, t) < COLT[t]) sc += 10 * (L - lenD);
    } else {
      // 3. no trumps to fear: keep partner's suit
      sc += -L - gP;
      if (L == 1 && R1 > 0) {
        const bool dummy_high = dummy_rank(s, 1) == 0;
        if (MG(HAP, s) == 0 || (MG(HAP, s) == 1 && dummy_high))
          sc += 25.0;
        else if (dummy_high)
          sc += 12.0;
      }
      // With one or two cards left, a suit is freer to go if the opponent set to win this trick is
      // taken to hold none of it and so cannot lead it.
      if (CART[h] < 3) {
        if (pos == 2) {
          if (MAKERANK(COLASK, NUMH, 0, i16(h), i16(h)) == 0 && G(rho, s) == 0) sc += 15.0;
        } else if (pos == 3) {
          if (TRV != HAP && G(rho, s) == 0) sc += 15.0;
        } else if (pos == 4) {
          if (TRV != HAP) {
            if (G(TRV, s) == 0) sc += 10.0;
            if (MG(TRV, s) == 0) sc += 50.0;
          }
        }
      }
      if (pos == 3 && TRV != HAP && MG(HAP, s) == 0 && L - 1 == R1 && R1 < G(BIDHR, s))
        sc += G(BIDHR, s) == CART[BIDHR] ? -50.0 : -25.0;
    }

    // 4. a guard against the declaring side's length
    if ((R1 == 1 || R1 == 2) && R1 < lenD) {
      if (L < R1 + 4 || !TROEFFLAG) sc -= 10 * (3 - R1);
      // The guard is at its exact length, so one discard would bare it. R1 = 1 with two cards
      // costs 20 + 15 in all, R1 = 2 with three costs at least 10 + 7.
      if (L == R1 + 1) {
        if (R1 == 1) {
          sc -= 15.0;
        } else {
          sc -= 7.0;
          if (LD > 2 && MAKERANK(i16(s), 2, DUM, DUM, DUM) == 0 && gP < 3) sc -= 7.0;
        }
      }
    }
    // 5. a singleton winner
    if (R1 == 0 && L == 1) {
      if (lenD > 0) sc -= 45.0;
      if (MG(LEADER, s) > 0) sc -= 5.0;
    }
    // 6. a trump only as a last resort
    if (s == COLV) sc -= 150.0;

    // The strict test leaves a tie with the lower-numbered suit.
    if (sc > best) {
      best = sc;
      col = u8(s);
    }
  }
  // col stays 0 only when HAND has no cards, and the test then avoids reading suit 0.
  num = col > 0 ? CD[h][col][LG[h][col]] : i16(0);
}

// Chooses suit and card together: each suit is scored, and whenever one takes the lead its card is
// worked out at once and overwrites the outputs. With no cards held, both outputs stay untouched.
void CHOOSBH_CHBDSA(u8& col, i16& num) {
  const int h = HAND;

  int cntA = 0;
  int cntB = 0;
  for (int t = 1; t <= 4; ++t) {
    if (LG[DUM][t] > 0 && MAKERANK(i16(t), 1, DUM, DUM, DUM) == 0 && LG[DUM][t] < COLT[t]) {
      ++cntA;
      // cntB is the part of cntA where declarer is taken to have a card left to lead to dummy's
      // winner.
      if (G(LEADER, t) > 0) ++cntB;
    }
  }
  // Another suit than s that HAND holds headed by a winner.
  auto other_winner = [h](int s) {
    int n = 0;
    for (int t = 1; t <= 4; ++t)
      if (t != s && LG[h][t] > 0 && RRCD[h][t][1] == 0) ++n;
    // This is a count, not a yes or no, so with two such suits the bonus for last_spare is 100.
    return n;
  };
  const bool last_spare = 12 - SLAIM == SLLOS;  // one trick more and the next beats it

  int best = -1000;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    if (L == 0) continue;
    const int LD = LG[DUM][s];
    const int gP = G(HAP, s);
    const int gD = G(LEADER, s);
    const int mgD = MG(LEADER, s);
    const int Ct = COLT[s];
    const int R1 = R(s, 1);
    const int R2 = R(s, 2);
    const int d1 = dummy_rank(s, 1);
    const int k = (Ct + 2) / 4 + 1;

    // Length on both defenders' sides raises the score. With L = 5, gP = 3 and Ct = 13, k is 4 and
    // the sum is 5 + 1 + 3 + 0 - 6 = 3.
    int sc = L + L / k + gP + gP / k - Ct / 2;
    if (DOWNFLAG && R1 == 0) sc += 100;
    if (last_spare && R1 == 0) sc += 50 * other_winner(s);
    if (gD == 0 && LD == 0) sc += 50;
    // Before a lead the hands are equally long, so dummy holds nothing but s here; declarer is
    // void and HAND's cards all win.
    if (CART[h] == LD && mgD == 0 && R(s, L) == 0) sc += 50;
    if (SLRONDE == 2 && DUM == BIDHL && CDRONDE[1][1].COL == s) sc += 2;
    if (SLRONDE == 3 && CDRONDE[1][1].COL == s && CDRONDE[2][1].COL == s && SLLOS == 2) sc += 4;
    if (DUM == BIDHR && LD > 2 && R1 == 2 && dummy_rank(s, 3) == 1 && d1 == 0) sc += L < 2 ? -20 : -50;
    if (R1 == 0 && R2 == 1 && gP == 0 && G(BIDHR, s) > 1 && G(BIDHL, s) == 0) sc -= 10;
    if (R1 == 0 && std::max(mgD, LD) == 1) sc += 50;
    if (R1 == 1 && R2 > 1 && L > 1 && gP == 0) {
      if (Ct < 4) {
        sc += 15;
      } else {
        if ((DUM == BIDHL && d1 > 1 && gD > 1) || (DUM == BIDHR && d1 == 0)) sc -= 5;
        if (L == 2) sc -= 10;
      }
    }
    if (R1 == 1 && R2 > 1 && L == 2 && DUM == BIDHR && LD == 0 && gD > 1) {
      if (gP < gD)
        sc -= 10;
      else if (gP == gD)
        sc -= 4;
    }
    if (CART[h] == LD && LD + 1 == Ct && R1 > 0) sc -= 30;
    if (d1 == 0 && gD == 0 && (std::max(L, gP) <= LD || (SLRONDE > 9 && LD == 1 && cntB == 0 && cntA > 1)))
      sc += cntB == 0 ? -30 : -5;
    // The most rounds the declaring side can follow. With m = 2, a third card of rank 0 is still a
    // winner when they run out, which earns the 50.
    const int m = std::max(mgD, LD);
    if ((R2 == 0 || (R1 == 0 && R2 < d1 && (mgD < 2 || gD < 1 || (gP + gD < 3 && gD < 2)))) && m < std::max(L, 3))
      sc += R(s, m + 1) == 0 ? 50 : 13;
    else if (R2 == 1 && LD == 1 && d1 == 1)
      sc += 10;
    if (L > 2 && R(s, 3) == 0) sc += Ct < 11 || L > 3 ? 15 : 2;
    // These two lines replace the score instead of adding to it, so near the end they cancel
    // everything above, and the second beats the first.
    if (CART[h] == 2 && R1 == 0 && L == 1) sc = 100;
    if (CART[h] == 2 && Ct == 3 && m == 0) sc = 200;
    if (mgD == 0 && LD <= d1 && LD < std::max(L, gP)) sc += 20;
    if (LEADER % 4 + 1 == HAP && CDRONDE[1][1].COL == s && std::max(LD, gD) < MG(HAP, s)) sc += 2;
    if (L == 1 && R1 > 0 && Ct - 1 == CART[h] && LD == 0 && gP == 0) sc -= 20;
    diag_score(s, sc);

    // A tie goes to the later suit two times in five.
    if (sc == best && plat_random(100) < 40) --best;
    if (sc <= best) continue;
    best = sc;
    col = u8(s);

    // The card, each rule that holds overwriting the one before.
    const i16 top = CD[h][s][1];
    const i16 low = CD[h][s][L];
    // Cleared so that the card of an earlier suit cannot survive; 0 also tells the later rules
    // that none has chosen yet, and the last line turns it into the lowest card.
    num = 0;
    if (R1 == R2 || (R1 == 0 && std::max(gD, LD) == 1))
      num = top;
    else if (R1 == 0 && L == 2)
      num = top;
    if (LD + gD == 0 && (L < gP || gP == 1)) num = top;
    if (R1 < 2 && LD == 1 && num == 0 && CD[DUM][s][1] < top && MAKERANK(i16(s), 1, DUM, i16(h), i16(h)) == R1)
      num = top;
    if (SLRONDE == 2 && DUM == BIDHR && Ct < 12 && L < gP && R1 < 2 && R1 + 1 < d1) num = top;
    // Fits 14, 12, 11, 9 with the 13 and 10 out, where the ranks are 0, 1, 1, 2: the 11 is led and
    // the 14 kept.
    if (L > 3 && R(s, 3) == 1 && R2 == 1 && R(s, 4) == 2 && R1 == 0 && (LD > 1 || P(s, 2) > 0)) num = CD[h][s][3];
    if (MG(HAP, s) == 1 && R1 == 0 && m < 3) num = top;
    if (R2 < 2 && L > 1 && LD < 3 && R2 < d1 && gD < 3 && gP <= L && SG(LEADER, s) < 2) num = top;
    if (R1 < 3 && L == 2 && gP > 2) num = top;
    if (DOWNFLAG && R1 == 0) num = top;
    if (last_spare && R1 == 0 && other_winner(s) > 0) num = top;
    // Exactly one card of the suit lies with partner or declarer. If it beats HAND's top and
    // dummy's top is beaten too, a low card is led.
    if (L + LD + 1 == Ct && LD > 0) {
      if (P(s, 1) > 0 && MAKERANK(i16(s), 1, DUM, DUM, i16(h)) > 0) num = low;
      if (R1 == 0 && d1 > 2) num = top;
    }
    if (MG(HAP, s) == 0 && P(s, 1) == 0 && std::max(LD, gD) < 3) num = top;
    // Even dummy's lowest card beats the chosen one, so it is given up unless partner is taken to
    // be longer than HAND.
    if (LD > 0 && num < CD[DUM][s][LD] && gP <= L) num = 0;
    if (L == 2 && LD == 2 && Ct == 5 && R1 > 0 && R2 > 2) num = 0;
    if (L == 3 && CART[DUM] == 3 && gP == 0 && R2 == 1 && R1 == 0 && std::max(LD, gD) == 3 &&
        std::min(LD, gD) == 0)
      num = 0;
    if (num == 0 && L == 4 && Ct > 11 && (CD[h][s][3] <= 8 || CD[h][s][4] == CD[h][s][3] - 1)) num = CD[h][s][3];
    if (num == 0) num = low;
  }
}
