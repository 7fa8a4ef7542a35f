// DOESLAM: whether a fit goes on to slam, by cue bids that show controls, the
// key-card ask 4NT and the answer to it, and at which level the side stops.
#include "bidding/doeslam.h"

#include "bidding/bidtool.h"
#include "bidding/bidtrace.h"
#include "bidding/doebods2.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

bool is_suit(int s) { return s >= 1 && s <= 4; }

// b raised by whole levels until it exceeds the highest bid.
i16 above(int b) {
  while (b <= BIDV) b += 10;
  return i16(b);
}

bool forcing(i16 h, i16 bid) { return FORCE(h, h, bid); }

// The ace ask: the asker acts on partner's answer, the answerer passes.
i16 TESTSLAM_ASK(i16 h, u8 colv, u8 T) {
  if (!AZENF[HAP]) return BIDP == 45 ? i16(0) : i16(-1);
  i16 missing = 0, tricks = 0;
  TESTSLAM_COUNTTRICKS(h, T, missing, tricks);
  const i16 own = COUNTAZEN(h, T);
  BIDTRACE(15, 402, "azen:" + BIDFIELD(own, 2) + BIDFIELD(AZENC, 2) + BIDFIELD(tricks, 2));
  const int k = own + AZENC;
  // Without a trump suit the slam is bid in no trump: denomination 0 is no call.
  const int d = T > 0 ? T : 5;
  const auto signoff = [&] { return BIDP % 10 == T || BIDR > 10 ? -1 : d + 50; };
  int bid = 0;
  if (k < 4)
    bid = signoff();
  else if (k == 4)
    bid = SLAM[h] > 50 || tricks + AZENC > 11 || (AZENC > 2 && missing < 2) ? d + 60 : signoff();
  else if (k == 5)
    bid = SLAM[h] > 60 && tricks + AZENC >= 13 ? d + 70 : d + 60;
  if (bid <= BIDV && T == colv) bid = -1;
  return i16(bid);
}

// Opening the slam dialogue over an agreed trump suit: a cue bid, a raise, the
// key-card ask, or a slam.
i16 TESTSLAM_OPEN(i16 h, u8 colv, u8& col, u8 T) {
  int bid = 0;
  CUEC(T, BIDV > 33 ? colv : u8(4), col);
  if (col > 0 && TESTSLAM_TESTFREECUE(T, BIDV, col)) bid = above(col + 40);
  if (bid == 0 && T > 2) {
    if (SLAM[h] < 41) {
      if (T + 40 <= BIDV && colv == T) {
        bid = -1;
      } else {
        bid = above(T + 20);
        while (!forcing(h, i16(bid)) && bid < 35) bid += 10;
      }
    } else {
      u8 s = 0;
      if (COUNTAZEN(h, T) < 5 && BIDV < 45 && LGS[4][2] > 0 && AZENTEST(h, h, 45, s) && s == T) bid = 45;
    }
  }
  if (bid == 0) {
    if (col > 0) {
      bid = col + 40;
    } else if (colv != T) {
      bid = above(T + 10);
      if (bid < 43 && !forcing(h, i16(bid))) bid = T + 40;
    } else if (MR[h]) {
      if (SLAM[h] < 55) bid = -1;
      if (SLAM[h] > 54.9 && T + 50 > BIDV) bid = T + 50;
      if (SLAM[h] > 60 && T + 60 > BIDV) bid = T + 60;
    }
  }
  if (bid == 0 && T < 3) {
    if (SLAM[h] > 45 && COUNTAZEN(h, T) < 5 && BIDV < 45 && LGS[4][2] > 0 && AZENTEST(h, h, 45, col)) bid = 45;
    if (bid == 0 && SLAM[h] > 50 && T + 60 > BIDV) bid = T + 60;
  }
  if (colv == T && DBF && !RF[BIDHL] && !RF[BIDHR] && (SLAM[h] < 74 || T + 60 == BIDV)) bid = -1;
  return i16(bid);
}

// No trump suit agreed: a forcing bid in the fit's suit, or a slam in no trump
// (or in a long fit) on tricks or combined points.
i16 TESTSLAM_NOTRUMP(i16 h, u8& col) {
  int bid = 0;
  if (FIT[h] > 20 && BIDV < 42) {
    bid = above(FIT[h] - 20);
    if (!(forcing(h, i16(bid)) && !CUETEST(h, h, i16(bid), col))) bid = 0;
  }
  i16 missing = 0, tricks = 0;
  if (bid == 0) {
    TESTSLAM_COUNTTRICKS(h, 0, missing, tricks);
    if (missing < 2 && tricks > 10) bid = 65;
    const real sum = HCP[h][5] + GPTS[h][HAP];
    if (sum > 32) bid = 65;
    if (sum > 36.5) bid = 75;
    if (bid >= 65 && FIT[h] > 30) bid = bid - 5 + FIT[h] % 10;
    if (BIDV == 35 && bid == 65 && tricks < 12 && HCP[h][5] + SGPTS[h][HAP] < 30) bid = 45;
  }
  if (BIDP == 45 && BIDR < 10 && !RF[h] && HCP[h][5] - SGPTS[h][h] < 1 && SLAM[h] < 60) bid = 0;
  if (RONDE > 1 && PREVCALL(h) == 45 && BIDP > 60 && BIDR < 10 && !RF[h]) bid = 0;
  return i16(bid);
}

