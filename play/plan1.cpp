/*
 * Picks the suit hand h should lead and how to play it, and leaves the pair in PRIOR[1] and
 * PRIOR[2]. MAKEPRIOR computes working figures from the TRICK, TYPT and TYPH tables that MAKEPLAN
 * fills, prunes entries of TRICK itself, then passes one suit and kind pair through a fixed chain
 * of steps. Suit 0 means that nothing is chosen yet: some steps fill that gap, others replace a
 * choice or withdraw it. The steps share a PRIORWORK whose flags let an early step steer later
 * ones, so their order is part of the logic.
 */
#include "play/plan1.h"

#include <string>

#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ui/diag.h"

namespace {

// Does hand x hold a card at position k of suit s?
bool has(int x, int s, int k) { return k >= 1 && k <= LG[x][s]; }
bool holds(int x, int s) { return LG[x][s] > 0; }
// Card at position i of x below the card at position j of y; false when either
// card is not there.
bool below(int s, int x, int i, int y, int j) { return has(x, s, i) && has(y, s, j) && CD[x][s][i] < CD[y][s][j]; }
// Rank tests at position k of x's suit s, the tables read as a refill leaves
// them: positions 1..12 above the suit's length hold 14 (no card, worse than any
// rank), so a void's top card ranks 14. Position 13 is written only for a
// thirteen-card suit and position 0 never: a test there is false without a card.
bool rank_there(int x, int s, int k) { return has(x, s, k) || (k >= 1 && k <= 12); }
// The table is not read unless x has a card at k, so a position past the suit's length gives 14
// whatever is stored there.
int rank_at(const CARDS& table, int x, int s, int k) { return has(x, s, k) ? table[x][s][k] : 14; }
// A suit length passed as k is 0 for a void, and the test then fails instead of matching 14. With
// position 1 a void behaves differently: rp_above(x, s, 1, 0) is true, because 14 > 0.
bool rp_is(int x, int s, int k, int v) { return rank_there(x, s, k) && rank_at(RPCD, x, s, k) == v; }
bool rp_above(int x, int s, int k, int v) { return rank_there(x, s, k) && rank_at(RPCD, x, s, k) > v; }
bool rr_is(int x, int s, int k, int v) { return rank_there(x, s, k) && rank_at(RRCD, x, s, k) == v; }

// Declarer's picture of player x in suit c.
i16 least(int x, int c) { return SGLG[LEADER][x][c]; }
i16 likely(int x, int c) { return GLG[LEADER][x][c]; }
i16 most(int x, int c) { return MGLG[LEADER][x][c]; }

bool side(int c) { return c != COLV; }
i16 trumps(int x) { return LG[x][COLV]; }

// An opponent likely holds trumps but likely none of suit c.
bool opp_ruffs(const PRIORWORK& w, int c) {
  // Works on declarer's likely lengths, so a true answer is an estimate. One such opponent is
  // enough.
  return (likely(w.lopp, COLV) > 0 && likely(w.lopp, c) == 0) || (likely(w.ropp, COLV) > 0 && likely(w.ropp, c) == 0);
}

// The kind of a finesse by its technique.
i16 finesse_kind(int c) {
  if (TYPT[c][2] == 2) return KIND_DOUBLE;
  if (TYPT[c][2] == 6) return KIND_RUN;
  return KIND_FINESSE;
}
// Unlike finesse_kind, type 6 comes out here as a plain KIND_FINESSE.
i16 finesse_kind_no_run(int c) { return TYPT[c][2] == 2 ? KIND_DOUBLE : KIND_FINESSE; }

// Two characters wide.
std::string num2(int v) {
  // Pads but does not cut: 7 becomes " 7", while 100 or -100 keeps all its characters.
  std::string s = std::to_string(v);
  return s.size() < 2 ? std::string(2 - s.size(), ' ') + s : s;
}
void diag(int x, int y, const char* label, int a, int b) {
  // The label and numbers are put together only when PGH is set, so the trace calls cost little
  // otherwise.
  if (PGH) plat_outtextxy(x, y, label + num2(a) + num2(b));
}

// Step 1: flag T.
void flag_t(PRIORWORK& w) {
  const int h = w.h, hp = w.hp;
  w.T = false;
  // T can be set here only while h has no trump and TRICK[COLV][5] is 0; in other cases it stays
  // false, though into_finesse may still raise it later.
  if (!(BTOP && !holds(h, COLV) && TRICK[COLV][5] == 0)) return;
  w.T = ENTRHQ > 0;
  // Looks for a side suit in which hp still has work: more cards than top tricks, a higher card
  // out, or a best card below h's singleton. When there is none, T is set even without an entry in
  // ENTRHQ.
  bool some = false;
  for (int d = 1; d <= 4; ++d)
    if (side(d) && holds(hp, d) &&
        (LG[hp][d] > TRICK[d][1] || TRICK[d][5] > 0 || (LG[h][d] == 1 && below(d, hp, 1, h, 1))))
      some = true;
  if (!some) w.T = true;
}

// Step 2: the working figures.
void figures(PRIORWORK& w) {
  const int h = w.h, hp = w.hp;
  w.SURE = i16(CTQ + COLVMAX);
  w.SURE2 = i16(TRICK13[COLV] + CTQ);
  // TYPT[COLV][3] is the percentage MAKEPLAN gives the long trumps. At 66 one trick is taken off;
  // at 100 the count stands.
  if (TRICK[COLV][3] > 0 && TYPT[COLV][3] < 79) --w.SURE2;
  w.EXTRA = i16(TRICK13[COLV] + CTQ);
  w.RUF = w.RUFH = w.NTOP = w.NTOPS = 0;
  for (int c = 1; c <= 4; ++c) {
    // Suits with exactly one higher card out, trumps included, add their top tricks, so EXTRA is
    // the count reached once those cards are gone.
    if (TRICK[c][5] == 1) w.EXTRA = i16(w.EXTRA + TRICK[c][1]);
    // MAKEPLAN copies the higher cards out to TRICK[c][5] and then cuts TYPT[c][1] to the length
    // of a hand that can ruff. TYPT[c][1] can therefore be 0 while TRICK[c][5] is positive, and
    // such a suit still qualifies here.
    if (side(c) && TYPT[c][1] == 0 && CIMIN[c] <= TRICK[c][1]) {
      // With equal trump lengths the ruffs of different suits are not added up. If RUF is 2 and
      // this suit offers 1, RUF stays 2; with unequal trumps it becomes 3.
      if (w.RUF > 0 && trumps(h) == trumps(hp))
        w.RUF = MAXI(w.RUF, TRICK[c][4]);
      else
        w.RUF = i16(w.RUF + TRICK[c][4]);
      const bool short_has_short_trumps = (LG[h][c] == CIMIN[c] && trumps(h) == COLVMIN) ||
                                          (LG[hp][c] == CIMIN[c] && trumps(hp) == COLVMIN);
      // Allows one ruff beyond the plan when a finesse exists and the suit is longer than its
      // tricks. With TRICK[c][1] = 1, RUF = 1 and CIMAX[c] = 4, 1 + 1 < 4 holds and RUF becomes at
      // least TRICK[c][4] + 1.
      if (COLVMIN > w.RUF && TRICK[c][2] > 0 && TRICK[c][1] + w.RUF < CIMAX[c] && short_has_short_trumps)
        w.RUF = MAXI(w.RUF, i16(TRICK[c][4] + 1));
    }
    // The cap is applied suit by suit, so RUFH cannot exceed h's trumps. With 2 trumps, one card
    // in h and four in hp, the difference of 3 is cut to 2.
    if (side(c) && BTMPH && LG[h][c] < LG[hp][c])
      w.RUFH = MINI(trumps(h), i16(w.RUFH + LG[hp][c] - LG[h][c]));
    // Counts suits whose top tricks h can take itself and which hp can follow to. Holder code 5
    // means level best cards; code 6, a single level trick with a higher card still out, is left
    // out.
    if (TRICK[c][1] > 0 && (TYPH[c][1] == h || TYPH[c][1] == 5) && holds(hp, c)) {
      ++w.NTOP;
      if (side(c)) ++w.NTOPS;
    }
  }
}

// Step 3: a single ruff is no gain when it costs a trump trick.
void single_ruff(PRIORWORK& w) {
  if (!(TT == 1 && w.RUF == 1 && trumps(w.h) == trumps(w.hp))) return;
  int c = 0;
  for (int d = 1; d <= 4; ++d)
    if (TRICK[d][4] > 0) c = d;
  if (c == 0) return;
  // x is the hand meant to ruff. The range check comes before partner(x) and the LG lookups
  // because an unset holder is 0.
  const int x = TYPH[c][4];
  if (x < 1 || x > 4) return;
  const int y = partner(x);
  // All of x's trumps stand above y's best one and even the lowest has rank 0, so a ruff by x
  // would spend a card that wins a trick anyway.
  if (below(COLV, y, 1, x, LG[x][COLV]) && trumps(x) <= COLVWEGG && rp_above(y, COLV, 1, 0) &&
      rr_is(x, COLV, LG[x][COLV], 0)) {
    // The ruff has to go from all three places: RUF for the trick counts, TRICK[c][4] for the
    // per-suit tests, and the global TT, which later steps test before looking for ruffs.
    w.RUF = 0;
    TRICK[c][4] = 0;
    TT = 0;
  }
}

// Step 4: LOSE.
void lose(PRIORWORK& w) {
  const bool th = holds(w.h, COLV), tp = holds(w.hp, COLV);
  w.LOSE = 0;
  for (int c = 1; c <= 4; ++c) {
    if (TYPT[c][1] <= 0) continue;
    // The upper limit on losers in a suit without a top trick. With TYPT[c][1] = 2, CIMAX[c] = 4
    // and CIWEGMAX[c] = 2 it is 3. If both hands hold trumps and CIMIN[c] is 1, only 1 is counted;
    // without any trumps all 3 are.
    const i16 m = MINI(CIMAX[c], i16(CIWEGMAX[c] + 1));
    i16 v;
    if (TRICK[c][1] > 0)
      v = TYPT[c][1];
    else if (th && tp)
      v = MINI(m, CIMIN[c]);
    else if (th)
      v = MINI(LG[w.h][c], m);
    else if (tp)
      v = MINI(LG[w.hp][c], m);
    else
      v = m;
    w.LOSE = i16(w.LOSE + v);
  }
}

// Steps 5 and 6: drop from the plan the tricks no longer needed. The summary
// is left as it was.
void prune(PRIORWORK& w) {
  const int hp = w.hp;
  // Runs when sure tricks plus ruffs reach CARW, or when SURE2 equals SLWN and the shortfall is no
  // larger than LOSE. It depends on figures, single_ruff and lose having run, and overwrites the
  // table entries that figures reads.
  if (w.SURE + w.RUF >= CARW || (w.SURE2 == SLWN && CTQ > 0 && CARW - w.SURE2 <= w.LOSE)) {
    for (int c = 1; c <= 4; ++c) {
      if (!side(c)) continue;
      // The next line reads the value just set. A suit with a loser and CIMIN[c] of at least 1
      // thus loses its planned ruffs along with its top tricks; with the two lines swapped those
      // ruffs could survive.
      if (TYPT[c][1] > 0) TRICK[c][1] = 0;
      if (TRICK[c][1] < CIMIN[c]) TRICK[c][4] = 0;
      if (COLVWEGG == 1 && TYPH[c][4] == TYPH[COLV][1]) TRICK[c][4] = 0;
      // The holder can be 0 when no ruff was planned, and the bound of 4 inside the test keeps a
      // code above a hand number from being used as an index into LG.
      const int x = TYPH[c][4];
      if (x > 0 &&
          ((COLVWEGG > 1 && partner(x) != TYPH[COLV][1]) || TRICK[c][1] > 0 || (x <= 4 && holds(x, c))) &&
          (HAPSLAG == 0 || ENTPQ1 > 0 || trumps(hp) > 1))
        TRICK[c][4] = 0;
      if (CARW <= w.SURE) TRICK[c][4] = 0;
      if ((TRICK[c][1] < 2 || TRICK[c][1] == CIMIN[c]) && SNITV[c] < 77 &&
          (TRICK[c][4] == 0 || CIMIN[c] <= TRICK[c][1]))
        TRICK[c][2] = 0;
      // Of the percentages MAKEPLAN assigns, only 100 passes this limit; long cards rated 70 or
      // lower are dropped.
      if (TYPT[c][3] < 80) TRICK[c][3] = 0;
    }
  }
  if (!BTOP && 13 - SLLOS - SLAIM == LT && CT + TT == SLWN && ENTPQ1 > 0)
    for (int c = 1; c <= 4; ++c)
      if (TRICK[c][4] == 0 || CIMIN[c] <= TRICK[c][1]) TRICK[c][2] = 0;
  // One trick short of CARW. Long cards below 60 percent behind a single top trick are given up,
  // so a suit rated 53 goes and one rated 60 stays.
  if (w.SURE + 1 == CARW)
    for (int c = 1; c <= 4; ++c)
      if (side(c) && TRICK[c][3] > 0 && TRICK[c][1] == 1 && TRICK[c][5] == 0 && CIWEG[c] > 3 &&
          TRICK[c][2] == 0 && TYPT[c][3] < 60)
        TRICK[c][3] = 0;
  if (!BTOP && w.SURE + w.RUF >= CARW)
    for (int c = 1; c <= 4; ++c) {
      // Side suits without a higher card out keep their top tricks here. A suit with one keeps
      // neither those nor long cards rated under 90.
      if (!side(c)) continue;
      TRICK[c][2] = 0;
      if (TRICK[c][5] > 0) {
        TRICK[c][1] = 0;
        if (TYPT[c][3] < 90) TRICK[c][3] = 0;
      }
    }
}

// Step 8: cash h's top tricks first.
void cash_first(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (!(suit == 0 && CT > 0 && w.NTOP == 0 && (w.RUFH == 0 || BTMPP))) return;
  // With BTOP true, hp must still have a side suit that can lose a trick; otherwise there is
  // nothing to gain from cashing first.
  bool go = !BTOP;
  for (int d = 1; d <= 4 && !go; ++d)
    if (side(d) && holds(hp, d) && (LG[hp][d] > TRICK[d][1] || TRICK[d][5] > 0)) go = true;
  if (!go) return;
  for (int d = 1; d <= 4; ++d) {
    if (!(side(d) && TRICK[d][1] > 0 && TRICK[d][5] == 0 && TYPH[d][1] == h)) continue;
    // The first candidate is taken. A later one replaces it when its CIWEGGMIN is larger, or in
    // every case when COLVWEGMAX is 0, so then the last candidate wins.
    if (suit == 0 || COLVWEGMAX == 0 || CIWEGGMIN[d] > CIWEGGMIN[suit]) {
      suit = i16(d);
      kind = KIND_CASH;
    }
  }
}

// Step 9: develop a long suit.
void develop(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (!(suit == 0 && CT < CARW && w.SURE < CARW && GT > 0)) return;
  int best = 0;
  int win = 0;
  for (int d = 1; d <= 4; ++d) {
    if (!(side(d) && TRICKLG[d])) continue;
    if (!(TRICK[d][5] == 0 || CARW - 1 > w.SURE)) continue;
    // Each opponent must be likely to follow suit or likely to be out of trumps. The test is
    // waived while TYPT[COLV][1] is positive.
    if (!(((likely(w.lopp, d) > 0 || likely(w.lopp, COLV) == 0) && (likely(w.ropp, d) > 0 || likely(w.ropp, COLV) == 0)) ||
          TYPT[COLV][1] > 0))
      continue;
    if (!(BTMP || TRICK[d][1] > 0 || ENTPQ1 == 0 || CTQ < CARW - 1)) continue;
    if (!(LG[hp][d] > TRICK[d][5] || w.NTOP + w.RUFH > 0 || TRICK[d][5] == 0)) continue;
    // Long cards dominate: 2 long cards, 1 finesse trick and 1 top trick give 20 + 1 + 2 = 23. The
    // deduction below takes a suit with one long card, one top trick and no finesse from 12 to -1,
    // which rules it out.
    int score = 10 * TRICK[d][3] + TRICK[d][2] + 2 * TRICK[d][1];
    if (w.EXTRA > w.SURE && SLAIM - SLAGEN > w.SURE2 && SLAIM - SLAGEN <= w.EXTRA && CIMAX[d] > TRICK13[d] &&
        TRICK[d][1] == 1 && TRICK[d][3] == 1 && CIMIN[d] > TRICK[d][1])
      score -= 13;
    // The comparison is strict and best starts at 0, so equal scores go to the lower suit number
    // and a score of 0 or less is not chosen.
    if (score > best) {
      best = score;
      win = d;
    }
  }
  if (win == 0) return;
  const int d = win;
  suit = i16(d);
  if (TRICK[d][1] == 0) {
    kind = KIND_DEVELOP;
  } else {
    if (TYPH[d][1] == h)
      kind = KIND_CASH;
    else if (TYPH[d][1] == hp || LG[h][d] > LG[hp][d])
      kind = KIND_TOWARDS;
    else
      kind = KIND_CASH;
    // h's singleton is below hp's best card and the best cards are level, so the trick can be won
    // in hp, which keeps the lead in the hand with the remaining cards.
    if (TYPH[d][1] == 5 && LG[h][d] == 1 && below(d, h, 1, hp, 1) && LG[hp][d] >= 2 && ENTPQ1 <= 1 &&
        rp_is(hp, d, MAXI(CIWEGMAX[d], 1), 0))
      kind = KIND_TOWARDS;
    if (TRICK[d][2] > 0 && TYPH[d][2] == hp && TYPH[d][1] != h) kind = KIND_TOWARDS;
  }
  if (TRICK[d][5] > 0 && w.SURE >= CARW && !BTOP && TYPT[d][1] == 0) kind = KIND_RUFF;
}

// Step 10: turn the chosen suit into a finesse, or give the finesse up.
void into_finesse(PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (suit <= 0) return;
  const int s = suit;
  // The last condition asks whether the defender after the finesse hand may hold more cards than
  // the top tricks draw. With one top trick and at most one card there, the card falls by itself
  // and no finesse is needed.
  if (!(TRICK[s][2] > 0 && TRICK[s][1] < 2 && TYPT[s][2] != 5 && most(lho(TYPH[s][2]), s) > TRICK[s][1])) return;
  if (s == COLV && TYPT[COLV][2] == 3 && TYPT[COLV][1] == 0 && trumps(hp) >= 3 && (trumps(h) >= 3 || kind == 1))
    return;
  if (TRICK[s][5] == 0 && TYPT[s][2] == 3 && LG[hp][s] >= 3) return;
  if (rp_is(hp, s, 1, 0) && TYPT[s][2] == 3 && TYPH[s][2] == hp && LG[h][s] >= 3 && kind == 2) return;
  // A finesse led from h needs no entry. Otherwise the loop looks for a way across: a suit with
  // top tricks not held by h alone, or trumps in both hands under the BTOP condition.
  bool f = TYPH[s][2] == h;
  for (int d = 1; d <= 4 && !f; ++d) {
    if (d == s) continue;
    if ((TRICK[d][1] > 0 && TYPH[d][1] != h) ||
        (side(d) && holds(h, COLV) && holds(hp, COLV) && (!BTOP || LG[hp][d] < CIWEGGMIN[d])))
      f = true;
  }
  if (TYPH[s][1] == 6 && TYPH[s][2] == hp) {
    kind = KIND_TOWARDS;
  } else if (f) {
    // Here the finesse is given up: either it starts from the other hand and the right opponent
    // may hold more than one card, or it is a type 6 with at most one card on the left.
    if ((TYPH[s][2] != h && most(w.ropp, s) > 1) || (TYPT[s][2] == 6 && most(w.lopp, s) < 2)) {
      if (s == COLV)
        w.T = true;
      else
        w.S = true;
      // Only the suit is cleared and kind keeps its old value, so kind has a meaning only together
      // with a positive suit. The flag set above is read by the honour step when it picks a
      // replacement.
      suit = 0;
    } else if (TYPT[s][2] == 2) {
      kind = KIND_DOUBLE;
    } else if (TYPT[s][2] == 4) {
      // Equal RPCD ranks mean that hp's lower card and h's best card are worth the same, so a
      // doubleton in hp is played as an ordinary finesse instead of a run.
      const bool level = LG[hp][s] == 2 && has(h, s, 1) && RPCD[hp][s][2] == RPCD[h][s][1];
      kind = level ? KIND_FINESSE : KIND_RUN;
    } else if (TYPT[s][2] == 6) {
      kind = KIND_RUN;
    } else {
      kind = KIND_FINESSE;
    }
  }
}

// Step 11: second thoughts on a finesse; only with a suit chosen.
void second_thoughts(const PRIORWORK& w, i16& suit, i16& kind) {
  if (suit <= 0) return;
  const int s = suit;
  if (kind == KIND_FINESSE && TRICK[s][1] > 0 && TYPH[s][1] == w.hp && TRICK[s][5] == 0 && LG[w.h][s] == 1 &&
      ENTPQ1 == 1 && !BTMPP && HAPSLAG > 0)
    kind = KIND_TOWARDS;
  // Comes before the double finesse rule below, so a finesse that this rule creates is not put to
  // MAKEPRIOR_SNITZIN.
  if (kind == KIND_FINESSE && !MAKEPRIOR_SNITZIN(w, suit)) kind = KIND_TOWARDS;
  if (kind == KIND_DOUBLE && TYPT[s][2] == 2 && CARW - COLVMAX == 2 && TRICK[s][1] == 1 && TRICK[s][5] == 0)
    kind = KIND_FINESSE;
}

// Step 13: prefer a finesse in another side suit.
void other_finesse(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h;
  if (!(suit > 0 && side(suit) && kind == KIND_TOWARDS && ST > 0 &&
        (w.NTOPS == 0 || (w.NTOPS == 1 && TYPH[suit][1] == 5)) && !w.T))
    return;
  // The loop does not stop at a match. Each change updates suit, so later candidates are compared
  // with the new choice and the last one that qualifies is kept.
  for (int d = 1; d <= 4; ++d) {
    if (!(side(d) && d != suit && TRICK[d][2] > 0 && TYPH[d][2] == h && TYPT[d][2] != 5)) continue;
    if (TRICK[d][1] == 0 && TRICK[d][3] < 2 && TRICK[d][2] == 1 && (ENTPQ1 > 0 || BTMPP) && TRICK[d][4] < 2 &&
        CT + TT >= SLWN && SNITV[d] < 55 && CIMIN[d] > 1)
      continue;
    if (!MAKEPRIOR_SNITZIN(w, i16(d))) continue;
    // In a trump contract, setting aside trumps, the current suit and d leaves exactly one suit,
    // and x is that suit. It must have no loser, or BTMPH must be false, before the lead is
    // switched.
    int x = 0;
    for (int e = 1; e <= 4; ++e)
      if (e != d && e != suit && e != COLV) x = e;
    if (x == 0) continue;
    if (TYPT[x][1] == 0 || !BTMPH) {
      suit = i16(d);
      kind = finesse_kind_no_run(d);
    }
  }
}

// Step 14: ruff or finesse first while an opponent can ruff the suit.
void ruff_first(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (!(suit > 0 && side(suit) && (kind == 1 || kind == 2) && opp_ruffs(w, suit) && TT > 0 && ST > 0 &&
        TYPT[COLV][1] == 0))
    return;
  // A later suit overwrites an earlier one. Within one suit the finesse is tried before the ruff.
  for (int d = 1; d <= 4; ++d) {
    if (!side(d) || d == suit) continue;
    if (TRICK[d][2] > 0 && TYPH[d][2] == h && TYPT[d][2] != 5) {
      suit = i16(d);
      kind = finesse_kind_no_run(d);
    } else if (TRICK[d][4] > 0 && holds(h, d) && TRICK[d][1] == 0) {
      suit = i16(d);
      kind = holds(hp, d) ? KIND_DEVELOP : KIND_RUFF;
    }
  }
}

// Step 15: the best finesse.
void best_finesse(const PRIORWORK& w, i16& suit, i16& kind) {
  if (!(suit == 0 && ST > 0)) return;
  int best = 0;
  // A finesse that MAKEPLAN has marked with SNITV 1, because the card falls under the top tricks,
  // fails the limit of 10. Equal trick counts keep the lower suit number.
  for (int d = 1; d <= 4; ++d)
    if (holds(w.h, d) && TYPH[d][2] == w.h && SNITV[d] > 10 && TRICK[d][2] > best &&
        (TYPT[d][2] != 6 || most(w.lopp, d) > 1)) {
      best = TRICK[d][2];
      suit = i16(d);
      kind = finesse_kind(d);
    }
}

// Step 16: lead a suit hp is void in, for hp to ruff.
void ruff_by_partner(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  // Takes the last matching suit and leaves suit at 0 when none matches, so each of the four
  // conditions below gets its turn until one succeeds.
  auto pick = [&] {
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && !holds(hp, d) && TRICK[d][5] > 0) {
        suit = i16(d);
        kind = KIND_RUFF;
      }
  };
  if (suit == 0 && BTMPP && !BTOP && CTQ + w.RUF >= CARW) pick();
  if (suit == 0 && COLVWEG == 1 && TYPT[COLV][1] == 1 && TT > 0 && BTMPP &&
      (CT <= TRICK[COLV][1] || (HAPSLAG > 0 && ENTRPQ == 0 && trumps(h) == COLVMAX)))
    pick();
  if (suit == 0 && w.T && TT > 0 && BTMPP && trumps(h) >= 2 && ENTRPQ == 0) pick();
  if (suit == 0 && BTMPP && HAPSLAG > 0 && BTMPH && !BTOP && ENTRPQ == 0) pick();
}

