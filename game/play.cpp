/*
 * Drives one deal from the opening lead to its result, over shared globals. PLAY copies the hands,
 * finds declarer and dummy, and then runs up to thirteen tricks, with one_card handling each turn:
 * an engine proposes a card, the user or a delay settles it, and the winner so far and the hand
 * pictures are updated. Cards played leave CD and LG, so each way out goes through end_of_play or
 * abandon, which put back the hands, HIDEF and declarer's WHAND entry. Only end_of_play scores;
 * abandon sets MAINFLAG instead.
 */
#include "game/play.h"

#include "game/probe.h"
#include "game/scores.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/cor3.h"
#include "play/choosbd.h"
#include "play/descplan.h"
#include "play/lead.h"
#include "play/plan.h"
#include "play/plan1.h"
#include "play/plansa.h"
#include "ui/bidscreen.h"
#include "ui/diag.h"
#include "ui/playscreen.h"

i16 SLDONE = 0;
PlayUser PLAYUSER;

// HIDEF as it was when the play began: the claim dialog may turn the hands up.
static bool hidef_copy = true;

// The range test comes first because col and num may come from an engine or from outside, and col
// indexes the hand arrays. With COLASK 0 the hand is on lead and any card it holds will do.
bool LEGALCARD(i16 h, u8 col, i16 num) {
  if (col < 1 || col > 4 || num < 1 || num > 13) return false;
  bool held = false;
  for (i16 k = 1; k <= LG[h][col]; ++k) held = held || CD[h][col][k] == num;
  if (!held) return false;
  return COLASK == 0 || col == COLASK || LG[h][COLASK] == 0;
}

// Suits are held high to low, so the entry at index LG is the lowest card. The hand must not be
// empty. SORTLG overwrites the shared LGS, and equal lengths go to the higher suit.
void SAFECARD(i16 h, u8& col, i16& num) {
  if (COLASK != 0 && LG[h][COLASK] > 0) {
    col = COLASK;
  } else {
    SORTLG(h);
    col = u8(LGS[1][1]);
  }
  num = CD[h][col][LG[h][col]];
}

void PLAY_INITSPEL() {
  fill_all(PCARDS, false);
  SLAGEN = 0;
  SLLOS = 0;
  // Tricks needed for the contract: BIDV 43 gives 4 + 6 = 10.
  SLAIM = i16(BIDV / 10 + 6);
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) {
      for (i16 k = 1; k <= LG[h][s]; ++k) CD2[h][s][k] = CD[h][s][k];
      LG2[h][s] = LG[h][s];
    }
}

// Declarer is whoever of the winning side first bid the final denomination, not always the last
// bidder. If North opens 1 heart and South ends in 4 hearts, North becomes leader and South dum.
void PLAY_LEADUM(i16& leader, i16& dum) {
  // The contract's own bid is in the record, so the scan always finds a bid;
  // HANDV stands in should the record not hold it.
  leader = HANDV;
  bool found = false;
  for (i16 r = 1; r <= 12 && !found; ++r)
    for (i16 c = 1; c <= 4 && !found; ++c) {
      const i16 b = BD[r][c];
      const i16 h = BIDINDEX(c);
      if (b > 10 && b % 10 == COLV && (h == HANDV || h == partner(HANDV))) {
        leader = h;
        found = true;
      }
    }
  dum = i16(partner(leader));
}

// Needs SLAGEN final and LEADER set. With BIDV 43 and 9 tricks, over is 9 - 6 - 4 = -1. In a teams
// match the first table only stores its score from North-South's side; the second turns the
// difference into IMPs, so a positive one credits MPSCO1.
void PLAY_PLAYEND() {
  const i16 over = i16(SLAGEN - 6 - BIDV / 10);
  const i16 score = SCORE(BIDV, over, KHAND[LEADER], DBF, RDF);
  SHOWRESULT(over, score);
  SHOWTRICKS(SLDONE);
  if (!MPLAY) return;
  const i16 ns = (LEADER == NORTH || LEADER == SOUTH) ? score : i16(-score);
  if (MPFIRST) {
    MPSCO = ns;
    MRESULT = over;
  } else {
    const i16 imps = IMPSCORE(i16(MPSCO - ns));
    if (imps > 0)
      MPSCO1 = i16(MPSCO1 + imps);
    else
      MPSCO2 = i16(MPSCO2 - imps);
    DIFFBOX(i16(MPSCO - ns), imps);
    VIERBOX(15, i16(GETMZ * 15 / 96));
  }
}

