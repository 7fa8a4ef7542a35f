#include "game/auction.h"

#include "bidding/doebods.h"
#include "game/probe.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corr.h"
#include "ui/bidscreen.h"

UserCallReader USERCALL;
std::function<void()> CALLBOOKED;

i16 NEXTBIDSTAT(i16 bidstat, i16 bid) {
  if (bidstat >= 1 && bidstat <= 4) return bid == 0 ? i16(bidstat + 1) : i16(11);
  if (bidstat >= 11 && bidstat <= 61 && bidstat % 10 == 1) return i16(bidstat + 10);
  return bidstat;
}

bool legal_call(i16 bid, i16 bidl, i16 bidp, i16 bidr, i16 bidv, i16 ronde) {
  if (bid == 0) return true;
  if (ronde >= 12) return false;
  // The bid to double is the last call, or lies three calls back with partner and the right-hand
  // opponent having passed since.
  if (bid == 1) return bidr > 10 || (bidl > 10 && bidp == 0);
  if (bid == 2) return bidr == 1 || (bidl == 1 && bidp == 0 && bidr == 0);
  const int level = bid / 10, denom = bid % 10;
  return level >= 1 && level <= 7 && denom >= 1 && denom <= 5 && bid > bidv;
}

void AUCTION_RESET() {
  PASS = 0;
  BIDV = 10;
  BIDL = BIDP = BIDR = BIDNUM = BID = 0;
  COL = COLR = COLP = 0;
  FRST = false;
  PAUSETIME = i16((WHAND[1] && WHAND[2] && WHAND[3] && WHAND[4] ? DELAYC : DELAYB) * 100);
  GONOW = false;
  MAINFLAG = false;
  BIDFLAG = true;
  BIDSTAT = 1;
  BIDDISPLAY();
}

// MR after the call: a new highest bid decides for both sides; a double of two hearts or
// higher gives the doubled side game.
static void AUCTION_BOOK() {
  if (BID > BIDV) {
    BIDV = BID;
    COLV = u8(BID % 10);
    HANDV = HAND;
    const bool game = BIDV == 35 || BIDV >= 43;
    MR[HAND] = game;
    MR[HAP] = game;
    MR[BIDHL] = false;
    MR[BIDHR] = false;
  } else if (BID == 1 && BIDV > 22) {
    MR[BIDHL] = true;
    MR[BIDHR] = true;
  }
}

void AUCTION_SETTURN() {
  // The dealer calls first; OHAND 3 and BIDNUM 2 give 4 % 4 + 1 = seat 1.
  HAND = i16((BIDNUM + OHAND - 1) % 4 + 1);
  BIDHL = i16(HAND % 4 + 1);
  HAP = i16(BIDHL % 4 + 1);
  BIDHR = i16(HAP % 4 + 1);
  RONDE = i16(BIDNUM / 4 + 1);
  // Oldest first, since each line saves a value the next one overwrites; BID still holds the
  // previous seat's call.
  BIDL = BIDP;
  BIDP = BIDR;
  BIDR = BID;
  COLL = COLP;
  COLP = COLR;
  COLR = COL;
}

// The call in BID is made: checked, shown, read into every picture and booked. True when
// it ends the auction.
static bool AUCTION_MAKECALL() {
  // An illegal call, or a bid in the last round of the record, becomes a pass.
  if (!legal_call(BID, BIDL, BIDP, BIDR, BIDV, RONDE)) {
    BID = 0;
    COL = 0;
  }
  DISLGPTN(HAND);
  SHOWBOD(BID, COL);
  {
    const DecisionScope pictures(Decision::CallPictures);
    CORRECT(BID);
    CORSGMG();
  }
  if (PGH) DISBIDNA();
  PASS = BID == 0 ? i16(PASS + 1) : i16(0);
  BIDSTAT = NEXTBIDSTAT(BIDSTAT, BID);
  AUCTION_BOOK();
  DISLGPTN(HAND);
  BD[RONDE][INDEXX(HAND)] = BID;
  ++BIDNUM;
  UNMARKWIND(HAND, u8(CO7));
  if (CALLBOOKED) CALLBOOKED();
  return PASS == 4 || (PASS >= 3 && BIDV > 10);
}

// The turn of the next caller, up to the engine's choice.
static void AUCTION_NEXTTURN() {
  AUCTION_SETTURN();
  FILLBIDCARDS(BIDL, BIDP, BIDR, BIDV);
  MARKWIND(HAND, u8(CO14B));
  if (PGH) DISBIDVOOR();
}

static void choose_call() {
  const DecisionScope call(Decision::Call);
  DOEBOD(BID, COL);
}

void AUCTION() {
  AUCTION_RESET();
  for (;;) {
    AUCTION_NEXTTURN();
    choose_call();
    if (WHAND[HAND]) {
      DELAY(PAUSETIME);
    } else {
      const i16 hintbid = BID, hintcol = COL;
      if (USERCALL)
        USERCALL(BID, COL, FRST, MAINFLAG, BIDV, hintbid, hintcol);
      else
        LEESBD(BID, COL, FRST, MAINFLAG, BIDV, hintbid, hintcol);
    }
    if (BID == -1) return;
    if (MAINFLAG) return;
    if (AUCTION_MAKECALL()) break;
  }
  COLV = u8(BIDV % 10);
  BIDFLAG = false;
}

bool AUCTION_SCRIPTED(const std::vector<i16>& calls) {
  AUCTION_RESET();
  for (const i16 call : calls) {
    AUCTION_NEXTTURN();
    choose_call();
    BID = call;
    COL = call > 10 ? u8(call % 10) : u8(0);
    if (!legal_call(BID, BIDL, BIDP, BIDR, BIDV, RONDE)) return false;
    if (AUCTION_MAKECALL()) return false;
  }
  AUCTION_NEXTTURN();
  return true;
}
