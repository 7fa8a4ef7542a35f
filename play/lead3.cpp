// LEAD: what declarer or dummy throws when void in the suit led.
#include <cmath>
#include <cstdio>

#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "play/lead.h"
#include "play/toolld.h"

namespace {

// HAND's place in the current trick, counted from the trick's leader.
int trick_pos() { return (HAND - TRL + 4) % 4 + 1; }

// Declarer's picture of player x in suit s.
int SG(int x, int s) { return SGLG[LEADER][x][s]; }
int MG(int x, int s) { return MGLG[LEADER][x][s]; }

// Partner holds the suit led and its top card there is above v. A void has no
// top card, so the test fails rather than read a card that is not there.
bool hap_top_above(int v) { return LG[HAP][COLASK] > 0 && CD[HAP][COLASK][1] > v; }
// Partner's top card of the suit led is below v, or partner has none.
bool hap_top_below_or_void(int v) { return LG[HAP][COLASK] == 0 || CD[HAP][COLASK][1] < v; }

// The figures one call of DUMPLEAD shares with its suit scores.
struct DumpFrame {
  int pos = 0;
  int w = 0;  // unplayed cards of the suit led above the winning card, outside HAND
  int q = 0;  // quick tricks, with declarer's trumps while trumps are out
};

// The hand the kept cards of s must stop when no trump is left to play.
int stop_against(const DumpFrame& f, int s) {
  const int pos = f.pos;
  const int w = f.w;
  if ((TRICK[COLASK][5] == 0 && pos == 2) || (TRV == HAP && w == 0) || (TRV == HAP && pos == 4) ||
      (TRV == HAP && pos == 3 && MG(BIDHL, COLASK) == 0) ||
      (pos == 2 && MG(BIDHL, COLASK) == 0 && hap_top_above(NUMH)))
    return HAP;
  if (TRV == HAP) return BIDHL;
  if (w == 0 || pos == 4) return TRV;
  if (pos == 2 && hap_top_above(NUMH)) return BIDHL;
  if (MG(BIDHR, COLASK) == 0 && w > 0 && CIWEG[s] > 1) return BIDHL;
  return TRV;
}

// The score of throwing from s, a suit HAND holds; the best is thrown.
int dump_score(const DumpFrame& f, int s) {
  if (s == COLV) return -2000;
  const int h = HAND;
  const int p = HAP;
  const int pos = f.pos;
  const int Ls = LG[h][s];
  const int Lp = LG[p][s];
  const int T1 = TRICK[s][1], T2 = TRICK[s][2], T3 = TRICK[s][3], T4 = TRICK[s][4], T5 = TRICK[s][5];

  // Keep the honours, and the longer holdings.
  const int hon = int(std::nearbyint(1.5 * HCP[h][s] - 0.5 * HCP[p][s]));
  int score = 100 - hon - Ls - Lp;

  if (T1 > 0) {
    if (TYPH[s][1] == h || TYPH[s][1] > 4) {
      if (Ls < 2) {
        if (TYPT[s][1] == 0 || PLAYSA) score -= 40;
      } else {
        score -= 10;
      }
    }
    if (Ls <= T1 && TYPT[s][1] == 0) score -= 20;
    if (Ls == 1 && T5 == 0) score -= 15;
    if (Ls == 1 && TYPT[s][1] == 1 && RPCD[h][s][1] == 1 && Lp > 0 && RPCD[p][s][Lp] > 1 &&
        ((pos < 3 && !BTMPH) || (pos > 2 && !BTMPP)))
      score -= 12;
    if (Lp < Ls && T3 > 0 && TYPT[s][1] == 0 && TYPT[s][3] > 55) score -= 12;
    if (Ls > 2 && T3 == 0 && RPCD[h][s][2] > 3) score += 7;
    // Last tricks: a winner of HAND that partner cannot replace, against an
    // opponent who may still hold the suit.
    if (pos == 4 && TRV != p && RPCD[h][s][1] == 0 && RPCD[p][s][1] > 0) {
      if (CARW == 2) {
        if (SG(TRV, s) > 0) score -= 500;
        if (MG(TRV, s) > 0) score -= 200;
      }
      if (CARW == 3 && !BTMP && Ls == 1) {
        if (SG(TRV, s) > 0) score -= 300;
        if (MG(TRV, s) > 0) score -= 60;
      }
    }
  }
  if (Lp <= Ls && T3 > 0) score -= 8;

  if (BTMP) {
    const int th = LG[h][COLV];
    const int tp = LG[p][COLV];
    // The plan's first hand still holds trumps.
    if ((BTMPH && pos < 3) || (BTMPP && pos > 2)) {
      if (th <= tp && T1 + T2 + T3 + T4 < Ls) score += Lp < Ls ? 5 : 15;
      if (Ls <= T5 && Ls <= Lp) score += tp < th ? 5 : 20;
      if (T4 + T1 == Ls && (T1 == 0 || T5 == 0)) score -= BTOP ? 7 : 12;
    }
    if (T1 == 0 && T5 == 1 && Ls == 2) {
      if (T2 < 1 || TYPH[s][2] != p ||
          (TRV == p && CARW - 1 <= f.q && (ENTRPQ != 0 || pos < 3 || BTMPP || Lp < 2) &&
           (TRICK[COLASK][5] < 1 || pos == 4)))
        score -= 4;
      else
        score -= COLT[s] - 2 - Lp < 3 ? 10 : 30;
    }
    if (pos > 2 && TYPT[s][1] > 0 && Ls <= HANDSLAG && (ENTRHQ > 0 || BTMPH)) score += 20;
    if (pos < 3 && TYPT[s][1] > 0 && Ls <= HAPSLAG && (ENTRPQ > 0 || BTMPP)) score += 20;
    if (th < tp && CARW < tp + Ls) score += 40;
  }

  if (!BTMP && !BTOP) {
    // No trump left to play: keep winners and stoppers.
    score = 16000;
    const int opp = stop_against(f, s);
    i16 flag = 0;
    CHOOSLEAD_HOWSTOP(i16(h), i16(opp), u8(s), flag);
    if (flag > 0) score = opp == p ? 14500 : 8000;
    if (((TRV == p && ENTRPQ > 0) || TRV != p) && CARW <= CTQ && opp == p && (T1 < Ls || T5 > 0)) score += 4000;
    if (T5 == 0 && (RPCD[h][s][Ls] == 0 || (T1 == Ls && CIMIN[s] < Ls))) {
      score -= Lp == 0 ? 3000 : 4000;
      if (Ls == 1 && T1 == 1 && CIWEGMAX[s] > 0) score -= 120;
    }
    if (opp != p && Ls == 1 && RRCD[p][s][1] == 0) score -= (pos < 3 && ENTRPQ < 2) || (pos > 2 && ENTRHQ < 2) ? 4000 : 500;
    if (T5 == 0 && TRICK13[s] == Ls && T1 < Ls && CIMIN[s] < Ls && TYPT[s][3] > 50) score -= 2000;
    if (T5 == 1 && T1 > 0) {
      if (Ls == 1 && RPCD[h][s][1] == 1) score -= 1000;
      if (Ls > 1 && RPCD[h][s][Ls - 1] == 1) {
        if (RPCD[p][s][1] == 1 && Lp < Ls)
          score -= 1000;
        else if (RPCD[p][s][1] > 1)
          score -= 990;
      }
    }
    if (Ls == 2 && Lp > 2 && Lp == TRICK13[s] && T5 == 0 && T1 > 1 && TYPH[s][1] == 5 && T3 > 0 && T2 == 0) {
      if (56 <= TYPT[s][3] && TYPT[s][3] <= 84)
        score -= 990;
      else if (TYPT[s][3] > 42)
        score -= 400;
    }
    if (CIMIN[s] < Ls && T3 > 0) {
      if ((T5 == 0 || T5 == 1) && Ls - 2 < TRICK13[s]) score -= 500;
      if (T5 == 2 && Ls - 3 < TRICK13[s]) score -= 500;
    }
    if (T2 > 0 && T5 == 0 && TYPT[s][2] != 3 && TYPH[s][2] == p && Ls <= T1 + T5 + T2) score -= 256;
    if (RRCD[h][s][1] < 4) score += 10 * RRCD[h][s][1] - 40;
    if (RRCD[h][s][2] < 5) score += 10 * RRCD[h][s][2] - 50;
    if (opp == p && Ls == 1 && Lp == CARW - 1 && RRCD[h][s][1] == 0 && RPCD[p][s][1] == 0 && CIWEGMAX[s] < 2)
      score += 10000;
    if (CARW == 2 && pos == 2 && hap_top_below_or_void(NUMH)) {
      if (f.w == 0 && MG(BIDHR, s) == 0) score += 4000;
      if (f.w == 1 && MG(BIDHR, COLASK) == 0 && MG(BIDHL, s) == 0) score += 1000;
    }
    if (CARW == 2 && pos == 4 && TRV != p && MG(TRV, s) == 0) score += 1000;
  }
  return score;
}

void show_score(int pos, int s, int score) {
  const int y = 73 + 55 * (pos / 3);
  char line[16];
  std::snprintf(line, sizeof line, "%2d%7d", s, score);
  plat_outtextxy(320, y, "dump");
  plat_outtextxy(320, y + 10 * s, line);
}

}  // namespace