void PLAY_ENDSPEL() {
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) {
      LG[h][s] = LG2[h][s];
      for (i16 k = 1; k <= LG[h][s]; ++k) CD[h][s][k] = CD2[h][s][k];
    }
}

static void abandon() {
  PLAY_ENDSPEL();
  HIDEF = hidef_copy;
  WHAND[LEADER] = WHANDL;
  MAINFLAG = true;
}

// The score comes first, then the full hands are put back, so that DISPLAYALLHAND shows all
// thirteen cards of each, face up. HIDEF regains its old value only after that drawing.
static void end_of_play() {
  PLAY_PLAYEND();
  HIDEF = false;
  PLAY_ENDSPEL();
  FILLBOX(2, i16(TABLEY1), 130, i16(TABLEY1 + TABLESIZEY), COBK);
  FILLBOX(290, i16(TABLEY1), 418, i16(TABLEY1 + TABLESIZEY), COBK);
  FILLBOX(154, i16(TABLEY1 - 5 * CARDY), 323, i16(TABLEY1 - 4), COBK);
  FILLBOX(154, i16(TABLEY1 + TABLESIZEY + 4), 323, i16(TABLEY1 + TABLESIZEY + 5 * CARDY), COBK);
  DISPLAYALLHAND();
  HIDEF = hidef_copy;
  WHAND[LEADER] = WHANDL;
}

static bool claim_accepted() {
  if (!PLAYUSER.claim) return CLAIMHANDLE();
  // The answer without the dialog: the dialog's own booking of the tricks left.
  if (!PLAYUSER.claim()) return false;
  SLAGEN = i16(SLAGEN + CART[DUM]);
  SHOWPLAYTRICKS(13, SLAGEN);
  return true;
}

// The engine's card is kept aside because COL and NUM are handed over to be changed. If the user
// answers with GONOW instead of a card, the engine's card is played.
static void user_card() {
  const i16 hintcol = COL, hintnum = NUM;
  if (PLAYUSER.card)
    PLAYUSER.card(NUM, COL, HAND, COLASK, hintcol, hintnum, GONOW, MAINFLAG);
  else
    LEESCD(NUM, COL, HAND, COLASK, hintcol, hintnum, GONOW, MAINFLAG);
  if (GONOW && !MAINFLAG) {
    COL = u8(hintcol);
    NUM = hintnum;
  }
}

enum class CardEnd { Next, Claimed, Abandoned };

static void make_plan() {
  const DecisionScope plan(Decision::Plan);
  MAKEPLAN();
}

