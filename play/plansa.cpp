/*
 * Chooses the declaring side's lead in a no trump contract, a suit and a kind of play, and leaves
 * them in PRIOR[1] and PRIOR[2]. A first phase cashes when the quick tricks suffice and, if it
 * finds a suit, ends the run. Otherwise the choice moves on through winners opposite a void,
 * finesses, long cards and top tricks, with a random suit as the last resort. A suit of 0 means
 * undecided, so a step can also drop a choice to let a later one try. The steps share the hands
 * and MORE through file-level variables, which PRIORSA must fill before it calls them.
 */
#include "play/plansa.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>

#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/random.h"
#include "play/lead.h"
#include "play/playkind.h"

using namespace playkind;

namespace {

// The run of one PRIORSA call, read by its nested searches.
i16 h = 0;
i16 hp = 0;
i16 lopp = 0;
i16 ropp = 0;
// Taken from SAVEILIG() once per call. While it is true, CTQ reaching SLWN is not enough by itself
// to start the cashing phase.
bool MORE = false;

// Declarer's picture of player x in suit c.
int most(int x, int c) { return MGLG[LEADER][x][c]; }
int likely(int x, int c) { return GLG[LEADER][x][c]; }

// Unlike most and likely, which read the picture kept for LEADER, this and the card helpers below
// read the hands themselves.
bool holds(int x, int c) { return LG[x][c] > 0; }
// Cards of a suit run downwards from slot 1, so the last slot, LG, is the lowest. For a void suit
// low would read slot 0, which is why comparisons go through the guarded helpers below.
int top(int x, int c) { return CD[x][c][1]; }
int low(int x, int c) { return CD[x][c][LG[x][c]]; }
// x's lowest (top) card above y's top card; false when either is void, as a
// void suit has no card to compare.
bool low_above_top(int x, int y, int c) { return holds(x, c) && holds(y, c) && low(x, c) > top(y, c); }
bool top_above_top(int x, int y, int c) { return holds(x, c) && holds(y, c) && top(x, c) > top(y, c); }

// Diagnostic display: a label and numbers two characters wide.
void show(int x, int y, const char* label, std::initializer_list<int> values) {
  if (!PGH) return;
  std::string s = label;
  for (int v : values) {
    // Twelve bytes fit the longest 32-bit value, -2147483648, with its end mark. Numbers wider
    // than two characters are printed in full.
    char b[12];
    std::snprintf(b, sizeof b, "%2d", v);
    s += b;
  }
  plat_outtextxy(x, y, s);
}

// The kind for a finesse of technique TYPT[c,2].
i16 finesse_kind(int c) { return TYPT[c][2] == 2 ? DOUBLEFIN : TYPT[c][2] == 6 ? RUNFIN : FINESSE; }

// hp can overtake h's singleton and keep the lead in the suit.
bool PRIORSA_TSTOVER(int c) {
  if (!(TYPH[c][1] == 5 && LG[h][c] == 1 && LG[hp][c] >= 2 && CD[hp][c][1] > CD[h][c][1])) return false;
  // k is the deepest card of hp that has to hold: with CIWEGMAX 3 and four cards at hp the third
  // is tested, with two cards at hp the second. A figure of 0 or less falls back to the first
  // card.
  int k = std::min<int>(CIWEGMAX[c], LG[hp][c]);
  if (k <= 0) k = 1;
  return RPCD[hp][c][k] == 0;
}

// The best finesse that h can start.
void PRIORSA_ZOEKSNIT(i16& suit, i16& kind) {
  int best = 0;
  for (int d = 1; d <= 4; ++d) {
    // When no suit passes this test, suit and kind stay as the caller set them, so a cash already
    // planned survives an unsuccessful search.
    if (!(TRICK[d][2] > 0 && TYPH[d][2] == h && SNITV[d] > 10 && holds(h, d))) continue;
    // With 1 finesse trick, 2 long tricks and 1 loser the score is 5 + 8 - 2 = 11. Only a strictly
    // higher score replaces the best, so the lower-numbered suit wins a tie.
    const int score = 5 * TRICK[d][2] + 4 * TRICK[d][3] - 2 * TRICK[d][5];
    if (score <= best) continue;
    best = score;
    suit = i16(d);
    // A technique 6 finesse needs a left-hand opponent who may hold two cards; otherwise suit goes
    // back to 0. A double finesse is reduced to a single one when at most one trick is wanting,
    // for example SLWN 5 and CTQ 4, unless MORE is set or SNITV is above 90.
    if (TYPT[d][2] == 6 && most(lopp, d) < 2)
      suit = 0;
    else if (TYPT[d][2] == 2)
      kind = !MORE && SLWN - 1 <= CTQ && SNITV[d] <= 90 ? FINESSE : DOUBLEFIN;
    else
      kind = finesse_kind(d);
  }
}

// Phase A: the quick tricks are enough; cash them in an order that does not
// block either hand. Returns the suit, 0 when none.
i16 cash_winners(i16& kind) {
  // The order of the passes is the priority, as each runs only while suit is 0. The first seven
  // have no break, so the highest-numbered matching suit stands; the last four stop at the lowest.
  i16 suit = 0;
  for (int d = 1; d <= 4; ++d)
    if (LG[h][d] == COLT[d] && COLT[d] > 0 && TRICK[d][5] == 0 && (TYPH[d][1] == h || TYPH[d][1] == 5)) {
      suit = i16(d);
      kind = CASH;
    }
  // hp is the short hand here, for example 2 cards at hp, 3 top tricks and 4 cards at h. Leading
  // towards hp uses its high cards first, so they do not block the third trick. The next pass is
  // the mirror case, with h short and cashing.
  if (suit == 0)
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && LG[hp][d] < TRICK[d][1] && TRICK[d][1] < LG[h][d] && ENTRPQ > 1 && ENTRHQ > 1 &&
          holds(hp, d) && RPCD[hp][d][LG[hp][d]] == 0) {
        suit = i16(d);
        kind = TOWARDS;
      }
  if (suit == 0)
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && LG[h][d] < TRICK[d][1] && TRICK[d][1] < LG[hp][d] && ENTRPQ > 1 && ENTRHQ > 1 &&
          RPCD[h][d][LG[h][d]] == 0) {
        suit = i16(d);
        kind = CASH;
      }
  if (suit == 0)
    for (int d = 1; d <= 4; ++d) {
      if (!(TRICKLG[d] && TYPH[d][3] == hp && TRICK[d][5] == 0 && TRICK13[d] >= CIMAX[d] && TYPT[d][3] > 90 &&
            TYPH[d][1] == 5))
        continue;
      suit = i16(d);
      // The fewer the entries to hp's long suit, the more the lead depends on h's length. With
      // ENTRPQ at 1, h cashes from two cards or from a singleton above hp's top card; at 0 it
      // cashes only from exactly two.
      if (ENTRPQ > 1)
        kind = CASH;
      else if (ENTRPQ == 1)
        kind = LG[h][d] >= 2 || (LG[h][d] == 1 && top_above_top(h, hp, d)) ? CASH : TOWARDS;
      else
        kind = LG[h][d] == 2 ? CASH : TOWARDS;
      // Before the long suit is cashed, a singleton at hp below h's top card in another suit is
      // cleared by leading towards it.
      if (kind == CASH && ENTRHQ < 3 && ENTRPQ > 1)
        for (int e = 1; e <= 4; ++e)
          if (e != d &&
              ((TRICK13[e] >= CIMAX[e] && TYPH[e][3] == h) || LG[hp][e] < TRICK[e][1]) && TYPT[e][1] == 0 &&
              TYPH[e][1] == 5 && LG[hp][e] == 1 && top_above_top(h, hp, e)) {
            suit = i16(e);
            kind = TOWARDS;
          }
    }
  if (suit == 0)
    for (int d = 1; d <= 4; ++d) {
      if (!(TRICKLG[d] && TYPH[d][3] == h && TRICK13[d] >= CIMAX[d] && TYPT[d][1] == 0)) continue;
      suit = i16(d);
      kind = TRICK[d][1] > 0 && (TYPH[d][1] == h || (TYPH[d][1] != hp && LG[h][d] <= LG[hp][d])) ? CASH : TOWARDS;
      // With one round at most to draw, h's higher top card is cashed over hp's singleton,
      // whatever the line above chose.
      if (LG[hp][d] == 1 && LG[h][d] > 1 && CIWEGMAX[d] == 1 && top_above_top(h, hp, d) && ENTRPQ > 1) kind = CASH;
    }
  show(15, 350, "pr1:", {suit, kind});
  if (suit == 0 && ENTRHQ == 1)
    for (int d = 1; d <= 4; ++d)
      if (TRICK[d][5] == 0 && LG[hp][d] < TRICK[d][1] && TYPH[d][1] == hp && low_above_top(hp, h, d)) {
        suit = i16(d);
        kind = TOWARDS;
      }
  if (suit == 0 && ENTHQ1 == 2)
    for (int d = 1; d <= 4; ++d)
      if (LG[hp][d] == 1 && TRICK[d][5] == 0 && TYPH[d][1] == 5) {
        suit = i16(d);
        kind = TOWARDS;
      }
  if (suit == 0 && ENTHQ1 > 1)
    for (int d = 1; d <= 4; ++d) {
      if (!(TRICKLG[d] && TYPH[d][3] == hp && TRICK13[d] >= CIMAX[d] && TYPT[d][1] == 0)) continue;
      suit = i16(d);
      kind = TRICK[d][1] > 0 && (TYPH[d][1] == h || (TYPH[d][1] != hp && LG[h][d] == CIMIN[d])) ? CASH : TOWARDS;
      if (PRIORSA_TSTOVER(d)) kind = TOWARDS;
      break;
    }
  if (suit == 0)
    for (int d = 1; d <= 4; ++d) {
      if (!(TRICK[d][1] > 0 && TYPH[d][1] != hp && TYPT[d][1] == 0 &&
            (TRICK[d][2] == 0 || SNITV[d] < 90 || CIMIN[d] == 0 || (CIMIN[d] > 1 && TRICK[d][1] > 1))))
        continue;
      suit = i16(d);
      // NONE marks the kind as undecided for the tests that follow. Whatever is still undecided at
      // the end becomes TOWARDS, so a chosen suit does not leave this pass without a kind.
      kind = NONE;
      if (TYPH[d][1] == h || LG[h][d] < CIMAX[d] || (LG[h][d] == LG[hp][d] && ENTHQ1 >= ENTPQ1)) kind = CASH;
      if (LG[hp][d] == 1 && top_above_top(h, hp, d) && ENTHQ1 < 2 && kind == NONE && LG[h][d] >= 2 &&
          RPCD[h][d][2] == 0)
        kind = CASH;
      // h's singleton lies under hp's top card and one entry remains, so the lead goes across to
      // reach the HAPSLAG winners, even if CASH was chosen above.
      if (LG[h][d] == 1 && top_above_top(hp, h, d) && ENTPQ1 == 1 && HAPSLAG > 0) kind = TOWARDS;
      if (kind != TOWARDS && PRIORSA_TSTOVER(d)) kind = TOWARDS;
      if (kind == NONE) kind = TOWARDS;
      break;
    }
  // Cash the winners opposite a void first when the entries call for it.
  if (HANDSLAG > 0 && suit > 0 && (ENTRHQ == 0 || (TYPH[suit][1] == 5 && ENTRHQ == 1 && LG[h][suit] == 1))) {
    suit = HANDCOL;
    kind = CASH;
  }
  // Both hands have winners opposite a void. Playing the shared suit would use hp's singleton
  // there, so h's own winners are taken before the lead crosses.
  if (HANDSLAG > 0 && HAPSLAG > 0 && suit > 0 && kind == CASH && suit != HANDCOL && suit != HAPCOL &&
      ENTRPQ == 1 && TYPH[suit][1] == 5 && LG[hp][suit] == 1 && TRICK[suit][5] == 0) {
    suit = HANDCOL;
    kind = CASH;
  }
  // Only hp has winners opposite a void. If they are at least as many as the tricks of the chosen
  // suit, crossing to hp comes before cashing.
  if (HANDSLAG == 0 && HAPSLAG > 0 && suit > 0 && kind == CASH && ENTRPQ == 1 && TYPH[suit][1] == 5 &&
      ENTRHQ == 1 && LG[hp][suit] == 1 && TRICK[suit][5] == 0 && TRICK13[suit] <= HAPSLAG)
    kind = TOWARDS;
  show(15, 360, "pr2:", {suit, kind});
  if (suit == 0)
    for (int d = 1; d <= 4; ++d) {
      if (!(holds(h, d) && TRICK[d][1] > 0 && TYPH[d][1] == hp && TYPT[d][1] == 0)) continue;
      suit = i16(d);
      kind = SNITV[d] > 90 && TRICK[d][2] > 0 && TYPH[d][2] == h ? FINESSE : TOWARDS;
      break;
    }
  if (suit == 0)
    for (int d = 1; d <= 4; ++d) {
      if (!(TRICKLG[d] && TYPH[d][3] == hp && TYPT[d][1] == 0)) continue;
      suit = i16(d);
      kind = TRICK[d][1] > 0 && TYPH[d][1] != hp ? CASH : TOWARDS;
      break;
    }
  show(15, 370, "pr3:", {suit, kind});
  return suit;
}

