// The PC keyboard's codes for the window's key events.
#pragma once
#include <SDL.h>

#include <vector>

#include "platform/core.h"

// A key press: Enter, Backspace, Esc, Tab and Ctrl+letter as their codes, the
// extended keys as 0 and the scan code; nothing for the printable keys, which
// arrive as text. Ctrl+A is dropped: code 1 would read as an extended prefix.
std::vector<plat_core::Key> plat_sdl_keydown(SDL_Keycode sym, Uint16 mod);
// Typed text: its printable ASCII characters; anything else is dropped.
std::vector<plat_core::Key> plat_sdl_text(const char* utf8);
