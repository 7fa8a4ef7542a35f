/*
 * Answers questions about the auction for the bidding engine: what a seat has called, whether a
 * suit is stopped or fitted, and whether a call is an ace ask, a reverse, a cue bid, a take-out
 * double or forcing. Calls are coded as level times ten plus denomination, with 0, 1 and 2 for
 * pass, double and redouble. The tests read shared globals such as BIDV, BIDP, BIDR and RONDE,
 * which must describe the turn of the seat about to call. FORCE builds on TSTDBLF and REVERSE, and
 * CUETEST builds on FORCE. Most only read this state, but FITPAR writes FIT and VIERTEST moves the
 * global I.
 */
#include "bidding/bidtool.h"

#include "game/tools.h"
#include "game/vars.h"

namespace {

constexpr int LAST_ROUND = 12;  // rows of BD

bool is_suit(int s) { return s >= 1 && s <= 4; }

// Denomination of a call: 0 for pass, double and redouble.
int den(int code) { return code > 10 ? code % 10 : 0; }

// More than one level above the standing bid: over 2C (21), 3C (31) differs by 10 and is no jump,
// while 3D (32) differs by 11 and is one.
bool is_jump(int bid) { return bid - BIDV > 10; }

bool is_opener(i16 h) { return STATUS[h] >= 2 && STATUS[h] <= 9; }

// The call of a seat in round r; a round the record cannot hold reads as no call.
i16 call_in(int r, i16 seat) {
  if (r < 1 || r > LAST_ROUND) return 0;
  return BD[r][INDEXX(seat)];
}

// Last round in which h has called: the call now being chosen is not in BD yet.
int last_round_of(i16 h) {
  // BIDNUM % 4 + 1 is the column about to call. With BIDNUM = 5 that is column 2, so only column 1
  // has called in this round and the others are read up to the round before.
  int last = INDEXX(h) < (BIDNUM % 4) + 1 ? RONDE : RONDE - 1;
  return last > LAST_ROUND ? LAST_ROUND : last;
}

}  // namespace

// Doubles and redoubles count here, unlike in COLFIRST: a seat that doubled and later bid 2H gives
// 1 here and 3 there.
i16 BIDFIRST(i16 h) {
  const int c = INDEXX(h);
  const int last = last_round_of(h);
  for (int r = 1; r <= last; ++r)
    if (BD[r][c] > 0) return BD[r][c];
  return 0;
}

u8 COLFIRST(i16 h) {
  const int c = INDEXX(h);
  const int last = last_round_of(h);
  for (int r = 1; r <= last; ++r)
    if (BD[r][c] > 10) return u8(BD[r][c] % 10);
  return 0;
}

// Lifts a bid to the lowest level that beats BIDV in the same denomination: 12 over 23 becomes 22,
// then 32. Pass, double and redouble stay as they are.
void VOLDBID(i16& bid) {
  if (bid > 10)
    while (bid <= BIDV) bid = i16(bid + 10);
}

// The top card of a void is stale and never read.
i16 COUNTAZEN(i16 h, u8 trump) {
  i16 n = 0;
  for (int s = 1; s <= 4; ++s)
    if (LG[h][s] >= 1 && CD[h][s][1] == 13) ++n;
  // The trump king counts like an ace. Cards lie from high to low, so it is either on top or
  // second below the ace; ace and king of trumps together give 2. In no-trump only aces count.
  if (is_suit(trump) && LG[h][trump] > 0 &&
      (CD[h][trump][1] == 12 || (LG[h][trump] >= 2 && CD[h][trump][2] == 12)))
    ++n;
  return n;
}