// Step 17: trump leads.
void trump_leads(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  bool lead = false;
  // h's lowest trump has to be below hp's highest, so that the trick can actually be won in hp.
  if (suit == 0 && (CARW <= CTQ || (CARW <= w.SURE && !BTOP)) && COLVMIN > 0 && below(t, h, LG[h][t], hp, 1))
    lead = true;
  if (!lead && suit == 0 && ST == 0 && COLVMIN > TT && TRICK[t][5] == 0 && (TYPH[t][1] == 5 || TYPH[t][1] == hp)) {
    // n adds up top tricks in side suits where h is void. One side suit with top tricks that h
    // still holds subtracts 100, more than the other suits can add, so n > 0 proves that h has no
    // such suit.
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
      if (!side(d)) continue;
      if (TRICK[d][1] > 0 && !holds(h, d) && TRICK[d][5] == 0) n += TRICK[d][1];
      if (TRICK[d][1] > 0 && holds(h, d)) n -= 100;
    }
    if (n > 0) {
      // From here n also serves as a marker, with 10 meaning that a suit was found. With
      // TYPT[d][1] = 3 and n = 2, 3 - 2 + 1 = 2, so two cards or fewer in h qualify.
      for (int d = 1; d <= 4; ++d)
        if (TYPT[d][1] > 0 && TYPT[d][1] - n + 1 >= LG[h][d]) n = 10;
      if (n == 10) lead = true;
    }
  }
  if (!lead && suit == 0 && 13 - SLAIM == SLLOS && ST > 0 && (COLVMIN > TT || ST > 1) &&
      (TYPH[t][1] == 5 || TYPH[t][1] == hp)) {
    // Every side suit h holds must have a finesse that is taken from hp. Having no side suit at
    // all leaves last at 0 and does not count.
    bool every = true;
    int last = 0;
    for (int d = 1; d <= 4; ++d) {
      if (!side(d) || !holds(h, d)) continue;
      if (TRICK[d][2] > 0 && TYPH[d][2] == hp)
        last = d;
      else
        every = false;
    }
    if (every && last > 0 && LG[hp][last] >= 2) lead = true;
  }
  if (!lead && suit == 0 && TWOCOL && BTMPP && trumps(h) > trumps(hp) && TYPH[t][1] != h && !BTOP && CTQ > 0) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && holds(h, d) && TRICK[d][1] == 0 && LG[hp][d] == LG[h][d] && TYPT[d][1] > 1) lead = true;
  }
  if (!lead && suit == 0 && BTMPP && trumps(h) >= trumps(hp) && trumps(h) > 1 && TYPH[t][1] != h && !BTOP &&
      HAPSLAG > 0) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && holds(h, d) && LG[h][d] == TYPT[d][1]) lead = true;
  }
  if (!lead && suit == 0 && BTMPP && trumps(h) <= trumps(hp) && trumps(h) > 1 && TYPH[t][1] != h && !BTOP &&
      HAPSLAG > 1)
    lead = true;
  if (lead) {
    suit = i16(t);
    kind = KIND_TOWARDS;
  }
}

