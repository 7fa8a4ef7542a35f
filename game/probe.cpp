// The timing seam's hook, unset outside a timing run.
#include "game/probe.h"

void (*DECISIONPROBE)(Decision d, bool begin) = nullptr;
