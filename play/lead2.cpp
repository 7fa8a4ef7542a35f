// LEAD: the card of declarer or dummy after an opponent or partner has led:
// second, third and fourth position.
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "play/lead.h"
#include "play/playkind.h"
#include "play/toolld.h"

namespace {

// Card k of hand h in suit s; 0 when the hand holds no k-th card.
i16 card(int h, int s, int k) { return k >= 1 && k <= LG[h][s] ? CD[h][s][k] : i16(0); }
// The lowest card of h in s; 0 for a void.
i16 lowest(int h, int s) { return card(h, s, LG[h][s]); }
// The lowest card of h in s above value v; 0 when none is.
i16 lowest_above(int h, int s, int v) {
  // The scan climbs from the lowest card, so the first one above v is the cheapest: from 12, 9, 4
  // with v at 7 it returns 9. A void skips the loop and gives 0, which callers read as "cannot
  // beat it".
  for (int k = LG[h][s]; k >= 1; --k)
    if (CD[h][s][k] > v) return CD[h][s][k];
  return 0;
}

// Declarer's picture of player p in suit s.
i16 SG(int p, int s) { return SGLG[LEADER][p][s]; }
// The picture is LEADER's whichever of the two hands is to play, so dummy's card is chosen on the
// same figures as declarer's.
i16 G(int p, int s) { return GLG[LEADER][p][s]; }
i16 MG(int p, int s) { return MGLG[LEADER][p][s]; }

// The opponents' unplayed cards of s above value v.
i16 above(int s, int v) { return MAKERANK(i16(s), i16(v), 0, HAND, HAP); }
// The unplayed cards of s above value v that HAND does not hold.
i16 aboveH(int s, int v) { return MAKERANK(i16(s), i16(v), 0, HAND, HAND); }

// Partner's lowest card of s is a winner; false when partner is void there.
bool partner_low_wins(int s) { return LG[HAP][s] > 0 && RPCD[HAP][s][LG[HAP][s]] == 0; }

// The cheapest card of HAND in s above NUMH, else num as it is (B16, C19).
void cheapest_winner(int s, i16& num) {
  const int L = LG[HAND][s];
  const int LP = LG[HAP][s];
  const i16 topP = card(HAP, s, 1);
  // With MG of BIDHL above 0 the rule stands aside and leaves the card chosen by earlier rules.
  if (MG(BIDHL, s) != 0) return;
  num = lowest(HAND, s);
  // The lowest card does unless partner cannot beat NUMH. From 13, 10, 5 over an 8 the scan takes
  // 10, and num < NUMH then stops 13 from replacing it. A lowest card that already beats NUMH is
  // kept.
  if (LP == 0 || topP < NUMH)
    for (int k = L - 1; k >= 1; --k)
      if (CD[HAND][s][k] > NUMH && num < NUMH) num = CD[HAND][s][k];
}

// The trump HAND ruffs with in second position; col is COLV already.
void TROEFNUM(i16& num) {
  // HAND must hold a trump, because LT indexes its cards. void_second tests this before any path
  // leads here.
  const int v = COLV;
  const int a = COLASK;
  const int LT = LG[HAND][v];
  int t = TRICK[v][1];
  if (TYPT[v][3] > 80) t += TRICK[v][3];
  if (MG(BIDHL, v) == 0 || SG(BIDHL, a) > 0 || G(BIDHL, a) > 1) {
    num = CD[HAND][v][LT];
  } else if (COLVWEGG < t || TYPH[v][1] == HAP) {
    num = CD[HAND][v][1];
  } else {
    num = CD[HAND][v][LT];
    // The lowest trump is kept back for the next one up when HAND's length equals COLVMIN. With
    // one trump both RPCD values belong to the same card, so the test fails and place 0 is not
    // read.
    if (RPCD[HAND][v][LT] > RPCD[HAND][v][1] && LT == COLVMIN) num = CD[HAND][v][LT - 1];
  }
  // These tests come last so that they can take back a high trump chosen above and ruff low
  // instead.
  if (LT > 1 && RPCD[HAND][v][2] > 0) {
    if (COLVWEG == 1) num = CD[HAND][v][LT];
    if (COLVWEG > 0 && CARW == 2 && LT == 2 && TRICK[v][5] == 0 && (LG[HAP][v] == 0 || RPCD[HAP][v][1] > 0))
      num = CD[HAND][v][LT];
  }
}

void ruff2(u8& col, i16& num) {
  col = COLV;
  TROEFNUM(num);
}

// Second hand void in the suit led: ruff, or discard through DUMPLEAD.
void void_second(u8& col, i16& num) {
  const int a = COLASK;
  const int LP = LG[HAP][a];
  // A summary that claims a trump the hand no longer holds cannot ruff.
  if (!BTMPH || LG[HAND][COLV] == 0) {
    CHOOSLEAD_DUMPLEAD(col, num);
    return;
  }
  // From here col carries the decision: COLV means ruff, 0 means discard, and DUMPLEAD then
  // replaces it with a real suit.
  col = COLV;
  if (LP == 0) {
    // Partner is void too, so both hands could ruff. HAND ruffs low while partner has trumps
    // beyond COLVMIN, lets TROEFNUM choose when BTMPP is false, and otherwise discards.
    if (LG[HAP][COLV] > COLVMIN)
      num = lowest(HAND, COLV);
    else if (!BTMPP)
      ruff2(col, num);
    else
      CHOOSLEAD_DUMPLEAD(col, num);
    // The return also guards the code below, which reads partner's top card of the suit led and so
    // needs partner to hold one.
    return;
  }
  const i16 topP = CD[HAP][a][1];
  // t is 0 only when nothing ranks over partner's top card and that card also beats NUMH; the
  // trick is then left to partner. RRCD 0 with partner's 9 under a 12 gives t = 1, so this test
  // does not call for a discard.
  const int t = RRCD[HAP][a][1] + (topP < NUMH ? 1 : 0);
  if (t == 0) col = 0;
  if (topP > NUMH && MG(BIDHL, a) == 0) col = 0;
  if (t == 1 && COLT[a] - LP > 2 && LP > 1 && NUMH < lowest(HAP, a)) col = 0;
  if (col == 0 && G(BIDHR, a) > 0 && t == 1 && (CARW <= CTQ + COLVMAX + 1 || CARW <= CTQ + COLVMAX + TT))
    col = COLV;
  // A hand with as many trumps as cards left has nothing else to throw, so it ruffs even when col
  // says discard.
  if (col == 0 && LG[HAND][COLV] < CARW)
    CHOOSLEAD_DUMPLEAD(col, num);
  else
    ruff2(col, num);
  // Past this point num holds a side-suit discard, and the tests below may still replace it with a
  // ruff when that discard looks too costly.
  if (col == COLV) return;

  const int d = col;
  const int Q = (BTMP ? COLVMAX : 0) + CTQ;
  int s = TRICK[d][1];
  if (s > 0 && TYPT[d][3] > 90) s += TRICK[d][3];
  // The discard would come out of cards that all count as tricks: with s = 2 and two cards in d,
  // throwing one gives up a trick. The ruff is preferred if one of the bracketed conditions
  // agrees.
  if (TRICK[d][5] == 0 && LG[HAND][d] <= s && SG(BIDHL, COLV) <= COLVMAX &&
      (TRICK[a][5] > 0 || (TYPT[COLV][1] < MG(BIDHL, COLV) && SG(BIDHL, a) == 0 && G(BIDHL, a) < 2) ||
       (LG[HAND][COLV] < COLVMAX && TRICK[a][1] < LP))) {
    ruff2(col, num);
    return;
  }
  if (LG[HAP][d] == 0 && G(BIDHL, COLV) == 1 && RPCD[HAND][COLV][1] == 0 && RPCD[HAP][COLV][1] == 0) {
    ruff2(col, num);
    return;
  }
  if (TRICK[a][5] > 0) {
    int x = 0;
    for (int c = 1; c <= 4; ++c)
      if (c != COLV) x += TYPT[c][1];
    // The x from the side suits loosens the limit: Q = 6 and x = 1 allow the ruff with up to 8
    // cards left, provided HAND is down to COLVMIN trumps.
    if (LG[HAND][COLV] == COLVMIN && CARW <= Q + x + 1) {
      ruff2(col, num);
      return;
    }
  }
  // The length test must stay ahead of the RPCD lookup: it ensures that place COLVWEG + 1 is a
  // card HAND holds. If the whole test fails, the discard already in num stands.
  if (MG(BIDHL, COLV) >= 1 && SG(BIDHL, d) == 0 && LG[HAND][COLV] > COLVWEG && TRICK[COLV][5] < COLVWEG &&
      RPCD[HAND][COLV][COLVWEG + 1] == TRICK[COLV][5] && Q >= CARW)
    ruff2(col, num);
}

// Second hand, no finesse or technique trick planned in the suit led.
void no_finesse_rules(i16& num) {
  // On entry num is 0, HAND holds at least two cards and its top is not below NUMH. The rules run
  // in sequence and a later match overwrites an earlier one, so their order is part of the result.
  // If none matches, num stays 0 and final_step decides.
  const int c = COLASK;
  const int L = LG[HAND][c], LP = LG[HAP][c];
  const i16 top = CD[HAND][c][1], low = CD[HAND][c][L];
  const i16 topP = card(HAP, c, 1);
  const int r1P = RPCD[HAP][c][1];
  const int R1 = RRCD[HAND][c][1], R2 = RRCD[HAND][c][2];
  const int P1 = RPCD[HAND][c][1], P2 = RPCD[HAND][c][2];

  // Even partner's lowest card outranks HAND's best, so HAND's top would add nothing: a 9 is not
  // spent when partner holds 12 and 11.
  if (LP > 0 && top < lowest(HAP, c)) num = low;                                      // B1
  if (TRICK[c][1] > 0 && TYPH[c][1] == HAND) num = top;                              // B2
  if (TYPH[c][1] == 5 && TRICK[c][1] > 0 && ENTHQ1 == 1 && ENTPQ1 > 1 && LP > 1 && !BTMPH && RONDE < 5)
    num = low;                                                                       // B3
  if (L == LP && TRICK[c][1] > 0 && TRICK[c][5] == 0 && TYPH[c][1] == 5 && !PLAYSA && !BTMPH && BTMPP && BTOP)
    num = low;                                                                       // B4
  if (LP > 1 && TRICK[c][1] > 0 && TYPH[c][1] != HAND && TRICK[c][1] < CIWEGMAX[c]) {  // B5
    if (RPCD[HAP][c][2] == 1) num = low;
    if (LP > 2 && RPCD[HAP][c][3] == 1) num = low;
  }
  if (P1 == 0 && P2 > 1 && TRICK[c][1] == 2 && LP > 2 && CIWEG[c] > 2 && RPCD[HAP][c][2] == 2 &&
      RPCD[HAP][c][3] == 2)
    num = low;                                                                       // B6
  if (R1 == 3 && P1 == 2 && R2 == 3 && LP == 2 && TRICK[c][5] == 0 && COLT[c] > 7) num = top;  // B7
  if (P1 == 2 && R1 == 2 && aboveH(c, NUMH) == 2 && aboveH(c, NUMH) == r1P && LP > 2 && topP < NUMH)
    num = top;                                                                       // B8
  if (L > 2 && R1 == 2 && R2 == 2 && CIWEG[c] > 2 && r1P > 2) num = top;             // B9
  // NUMH lies between HAND's two highest cards and partner is void, so the top is the only card of
  // the two hands that can beat it, as with 12 and 7 over a 10.
  if (R1 == 1 && R2 == 1 && LP == 0 && NUMH < top && CD[HAND][c][2] < NUMH) num = top;  // B10
  if (R1 == 2 && R2 == 2 && L > 2 && RRCD[HAND][c][3] == 2 && topP < NUMH && NUMH < top && CD[HAND][c][2] < NUMH)
    num = top;                                                                       // B11
  // The loop does not stop at a match, so the lowest card that fits the test is the one left in
  // num.
  if (L > 2 && P2 == 0 && LP > 1 && MG(BIDHR, c) > 0 && TRICK[c][1] < CIWEGMAX[c])    // B12
    for (int k = 3; k <= L; ++k)
      if (RPCD[HAND][c][k] == 1 && NUMH < CD[HAND][c][k] && RPCD[HAP][c][2] > 1 && r1P == 0) num = CD[HAND][c][k];
  if (L > 2 && LP > 1 && P1 == 2 && R1 == 3 && P2 == 2 && CD[HAP][c][2] < NUMH &&
      (RPCD[HAND][c][3] == 2 || RPCD[HAP][c][2] == 2))
    num = top;                                                                       // B13
  if (R1 == 3 && P1 == 1 && L == 2 && LP > 2 && MG(BIDHR, c) > 0 && RPCD[HAP][c][3] > 1 && RPCD[HAP][c][2] == 0)
    num = top;                                                                       // B14
  if (R1 == 0 && R2 > 0 && LP == 1 && r1P == 1 && G(BIDHR, c) > 0 && !BTMPP) num = low;  // B15
  // Placed after B1 to B15, this replaces whatever they chose when MG of BIDHL is 0. B17 to B19
  // can still change the result.
  cheapest_winner(c, num);                                                           // B16
  if (HANDSLAG > 0 && ENTHQ1 == 1 && LP == 1 && R1 == 0 && !BTMPH &&
      (HAPSLAG == 0 || ENTPQ1 > 0 || (HANDSLAG > 1 && !BTOP)))
    num = top;                                                                       // B17
  // B18: hold up at no trump while the opponents' long suit is still dangerous.
  if (PLAYSA && num == top && (ENTRHQ > 1 || HANDSLAG == 0 || (ENTRHQ == 1 && LP == 0) || (HANDSLAG == 1 && LP == 0)) &&
      SLLOS < 13 - SLAIM && P1 == 0 && (P2 > 1 || (P2 == 1 && L == 2)) && (r1P > 1 || (r1P == 1 && LP == 1))) {
    // A suit with COLT 11, seven cards in CIWEG and three cards in each hand is held up while nine
    // cards are left; with eight left it is not.
    if ((COLT[c] == 11 || COLT[c] == 12) && CARW > 8 && CIWEG[c] > 6 && L < 4 && LP < 4)
      num = low;
    else if ((COLT[c] == 8 || COLT[c] == 9) && CIWEG[c] > 4 && CARW > 7 && L < 3 && LP < 3)
      num = low;
  }
  // This follows the hold-up and can cancel it: when SAVEILIG finds no tricks beyond the quick
  // ones, or the quick tricks cover all cards left, there is nothing to gain by waiting.
  if (((PLAYSA && SLWN <= CTQ && !SAVEILIG()) || (CARW <= CTQ && ENTRPQ > 0)) && R1 == 0 && RRCD[HAP][c][1] > 0 &&
      MG(BIDHL, c) > 0)
    num = top;                                                                       // B19
}

// Second hand, a finesse or technique trick is planned in the suit led.
void finesse_rules(i16& num) {
  const int c = COLASK;
  const int L = LG[HAND][c], LP = LG[HAP][c];
  const i16 top = CD[HAND][c][1], low = CD[HAND][c][L];
  // With only two cards c3 is 0, so a test such as NUMH < c3 fails by itself.
  const i16 c2 = CD[HAND][c][2], c3 = card(HAND, c, 3);
  const i16 topP = card(HAP, c, 1);
  const int r1P = RPCD[HAP][c][1];
  const int R1 = RRCD[HAND][c][1], R2 = RRCD[HAND][c][2];
  const int P1 = RPCD[HAND][c][1], P2 = RPCD[HAND][c][2];
  const int trumpQ = BTMP ? COLVMAX : 0;
  const int Q = trumpQ + CTQ;

  if (0 < P1 && P1 < R1 && P1 < 2) num = top;                                        // C1
  // With two cards, place L - 1 is the top card itself, the difference is 0 and the rule cannot
  // match. With 12, 11, 4 the difference is 1 and the top is played.
  if (top - CD[HAND][c][L - 1] == 1 && R1 < 3) num = top;                            // C2
  // The second card is tried first and given up for the top when it does not beat NUMH: 12 and 10
  // play the 10 over a 9, but the 12 over an 11.
  if (P2 < 2 && num == 0) {                                                          // C3
    num = c2;
    if (c2 < NUMH) num = top;
  }
  if (PLAYSA && L == 2 && LP == 0 && R1 == 1 && G(BIDHR, c) > 0) num = top;          // C4
  // Setting num back to 0 withdraws the choice. Partner's top beats NUMH and has as many opposing
  // cards over it as HAND's candidate, so HAND need not spend its own. C7 and later rules may
  // choose again, and C20 settles on the lowest.
  if (LP > 0 && num > 0 && NUMH < topP && above(c, num) == r1P) num = 0;             // C5
  if (LP > 1 && num > 0 && NUMH < topP && above(c, num) == RPCD[HAP][c][2]) num = 0;  // C6
  if (num == 0 && L > 3 && LP > 0 && RPCD[HAND][c][3] < 3 && r1P > 2 && NUMH < c3) num = c3;  // C7
  if (R1 == 0 && LP == 1 && R2 == 2 && !PLAYSA && BTMPP && LG[HAP][COLV] == COLVMIN) num = top;  // C8
  if (TYPT[c][2] == 6 && TYPH[c][2] == HAND && MG(BIDHL, c) > 1)                     // C9
    num = TRICK[c][1] > 0 && (TYPH[c][1] == HAND || TYPH[c][1] == 5) ? c2 : top;
  if (TYPT[c][2] == 6 && TYPH[c][2] == HAP && c == COLV && COLVWEGMAX > 1) num = low;  // C10
  if (TYPH[c][1] == 5 && TRICK[c][5] == 0 && c != COLV && above(c, NUMH) == 0 && LP > 1 && MG(BIDHL, c) > 1)
    num = top;                                                                       // C11
  if (R1 == 1 && L == 2 && PLAYSA && G(BIDHL, c) > 1 && G(BIDHR, c) > 1 && ((LP > 0 && r1P > 2) || LP == 0))
    num = top;                                                                       // C12
  // Neither HAND's second card nor partner's best beats NUMH, which leaves the top as the only
  // card that can. A void partner has topP 0 and passes the test.
  if (c2 < NUMH && topP < NUMH) num = top;                                           // C13
  if (L > 2 && c3 < NUMH && NUMH < c2 && topP < NUMH) num = c2;                      // C14
  if (P1 == 1 && above(c, NUMH) == 1 && TRICK[c][5] == 0 && LP > 1 && TYPH[c][1] == HAP && NUMH < top &&
      (RPCD[HAP][c][2] != 1 || CD[HAP][c][2] < NUMH) && (G(BIDHL, c) > 1 || RRCD[HAP][c][2] == 2))
    num = top;                                                                       // C15
  if (CARW - 1 == Q && TRICK[c][5] == 0 && TYPH[c][1] == HAND && BTMPH && BTMPP && !BTOP &&
      LG[HAP][COLV] == COLVMIN && LP <= TRICK[c][1])
    num = top;                                                                       // C16
  if (R1 == 0 && BTMP && !BTOP && r1P > 0 && CARW - 1 == COLT[COLV] && LP == 1 && c != COLV) {  // C17
    bool sides = true;
    // One side suit that falls short of CIMIN sure tricks, or whose tricks are not of type 0, is
    // enough to block the rule.
    for (int s = 1; s <= 4; ++s)
      if (s != COLV && s != c && !(TYPT[s][1] == 0 && TRICK[s][1] >= CIMIN[s])) sides = false;
    if (sides) num = top;
  }
  {  // C18: enough sure tricks to run the suit now.
    // S adds up the tricks of both hands, T those HAND can take itself, and E the ways over to
    // partner. With trumpQ 3, a suit of 2 in HAND and one of 2 under TYPH 5, S is 7 but T is 6,
    // since such a shared suit adds only 1 to T. Seven cards left therefore need E above 0.
    int S = trumpQ, T = trumpQ, E = BTMP ? LG[HAP][COLV] : 0;
    for (int s = 1; s <= 4; ++s) {
      if (s == COLV || TRICK[s][5] != 0) continue;
      S += TRICK[s][1];
      if ((TYPH[s][1] == HAP || TYPH[s][1] == 5) && LG[HAND][s] > 0) ++E;
      if (TYPH[s][1] == HAND) T += TRICK[s][1];
      if (TYPH[s][1] == 5) ++T;
    }
    if (CARW <= S && c != COLV && TRICK[c][1] > 0 && TRICK[c][5] == 0 && TYPH[c][1] == HAND && (E > 0 || CARW <= T))
      num = top;
  }
  cheapest_winner(c, num);                                                           // C19
  // finesse_rules thus returns a card in every case, and final_step can only swap it for an equal
  // one.
  if (num == 0) num = low;                                                           // C20
}

// Second hand with two or more cards: the last word when no rule chose, and the
// equal card that wins where the lowest would not.
void final_step(i16& num) {
  const int c = COLASK;
  const int L = LG[HAND][c], LP = LG[HAP][c];
  const i16 top = CD[HAND][c][1], low = CD[HAND][c][L];
  const int R1 = RRCD[HAND][c][1];
  // Only no_finesse_rules can leave num at 0; the other two branches of CHLEAD2 have chosen by
  // now.
  if (num == 0) {
    if (R1 == 0) {
      if (TYPH[c][1] == 5) {
        if (!PLAYSA && c != COLV && L <= LP) {
          if (TRICK[COLV][2] > 0 && TYPH[COLV][2] == HAP && (TRICK[COLV][1] < 2 || TRICK[COLV][5] > 0) &&
              MG(BIDHR, COLV) > 1)
            num = low;
        } else if (c == COLV || above(c, NUMH) != 0 || LP < 2 || MG(BIDHL, c) < 2 || TRICK[c][5] != 0) {
          if (LP < L) num = low;
        } else {
          num = LP < L && NUMH <= lowest(HAP, c) ? low : top;
        }
      }
      if (TYPH[c][1] == HAP && LP == 1) num = low;
      // The branches above set num only when they want the low card, so 0 here stands for the top.
      if (num == 0) num = top;
    } else {
      num = LP == 0 && TRICK[c][1] > 0 ? top : low;
    }
  }
  // The two lowest cards count as equal, yet NUMH lies between them: with 9 and 7 over an 8, the 9
  // wins at no extra cost. Place L - 1 exists because CHLEAD2 returns early for a singleton.
  if (num == low && RRCD[HAND][c][L - 1] == RRCD[HAND][c][L] && low < NUMH && NUMH < CD[HAND][c][L - 1])
    num = CD[HAND][c][L - 1];
}

}  // namespace