// The kind of steps 19 and 20.
i16 side_kind(const PRIORWORK& w, int d) {
  // Must come first: TYPH[d][1] names a holder only when there is a top trick. Code 6 falls
  // through to the cash at the end.
  if (TRICK[d][1] == 0) return KIND_DEVELOP;
  if (TYPH[d][1] == 5 || TYPH[d][1] == w.hp) return KIND_TOWARDS;
  return KIND_CASH;
}

// Steps 18 to 20: a dead suit, or a side suit h is longer in.
void side_leads(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  // Compares twice the trumps in COLVMIN and COLVMAX with all that COLT still counts. With 4 + 2
  // trumps and COLT at 12 the test is just met.
  if (suit == 0 && BTMP && 2 * (COLVMIN + COLVMAX) >= COLT[COLV]) {
    int pick = 0;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && holds(h, d) && TRICK13[d] + TRICK[d][2] + TRICK[d][4] == 0) pick = d;
    if (pick > 0) {
      suit = i16(pick);
      kind = KIND_DEVELOP;
    }
  }
  if (suit == 0 && BTMPH && TWOCOL && trumps(hp) == 1) {
    int pick = 0;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[h][d] > LG[hp][d]) pick = d;
    if (pick > 0) {
      suit = i16(pick);
      kind = side_kind(w, pick);
    }
  }
  // Reached only if the two-suit rule above found nothing. It is stricter in one way: a suit with
  // a finesse planned is passed over.
  if (suit == 0 && BTMPH && trumps(hp) == COLVMIN) {
    int pick = 0;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[h][d] > LG[hp][d] && TRICK[d][2] == 0) pick = d;
    if (pick > 0) {
      suit = i16(pick);
      kind = side_kind(w, pick);
    }
  }
}

