// The program's entry: MAIN runs on a thread of its own while the window lives
// on this one.
#include "game/mainprog.h"
#include "platform/app.h"

int main(int argc, char** argv) { return plat_run(argc, argv, MAIN); }
