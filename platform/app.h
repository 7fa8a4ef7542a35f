// The program's entry, its command line, its way out and the text console.
#pragma once
#include <string>

// Runs logic(argc, argv) and returns its result. With a display (and without
// ZELVORA_HEADLESS=1) logic runs on a thread of its own while this, the main
// thread, keeps the window showing the frame and collects keys and the mouse;
// otherwise logic runs here against the headless back end.
int plat_run(int argc, char** argv, int (*logic)(int, char**));
bool plat_headless();  // true unless the SDL window runs the program

// The command line: the number of arguments after the program's name, and
// argument i (1-based; "" outside the range).
void plat_set_args(int argc, char** argv);
int plat_argcount();
std::string plat_arg(int i);

// The program's own way out, run when the window's close button ends the
// program (after character 3 has been queued); the window closes after it.
void plat_set_exit_hook(void (*hook)());

// One line on the text console behind the window, and the cursor placement
// before it (ANSI, only on a terminal).
void plat_console_goto(int col, int row);
void plat_console_line(const std::string& s);