// Step 21: the trump suit is refused as a random lead.
bool trump_refused(const PRIORWORK& w) {
  const int h = w.h, hp = w.hp;
  // h's trumps would have to win on their own here, since hp's best is below h's lowest or hp has
  // none. The second ground for refusal protects planned ruffs when COLVMIN is 1.
  if (trumps(h) < CARW && (below(COLV, hp, 1, h, LG[h][COLV]) || !holds(hp, COLV))) return true;
  return TT > 0 && COLVMIN == 1;
}

// Step 21: a random suit h holds.
void random_suit(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (suit != 0) return;
  // The trump suit is refused only while another suit can be taken, so the
  // loop ends whatever the figures say.
  bool held = false, other = false;
  for (int r = 1; r <= 4; ++r)
    if (holds(h, r)) {
      held = true;
      if (!(r == COLV && trump_refused(w))) other = true;
    }
  // Without a card in h the draw below could not end. Suit then stays 0, and MAKEPRIOR stores that
  // 0 in PRIOR[1].
  if (!held) return;
  while (suit == 0) {
    const int r = plat_random(327) % 4 + 1;
    if (!holds(h, r)) continue;
    suit = i16(r);
    if (TRICK[r][1] == 0)
      kind = KIND_DEVELOP;
    else if (TYPH[r][1] == h)
      kind = KIND_CASH;
    else if (TYPH[r][1] == hp)
      kind = KIND_TOWARDS;
    else if (LG[h][r] < CIMAX[r] && side(r))
      kind = KIND_CASH;
    else
      kind = KIND_TOWARDS;
    // A refused trump is drawn again. The kind just set does no harm, because the next accepted
    // draw sets it anew.
    if (r == COLV && other && trump_refused(w)) suit = 0;
  }
}

// Step 22: last adjustments of the kind.
void final_kind(const PRIORWORK& w, i16 suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (suit <= 0) return;
  const int s = suit;
  if ((kind == KIND_DEVELOP || (kind == KIND_CASH && TRICK[s][5] > 0 && CIWEG[s] == 1)) && !holds(hp, s) && BTMPP &&
      (trumps(hp) == COLVMIN || trumps(hp) > COLVWEGMAX))
    kind = KIND_RUFF;
  if (kind == KIND_CASH && TRICK[s][5] > 0 && !holds(hp, s) && BTMPP && w.SURE >= CARW && most(w.ropp, s) > 0 &&
      TRICK13[COLV] > COLVWEGMAX)
    kind = KIND_RUFF;
  // With one higher card out the lead still needs a direction. If hp's best card is below h's
  // second best, h plays from its own strength; otherwise it leads towards hp.
  if (kind == KIND_DEVELOP && TYPT[s][1] == 1 && CIMIN[s] > 1 &&
      !((TYPT[s][2] == 3 || TYPT[s][2] == 5) && TYPH[s][2] == hp))
    kind = below(s, hp, 1, h, 2) ? KIND_CASH : KIND_TOWARDS;
  // Cards are sorted from high to low, so rank 0 at the last position means that all the hand's
  // trumps are top cards. A hand without trumps passes too.
  auto top_trumps_only = [](int x) { return !holds(x, COLV) || rp_is(x, COLV, LG[x][COLV], 0); };
  // Cross-ruff: h's card cannot win by itself, hp is void, and hp has at least as many trumps as h
  // has cards in the suit. Only top trumps in both hands rule out an overruff.
  if (kind == KIND_CASH && rp_above(h, s, 1, 0) && side(s) && !holds(hp, s) && trumps(h) + trumps(hp) >= CARW &&
      top_trumps_only(h) && top_trumps_only(hp) && TWOCOL && trumps(hp) >= LG[h][s])
    kind = KIND_RUFF;
}

}  // namespace

bool MAKEPRIOR_SNITZIN(const PRIORWORK& w, i16 c) {
  const int h = w.h, hp = w.hp;
  // Says whether the finesse in c is worth taking. Trumps are exempt, so false is possible only
  // for side suits.
  if (!side(c)) return true;
  if (TYPT[c][2] == 1 && TYPH[c][2] == h && SNITV[c] < 80 && TRICK[c][5] == 0 && LG[h][c] <= TRICK[c][1] &&
      TRICK[c][2] == 1 && BTMPH && (LG[hp][c] <= trumps(h) + TRICK[c][1] || trumps(h) == COLVMAX) &&
      (!BTOP || (TRICK[COLV][5] == COLVWEG && COLVWEG == COLVWEGMAX))) {
    // Looks for another side suit in h, no longer than hp's, that still has a loser. Without one
    // the finesse is refused.
    if (BTMPP && TRICK[c][3] == 0) {
      bool other = false;
      for (int d = 1; d <= 4; ++d)
        if (side(d) && d != c && holds(h, d) && LG[h][d] <= LG[hp][d] &&
            (TRICK[d][1] < LG[h][d] || TRICK[d][5] > 0))
          other = true;
      if (!other) return false;
    }
    if (trumps(h) >= 2 && TRICK13[c] < LG[hp][c] - 1) {
      bool other = false;
      for (int d = 1; d <= 4; ++d)
        if (side(d) && d != c && TRICK[d][1] < LG[h][d] && (LG[h][d] == CIMIN[d] || !BTMPP) &&
            (LG[h][d] == TRICK[d][5] || TRICK[d][1] == 0))
          other = true;
      if (!other) return false;
    }
  }
  // Refuses a risk when the contract is close enough. With CARW 8, SURE 7 and one higher card out,
  // 8 - 7 <= 1 + 1 holds, and the top trick is taken instead. Needs SURE from figures.
  if (SNITV[c] < 80 && CARW - w.SURE <= TRICK[c][5] + 1 && TRICK[c][1] > 0 && TRICK[c][5] > 0) return false;
  return true;
}

void MAKEPRIOR(i16 h, i16 hp) {
  PRIORWORK w;
  w.h = h;
  w.hp = hp;
  w.lopp = BIDHL;
  w.ropp = BIDHR;
  flag_t(w);
  // The order matters: single_ruff corrects RUF, lose supplies LOSE, and prune uses both together
  // with SURE, then zeroes plan entries that figures must still see.
  figures(w);
  single_ruff(w);
  if (PGH) {
    plat_outtextxy(15, 395, "entrpq(1):" + num2(ENTRPQ) + num2(ENTPQ1));
    plat_outtextxy(15, 405, "entrhq(1):" + num2(ENTRHQ) + num2(ENTHQ1));
  }
  lose(w);
  prune(w);
  // Zero in suit is the signal that the later steps test to know whether they may choose.
  i16 suit = 0, kind = 0;
  DISMAKE();
  MAKEPRIOR_TROEFTREK(w, suit, kind);
  cash_first(w, suit, kind);
  if (PGH) {
    plat_moverel(-6, 0);
    plat_outtext(num2(suit));
  }
  develop(w, suit, kind);
  diag(15, 370, "pr3:", suit, kind);
  into_finesse(w, suit, kind);
  second_thoughts(w, suit, kind);
  diag(15, 380, "pr4:", suit, kind);
  MAKEPRIOR_HONNEUR(w, suit, kind);
  diag(90, 350, "hon:", suit, kind);
  other_finesse(w, suit, kind);
  ruff_first(w, suit, kind);
  // From here on, up to final_kind, the steps act only while suit is 0, so the first that finds a
  // lead wins.
  best_finesse(w, suit, kind);
  ruff_by_partner(w, suit, kind);
  trump_leads(w, suit, kind);
  diag(90, 360, "pr6:", suit, kind);
  side_leads(w, suit, kind);
  random_suit(w, suit, kind);
  diag(90, 370, "pr7:", suit, kind);
  final_kind(w, suit, kind);
  diag(90, 380, "pr8:", suit, kind);
  PRIOR[1] = suit;
  PRIOR[2] = kind;
}

