// zelvora-timing: how long each kind of engine decision takes, over a fixed set of
// shuffled deals played as zelvora-autoplay --deals plays them, with drawing off.
#include <sched.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/autoplay_lib.h"
#include "game/mainprog.h"
#include "game/probe.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "ui/menus.h"

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The parts of each kind since the last call or card chosen, summed into one decision.
struct Probe {
  std::array<Clock::time_point, DECISION_KINDS> began{};
  std::array<double, DECISION_KINDS> pending{};
  std::array<bool, DECISION_KINDS> open{};
  std::array<std::vector<double>, DECISION_KINDS> samples;

  void flush() {
    for (int k = 0; k < DECISION_KINDS; ++k)
      if (open[size_t(k)]) {
        samples[size_t(k)].push_back(pending[size_t(k)]);
        pending[size_t(k)] = 0;
        open[size_t(k)] = false;
      }
  }
};
Probe g_probe;

// The clock is read after the booking, so a decision never pays for the probe's own work.
void on_decision(Decision d, bool begin) {
  const size_t k = size_t(d);
  if (begin) {
    if (d == Decision::Call || d == Decision::Card) g_probe.flush();
    g_probe.began[k] = Clock::now();
    return;
  }
  g_probe.pending[k] += micros(Clock::now() - g_probe.began[k]);
  g_probe.open[k] = true;
}

struct Figures {
  size_t count = 0;
  double mean = 0, p99 = 0, slowest = 0;
};

// The 99th percentile by nearest rank.
Figures figures(std::vector<double> v) {
  Figures f;
  f.count = v.size();
  if (v.empty()) return f;
  std::sort(v.begin(), v.end());
  double sum = 0;
  for (double x : v) sum += x;
  f.mean = sum / double(v.size());
  f.p99 = v[size_t(std::ceil(0.99 * double(v.size()))) - 1];
  f.slowest = v.back();
  return f;
}

// FNV-1a over every call and card: two runs that print the same digest made the same decisions.
struct Digest {
  std::uint64_t h = 1469598103934665603ull;
  void add(int x) {
    h ^= std::uint64_t(std::uint32_t(x));
    h *= 1099511628211ull;
  }
};

bool number(const char* t, long long hi, long long& v) {
  const std::string s = t;
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  v = std::stoll(s);
  return v <= hi;
}

// One pass over the deals: every decision's time in order, and every deal's.
struct Pass {
  std::array<std::vector<double>, DECISION_KINDS> samples;
  std::vector<double> whole;
  std::uint64_t digest = 0;
  long played = 0;
};

// Room for every decision of the deals, touched once before the clock runs, so no
// deal pays for a growing list or its first use of a page.
void make_room(std::vector<double>& v, size_t n) {
  v.resize(n);
  v.clear();
}

Pass run_pass(long long deals, std::uint32_t seed) {
  g_probe = Probe{};
  // The plan: before every trick, after the opening lead and after the last trick.
  static constexpr size_t kMostPerDeal[DECISION_KINDS] = {48, 48, 52, 52, 15};
  for (int k = 0; k < DECISION_KINDS; ++k) make_room(g_probe.samples[size_t(k)], size_t(deals) * kMostPerDeal[k]);
  RESETVARS();
  plat_seed(seed);
  Pass pass;
  make_room(pass.whole, size_t(deals));
  Digest digest;
  for (long long n = 0; n < deals; ++n) {
    // The deal as zelvora-autoplay --deals plays it, without its output line.
    MENU_SHUFFLE(true);
    MPLAY = false;
    MPFIRST = true;
    const Clock::time_point t0 = Clock::now();
    const autoplay::Result r = autoplay::run_deal({});
    autoplay::PlayResult p;
    if (BIDV > 10) p = autoplay::run_play({}, autoplay::Options{});
    pass.whole.push_back(micros(Clock::now() - t0));
    g_probe.flush();
    pass.played += BIDV > 10;
    for (i16 b : r.auction) digest.add(b);
    for (CDPAIR c : p.play) digest.add(c.COL * 16 + c.NUM);
    digest.add(-1);
    MAIN_NEXTDEAL();
  }
  pass.samples = std::move(g_probe.samples);
  pass.digest = digest.h;
  return pass;
}

