#include "bench/storm_lib.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <functional>
#include <random>
#include <sstream>
#include <string_view>

#include "game/auction.h"
#include "game/mainprog.h"
#include "game/play.h"
#include "game/vars.h"
#include "platform/app.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"

// Set in a coverage build: the close button's way out skips the exit handlers
// that would write the counts.
extern "C" void __gcov_dump() __attribute__((weak));

namespace storm {

namespace {

// ---------------------------------------------------------------- the deal

// Each hand's suits within 1..13 and strictly descending, no card in two hands.
std::string hands_sound(const HANDSUIT& lg, const CARDS& cd, std::array<std::array<int, 14>, 5>& holder) {
  for (auto& s : holder) s.fill(0);
  for (int h = 1; h <= 4; ++h)
    for (int s = 1; s <= 4; ++s) {
      if (lg[h][s] < 0 || lg[h][s] > 13) return "hand " + std::to_string(h) + " suit " + std::to_string(s) +
                                                 " has length " + std::to_string(lg[h][s]);
      for (int k = 1; k <= lg[h][s]; ++k) {
        const int v = cd[h][s][k];
        if (v < 1 || v > 13) return "hand " + std::to_string(h) + " holds value " + std::to_string(v);
        if (k > 1 && cd[h][s][k - 1] <= v)
          return "hand " + std::to_string(h) + " suit " + std::to_string(s) + " not descending";
        if (holder[s][v] != 0)
          return "card " + std::to_string(s) + "/" + std::to_string(v) + " in hands " +
                 std::to_string(holder[s][v]) + " and " + std::to_string(h);
        holder[s][v] = h;
      }
    }
  return "";
}

// 52 distinct cards, 13 to a hand.
std::string deal_whole(const HANDSUIT& lg, const CARDS& cd) {
  std::array<std::array<int, 14>, 5> holder{};
  std::string e = hands_sound(lg, cd, holder);
  if (!e.empty()) return e;
  for (int h = 1; h <= 4; ++h) {
    const int n = lg[h][1] + lg[h][2] + lg[h][3] + lg[h][4];
    if (n != 13) return "hand " + std::to_string(h) + " holds " + std::to_string(n) + " cards";
  }
  return "";
}

// Before hand plays to trick SLRONDE: the deal as the play began is whole, every
// card is in the hand that was dealt it or played, never both, and each hand
// is short by exactly the cards it has played.
}  // namespace

std::string hands_fault() {
  std::array<std::array<int, 14>, 5> holder{};
  return hands_sound(LG, CD, holder);
}

std::string deal_fault() { return deal_whole(LG, CD); }

std::string play_fault(short hand) {
  std::string e = deal_whole(LG2, CD2);
  if (!e.empty()) return "the deal of the play: " + e;
  std::array<std::array<int, 14>, 5> dealt{}, held{};
  e = hands_sound(LG2, CD2, dealt);
  if (e.empty()) e = hands_sound(LG, CD, held);
  if (!e.empty()) return "in play: " + e;
  const int pos = (hand - TRL + 4) % 4 + 1;  // hand's place in this trick
  int played = 0;
  for (int s = 1; s <= 4; ++s)
    for (int v = 1; v <= 13; ++v) {
      const bool gone = PCARDS[s][v];
      played += gone;
      if (held[s][v] != 0 && held[s][v] != dealt[s][v])
        return "card " + std::to_string(s) + "/" + std::to_string(v) + " moved to hand " + std::to_string(held[s][v]);
      if ((held[s][v] != 0) == gone)
        return "card " + std::to_string(s) + "/" + std::to_string(v) + (gone ? " played and still held" : " lost");
    }
  if (played != 4 * (SLRONDE - 1) + pos - 1)
    return std::to_string(played) + " cards played before place " + std::to_string(pos) + " of trick " +
           std::to_string(SLRONDE);
  for (int h = 1; h <= 4; ++h) {
    const int n = LG[h][1] + LG[h][2] + LG[h][3] + LG[h][4];
    const int done = (h - TRL + 4) % 4 + 1 < pos;
    if (n != 14 - SLRONDE - done)
      return "hand " + std::to_string(h) + " holds " + std::to_string(n) + " cards at trick " + std::to_string(SLRONDE);
  }
  // Every card of the record played in turn by the hand dealt it, following
  // the suit led while it held one (a hand that did not is void in it still).
  for (int t = 1; t <= SLRONDE; ++t) {
    const int leader = t == 1 ? LEADER % 4 + 1 : CDRONDE[t - 1][5].COL;
    if (t == SLRONDE && leader != TRL)
      return "trick " + std::to_string(t) + " led by hand " + std::to_string(TRL) + ", not " + std::to_string(leader);
    const int n = t < SLRONDE ? 4 : pos - 1;
    for (int q = 1; q <= n; ++q) {
      const CDPAIR c = CDRONDE[t][q];
      const int who = (leader + q - 2 + 4) % 4 + 1;
      const std::string card = "card " + std::to_string(c.COL) + "/" + std::to_string(c.NUM) + " of trick " +
                               std::to_string(t) + " place " + std::to_string(q);
      if (c.COL < 1 || c.COL > 4 || c.NUM < 1 || c.NUM > 13) return card + " is no card";
      if (dealt[c.COL][c.NUM] != who || !PCARDS[c.COL][c.NUM])
        return card + " is not hand " + std::to_string(who) + "'s played card";
      const int led = CDRONDE[t][1].COL;
      if (c.COL != led && LG[who][led] > 0) return card + ": hand " + std::to_string(who) + " did not follow suit";
    }
  }
  return "";
}

std::string auction_fault() {
  i16 bidl = 0, bidp = 0, bidr = 0, bidv = 10;
  for (int n = 0; n < BIDNUM; ++n) {
    const i16 ronde = i16(n / 4 + 1), bid = BD[ronde][n % 4 + 1];
    if (!legal_call(bid, bidl, bidp, bidr, bidv, ronde))
      return "call " + std::to_string(n + 1) + " (" + std::to_string(bid) + ") is not legal";
    if (bid > bidv) bidv = bid;
    bidl = bidp;
    bidp = bidr;
    bidr = bid;
  }
  return "";
}

namespace {

// ---------------------------------------------------------------- the child

struct Child {
  Options o;
  std::string dir;
  int fd = -1;  // to the parent
  std::mt19937_64 rng;
  int sent = 0;
  Reach reach;
  bool reseed = false;            // the next step seeds the program's generator
  std::int64_t earlier_ms = 0;    // virtual time of the program's earlier starts
  int lastx = 320, lasty = 175;   // the last click
  int buttons = 0;                // as the storm last set them
  std::int64_t last_step = 0;     // virtual time of the last step
  long looks = 0;                 // steps watched
  std::size_t frame_hash = 0;     // the frame last looked at, and since when it is so
  std::int64_t frame_since = 0;