// The level of a cue bid in col, or a slam when it would pass six of T.
int TESTSLAM_CUELEVEL(u8 col, u8 T, i16 missing, i16 tricks, i16 slam, bool major) {
  int bid = above(col + 40);
  const auto grand = [&] { return tricks >= 13 && missing == 0 && slam > 60 ? T + 70 : T + 60; };
  const auto five_to_six = [&] {
    if (T + 50 < bid && bid < T + 60 && T + 50 >= BIDV && (slam < 60 || missing > 0)) bid = T + 60;
  };
  if (major) {
    if (bid > T + 60) bid = grand();
    five_to_six();
  } else {
    five_to_six();
    if (bid > T + 60) bid = grand();
  }
  return bid;
}

// The cue-bidding sequence: the next cue bid, the key-card ask, or the level.
i16 TESTSLAM_CUES(i16 h, u8 colv, u8& col, u8 T) {
  i16 missing = 0, tricks = 0;
  TESTSLAM_COUNTTRICKS(h, T, missing, tricks);
  const i16 keys = COUNTAZEN(h, T);
  int bid = 0;
  if (missing < 2) CUEC(T, colv, col);
  if (col > 0 && TESTSLAM_TESTFREECUE(T, BIDV, col)) bid = above(col + 40);
  if (BIDV < 45 && SLAM[h] > 50 && col > 0 && missing < 2 && LGS[4][2] > 0 && keys < 4 && T > 1 &&
      (TESTSLAM_NOTWOLOS(h, T) || SLAM[h] > 57))
    bid = 45;
  if (T < 3 && STATUS[HAP] >= 2 && STATUS[HAP] <= 9 && BIDFIRST(HAP) == 15 && SLAM[h] < 40 && T + 40 <= BIDV &&
      BIDV < T + 50)
    bid = T + 50;
  const bool ask = tricks >= 10 && BIDV < 45 && SLAM[h] > 40 && keys < 5 && LGS[4][2] > 0;
  if (T > 2 && bid == 0) {
    if (SLAM[h] < 41 && (missing > 0 || tricks < 12)) bid = BIDV % 10 == T ? -1 : T + 40;
    if (ask) {
      bid = 45;
    } else if (col > 0 && bid == 0) {
      bid = TESTSLAM_CUELEVEL(col, T, missing, tricks, SLAM[h], true);
      if (colv == T && bid == BIDV) bid = -1;
    } else if (bid == 0 && BIDV > 45 && tricks >= 12 && missing <= 1 && T + 60 > BIDV) {
      bid = T + 60;
    }
  }
  if (T < 3 && bid == 0) {
    if (SLAM[h] < 41) bid = BIDV % 10 == T ? -1 : T + 40;
    if (ask) {
      bid = 45;
    } else if (col > 0 && bid == 0) {
      bid = TESTSLAM_CUELEVEL(col, T, missing, tricks, SLAM[h], false);
      if (colv == T && bid == BIDV) bid = -1;
    } else if (bid == 0 && BIDV > 45) {
      if (tricks == 13 && missing == 0 && T + 70 > BIDV)
        bid = T + 70;
      else if (tricks >= 12 && missing <= 1 && T + 60 > BIDV)
        bid = T + 60;
    }
    if (bid == 0 && BIDV > 42 && colv != T) bid = T + 50;
    if (bid == 0 && BIDV > 42) bid = -1;
  }
  if (missing == 1 && bid > T + 50) bid = T + 60;
  return i16(bid);
}

}  // namespace

void CUEC(u8 trump, u8 start, u8& suit) {
  for (int i = start + 1; i <= start + 5; ++i) {
    const int s = i % 5;
    if (s == 0 || s == trump || suit != 0) continue;
    const int n = LG[HAND][s];
    const auto& c = CD[HAND][s];
    // A void has no top card: the length tests come first.
    if (CUETAB[HAND][s] < 0) {
      if (n <= 1 || c[1] > 11) suit = u8(s);
    } else if (CUETAB[HAND][s] == 1) {
      if (n == 0 || (n == 1 && c[1] == 13) || (n >= 2 && c[1] == 13 && c[2] == 12)) suit = u8(s);
    }
    if (suit == 0) continue;
    int b = suit + 10;
    while (b <= BIDV) b += 10;
    while (b < 34) b += 10;
    u8 t = 0;
    if (!CUETEST(HAND, HAND, i16(b), t) || t != trump) suit = 0;
  }
}

