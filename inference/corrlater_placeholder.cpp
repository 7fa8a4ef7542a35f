#include "inference/corrlater.h"

// PLACEHOLDER: the rule sets for the response, the opponents' first calls, the responder's
// second call and the later calls come later; until then they learn nothing.
void CORVOLG1(i16, i16) {}
void CORVOLG4(i16, i16) {}
void CORSAND(i16, i16) {}
void CORRES(i16, i16) {}
// PLACEHOLDER: no sequence rule yet, so the call goes on to CORSENCE.
void CORRERES(i16, i16, bool& handled) { handled = false; }
void CORSENCE(i16, i16) {}
