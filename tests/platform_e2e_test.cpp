// End to end: a real X server (Xvfb), the real SDL window of the demo, keys and
// a click sent by xdotool, and the window's picture compared pixel for pixel
// with the headless frame of the same scene.
#include <fcntl.h>
#include <png.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "dealfile_fixture.h"
#include "game/mainprog.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/font.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform_e2e/demo_scene.h"
#include "ui/bgdisp.h"
#include "ui/diskfile.h"
#include "ui/menus.h"
#include "ui/menus2.h"
#include "ui/playscreen.h"
#include "ui/savescreens.h"

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
const std::string kBin = ZELVORA_BINARY_DIR;

bool on_path(const std::string& prog) {
  const char* p = std::getenv("PATH");
  std::stringstream dirs(p ? p : "");
  std::string d;
  while (std::getline(dirs, d, ':'))
    if (!d.empty() && ::access((d + "/" + prog).c_str(), X_OK) == 0) return true;
  return false;
}

// A child process with its standard output on a pipe; killed if still running at the end.
struct Proc {
  pid_t pid = -1;
  int out = -1;
  std::string buf;

  Proc() = default;
  Proc(const Proc&) = delete;
  Proc& operator=(const Proc&) = delete;
  // Asked to end first, so an X server removes its lock file; killed if it will not.
  ~Proc() {
    if (pid > 0) {
      ::kill(pid, SIGTERM);
      if (wait_exit(3000) < 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
      }
    }
    if (out >= 0) ::close(out);
  }

  bool start(const std::vector<std::string>& argv, const std::vector<std::string>& env, bool quiet = false) {
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, p[1], 1);
    if (quiet) posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> a, e;
    for (const auto& s : argv) a.push_back(const_cast<char*>(s.c_str()));
    a.push_back(nullptr);
    for (const auto& s : env) e.push_back(const_cast<char*>(s.c_str()));
    e.push_back(nullptr);
    const int rc = posix_spawnp(&pid, a[0], &fa, nullptr, a.data(), e.data());
    posix_spawn_file_actions_destroy(&fa);
    ::close(p[1]);
    out = p[0];
    if (rc != 0) pid = -1;
    return rc == 0;
  }

  // The next line of output, waiting at most ms.
  bool line(std::string& l, int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
      const auto nl = buf.find('\n');
      if (nl != std::string::npos) {
        l = buf.substr(0, nl);
        buf.erase(0, nl + 1);
        return true;
      }
      const int left = int(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count());
      if (left <= 0) return false;
      pollfd pf{out, POLLIN, 0};
      if (::poll(&pf, 1, left) <= 0) continue;
      char b[256];
      const ssize_t k = ::read(out, b, sizeof b);
      if (k <= 0) return false;
      buf.append(b, std::size_t(k));
    }
  }

  // The exit status, or -1 when it has not ended within ms.
  int wait_exit(int ms) {
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end) {
      int st = 0;
      if (::waitpid(pid, &st, WNOHANG) == pid) {
        pid = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st);
      }
      ::usleep(10000);
    }
    return -1;
  }
};

// Runs a command to its end (at most ms) and gives its status; its output to *out.
int run(const std::vector<std::string>& argv, const std::vector<std::string>& env, std::string* out = nullptr,
        int ms = 5000) {
  Proc p;
  if (!p.start(argv, env)) return -1;
  std::string l, all;
  while (p.line(l, ms)) all += l + "\n";
  if (out) *out = all;
  return p.wait_exit(ms);
}

std::vector<std::string> env_for(const std::string& display) {
  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    const std::string s = *e;
    bool drop = false;
    for (const char* k : {"ZELVORA_HEADLESS=", "DISPLAY=", "WAYLAND_DISPLAY=", "XAUTHORITY=", "ASAN_OPTIONS=",
                          "SDL_AUDIODRIVER="})
      drop = drop || s.rfind(k, 0) == 0;
    if (!drop) env.push_back(s);
  }
  env.push_back("DISPLAY=" + display);
  env.push_back("ASAN_OPTIONS=detect_leaks=0");
  env.push_back("SDL_AUDIODRIVER=dummy");
  return env;
}

