// A tone of a given frequency, started and stopped without blocking.
#pragma once

void plat_sound(int hz);
void plat_nosound();