static CardEnd one_card(i16 p) {
  // Seat of the p-th player, clockwise from the trick's leader: TRL 4 and p 2 give 4 % 4 + 1 = 1,
  // North after West.
  const i16 h = i16((TRL + p - 2) % 4 + 1);
  if (GONOW) PAUSETIME = i16(DELAYC * 100);
  HAND = h;
  BIDHL = i16(h % 4 + 1);
  HAP = i16(BIDHL % 4 + 1);
  BIDHR = i16(HAP % 4 + 1);
  SORTLG(HAND);
  MARKWIND(HAND, u8(CO14B));
  const bool declaring = HAND == LEADER || HAND == DUM;
  {
    const DecisionScope choice(Decision::Card);
    if (declaring) {
      if (p == 1) {
        if (COLV < 5)
          MAKEPRIOR(HAND, HAP);
        else
          PRIORSA(HAND, HAP);
      }
      // Declarer's side has its first turn at p 1 or 2, so a claim is considered at most once a
      // trick.
      if (p <= 2 && CLAIMTEST(HAND)) {
        if (claim_accepted()) {
          // The trick under way does not count as completed, even if a card has been led to it.
          SLDONE = i16(SLRONDE - 1);
          DELTABCARDS(u8(CO7));
          UNMARKWIND(HAND, u8(CO7));
          return CardEnd::Claimed;
        }
        if (WHAND[LEADER]) HIDEF = false;
      }
      CHOOSLEAD(p, COL, NUM);
    } else {
      CHOOSBH(p, COL, NUM);
    }
    // An engine card that HAND may not play would take a card out of a hand
    // that lacks it: a legal card stands in.
    if (!LEGALCARD(HAND, COL, NUM)) SAFECARD(HAND, COL, NUM);
  }
  if (PLAYUSER.proposal) PLAYUSER.proposal(HAND, COL, NUM);

  // Nobody is asked when the card is forced or a computer hand plays. Dummy follows declarer's
  // WHAND entry, not its own. The p > 1 test also keeps COLASK 0 from being used as an index.
  if (SLRONDE == 13 || GONOW || (declaring && WHAND[LEADER]) || (!declaring && WHAND[HAND]) ||
      (p > 1 && LG[HAND][COLASK] == 1 && AUTOSING)) {
    DELAY(PAUSETIME);
  } else {
    user_card();
    // A card from outside that HAND may not play ends the deal unplayed
    // rather than take a card from a hand that lacks it.
    if (!MAINFLAG && !LEGALCARD(HAND, COL, NUM)) MAINFLAG = true;
    if (MAINFLAG) return CardEnd::Abandoned;
  }

  // The opening lead is left to the block below, which first makes dummy's hand exact.
  if (p == 1 && COLV == 5 && SLRONDE > 1 && !declaring && COLT[COL] > 11) {
    const DecisionScope pictures(Decision::CardPictures);
    PLAY_CORSASTARTLG(HAP, HAND, COL, NUM);
  }
  if (p == 1) {
    COLASK = COL;
    TRV = TRL;
    COLH = COL;
    NUMH = NUM;
  }
  SHOWTABCARD(HAND, NUM, COL);
  UNMARKWIND(HAND, u8(CO7));
  if (p == 1 && SLRONDE == 1) {
    {
      const DecisionScope pictures(Decision::CardPictures);
      PLAY_CORDUM(DUM);
      if (COLV == 5) {
        PLAY_CORSASTARTLG(LEADER, HAND, COL, NUM);
        PLAY_CORSASTARTLG(HAP, HAND, COL, NUM);
      }
    }
    DISLGPTN(HAND);
    if (HIDEF && WHAND[DUM]) DISPLAYDUM(DUM);
    make_plan();
    DISMAKE();
  }
  CDRONDE[SLRONDE][p] = CDPAIR{COL, NUM};
  PCARDS[COL][NUM] = true;
  {
    const DecisionScope pictures(Decision::CardPictures);
    PLAY_COR3LG(HAND, COL, NUM);
    PLAY_COR3PTN(HAND, COL, NUM);
    // A defender in last seat, with partner not winning and no ruff so far, would have won with
    // any trump, so a discard here is read as having none.
    if (p == 4 && COLV < 5 && !declaring && COL != COLASK && COL != COLV && COLASK != COLV && TRV != HAP &&
        COLH == COLASK)
      PLAY_COR3NONTRUMP(HAND);
  }
  DISLGPTN(HAND == DUM ? LEADER : HAND);
  // A card wins by beating the best card in its own suit, or as the first trump on a plain suit.
  // With hearts as trumps, the two of hearts (3, 1) beats the ace of clubs (1, 13). At no trump
  // COLV is 5, which no card's suit equals.
  if ((COL == COLH && NUM > NUMH) || (COL == COLV && COLH != COLV)) {
    TRV = HAND;
    COLH = COL;
    NUMH = NUM;
  }
  return CardEnd::Next;
}

