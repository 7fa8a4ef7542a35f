// The card play engine's own diagnostic lines beside the table. They draw only
// while the diagnostic switch is on; callers test PGH first.
#pragma once
#include <string>

#include "game/types.h"

// Writes s at (x, y) of the design grid in the current colour.
void DIAGTEXT(i16 x, i16 y, const std::string& s);
// Writes s at the current position moved dx pixels across.
void DIAGTEXTREL(i16 dx, const std::string& s);
