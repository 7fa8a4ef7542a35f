// The window: SDL on the main thread, the program's logic on a second one. The
// two share only the locked frame and the locked input; the main thread shows
// the frame every 10 ms whatever the logic is doing.
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "platform/core.h"
#include "platform/graphics.h"
#include "platform/sdl_keys.h"
#include "platform/tone.h"

namespace {

struct Window {
  SDL_Window* win = nullptr;
  SDL_Renderer* ren = nullptr;
  SDL_Texture* tex = nullptr;
  SDL_AudioDeviceID audio = 0;
  int tex_w = 0, tex_h = 0;
  int frame_w = 640, frame_h = 350;  // the frame the window is laid out for
  int scale = 1, off_x = 0, off_y = 0;
  PlatSdlMouse mouse;
  bool shown = false;
  bool redraw = true;  // the window must be drawn anew (exposed, resized)
  std::vector<std::uint32_t> pixels;
};
Window* g_win = nullptr;
int g_audio_rate = 44100;
Uint32 g_wake_event = 0;  // the logic changed the picture or the pointer

void push_wake() {
  SDL_Event e{};
  e.type = g_wake_event;
  SDL_PushEvent(&e);
}

void audio_feed(void*, Uint8* stream, int len) {
  // len counts bytes, and a mono 16-bit sample takes two.
  plat_tone_fill(reinterpret_cast<std::int16_t*>(stream), len / 2, g_audio_rate);
}

void open_audio(Window& w) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;  // no device: silent
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = audio_feed;
  w.audio = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (w.audio == 0) return;
  // The device opens paused, so the rate is stored before the callback can first read it.
  g_audio_rate = have.freq;
  SDL_PauseAudioDevice(w.audio, 0);
}

// Whole-number scaling, centred; the rest of the window stays black.
void layout(Window& w) {
  int ww = 0, wh = 0;
  SDL_GetWindowSize(w.win, &ww, &wh);
  // A 1300 by 800 window with a 640 by 350 frame gets scale 2 and offsets 10 and 50. A window
  // smaller than the frame still gets scale 1, with offsets that may be negative.
  w.scale = std::max(1, std::min(ww / w.frame_w, wh / w.frame_h));
  w.off_x = (ww - w.frame_w * w.scale) / 2;
  w.off_y = (wh - w.frame_h * w.scale) / 2;
}

void confine(Window& w, int bx1, int by1, int bx2, int by2) {
  bx1 = std::max(bx1, 0);
  by1 = std::max(by1, 0);
  bx2 = std::min(bx2, w.frame_w - 1);
  by2 = std::min(by2, w.frame_h - 1);
  // An empty box, or one that covers the frame to within a pixel at the top left, frees the
  // pointer instead of confining it.
  if (bx1 > bx2 || by1 > by2 || (bx1 <= 1 && by1 <= 1 && bx2 >= w.frame_w - 1 && by2 >= w.frame_h - 1)) {
    SDL_SetWindowMouseRect(w.win, nullptr);
    return;
  }
  // Both box ends are inclusive, hence the + 1: columns 10 to 19 at scale 2 make 20 window pixels.
  const SDL_Rect r{w.off_x + bx1 * w.scale, w.off_y + by1 * w.scale, (bx2 - bx1 + 1) * w.scale,
                   (by2 - by1 + 1) * w.scale};
  SDL_SetWindowMouseRect(w.win, &r);
}

