/*
 * Starts the program under the SDL window or directly against the headless back end, keeps its
 * command line and ends the process. plat_run stores the arguments first, then tries the window,
 * and calls logic itself when none opens. close_program is the other way out and does not return.
 * The atomics in plat_core are shared with the window's thread, which wake rouses.
 */
#include "platform/app.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/core.h"

// The window's main loop, in sdl_backend.cpp; false when no window could be opened.
bool plat_sdl_run(int argc, char** argv, int (*logic)(int, char**), int& result);

namespace plat_core {
std::atomic<bool> sdl_mode{false};
void (*close_window)() = nullptr;
std::atomic<void (*)()> wake_window{nullptr};
std::atomic<bool> wake_posted{false};
void wake() {
  // A plain read first: a wake already posted costs no locked exchange.
  if (wake_posted.load(std::memory_order_relaxed) || wake_posted.exchange(true)) return;
  if (auto f = wake_window.load()) f();
}
}  // namespace plat_core

namespace {
std::mutex g_args_m;
std::vector<std::string> g_args;
std::atomic<void (*)()> g_exit_hook{nullptr};

bool want_headless() {
  const char* h = std::getenv("ZELVORA_HEADLESS");
  if (h && std::strcmp(h, "1") == 0) return true;
  const char* d = std::getenv("DISPLAY");
  const char* w = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset, so DISPLAY="" without a Wayland display runs headless.
  return !(d && *d) && !(w && *w);
}
}  // namespace

void plat_set_args(int argc, char** argv) {
  std::lock_guard<std::mutex> g(g_args_m);
  g_args.clear();
  for (int i = 0; i < argc; ++i) g_args.emplace_back(argv[i] ? argv[i] : "");
}

int plat_argcount() {
  std::lock_guard<std::mutex> g(g_args_m);
  // Entry 0 is the program's name: three stored entries give 2.
  return g_args.empty() ? 0 : int(g_args.size()) - 1;
}

std::string plat_arg(int i) {
  std::lock_guard<std::mutex> g(g_args_m);
  if (i < 0 || i >= int(g_args.size())) return "";
  return g_args[std::size_t(i)];
}

void plat_set_exit_hook(void (*hook)()) { g_exit_hook = hook; }

bool plat_headless() { return !plat_core::sdl_mode; }

int plat_run(int argc, char** argv, int (*logic)(int, char**)) {
  plat_set_args(argc, argv);
  if (!want_headless()) {
    int result = 0;
    if (plat_sdl_run(argc, argv, logic, result)) return result;
    std::fprintf(stderr, "zelvora: no window could be opened; running without one\n");
  }
  return logic(argc, argv);
}

void plat_core::close_program() {
  post_key(3, false);
  if (auto hook = g_exit_hook.load()) hook();
  if (close_window) close_window();
  discard_unfinished_saves();
  std::fflush(stdout);
  std::fflush(stderr);
  // _Exit runs no destructors and flushes no streams, which is why the unfinished saves and both
  // outputs are dealt with just before it.
  std::_Exit(0);
}

void plat_console_goto(int col, int row) {
  // Redirected output would otherwise collect escape sequences. The sequence takes the row before
  // the column.
  if (!isatty(STDOUT_FILENO)) return;
  std::printf("\x1b[%d;%dH", row, col);
}

void plat_console_line(const std::string& s) {
  std::printf("%s\n", s.c_str());
  std::fflush(stdout);
}