// A virtual X server: false when it could not be run; num stays empty when it
// did not come up.
bool start_xvfb(Proc& xvfb, std::string& num) {
  if (!xvfb.start({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1000x24", "-nolisten", "tcp", "-noreset"},
                  env_for(""), true))
    return false;
  if (!xvfb.line(num, 10000)) num.clear();
  return true;
}

// The program's window, moved to the screen's corner; empty when none appeared.
std::string window_at_origin(const std::string& xwin, const std::vector<std::string>& env) {
  std::string id;
  const auto until = Clock::now() + std::chrono::seconds(15);
  while (run({xwin, "find", "Zelvora"}, env, &id) != 0) {
    if (Clock::now() >= until) return "";
    ::usleep(50000);
  }
  id = id.substr(0, id.find('\n'));
  return run({"xdotool", "windowmove", id, "0", "0"}, env) == 0 ? id : "";
}

// The processor time a process has used so far, in clock ticks.
long cpu_ticks(pid_t pid) {
  std::ifstream f("/proc/" + std::to_string(pid) + "/stat");
  std::string all((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const auto close = all.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream rest(all.substr(close + 2));
  std::string field;
  long utime = 0, stime = 0;
  for (int i = 3; i <= 15 && rest >> field; ++i) {
    if (i == 14) utime = std::stol(field);
    if (i == 15) stime = std::stol(field);
  }
  return utime + stime;
}

// The share of one processor a process uses over ms milliseconds.
double cpu_share(pid_t pid, int ms) {
  const long a = cpu_ticks(pid);
  ::usleep(useconds_t(ms) * 1000);
  const long b = cpu_ticks(pid);
  return double(b - a) / double(::sysconf(_SC_CLK_TCK)) / (ms / 1000.0);
}

struct Shot {
  int w = 0, h = 0;
  std::vector<unsigned char> rgb;
};

bool read_ppm(const std::string& path, Shot& s) {
  std::ifstream f(path, std::ios::binary);
  std::string magic;
  int maxv = 0;
  if (!(f >> magic >> s.w >> s.h >> maxv) || magic != "P6" || maxv != 255) return false;
  f.get();
  s.rgb.assign(std::size_t(s.w) * std::size_t(s.h) * 3, 0);
  return bool(f.read(reinterpret_cast<char*>(s.rgb.data()), std::streamsize(s.rgb.size())));
}

// Pixels of the window that differ from the frame scaled by s and centred.
long mismatches(const Shot& shot, const std::vector<std::uint32_t>& frame, int fw, int fh, int s) {
  const int ox = (shot.w - fw * s) / 2, oy = (shot.h - fh * s) / 2;
  long bad = 0;
  for (int y = 0; y < shot.h; ++y)
    for (int x = 0; x < shot.w; ++x) {
      std::uint32_t want = 0;
      const int fx = x - ox, fy = y - oy;
      if (fx >= 0 && fy >= 0 && fx < fw * s && fy < fh * s)
        want = frame[std::size_t(fy / s) * std::size_t(fw) + std::size_t(fx / s)];
      const unsigned char* p = &shot.rgb[(std::size_t(y) * std::size_t(shot.w) + std::size_t(x)) * 3];
      const std::uint32_t got = (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
      bad += got != want;
    }
  return bad;
}

class EndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_headless_reset();
  }
};

TEST_F(EndToEnd, TheWindowShowsTheHeadlessFrameAndTakesKeysAndClicks) {
  if (!on_path("Xvfb") || !on_path("xdotool")) GTEST_SKIP() << "Xvfb or xdotool is not installed";
  const std::string demo = kBin + "/zelvora_platform_demo", xwin = kBin + "/zelvora_xwin";
  if (::access(demo.c_str(), X_OK) != 0 || ::access(xwin.c_str(), X_OK) != 0)
    GTEST_SKIP() << "the window helpers were not built";

  Proc xvfb;
  std::string num;
  ASSERT_TRUE(start_xvfb(xvfb, num));
  if (num.empty()) GTEST_SKIP() << "Xvfb did not start";
  const std::vector<std::string> env = env_for(":" + num);

  // The frame the window must show, drawn headless.
  plat_initgraph(350);
  demo::scene();
  std::vector<std::uint32_t> scene;
  int fw = 0, fh = 0;
  plat_compose_frame(scene, fw, fh, false);

  Proc app;
  ASSERT_TRUE(app.start({demo}, env));
  std::string l;
  ASSERT_TRUE(app.line(l, 15000));
  ASSERT_EQ(l, "READY");
  const std::string id = window_at_origin(xwin, env);
  ASSERT_FALSE(id.empty()) << "no window appeared";

  const std::string png = kBin + "/platform_e2e_shot_" + std::to_string(::getpid()) + ".ppm";
  // The window's picture, waited for until it matches (the window shows what it draws a moment later).
  auto shows = [&](const std::vector<std::uint32_t>& frame, int scale, int w, int h) {
    long bad = -1;
    Shot shot;
    const auto end = Clock::now() + std::chrono::seconds(8);
    while (Clock::now() < end) {
      if (run({xwin, "grab", id, png}, env) == 0 && read_ppm(png, shot) && shot.w == w && shot.h == h) {
        bad = mismatches(shot, frame, fw, fh, scale);
        if (bad == 0) return 0L;
      }
      ::usleep(50000);
    }
    std::remove(png.c_str());
    return bad;
  };
  // The logic is busy-waiting now, and the window shows the frame all the same.
  EXPECT_EQ(shows(scene, 1, 640, 350), 0);

  ASSERT_EQ(run({"xdotool", "mousemove", "--window", id, "320", "175"}, env), 0);
  ASSERT_EQ(run({"xdotool", "key", "F1", "x", "ctrl+g"}, env), 0);
  for (const char* want : {"KEY 0 1", "KEY 59 1", "KEY 120 0", "KEY 7 0"}) {
    ASSERT_TRUE(app.line(l, 5000)) << want;
    EXPECT_EQ(l, want);
  }

  // Twice the size: the picture is scaled by 2 and centred, clicks map back.
  ASSERT_EQ(run({"xdotool", "windowsize", id, "1300", "720"}, env), 0);
  EXPECT_EQ(shows(scene, 2, 1300, 720), 0);
  ASSERT_EQ(run({"xdotool", "mousemove", "--window", id, "611", "411", "mousedown", "1"}, env), 0);
  ASSERT_TRUE(app.line(l, 5000));
  EXPECT_EQ(l, "CLICK 300 200");
  ASSERT_EQ(run({"xdotool", "mouseup", "1"}, env), 0);
  ASSERT_TRUE(app.line(l, 5000));
  EXPECT_EQ(l, "DONE");
  plat_setfillstyle(PLAT_SOLID_FILL, 14);
  plat_bar(298, 198, 302, 202);
  std::vector<std::uint32_t> marked;
  plat_compose_frame(marked, fw, fh, false);
  EXPECT_EQ(shows(marked, 2, 1300, 720), 0);

  // The close button: 3 is queued, the exit hook runs and the program ends at once.
  ASSERT_EQ(run({xwin, "close", id}, env), 0);
  bool hook = false;
  while (!hook && app.line(l, 5000)) hook = l == "HOOK";
  EXPECT_TRUE(hook);
  EXPECT_EQ(app.wait_exit(5000), 0);
  std::remove(png.c_str());
}

// ---- The real program in a window of its own

// The real program's window under Xvfb: its picture and the keys sent to it.
// The X server and the program end with the object, the program first.
struct ProgramWindow {
  Proc xvfb, app;
  std::string num, id, ppm;
  std::vector<std::string> env;
  const std::string xwin = kBin + "/zelvora_xwin";
  Shot shot;
  int fw = 640;

  ProgramWindow() = default;
  ProgramWindow(const ProgramWindow&) = delete;
  ProgramWindow& operator=(const ProgramWindow&) = delete;
  ~ProgramWindow() {
    if (!ppm.empty()) std::remove(ppm.c_str());
  }

  // False when the X server cannot be run; num stays empty when it did not come up.
  bool xserver() {
    if (!start_xvfb(xvfb, num)) return false;
    env = env_for(":" + num);
    return true;
  }
  // The program started and its window found, with the pointer in the corner,
  // away from the parts compared.
  bool start(const std::vector<std::string>& argv, const std::string& tag) {
    if (!app.start(argv, env)) return false;
    id = window_at_origin(xwin, env);
    if (id.empty()) return false;
    ppm = kBin + "/platform_e2e_" + tag + "_" + std::to_string(::getpid()) + ".ppm";
    return run({"xdotool", "mousemove", "--window", id, "635", "345"}, env) == 0;
  }
  bool grab() { return run({xwin, "grab", id, ppm}, env) == 0 && read_ppm(ppm, shot) && shot.w == fw; }
  std::uint32_t px(int x, int y) const {
    const unsigned char* p = &shot.rgb[(std::size_t(y) * std::size_t(shot.w) + std::size_t(x)) * 3];
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
  }
  // Rows y1..y2 of the window as in frame, waited for up to s seconds.
  bool shows(const std::vector<std::uint32_t>& frame, int y1, int y2, int s) { return shows(frame, 0, y1, fw - 1, y2, s); }
  // The rectangle (x1, y1)-(x2, y2) as in frame.
  bool shows(const std::vector<std::uint32_t>& frame, int x1, int y1, int x2, int y2, int s) {
    const auto end = Clock::now() + std::chrono::seconds(s);
    while (Clock::now() < end) {
      if (grab() && holds(frame, x1, y1, x2, y2)) return true;
      ::usleep(100000);
    }
    return false;
  }
  // The last picture holds frame's pixels in the rectangle.
  bool holds(const std::vector<std::uint32_t>& frame, int x1, int y1, int x2, int y2) const {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x)
        if (px(x, y) != frame[std::size_t(y) * std::size_t(fw) + std::size_t(x)]) return false;
    return true;
  }
  // Every point of the last picture has the colour.
  bool all(std::uint32_t colour, std::initializer_list<std::pair<int, int>> pts) const {
    for (auto [x, y] : pts)
      if (px(x, y) != colour) return false;
    return true;
  }
  int keys(const std::string& key, int n) {
    std::vector<std::string> a{"xdotool", "key", "--delay", "15"};
    for (int i = 0; i < n; ++i) a.push_back(key);
    return run(a, env);
  }
  int click(int x, int y) {
    return run({"xdotool", "mousemove", "--window", id, std::to_string(x), std::to_string(y), "click", "1"}, env);
  }
  // Presses key once a second until seen() holds for a picture; false after s seconds.
  template <typename Seen>
  bool press_until(Seen seen, const std::string& key, int s) {
    const auto end = Clock::now() + std::chrono::seconds(s);
    while (Clock::now() < end) {
      if (grab() && seen()) return true;
      if (keys(key, 1) != 0) return false;
      ::usleep(1000000);
    }
    return false;
  }
  // The save question's pointer starts on "ja" (the answer of start-up): to
  // "nee" by the arrows and Enter, and once "nee" blinks, Enter again. Far
  // more arrows than the way needs: the pointer is held in the buttons, so it
  // ends on "nee" even where a late report of the real pointer takes a step
  // back. While a button blinks only one key a blink is read, so a wrong
  // choice is put right one arrow and one Enter at a time.
  int save_question_nee() {
    std::vector<std::string> right{"xdotool", "key", "--delay", "30"};
    for (int i = 0; i < 40; ++i) right.push_back("Right");
    if (run(right, env) != 0 || keys("Return", 1) != 0) return 1;
    for (int tries = 0; tries < 10; ++tries) {
      // The dark bar over "nee" (its right part, clear of the pointer), "ja" not.
      const auto end = Clock::now() + std::chrono::seconds(2);
      while (Clock::now() < end) {
        if (grab() && px(590, 126) == 0 && px(480, 126) != 0) return keys("Return", 1);
        ::usleep(50000);
      }
      if (keys("Right", 1) != 0) return 1;
      ::usleep(500000);
      if (keys("Return", 1) != 0) return 1;
    }
    return 1;
  }
  // The menu's pointer starts on "SPEEL" (465, 298): up to South's seat box,
  // which gives South to the computer, and back to "SPEEL", confirmed.
  int south_to_the_computer_and_play() {
    int rc = keys("Left", 16) | keys("Up", 26) | keys("Return", 1) | keys("Right", 16) | keys("Down", 26) |
             keys("Return", 1);
    ::usleep(600000);
    return rc | keys("Return", 1);
  }
  // The last picture as a PNG file.
  bool keep(const std::string& path) const {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = png_uint_32(shot.w);
    img.height = png_uint_32(shot.h);
    img.format = PNG_FORMAT_RGB;
    return png_image_write_to_file(&img, path.c_str(), 0, shot.rgb.data(), 0, nullptr) != 0;
  }
  bool close() { return run({xwin, "close", id}, env) == 0; }
};

// The program's title screen, drawn headless with the given arguments after its name.
void title_frame(const std::vector<std::string>& args, std::vector<std::uint32_t>& out, int& fw, int& fh) {
  std::vector<std::string> all{"zelvora"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  plat_set_args(int(argv.size()), argv.data());
  plat_headless_click(320, 200, 40);
  MAIN_STARTUP();
  plat_set_exit_hook(nullptr);
  plat_set_args(0, nullptr);
  plat_compose_frame(out, fw, fh, false);
}

// The main menu as it is drawn for the current board and seats.
void menu_frame(std::vector<std::uint32_t>& out) {
  int fw = 0, fh = 0;
  plat_headless_click(150, 300, 100);
  plat_headless_click(150, 300, 600);
  bool quit = false;
  MENU_PARASK(quit);
  plat_compose_frame(out, fw, fh, false);
}

// Palette entry c as the window shows it.
std::uint32_t colour_of(int c) {
  std::vector<std::uint32_t> probe;
  int fw = 0, fh = 0;
  const int was = plat_canvas_pixel(0, 0);
  plat_putpixel(0, 0, c);
  plat_compose_frame(probe, fw, fh, false);
  plat_putpixel(0, 0, was);
  return probe[0];
}

// The save question where the deal loop asks it, drawn headless: the rows
// above its buttons, which the pointer never covers.
struct SaveQuestion {
  std::vector<std::uint32_t> frame;
  SaveQuestion() {
    int fw = 0, fh = 0;
    SAVEASK_BOX(425, i16(GETMZ / 4));
    plat_compose_frame(frame, fw, fh, false);
  }
  bool on(const ProgramWindow& w) const { return w.holds(frame, 425, 87, 625, 122); }
};

// The tools and the programs the program's tests need; why not, when they are missing.
bool program_runs(std::string& why) {
  if (!on_path("Xvfb") || !on_path("xdotool"))
    why = "Xvfb or xdotool is not installed";
  else if (::access((kBin + "/zelvora").c_str(), X_OK) != 0 || ::access((kBin + "/zelvora_xwin").c_str(), X_OK) != 0)
    why = "the program or the window helper was not built";
  return why.empty();
}

// The real program under Xvfb: the title screen, the main menu, South given to
// the computer and "SPEEL" by keys alone, the deal bid and played, "nee" to
// the save question, and the menu again with the next board.
TEST_F(EndToEnd, TheProgramPlaysADealByKeysAlone) {
  std::string why;
  if (!program_runs(why)) GTEST_SKIP() << why;
  const std::string prog = kBin + "/zelvora";

  // The pictures the window must show, drawn headless: the title screen, the
  // menu of the first board, the menu of the second with the computer at every seat.
  std::vector<std::uint32_t> title, menu1, menu2;
  int fw = 0, fh = 0;
  title_frame({}, title, fw, fh);
  menu_frame(menu1);
  SPELNR = 2;
  OHAND = 2;
  KWETS = 2;
  WHAND = {{true, true, true, true}};
  HANDS = 4;
  HIDEF = false;
  menu_frame(menu2);
  const std::uint32_t yellow = colour_of(14);
  const SaveQuestion ask;

  ProgramWindow w;
  w.fw = fw;
  ASSERT_TRUE(w.xserver());
  if (w.num.empty()) GTEST_SKIP() << "Xvfb did not start";
  ASSERT_TRUE(w.start({prog}, "prog")) << "no window appeared";

  EXPECT_TRUE(w.shows(title, 30, 300, 10)) << "the title screen";
  ASSERT_EQ(w.keys("space", 1), 0);
  ASSERT_TRUE(w.shows(menu1, 0, 260, 10)) << "the main menu";
  ASSERT_EQ(w.south_to_the_computer_and_play(), 0);

  // The play prompt (a passed-out deal has none), then Enter until the save
  // question: a claim question is accepted, the print question answered "nee".
  bool prompt = false, question = false;
  const auto deal_end = Clock::now() + std::chrono::seconds(60);
  while (!prompt && !question && Clock::now() < deal_end) {
    if (w.grab()) {
      prompt = w.all(yellow, {{111, 332}, {391, 332}, {111, 343}, {391, 343}});
      question = w.all(yellow, {{22, 292}, {22, 302}, {151, 292}, {151, 302}});
    }
    ::usleep(100000);
  }
  ASSERT_TRUE(prompt || question) << "neither the play prompt nor the print question";
  if (prompt) {
    ASSERT_EQ(w.keys("ctrl+g", 1), 0);
  }
  ASSERT_TRUE(w.press_until([&] { return ask.on(w); }, "Return", 120)) << "the save question";
  ASSERT_EQ(w.save_question_nee(), 0);
  EXPECT_TRUE(w.shows(menu2, 0, 260, 10)) << "the menu of the next board, with the computer at every seat";

  ASSERT_TRUE(w.close());
  EXPECT_EQ(w.app.wait_exit(5000), 0);
}

// With the "h" switch: the 480-line window, deals bid and played by the
// computer at every seat until one is played to its end, every stop at the
// valuation panel answered by a key. Pictures of the panels in the auction and
// in the play are kept in the build directory.
TEST_F(EndToEnd, TheDiagnosticPanelsShowWhileADealIsPlayed) {
  std::string why;
  if (!program_runs(why)) GTEST_SKIP() << why;
  const std::string prog = kBin + "/zelvora";

  std::vector<std::uint32_t> title, menu;
  int fw = 0, fh = 0;
  title_frame({"h"}, title, fw, fh);
  ASSERT_EQ(fh, 480);
  menu_frame(menu);
  // The menu's buttons look the same whatever the board and the seats.
  std::vector<std::uint32_t> later;
  SPELNR = 2;
  WHAND = {{true, true, true, true}};
  HANDS = 4;
  menu_frame(later);
  ASSERT_TRUE(std::equal(menu.begin() + 270 * fw, menu.begin() + 341 * fw, later.begin() + 270 * fw));
  const std::uint32_t yellow = colour_of(14), cyan = colour_of(11), grey = colour_of(7);
  const SaveQuestion ask;
  // Where the claim question is told from the panels under it.
  const std::initializer_list<std::pair<int, int>> claim_box = {{430, 120}, {479, 163}, {544, 163}};
  WHAND.fill(true);
  HIDEF = false;
  LEADER = NORTH;
  CLAIMHANDLE_BOX();
  for (auto [x, y] : claim_box) ASSERT_EQ(plat_canvas_pixel(x, y), CO7) << x << ", " << y;

  ProgramWindow w;
  w.fw = fw;
  ASSERT_TRUE(w.xserver());
  if (w.num.empty()) GTEST_SKIP() << "Xvfb did not start";
  ASSERT_TRUE(w.start({prog, "h"}, "panels")) << "no window appeared";
  EXPECT_TRUE(w.shows(title, 30, 300, 10)) << "the title screen";
  ASSERT_EQ(w.shot.h, 480);
  ASSERT_EQ(w.keys("space", 1), 0);
  ASSERT_TRUE(w.shows(menu, 0, 260, 10)) << "the main menu";
  ASSERT_EQ(w.south_to_the_computer_and_play(), 0);

  const std::string auction_png = kBin + "/platform_e2e_panels_auction.png";
  const std::string play_png = kBin + "/platform_e2e_panels_play.png";
  std::remove(auction_png.c_str());
  std::remove(play_png.c_str());
  bool in_auction = false, in_play = false, played = false;
  const auto end = Clock::now() + std::chrono::seconds(150);
  while (!played && Clock::now() < end) {
    if (!w.grab()) {
      ::usleep(100000);
      continue;
    }
    const bool valuation = w.all(cyan, {{300, 311}, {540, 311}, {300, 415}, {540, 415}});
    const bool trace = w.all(cyan, {{300, 420}, {540, 420}, {300, 465}, {540, 465}});
    const bool plan = w.all(cyan, {{450, 151}, {600, 151}, {450, 300}, {600, 300}});
    const bool clearing = w.all(cyan, {{10, 475}, {160, 475}});
    if (valuation && trace && !in_auction) in_auction = w.keep(auction_png);
    if (valuation && plan && clearing && !in_play) in_play = w.keep(play_png);
    if (w.all(yellow, {{22, 292}, {22, 302}, {151, 292}, {151, 302}})) {
      // The print question: "nee", the save question "nee", then the menu
      // again; a deal passed out has had no play, so the next one starts.
      ASSERT_EQ(w.keys("Return", 1), 0);
      ::usleep(600000);
      ASSERT_EQ(w.keys("Return", 1), 0);
      ASSERT_TRUE(w.shows(ask.frame, 425, 87, 625, 122, 10)) << "the save question";
      ASSERT_EQ(w.save_question_nee(), 0);
      // Left of "SPEEL", where the pointer is drawn.
      ASSERT_TRUE(w.shows(menu, 0, 270, 430, 340, 20)) << "the menu after the deal";
      played = in_play;
      if (!played) {
        ASSERT_EQ(w.keys("Return", 1), 0);
        ::usleep(600000);
        ASSERT_EQ(w.keys("Return", 1), 0);
      }
      continue;
    }
    if (w.all(grey, claim_box)) {
      // A claim: "ja", where the pointer starts.
      ASSERT_EQ(w.keys("Return", 1), 0);
      ::usleep(600000);
      ASSERT_EQ(w.keys("Return", 1), 0);
      continue;
    }
    // Any key goes on from a panel, a prompt or a trick; the dialogs ignore a blank.
    ASSERT_EQ(w.keys("space", 1), 0);
    ::usleep(100000);
  }
  EXPECT_TRUE(in_auction) << "the valuation panel and the trace lines in the auction";
  EXPECT_TRUE(played) << "a deal played to its end, with the plan panel and the clearing bar";

  ASSERT_TRUE(w.close());
  EXPECT_EQ(w.app.wait_exit(5000), 0);
}

// The pixels of the four hands in a picture of the table, for the deal in
// LG/CD: the parts that no bid, box or prompt covers.
std::vector<std::uint32_t> hand_pixels(const std::function<std::uint32_t(int, int)>& px) {
  std::vector<std::uint32_t> out;
  for (i16 h = 1; h <= 4; ++h) {
    i16 x = 0, y = 0;
    HANDCOORD(h, false, x, y);
    SORTLG(h);
    const int sp = LGS[1][2] >= 9 ? 9 : 13;
    int x2 = x + sp * (LGS[1][2] - 1) + 19;
    if (h == EAST) x2 = std::min(x2, 398);  // the bidding record's box begins at 399
    for (int yy = y; yy <= y + 4 * (CARDY + 2) - 2; ++yy)
      for (int xx = x; xx <= x2; ++xx) out.push_back(px(xx, yy));
  }
  return out;
}

// The first pause of a deal: the play prompt, or the print question of a deal
// passed out. Both leave the four hands whole on the screen.
bool deal_pause(ProgramWindow& w, bool& prompt, int s) {
  const std::uint32_t yellow = colour_of(14);
  const auto end = Clock::now() + std::chrono::seconds(s);
  while (Clock::now() < end) {
    if (w.grab()) {
      prompt = w.all(yellow, {{111, 332}, {391, 332}, {111, 343}, {391, 343}});
      if (prompt || w.all(yellow, {{22, 292}, {22, 302}, {151, 292}, {151, 302}})) return true;
    }
    ::usleep(100000);
  }
  return false;
}

// The real program under Xvfb saves a deal after its play, loads it from the
// main menu's "DISK" and plays it: the same four hands are dealt, and they are
// the file's.
TEST_F(EndToEnd, ADealSavedAfterPlayIsLoadedAndPlayed) {
  std::string why;
  if (!program_runs(why)) GTEST_SKIP() << why;
  const std::string prog = kBin + "/zelvora";

  // The program runs in a directory of its own, where the deal is saved.
  fixture::TempCwd cwd;
  std::vector<std::uint32_t> title, menu1, menu2, save_screen, load_screen;
  int fw = 0, fh = 0;
  title_frame({}, title, fw, fh);
  menu_frame(menu1);
  SPELNR = 2;
  OHAND = 2;
  KWETS = 2;
  WHAND = {{true, true, true, true}};
  HANDS = 4;
  HIDEF = false;
  menu_frame(menu2);
  const SaveQuestion ask;
  // The save and load screens, left by "UIT", for their titles.
  fixture::put_bytes("X.spl", "");
  for (bool save : {true, false}) {
    plat_headless_click(150, 295, int(plat_headless_millis()) + 100);
    plat_headless_click(150, 295, int(plat_headless_millis()) + 600);
    bool ok = true;
    if (save) SAVESPEL(ok);
    else LOADSPEL(ok);
    plat_compose_frame(save ? save_screen : load_screen, fw, fh, false);
  }
  std::remove("X.spl");
  const std::uint32_t white = colour_of(15);

  ProgramWindow w;
  w.fw = fw;
  ASSERT_TRUE(w.xserver());
  if (w.num.empty()) GTEST_SKIP() << "Xvfb did not start";
  ASSERT_TRUE(w.start({prog}, "save")) << "no window appeared";
  EXPECT_TRUE(w.shows(title, 30, 300, 10)) << "the title screen";
  ASSERT_EQ(w.keys("space", 1), 0);
  ASSERT_TRUE(w.shows(menu1, 0, 260, 10)) << "the main menu";
  // South to the computer too, and "SPEEL", by clicks.
  ASSERT_EQ(w.click(370, 141), 0);
  ::usleep(300000);
  ASSERT_EQ(w.click(480, 302), 0);
  ::usleep(700000);
  ASSERT_EQ(w.click(480, 302), 0);

  bool prompt = false;
  ASSERT_TRUE(deal_pause(w, prompt, 60)) << "the first deal";
  const Shot first = w.shot;
  if (prompt) {
    ASSERT_EQ(w.keys("ctrl+g", 1), 0);
  }
  // Enter through the play's questions, "ja" to saving (where the pointer
  // starts), "BEWAAR" (the same), and the name.
  ASSERT_TRUE(w.press_until([&] { return ask.on(w); }, "Return", 120)) << "the save question";
  ASSERT_TRUE(w.press_until([&] { return w.holds(save_screen, 172, 7, 468, 29); }, "Return", 10)) << "the save screen";
  ASSERT_TRUE(w.press_until([&] { return w.all(white, {{300, 288}, {330, 296}}); }, "Return", 10)) << "the name box";
  ASSERT_EQ(run({"xdotool", "type", "--delay", "50", "deal1"}, w.env), 0);
  ASSERT_EQ(w.keys("Return", 1), 0);
  ASSERT_TRUE(w.shows(menu2, 0, 260, 10)) << "the menu of the next board";

  // The deal file, and its four hands as the table shows them.
  bool err = true;
  READCARDS("DEAL1.spl", err);
  ASSERT_FALSE(err) << "no good DEAL1.spl";
  std::vector<std::uint32_t> table;
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);
  HIDEF = false;
  DISPLAYALLHAND();
  plat_compose_frame(table, fw, fh, false);
  auto at = [](const Shot& s) {
    return [&s](int x, int y) {
      const unsigned char* p = &s.rgb[(std::size_t(y) * std::size_t(s.w) + std::size_t(x)) * 3];
      return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    };
  };
  const auto file_hands = hand_pixels([&](int x, int y) { return table[std::size_t(y) * 640 + std::size_t(x)]; });
  EXPECT_TRUE(hand_pixels(at(first)) == file_hands) << "the file holds the deal played";

  // "DISK", "SPEEL", and in the load screen "SPEEL" on the first name, marked.
  ASSERT_EQ(w.click(320, 253), 0);
  ::usleep(300000);
  ASSERT_EQ(w.click(480, 302), 0);
  ::usleep(700000);
  ASSERT_EQ(w.click(480, 302), 0);
  ASSERT_TRUE(w.shows(load_screen, 7, 29, 10)) << "the load screen";
  ::usleep(300000);
  ASSERT_EQ(w.click(497, 295), 0);
  ::usleep(700000);
  ASSERT_EQ(w.click(497, 295), 0);

  ASSERT_TRUE(deal_pause(w, prompt, 60)) << "the loaded deal";
  EXPECT_TRUE(hand_pixels(at(w.shot)) == file_hands) << "the loaded deal is the file's";
  if (prompt) {
    ASSERT_EQ(w.keys("ctrl+g", 1), 0);
  }
  // Played to its end: the save question comes after it.
  EXPECT_TRUE(w.press_until([&] { return ask.on(w); }, "Return", 120)) << "the end of the loaded deal";

  ASSERT_TRUE(w.close());
  EXPECT_EQ(w.app.wait_exit(5000), 0);
}

}  // namespace