// The prompt after a trick; returns the key that answered it in CH.
static void trick_prompt() {
  // Keys typed earlier are read off first, so they cannot answer the prompt. Under GONOW no new
  // key is awaited, and the last one read off stays in CH for PLAY to test.
  PROMPTBAR(100, 342, 106, SLRONDE < 13 ? "Druk toets voor volgende slag" : "Druk toets om verder te gaan");
  if (PLAYUSER.trick_key) {
    CH = PLAYUSER.trick_key();
    if (GONOW) DELAY(PAUSETIME);
  } else {
    while (KEYPRESSED()) CH = GETKEY();
    i16 x = 0, y = 0;
    while (MOUSEPRESSED(0, x, y)) {
    }
    if (GONOW)
      DELAY(PAUSETIME);
    else
      WAITKEY(CH);
  }
}

void PLAY() {
  PLAY_INITSPEL();
  PLAY_LEADUM(LEADER, DUM);
  // Both values are saved before the next lines and the claim dialog can change them. When the
  // user holds dummy opposite a computer declarer, DUMPLAY hands declarer's cards to the user too.
  WHANDL = WHAND[LEADER];
  hidef_copy = HIDEF;
  if (DUMPLAY && WHAND[LEADER] && !WHAND[DUM]) WHAND[LEADER] = false;
  PLAYDISPLAY();
  const bool all_computer = WHAND[1] && WHAND[2] && WHAND[3] && WHAND[4];
  PAUSETIME = i16((all_computer ? DELAYC : DELAYA) * 100);
  PRIOR[1] = 0;
  PRIOR[2] = 0;
  SNITV.fill(0);
  TRL = TRV = i16(LEADER % 4 + 1);

  for (SLRONDE = 1; SLRONDE <= 13; ++SLRONDE) {
    make_plan();
    DISMAKE();
    // HAND becomes the first player of declarer's side in this trick, and HAP its partner: a lead
    // by East (2) gives HAND 3 and HAP 1.
    if (TRL == LEADER || TRL == DUM) {
      HAND = TRL;
      HAP = i16((TRL + 1) % 4 + 1);
    } else {
      HAND = i16(TRL % 4 + 1);
      HAP = i16((TRL + 2) % 4 + 1);
    }
    if (PGH) CLEARPLANPANEL();
    {
      const DecisionScope plan(Decision::Plan);
      DESCRIBE();
    }
    // Must be cleared before each trick, or the leader would be held to the previous trick's suit.
    COLASK = 0;
    for (i16 p = 1; p <= 4; ++p) {
      const CardEnd e = one_card(p);
      if (e == CardEnd::Claimed) {
        end_of_play();
        return;
      }
      if (e == CardEnd::Abandoned) {
        abandon();
        return;
      }
    }
    if (PRIOR[2] == 5) {
      const DecisionScope plan(Decision::Plan);
      CORSNITV(TRV, COL, COLH, NUMH);
    }
    // Slot 5 holds the winning seat in COL, not a suit.
    CDRONDE[SLRONDE][5].COL = TRV;
    if (TRV == LEADER || TRV == DUM)
      SLAGEN = i16(SLAGEN + 1);
    else
      SLLOS = i16(SLLOS + 1);
    TRL = TRV;
    SHOWPLAYTRICKS(SLRONDE, SLAGEN);
    trick_prompt();
    if (CH == 7 || CH == '<') GONOW = true;
    // After the thirteenth trick this key is ignored and the deal is scored.
    if (CH == 'D' && SLRONDE < 13) {
      abandon();
      return;
    }
    ERASEPROMPT(100, 342);
    DELTABCARDS(u8(CO7));
  }
  // The loop leaves SLRONDE at 14.
  SLRONDE = 13;
  SLDONE = 13;
  end_of_play();
}
