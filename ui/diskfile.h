// The deal file: one deal as 16-bit little-endian words, the deal number, the
// board, the dealer, then each seat's four suits with a check word apiece.
#pragma once
#include <string>

// A name the save screen accepts: 1 to 8 characters of A-Z, 0-9 and _.
bool DEALNAME_OK(const std::string& name);

// Writes the deal in play to name + ".spl" in the current directory, replacing
// a file of that name only once the new one is whole; err true on any failure
// (a bad name, a deal that is not whole, a file that cannot be written).
void SAVECARDS(const std::string& name, bool& err);

// Reads the deal file of exactly that name (as listed, extension included) in
// the current directory. The deal in play (SPELNR, KWETS, OHAND, LG, CD,
// CDHAND) changes only when the whole file is good; err true otherwise.
void READCARDS(const std::string& name, bool& err);