  std::uint64_t pick(std::uint64_t n) { return rng() % n; }
  int between(int lo, int hi) { return lo + int(pick(std::uint64_t(hi - lo + 1))); }

  void tell(const std::string& line) {
    const std::string s = line + "\n";
    std::size_t done = 0;
    while (done < s.size()) {
      const ssize_t k = ::write(fd, s.data() + done, s.size() - done);
      if (k <= 0) return;
      done += std::size_t(k);
    }
  }

  [[noreturn]] void fail(const std::string& why) {
    const std::string msg = "event " + std::to_string(sent) + ", virtual " +
                            std::to_string(earlier_ms + plat_headless_millis()) + " ms: " + why;
    std::fprintf(stderr, "storm seed %llu: %s\n", static_cast<unsigned long long>(o.seed), msg.c_str());
    std::fflush(stderr);
    tell("fail " + msg);
    std::_Exit(2);
  }

  void watch() {
    const std::int64_t now = plat_headless_millis();
    const PlatHeadlessReads r = plat_headless_reads();
    if (now - r.any > READ_BOUND_MS)
      fail("no input read for " + std::to_string(now - r.any) + " ms of virtual time");
    if (r.waiting > 0 && now - r.keys > READ_BOUND_MS)
      fail(std::to_string(r.waiting) + " keys wait, none read for " + std::to_string(now - r.keys) + " ms");
    const std::string e = hands_fault();
    if (!e.empty()) fail("the hands: " + e);
    if (COBK != 2 || CO1 != 1 || CO7 != 7 || CO14B != 14 || CO14T != 14) ++reach.colour_changes;
    // A screen that no input changes is a dead end, however busily it reads.
    if (++looks % 25 == 0) {
      const std::vector<std::uint8_t> f = plat_canvas_snapshot();
      const std::size_t h = std::hash<std::string_view>{}(
          std::string_view(reinterpret_cast<const char*>(f.data()), f.size()));
      if (h != frame_hash) {
        frame_hash = h;
        frame_since = now;
      } else if (now - frame_since > READ_BOUND_MS) {
        fail("the screen has not changed for " + std::to_string(now - frame_since) + " ms of virtual time");
      }
    }
  }