// The top tricks of the suit allow a finesse in it first (long-card step).
bool tops_allow_finesse(int d) {
  // Fewer than two top tricks leave the finesse open and more than two rule it out. Exactly two
  // allow it only in the four listed holdings.
  if (TRICK[d][1] < 2) return true;
  if (TRICK[d][1] != 2) return false;
  return (ENTPQ1 == 2 && LG[h][d] == 2 && TYPH[d][1] == hp && TYPH[d][2] == h) ||
         (ENTPQ1 > 1 && TYPH[d][1] == h && LG[hp][d] == 1 && TRICK[d][3] > 0 && ENTRHQ > 1 && TYPH[d][2] == hp &&
          TRICK[d][5] == 0) ||
         (ENTRPQ > 1 && TYPH[d][1] == hp && LG[h][d] == 1 && TRICK[d][3] > 0 && TYPH[d][2] == h &&
          TRICK[d][5] == 0) ||
         (ENTHQ1 == 2 && LG[hp][d] == 2 && TYPH[d][1] == 5 && TYPH[d][2] == h);
}

// Long cards: the suit to set up by score, or a finesse in it.
void long_cards(i16& suit, i16& kind, int TOPS, bool& S) {
  int best = 0;
  for (int d = 1; d <= 4; ++d) {
    if (!TRICKLG[d]) continue;
    // A score of -100 bars the suit, because best starts at 0 and must be beaten.
    int score = -100;
    const bool i = TRICK[d][5] == 0 || TOPS < SLWN || (MORE && CTQ == TOPS) || (TRICK[d][5] == 1 && TRICK[d][1] > 0);
    const bool ii = !(TOPS > CTQ && TOPS >= SLWN && TRICK[d][1] == 1 && TRICK[d][2] == 0 && TRICK[d][5] == 0 &&
                      TRICK13[d] + 1 < CIMAX[d]);
    // For example, 2 long tricks and a TYPT figure of 75 give 20 + 7 = 27. With 2 losers the
    // correction below makes that 27 - 10 + 1 = 18.
    if (i && ii) score = 10 * TRICK[d][3] + TYPT[d][3] / 10;
    if (SLAGEN >= SLAIM && TOPS == 0 && TRICK[d][2] == 0) score = 3 * TRICK[d][3];
    if (score > 0 && TRICK[d][5] > 1) score = score - 5 * TRICK[d][5] + 1;
    // A doubtful long suit gives way when another suit has at least two top tricks and exactly one
    // loser.
    if ((TRICK[d][1] < 2 && TYPT[d][3] < 70) || TRICK[d][5] > 1 || TRICK13[d] + TRICK[d][5] < CIMAX[d])
      for (int e = 1; e <= 4; ++e)
        if (e != d && TRICK[e][1] > 1 && TRICK[e][5] == 1) score = -100;
    // Only the choice of the suit waits for a higher score; the drops, the
    // finesse and the new best below look at every long suit in turn.
    if (score > best) {
      suit = i16(d);
      if (TRICK[d][1] == 0) {
        kind = DEVELOP;
      } else {
        kind = TYPH[d][1] == h ? CASH : (TYPH[d][1] == hp || LG[h][d] > LG[hp][d]) ? TOWARDS : CASH;
        if (TYPH[d][1] == 5 && S && kind == CASH && LG[hp][d] == CIMIN[d]) kind = TOWARDS;
        if (TYPH[d][1] == 5 && TRICK[d][5] == 0 && TRICK[d][2] == 0 && LG[h][d] == LG[hp][d] && ENTRHQ == 1 &&
            ENTRPQ > 1)
          kind = TOWARDS;
        if (TYPH[d][1] == 5 && TRICK[d][5] == 0 && TRICK[d][2] > 0) {
          if (TYPH[d][2] == h && LG[hp][d] > 2)
            kind = CASH;
          else if (TYPH[d][2] == hp && LG[h][d] > 2)
            kind = TOWARDS;
        }
        // Ducking keeps the single top trick for a later round. If that trick belongs to h, the
        // lead becomes a plain DEVELOP.
        if (TRICK[d][1] == 1 && TRICK[d][2] + TRICK[d][5] == 0 && CIMIN[d] > 2 && CIWEG[d] > 2) kind = DUCK;
        if (kind == DUCK && TYPH[d][1] == h) kind = DEVELOP;
      }
    }
    if (kind == DEVELOP && CARW - CTQ == 1) suit = 0;
    if (!MORE && CARW - CTQ == 1 && TRICK[d][5] > 0) suit = 0;

    // The last test wants a defender who may hold more cards than there are top tricks. With one
    // top trick and both defenders limited to one card, the top trick already draws the suit and a
    // finesse gains nothing.
    if ((TRICK[d][3] < 2 || ENTRPQ > 0 || ENTPQ1 > 1 || (ENTPQ1 == 1 && TYPT[d][2] != 6)) && TRICK[d][2] > 0 &&
        TYPT[d][2] != 5 && SNITV[d] > 10 && tops_allow_finesse(d) &&
        (TRICK[d][1] < most(lopp, d) || TRICK[d][1] < most(ropp, d))) {
      if (TYPH[d][2] != h && most(ropp, d) > 1)
        suit = 0;
      else if (TYPT[d][2] == 6 && most(lopp, d) < 2)
        suit = 0;
      else
        kind = finesse_kind(d);
      // S starts false for each run and, once set, steers only the long suits that come later in
      // this loop, where it can turn a cash into a lead towards hp.
      if (suit == 0) S = true;
    }
    if (suit > 0) best = score;
  }
}