void CHOOSLEAD_CHLEAD2(u8& col, i16& num) {
  const int c = COLASK;
  const int L = LG[HAND][c];
  col = u8(c);
  if (L == 0) {
    void_second(col, num);
    return;
  }
  if (L == 1) {
    num = CD[HAND][c][1];
    return;
  }
  num = 0;
  // When even the top card cannot beat NUMH the lowest is played; otherwise TRICK[c][2] decides
  // which set of rules applies.
  if (CD[HAND][c][1] < NUMH) {
    num = CD[HAND][c][L];
  } else if (TRICK[c][2] <= 0) {
    no_finesse_rules(num);
  } else {
    finesse_rules(num);
  }
  final_step(num);
}

namespace {

// HAND's trump that beats NUMH most cheaply (the trick was ruffed), else a
// discard. A hand without trumps has no top trump to beat it with.
void overruff_or_discard(u8& col, i16& num) {
  const i16 t = lowest_above(HAND, COLV, NUMH);
  if (t > 0) {
    col = COLV;
    num = t;
  } else {
    CHOOSLEAD_DUMPLEAD(col, num);
  }
}

// The range test comes first so that LG is not looked up with a COLV that names no suit.
bool holds_trump() { return COLV >= 1 && COLV <= 4 && LG[HAND][COLV] > 0; }

// Third hand, kind 4: ruff the suit partner led, or overruff.
void ruff_third(u8& col, i16& num) {
  const int v = COLV;
  if (!holds_trump()) {
    CHOOSLEAD_DUMPLEAD(col, num);
    return;
  }
  // COLH still being the suit led means nobody has ruffed, so the lowest trump is enough for now.
  // The two tests below raise it to the top trump when G gives BIDHL no card of the suit but some
  // trumps, and so a possible overruff.
  if (COLH == COLASK) {
    const int LPT = LG[HAP][v];
    col = u8(v);
    num = lowest(HAND, v);
    if (G(BIDHL, COLH) == 0 && G(BIDHL, v) > 0 &&
        (COLVWEGMAX < TRICK[v][1] ||
         (LPT > 0 && RPCD[HAP][v][LPT] <= RPCD[HAND][v][1] && LG[HAND][v] <= LPT)))
      num = CD[HAND][v][1];
    if (G(BIDHL, COLH) == 0 && (G(BIDHL, v) > 1 || SG(BIDHL, v) > 0) &&
        (RPCD[HAND][v][1] == RPCD[HAND][v][2] || RPCD[HAP][v][2] <= RPCD[HAND][v][1]) &&
        RPCD[HAP][v][1] <= RPCD[HAND][v][1])
      num = CD[HAND][v][1];
  } else {
    overruff_or_discard(col, num);
  }
}

// Third hand, kinds 5 and 9: the finesse partner has led for.
i16 finesse_third() {
  const int c = COLASK;
  const int L = LG[HAND][c], LP = LG[HAP][c];
  const i16 top = CD[HAND][c][1];
  const i16 c2 = card(HAND, c, 2), c3 = card(HAND, c, 3);
  const int R1 = RRCD[HAND][c][1], R2 = RRCD[HAND][c][2];
  const int P1 = RPCD[HAND][c][1], P2 = RPCD[HAND][c][2];
  const int a = above(c, NUMH);
  // idx is a place in HAND's suit, 1 the highest and L the lowest, with 0 for not chosen yet.
  // Later tests overwrite earlier ones.
  int idx = 0;
  if (c == COLH) {
    if (L < 2) return CD[HAND][c][L];
    // Partner is winning and HAND's second card has as many opposing cards over it as NUMH has, so
    // playing it would gain nothing.
    if (TRV == HAP && a == P2 && TYPT[c][2] != 3) idx = L;
    if (TRV == HAP && TRICK[c][1] == 2 && L > 2 && TYPH[c][1] == HAND) {
      if (RPCD[HAND][c][3] == a && TYPT[c][2] != 3) idx = L;
      if (LP == 0 && !BTMPP && !BTMPH && ENTRPQ == 1 && TRICK[c][5] == 0 && NUMH < c3) idx = 3;
    }
    if (idx == L && TYPT[c][2] == 5 && P2 == 1 && NUMH < c2 && LP == 0 && P1 == 0 && ENTRHQ == 1 && CIWEGG[c] < 3)
      idx = 2;
    if (idx == 0) {
      // The finesse itself: 13, 11, 4 play the 11 over a 9, the 13 over a 12 and the 4 under a 14.
      // The third card replaces the second when the second has RPCD 0 and the third also beats
      // NUMH.
      if (NUMH < c2 && TYPT[c][2] != 3) {
        idx = 2;
        if (P2 == 0 && L > 2 && NUMH < c3 && TRV != HAP) idx = 3;
      } else if (NUMH < top) {
        idx = 1;
      } else {
        idx = L;
      }
    }
    if (TYPT[c][2] == 3 && NUMH < top) idx = 1;
    if (TYPT[c][2] == 1 && L == 2 && TRICK[c][5] == 1 && R1 == 1 && R2 == 2 && NUMH < c2 &&
        GPTS[LEADER][BIDHR] > GPTS[LEADER][BIDHL])
      idx = 1;
    if (MG(BIDHL, c) == 0 && G(BIDHR, c) > 0 && TRV == HAP) {
      idx = L;
      // The first G(BIDHR, c) cards are kept back, and the lowest of the others that beats NUMH is
      // played: with G at 1, 14, 12, 10 over a 9 play the 10.
      if (LP == 0)
        for (int k = G(BIDHR, c) + 1; k <= L; ++k)
          if (CD[HAND][c][k] > NUMH) idx = k;
    }
    if (CDRONDE[SLRONDE][2].COL != c) {  // the second player showed out
      // The last match wins here too, so an idx of 1 set by this line can still become 3 or L
      // below.
      if (LP == 0 || a > 1 || (LP == 1 && L == 2)) idx = 1;
      if (R1 == 0 && TYPT[c][2] == 3 && TRICK[c][1] == 0 && L > 2) idx = 2;
      if (TRICK[c][1] > 0 && (c != COLV || MG(BIDHL, c) == 2) && TRICK[c][5] == P1) idx = 1;
      if (L == 3 && CARW == 3 && CIWEG[c] == 3 && CTQ < 2 && (PLAYSA || !BTMPP)) idx = 3;
      if (L > 2 && CIWEG[c] > 2 && P2 == a && TRICK[c][1] == 1 &&
          (PLAYSA || !BTMPP || c == COLV || (LP > 0 && !BTOP)))
        idx = L;
    }
  } else if (COLH == COLV) {
    idx = L;
  } else {
    idx = R1 == 0 && P2 <= a ? 1 : L;
  }
  return CD[HAND][c][idx];
}

// Third hand, kind 6: the double finesse.
i16 double_finesse_third() {
  const int c = COLASK;
  const int L = LG[HAND][c];
  const i16 top = CD[HAND][c][1];
  const i16 c2 = card(HAND, c, 2), c3 = card(HAND, c, 3);
  const int a = above(c, NUMH);
  const int r3 = MAKERANK(i16(c), 3, HAND, HAND, HAP);
  int idx;
  if (c == COLH) {
    if (L < 3) {
      // With two cards the lower one is tried first, then the top, and the lower again if neither
      // beats NUMH: 12 and 9 give 9, 12 and 9 over an 8, a 10 and a 13.
      idx = L < 2 ? L : NUMH < c2 ? 2 : NUMH < top ? 1 : L;
    } else if (NUMH < c3) {
      idx = TRV == HAP && r3 >= a ? L : 3;
      if (idx == 3 && (BTMPH || BTMPP) && !BTOP && MG(BIDHL, c) > 0 && CARW - COLVMAX < 3) idx = 2;
    } else if (NUMH < c2) {
      idx = TRV == HAP ? L : 2;
    } else if (NUMH < top) {
      idx = 1;
    } else {
      idx = L;
    }
  } else if (COLH == COLV) {
    idx = L;
  } else {
    idx = RRCD[HAND][c][1] == 0 && r3 <= a ? 1 : L;
  }
  return CD[HAND][c][idx];
}

}  // namespace

