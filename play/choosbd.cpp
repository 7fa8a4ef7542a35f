/*
 * Picks a defender's card by adding up points for each suit and then choosing a card from the best
 * one. CHOOSBH is the entry: it prepares the ranks and the two flags, then passes control on by
 * position, trick number and whether trumps are still out. The opening leads and the later lead
 * against trumps are worked out here; the other cases go to rules declared in the header. The lead
 * rules read the shared game tables and hand their choice back through col and num.
 */
#include "play/choosbd.h"

#include <algorithm>
#include <string>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "play/choosbd_view.h"
#include "play/toolld.h"
#include "ui/diag.h"

bool DOWNFLAG = false;
bool TROEFFLAG = false;
i16 CHOOSBH_POS = 0;

namespace {

using defview::diag_score;

// Card k of hand h in suit s; 0 above the suit's length, so that a test such as
// "card 2 is the king" is false for a singleton.
i16 card(int h, int s, int k) { return k <= LG[h][s] ? CD[h][s][k] : i16(0); }

// The unplayed cards outside dummy above dummy's k-th card of s; 14 when dummy
// holds fewer than k cards of s.
i16 dummy_rank(int s, int k) { return LG[DUM][s] >= k ? MAKERANK(i16(s), i16(k), DUM, DUM, DUM) : i16(14); }

// The leader's picture of player x in suit s.
i16 SG(int h, int x, int s) { return SGLG[h][x][s]; }
i16 G(int h, int x, int s) { return GLG[h][x][s]; }
i16 MG(int h, int x, int s) { return MGLG[h][x][s]; }

// Lowest card of an odd suit, second-lowest of an even one.
i16 length_card(int h, int s) {
  // The cards run from high to low from index 1: five cards give the fifth, four give the third.
  // The suit must not be empty, or the index would be -1.
  const int l = LG[h][s];
  return l % 2 == 1 ? CD[h][s][l] : CD[h][s][l - 1];
}

// Later lead while trumps are out in a trump contract.
void CHOOSBH_CHBD1(u8& col, i16& num) {
  const int h = HAND;
  const int t = COLV;
  const int lho = HAND % 4 + 1;
  // Seats run 1 to 4 and wrap: with HAND 3 and HAP 1, lho is 4 and rho is 2. On HAND's lead lho
  // plays next and rho last.
  const int rho = HAP % 4 + 1;
  const int dt = LG[DUM][t];  // dummy's trumps
  const bool pT = G(h, HAP, t) > 0;
  const i16 gDT = G(h, LEADER, t);
  const i16 mDT = MG(h, LEADER, t);

  // Counts tricks ready to cash: one for a suit headed by a card nothing outstanding beats, two if
  // the second card is as good. A suit that dummy or declarer could ruff by these tables counts
  // nothing.
  int QT = 0;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    const int LD = LG[DUM][s];
    if (L > 0 && RRCD[h][s][1] == 0 && (LD > 0 || dt == 0) && (G(h, LEADER, s) > 0 || gDT == 0)) {
      if (L > 1 && RRCD[h][s][2] == 0 && (LD > 1 || dt == 0) && (G(h, LEADER, s) > 1 || gDT == 0))
        QT += 2;
      else
        QT += 1;
    }
  }

  int best = -1000;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    if (L == 0) continue;
    const int LD = LG[DUM][s];
    const int R1 = RRCD[h][s][1];
    const int R2 = RRCD[h][s][2];
    const int Ct = COLT[s];
    const int gP = G(h, HAP, s);
    const int gD = G(h, LEADER, s);
    const i16 top = CD[h][s][1];
    const i16 low = CD[h][s][L];
    const int d1 = dummy_rank(s, 1);
    // d2 is read only where a rule asks for it.
    auto d2 = [&] { return dummy_rank(s, 2); };

    // 1. partner may ruff
    int sc = 0;
    // Worth 40 when MG for partner is below 1; otherwise 30 with gP 0 and 15 with gP 1.
    if (gP < std::min<int>(2, MG(h, rho, s)) && pT && s != t) sc = MG(h, HAP, s) < 1 ? 40 : 30 - 15 * gP;
    // 2. a losing singleton with partner unable to ruff
    if (R1 > 0 && L == 1 && gP == 0 && !pT) sc += std::max(gD, LD) < 2 ? -5 : -10;

