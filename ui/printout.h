// PRINTOUT: the finished deal on the default printer.
#pragma once

// Diagram, auction, result and score of the deal just played.
void PRINT();
// A form feed when the printer is ready.
void FORMFEED();
