// The file browser the save and load screens share: the current directory in
// a box, the deal files in pages of 28, the one-line editor for names and
// directories, and the boxes that report directory and file errors.
#pragma once
#include <string>

#include "game/arr.h"
#include "game/types.h"

// One deal-file name as listed ("DEAL1.spl") or as typed ("DEAL1").
using NM = std::string;
// The names of one directory, from 1; the screens reach 150 of them.
using NMS = Arr<NM, 1, 150>;
inline constexpr i16 NAMES_MAX = 150;
inline constexpr i16 PAGE_NAMES = 28;

// Collects the deal files of the current directory into names[1..count];
// code is the search's DOS code (0, 18 for none, 3 or 5 for a directory that
// cannot be read). Past 150 names the page from 141 is shown with a warning.
void NEXTFILES(i16& count, NMS& names, i16& code);

// Clears the list area and shows the page of names from first, with the
// page buttons that apply.
void LISTDIR(const NMS& names, i16 first, i16 count);
// The y of row r (0..6) of a page: where its names are written.
i16 NAMEROWY(i16 row);
// The page button shown at (x, y) for the page from first: 1 down, -1 up, 0 none.
int PAGEBUTTON_AT(i16 first, i16 count, i16 x, i16 y);

// The directory box with the current directory (its first 40 characters).
void SHOWDIRNAME();

// Lets the user type a directory in the directory box and makes it current.
// err true only when the change failed and the current directory moved all the same.
void CHANGEDIR(bool& err);

// What the editor takes: a deal name (A-Z, 0-9 and _, typed letters made
// capitals) or a path (printable ASCII as typed).
enum class NameKeys { DEAL, PATH };
// Edits s at the current drawing position over a white field the caller drew,
// until Enter. A deal name holds at most maxlen characters; a path is shown
// maxlen characters at a time and may be longer.
void LOADNAME(i16 maxlen, std::string& s, NameKeys keys = NameKeys::DEAL);

// The directory error box: "DOS error", the code and its message.
void DOSFOUT(i16 code);
// The file error box, for reading or for writing.
void ERFERROR(bool reading);