void CHOOSLEAD_HOWSTOP(i16 hand, i16 opp, u8 suit, i16& flag) {
  const int s = suit;
  const int r = RPCD[hand][s][1];
  const int L = LG[hand][s];
  flag = (CIWEGMAX[s] != 1 || r < 1) && (MG(opp, s) != 0 || opp == HAP) && r < CIWEGMAX[s] &&
                 (r != 0 || L < 2) && RPCD[HAP][s][1] != 0 && (RPCD[hand][s][2] != 1 || L < 3) &&
                 RPCD[HAP][s][2] != 1 && TRICK[s][5] < CIMAX[s] &&
                 (r < L || (r <= RPCD[HAP][s][1] && r <= LG[HAP][s])) &&
                 (L <= r + 1 || (RPCD[hand][s][2] <= r + 1 && L <= r + 2))
             ? 1
             : 0;
}

void CHOOSLEAD_CHOOSDUMP(u8& suit) {
  suit = 0;
  int n = 0;
  int c[3] = {0, 0, 0};  // c[1] the first candidate, c[2] the last
  for (int s = 1; s <= 4; ++s) {
    if (s == COLV || s == COLASK || LG[HAND][s] == 0) continue;
    if (++n == 1) c[1] = s;
    c[2] = s;
  }
  if (n == 0) {
    suit = COLV;  // nothing but trumps left
    return;
  }
  if (n == 1) {
    suit = u8(c[1]);
    return;
  }
  // Partner void in ci can ruff all of HAND's cards there, while partner is
  // longer in the other suit than that suit makes.
  bool flag[3] = {false, false, false};
  for (int i = 1; i <= 2; ++i) {
    const int ci = c[i];
    const int o = c[3 - i];
    flag[i] = LG[HAP][ci] == 0 && LG[HAND][ci] <= LG[HAP][COLV] && TRICK13[o] + TYPT[o][1] < LG[HAP][o];
  }
  for (int i = 1; i <= 2; ++i)
    if (flag[i] && !flag[3 - i] && (!BTOP || (COLVWEG == 1 && TRICK[COLV][5] > 0))) suit = u8(c[3 - i]);
}

void CHOOSLEAD_DUMPLEAD(u8& col, i16& num) {
  DumpFrame f;
  f.pos = trick_pos();
  f.w = MAKERANK(COLASK, NUMH, 0, HAND, HAND);
  f.q = BTMP ? CTQ + COLVMAX : CTQ;

  u8 suit = 0;
  if (BTMP && COLASK != COLV) CHOOSLEAD_CHOOSDUMP(suit);
  if (suit != 0) {
    col = suit;
  } else {
    int best = -10000;
    for (int s = 1; s <= 4; ++s) {
      if (LG[HAND][s] == 0) continue;
      const int score = dump_score(f, s);
      if (PGH) show_score(f.pos, s, score);
      if (score > best) {
        best = score;
        col = u8(s);
      }
    }
  }
  num = CD[HAND][col][LG[HAND][col]];
}
