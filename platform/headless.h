// The headless back end: the same frame in memory, a virtual clock and a script
// of keys, pointer moves, clicks and the close button for tests. Times are
// milliseconds of virtual time from now; the clock only moves when the program
// waits (plat_idle) or asks for input (1 ms a query), and a key read with an
// empty queue jumps to the next scripted event.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

// Empties the key queue and the script, puts the clock at 0, the pointer at
// (0, 0) with no button down, hidden and unconfined, and the tone off.
void plat_headless_reset();
std::int64_t plat_headless_millis();

void plat_headless_key(int code, int after_ms = 0);         // an ordinary code
void plat_headless_extkey(int scan, int after_ms = 0);      // 0, then the scan code
void plat_headless_text(const std::string& s, int after_ms = 0);
void plat_headless_move(int x, int y, int after_ms = 0);    // the real pointer, frame pixels
void plat_headless_buttons(int buttons, int after_ms = 0);  // bit 0 left, bit 1 right
// Moves the pointer to (x, y), presses the left button and lets it go hold_ms later.
void plat_headless_click(int x, int y, int after_ms = 0, int hold_ms = 50);
// The window's close button: 3 is queued and the program ends by its exit hook.
void plat_headless_close(int after_ms = 0);
// Runs f at that time, while the program waits: a test looks at the frame of a
// box that is gone once the program goes on.
void plat_headless_at(int after_ms, std::function<void()> f);