// Answers -1 for a void, 0 for no stopper, and 1 or 2 for a weaker or stronger holding. A
// singleton needs the ace, a doubleton the ace or king.
i16 STOPTEST(i16 h, u8 suit) {
  if (!is_suit(suit)) return 0;
  const int n = LG[h][suit];
  const auto& c = CD[h][suit];
  const real los = LOOS[h][suit];
  switch (n) {
    case 0:
      return -1;
    case 1:
      return c[1] == 13 ? 1 : 0;
    case 2:
      return c[1] >= 12 ? 1 : 0;
    case 3:
      if (los < 4) return 2;
      // With three cards, an ace or king on top or a second card of at least the jack is enough
      // when the loser figure is not.
      return (los < 6.5 || c[1] >= 12 || c[2] >= 10) ? 1 : 0;
    case 4:
      if (los < 6) return 2;
      // With four small cards the suit still counts while the two opponents have shown fewer than
      // eight cards in it between them.
      return (SGLG[h][BIDHR][suit] + SGLG[h][BIDHL][suit] < 8 || c[1] >= 11) ? 1 : 0;
    default:
      return n <= 9 ? 2 : 0;
  }
}

void FITPAR() {
  for (int s = 1; s <= 4; ++s) {
    const int n = LG[HAP][s] + SGLG[HAP][HAND][s];
    // The code is ten times the cards above six, plus the suit: eight spades give 24, seven hearts
    // 13. Length therefore outranks suit, and a higher value already in FIT stays.
    if (n >= 7 && 10 * (n - 6) + s > FIT[HAP]) FIT[HAP] = i16(10 * (n - 6) + s);
  }
  // Spades win a tie at eight cards; this turns it to hearts when HAP holds exactly four hearts
  // but not four spades.
  if (FIT[HAP] == 24 && LG[HAP][3] == 4 && LG[HAP][4] != 4 && LG[HAP][3] + SGLG[HAP][HAND][3] == 8)
    FIT[HAP] = 23;
}

bool AZENTEST(i16 v, i16 h, i16 bid, u8& suit) {
  suit = 0;
  // Only 4NT can ask, and not when partner's last denomination was no-trump or partner passed.
  if (!(bid == 45 && COLP != 5 && BIDP > 0)) return false;
  // The suit is sought in order: an agreed fit, then partner's last suit if four cards are shown,
  // then a suit with eight cards between the hands.
  if (GFIT[v][h] > 20) {
    suit = u8(GFIT[v][h] % 10);
    return true;
  }
  if (!is_suit(COLP)) return false;
  if (SGLG[v][HAP][COLP] > 3) {
    suit = COLP;
    return true;
  }
  bool ask = false;
  for (int j = 1; j <= 4; ++j) {
    if (SGLG[v][HAP][j] > 3 && MGLG[v][h][j] + SGLG[v][HAP][j] > 7) {
      ask = true;
      // Later suits overwrite earlier ones, so the highest that qualifies is answered.
      suit = u8(j);
    }
  }
  return ask;
}

// A chain of vetoes: a single failed condition answers false. The basic case is a second suit
// ranking above the first, such as 1D followed by 2H, where f is 2 and s is 3.
bool REVERSE(i16 v, i16 h, i16 bid) {
  const int c = INDEXX(h);
  const int f = COLFIRST(h);
  const int s = bid % 10;
  if (!(!MF[h] && bid >= 15 && RONDE > 1 && is_suit(s))) return false;
  if (!(f != 0 && s > f)) return false;
  if (!(GFIT[v][h] <= 20 && !STAYF[h])) return false;
  if (!(SGLG[v][h][f] >= 3)) return false;
  const int earlier = RONDE - 1 > LAST_ROUND ? LAST_ROUND : RONDE - 1;
  for (int k = 1; k <= earlier; ++k) {
    const int call = BD[k][c];
    if (!(call == 0 || call % 10 == s || call % 10 == f)) return false;
    if (call % 10 == 5) return false;
  }
  const int prev = call_in(RONDE - 1, h);
  // Repeating the suit of the round before shows nothing new, so it is no reverse.
  if (prev % 10 == s) return false;
  if (!(SGLG[v][HAP][s] < 3)) return false;
  if ((BIDP == 21 || BIDP == 22) && f == COLP) return false;
  if (is_jump(bid) && bid > 35) return false;
  if (BIDSTAT == 41 && !(prev < 15 && BIDP <= 25)) return false;
  if (BIDL == 1 && BIDP == 0 && BIDR == 0 && (prev == 0 || prev == BIDV)) return false;
  return true;
}