// Top tricks by score, led from h.
void top_tricks(i16& suit, i16& kind) {
  int best = 0;
  for (int d = 1; d <= 4; ++d) {
    int score = 4 * TRICK[d][1];
    if (score > 0 && (TYPH[d][1] == 5 || TYPH[d][1] == 6)) {
      if (score + TRICK[d][5] > LG[h][d])
        score += low_above_top(h, hp, d) ? 12 : 4;
      else if (score + TRICK[d][5] > LG[hp][d])
        score += low_above_top(hp, h, d) ? 12 : 4;
    }
    // Three top tricks score 12 and fall to -8 here. The bonuses below need a positive score or a
    // suit without losers, so such a suit cannot recover.
    if (CARW - 1 == CTQ && TRICK[d][5] > 0) score -= 20;
    if (LG[h][d] == 1 && TRICK[d][5] == 1 && ENTPQ1 < 2 && TYPH[d][1] == hp && score > 0) score += 12;
    if (score > 0) score += 4 * TRICK[d][2] + 4 * TRICK[d][3];
    if (TRICK[d][5] == 1 && score > 0) score += CARW <= 2 ? -12 : 8;
    // The bonus is 20 without an entry to h and 8 with one; from two entries on there is none.
    if (score > 0 && TYPH[d][1] == h && ENTHQ1 < 2) score += 20 - 12 * ENTHQ1;
    if (score > 0 && (TRICK[d][1] + TRICK[d][5] > CIWEG[d] || (TRICK[d][5] == 0 && CIWEG[d] == TRICK[d][1])))
      score += 8;
    if (ENTRHQ == 1 && LG[hp][d] < TRICK[d][1] && TYPH[d][1] == hp && TRICK[d][5] == 0 && low_above_top(hp, h, d))
      score += 14;
    // Known shape: the one defender holding the suit has exactly the tricks to lose.
    if (KNOWDIV && TRICK[d][5] > 0 && CIWEGGMIN[d] == 0) {
      // o is the defender who is not expected to be void. If lopp is expected void and ropp has 2
      // cards against 2 losers, the suit loses 50 points, provided that rest() finds no other suit
      // to count on.
      const int o = likely(lopp, d) == 0 ? ropp : lopp;
      auto rest = [d, o] {
        for (int e = 1; e <= 4; ++e)
          if (e != d && !(CIWEGGMIN[e] == 0 && (likely(o, e) == 0 || TRICK[e][5] >= CIMAX[e]))) return false;
        return true;
      };
      if (likely(o, d) == TRICK[d][5] && rest()) score -= 50;
    }
    show(320, 10 * d + 65, "honn:", {d, score, ENTHQ1});

    if (!(score > best && holds(h, d))) continue;
    // With two top tricks the finesse counts only if the hand opposite the finessing hand has
    // exactly two cards. A finesse that h cannot start changes neither suit nor best, so a later
    // suit with a lower score can still be chosen.
    const bool finesse_suit = TRICK[d][2] > 0 && holds(hp, d) && SNITV[d] > 10 &&
                              (TRICK[d][1] < 2 || (TRICK[d][1] == 2 && LG[partner(TYPH[d][2])][d] == 2));
    if (!finesse_suit) {
      suit = i16(d);
      best = score;
      if (TYPH[d][1] == h)
        kind = CASH;
      else if (TYPH[d][1] == hp)
        kind = TOWARDS;
      else if (TRICK[d][2] > 0)
        kind = TYPH[d][2] == h ? CASH : TOWARDS;
      else
        kind = LG[h][d] > LG[hp][d] ? TOWARDS : CASH;
      if (PRIORSA_TSTOVER(d)) kind = TOWARDS;
      // This cannot undo the overtaking case just above, which needs two or more cards at hp where
      // this one needs a singleton.
      if (TYPH[d][1] == 5 && LG[hp][d] == 1 && top_above_top(h, hp, d) && ENTHQ1 == 1 &&
          (RPCD[h][d][LG[h][d]] == 0 || COLT[d] - LG[h][d] - 1 <= TRICK[d][1] + TYPT[d][1] - 1))
        kind = CASH;
    } else if (TYPH[d][2] == h && (TYPT[d][2] != 6 || most(lopp, d) > 1)) {
      suit = i16(d);
      best = score;
      kind = finesse_kind(d);
      if (TYPH[d][1] == 6 && SLWN - 1 == CTQ && kind == FINESSE && most(ropp, d) > 0) kind = TOWARDS;
    }
  }
}

