// CHOOSBD: the defenders' card in second, third and fourth position.
#include <algorithm>
#include <string>

#include "game/vars.h"
#include "play/choosbd.h"
#include "play/choosbd_view.h"
#include "platform/graphics.h"
#include "play/toolld.h"

using namespace defview;

namespace {

// Card k of HAND in s; 0 above the length.
int card(int s, int k) { return k <= LG[HAND][s] ? CD[HAND][s][k] : 0; }
// Needs at least one card of s: unlike card it has no length guard, so with a void it would read
// position 0.
int lowest(int s) { return CD[HAND][s][LG[HAND][s]]; }

// Dummy's top card of s; 0 when dummy has none.
int dummy_top(int s) { return LG[DUM][s] > 0 ? CD[DUM][s][1] : 0; }

// HAND's lowest card of s above value v; 0 when none is.
int lowest_above(int s, int v) {
  // Cards are stored from high to low, so walking back from the last one makes the first hit the
  // cheapest. With 12, 9, 4 and v = 7 the 4 fails and the 9 is returned.
  for (int k = LG[HAND][s]; k >= 1; --k)
    if (CD[HAND][s][k] > v) return CD[HAND][s][k];
  return 0;
}

// Trumps held by h; none at no trump.
int trumps(int h) { return COLV >= 1 && COLV <= 4 ? LG[h][COLV] : 0; }

// One diagnostic line of a candidate: its position, the card chosen so far and
// its rank, right-aligned in fields of 2, 3 and 3.
void diag_candidate(int y, int k, int num, int p) {
  if (!PGH) return;
  plat_outtextxy(32, y, diag_field(k, 2) + diag_field(num, 3) + diag_field(p, 3));
}

bool partner_winning() { return TRV == HAP; }
// Also true when trumps themselves were led, so rules for a hand that follows suit add col != COLH
// to pick out a real ruff.
bool ruffed() { return COLH == COLV; }

// Tricks the defenders may take in suits the declaring side is void in; only
// counted once trumps are gone.
int quick_tricks(int col) {
  if (TROEFFLAG) return 0;
  int qt = 0;
  for (int t = 1; t <= 4; ++t) {
    const int l = LG[HAND][t];
    // Skips the suit led and any suit dummy or declarer could still follow in; with no trumps
    // about, what remains can be beaten by partner alone.
    if (t == col || l == 0 || LG[DUM][t] > 0 || MG(LEADER, t) != 0) continue;
    // With partner taken to be void too, the whole length wins: four cards count 4. Otherwise the
    // count is cautious, 2 when HAND has a second card and either the top winner or a partner with
    // length, else 1.
    if (G(HAP, t) == 0)
      qt += l;
    else if ((R(t, 1) == 0 || G(HAP, t) > 1) && l > 1)
      qt += 2;
    else
      qt += 1;
  }
  return qt;
}

// Second hand, void in the suit led: the trump to ruff with, or col = 0.
void void_second(u8& col, i16& num) {
  const int t = COLV;
  const int ask = COLASK;
  const int LT = trumps(HAND);
  const int dt = trumps(DUM);
  // col = 0 is the signal for no ruff. The caller then asks for a discard, which sets both
  // outputs, so num may stay unset here.
  col = 0;
  if (!TROEFFLAG || LT == 0) return;
  // First guess: the lowest trump is enough if the next hand is taken to follow suit or to have no
  // trump to overruff with. The tests below may cancel it.
  if (G(BIDHL, ask) > 0 || G(BIDHL, t) == 0) {
    col = u8(t);
    num = i16(lowest(t));
  }
  // A trump that wins anyway need not be spent on a trick that is ours or not worth it.
  if (R(t, LT) == 0 &&
      (G(BIDHR, ask) == 0 || (MAKERANK(i16(ask), NUMH, 0, DUM, DUM) > 0 && MG(HAP, ask) > 0) || G(BIDHL, ask) > 0))
    col = 0;
  // No ruff when dummy must follow next, partner is taken to hold more than one card of the suit,
  // and more than one card outside dummy beats both the card led and dummy's top.
  if (BIDHL == DUM && LG[DUM][ask] > 0 && G(HAP, ask) > 1 && MAKERANK(i16(ask), NUMH, 0, DUM, DUM) > 1 &&
      MAKERANK(i16(ask), 1, DUM, DUM, DUM) > 1)
    col = 0;
  if (col == 0 && BIDHL == DUM && LG[DUM][ask] == 0) {
    // Dummy ruffs next: overruff it in advance.
    if (LT > 2 && dt > 1 && R(t, 1) == 0 && R(t, 2) == 2 && card(t, 2) < CD[DUM][t][1] &&
        CD[DUM][t][2] < card(t, 3)) {
      // The third trump already beats dummy's second, so dummy needs its top one to win. With HAND
      // 14, 11, 10 and dummy 13, 9, where the 12 is also out, the 10 is played and the 14 is kept.
      col = u8(t);
      num = i16(card(t, 3));
    }
    if (dt > 0 && col == 0) {
      // Otherwise take the cheapest trump dummy cannot beat. If none exists, c is 0 and col stays
      // 0 for the rules below.
      const int c = lowest_above(t, CD[DUM][t][1]);
      if (c > 0) {
        col = u8(t);
        num = i16(c);
      }
    }
    if (col != 0 && LT == 2 && G(LEADER, t) == 0 && dt > 2) {
      // Dummy's table is read as its last refill left it.
      if (R(t, 2) == 1 && RRCD[DUM][t][1] == 1) col = 0;
      if (SLRONDE == 11 && R(t, 1) == 1 && R(t, 2) > 1) col = 0;
    }
  }
  // Nothing outside dummy beats dummy's card in the suit led, and partner may have to follow or is
  // taken to have no trump, so HAND ruffs low itself.
  if (col == 0 && BIDHL == LEADER && MAKERANK(i16(ask), NUMH, 0, DUM, DUM) == 0 && (MG(HAP, ask) > 0 || G(HAP, t) == 0)) {
    col = u8(t);
    num = i16(lowest(t));
  }
  if (col == 0 && G(HAP, ask) == 0 && G(HAP, t) == 0 && (G(BIDHL, ask) > 0 || G(BIDHL, t) == 0 || LT <= R(t, 1))) {
    col = u8(t);
    num = i16(lowest(t));
  }
}

// Second hand after dummy's lead: candidate c = card k, declarer plays third.
void dummy_led(int k, int c, int a, int dTop, int qt, int& num) {
  const int col = COLASK;
  const int t = COLV;
  const int L = LG[HAND][col];
  const int LD = LG[DUM][col];
  const int dt = trumps(DUM);
  const int LT = trumps(HAND);
  // Each rule here may overwrite num, which holds the choice made among the lower cards and is 0
  // while there is none. The order of the rules therefore decides between them.
  const int Pk = P(col, k);
  const int Rk = R(col, k);
  // For the lowest card this is 14, so tests such as Pn > 0 pass there and tests such as Pn < 3
  // fail.
  const int Pn = P(col, k + 1);

  // With trumps about, a winner is taken at once if the suit may be ruffed next time: declarer,
  // dummy or partner is about to run out of it.
  if (Pk == 0 && TROEFFLAG && num == 0 &&
      ((SG(LEADER, col) == 1 && MG(LEADER, t) > 0) || LD == 0 || (LD == 1 && dt > 0) ||
       (G(HAP, col) == 1 && MG(HAP, t) > 0 && col != t)))
    num = c;
  // This is one exception written inside out: the winner is held back here only if all seven terms
  // fail, as with a doubleton before trick seven under dummy's length of three or more.
  if (Pk == 0 && !TROEFFLAG && num == 0 && a < 2 &&
      (SLRONDE > 6 || a != 1 || LD < 3 || L != 2 || k != 1 || MG(HAP, col) != 1 || DOWNFLAG))
    num = c;
  if (Pk == 0 && a == 0 && num == 0) num = c;
  if (Pk == 0 && a == 1 && Pn < 3 && (G(HAP, col) > 1 || MG(HAP, col) == 0)) num = c;
  // Pk equal to a means no card outside HAND and dummy ranks between the card led and c, so c
  // covers at the lowest useful height.
  if (a < 3 && Pk == a && k > 1 && num == 0) num = c;
  if (Pk == 1 && a < 3 && num == 0 && MG(LEADER, col) > 1) {
    if (LD > 0 && MAKERANK(i16(col), 1, DUM, HAND, DUM) > 1) num = c;
    if (LD == 0 && (L == 2 || G(LEADER, col) == 2 || Pn == 1)) num = c;
  }
  if (Pk == 0 && k > 1 && TROEFFLAG && Pn > 0 && (G(LEADER, col) > 0 || G(LEADER, t) == 0)) num = c;
  if (a < 3 && Pk == a && num == 0 && k < L && (Pn - Pk == 1 || (k < L - 1 && P(col, k + 2) - Pk == 2)))
    num = c;
  // Two cards around a single missing one, such as 14 and 12 with the 13 out and dummy below the
  // 12: the upper one is played.
  if (L == 2 && Pk == 0 && k == 1 && R(col, 2) == 1 && dTop < card(col, 2)) num = c;
  if (Pk == 0 && Rk == 1 && card(col, 1) < dTop && (Pn > 0 || num == 0)) {
    if (L == 2) num = c;
    if (TROEFFLAG && ((dt > 0 && LD == 1) || (G(LEADER, t) > 0 && G(LEADER, col) < 3))) num = c;
  }
  // Takes the winner when it is the setting trick. With SLAIM 9 the declaring side can lose 4;
  // SLLOS 2 and qt 2 reach that, and this card makes the fifth.
  if (Pk == 0 && !TROEFFLAG && (DOWNFLAG || 13 - SLAIM <= SLLOS + qt) && (Pn > 0 || num == 0) &&
      MG(LEADER, col) > 0)
    num = c;
  // Just dummy's top beats both of HAND's highest two, as with 13, 12, 5 under dummy's 14, so the
  // second does the same work as the first.
  if (k == 2 && R(col, 2) == 1 && card(col, 1) < dTop && L > 2 && R(col, 3) > 1) {
    if (L == 3) num = c;
    if (LD < 4 && G(LEADER, col) < 4) num = c;
  }
  if (Pk == 0 && LD == 0 && TROEFFLAG && G(BIDHL, col) > 0 && dt > 0 &&
      (SG(BIDHL, col) - dt <= 1 || SG(BIDHL, t) <= dt) && Pn > 0)
    num = c;
  if (G(HAP, col) == 0 && Pn > 0 && num < dTop && Pk == 0 && c < dTop) num = c;
  // Partner has none left and declarer is taken to hold one card, so num is raised while some card
  // outside HAND and dummy could still beat it.
  if (MG(HAP, col) == 0 && 0 < num && num < c && Pk == 0 && G(LEADER, col) == 1 &&
      MAKERANK(i16(col), i16(num), 0, HAND, DUM) > 0)
    num = c;
  // Declarer's own picture of partner, as the rule reads it.
  if (MG(HAP, col) == 0 && Pk == 1 && Pn == 1 && ((col != t && L < 4) || MGLG[LEADER][HAP][col] == 0))
    num = card(col, k + 1);
  // Overrides an earlier choice of the top trump: with 14, 10, 4 and the 13, 12, 11 out, the small
  // one is played and the 14 kept.
  if (col == t && dt == 0 && Pk == 0 && Pn == 3 && LT > 2) num = lowest(t);
}

// Second hand after declarer's lead: candidate c = card k, dummy plays third.
void declarer_led(int k, int c, int a, int dTop, int qt, int& num) {
  const int col = COLASK;
  const int t = COLV;
  const int L = LG[HAND][col];
  const int LD = LG[DUM][col];
  const int dt = trumps(DUM);
  const int Pk = P(col, k);
  const int Rk = R(col, k);
  const int d2 = LD > 1 ? CD[DUM][col][2] : 0;  // dummy's second card

  if (TROEFFLAG && num == 0 && dTop < c && LD == 1 && dt > 0) num = c;
  // Because num <= dTop must hold, the first candidate above dummy's top that qualifies is kept
  // here, and higher ones do not replace it.
  if (dTop < c && num <= dTop &&
      (Pk > 2 || k > 2 || dTop == 0 || a < 2 || (Pk == 1 && Rk == 1 && LD == 2) || L == 2))
    num = c;
  if (Rk <= k - 1 && num < dTop && LD > 1 && MAKERANK(i16(col), i16(d2), 0, HAND, HAND) == Rk && d2 < c &&
      card(col, 1) < dTop)
    num = c;
  if (a == 0 && k == 1 && c < dTop && LD > 1 && (MG(LEADER, col) > 0 || MG(HAP, col) > 0 || num > 0 || L < 3) &&
      (card(col, 2) < NUMH || R(col, 2) == Rk)) {
    // Saved because the test on dummy's later cards below may have to undo the choice just made.
    const int prev = num;
    if (G(LEADER, col) > 1 || MAKERANK(i16(col), 2, DUM, HAND, DUM) == 0) num = c;
    const int mp = MG(HAP, col);
    // Dummy's card mp + 1 comes up once partner's cards are gone. If no card outside HAND and
    // dummy beats it, and dummy also outranks HAND's second card, the top card is not spent. The
    // length tests keep both indexes inside dummy's holding.
    if (mp < LD && L <= LD && mp + 1 >= 1 && MAKERANK(i16(col), i16(mp + 1), DUM, HAND, DUM) == 0 &&
        card(col, 2) < CD[DUM][col][L])
      num = prev;
  }
  if (k == 2 && Rk > 1 && R(col, 1) == 1 && col != t && MG(HAP, col) < 2 && LD == 2 && MG(LEADER, col) < 2 &&
      card(col, 1) < dTop && d2 < c && (num < NUMH || num < d2))
    num = c;
  if (k == 1 && Rk == 2 && Pk == 1 && R(col, 2) == 2 && card(col, 2) < NUMH && LD > 1 &&
      MAKERANK(i16(col), i16(dTop), 0, DUM, DUM) > 0 && d2 < c && MG(HAP, col) > 1)
    num = c;
  if (k == 1 && num == c && Pk == 0 && Rk > 0 && MAKERANK(i16(col), NUMH, 0, DUM, DUM) == 1 && L == 2 && LD > 2 &&
      MG(HAP, col) < 3 && MAKERANK(i16(col), 2, DUM, DUM, DUM) == 1)
    num = 0;
  // A top trump is withheld while more than two higher trumps than the one led are out and HAND
  // and partner together are taken to hold over three.
  if (Pk == 0 && col == t && a > 2 && G(HAP, col) + L > 3 && num == c) num = 0;
  if (LD == 1 && Rk == 0 && k == 1 && num < dTop && MAKERANK(i16(col), i16(dTop), 0, HAND, DUM) == 0)
    num = c;
  // Partner cannot help in this suit, so HAND has to beat dummy itself.
  if (G(HAP, col) == 0 && num < dTop && dTop < c && (col != t || L < 3)) num = c;
  if (L == 2 && Rk == 0 && k == 1 && R(col, 2) == 1 && card(col, 2) < dTop) num = c;
  if (L > 2 && k == 2 && Rk == 2 && Pk == 0 && R(col, 3) == 2 && card(col, 3) < NUMH) num = c;
  // Rank 0 below the top position means the cards above c are all HAND's own, so c wins as surely
  // as the highest.
  if (Rk == 0 && k > 1 && (num < dTop || num < NUMH)) num = c;
  if (Rk == 0 && DOWNFLAG && (num < dTop || num < NUMH) && (LD > 0 || !TROEFFLAG || dt == 0)) {
    // The LD test comes first because dTop is 0 for a void dummy and is then no card to rank.
    if (LD > 0 && MAKERANK(i16(col), i16(dTop), 0, HAND, DUM) < 3) num = c;
    if (a < 2) num = c;
  }
  // The same count as in dummy_led: with the quick tricks behind it, this winner is the one that
  // sets the contract.
  if (Rk == 0 && 13 - SLAIM <= SLLOS + qt && !TROEFFLAG && (num < dTop || num < NUMH)) {
    if (LD > 0 && MAKERANK(i16(col), i16(dTop), 0, HAND, DUM) < 2) num = c;
    if (a < 2) num = c;
  }
  // Holds up the top card when partner must be able to win. If three cards outside HAND and dummy
  // beat both the card led and dummy's top, and declarer has at most two, partner holds at least
  // one of them.
  if (Rk == 0 && k == 1 && L > 1 && MG(LEADER, col) > 0 && card(col, 2) < dTop &&
      MG(LEADER, col) < std::min<int>(a, MAKERANK(i16(col), i16(dTop), 0, HAND, DUM)))
    num = 0;
}

}  // namespace

