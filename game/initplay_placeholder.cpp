#include "game/initplay.h"

// PLACEHOLDER: the deal evaluation lands from its own branch; until then nothing is evaluated.
void INITPLAY() {}