    if (rho == DUM) {
      // 3. declarer plays next, dummy last
      if (G(h, lho, s) + gP == 0 && pT && (LD > 0 || dt == 0)) sc += 8;
      if ((gP > 0 || MG(h, HAP, t) == 0) && R1 > 0 && LD == 0 && gDT < dt) {
        sc -= 3;
        if (gD == 1) sc -= 3;
        if (SG(h, LEADER, t) == 0) sc -= 3;
        if (GPTS[h][LEADER] < GPTS[h][DUM]) sc -= 3;
      }
      if ((gP > 0 || MG(h, HAP, t) == 0) && d1 == 0) {
        sc -= 6;
        if (LD == 1) {
          sc += 3;
        } else if (d2() == 1) {
          sc -= 8;
          if (R1 == 1) sc -= 8;
        }
      }
      if (s == t && LD > 1 && d1 == 0 && L == 2 && R1 == 1 && R2 > 1) sc -= 8;
      // HAND has the highest card left but one outstanding card beats its second, as with ace and
      // queen. A d1 of 1 then means dummy holds that card, since only HAND's top is above it. The
      // penalties stack, up to 21.
      if (R1 == 0 && R2 == 1) {
        if (d1 == 1 && LD > 1) {
          sc -= 5;
          if (gP > 1 || !pT) sc -= 8;
          if (gD > 1) sc -= 8;
        } else if (d1 > 1 || LD > 1) {
          sc -= 5;
        }
      }
      if (R1 == 0 && R2 > 1 && s != t && L > 1) {
        if (d1 == 1 && LD > 1) {
          sc -= 3;
          if (gP > 1 || !pT) sc -= 5;
        } else if (d1 > 1 || LD > 1) {
          sc -= 5;
        }
      }
    }
    if (rho == LEADER) {
      // 4. dummy plays next, declarer last
      if (LD + gP == 0 && pT && (gD > 0 || gDT > 0)) sc += 8;
      if ((gP > 0 || MG(h, HAP, t) == 0) && d1 == 0 && gD == 0 && dt < gDT) {
        sc -= 8;
        if (LD == 1)
          sc -= 3;
        else if (d2() == 1)
          sc -= 8;
      }
      if (L > 1 && R1 == 1 && R2 > 1 && gP == 0 && (s == t || !pT) && gD > 1 && d1 > 1) sc -= 15;
      if (s == t && gD > 1 && d1 > 1 && L == 2 && R1 == 1 && R2 > 1) sc -= 5;
      if (s == t && gD > 3 && L == 4 && d1 > 2 && R1 == 3 && R2 > 3) sc -= 20;
      // For a top card with one higher card out, the penalty grows with the cards left in the
      // suit. With Ct 10, L 3 and gP 2, the tests read 5 > 2 and 7 > 3.4, and the cost is 5.
      if (L > 1 && R1 == 1 && R2 > 1 && gP > 0 && Ct - L - gP > 2 && Ct - L > 1.7 * gP) {
        if (Ct >= 10)
          sc -= 5;
        else if (Ct >= 7)
          sc -= 3;
        else
          sc -= 1;
      }
      if (R1 == 0 && R2 == 1) {
        if (d1 == 1) {
          if (LD > 1) sc -= 2;
        } else if (gD > 1) {
          sc -= 10;
        }
      }
      if (R1 == 0 && d1 == 1 && LD > 1 && gDT > 0 && gD == 0) sc -= 5;
      if (R1 == 1 && gDT > 0 && d1 == 0 && LD > 1 && gD == 0 && d2() == 1) sc -= 10;
      if (R1 == 0 && MG(h, LEADER, s) == 1 && ((LD == 0 && dt == 0) || LD == 1)) sc += gD == 1 ? 12 : 5;
    }