// Follows suit if HAND can, as the rules of play demand, and otherwise ruffs or discards. Assumes
// HAND still has a card, and writes both outputs on every path.
void CHOOSBH_CHBD2(u8& col, i16& num) {
  const int ask = COLASK;
  const int L = LG[HAND][ask];
  if (L == 0) {
    void_second(col, num);
    if (col == 0) CHOOSBH_DUMPBD(col, num);
    return;
  }
  col = u8(ask);
  int n = 0;
  // A singleton is forced, so all the ranking is skipped and the last line plays it.
  if (L > 1) {
    // The unplayed cards above the card led that neither HAND nor dummy holds; a = 0 means partner
    // and declarer cannot beat it in the suit.
    const int a = MAKERANK(i16(ask), NUMH, 0, HAND, DUM);
    const int dTop = dummy_top(ask);
    const int qt = quick_tricks(ask);
    const bool from_dummy = BIDHR == DUM;
    // Runs from the lowest card to the highest, passing n along, so a higher card replaces a lower
    // one just where a rule asks for it.
    for (int k = L; k >= 1; --k) {
      const int c = CD[HAND][ask][k];
      if (c <= NUMH) continue;
      if (from_dummy)
        dummy_led(k, c, a, dTop, qt, n);
      else {
        declarer_led(k, c, a, dTop, qt, n);
        diag_candidate(65 + 9 * k, k, n, P(ask, k));
      }
    }
    if (!from_dummy && n > 0) {
      // Win as cheaply as beats both the card led and dummy.
      for (int k = 1; k <= L; ++k) {
        // With 14, 12, 6 held, n = 14, the 9 led and dummy's top 10, n drops to 12. A choice at or
        // below dummy's top is left as it is.
        const int c = CD[HAND][ask][k];
        if (c < n && c > NUMH && c > dTop) n = c;
      }
    }
  }
  num = i16(n > 0 ? n : lowest(ask));
}

