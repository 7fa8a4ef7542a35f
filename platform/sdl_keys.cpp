/*
 * Turns SDL key, text and mouse events into the program's key codes, pointer positions and button
 * mask. The key and text functions only return lists for the caller to post, while the mouse
 * function posts directly and keeps its last position and buttons in the caller's PlatSdlMouse.
 */
#include "platform/sdl_keys.h"

#include <algorithm>

namespace {
// Returns 0 when the key has no scan code here; the caller then tries Ctrl+letter. F1 to F10 run
// on from 59, so F5 gives 63.
int scan_of(SDL_Keycode sym, bool numlock) {
  switch (sym) {
    case SDLK_UP: return 72;
    case SDLK_DOWN: return 80;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_HOME: return 71;
    case SDLK_END: return 79;
    case SDLK_PAGEUP: return 73;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    case SDLK_F11: return 133;
    case SDLK_F12: return 134;
    default: break;
  }
  if (sym >= SDLK_F1 && sym <= SDLK_F10) return 59 + int(sym - SDLK_F1);
  if (numlock) return 0;  // the keypad types digits, which come as text
  switch (sym) {
    case SDLK_KP_8: return 72;
    case SDLK_KP_2: return 80;
    case SDLK_KP_4: return 75;
    case SDLK_KP_6: return 77;
    case SDLK_KP_7: return 71;
    case SDLK_KP_1: return 79;
    case SDLK_KP_9: return 73;
    case SDLK_KP_3: return 81;
    case SDLK_KP_0: return 82;
    case SDLK_KP_PERIOD: return 83;
    default: return 0;
  }
}
}  // namespace

std::vector<plat_core::Key> plat_sdl_keydown(SDL_Keycode sym, Uint16 mod) {
  switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return {{13, false}};
    case SDLK_BACKSPACE:
      return {{8, false}};
    case SDLK_ESCAPE:
      return {{27, false}};
    case SDLK_TAB:
      return {{9, false}};
    default:
      break;
  }
  if (const int scan = scan_of(sym, (mod & KMOD_NUM) != 0)) return {{0, true}, {scan, true}};
  // Ctrl+C gives 3; with Alt also held nothing is produced.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z) {
    const int code = int(sym - SDLK_a) + 1;
    if (code == 1) return {};
    return {{code, false}};
  }
  return {};
}

std::vector<plat_core::Key> plat_sdl_text(const char* utf8) {
  std::vector<plat_core::Key> out;
  // Every byte of a multi-byte UTF-8 character is 128 or more, so the range test drops it whole
  // without decoding.
  for (const unsigned char* p = reinterpret_cast<const unsigned char*>(utf8); *p; ++p)
    if (*p >= 32 && *p < 127) out.push_back({*p, false});
  return out;
}

namespace {
// Rounds down for negative a too, given b > 0: -1 over 2 gives -1, not 0.
int floor_div(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
}  // namespace

void plat_sdl_to_frame(const PlatSdlLayout& l, int wx, int wy, int& x, int& y) {
  x = std::clamp(floor_div(wx - l.off_x, l.scale), 0, l.frame_w - 1);
  y = std::clamp(floor_div(wy - l.off_y, l.scale), 0, l.frame_h - 1);
}

void plat_sdl_mouse(const SDL_Event& ev, const PlatSdlLayout& l, PlatSdlMouse& m) {
  int wx = 0, wy = 0, bit = 0;
  if (ev.type == SDL_MOUSEMOTION) {
    wx = ev.motion.x;
    wy = ev.motion.y;
  } else if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_MOUSEBUTTONUP) {
    wx = ev.button.x;
    wy = ev.button.y;
    bit = ev.button.button == SDL_BUTTON_LEFT ? 1 : ev.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
    if (!bit) return;
  } else {
    return;
  }
  int x = 0, y = 0;
  plat_sdl_to_frame(l, wx, wy, x, y);
  // real_x starts at -1, which no clamped position equals, so the first event always posts one.
  if (x != m.real_x || y != m.real_y) {
    m.real_x = x;
    m.real_y = y;
    plat_core::post_pointer(x, y);
  }
  if (!bit) return;
  if (ev.type == SDL_MOUSEBUTTONDOWN)
    m.buttons |= bit;
  else
    m.buttons &= ~bit;
  // Sends the whole mask: pressing right while left is held gives 3, then releasing left gives 2.
  plat_core::post_buttons(m.buttons);
}