    // 5. to 8. the trump suit itself
    if (s == t && LD + gD == 0) sc -= 50;
    // A winning trump lead can take declarer's one trump. Each side suit where declarer is void
    // and dummy's best card is not high adds 6, since declarer could have ruffed there.
    if (s == t && R1 == 0 && gD == 1) {
      for (int u = 1; u <= 4; ++u)
        if (u != t && G(h, LEADER, u) == 0 && LG[DUM][u] > 0 && MAKERANK(i16(u), 1, DUM, DUM, DUM) > 0) sc += 6;
    }
    // The same idea against dummy's single trump: each winner of HAND's that dummy could have
    // ruffed adds 12.
    if (s == t && R1 == 0 && LD == 1) {
      if (gP == 0) sc += 6;
      for (int u = 1; u <= 4; ++u)
        if (u != t && LG[DUM][u] == 0 && RRCD[h][u][1] == 0 && (G(h, LEADER, u) > 0 || gDT == 0)) sc += 12;
    }
    if (s == t && R1 == 0 && L > 1 && LD + gD > 0) {
      // The two bonuses add up: two top trumps against at most one in each opposing hand earn 50.
      if (std::max(LD, gD) < 3 && R2 == 0) sc += 25;
      if (std::max(LD, gD) == 1) sc += 25;
    }
    // 9. a side singleton with a trump that is no winner
    if (L == 1 && s != t && LG[h][t] > 0 && RRCD[h][t][LG[h][t]] > 0) sc += 3 * Ct - 9;
    // 10. two top winners
    if (R1 == 0 && R2 == 0) {
      const bool ruff = (LD < 1 && dt != 0) || (gD < 1 && gDT != 0);
      if (!ruff)
        sc += 20;
      else if (gD == 0 && LD > 0 && gDT == 1 && LG[h][t] == 1 && COLT[t] == 2 && RRCD[h][t][1] > 0)
        sc += 20;
    }
    // 11. two equals below one higher card
    if (R1 == 1 && R2 == 1 && s != t) {
      if (!DOWNFLAG || (gD < 2 && gDT != 0) || (LD < 2 && dt != 0))
        sc += 1;
      else
        sc += 5;
    }
    // 12. a suit the declaring side may ruff
    if (LD + gD == 0 && dt > 0 && mDT > 0)
      sc -= 30;
    else if (SG(h, LEADER, s) + LD == 0 && dt > 0 && mDT > 0)
      sc -= 13;
    else if (LD == 0 && 0 < dt && dt <= gDT)
      sc -= 11;
    else if (LD + gD == 0 && dt + mDT == 0)
      sc += 15;
    // 13. a top card that is not yet high
    if (R1 != R2 && 0 < R1 && R1 < (Ct + 2) / 4) sc -= 7;
    // 14. cash a winner
    if (R1 == 0 && s != t && (gD > 0 || gDT == 0) && (LD > 0 || dt == 0)) {
      if (DOWNFLAG)
        sc += 100;
      else if (13 - SLAIM < QT + SLLOS)
        sc += 10 * gDT;
    }
    // 15. the setting trick where declarer cannot ruff
    if (DOWNFLAG && gD == 0 && gDT == 0 && s != t && ((LD == 0 && dt == 0) || (LD > 0 && d1 > 0))) sc += 50;
    diag_score(s, sc);

    // Equal scores keep the earlier suit.
    if (sc <= best) continue;
    best = sc;
    col = u8(s);
    // The card, each rule overwriting the one before.
    num = (R1 == 0 || R1 == R2) ? top : low;
    if (rho == DUM && LD == 1 && gP == 0 && R2 - R1 == 1 && d1 == R2) num = top;
    if (L == 3 && CART[DUM] == 3 && gP == 0 && R2 == 1 && R1 == 0 && std::max(LD, gD) == 3 && std::min(LD, gD) == 0 &&
        (s == t || COLT[t] == 0))
      num = low;
    if (MG(h, HAP, s) + MG(h, lho, s) == 0 && pT && G(h, lho, t) > 0 && (R1 > 0 || L + LD + 1 < Ct)) num = low;
    if (rho == DUM && MG(h, lho, s) < 2 && R1 > 0 && d1 > 0) num = low;
    if (L == 2 && R1 > 1 && (R1 > 2 || gP > 1)) num = top;
    if (LD + L + 1 == Ct && LD > 0 && R1 > 0 && MAKERANK(i16(s), 1, DUM, DUM, HAND) > 0) num = low;
    if (pT && L + LD == Ct && lho == DUM && LD > 1 && d1 == 1 && gDT > 0) num = low;
    // A card below dummy's lowest gains nothing over HAND's own lowest.
    if (LD > 0 && num < CD[DUM][s][LD]) num = low;
    if (num == low && L == 4 && Ct > 11) num = CD[h][s][3];
  }
}

}  // namespace