namespace {

// Third hand, void in the suit led: the trump to ruff with, or 0.
int void_third() {
  const int t = COLV;
  const int ask = COLASK;
  const int LT = trumps(HAND);
  if (!TROEFFLAG || LT == 0) return 0;
  int num = 0;
  // If the trick has already been ruffed, HAND needs a higher trump. With the 9 winning and 12,
  // 10, 3 held, the 3 is replaced by the 10.
  if (COLH != t || NUMH < CD[HAND][t][1]) {
    num = lowest(t);
    if (ruffed() && num > 0) num = lowest_above(t, NUMH);
  }
  if (BIDHL == DUM) {
    // Dummy plays last in view: no need to ruff partner's trick.
    if (partner_winning() && dummy_top(ask) < NUMH) num = 0;
    if (partner_winning() && LG[DUM][ask] == 0) num = 0;
  } else if (partner_winning()) {
    // Dummy has played, so x counts the cards that could still take the trick from partner in the
    // suit led; with none, or with declarer void, HAND does not ruff.
    const int x = MAKERANK(i16(ask), NUMH, 0, DUM, DUM);
    if (x == 0 || MG(LEADER, ask) == 0) num = 0;
    if (x == 1 && MAKERANK(i16(ask), NUMH, 0, HAND, HAND) < 2 && R(t, 1) <= LT) num = 0;
    // Placed last so that it overrides the refusals: a lone trump that higher ones outrank is
    // spent when declarer may follow and one card still beats partner's.
    if (x == 1 && LT == 1 && R(t, 1) > 0 && MG(BIDHL, ask) > 0) num = CD[HAND][t][1];
  }
  return num;
}

// Third hand after dummy played second: candidate c = card k, declarer last.
void dummy_second(int k, int c, int a, int dTop, int w, int& num) {
  const int col = COLASK;
  const int L = LG[HAND][col];
  const int LD = LG[DUM][col];
  const int Pk = P(col, k);
  const int Pn = P(col, k + 1);
  // The 13 for no choice yet ranks worse than a real candidate, so the first one can replace it.
  auto aN = [&] { return num == 0 ? 13 : MAKERANK(i16(col), i16(num), 0, HAND, DUM); };

  int p = Pk;
  // Declarer cannot follow, so the cheapest winner found is enough. A p of 16 exceeds any count of
  // cards, which makes both comparisons below fail and keeps num.
  if (num > 0 && MG(LEADER, col) == 0) p = 16;
  if (p == 16 && k + 1 < L && R(col, k + 2) < 2) p = Pk;
  if (w < 2 && p == 0 && k == 1 && (aN() == 1 || (Pn == 1 && partner_winning() && a == 1)) && dTop < c &&
      card(col, 2) < dTop &&
      (G(LEADER, col) > 2 || !TROEFFLAG || (SG(LEADER, col) > 0 && G(LEADER, col) > 1)) && !DOWNFLAG)
    p = 14;
  if (partner_winning()) {
    // Partner is overtaken only by a card that leaves fewer cards out against it: a = 3 and p = 1
    // overtakes, a = 1 and p = 1 does not.
    if (a > p && p != aN()) num = c;
    if (!TROEFFLAG && p == 0 && a == 1 && COLT[col] > 10 && lowest(col) < dTop) num = 0;
  } else {
    if (num == 0) num = c;
    // Going higher must shut out at least one more card. With 12 and 11 the 11 is chosen first,
    // and the 12 has the same rank and changes nothing.
    if (aN() > p) num = c;
  }
  if (p > 0 && w > 0 && MG(HAP, col) == 0 && MG(LEADER, col) == 1) num = lowest(col);
  // A trump is winning and HAND must follow suit, so no card of the suit led can take the trick.
  if (num > 0 && col != COLH && ruffed()) num = lowest(col);
  if (!TROEFFLAG && SG(HAP, col) == 0 && k == 1 && G(HAP, col) < L) {
    // The longest holding the declaring side may still have. With dl = 2, two top winners exhaust
    // it, so the high card is played to run the suit.
    const int dl = std::max(LD, MG(LEADER, col));
    if (R(col, L) == 0 || (R(col, 2) == 0 && dl < 3) || (p == 0 && LD == 0 && MG(LEADER, col) == 1)) num = c;
    if (L > 2 && R(col, 3) == 0 && dl < 4) num = c;
  }
  if (k == 1 && COLT[col] > 9 && L == 2 && a == 1 && partner_winning() && w > 3 && p == 0 && Pn > 0) num = c;
  diag_candidate(120 + 9 * k, k, num, p);
}

// Third hand after declarer played second: candidate c = card k, dummy last.
void declarer_second(int k, int c, int a, int dTop, int& num) {
  const int col = COLASK;
  const int L = LG[HAND][col];
  const int LD = LG[DUM][col];

  // Candidates come from low to high and all beat NUMH, so this takes the cheapest card over
  // declarer. For later candidates num exceeds NUMH and the other branch decides.
  if (TRV == LEADER && num < NUMH) {
    num = c;
  } else {
    // Going up to c gains something only if dummy has a card in between. With num = 10 and dummy
    // 12, 5, the 13 counts one such card and the 11 none.
    const int floor = std::max<int>(num, NUMH);
    int cnt = 0;
    for (int j = 1; j <= LD; ++j)
      if (CD[DUM][col][j] > floor && CD[DUM][col][j] < c) ++cnt;
    if (cnt > 0 && (G(LEADER, col) >= 1 || G(HAP, col) >= 2 || (LD > 1 && MAKERANK(i16(col), 2, DUM, DUM, DUM) > 1)))
      num = c;
    if (LD > 0 && dTop < c && std::max<int>(num, NUMH) < dTop) num = c;
    if (!TROEFFLAG && (num < NUMH || num < dTop) && SG(HAP, col) == 0 && G(HAP, col) < L) {
      const int dl = std::max(LD, MG(LEADER, col));
      if (R(col, 2) == 0 || (R(col, 1) == 0 && dl < 2)) num = c;
      if (L > 2 && R(col, k + 2) == 0 && dl < 4) num = c;
      if (dTop < c && L - k + 2 == COLT[col] && LD == 1) num = c;
    }
    if (!TROEFFLAG && k == 1 && L == 2 && R(col, 1) == 0 && R(col, 2) > 0 &&
        (LD < 2 || (LD == 2 && MAKERANK(i16(col), 2, DUM, DUM, DUM) > 1))) {
      if (MG(LEADER, col) == 0 && SG(HAP, col) > 1) num = c;
      if (a == 0 && G(LEADER, col) < 2 && G(HAP, col) > 1) num = c;
    }
  }
  if (col != COLH && ruffed()) num = lowest(col);
  // Even dummy's lowest card beats c, so c cannot hold the trick and a small card goes instead.
  if (LD > 0 && c < CD[DUM][col][LD]) num = lowest(col);
}

}  // namespace

