#include "inference/corrlater.h"

// PLACEHOLDER: the rule sets for the response, the responder's second call, the opener's
// rebid and the later calls come later; until then they learn nothing.
void CORRES(i16, i16) {}
// PLACEHOLDER: no sequence rule yet, so the call goes on to CORSENCE.
void CORRERES(i16, i16, bool& handled) { handled = false; }
void CORREBID(i16, i16) {}
void CORSENCE(i16, i16) {}
