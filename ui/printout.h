// PRINTOUT: the printed deal.
#pragma once

// Diagram, auction, result and score of the deal just played.
void PRINT();

// A form feed to the printer when it is ready.
void FORMFEED();
