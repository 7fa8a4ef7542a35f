/*
 * Splits a contract number such as 43 into level 4 and denomination 3, then scores it through one
 * helper for made contracts and another for defeats, whose result is negated. A separate function
 * turns a score difference into IMPs.
 */
#include "game/scores.h"

namespace {

int made_score(int level, int d, int over, bool vul, bool dbl, bool rdbl) {
  int t = level * (d <= 2 ? 20 : 30);
  // Three no trump gives 90 + 10 = 100, just enough for the game bonus below.
  if (d == 5) t += 10;
  if (rdbl)
    t *= 4;
  else if (dbl)
    t *= 2;
  // Trick score decides game or part score before the insult bonus.
  t += t >= 100 ? (vul ? 500 : 300) : 50;
  if (rdbl)
    t += 100;
  else if (dbl)
    t += 50;
  if (level == 6) t += vul ? 750 : 500;
  if (level == 7) t += vul ? 1500 : 1000;
  if (over > 0) {
    int each;
    if (rdbl)
      each = vul ? 400 : 200;
    else if (dbl)
      each = vul ? 200 : 100;
    else
      each = d <= 2 ? 20 : 30;
    t += over * each;
  }
  return t;
}

int penalty(int u, bool vul, bool dbl, bool rdbl) {
  if (!dbl && !rdbl) return vul ? 100 * u : 50 * u;
  int p;
  // Both non-vulnerable formulas give 500 at three down; four down gives 800.
  if (vul)
    p = 300 * u - 100;
  else
    p = u <= 3 ? 200 * u - 100 : 300 * u - 400;
  return rdbl ? 2 * p : p;
}

}  // namespace

i16 SCORE(i16 contract, i16 over, bool vul, bool dbl, bool rdbl) {
  const int level = contract / 10;
  const int d = contract % 10;
  if (over >= 0) return i16(made_score(level, d, over, vul, dbl, rdbl));
  return i16(-penalty(-over, vul, dbl, rdbl));
}

i16 IMPSCORE(i16 diff) {
  static constexpr int bounds[] = {15,   45,   85,   125,  165,  215,  265,  315,  365,  425,  495,  595,
                                   745,  895,  1095, 1295, 1495, 1745, 1995, 2245, 2495, 2995, 3495, 3995};
  const int a = diff < 0 ? -int(diff) : int(diff);
  int imps = 0;
  // A difference of 420 reaches nine bounds, up to 365, so 9 IMPs.
  for (int b : bounds)
    if (a >= b) ++imps;
  return i16(diff > 0 ? imps : -imps);
}