// A single top trick is not enough: set up long cards, or take a technique-4 finesse.
void more_than_one_top(i16& suit, i16& kind) {
  if (!(suit > 0 && TRICK[suit][1] == 1 && TRICK[suit][2] == 0 && TRICK[suit][3] == 0 && TRICK[suit][5] == 0 &&
        CTQ < SLWN))
    return;
  // At least two tricks are wanting here, so the suit with the most long tricks replaces the
  // single top. If no suit has any, suit stays 0 and PRIORSA goes on to its finesse step.
  if (SLWN - 1 > CTQ && CIWEGMAX[suit] > 2 && CIWEG[suit] - LG[h][suit] - LG[hp][suit] > 1 && CARW > 4) {
    suit = 0;
    int best = 0;
    for (int d = 1; d <= 4; ++d) {
      if (TRICK[d][3] <= best) continue;
      best = TRICK[d][3];
      suit = i16(d);
      kind = TRICK[d][1] > 1 && TYPH[d][1] == h ? CASH : TOWARDS;
      if (TRICK[d][1] == 1 && TYPH[d][1] == h && TRICK[d][2] > 0 && TYPT[d][2] == 6 && TYPH[d][2] == hp) kind = CASH;
    }
  }
  // Runs whether or not the choice changed above. The highest-numbered suit with a technique 4
  // finesse overrides it.
  for (int d = 1; d <= 4; ++d) {
    if (!(TRICK[d][2] > 0 && TYPT[d][2] == 4)) continue;
    suit = i16(d);
    if (TYPH[d][2] == h)
      kind = FINESSE;
    else
      kind = holds(h, d) && RPCD[h][d][LG[h][d]] < RPCD[hp][d][1] ? TOWARDS : CASH;
  }
}

}  // namespace

