// PRINTOUT: the printed deal.
#pragma once

// A form feed to the printer when it is ready.
void FORMFEED();