// The program moved or confined the pointer: drop the real pointer's older
// motion and move it there when the window has it.
void sync_pointer(Window& w) {
  plat_core::Input& in = plat_core::input();
  bool warp = false, box = false;
  int x = 0, y = 0, b[4] = {0, 0, 0, 0};
  {
    std::lock_guard<std::mutex> g(in.m);
    if (in.warp_pending) {
      // Pumping first brings waiting system events into SDL's queue, so that the flush catches
      // them too. Motion left there would pull the pointer back from its new place.
      SDL_PumpEvents();
      SDL_FlushEvent(SDL_MOUSEMOTION);
      plat_core::clamped_pos(in, x, y);
      in.warp_pending = false;
      warp = true;
    }
    if (in.box_changed) {
      in.box_changed = false;
      box = true;
      b[0] = in.bx1, b[1] = in.by1, b[2] = in.bx2, b[3] = in.by2;
    }
  }
  // The window calls work on copies after the lock is released, so the logic thread never waits
  // for them.
  if (box) confine(w, b[0], b[1], b[2], b[3]);
  // Adding half the scale aims at the middle of the enlarged pixel, which to_frame turns back into
  // the same x and y.
  if (warp && SDL_GetMouseFocus() == w.win)
    SDL_WarpMouseInWindow(w.win, w.off_x + x * w.scale + w.scale / 2, w.off_y + y * w.scale + w.scale / 2);
}

// Shows, hides and resizes the window as the frame is opened, closed or changes height.
void sync_window(Window& w) {
  bool open = false;
  int fw = 640, fh = 350;
  {
    plat_core::Canvas& c = plat_core::canvas();
    std::lock_guard<std::mutex> g(c.m);
    open = c.open;
    fw = c.w;
    fh = c.h;
  }
  if (fw != w.frame_w || fh != w.frame_h) {
    w.frame_w = fw;
    w.frame_h = fh;
    // Keeps the present scale for the new frame size; layout then works from the size the window
    // really got.
    SDL_SetWindowSize(w.win, fw * w.scale, fh * w.scale);
    layout(w);
  }
  if (open && !w.shown) SDL_ShowWindow(w.win);
  if (!open && w.shown) SDL_HideWindow(w.win);
  w.shown = open;
}

void present(Window& w) {
  if (!w.shown) return;
  int fw = 0, fh = 0;
  plat_compose_frame(w.pixels, fw, fh, true);
  if (!w.tex || w.tex_w != fw || w.tex_h != fh) {
    if (w.tex) SDL_DestroyTexture(w.tex);
    w.tex = SDL_CreateTexture(w.ren, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING, fw, fh);
    w.tex_w = fw;
    w.tex_h = fh;
    // The pointer stays null after a failure, so the next present tries again.
    if (!w.tex) return;
  }
  layout(w);
  SDL_UpdateTexture(w.tex, nullptr, w.pixels.data(), fw * 4);
  SDL_SetRenderDrawColor(w.ren, 0, 0, 0, 255);
  SDL_RenderClear(w.ren);
  const SDL_Rect dst{w.off_x, w.off_y, fw * w.scale, fh * w.scale};
  SDL_RenderCopy(w.ren, w.tex, nullptr, &dst);
  SDL_RenderPresent(w.ren);
}

void handle(Window& w, const SDL_Event& ev) {
  if (ev.type == g_wake_event) {
    plat_core::wake_posted = false;  // later changes wake the thread again
    return;
  }
  switch (ev.type) {
    case SDL_QUIT:
      plat_core::close_program();
      break;
    case SDL_WINDOWEVENT:
      if (ev.window.event == SDL_WINDOWEVENT_CLOSE) plat_core::close_program();
      if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        layout(w);
        plat_core::Input& in = plat_core::input();
        std::lock_guard<std::mutex> g(in.m);
        in.box_changed = true;
      }
      if (ev.window.event == SDL_WINDOWEVENT_EXPOSED || ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        w.redraw = true;
      break;
    case SDL_KEYDOWN:
      for (const plat_core::Key& k : plat_sdl_keydown(ev.key.keysym.sym, ev.key.keysym.mod))
        plat_core::post_key(k.code, k.ext);
      break;
    case SDL_TEXTINPUT:
      for (const plat_core::Key& k : plat_sdl_text(ev.text.text)) plat_core::post_key(k.code, k.ext);
      break;
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      plat_sdl_mouse(ev, {w.scale, w.off_x, w.off_y, w.frame_w, w.frame_h}, w.mouse);
      break;
    default:
      break;
  }
}