// Scores each suit held, keeping the earlier one on a tie, and only then picks the card. Here 13
// is the ace and 12 the king. At least one suit must be held, or col is never set.
void CHOOSSTART(i16 h, u8& col, i16& num) {
  const int p = HAP;
  const int t = COLV;
  int best = -1000;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    if (L == 0) continue;
    const int c1 = card(h, s, 1);
    const int c2 = card(h, s, 2);
    const int c3 = card(h, s, 3);
    const int sgp = SG(h, p, s);
    const int gp = G(h, p, s);

    int sc = G(h, LEADER, s) > 3 && gp > 1 ? -25 : 0;
    if (s == t && HCP[h][5] + GPTS[h][p] < 22.0) sc = -15;
    if (sgp > 4)
      sc += 10;
    else if (sgp == 4)
      sc += 5;
    // Partner has trumps and is short here. A void is worth most; with one card, holding the ace
    // comes next, as it wins and the following round can be ruffed.
    if (s != t && gp < 2 && G(h, p, t) > 0) {
      if (gp == 0)
        sc += 100;
      else if (c1 == 13)
        sc += 90;
      else
        sc += 40;
    }
    // A second card of 12 implies the ace above it. Over 70 both lines apply, so ace and king
    // together earn 200.
    if (BIDV > 60 && c2 == 12) sc += 100;
    if (BIDV > 70 && c1 == 13) sc += 100;
    if (L > 1 && s != t && c1 == 13 && c2 == 11) sc += sgp < 3 ? -20 : -2;
    if (L > 2 && c1 == 13 && c2 != 12 && sgp < 3) {
      if (gp < 3 && s != t)
        sc += 1;
      else if (gp >= 3)
        sc -= 5;
    }
    if (L > 2 && c3 == 10 && s != t) sc += 3;
    if (L > 2 && c1 == 12 && c2 != 11 && sgp < 3) sc += gp < 3 ? -1 : -3;
    if (L == 2 && (c1 == 11 || c1 == 12) && c2 != c1 - 1) {
      if (sgp < 3)
        sc += -2 * (c1 - 10);
      else if (sgp == 3 && s > 1)
        sc -= 10;
    }
    if (L == 2 && s != t) {
      if (c1 < 11)
        sc += 10;
      else if (c1 == 13 && c2 < 11)
        sc += 15;
      else if (c1 == 13 && c2 == 12)
        sc += 25;
    }
    if (L == 1 && s != t) sc += c1 == 13 ? 30 : 15;
    diag_score(s, sc);

    if (sc > best) {
      best = sc;
      col = u8(s);
    }
  }

  const int L = LG[h][col];
  const int c1 = card(h, col, 1);
  const int c2 = card(h, col, 2);
  const int c3 = card(h, col, 3);
  // The ace is led whenever the chosen suit has it. Otherwise the top of a sequence is led:
  // 12-11-4 gives 12 and 10-9-7 gives 10, while 9-8-6 falls through to the length card.
  if (c1 == 13)
    num = i16(c1);
  else if (L > 2 && c1 - c2 == 1 && (c2 - c3 == 1 || c1 > 11 || (c2 - c3 == 2 && c1 > 9)))
    num = i16(c1);
  else
    num = length_card(h, col);
}