namespace {

// Step 1 of the trump step: the kind of a trump lead while the opponents
// still hold trumps.
i16 trump_lead_kind(const PRIORWORK& w) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  i16 kind = 0;
  if (TYPH[t][1] == h)
    kind = KIND_CASH;
  else if (TYPH[t][1] == hp ||
           (trumps(h) > COLVMIN && (ENTPQ1 > 0 || TT > 0 || trumps(hp) < COLVWEGG || trumps(hp) == 1)) ||
           (TT == 0 && w.NTOP == 1 && trumps(h) == COLVMIN && COLVWEGG <= trumps(h) && trumps(h) > 1))
    kind = KIND_TOWARDS;
  else if (TRICK[t][2] < 1 || TYPH[t][2] == h)
    kind = KIND_CASH;
  else
    kind = KIND_TOWARDS;
  // The rules below run one after another and test the kind as left by those before, so a later
  // rule can turn an earlier decision round. Rearranging them changes the result.
  const bool split = TYPH[t][1] == 5;
  if (kind == 2 && trumps(hp) > COLVMIN && trumps(h) < COLVWEGMAX && split &&
      rp_is(h, t, LG[h][t], TRICK[t][5]))
    kind = KIND_CASH;
  if (kind == 1 && split && trumps(h) > COLVMIN && trumps(hp) < COLVWEGMAX && rp_is(hp, t, LG[hp][t], TRICK[t][5]))
    kind = KIND_TOWARDS;
  if (split && TRICK[t][2] == 0) {
    if ((trumps(hp) == COLVWEGMAX || trumps(hp) == COLVWEGG) && ENTRPQ == 0 && COLVWEGMAX <= TRICK[t][1]) {
      for (int d = 1; d <= 4; ++d)
        if (LG[h][d] < TRICK[d][1] && TRICK[d][5] == 0) kind = KIND_CASH;
    }
    if (COLVWEGMAX == 1 && ENTPQ1 == 0) kind = KIND_TOWARDS;
  }
  if (split && TRICK[t][2] == 0 && trumps(h) == 2 && trumps(hp) > COLVMIN && COLVWEGG == 2 && HANDSLAG > 0 &&
      ENTHQ1 == 0)
    kind = KIND_TOWARDS;
  // hp's single trump is below h's best, and h's card at position COLVWEGMAX is a top card, so h
  // can draw that many rounds itself and a lead towards hp is not needed.
  if (kind == 2 && trumps(hp) == 1 && COLVWEGMAX > 1 && COLVWEGMAX <= trumps(h) && below(t, hp, 1, h, 1) &&
      rp_is(h, t, COLVWEGMAX, 0) && ENTRPQ > 0)
    kind = KIND_CASH;
  if (split && TRICK[t][2] > 0) {
    if (kind == 2 && TYPH[t][2] == h && TRICK[t][5] == 0 && COLVMIN > 2) kind = KIND_CASH;
    if (kind == 1 && TYPH[t][2] == hp) kind = KIND_TOWARDS;
  }
  if (kind == 1 && split && trumps(hp) == 1 && ENTPQ1 == 0 && HAPSLAG > 0) kind = KIND_TOWARDS;
  return kind;
}

// Step 1 of the trump step: lead trumps while the opponents hold them.
void draw_trumps(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  if (!(BTMPH && BTOP)) return;
  suit = i16(t);
  kind = 0;
  if (TRICK[t][1] > 0) kind = trump_lead_kind(w);
  // All the trumps still out are higher than the declaring side's best, so leading trumps would
  // only lose tricks. The other withdrawals below also clear just the suit.
  if (TRICK[t][5] > 0 && TRICK[t][5] == COLVWEG && COLVWEG == COLVWEGG) suit = 0;
  if (COLVMAX < COLVWEGG) suit = 0;
  if (TRICK[t][5] > 0 && COLVWEGG == COLVWEG && TRICK[t][1] == 0 && TRICK[t][2] == 1 && SNITV[t] < 10) suit = 0;
  if (TRICK[t][1] == 0 && !BTMPP && COLVWEGG == COLVMAX && COLVMAX == COLVWEG && COLVWEG > 2 &&
      TYPT[t][1] < COLVWEG)
    suit = 0;
  // kind is still 0 only when there is no top trump trick, because trump_lead_kind was then not
  // called.
  if (suit == t && kind == 0) {
    if (TRICK[t][2] >= 2)
      kind = KIND_FINESSE;
    else if (rp_is(h, t, 1, 2) && rp_is(h, t, 2, 2) && rp_above(hp, t, 1, 2) && COLVWEG > 4)
      kind = KIND_CASH;
    else
      kind = KIND_DEVELOP;
  }
}

// The last side suit y where h is shorter than hp, loses one trick first and
// h's cards are all top tricks; 0 when there is none.
int short_loser_suit(const PRIORWORK& w) {
  int y = 0;
  for (int d = 1; d <= 4; ++d)
    if (side(d) && LG[w.h][d] < LG[w.hp][d] && TRICK[d][5] == 1 && LG[w.h][d] <= TRICK[d][1]) y = d;
  return y;
}

// Step 5 of the trump step: the vetoes on the ruffing suit.
void ruff_vetoes(const PRIORWORK& w, int rsuit, i16& best, bool& go) {
  // The vetoes only clear best or go, so none can undo another. Clearing go as well stops
  // ruffs_before_trumps from dropping the trump lead in its first test.
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  if (BTOP && TYPT[t][1] == 0 && COLVWEGG < COLVMIN && (TRICK[t][2] == 0 || TYPH[t][2] == h)) best = 0;
  // Trumps can be drawn without spending the ruffs: with COLVMIN 4, TT 2 and COLVWEGMAX 2, two
  // rounds still leave two trumps for ruffing.
  if (0 < COLVWEGMAX && COLVWEGMAX <= COLVMIN - TT) best = 0;
  if (COLVMIN - TRICK[t][5] > TT) best = 0;
  if (TYPT[rsuit][1] == 2 && TRICK[rsuit][1] > 0) best = 0;
  if (!BTOP && trumps(h) == trumps(hp) && COLT[t] == TT) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[h][d] == 1 && TRICK[d][2] > 0) best = 0;
  }
  if (!BTOP && ENTRHQ == 0) {
    int suits = 0;
    for (int d = 1; d <= 4; ++d)
      if (holds(hp, d)) ++suits;
    // With hp down to two suits and ENTRHQ at 0, a finesse that h can take comes before the ruff.
    if (suits == 2)
      for (int d = 1; d <= 4; ++d)
        if (side(d) && TRICK[d][2] > 0 && TYPH[d][2] == h) best = 0;
  }
  if (!BTOP) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && d != rsuit && TRICK[d][3] > 0 && TRICK[d][5] == 0 && LG[h][d] < TRICK[d][1] &&
          rp_is(h, d, LG[h][d], 0))
        best = 0;
  }
  const int y = short_loser_suit(w);
  if (y > 0) {
    if (COLVWEGMAX > 0 && trumps(hp) == 1 && TRICK[rsuit][5] == 0 && holds(hp, rsuit) && ENTPQ1 > 0) {
      best = 0;
      go = false;
    }
    if (COLVWEGMAX > 0 && TRICK[rsuit][1] > 0 && !w.T && TRICK[rsuit][5] == 0 && holds(hp, rsuit) && ENTPQ1 > 0 &&
        holds(h, y) && CARW <= w.SURE + 1 + TRICK[y][1]) {
      best = 0;
      go = false;
    }
  }
  if (!BTOP && HANDSLAG > 0) best = 0;
  if (TRICK[rsuit][1] < MINI(LG[h][rsuit], LG[hp][rsuit]) && LG[hp][rsuit] == CIMIN[rsuit] && HANDSLAG > 0) best = 0;
  if (w.SURE + 1 == CARW && (TRICK[rsuit][1] < CIMIN[rsuit] || TYPT[rsuit][1] > 0)) {
    best = 0;
    go = false;
  }
  if (COLVMIN > 4 && CTQ > 1) best = 0;
}

