#include "platform/tone.h"

// Silent until the sound back end is in place.
void plat_sound(int) {}
void plat_nosound() {}