// The audio device goes first, which ends its callback; the texture goes before its renderer and
// the renderer before its window. Resetting w leaves no stale handles.
void destroy(Window& w) {
  if (w.audio) SDL_CloseAudioDevice(w.audio);
  if (w.tex) SDL_DestroyTexture(w.tex);
  if (w.ren) SDL_DestroyRenderer(w.ren);
  if (w.win) SDL_DestroyWindow(w.win);
  w = Window{};
  SDL_Quit();
}

void close_window() {
  if (g_win) destroy(*g_win);
  g_win = nullptr;
}

}  // namespace

bool plat_sdl_run(int argc, char** argv, int (*logic)(int, char**), int& result) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  // A 640 x 350 picture needs no GPU pipeline: the software renderer blits into
  // the window's own framebuffer, without an OpenGL context and its threads.
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;
  static Window w;
  int fw = 640, fh = 350;
  {
    plat_core::Canvas& c = plat_core::canvas();
    std::lock_guard<std::mutex> g(c.m);
    fw = c.w;
    fh = c.h;
  }
  w.frame_w = fw;
  w.frame_h = fh;
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = std::clamp(std::min(usable.w * 9 / 10 / 640, usable.h * 9 / 10 / 480), 1, 3);
  w.win = SDL_CreateWindow("Zelvora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fw * scale, fh * scale,
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
  if (w.win) w.ren = SDL_CreateRenderer(w.win, -1, SDL_RENDERER_SOFTWARE);
  if (!w.win || !w.ren) {
    destroy(w);
    return false;
  }
  layout(w);
  SDL_SetWindowMinimumSize(w.win, 640, fh);
  SDL_ShowCursor(SDL_DISABLE);  // the pointer is drawn over the picture instead
  SDL_StartTextInput();
  open_audio(w);
  g_win = &w;
  plat_core::close_window = close_window;
  plat_core::sdl_mode = true;

  g_wake_event = SDL_RegisterEvents(1);
  plat_core::wake_window = g_wake_event == Uint32(-1) ? nullptr : push_wake;
  std::atomic<bool> done{false};
  std::thread t([&] {
    result = logic(argc, argv);
    done = true;
    push_wake();
  });
  // Asleep until an event or a change of the picture; a change is shown at most
  // every 10 ms, the last one always.
  std::uint64_t shown_canvas = ~0ull, shown_pointer = ~0ull;
  Uint32 last = 0;
  bool due = true;
  while (!done) {
    SDL_Event ev;
    int wait = -1;
    if (due) {
      const Uint32 since = SDL_GetTicks() - last;
      wait = since >= 10 ? 0 : int(10 - since);
    }
    if (wait < 0 ? SDL_WaitEvent(&ev) : SDL_WaitEventTimeout(&ev, wait)) {
      handle(w, ev);
      while (SDL_PollEvent(&ev)) handle(w, ev);
    }
    sync_window(w);
    sync_pointer(w);
    std::uint64_t canvas_v = 0, pointer_v = 0;
    {
      plat_core::Canvas& c = plat_core::canvas();
      std::lock_guard<std::mutex> g(c.m);
      canvas_v = c.version;
    }
    {
      plat_core::Input& in = plat_core::input();
      std::lock_guard<std::mutex> g(in.m);
      pointer_v = in.pointer_version;
    }
    due = w.redraw || canvas_v != shown_canvas || pointer_v != shown_pointer;
    const Uint32 now = SDL_GetTicks();
    if (due && now - last >= 10) {
      present(w);
      w.redraw = false;
      shown_canvas = canvas_v;
      shown_pointer = pointer_v;
      last = now;
      due = false;
    }
  }
  t.join();
  plat_core::close_window = nullptr;
  plat_core::wake_window = nullptr;
  g_win = nullptr;
  destroy(w);
  return true;
}