// Each time kept as the fastest any pass took for it: what the machine did besides
// (another process, an interrupt) rarely slows the same decision in every pass.
void keep_fastest(std::vector<double>& best, const std::vector<double>& again) {
  for (size_t i = 0; i < best.size(); ++i) best[i] = std::min(best[i], again[i]);
}

double slowest_of(const Pass& p) {
  double m = 0;
  for (const auto& v : p.samples)
    for (double x : v) m = std::max(m, x);
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  long long deals = 2000, seed = 5, passes = 3;
  for (int k = 1; k < argc; ++k) {
    const std::string a = argv[k];
    if (a == "--deals" && k + 1 < argc && number(argv[k + 1], 100000, deals) && deals > 0) {
      ++k;
    } else if (a == "--seed" && k + 1 < argc && number(argv[k + 1], UINT32_MAX, seed)) {
      ++k;
    } else if (a == "--passes" && k + 1 < argc && number(argv[k + 1], 100, passes) && passes > 0) {
      ++k;
    } else {
      std::fprintf(stderr, "usage: zelvora-timing [--deals N] [--seed S] [--passes P]   (2000, 5 and 3 by default)\n");
      return 2;
    }
  }
  plat_set_drawing(false);
  DECISIONPROBE = on_decision;
  const Clock::time_point start = Clock::now();
  Pass best = run_pass(deals, std::uint32_t(seed));
  double single_slowest = slowest_of(best);
  for (long long n = 1; n < passes; ++n) {
    const Pass again = run_pass(deals, std::uint32_t(seed));
    bool same = again.digest == best.digest;
    for (int k = 0; k < DECISION_KINDS; ++k)
      same = same && again.samples[size_t(k)].size() == best.samples[size_t(k)].size();
    if (!same) {
      std::fprintf(stderr, "zelvora-timing: pass %lld made other decisions than the first\n", n + 1);
      return 1;
    }
    single_slowest = std::max(single_slowest, slowest_of(again));
    for (int k = 0; k < DECISION_KINDS; ++k) keep_fastest(best.samples[size_t(k)], again.samples[size_t(k)]);
    keep_fastest(best.whole, again.whole);
  }
  const double secs = std::chrono::duration<double>(Clock::now() - start).count();
  DECISIONPROBE = nullptr;

  cpu_set_t cpus;
  CPU_ZERO(&cpus);
  const int cores = sched_getaffinity(0, sizeof cpus, &cpus) == 0 ? CPU_COUNT(&cpus) : 0;
#ifdef NDEBUG
  const char* build = "optimised";
#else
  const char* build = "NOT optimised (the figures mean little)";
#endif
  std::printf("%lld shuffled deals from seed %lld (%ld played, %lld passed out), %lld passes; drawing off; "
              "build %s; %d core(s) allowed\n",
              deals, seed, best.played, deals - best.played, passes, build, cores);
  std::printf("decisions digest %016llx\n\n", static_cast<unsigned long long>(best.digest));
  std::printf("%-36s %9s %10s %10s %12s\n", "microseconds, fastest of the passes", "count", "mean", "99%",
              "slowest");
  static const char* const names[DECISION_KINDS] = {"a call chosen", "the pictures after a call", "a card chosen",
                                                     "the pictures after a card", "the plan"};
  auto row = [](const char* name, const Figures& f) {
    std::printf("%-36s %9zu %10.2f %10.2f %12.2f\n", name, f.count, f.mean, f.p99, f.slowest);
  };
  double slowest = 0;
  for (int k = 0; k < DECISION_KINDS; ++k) {
    const Figures f = figures(best.samples[size_t(k)]);
    slowest = std::max(slowest, f.slowest);
    row(names[k], f);
  }
  const Figures w = figures(best.whole);
  row("a whole deal (bid, played, scored)", w);
  std::printf("\nslowest single decision %.2f us (in any one pass %.2f us); %.0f deals per second; %.2f s in all\n",
              slowest, single_slowest, w.mean > 0 ? 1e6 / w.mean : 0.0, secs);
  return 0;
}
