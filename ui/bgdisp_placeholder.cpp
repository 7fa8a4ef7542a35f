#include "ui/bgdisp.h"

// PLACEHOLDER: the match box comes with the result boxes; until then the table draws none.
void VIERBOX(i16, i16) {}