bool TSTDBLF(i16 v, i16 h) {
  // The rules below can only clear this flag, so their order does not affect the answer.
  const i16 p = i16(partner(h));
  bool take_out = BIDV < 44;
  // 1: a suit contract one of us has length in, or partner's no-trump bid.
  if ((BIDV < 44 && is_suit(COLV) && (SGLG[v][h][COLV] > 2 || SGLG[v][p][COLV] > 2)) || BIDP == 15 ||
      BIDP == 25 || BIDP == 35)
    take_out = false;
  // 2: a pass over the opening, the opened suit still standing, our side silent.
  if (STATUS[h] == 10) {
    const int opening = BIDFIRST(BIDHR);
    // A difference divisible by ten means the same denomination at any level, as with 14 and 24.
    if (opening < 15 && (BIDV - opening) % 10 == 0 && BIDFIRST(h) == 0 && BIDFIRST(p) == 0 &&
        !(BIDV <= 25 && BIDL == BIDV && RONDE <= 2))
      take_out = false;
  }
  if (BIDV < 44 && COLV == 5 && BIDFIRST(p) > 0) take_out = false;
  if (BIDV == 35 || (RONDE > 2 && BIDV > 34)) take_out = false;
  if (GFIT[v][h] > 22) take_out = false;
  if (BIDFIRST(p) > 0 && BIDFIRST(BIDHR) > 0 && BIDFIRST(BIDHL) > 0 && GFIT[v][BIDHL] < 20 &&
      GFIT[v][BIDHR] < 20 && BIDV > 14)
    take_out = false;
  if (BIDV > 14 && RONDE > 1 && COLFIRST(h) > 0 && COLFIRST(p) > 0) take_out = false;
  if (STATUS[h] == 15 && BIDR == 15) take_out = false;
  return take_out;
}

bool VIERTEST(i16 v, i16 h, i16 bid) {
  const int s = bid % 10;
  if (!(bid >= 20 && bid <= 34 && BIDFIRST(BIDHL) + BIDFIRST(BIDHR) == 0 && s != 5 && is_suit(s) &&
        !is_jump(bid) && SGLG[v][h][s] <= 2 && SGLG[v][HAP][s] <= 2))
    return false;
  // Each of the other three suits must have been shown with at least three cards by one of the two
  // hands. The loop counter is the global I, so its value changes for the caller.
  for (I = 1; I <= 4; ++I)
    if (I != s && !(SGLG[v][h][I] >= 3 || SGLG[v][HAP][I] >= 3)) return false;
  return true;
}

bool CUETEST(i16 v, i16 h, i16 bid, u8& suit) {
  // Stays 0 unless the call first qualifies as a cue bid. The later refusals can answer false with
  // a suit already filled in, so read it only after true.
  suit = 0;
  const int s = bid % 10;
  const int g = GFIT[v][h];
  bool cue = false;
  if (CUEF[h] && is_suit(s) && s != g % 10) cue = true;
  if (bid > 40 && !AZENF[h] && is_suit(s) && BIDP > 10 &&
      ((g > 20 && s != g % 10) ||
       (g < 20 && SGLG[v][h][s] < 3 && SGLG[v][HAP][s] < 4 &&
        (is_jump(bid) || (STAYF[h] && BIDFIRST(h) == 31 && BIDP != 32)) && BIDP != 15 && BIDP != 25)))
    cue = true;
  // A jump to 4C, 4D or 4H where the same suit one level lower would already force, as 42 when 32
  // is forcing, so the extra level must mean something else.
  if ((bid == 41 || bid == 42 || bid == 43) && is_jump(bid) && BIDP > 0 && FORCE(v, h, i16(bid - 10)) &&
      SGLG[v][HAP][s] <= 3)
    cue = true;
  if ((bid == 42 || bid == 43 || bid == 44) && is_opener(h) && BIDFIRST(h) == 15 && (BIDP == 41 || BIDP == 42) &&
      is_suit(COLP) && SGLG[v][HAP][COLP] > 4 && SGLG[v][HAP][s] < 3)
    cue = true;
  // These two exceptions clear the flag, so they must follow the rules that set it.
  if ((bid == 43 || bid == 44) && g % 10 < 3 && BIDP % 10 == s && SGLG[v][HAP][s] > 2 && !CUEF[h]) cue = false;
  if ((bid == 43 || bid == 44) && STATUS[h] == 21 && (BIDP == 31 || BIDP == 32) && BIDP - BIDFIRST(h) == 10 &&
      bid - BIDFIRST(HAP) == 30)
    cue = false;
  if (!cue) return false;

  int agreed;
  if (g > 20) {
    agreed = g % 10;
  } else if (is_suit(COLP) && SGLG[v][HAP][COLP] > 3) {
    agreed = COLP;
  } else {
    // Without a known fit, partner's shown length counts double; the strict comparison lets the
    // lower suit win a tie.
    agreed = 1;
    for (int j = 2; j <= 4; ++j)
      if (2 * SGLG[v][HAP][j] + SGLG[v][h][j] > 2 * SGLG[v][HAP][agreed] + SGLG[v][h][agreed]) agreed = j;
  }
  suit = u8(agreed);
  if (s == agreed) return false;
  // Clubs can win just by being the starting value, so they are refused when neither hand has
  // shown three.
  if (agreed == 1 && SGLG[v][HAP][1] <= 2 && SGLG[v][h][1] <= 2) return false;
  // Nothing above six of the agreed suit counts: with spades the limit is 64, so 71 is refused.
  if (bid > 60 + agreed) return false;
  return true;
}

