// CORRERES: the responder's second call in the sequences it reads itself; every other call
// goes on to CORSENCE. It also caps a passed responder who now bids over an overcall.
#include "bidding/bidtool.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corrlater.h"
#include "inference/corsence.h"

using namespace sence;

namespace {

struct ReresCall {
  i16 p, B;
  int s;
  i16 first;
  int fs;
  i16 open;
  int oc;
  bool jump;
  bool overcall;  // the opener's left-hand opponent bid right after the opening
};

// Part A: a responder who passed and now bids over the overcall is no more than a passed hand.
void passed_responder(i16 v, const ReresCall& c) {
  const i16 p = c.p, hap = HAP;
  if (!(c.B > 10 && c.first == 0 && c.oc != 5 && c.overcall)) return;
  // A no-trump bid has no suit of partner's to raise, so the length test falls away for it.
  const bool noRaise = !is_suit(c.s) || S(v, hap, c.s) < 3;
  bool weak = true;
  if ((c.s == 5 && c.B > 20) || (c.jump && noRaise) || FORCE(v, p, c.B)) {
    if (GP(v, hap) + MP(v, p) < 23) {
      MGPTS[v][p] = MINR(14, 28 - GP(v, hap));
      if (MGPTS[v][p] > 10 && is_suit(c.oc)) STOPS[p][c.oc] = 2;
      weak = false;
    }
  }
  if (weak && (BIDR > 0 || BIDP > 0) && noRaise && !RF[p] && SP(v, hap) < 15 && BIDR != 1 &&
      (BIDL != 1 || BIDP + BIDR > 10))
    MGPTS[v][p] = 10;
}

// Part B: the first sequence that fits the call; false when none does.
bool sequence(i16 v, const ReresCall& c) {
  const i16 p = c.p, hap = HAP;
  const i16 B = c.B, P = BIDP, R = BIDR, V = BIDV;
  const int s = c.s;
  auto pm = [&](int t) { return S(v, hap, t); };
  if (B == 0) {
    if (!(STAYF[p] && P == 22 && R < 10)) return false;
    SGPTS[v][p] = 2;
    CORGUESS(v, p, 2, 4, 4, 5, -1, 4, 8, 26);
    CORGHIGH(v, p, 4, 4, 4);
    return true;
  }
  if (B == 21) {
    if (!((P == 14 || P == 15) && R == 0 && c.first > 12 && pm(1) < 3)) return false;
    CORGUESS(v, p, 1, 5, 5, 6, 6, -1, 10, 23);
    lg(v, p, c.fs, -1, -1, 5);
    if (P == 14) CORLG(v, p, 4, -1, -1, 3);
    return true;
  }
  if (B == 22) {
    if (c.fs == 2 && R == 0) {
      CORGUESS(v, p, 2, 5, 5, -1, -1, -1, 11, 24);
      CORLG(v, p, 1, -1, -1, 3);
      if (V <= 14) CORLG(v, p, 4, -1, -1, 3);
      if (V <= 13) CORLG(v, p, 3, -1, -1, 3);
      return true;
    }
    if (!((P == 14 || P == 15) && R == 0 && c.first > 12 && pm(2) < 3)) return false;
    CORPT(v, p, 6, 7, 10, 23);
    if (c.open == 11) {
      CORLG(v, p, 2, 4, 4, 6);
      lg(v, p, c.fs, 5, 5, 7);
    } else {
      CORLG(v, p, 2, 5, 5, 6);
      lg(v, p, c.fs, -1, -1, 5);
    }
    if (P == 14) CORLG(v, p, 4, -1, -1, 3);
    return true;
  }
  if (B == 23 || B == 24) {
    if (P == V && c.first == 1 && pm(s) < 3 && S(v, BIDHL, s) < 3 && S(v, BIDHR, s) < 3 && S(v, p, s) >= 3) {
      RF[hap] = true;
      CORGUESS(v, p, i16(s), 5, 5, -1, 11, -1, -1, 24);
      return true;
    }
    if (B == 23 && c.first == 14 && (P == 21 || P == 22) && R < 10 && pm(3) == 5) {
      // Preference to the opener's hearts.
      CORGUESS(v, p, 3, 2, 2, 3, 6, 8, 11, 24);
      CORLG(v, p, i16(P % 10), -1, -1, 4);
      if (P == 21) CORLG(v, p, 2, -1, -1, 4);
      return true;
    }
    if (!(STAYF[p] && P == 22 && R < 10)) return false;
    SGPTS[v][p] = 2;
    CORGUESS(v, p, i16(s), 5, 5, 5, -1, 4, 8, 26);
    CORLG(v, p, i16(7 - s), 4, 4, 4);
    return true;
  }
  if (B == 31 || B == 32) {
    if (!(c.first == 1 && c.jump && pm(s) > 2)) return false;
    CORGUESS(v, p, i16(s), MINI(i16(8 - pm(s)), 4), -1, -1, 12, 13, -1, 20);
    RF[hap] = true;
    return true;
  }
  if (B == 33) {
    if (!(c.first == 14 && c.jump && pm(3) < 4 && !FORCE(v, p, 23))) return false;
    CORGUESS(v, p, 3, MINI(i16(8 - pm(3)), 4), -1, -1, 12, 13, -1, 20);
    CORLG(v, p, 4, 5, 5, -1);
    RF[hap] = true;
    MF[p] = true;
    MF[hap] = true;
    return true;
  }
  return false;
}

}  // namespace

void CORRERES(i16 p, i16 bid, bool& handled) {
  handled = false;
  ReresCall c{};
  c.p = p;
  c.B = bid;
  c.s = COL;
  c.first = call_in(RONDE - 1, p);
  c.fs = c.first > 10 ? c.first % 10 : 0;
  c.open = BIDFIRST(HAP);
  c.oc = COLFIRST(BIDHR);
  c.jump = bid - BIDV > 10;
  // The opener's left-hand opponent calls in round 1, or in round 2 from the first column.
  const i16 lhoCall = call_in(INDEXX(BIDHR) == 1 ? 2 : 1, BIDHR);
  c.overcall = lhoCall > 10;
  for (i16 v = 1; v <= 4; ++v) {
    passed_responder(v, c);
    if (sequence(v, c)) handled = true;
    GMAKE(v, p);
  }
}