void CHOOSBH_CHBD3(u8& col, i16& num) {
  const int ask = COLASK;
  const int L = LG[HAND][ask];
  if (L == 0) {
    // A 0 from void_third stands for no ruff and leads to a discard.
    const int n = void_third();
    if (n == 0) {
      CHOOSBH_DUMPBD(col, num);
    } else {
      col = u8(COLV);
      num = i16(n);
    }
    return;
  }
  col = u8(ask);
  int n = 0;
  if (CD[HAND][ask][1] < NUMH) {
    n = lowest(ask);
  } else {
    const int a = MAKERANK(i16(ask), NUMH, 0, HAND, DUM);
    const int dTop = dummy_top(ask);
    // The cards outside HAND above dummy's top; 13 stands in for a void dummy, so it reads as
    // having no high card.
    const int w = LG[DUM][ask] > 0 ? MAKERANK(i16(ask), i16(dTop), 0, HAND, HAND) : 13;
    for (int k = L; k >= 1; --k) {
      const int c = CD[HAND][ask][k];
      if (c <= NUMH) continue;
      if (BIDHR == DUM)
        dummy_second(k, c, a, dTop, w, n);
      else
        declarer_second(k, c, a, dTop, n);
    }
    const int top = CD[HAND][ask][1];
    // Unblock: overtake partner when every card left is ours.
    if (partner_winning() && L > 1 && MAKERANK(i16(ask), NUMH, 0, HAND, HAND) == 0 && NUMH < top && n < NUMH &&
        R(ask, L) == 0)
      n = top;
    // The declaring side is out of the suit and no trumps remain, so the defenders own it. HAND
    // plays its top to clear the way for a longer partner, or to win when partner has none;
    // otherwise it plays low.
    if (!TROEFFLAG && MG(LEADER, ask) + LG[DUM][ask] == 0 && partner_winning())
      n = (L < G(HAP, ask) || G(HAP, ask) == 0) ? top : lowest(ask);
  }
  num = i16(n > 0 ? n : lowest(ask));
}

