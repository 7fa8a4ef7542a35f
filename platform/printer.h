// The printer: each print job is collected and handed as one text stream to
// CUPS's `lp` for the default destination. With ZELVORA_PRINTER_FILE set, the
// stream is appended to that file instead (tests; users without a printer).
#pragma once
#include <string>
#include <vector>

// A default destination exists (or the printer file can be written).
bool plat_printer_ready();
void plat_printer_write(const std::string& line);  // one line of the job; its line end follows
void plat_printer_formfeed();                      // character 12 in the job
// Sends the job collected since the last one: 0 when printed, else the
// printing command's exit status (127 when it cannot be started).
int plat_printer_end();

// Starts argv[0] (found on the PATH, no shell) with input on its standard
// input, waits for it and gives its exit status; when asked, its output goes
// to *out and its error messages are dropped.
int plat_spawn(const std::vector<std::string>& argv, const std::string& input, std::string* out = nullptr,
               bool c_locale = false);
