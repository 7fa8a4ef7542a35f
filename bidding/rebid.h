// The opener's rebid: the opener's hand as every rule group reads it, and the
// groups that REBID hands the choice to. Shared by rebid.cpp and rebid2.cpp only.
#pragma once
#include "bidding/ownhand.h"
#include "game/types.h"

// The opener's hand, and its opening read once for every group.
struct REBIDHAND : OWNHAND {
  i16 op = 0;  // the opening
  int os = 0;  // its denomination
  int s1 = 0;  // the side suit, 0 when there is none
};

inline bool rebid_suit(int s) { return s >= 1 && s <= 4; }
inline bool rebid_major(int s) { return s == 3 || s == 4; }

// The groups for partner's bids; each leaves 0, -1, 1 or a bid that VOLDBID raises.
void REBID_GROUP12(const REBIDHAND& r, i16& bid);
void REBID_GROUP13(const REBIDHAND& r, i16& bid);
void REBID_GROUP14(const REBIDHAND& r, i16& bid);
void REBID_GROUP15(const REBIDHAND& r, i16& bid);
void REBID_GROUP21(const REBIDHAND& r, i16& bid);
void REBID_GROUP22(const REBIDHAND& r, i16& bid);
void REBID_GROUP23(const REBIDHAND& r, i16& bid);
void REBID_GROUP25(const REBIDHAND& r, i16& bid);
void REBID_GROUP31(const REBIDHAND& r, i16& bid);
void REBID_GROUP32(const REBIDHAND& r, i16& bid);
void REBID_GROUP3334(const REBIDHAND& r, i16& bid);
void REBID_GROUP4142(const REBIDHAND& r, i16& bid);

// A pre-empter's rebid: forced, the fit (or the opened suit one higher); else a pass.
void REBID_HERPREEMPT(const REBIDHAND& r, i16& bid);
