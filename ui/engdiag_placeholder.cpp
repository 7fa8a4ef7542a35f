// PLACEHOLDER: the engine's diagnostic lines draw nothing until the graphics layer lands.
#include "ui/engdiag.h"

void DIAGTEXT(i16, i16, const std::string&) {}
void DIAGTEXTREL(i16, const std::string&) {}
