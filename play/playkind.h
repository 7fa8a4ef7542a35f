// The kind of play the declaring side has chosen for its lead: PRIOR[2].
#pragma once
#include "game/types.h"

namespace playkind {
inline constexpr i16 NONE = 0;       // no plan yet
inline constexpr i16 CASH = 1;       // lead the suit from the top
inline constexpr i16 TOWARDS = 2;    // lead towards partner's winners
inline constexpr i16 DEVELOP = 3;    // give up a trick to set up the suit
inline constexpr i16 RUFF = 4;       // lead for a ruff
inline constexpr i16 FINESSE = 5;    // lead towards the tenace
inline constexpr i16 DOUBLEFIN = 6;  // double finesse
inline constexpr i16 RUNFIN = 7;     // lead a card to be run or covered
inline constexpr i16 DUCK = 8;       // no trump: both hands play low
}  // namespace playkind