// Steps 3 to 5 of the trump step: the ruffing suit. rsuit is 0 when none.
void ruffing_suit(const PRIORWORK& w, i16& suit, i16& kind, i16& best, int& rsuit, bool& go) {
  const int h = w.h, hp = w.hp;
  go = true;
  best = 0;
  if (TT > 0 && (MINI(CARW, SLWN) > w.SURE2 || ((w.SURE2 < CARW || (kind != 2 && ENTPQ1 == 0)) && CARW < 5))) {
    for (int x = 1; x <= 4; ++x) {
      if (!(TRICK[x][4] > 0 && holds(h, x))) continue;
      bool other_side = false;
      for (int d = 1; d <= 4; ++d)
        if (side(d) && d != x && holds(h, d)) other_side = true;
      if (!(COLVWEGMAX > 0 || trumps(hp) > 1 || !other_side || CARW < 5 || TRICK13[x] > 0)) continue;
      if (TYPT[x][2] == 4 && CIMAX[x] == 3 && CIMIN[x] == 2) continue;
      // Two ruffs with CIMIN 1 and no top trick score 200 - 30 - 30 = 140. One ruff with CIMIN 2
      // and no top trick scores 100 - 60 - 60 = -20 and is not chosen, as best starts at 0.
      i16 score = i16(100 * TRICK[x][4] - 30 * CIMIN[x] - 30 * (CIMIN[x] - TRICK[x][1]));
      if (TYPT[x][1] > 0 && TRICK[x][4] == 1 && !BTOP && (w.NTOPS > 0 || LG[h][x] < COLVMAX)) score = -1;
      if (score > best) {
        best = score;
        rsuit = x;
      }
    }
  }
  // One trump is out at most and hp holds a top trump, so one round draws it. Clearing go keeps
  // the trump lead in the next step as well.
  if (holds(hp, COLV) && COLVWEGMAX == 1 && rp_is(hp, COLV, 1, 0) && TYPH[COLV][1] != h &&
      CARW <= HAPSLAG + COLVMAX) {
    best = 0;
    go = false;
  }
  // A veto clears best but not rsuit, so ruffs_before_trumps can still see the suit that was
  // considered.
  if (best > 0) ruff_vetoes(w, rsuit, best, go);
  if (best > 0) {
    suit = i16(rsuit);
    if (!holds(LEADER, rsuit) || !holds(DUM, rsuit))
      kind = KIND_RUFF;
    else if (TRICK[rsuit][1] == 0)
      kind = KIND_DEVELOP;
    else if (TYPH[rsuit][1] == h)
      kind = KIND_CASH;
    else if (TYPH[rsuit][1] == hp || LG[hp][rsuit] < LG[h][rsuit])
      kind = KIND_TOWARDS;
    else
      kind = KIND_CASH;
  }
  diag(15, 360, "pr2:", suit, kind);
}

// Step 6 of the trump step: ruffs before trumps.
void ruffs_before_trumps(const PRIORWORK& w, i16& suit, i16& best, int& rsuit, bool& go) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  if (w.SURE < SLWN && TT > 0 && suit == t && BTMPP && trumps(hp) <= trumps(h) && trumps(hp) - TYPT[t][1] < 2 && go)
    suit = 0;
  if (w.SURE < SLWN && TT > 0 && suit == t && BTMPH && trumps(h) <= trumps(hp) && trumps(h) - TYPT[t][1] < 2) {
    // Assumes that the ruff comes first, then looks for reasons against it. rsuit may still hold
    // the suit from ruffing_suit when the loop finds no other.
    best = 1;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && TRICK[d][4] > 0 && LG[h][d] < LG[hp][d]) rsuit = d;
    go = false;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[hp][d] < LG[h][d] && TRICK[d][5] == 1 && LG[hp][d] <= TRICK[d][1]) go = true;
    // Suit 0 is not a valid suit, so without a ruffing suit both objections are skipped and best
    // stays 1.
    if (rsuit > 0) {
      if (go && BTOP && trumps(h) == 1 && TRICK[rsuit][5] == 0 && holds(h, rsuit)) best = 0;
      if (TYPT[rsuit][2] == 4 && CIMAX[rsuit] == 3 && CIMIN[rsuit] == 2) best = 0;
    }
    if (best > 0) suit = 0;
  }
}

// Steps 10 and 11 of the trump step: cash a side suit while partner keeps a
// trump entry. Returns y for the test "equal and 12 - SLAIM - TYPT[y,1] < SLLOS".
bool last_chance(int y) { return 12 - SLAIM - TYPT[y][1] < SLLOS; }

void keep_trump_entry(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  if (suit == t && TRICK[t][5] + TRICK[t][2] > 0 && COLVMAX < CARW) {
    // y is a suit where TRICK[d][5] shows two or more higher cards but TYPT[d][1] is below 2,
    // which in MAKEPLAN means that a hand with trumps is short enough to ruff the rest.
    int y = 0;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && TRICK[d][1] == 0 && TRICK[d][5] > 1 && TYPT[d][1] < 2 && CIMAX[d] > 0) y = d;
    if (y > 0) {
      if (trumps(h) == 1 && LG[h][y] < 2) {
        // hp has fewer cards in d than there are top tricks, so it can discard on the surplus
        // while h's single trump is still there. The last suit that fits is kept.
        for (int d = 1; d <= 4; ++d)
          if (side(d) && d != y && TRICK[d][5] == 0 && LG[hp][d] < TRICK[d][1] &&
              (LG[hp][d] < CIWEGGMIN[d] || (LG[hp][d] == CIWEGGMIN[d] && last_chance(y)))) {
            suit = i16(d);
            kind = (LG[hp][d] == 1 && TYPH[d][1] == 5) ? KIND_TOWARDS : KIND_CASH;
          }
      } else if (trumps(hp) == 1 && LG[hp][y] < 2) {
        for (int d = 1; d <= 4; ++d)
          if (side(d) && d != y && TRICK[d][5] == 0 && 0 < LG[h][d] && LG[h][d] < TRICK[d][1] &&
              LG[h][d] < CIWEGGMIN[d]) {
            suit = i16(d);
            kind = KIND_TOWARDS;
          }
      }
    }
  }
  if (suit == t && trumps(hp) >= 2 && kind != 1 &&
      ((TYPH[t][1] != 5 && TYPH[t][1] != h && ENTRHQ == 0) ||
       (TRICK[t][5] + TRICK[t][2] > 0 && TRICK[t][1] < 2)) &&
      COLVMAX < CARW) {
    int y = 0;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && TRICK[d][1] == 0 && TYPT[d][1] > 0 && LG[hp][d] == TYPT[d][1]) y = d;
    // A wider search, used only when h is down to one trump and the first one found nothing.
    if (y == 0 && trumps(h) == 1)
      for (int d = 1; d <= 4; ++d)
        if (side(d) && holds(hp, d) && TRICK[d][3] == 0 &&
            (TRICK[d][1] + TRICK[d][5] < LG[hp][d] || TRICK[d][5] > 1 || LG[hp][d] == TRICK[d][5]))
          y = d;
    if (y > 0) {
      for (int d = 1; d <= 4; ++d) {
        if (!(side(d) && d != y && TRICK[d][5] == 0 && LG[hp][d] < TRICK[d][1] &&
              (LG[hp][d] < CIWEGGMIN[d] || (LG[hp][d] == CIWEGGMIN[d] && last_chance(y)))))
          continue;
        // hp's singleton is level with the best cards but h's second card is not a top card, so
        // continuing the suit after the first round could lose a trick.
        if (LG[hp][d] == 1 && TYPH[d][1] == 5 && CIWEG[d] >= 3 && rp_above(h, d, 2, 0)) continue;
        suit = i16(d);
        kind = TYPH[d][1] == hp ? KIND_TOWARDS : KIND_CASH;
        // Overrides the cash just set when the best cards are level and hp is the shorter hand, so
        // that hp's card wins or is unblocked first.
        if (TYPH[d][1] == 5 && LG[hp][d] < CIMAX[d]) kind = KIND_TOWARDS;
      }
    }
  }
}

// Steps 12 to 16 of the trump step: keep the last trump, one loser too many,
// singleton entries, unblocking.
void trump_second_thoughts(PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  // h keeps its last trump while a single one is out. X tells honour_score to add 30 to suits
  // without a loser in which hp is void.
  if (suit == t && trumps(h) == 1 && rp_above(h, t, 1, 0) && COLVWEG == 1 && HANDSLAG > 0 && ENTHQ1 == 0 &&
      CTQ + COLVMAX - HANDSLAG < CARW) {
    w.X = true;
    suit = 0;
  }
  // With LT 3, SLLOS 2 and SLAIM 9, 3 + 2 > 13 - 9, so the losers do not fit into the tricks that
  // remain.
  const bool too_many = LT + SLLOS > 13 - SLAIM;
  if (too_many && suit == t && 0 < TRICK[t][5] && TRICK[t][5] < LT && trumps(h) >= 2) {
    bool level = false;
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[h][d] == TYPT[d][1] && TYPT[d][1] > 0) level = true;
    if (level)
      for (int d = 1; d <= 4; ++d) {
        if (!(side(d) && LG[h][d] < TRICK[d][1] && TRICK[d][5] == 0 && LG[h][d] < CIWEG[d] / 2)) continue;
        // h cannot lead a suit it does not hold. Given an entry in ENTRPQ the trump lead is
        // dropped, which leaves the choice to later steps.
        if (!holds(h, d)) {
          if (ENTRPQ > 0) suit = 0;
        } else {
          suit = i16(d);
          kind = TYPH[d][1] == hp ? KIND_TOWARDS : KIND_CASH;
        }
      }
  }
  if (suit == t && HANDSLAG > 0 && BTMPP && TRICK[t][5] > 0 && too_many) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && LG[hp][d] == TYPT[d][1] && TYPT[d][1] > 0) {
        w.X = true;
        suit = 0;
      }
  }
  diag(15, 430, "pr2:", suit, kind);
  if (suit == t && TRICK[t][1] > 0 && SLLOS < 13 - SLAIM && w.SURE < CARW) {
    if (ENTPQ1 == 0 && trumps(hp) == 1 && (TYPH[t][1] == 5 || TYPH[t][1] == hp))
      for (int d = 1; d <= 4; ++d)
        if (side(d) && LG[h][d] == 1 && TRICK[d][5] == 1 && TRICK[d][1] > 0) {
          suit = i16(d);
          kind = TYPH[d][1] == 6 ? KIND_CASH : KIND_TOWARDS;
        }
    // Mirror image of the rule above, with the singleton in hp, so the two kinds are swapped: code
    // 6 now gives a lead towards hp.
    if (w.NTOP == 0 && trumps(h) == 1 && (TYPH[t][1] == 5 || TYPH[t][1] == h))
      for (int d = 1; d <= 4; ++d)
        if (side(d) && LG[hp][d] == 1 && TRICK[d][5] == 1 && TRICK[d][1] > 0) {
          suit = i16(d);
          kind = TYPH[d][1] == 6 ? KIND_TOWARDS : KIND_CASH;
        }
  }
  diag(15, 440, "pr2:", suit, kind);
  if (suit == t && TRICK[t][1] == 1 && TYPT[t][1] == 0 && COLVWEGMAX > 1 && TYPH[t][1] == h && trumps(h) < COLVMAX) {
    for (int d = 1; d <= 4; ++d) {
      if (!(side(d) && LG[h][d] > 1 && LG[h][d] == TRICK[d][1] && TRICK[d][5] == 0 && LG[hp][d] < LG[h][d] &&
            rp_above(h, d, 2, 0)))
        continue;
      // Either all of hp's cards are below h's best, or h's best is below all of hp's. The
      // required ENTHQ1 differs, 1 in the first case and 0 in the second.
      const bool cross = (below(d, hp, LG[hp][d], h, 1) && ENTHQ1 == 1) || (below(d, h, 1, hp, LG[hp][d]) && ENTHQ1 == 0);
      if (!cross) continue;
      // Both opponents must be likely to follow for as many rounds as hp has cards, or be out of
      // trumps, or the unblocking play could be ruffed.
      if (!(LG[hp][d] <= likely(w.lopp, d) || likely(w.lopp, COLV) == 0)) continue;
      if (!(LG[hp][d] <= likely(w.ropp, d) || likely(w.ropp, COLV) == 0)) continue;
      suit = i16(d);
      kind = KIND_TOWARDS;
    }
  }
  diag(15, 450, "pr2:", suit, kind);
}

}  // namespace

