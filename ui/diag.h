// Diagnostic panels: the engines' reasoning beside the table, only with the "h" switch.
#pragma once

// The plan panel of the declaring side.
void DISMAKE();