  // ---- the events

  int frame_h() const { return plat_canvas_height() > 0 ? plat_canvas_height() : 350; }

  // Every input goes through a step of the storm's own, so it knows the buttons.
  void set_buttons(int b, int after) {
    plat_headless_at(after, [this, b] {
      buttons = b;
      plat_headless_buttons(b, 0);
    });
  }

  // One input: a key, a click (here: where the pointer is, which the program
  // may have put on a proposal), a move, the buttons set; or only a pause.
  struct Action {
    enum Kind { NONE, KEY, EXTKEY, CLICK, MOVE, BUTTONS } kind = NONE;
    int code = 0;
    int x = 0, y = 0;
    bool here = false;
  };
  Action last;

  // Keys as the window delivers them: PC codes, extended keys as 0 and a scan code.
  Action random_key() {
    Action a;
    a.kind = Action::KEY;
    const std::uint64_t k = pick(100);
    if (k < 26) {
      a.code = 13;
    } else if (k < 57) {
      a.kind = Action::EXTKEY;
      static const int arrows[] = {PLAT_KEY_UP, PLAT_KEY_DOWN, PLAT_KEY_LEFT, PLAT_KEY_RIGHT};
      static const int fkeys[] = {59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 133, 134};
      static const int others[] = {71, 79, 73, 81, 82, 83};  // Home End PgUp PgDn Ins Del
      a.code = k < 40 ? arrows[pick(4)] : k < 52 ? fkeys[pick(12)] : others[pick(6)];
    } else if (k < 65) {
      a.code = 8;
    } else if (k < 69) {
      a.code = pick(2) ? 27 : 9;
    } else if (k < 78) {
      a.code = between(2, 26);  // Ctrl+B .. Ctrl+Z; Ctrl+A is never delivered
    } else {
      a.code = between(32, 126);
    }
    return a;
  }

  void anywhere(Action& a) {
    a.x = between(0, 639);
    a.y = between(0, frame_h() - 1);
  }

  // Pixels of the colour at (x, y) in a row through it, and in a column, each
  // counted up to cap.
  void runs(int x, int y, int cap, int& across, int& down) const {
    const int c = plat_canvas_pixel(x, y), bottom = frame_h() - 1;
    int l = x, r = x, t = y, b = y;
    while (l > 0 && x - l < cap && plat_canvas_pixel(l - 1, y) == c) --l;
    while (r < 639 && r - x < cap && plat_canvas_pixel(r + 1, y) == c) ++r;
    while (t > 0 && y - t < cap && plat_canvas_pixel(x, t - 1) == c) --t;
    while (b < bottom && b - y < cap && plat_canvas_pixel(x, b + 1) == c) ++b;
    across = r - l + 1;
    down = b - t + 1;
  }

  // A click aimed as a user aims: mostly at something small drawn on the
  // screen (a button, a box, a card, a letter) rather than at the ground.
  void aimed(Action& a) {
    // Half the time inside the box the pointer is held to, where a user's hand goes.
    int x1 = 0, y1 = 0, x2 = 639, y2 = frame_h() - 1;
    if (pick(2)) plat_headless_pointer_box(x1, y1, x2, y2);
    for (int tries = 0; tries < 12; ++tries) {
      a.x = between(x1, x2);
      a.y = between(y1, y2);
      int across = 0, down = 0;
      runs(a.x, a.y, 130, across, down);
      if ((across < 120 && down < 40) || pick(100) < 10) return;
    }
  }

  // Each seed its own mix, in percent: keys, clicks, the same action again.
  int keys_pc = 40, clicks_pc = 38, again_pc = 30;

  Action random_action() {
    Action a;
    const int k = int(pick(100)), rest = 100 - keys_pc - clicks_pc;
    if (k < keys_pc) return random_key();
    if (k < keys_pc + clicks_pc) {
      a.kind = Action::CLICK;
      const std::uint64_t w = pick(100);
      a.here = w < 35;
      if (w < 60) {
        a.x = lastx;
        a.y = lasty;
      } else if (w < 70) {
        a.x = std::clamp(lastx + between(-12, 12), 0, 639);
        a.y = std::clamp(lasty + between(-8, 8), 0, frame_h() - 1);
      } else {
        aimed(a);
      }
      return a;
    }
    if (k < keys_pc + clicks_pc + rest * 2 / 5) {
      a.kind = Action::MOVE;
      anywhere(a);
      return a;
    }
    if (k < keys_pc + clicks_pc + rest * 4 / 5) {
      a.kind = Action::BUTTONS;  // presses held, both buttons, released
      a.code = int(pick(4));
    }
    return a;
  }