void MAKEPRIOR_TROEFTREK(PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  draw_trumps(w, suit, kind);
  if (TYPH[t][1] == 5 && trumps(h) == 1 && below(t, h, 1, hp, 1) && trumps(hp) >= 2 && ENTHQ1 > 0 &&
      TRICK[t][5] == 0 && (COLVWEGMAX < TRICK[t][1] || rp_is(hp, t, LG[hp][t], 0)))
    kind = KIND_TOWARDS;
  diag(15, 350, "pr1:", suit, kind);
  i16 best = 0;
  int rsuit = 0;
  bool go = true;
  // Both calls share best, rsuit and go: the first proposes and vetoes a ruffing suit, the second
  // may reopen the question while trumps are still the choice.
  ruffing_suit(w, suit, kind, best, rsuit, go);
  ruffs_before_trumps(w, suit, best, rsuit, go);
  if (CTQ == 0 && trumps(hp) == 1 && TRICK[t][5] == 1 && suit == 0 && COLVMIN == 0) {
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && CIMIN[d] == 0) {
        suit = i16(d);
        kind = KIND_RUFF;
      }
  }
  // One opponent has no trump, so the other has them all. With h void in trumps the position
  // passed is 0 and the rank test fails, so the lead is left as it is.
  if (suit == t && COLVWEGMAX == 2 && MINI(most(w.lopp, t), most(w.ropp, t)) == 0 && TRICK[t][1] == 0 &&
      trumps(hp) < 2 && rp_above(h, t, MINI(trumps(h), 2), 1))
    suit = 0;
  if (suit == t && COLVWEGMAX > 1 && COLVMAX < 3 && MAXI(least(w.lopp, t), least(w.ropp, t)) > 2 &&
      TRICK[t][1] == 0 && rp_above(h, t, MINI(trumps(h), 2), 1))
    suit = 0;
  if (ENTHQ1 < 1 && trumps(h) <= most(w.lopp, t) && suit == t && most(w.ropp, t) == 0 &&
      rp_above(h, t, LG[h][t], 0)) {
    // hp is void in these suits, so the top tricks belong to h and h is sure to have a card to
    // lead.
    for (int d = 1; d <= 4; ++d)
      if (side(d) && TRICK[d][1] > 0 && !holds(hp, d) && TRICK[d][5] == 0) {
        suit = i16(d);
        kind = KIND_CASH;
      }
  }
  keep_trump_entry(w, suit, kind);
  trump_second_thoughts(w, suit, kind);
}

namespace {

// Step 3 of the honour step: the score of side suit d. a is hp's highest card
// of d, b is h's lowest; a comparison with a card not there is false.
int honour_score(const PRIORWORK& w, int d) {
  const int h = w.h, hp = w.hp;
  // Position 0 for a void makes both comparisons false. That matters because honour_suit asks for
  // the score before it checks that h holds the suit.
  const int bh = LG[h][d];  // position of b
  auto b_above_a = [&] { return below(d, hp, 1, h, bh); };
  auto b_below_a = [&] { return below(d, h, bh, hp, 1); };
  int score = TRICK[d][1] + 3;
  if (TYPH[d][1] == 5 || TYPH[d][1] == 6) {
    if (LG[h][d] < TRICK[d][1] + TRICK[d][5])
      score += b_above_a() ? 3 : 1;
    else if (LG[hp][d] < TRICK[d][1] + TYPT[d][1])
      score += below(d, h, 1, hp, LG[hp][d]) ? 3 : 1;
  }
  // h's own tops count most when nothing else reaches it: 5 points with NTOP 0, 2 points with NTOP
  // 1 and none from 2 upwards.
  if (TYPH[d][1] == h && w.NTOP < 2) score += 5 - 3 * w.NTOP;
  if (opp_ruffs(w, d)) score -= 4;
  if ((LG[h][d] < TRICK[d][1] + TYPT[d][1] && BTMPH) || (LG[hp][d] < TRICK[d][1] + TYPT[d][1] && BTMPP))
    score += 2 * TRICK[d][1];
  if (LG[h][d] == 1 && TRICK[d][1] > 1 && TRICK[d][5] == 0 && TYPH[d][1] != hp &&
      (TRICK[d][1] - 1 < CIWEGMAX[d] || below(d, hp, 1, h, bh)))
    score += BTMPH ? 20 : 10;
  if (!BTMPH && BTOP && TRICK[COLV][5] == 0 && w.NTOP == 1 && LG[hp][d] == 1 && TRICK[d][1] > 1) score = 1;
  if (holds(hp, d) && !holds(h, COLV) && TRICK[COLV][5] == 0 && opp_ruffs(w, d)) score = 1;
  // Far below the -100 at which honour_suit starts, so even the 30 points for X cannot bring the
  // suit back. The assignments under T can still replace this score.
  if (CIWEG[d] == 0 && BTOP && !holds(h, COLV) && COLVWEGMAX <= TRICK[COLV][1] && holds(hp, d)) score = -1000;
  if (w.T) {
    if (TYPH[d][1] == h) score = (LG[hp][d] < 2 && trumps(hp) > 1 && CIWEG[d] > 3) ? 2 : 1;
    if (TYPH[d][1] != hp && LG[h][d] == 1) score = b_below_a() ? 2 : 1;
  }
  if (w.X && TRICK[d][5] == 0 && !holds(hp, d)) score += 30;
  return score;
}

// Step 3 of the honour step: corrections of the kind of a cash in d.
void cash_corrections(const PRIORWORK& w, int d, i16& kind) {
  const int h = w.h, hp = w.hp;
  const bool split = TYPH[d][1] == 5;
  // For a singleton in h this says that hp can win the trick over it.
  const bool b_below_a = below(d, h, LG[h][d], hp, 1);
  if (TRICK[d][2] > 0 && TYPH[d][2] == hp && TYPH[d][1] != h) kind = KIND_TOWARDS;
  if (kind == 1 && split && !BTMPH && BTOP && LG[h][d] >= 2 && TRICK[COLV][5] == 0 && w.NTOP > 1) kind = KIND_TOWARDS;
  if (kind == 1 && split && LG[h][d] >= 2 && ((w.S && w.NTOP > 1) || w.T)) kind = KIND_TOWARDS;
  if (kind == 1 && w.T && split && b_below_a && LG[h][d] == 1 && CARW < w.SURE) kind = KIND_TOWARDS;
  if (kind == 1 && split && LG[h][d] == 1 && BTMPH && !BTMPP && !BTOP && TT == 0 && TRICK[d][1] > 1 &&
      TRICK[d][5] == 0 && ENTRPQ == 1 && ENTPQ1 > 1) {
    for (int e = 1; e <= 4; ++e)
      if (side(e) && e != d && holds(h, e) && LG[h][e] == TYPT[e][1] && TRICK[e][1] == 0) kind = KIND_TOWARDS;
  }
  if (split && LG[h][d] == 1 && LG[hp][d] >= 2 && b_below_a) {
    // Keeps k between 1 and hp's length. With CIWEGMAX 4 and two cards in hp, k is 2, and rank 0
    // there means that hp can go on winning after overtaking h's singleton.
    const int k = MAXI(MINI(CIWEGMAX[d], LG[hp][d]), 1);
    if (rp_is(hp, d, k, 0)) kind = KIND_TOWARDS;
    if (CARW < w.SURE && ENTPQ1 == 1 && TT == 0 && !BTOP && TRICK[d][5] == 0) {
      for (int e = 1; e <= 4; ++e)
        if (side(e) && !holds(h, e) && TYPT[e][1] > 1 && TRICK[e][5] == 0) kind = KIND_TOWARDS;
    }
    if (CARW <= w.SURE2 && !BTMPP && ENTRPQ < 2 && TRICK[d][5] == 0) {
      bool open = TRICK[d][1] >= 2;
      for (int e = 1; e <= 4 && !open; ++e)
        if (e != d && LG[h][e] + TRICK[e][5] == 0 && TRICK[e][1] > 0) open = true;
      if (open) kind = KIND_TOWARDS;
    }
  }
  // The reverse case: hp's singleton is below h's best card, so h can win with its own card and
  // keep the lead.
  if (split && LG[hp][d] == 1 && below(d, hp, 1, h, 1) && LG[h][d] >= 2) {
    if (CIWEG[d] <= TRICK[d][1] + TYPT[d][1] - 1 && w.NTOPS == 1 && !w.T) kind = KIND_CASH;
    if (ENTHQ1 == 1 && TRICK[d][5] == 0 && rp_is(h, d, 2, 0) && !BTMPH) kind = KIND_CASH;
  }
  if (TRICK[d][5] > 0 && TYPT[d][1] == 0 && BTMPP && likely(w.lopp, d) <= TRICK[d][5] &&
      likely(w.ropp, d) <= TRICK[d][5] &&
      (SLWN + 1 <= w.SURE || (trumps(hp) == COLVMIN && CARW - TRICK[d][1] <= w.SURE)))
    kind = KIND_RUFF;
  // TYPT 0 with TRICK[d][5] positive means that MAKEPLAN saw a void in a hand with trumps. Coming
  // last, these rules overrule the choices made above.
  if (TRICK[d][5] > 0 && TYPT[d][1] == 0) {
    if (trumps(hp) == COLVMIN && BTMPP && CARW - 1 <= w.SURE) kind = KIND_RUFF;
    if (!BTOP && CARW <= w.SURE) kind = KIND_RUFF;
    if (TWOCOL && LG[h][d] <= trumps(hp) && BTMPH && COLVWEG < 2) kind = KIND_RUFF;
    if (trumps(hp) > 1 && !BTOP) {
      bool loser = false;
      for (int e = 1; e <= 4; ++e)
        if (side(e) && holds(hp, e) &&
            ((LG[hp][e] == 1 && TRICK[e][5] > 0) || (LG[hp][e] >= 2 && TRICK[e][1] < LG[hp][e] - 1)))
          loser = true;
      if (!loser) kind = KIND_RUFF;
    }
  }
}

// Step 3 of the honour step: the honour suit when nothing is chosen yet.
void honour_suit(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  if (!(suit == 0 && CT > TRICK[COLV][1])) return;
  int best = -100;
  for (int d = 1; d <= 4; ++d) {
    if (!(side(d) && TRICK[d][1] > 0)) continue;
    const int score = honour_score(w, d);
    // best moves only when a suit is really taken below, so a suit that scores well but fits
    // neither branch does not block a weaker one.
    if (!(score > best && holds(h, d) && TRICK[d][1] > 0)) continue;
    if (TRICK[d][2] < 1 || !holds(hp, d) || (TRICK[d][1] > 1 && !(TYPH[d][1] == 5 && TYPH[d][2] == h && w.T)) ||
        (TYPT[d][2] == 3 && CIMAX[d] < 3 && TYPT[d][1] < 1)) {
      suit = i16(d);
      best = score;
      if (TYPH[d][1] == h)
        kind = KIND_CASH;
      else if (TYPH[d][1] == hp || LG[hp][d] < LG[h][d])
        kind = KIND_TOWARDS;
      else
        kind = KIND_CASH;
      // Applied for each suit that takes the lead so far. A better suit found later sets its kind
      // from the start again.
      cash_corrections(w, d, kind);
    } else if (TYPH[d][2] == h && (TYPT[d][2] != 6 || most(w.lopp, d) > 1)) {
      suit = i16(d);
      best = score;
      kind = finesse_kind(d);
    }
  }
}

// Step 7 of the honour step: cash h's side suit in which hp is void.
void cash_handcol(const PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int c = HANDCOL;
  // HANDCOL is checked before it is used as an index. The reasons below are independent, and one
  // of them is enough.
  if (HANDSLAG <= 0 || c < 1 || c > 4) return;
  bool take = false;
  if (suit > 0 && TYPT[suit][1] > 0 && !BTOP && BTMPP) {
    for (int e = 1; e <= 4; ++e)
      if (side(e) && e != suit && LG[hp][e] == TYPT[e][1] && TYPT[e][1] > 0) take = true;
  }
  // At most two rounds have to be covered: five cards with two top tricks pass, and so does a
  // singleton with one.
  if (!BTOP && BTMPP && MINI(2, LG[h][c]) <= TRICK[c][1]) take = true;
  if (COLVWEG == 1 && TYPT[COLV][1] == 1 && trumps(h) == 1 && trumps(hp) > 1 && ENTHQ1 == 0) take = true;
  if (suit > 0 && side(suit) && kind == 2 && ENTHQ1 == 1 && !BTMPH && LG[h][suit] == 1 && TYPH[suit][1] == 5 &&
      below(suit, hp, LG[hp][suit], h, 1) && TRICK[suit][5] == 0)
    take = true;
  if (take) {
    suit = i16(c);
    kind = KIND_CASH;
  }
}

}  // namespace