bool FORCE(i16 v, i16 h, i16 bid) {
  if (bid == 1) return TSTDBLF(v, h);
  // While MF stands, calls below these limits force whatever the suit. A pass counts only when the
  // right-hand neighbour has made a call other than pass.
  if (MF[h] && ((!MR[h] && bid != 35 && bid < 43) || (MR[h] && 10 < bid && bid < 35))) return bid > 0 || BIDR > 0;
  const int s = bid % 10;
  if (!(bid > 10 && is_suit(s))) return false;

  const i16 b1 = BIDFIRST(h);
  const int f = COLFIRST(h);
  const int g = GFIT[v][h];
  const bool jump = is_jump(bid);
  // The lettered rules run in order and each may overwrite the result, so the last one that
  // applies decides. Moving a rule can change the answer.
  bool force = false;

  // B: a new suit at the three level or higher
  if (bid > 30 && SGLG[v][h][s] < 3 &&
      (SGLG[v][HAP][s] < 3 || (STATUS[h] == 2 && SGLG[v][HAP][s] == 3 && BIDP == 25)) &&
      (SGPTS[v][BIDHR] + SGPTS[v][BIDHL] < 18 || RF[h]) && (RONDE < 3 || BIDR > 0 || BIDP > 0) &&
      !((bid == 43 || bid == 44 || bid == 51 || bid == 52) && (BIDP == 15 || BIDP == 25) && f == 0)) {
    // A new suit at this level forces by default; the tests below take out exceptions, and one
    // puts the force back.
    force = true;
    if (RONDE > 1 && call_in(RONDE - 1, h) == 0 && call_in(RONDE - 1, HAP) > 10 && call_in(RONDE - 1, BIDHR) == 0)
      force = false;
    if (RONDE == 2 && BIDP == 15 && STATUS[HAP] == 2 && call_in(1, HAP) == 15) force = true;
    if (STATUS[h] == 11 && BIDP == 0 && SGLG[v][BIDHL][s] < 4 && SGLG[v][BIDHR][s] < 4) force = false;
    if (RONDE == 2 && OPHAND == HAP && b1 == 0 && den(call_in(1, BIDHR)) == COLV && bid - BIDV < 10 && COLV != 5 &&
        bid < 35 && (HANDV == BIDHR || HANDV == BIDHL))
      force = false;
  }
  // C
  if (jump && b1 > 10 && is_suit(f) && bid < 43 && SGLG[v][h][s] < 3 && SGLG[v][HAP][s] < 3) force = true;
  // D
  if (BIDV == BIDP && COLV == 5 && DBF && bid < 35 && bid - BIDV < 10 && !REVERSE(v, h, bid)) force = false;
  // E
  if ((g == 21 || g == 22 || g == 31 || g == 32) && (bid == 23 || bid == 24 || bid == 33 || bid == 34) &&
      SGLG[v][HAP][s] < 3 && (g - COLV) % 10 == 0 && HANDV == HAP && !DBF && !RDF)
    force = true;
  // F
  if (RONDE > 1 && call_in(RONDE - 1, h) == 1 && is_opener(HAP) && SGLG[v][HAP][s] < 3 && bid < 43 &&
      SGPTS[v][BIDHR] + SGPTS[v][BIDHL] < 22 && ((BIDP > 10 && BIDR == 0) || jump))
    force = true;
  // G
  if (RONDE > 1 && b1 == 0 && BIDFIRST(HAP) == 0 && bid > 10 && bid - BIDV < 10 && s <= 3 &&
      SGLG[v][BIDHR][s] < 4 && SGLG[v][BIDHL][s] < 4)
    force = false;
  // H
  if (STATUS[HAP] == 2 && BIDFIRST(HAP) == 15 && MGPTS[v][h] + SGPTS[v][h] < 9 && BIDP != BIDV && b1 == 0 &&
      bid - BIDV < 10 && SGLG[v][BIDHL][s] < 4 && SGLG[v][BIDHR][s] < 4)
    force = false;
  // I
  if (g > 20 && (g % 10 == 3 || g % 10 == 4) && s != g % 10) force = true;
  // J
  if (STATUS[h] == 0 && STATUS[HAP] == 11 && SGLG[v][HAP][s] < 3) force = true;
  // K
  if (bid < 15 && (BIDP != 1 || BIDR > 0)) force = true;
  // L
  if ((STATUS[h] == 20 || STATUS[h] == 22) && (bid == 33 || bid == 34) && jump && SGLG[v][HAP][s] > 4 &&
      SGLG[v][h][s] < 2)
    force = true;
  // M, M2
  if ((bid == 41 || bid == 42) && BIDR < 10 && BIDP > 10 && bid - 10 != BIDP &&
      (BIDP == 35 || s != g % 10 || g < 21 || bid - BIDP > 10)) {
    force = true;
    // Takes back the force just set when the right-hand neighbour doubled, the bid is less than
    // ten above partner's, and one hand has shown four cards in the suit.
    if (BIDR == 1 && bid - BIDP < 10 && g < 20 && MAXI(SGLG[v][h][s], SGLG[v][HAP][s]) > 3) force = false;
  }
  // N, else O
  if (REVERSE(v, h, bid) && bid < 30 && SGPTS[v][HAP] + MGPTS[v][h] > 24) {
    force = true;
  } else if (BIDP != BIDV && bid - BIDV < 10 && SGLG[v][HAP][s] >= 3 && bid < 35) {
    // Without a strong enough reverse, a simple bid below 3NT in a suit partner has shown is a
    // plain raise and cancels earlier rules.
    force = false;
  }
  // P
  if (BIDP == 15 && s != f && 25 < bid && bid < 35 && bid - BIDR > 10) force = true;
  // Q
  if (BIDP == 23 && bid == 24 && b1 == 22 && SGLG[v][h][2] < 2) force = true;
  // S
  if (BIDP == 1 && bid - BIDV > 20 && (bid == 32 || bid == 33 || bid == 34)) force = true;
  // T
  if (is_opener(h) && RONDE == 2 && BIDP > 15 && BIDL == 0 && SGLG[v][h][s] < 3 && bid < 25 && b1 < 15) force = true;
  // U
  if (BIDP == 1 && b1 == 0 && bid - BIDV < 10 && SGLG[v][HAP][s] > 1) force = false;
  // V
  if (STATUS[HAP] == 2 && (RONDE == 1 || (RONDE == 2 && STATUS[h] == 1)) && BIDP == 21 && 22 < bid && bid < 35)
    force = true;
  // W
  if (STAYF[h] && (b1 == 21 || b1 == 31) && BIDV != BIDP && bid < 35 && bid != 25) force = true;
  return force;
}