// Nobody plays after HAND, so the table alone decides: win as cheaply as possible, or throw the
// lowest card.
void CHOOSBH_CHBD4(u8& col, i16& num) {
  const int ask = COLASK;
  const int t = COLV;
  const int L = LG[HAND][ask];
  col = L > 0 ? u8(ask) : u8(0);
  if (partner_winning()) {
    if (col == 0)
      CHOOSBH_DUMPBD(col, num);
    else
      num = i16(lowest(ask));
    return;
  }
  if (col == 0) {
    const int LT = trumps(HAND);
    // After a ruff this asks for a higher top trump first, which guarantees that lowest_above
    // finds a card.
    if (TROEFFLAG && LT > 0 && (!ruffed() || NUMH < CD[HAND][t][1])) {
      col = u8(t);
      num = i16(ruffed() ? lowest_above(t, NUMH) : lowest(t));
    } else {
      CHOOSBH_DUMPBD(col, num);
    }
    return;
  }
  int idx = L;
  // If the top card loses or even the lowest one wins, idx stays on the lowest. Otherwise the loop
  // stops at the cheapest winner: 13, 11, 8 against a 9 gives the 11.
  if (!(CD[HAND][ask][1] < NUMH || lowest(ask) > NUMH)) {
    idx = 1;
    while (idx < L && CD[HAND][ask][idx + 1] > NUMH) ++idx;
  }
  // Hold up once against dummy's long suit when declarer is shown void.
  if (!TROEFFLAG && idx == 1 && R(ask, 1) == 0 && BIDHR == DUM && LG[DUM][ask] > 1 && G(LEADER, ask) == 0 &&
      MAKERANK(i16(ask), 2, DUM, DUM, DUM) == 1)
    idx = L;
  num = i16(CD[HAND][ask][idx]);
  if (col != COLH && ruffed()) num = i16(lowest(ask));
}