void MAKEPRIOR_HONNEUR(PRIORWORK& w, i16& suit, i16& kind) {
  const int h = w.h, hp = w.hp;
  const int t = COLV;
  // Clearing the suit here lets honour_suit choose again straight away, so this test has to stay
  // ahead of that call.
  if (suit > 0 && side(suit) && TRICK[t][5] == 1 && COLVMAX == 1 && TYPT[suit][1] > 0) {
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && TRICK[d][5] == 0 && CIWEGG[d] < TRICK[d][1]) suit = 0;
  }
  if (suit > 0 && side(suit) && kind == 2 && ENTPQ1 == 1 && TRICK[suit][5] == 0 && trumps(h) > COLVMIN) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && d != suit && TRICK[d][5] == 1 && TRICK[d][1] > 0 && LG[h][d] == 1) {
        suit = i16(d);
        kind = TYPH[d][1] == 6 ? KIND_CASH : KIND_TOWARDS;
      }
  }
  honour_suit(w, suit, kind);
  if (suit > 0 && ENTRPTQ == 0 && kind == 1 && TRICK[suit][5] == 0 && !holds(hp, suit) && trumps(hp) == COLVMIN &&
      BTMPP && LG[h][suit] == 1 && ENTRPQ == 0 && below(t, hp, 1, h, LG[h][t]) && HAPSLAG > 0) {
    if (w.SURE >= CARW) {
      kind = KIND_RUFF;
    } else if (COLVWEG < 2) {
      // h has a suit made up entirely of losers, and hp has no more trumps than h has left after
      // HAPSLAG, so hp's trump is used for a ruff.
      for (int e = 1; e <= 4; ++e)
        if (side(e) && e != suit && holds(h, e) && LG[h][e] == TYPT[e][1] && trumps(hp) <= trumps(h) - HAPSLAG)
          kind = KIND_RUFF;
    }
  }
  // T asks for the lead to get to hp. With no entry in ENTRPQ, a suit hp can ruff provides it,
  // except when few cards are out and an opponent may be void as well.
  if (suit > 0 && kind != 2 && w.T && TT > 0 && trumps(hp) > 1 && ENTRPQ == 0) {
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && !holds(hp, d) && TRICK[d][5] > 0 &&
          !(CIWEG[d] <= 3 && MINI(least(w.lopp, d), least(w.ropp, d)) < 1)) {
        suit = i16(d);
        kind = KIND_RUFF;
      }
  }
  if (suit > 0 && side(suit) && kind == 1 && w.NTOP == 1 && TRICK[suit][5] == 0 && holds(hp, suit) &&
      trumps(h) < COLVMAX) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && d != suit && TRICK[d][5] == 1 && TRICK[d][1] > 0 && LG[hp][d] < 2) {
        suit = i16(d);
        kind = TYPH[d][1] == 6 ? KIND_TOWARDS : KIND_CASH;
      }
  }
  // Runs after the changes above, so its tests see the suit and kind they left behind.
  cash_handcol(w, suit, kind);
  if (suit > 0 && side(suit) && w.T && kind == 1 && ENTPQ1 == 0 && TYPH[suit][1] == 6) {
    for (int d = 1; d <= 4; ++d)
      if (side(d) && d != suit && LG[h][d] == 1 && TRICK[d][1] > 1 && TRICK[d][5] == 0 &&
          (TYPH[d][1] == 5 || TYPH[d][1] == h) && rp_above(hp, d, LG[hp][d], 0) && CIWEGGMIN[d] > 0) {
        suit = i16(d);
        kind = KIND_CASH;
      }
  }
  if (suit > 0 && side(suit) && !BTOP && kind == 5 && CARW - COLVMAX == 2 && TRICK[suit][1] > 0 &&
      TRICK[suit][5] == 1)
    kind = KIND_TOWARDS;
  // Last, so it sees the final cash. A higher card out satisfies both bracketed tests at once;
  // without one, h needs at least two cards or some other ground before hp ruffs a winner.
  if (suit > 0 && kind == 1 && !holds(hp, suit) && w.T && trumps(hp) > 1 &&
      (TRICK[suit][5] != 0 || most(w.ropp, t) != 0 || LG[h][suit] < 2 || COLVWEG < COLVMAX) &&
      (TRICK[suit][5] != 0 || most(w.lopp, t) != 0 || COLVWEG != 1 || BTMPH || trumps(hp) != 2 ||
       !rp_is(hp, t, 2, 1) || likely(w.ropp, suit) != 0))
    kind = KIND_RUFF;
}