  void perform(const Action& a) {
    switch (a.kind) {
      case Action::KEY:
        plat_headless_key(a.code);
        break;
      case Action::EXTKEY:
        plat_headless_extkey(a.code);
        break;
      case Action::MOVE:
        plat_headless_move(a.x, a.y);
        break;
      case Action::BUTTONS:
        set_buttons(a.code, 0);
        break;
      case Action::CLICK: {
        if (!a.here) {
          lastx = a.x;
          lasty = a.y;
          plat_headless_move(a.x, a.y);
        }
        const std::uint64_t h = pick(100);
        const int hold = h < 15 ? 0 : h < 85 ? between(1, 150) : between(150, 2500);
        set_buttons(buttons | 1, 0);
        plat_headless_at(hold, [this] {
          buttons &= ~1;
          plat_headless_buttons(buttons, 0);
        });
        break;
      }
      case Action::NONE:
        break;
    }
  }

  void step() {
    if (reseed) {
      // The program seeded its generator from the clock: the seed's own makes the run replayable.
      plat_seed(std::uint32_t(rng()));
      reseed = false;
    }
    watch();
    if (sent >= o.events) {
      finish();
      plat_headless_close();
      return;
    }
    const std::int64_t now = plat_headless_millis();
    const bool busy = plat_headless_reads().any < last_step;
    last_step = now;
    // While the program reads nothing (the computer bids or plays) most input
    // would only wait: mostly the storm waits too.
    if (busy && pick(100) < 75) {
      plat_headless_at(between(50, 400), [this] { step(); });
      return;
    }
    // Often the same again: the second click or Enter that confirms a choice.
    const Action a = int(pick(100)) < again_pc ? last : random_action();
    perform(a);
    last = a;
    if (a.kind != Action::NONE) ++sent;  // a pause is no event
    if (sent % 50 == 0) tell("alive " + std::to_string(sent));
    const std::uint64_t g = pick(100);
    const int gap = g < 5 ? 0 : g < 65 ? between(5, 150) : g < 90 ? between(150, 600) : between(600, 3000);
    plat_headless_at(gap, [this] { step(); });
  }

  void finish() {
    reach.virtual_ms = earlier_ms + plat_headless_millis();
    std::error_code ec;
    const auto printed = std::filesystem::file_size(dir + "/printed.txt", ec);
    reach.print_bytes = ec ? 0 : long(printed);
    reach.prefs_saved = std::filesystem::exists(dir + "/prefs.zlv", ec);
    reach.colours_saved = std::filesystem::exists(dir + "/colors.zlv", ec);
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir, ec))
      reach.files += e.is_regular_file() && e.path().filename() != "printed.txt";
    std::ostringstream s;
    s << "stats " << sent << ' ' << reach.starts << ' ' << reach.calls << ' ' << reach.cards << ' '
      << reach.last_tricks << ' ' << reach.entered << ' ' << reach.match_calls << ' ' << reach.print_bytes << ' '
      << reach.colour_changes << ' ' << reach.prefs_saved << ' ' << reach.colours_saved << ' ' << reach.files << ' '
      << reach.virtual_ms;
    tell(s.str());
    if (__gcov_dump) __gcov_dump();
  }

  void on_call() {
    ++reach.calls;
    if (BIDNUM == 1 && SPV == 3) ++reach.entered;
    if (MPLAY) ++reach.match_calls;
    const std::string e = deal_fault();
    if (!e.empty()) fail("the deal in the auction: " + e);
    const std::string a = auction_fault();
    if (!a.empty()) fail("the auction: " + a);
  }

  void on_card(i16 hand) {
    ++reach.cards;
    const std::string e = play_fault(hand);
    if (!e.empty()) fail(e);
    if (SLRONDE == 13 && (hand - TRL + 4) % 4 == 3) ++reach.last_tricks;
  }

