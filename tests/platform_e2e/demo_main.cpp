// The window demo for the end-to-end test: draws the scene, reports every key
// and the first click on standard output, and marks the click on the frame.
#include <cstdio>

#include "demo_scene.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

void say(const char* fmt, int a = 0, int b = 0) {
  std::printf(fmt, a, b);
  std::printf("\n");
  std::fflush(stdout);
}

void on_exit() { say("HOOK"); }

int logic(int, char**) {
  plat_set_exit_hook(on_exit);
  plat_initgraph(350);
  demo::scene();
  say("READY");
  // Busy, without giving the processor away: the window must go on showing the frame.
  while (!plat_keypressed()) {
  }
  for (int i = 0; i < 4; ++i) {
    const int k = plat_readkey();
    say("KEY %d %d", k, plat_lastkey_extended() ? 1 : 0);
  }
  while (!(plat_mouse_buttons() & 1)) plat_idle();
  int x = 0, y = 0;
  plat_mouse_getpos(x, y);
  say("CLICK %d %d", x, y);
  plat_setfillstyle(PLAT_SOLID_FILL, 14);
  plat_bar(x - 2, y - 2, x + 2, y + 2);
  while (plat_mouse_buttons() & 1) plat_idle();
  say("DONE");
  for (;;) say("KEY %d %d", plat_readkey(), 0);
}

}  // namespace

int main(int argc, char** argv) { return plat_run(argc, argv, logic); }