namespace {

// The program a user runs (scripts/test.sh builds the Release program as
// scripts/play.sh does and names it here): its title screen shows, and the
// window's close button ends it with status 0.
TEST_F(EndToEnd, TheReleaseProgramShowsItsTitleAndClosesCleanly) {
  const char* given = std::getenv("ZELVORA_RELEASE_PROGRAM");
  if (!given) GTEST_SKIP() << "ZELVORA_RELEASE_PROGRAM names no program";
  const std::string prog = given;
  ASSERT_TRUE(on_path("Xvfb")) << "Xvfb is not installed";
  ASSERT_EQ(::access(prog.c_str(), X_OK), 0) << prog;
  ASSERT_EQ(::access((kBin + "/zelvora_xwin").c_str(), X_OK), 0);

  std::vector<std::uint32_t> title;
  int fw = 0, fh = 0;
  title_frame({}, title, fw, fh);

  ProgramWindow w;
  w.fw = fw;
  ASSERT_TRUE(w.xserver());
  ASSERT_FALSE(w.num.empty()) << "Xvfb did not start";
  ASSERT_TRUE(w.start({prog}, "release")) << "no window appeared";
  EXPECT_TRUE(w.shows(title, 30, 300, 15)) << "the title screen";
  // Waiting for a key costs next to nothing (a loaded machine has room to spare).
  EXPECT_LT(cpu_share(w.app.pid, 2000), 0.05) << "the title screen should idle";
  // So does the main menu while the button is held down off every target.
  ASSERT_EQ(run({"xdotool", "key", "space"}, w.env), 0);
  ::usleep(500000);
  ASSERT_EQ(run({"xdotool", "mousemove", "--window", w.id, "20", "330", "mousedown", "1"}, w.env), 0);
  ::usleep(300000);
  EXPECT_LT(cpu_share(w.app.pid, 2000), 0.05) << "the menu should idle while the button is held";
  ASSERT_EQ(run({"xdotool", "mouseup", "1"}, w.env), 0);
  ASSERT_TRUE(w.close());
  EXPECT_EQ(w.app.wait_exit(5000), 0);
}

// Started with the mouse, the user's first call is a pass by Enter twice: the
// pointer the bidding box puts on the pass card stays there although the
// button-up of the click on "SPEEL" comes after it.
TEST_F(EndToEnd, ADealStartedByTheMousePassesByEnterTwice) {
  std::string why;
  if (!program_runs(why)) GTEST_SKIP() << why;
  const std::string prog = kBin + "/zelvora";
  plat_initgraph(350);
  for (int c = 0; c < 16; ++c) plat_putpixel(c, 0, c);
  std::vector<std::uint32_t> probe;
  int fw = 0, fh = 0;
  plat_compose_frame(probe, fw, fh, false);

  ProgramWindow w;
  w.fw = fw;
  ASSERT_TRUE(w.xserver());
  if (w.num.empty()) GTEST_SKIP() << "Xvfb did not start";
  ASSERT_TRUE(w.start({prog}, "mouse")) << "no window appeared";
  const std::vector<std::string>& env = w.env;
  const std::string& id = w.id;
  // Waits up to s seconds for the window's picture to pass the test.
  auto until = [&](int s, const std::function<bool()>& test) {
    const auto end = Clock::now() + std::chrono::seconds(s);
    while (Clock::now() < end) {
      if (w.grab() && test()) return true;
      ::usleep(100000);
    }
    return false;
  };
  // The title, then the menu: South to deal (the dealer's box clicked twice),
  // and "SPEEL" clicked twice with the mouse, the second press held while the
  // deal starts, so its release comes after South's call has set the pointer.
  ASSERT_EQ(run({"xdotool", "mousemove", "--window", id, "320", "200", "click", "1"}, env), 0);
  ::usleep(500000);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(run({"xdotool", "mousemove", "--window", id, "348", "78", "click", "1"}, env), 0);
    ::usleep(300000);
  }
  ASSERT_EQ(run({"xdotool", "mousemove", "--window", id, "480", "302", "click", "1"}, env), 0);
  ::usleep(300000);
  ASSERT_EQ(run({"xdotool", "mousedown", "1"}, env), 0);
  ::usleep(500000);
  ASSERT_EQ(run({"xdotool", "mouseup", "1"}, env), 0);
  // South's first call: the pointer's arrow on the green pass card, its tip at
  // (618, 285): black outline, white inside.
  const std::uint32_t white = 0xFFFFFF, black = 0;
  ASSERT_TRUE(until(20, [&] {
    return w.px(618, 285) == black && w.px(618, 286) == black && w.px(619, 286) == black &&
           w.px(618, 287) == black && w.px(619, 287) == white && w.px(620, 287) == black;
  })) << "the pointer never came to the pass card";
  ASSERT_EQ(w.keys("Return", 1), 0);
  ::usleep(600000);
  ASSERT_EQ(w.keys("Return", 1), 0);
  // "pas" in South's column of the first round, in COF1.
  const std::uint32_t ink = probe[1];
  EXPECT_TRUE(until(10, [&] {
    const std::string pas = "pas";
    for (std::size_t i = 0; i < pas.size(); ++i) {
      const std::uint8_t* g = plat_glyph(static_cast<unsigned char>(pas[i]));
      for (int r = 0; r < 8; ++r)
        for (int c = 0; c < 8; ++c)
          if (((g[r] >> (7 - c)) & 1) && w.px(513 + 8 * int(i) + c, 40 + r) != ink) return false;
    }
    return true;
  })) << "no pass was booked for South";
  ASSERT_TRUE(w.close());
  EXPECT_EQ(w.app.wait_exit(5000), 0);
}

}  // namespace