  [[noreturn]] void main() {
    keys_pc = between(25, 50);
    clicks_pc = between(25, 45);
    again_pc = between(15, 40);
    std::vector<std::string> args = setup_for(o.seed).args;
    args.insert(args.begin(), "zelvora");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (;;) {
      RESETVARS();
      plat_headless_reset();
      plat_set_drawing(true);
      plat_set_args(int(args.size()), argv.data());
      USERCALL = {};
      PLAYUSER = PlayUser{};
      PLAYUSER.proposal = [this](i16 hand, u8, i16) { on_card(hand); };
      CALLBOOKED = [this] { on_call(); };
      reseed = true;
      last_step = frame_since = 0;
      plat_headless_at(0, [this] { step(); });
      ++reach.starts;
      (o.program ? o.program : MAIN)(int(args.size()), argv.data());
      // Left by the menu's "UIT": the storm starts the program again.
      earlier_ms += plat_headless_millis();
    }
  }
};

[[noreturn]] void child_main(const Options& o, const std::string& dir, int fd) {
  static Child c;
  c.o = o;
  c.dir = dir;
  c.fd = fd;
  c.rng.seed(o.seed * 0x9E3779B97F4A7C15ull + 1);
  try {
    if (::chdir(dir.c_str()) != 0) c.fail("cannot enter " + dir);
    // Print jobs and every file the program writes stay in the run's directory.
    ::setenv("ZELVORA_PRINTER_FILE", (dir + "/printed.txt").c_str(), 1);
    // A full disk: the confinement to a directory that is not there refuses every write.
    plat_files_confine(setup_for(o.seed).disk_full ? dir + "/nowhere" : dir);
    // The program's console lines (the diagnostic trace) would bury the report.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) ::dup2(null, STDOUT_FILENO);
    c.main();
  } catch (const std::exception& e) {
    c.fail(std::string("exception: ") + e.what());
  } catch (...) {
    c.fail("exception");
  }
}

// ---------------------------------------------------------------- the parent

std::string signal_text(int sig) {
  const char* name = ::strsignal(sig);
  return "signal " + std::to_string(sig) + (name ? std::string(" (") + name + ")" : std::string());
}

}  // namespace

Setup setup_for(std::uint64_t seed) {
  Setup s;
  if (seed % 5 == 3) s.args = {"h"};
  if (seed % 5 == 4) s.args = {"4"};
  s.disk_full = seed % 7 == 5;
  return s;
}

namespace {

using Clock = std::chrono::steady_clock;

// One run under way: its child, the pipe it tells the parent through, and what
// it has told so far.
struct Live {
  Options o;
  Result r;
  pid_t pid = -1;
  int fd = -1;
  std::string buf, told, stats;
  bool hung = false;
  Clock::time_point began, heard;
};

// Starts the child; false (with r.failure) when it could not be started.
bool start(Live& l) {
  l.began = l.heard = Clock::now();
  l.r.setup = setup_for(l.o.seed);
  std::error_code ec;
  std::string tmpl = (std::filesystem::temp_directory_path(ec) / "zelvora-storm-XXXXXX").string();
  if (ec || !::mkdtemp(tmpl.data())) {
    l.r.failure = "no temporary directory";
    return false;
  }
  l.r.dir = tmpl;
  int p[2] = {-1, -1};
  if (::pipe2(p, O_CLOEXEC) != 0) {
    l.r.failure = "no pipe";
    return false;
  }
  std::fflush(stdout);
  std::fflush(stderr);
  l.pid = ::fork();
  if (l.pid == 0) {
    ::close(p[0]);
    child_main(l.o, l.r.dir, p[1]);
  }
  ::close(p[1]);
  if (l.pid < 0) {
    ::close(p[0]);
    l.r.failure = "no child process";
    return false;
  }
  l.fd = p[0];
  return true;
}

// Reads what the child told; false at the end of the pipe.
bool hear(Live& l) {
  char chunk[4096];
  const ssize_t k = ::read(l.fd, chunk, sizeof chunk);
  if (k < 0 && errno == EINTR) return true;
  if (k <= 0) return false;
  l.heard = Clock::now();
  l.buf.append(chunk, std::size_t(k));
  for (std::size_t nl; (nl = l.buf.find('\n')) != std::string::npos; l.buf.erase(0, nl + 1)) {
    const std::string line = l.buf.substr(0, nl);
    if (line.rfind("alive ", 0) == 0) l.r.events = std::atoi(line.c_str() + 6);
    else if (line.rfind("fail ", 0) == 0) l.told = line.substr(5);
    else if (line.rfind("stats ", 0) == 0) l.stats = line.substr(6);
  }
  return true;
}

// The child has closed its pipe: its end, and the verdict.
void finish(Live& l) {
  ::close(l.fd);
  l.fd = -1;
  int status = 0;
  while (::waitpid(l.pid, &status, 0) < 0 && errno == EINTR) {
  }
  Result& r = l.r;
  if (!l.stats.empty()) {
    std::istringstream s(l.stats);
    Reach& a = r.reach;
    s >> r.events >> a.starts >> a.calls >> a.cards >> a.last_tricks >> a.entered >> a.match_calls >> a.print_bytes >>
        a.colour_changes >> a.prefs_saved >> a.colours_saved >> a.files >> a.virtual_ms;
  }
  const std::string after = " after event " + std::to_string(r.events);
  if (l.hung)
    r.failure = "no sign of life for " + std::to_string(int(l.o.real_limit_s)) + " s of real time" + after +
                ": a loop that neither waits nor reads input";
  else if (!l.told.empty())
    r.failure = l.told;
  else if (WIFSIGNALED(status))
    r.failure = signal_text(WTERMSIG(status)) + after;
  else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
    r.failure = "exit code " + std::to_string(WEXITSTATUS(status)) + after +
                " (a sanitizer report or an assertion: see the messages above)";
  else if (l.stats.empty())
    r.failure = "the program ended before the storm did," + after;
  r.ok = r.failure.empty();
  r.seconds = std::chrono::duration<double>(Clock::now() - l.began).count();
  std::error_code ec;
  if (!l.o.keep_dir && !r.dir.empty()) std::filesystem::remove_all(r.dir, ec);
}

}  // namespace

