// CHOOSBD: what a defender (HAND) reads of the hands, shared by its position rules.
#pragma once
#include <string>

#include "game/vars.h"
#include "platform/graphics.h"
#include "play/toolld.h"

namespace defview {

// HAND's picture of player x in suit s.
inline int SG(int x, int s) { return SGLG[HAND][x][s]; }
inline int G(int x, int s) { return GLG[HAND][x][s]; }
inline int MG(int x, int s) { return MGLG[HAND][x][s]; }

// HAND's ranks at position k of suit s; 14 (no card) above the suit's length,
// whatever an old refill left at position 13 and beyond the table's end.
inline int R(int s, int k) { return k <= LG[HAND][s] ? RRCD[HAND][s][k] : 14; }
inline int P(int s, int k) { return k <= LG[HAND][s] ? RPCD[HAND][s][k] : 14; }

// The unplayed cards outside dummy above dummy's k-th card of s; 14 when dummy
// holds fewer than k cards of s, so a void dummy never has a winning top card.
inline int dummy_rank(int s, int k) { return LG[DUM][s] >= k ? MAKERANK(i16(s), i16(k), DUM, DUM, DUM) : 14; }

// A value right-aligned in a field of w characters, for the diagnostic rows.
inline std::string diag_field(int v, size_t w) {
  std::string t = std::to_string(v);
  return t.size() < w ? std::string(w - t.size(), ' ') + t : t;
}

// Diagnostic row of a lead's suit score: the suit in a field of 2, the score in 3.
inline void diag_score(int s, int sc) {
  if (PGH) plat_outtextxy(32, 63 + 10 * s, diag_field(s, 2) + diag_field(sc, 3));
}

}  // namespace defview
