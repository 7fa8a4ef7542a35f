// The window's key and mouse events as the program's input.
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

// Where the frame lies in the window: whole-number scale and offset.
struct PlatSdlLayout {
  int scale = 1, off_x = 0, off_y = 0, frame_w = 640, frame_h = 350;
};
// A window pixel as a frame pixel, clamped to the frame.
void plat_sdl_to_frame(const PlatSdlLayout& l, int wx, int wy, int& x, int& y);
// The back end's own view of the real mouse.
struct PlatSdlMouse {
  int buttons = 0;
  int real_x = -1, real_y = -1;  // frame pixel of the last real pointer position
};
// A mouse event into the input. The pointer moves only when the real pointer
// did: a button event where the pointer already was changes only the buttons,
// so it cannot undo a position the program set since the last real move.
void plat_sdl_mouse(const SDL_Event& ev, const PlatSdlLayout& l, PlatSdlMouse& m);
