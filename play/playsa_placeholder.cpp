// PLACEHOLDER: the play-as-at-no-trump flag, until CHOOSLEAD (which sets it for
// every card) lands with its own definition; then this file goes.
#include "play/lead.h"

bool PLAYSA = false;