void CHOOSLEAD_CHLEAD3(u8& col, i16& num) {
  const int c = COLASK;
  const int L = LG[HAND][c];
  const int kind = PRIOR[2];
  col = u8(c);
  num = 0;
  // A void with kind RUFF is let through, because ruff_third below deals with it.
  if (L == 0 && kind != playkind::RUFF) {
    if (kind == playkind::CASH && !PLAYSA) {
      if (!holds_trump() || TRV == HAP) {
        CHOOSLEAD_DUMPLEAD(col, num);
      } else if (COLH == COLV) {
        overruff_or_discard(col, num);
      } else {
        col = COLV;
        num = lowest(HAND, COLV);
      }
    } else {
      CHOOSLEAD_DUMPLEAD(col, num);
    }
    return;
  }
  // For a void both cards are 0, which is harmless because only the RUFF case gets here without
  // the suit and it does not use them.
  const i16 low = lowest(HAND, c);
  const i16 top = card(HAND, c, 1);
  switch (kind) {
    case playkind::CASH:
    case playkind::DUCK:
      num = low;
      break;
    case playkind::TOWARDS:
      // The top card is the default, a cheaper card above NUMH may replace it, and the last test
      // drops to the lowest if the choice cannot win or the trick has been ruffed.
      num = top;
      if (MG(BIDHL, c) == 0 && (LG[HAP][c] == 0 || CIWEG[c] > 0 || LG[HAP][c] <= L)) {
        const i16 w = lowest_above(HAND, c, NUMH);
        num = w > 0 ? w : top;
      }
      if (num < NUMH || c != COLH) num = low;
      break;
    case playkind::DEVELOP:
      num = top;
      // The top is played only if it can win. When partner is already winning it must also have a
      // different number of opposing cards over it than NUMH, or it would merely cover an equal
      // card.
      if (!(top >= NUMH && c == COLH && (TRV != HAP || above(c, top) != above(c, NUMH)))) num = low;
      break;
    case playkind::RUFF:
      // A hand that can follow suit must: partner led a suit other than the one
      // planned for the ruff.
      if (L > 0)
        num = low;
      else
        ruff_third(col, num);
      break;
    case playkind::FINESSE:
    case 9:  // two finesses for one trick
      num = finesse_third();
      break;
    case playkind::DOUBLEFIN:
      num = double_finesse_third();
      break;
    case playkind::RUNFIN:
      num = TRV == HAP || c != COLH || top < NUMH ? low : top;
      break;
    default:
      // No plan for this lead: a card must still be played.
      num = low;
      break;
  }
}