// The hand on lead must hold at least one card, as the random step repeats until it finds a suit
// that h holds. The opponents come from BIDHL and BIDHR, not from the arguments, so those must
// already match hand.
void PRIORSA(i16 hand, i16 hap) {
  h = hand;
  hp = hap;
  lopp = BIDHL;
  ropp = BIDHR;
  int TOPS = 0;
  for (int c = 1; c <= 4; ++c)
    if (TRICK[c][5] < 2) TOPS += TRICK[c][1];
  MORE = SAVEILIG();
  bool S = false;
  i16 suit = 0;
  i16 kind = NONE;
  show(15, 395, "entrpq(1):", {ENTRPQ, ENTPQ1});
  show(15, 405, "entrhq(1):", {ENTRHQ, ENTHQ1});

  // The second condition ignores MORE: it lets the cashing phase run when CTQ covers CARW and hp
  // still has an entry.
  if ((CTQ >= SLWN && !MORE) || (CTQ >= CARW && ENTRPQ > 0)) {
    suit = cash_winners(kind);
    if (suit > 0) {
      PRIOR[1] = suit;
      PRIOR[2] = kind;
      return;
    }
  }

  if (!MORE && HANDSLAG > 0 && TRICK[HANDCOL][1] >= CIWEGMAX[HANDCOL]) {
    suit = HANDCOL;
    kind = CASH;
  }
  if (HANDSLAG > 0 && ENTRHQ == 0 && CTQ >= SLWN) {
    suit = HANDCOL;
    kind = CASH;
  }
  if (CTQ > 0 && ENTHQ1 == 0)
    for (int d = 1; d <= 4; ++d) {
      // This pass may replace a HANDCOL choice made above. With no suit chosen yet, a single top
      // trick qualifies only if CIWEGG is at most 2.
      if (!(TRICK[d][1] > 0 && TRICK[d][5] == 0 && TYPH[d][1] == h &&
            (suit > 0 || TRICK[d][1] > 1 || CIWEGG[d] <= 2)))
        continue;
      suit = i16(d);
      kind = CASH;
      // A lone top trick is kept back when every other suit runs from h.
      auto others_run = [d] {
        for (int e = 1; e <= 4; ++e)
          if (e != d && !(TRICK[e][5] < CARW && (CIWEG[e] <= 0 || (TRICK[e][1] > 0 && TYPH[e][1] == h))))
            return false;
        return true;
      };
      // Clearing suit here passes the choice to the finesse search below, which runs because
      // ENTHQ1 is 0 on this path.
      if (TRICK13[d] == 1 && CIWEGMAX[d] > 1 && ENTPQ1 == 0 && others_run()) suit = 0;
    }
  if (suit == 0 && ENTHQ1 == 0) PRIORSA_ZOEKSNIT(suit, kind);
  if (suit == 0 && GT > 0) long_cards(suit, kind, TOPS, S);
  show(15, 380, "pr4:", {suit, kind});
  if (ENTHQ1 == 1 && suit > 0 && kind == CASH && LG[hp][suit] == 1 && TRICK[suit][3] == 1) {
    // n counts other work for h: a longer long suit or a finesse worth more than one trick, each
    // with fewer than two losers. Only zero or not matters, so a suit counted twice does no harm.
    int n = 0;
    for (int d = 1; d <= 4; ++d) {
      if (d == suit) continue;
      if (TRICKLG[d] && LG[h][d] > LG[hp][d] && TRICK[d][5] < 2) ++n;
      if (TRICK[d][2] > 1 && TYPH[d][2] == h && TRICK[d][5] < 2) ++n;
    }
    if (n > 0) PRIORSA_ZOEKSNIT(suit, kind);
  }
  show(90, 350, "pr5:", {suit, kind});
  // Unblock: cash h's short winners first.
  if (suit > 0 && (kind == TOWARDS || kind == FINESSE) && ENTPQ1 < 2)
    for (int d = 1; d <= 4; ++d)
      if (d != suit && holds(h, d) && LG[h][d] < LG[hp][d] && LG[h][d] < TRICK[d][1] && TRICK[d][5] == 0 &&
          RPCD[h][d][LG[h][d]] == 0 && (RPCD[hp][d][LG[h][d] + 1] > 0 || low_above_top(h, hp, d))) {
        // With 2 cards at h, 4 at hp and 3 top tricks, h's two cards go first so that hp can run
        // the rest. The tested slot LG[h] + 1 exists because hp is longer.
        suit = i16(d);
        kind = CASH;
      }
  if (suit == 0 && CT > 0) {
    // The order matters: more_than_one_top judges the suit that top_tricks has just chosen and
    // does nothing if there is none.
    top_tricks(suit, kind);
    more_than_one_top(suit, kind);
  }
  show(90, 360, "pr6:", {suit, kind});
  if (suit == 0 && ST > 0) {
    int best = 0;
    for (int d = 1; d <= 4; ++d)
      if (holds(h, d) && TYPH[d][2] == h && SNITV[d] > 10 && TRICK[d][2] > best &&
          (TYPT[d][2] != 6 || most(lopp, d) > 1)) {
        best = TRICK[d][2];
        suit = i16(d);
        kind = finesse_kind(d);
      }
  }
  show(90, 370, "pr7:", {suit, kind});
  while (suit == 0) {
    const int r = plat_random(327) % 4 + 1;
    if (!holds(h, r)) continue;
    suit = i16(r);
    kind = TRICK[r][1] > 0 && TYPH[r][1] == h && CARW == 2 ? CASH : DEVELOP;
    // A suit with nothing but tricks to lose, while another suit has fewer.
    auto other = [r] {
      for (int u = 1; u <= 4; ++u)
        if (u != r && holds(h, u) && TRICK[u][5] < CARW) return true;
      return false;
    };
    // The draw is refused only if another held suit has fewer than CARW losers. That suit would
    // itself pass this test, so the loop can still end.
    if (LG[h][r] < CARW && TRICK[r][5] == CARW && (most(lopp, r) == 0 || most(ropp, r) == 0) && other()) suit = 0;
  }
  show(90, 380, "pr8:", {suit, kind});
  // The display stops for a key only on this path; a successful cashing phase has already
  // returned.
  if (PGH) CH = u8(plat_readkey());
  PRIOR[1] = suit;
  PRIOR[2] = kind;
}
