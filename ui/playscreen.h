// The play screen as the card play engine sees it: the diagnostic plan panel.
#pragma once
#include "game/types.h"

// The plan panel of the declaring side; draws only with the diagnostic switch.
void DISMAKE();