void TESTSLAM_COUNTTRICKS(i16 h, u8 trump, i16& missing, i16& tricks) {
  missing = 0;
  tricks = 0;
  for (int s = 1; s <= 4; ++s) {
    if (s == trump) continue;
    const int n = LG[h][s];
    const auto& c = CD[h][s];
    const i16 cue = CUETAB[HAP][s];
    if (cue == -10) {
      if (n == 0)
        SLAM[h] = i16(SLAM[h] + 10);
      else if (n == 1)
        missing = i16(missing + (c[1] != 13 ? 1 : 0));
      else if (c[1] < 12)
        missing = i16(missing + 2);
      else if (c[1] == 12 || c[2] != 12)
        missing = i16(missing + 1);
    }
    int t = 0;
    const real los = LOOS[h][s];
    if (los < 1.2) {
      t = n;
    } else if (los < 4) {
      if (cue == 1 || cue == 2)
        t = n;
      else if (n > 1)
        t = n - 1;
    } else if (cue == 1) {
      if (n > 0 && c[1] > 11)
        t = n > 2 ? (c[2] == 11 ? n : n - 1) : 2;
      else if (n > 1)
        t = 1;
    } else if (cue == 2) {
      t = n;
    } else if (n > 0 && c[1] == 13) {
      t = 1;
    }
    tricks = i16(tricks + t);
  }
  if (trump > 0) {
    tricks = i16(tricks + MAXI(GLG[h][HAP][trump], LG[h][trump]));
    if (!(HCP[h][trump] > 6.8)) tricks = i16(tricks - 1);
  }
  BIDTRACE(10, 440, "slm: " + BIDFIELD(tricks, 2));
  BIDTRACE(70, 440, BIDFIELD(missing, 2));
}

bool TESTSLAM_NOTWOLOS(i16 h, u8 trump) {
  for (int s = 1; s <= 4; ++s)
    if (s != trump && LG[h][s] > 1 && CD[h][s][1] < 12 && CUETAB[HAP][s] <= 0) return false;
  return true;
}

bool TESTSLAM_TESTFREECUE(u8 a, i16 level, u8 c) {
  int b = c + 20;
  while (b <= level) b += 10;
  for (int k = MAXI(level, 43); k <= b; ++k)
    if (k % 10 == a) return false;
  return true;
}

bool TESTSLAM_AZ(i16 h) { return AZENF[h] || AZENF[HAP]; }

void TESTSLAM(i16 h, u8 colv, u8& col, i16& bid) {
  bid = 0;
  col = 0;
  // A fit code below 20 names no suit to index.
  u8 T = 0;
  if (FIT[h] >= 20) {
    T = u8(FIT[h] % 10);
    if (!is_suit(T) || (SGLG[h][h][T] < 3 && SGLG[h][HAP][T] < 3)) T = 0;
  }

  if (BIDSTAT == 41 && T > 2 && BIDP == 35 && RF[h] && HCP[h][5] - LGS[4][2] > 10.9) {
    CUEC(T, colv, col);
    if (col > 0 && col < T && col + 40 > BIDV) bid = i16(col + 40);
  }
  const bool gate = bid != 0 || (SLAM[h] <= 30 && !CUEF[h]) ||
                    (SLAM[h] <= 33 && BIDP == 35 && T <= 2 && HCP[h][5] + MGPTS[h][HAP] <= 31);
  if (!gate) {
    const bool ask = TESTSLAM_AZ(h);
    if (!CUEF[h] && !ask && T > 0) bid = TESTSLAM_OPEN(h, colv, col, T);
    if (!CUEF[h] && !ask && T == 0) bid = TESTSLAM_NOTRUMP(h, col);
    if (ask) bid = TESTSLAM_ASK(h, colv, T);
    if (CUEF[h] && !ask && T > 0) bid = TESTSLAM_CUES(h, colv, col, T);
    if (bid > 10) {
      bid = above(bid);
      // A redouble only of the opponents' double of our own contract.
      if (bid == BIDV + 10 && bid > 65 && DBF && (HANDV == h || HANDV == HAP)) bid = 2;
      // Nothing can be bid above seven no trump.
      if (bid > 75) bid = -1;
    }
  }
  BIDTRACE(12, 392, "TestSlam:" + BIDFIELD(bid, 3));
}
