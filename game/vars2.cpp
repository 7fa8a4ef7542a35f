/*
 * Holds the single definition of the second shared state record.
 */
#include "game/vars2.h"

Vars2State g_vars2;
