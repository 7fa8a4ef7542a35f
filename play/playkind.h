// Short names for the kinds of play (PRIOR[2]) inside the lead modules; the
// values are the ones the trump-contract priority defines.
#pragma once
#include "play/plan1.h"

namespace playkind {
inline constexpr i16 NONE = KIND_NONE;
inline constexpr i16 CASH = KIND_CASH;
inline constexpr i16 TOWARDS = KIND_TOWARDS;
inline constexpr i16 DEVELOP = KIND_DEVELOP;
inline constexpr i16 RUFF = KIND_RUFF;
inline constexpr i16 FINESSE = KIND_FINESSE;
inline constexpr i16 DOUBLEFIN = KIND_DOUBLE;
inline constexpr i16 RUNFIN = KIND_RUN;
inline constexpr i16 DUCK = KIND_DUCK;
}  // namespace playkind