void CHOOSLEAD_CHLEAD4(u8& col, i16& num) {
  const int c = COLASK;
  const int L = LG[HAND][c];
  if (L == 0) {
    if (PLAYSA || !holds_trump() || TRV == HAP) {
      CHOOSLEAD_DUMPLEAD(col, num);
    } else if (COLH == COLASK) {
      col = COLV;
      // HAND plays last and nobody has ruffed, so the smallest trump wins.
      num = lowest(HAND, COLV);
    } else {
      overruff_or_discard(col, num);
    }
    return;
  }
  col = u8(c);
  const int LP = LG[HAP][c];
  const i16 top = CD[HAND][c][1], low = CD[HAND][c][L];
  if (c != COLH) {
    num = low;
    return;
  }
  if (TRV == HAP) {
    num = low;
    // Partner has the trick, so the low card stands unless one of the rules O1 to O5 finds a
    // reason to overtake; each needs a top that beats NUMH.
    if (NUMH < top) {
      if (!BTOP && LG[HAND][c] == 2 && CIMIN[c] == L && RPCD[HAP][c][1] == 0 &&
          (CIWEGMAX[c] < 3 || partner_low_wins(c)))
        num = top;  // O1
      if (CIMIN[c] == L && TRICK[c][1] == CIMAX[c] && HCP[HAND][5] > HCP[HAP][5] + 2.0 && ENTRPQ > 1 && NUMH < low)
        num = top;  // O2
      // Equal RRCD at both ends makes HAND's cards interchangeable, so overtaking costs no
      // strength, and it moves the lead away from a partner who is void in the suit.
      if (LP == 0 && ENTRPQ < 2 && RRCD[HAND][c][L] == RRCD[HAND][c][1]) num = top;  // O3
      if (LP == 0 && c == COLV && ENTRHQ > 0 && COLVWEGMAX < TRICK[COLV][1]) num = top;  // O4
      // O5; the trump-suit figures exist only in a trump contract.
      if (!BTOP && !BTMPP && !BTMPH && num < NUMH && CIMIN[c] == L && partner_low_wins(c) && ENTHQ1 > 0 &&
          HANDSLAG == 0 &&
          (COLVWEGG != COLVWEG || (COLV <= 4 && TRICK[COLV][5] == 0 && COLVWEG <= TRICK[COLV][1])))
        num = top;
    }
    return;
  }
  const int P1 = RPCD[HAND][c][1], P2 = RPCD[HAND][c][2];
  int idx = L;
  // The walk stops at the first card that fails to beat NUMH and steps back one: 14, 11, 9, 3 over
  // an 8 give place 3, the 9. If the lowest card already wins, or the top cannot, L is right as it
  // is.
  if (top > NUMH && low < NUMH) {
    int k = 1;
    while (k < L && CD[HAND][c][k] > NUMH) ++k;
    idx = k - 1;
  }
  if (idx == L && RPCD[HAND][c][L] == P1 && L <= LP && ENTRHQ <= ENTRPQ) idx = 1;
  // Hold up at no trump while the opponents' long suit is still dangerous.
  if (PLAYSA && idx == 1 && L > 1 &&
      (ENTRPQ > 1 || HAPSLAG == 0 || (ENTRPQ == 1 && LP == 0) || (HAPSLAG == 1 && LP == 0)) &&
      SLLOS < 13 - SLAIM && P1 == 0 && (P2 > 1 || (P2 == 1 && L == 2)) &&
      (RPCD[HAP][c][1] > 1 || (RPCD[HAP][c][1] == 1 && LP == 1))) {
    // The COLT bands lie two below those of B18, and partner's length limit is one card tighter in
    // both.
    if ((COLT[c] == 9 || COLT[c] == 10) && CARW > 8 && CIWEG[c] > 6 && L < 4 && LP < 3)
      idx = L;
    else if ((COLT[c] == 6 || COLT[c] == 7) && CIWEG[c] > 5 && CARW > 7 && L < 3 && LP < 2)
      idx = L;
  }
  num = CD[HAND][c][idx];
  // This comes after the hold-up and so can turn a held-back low card into the top one.
  if (LG[HAND][c] == CIMIN[c] && TRICK[c][1] == CIMAX[c] && HCP[HAND][5] > HCP[HAP][5] + 2.0 && ENTRPQ > 1 &&
      NUMH < top)
    num = top;  // unblock
}
