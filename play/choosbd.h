// CHOOSBD: the defenders' card: opening leads, later leads, following and discards.
#pragma once
#include "game/types.h"

// The opening lead of hand h in a trump contract (trumps COLV).
void CHOOSSTART(i16 h, u8& col, i16& num);
// The opening lead of hand h at no trump.
void STARTSA(i16 h, u8& col, i16& num);
// The card of the defender HAND at position pos (1..4) of the trick; always a
// card HAND holds and may play.
void CHOOSBH(i16 pos, u8& col, i16& num);

// The rules nested in CHOOSBH share these two flags, made afresh for every card:
// the next defensive trick defeats the contract; trumps are still out.
extern bool DOWNFLAG;
extern bool TROEFFLAG;
// CHOOSBH's position argument, for the nested rules that ask for it.
extern i16 CHOOSBH_POS;

// Rules nested in CHOOSBH, called only from it.
void CHOOSBH_CHBDSA(u8& col, i16& num);  // later lead at no trump or with trumps gone
void CHOOSBH_CHBD2(u8& col, i16& num);   // second position
void CHOOSBH_CHBD3(u8& col, i16& num);   // third position
void CHOOSBH_CHBD4(u8& col, i16& num);   // fourth position
void CHOOSBH_DUMPBD(u8& col, i16& num);  // discard when void and not ruffing
