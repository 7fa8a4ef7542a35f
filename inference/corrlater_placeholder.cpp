#include "inference/corrlater.h"

// PLACEHOLDER: the rule sets for the responder's second call and the later calls come later;
// until then they learn nothing.
// PLACEHOLDER: no sequence rule yet, so the call goes on to CORSENCE.
void CORRERES(i16, i16, bool& handled) { handled = false; }
void CORSENCE(i16, i16) {}