// Favours long suits, and unlike CHOOSSTART lets a later suit win a tie. The suit that led before
// the winner is kept as a fallback, which need not be the second best: scores 6, 8, 7, 5 leave
// suit 2 chosen and suit 1 in prev.
void STARTSA(i16 h, u8& col, i16& num) {
  const int p = HAP;
  const int o = HAP % 4 + 1;
  Arr<int, 1, 4> score{};
  int best = -100;
  int cur = 1;
  int prev = 1;
  for (int s = 1; s <= 4; ++s) {
    const int L = LG[h][s];
    if (L == 0) continue;
    const int gp = G(h, p, s);
    // The divisions give a bonus at length five: 4 cards with gp 3 score 7, 5 cards with gp 5
    // score 5 + 2 + 5 + 1 = 13.
    int sc = L + 2 * (L / 5) + gp + gp / 5;
    if (L > 1 && card(h, s, 1) == 13 && card(h, s, 2) == 11) sc += SG(h, p, s) < 1 ? -20 : -7;
    if (BIDV == 65 && card(h, s, 2) == 12) sc += 10;
    if (BIDV == 75 && card(h, s, 1) == 13) sc += 10;
    if (L > 3 && HCP[h][s] > 5.0) sc += 4;
    score[s] = sc;
    if (sc >= best) {
      prev = cur;
      cur = s;
      best = sc;
    }
  }

  // The opponent who plays last to this lead looks long and strong in the suit, so another is
  // tried. prev may be a void, as it starts at 1 whatever the hand holds.
  if (G(h, o, cur) > 3 && SG(h, o, cur) > 2) {
    if (LG[h][prev] > 0) {
      cur = prev;
    } else {
      // Never switch to a void: take the best other suit held (ties to the later suit).
      int alt = 0;
      for (int s = 1; s <= 4; ++s)
        if (LG[h][s] > 0 && s != cur && (alt == 0 || score[s] >= score[alt])) alt = s;
      if (alt > 0) cur = alt;
    }
  }
  col = u8(cur);

  const int L = LG[h][col];
  const int c1 = card(h, col, 1);
  const int c2 = card(h, col, 2);
  const int c3 = card(h, col, 3);
  // 0 marks that no rule has fitted yet. Later rules overwrite earlier ones, so a sequence from
  // the top beats the third card chosen for an inner one.
  num = 0;
  if (L > 2) {
    if (L > 4 && RRCD[h][col][2] == RRCD[h][col][4] && RRCD[h][col][4] < RRCD[h][col][5] && RRCD[h][col][2] < 3)
      num = i16(c3);
    if (c1 - c2 == 1 && c2 - c3 == 1) num = i16(c1);
    if (c1 == 11 && c2 == 10 && c3 == 8) num = i16(c1);
    if (c1 == 12 && c2 == 11) num = i16(c1);
    if (L == 3 && c2 == 12) num = i16(c1);
    if (BIDV > 60 && c1 == 13) num = i16(c1);
  }
  if (num == 0) num = length_card(h, col);
}

void CHOOSBH(i16 pos, u8& col, i16& num) {
  CHOOSBH_POS = pos;
  if (PGH) {
    // The panel of this card: positions 1 and 2 above, 3 and 4 below.
    CARDPANEL(10, 120, pos, 1, 7);
  }
  MAKERANKS(HAND);
  CORRANKS(HAND);
  // With SLAIM 9 the defence may win 13 - 9 = 4 tricks; once SLLOS is 4, the next one defeats the
  // contract.
  DOWNFLAG = 13 - SLAIM == SLLOS;
  // COLV 5 is no trump; testing it first keeps COLT from being read for it.
  TROEFFLAG = COLV != 5 && COLT[COLV] != 0;
  // Followers start from the suit that was led; on a lead the called rule sets col itself.
  if (pos > 1) col = COLASK;
  if (pos == 1 && SLRONDE == 1 && TROEFFLAG)
    CHOOSSTART(HAND, col, num);
  else if (pos == 1 && SLRONDE == 1)
    STARTSA(HAND, col, num);
  else if (pos == 1 && TROEFFLAG)
    CHOOSBH_CHBD1(col, num);
  else if (pos == 1)
    CHOOSBH_CHBDSA(col, num);
  else if (pos == 2)
    CHOOSBH_CHBD2(col, num);
  else if (pos == 3)
    CHOOSBH_CHBD3(col, num);
  else
    CHOOSBH_CHBD4(col, num);
}