void run_all(const std::vector<Options>& runs, int jobs, const std::function<void(const Options&, const Result&)>& done) {
  // One thread forks every child: a child forked while another thread held a
  // lock would wait for it forever.
  std::vector<Live> live;
  std::size_t next = 0;
  while (next < runs.size() || !live.empty()) {
    while (next < runs.size() && int(live.size()) < std::max(jobs, 1)) {
      Live l;
      l.o = runs[next++];
      if (start(l)) {
        live.push_back(std::move(l));
      } else {
        std::error_code ec;
        if (!l.r.dir.empty()) std::filesystem::remove_all(l.r.dir, ec);
        done(l.o, l.r);
      }
    }
    std::vector<pollfd> pf;
    for (const Live& l : live) pf.push_back({l.fd, POLLIN, 0});
    ::poll(pf.data(), pf.size(), 100);
    const auto now = Clock::now();
    for (std::size_t i = live.size(); i-- > 0;) {
      Live& l = live[i];
      bool open = true;
      if (pf[i].revents != 0) open = hear(l);
      if (open && !l.hung && now - l.heard > std::chrono::duration<double>(l.o.real_limit_s)) {
        l.hung = true;
        ::kill(l.pid, SIGKILL);  // the pipe closes with it
      }
      if (!open) {
        finish(l);
        done(l.o, l.r);
        live.erase(live.begin() + std::ptrdiff_t(i));
      }
    }
  }
}

Result run(const Options& o) {
  Result r;
  run_all({o}, 1, [&r](const Options&, const Result& x) { r = x; });
  return r;
}

std::string summary(const Options& o, const Result& r) {
  std::ostringstream s;
  s << "seed " << o.seed;
  std::vector<std::string> notes = r.setup.args;
  if (r.setup.disk_full) notes.push_back("disk full");
  for (std::size_t i = 0; i < notes.size(); ++i) s << (i ? ", " : " (") << notes[i];
  if (!notes.empty()) s << ")";
  s << ": " << (r.ok ? "ok" : "FAILED: " + r.failure) << "; " << r.events << " events, "
    << r.reach.virtual_ms / 1000 << " s virtual, " << int(r.seconds * 10) / 10.0 << " s real; starts "
    << r.reach.starts << ", calls " << r.reach.calls << ", cards " << r.reach.cards << ", last tricks "
    << r.reach.last_tricks << ", entered " << r.reach.entered << ", match calls " << r.reach.match_calls
    << ", printed " << r.reach.print_bytes << " bytes, colours " << r.reach.colour_changes
    << (r.reach.prefs_saved ? ", prefs saved" : "") << (r.reach.colours_saved ? ", colours saved" : "")
    << ", files " << r.reach.files;
  return s.str();
}

}  // namespace storm
