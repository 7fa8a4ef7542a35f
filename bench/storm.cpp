// zelvora-storm: the storm of random input over many seeds, each seed in a
// child process of its own; prints each seed's line and the seeds that failed.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/storm_lib.h"

namespace {

void usage() {
  std::fprintf(stderr,
               "usage: zelvora-storm [--seeds N] [--first S] [--events E] [--jobs J] [--keep]\n"
               "       zelvora-storm --seed S [--events E] [--keep]   (one seed again)\n"
               "  --seeds N   seeds S .. S+N-1 (default 20, from --first 1)\n"
               "  --events E  events per seed (default 10000)\n"
               "  --jobs J    seeds run at once (default 1)\n"
               "  --limit T   real seconds without a sign of life before a run counts as hung (default 60)\n"
               "  --keep      keep each run's directory\n");
}

bool number(const char* s, unsigned long long& v) {
  char* end = nullptr;
  v = std::strtoull(s, &end, 10);
  // The whole text must be used up: "12x" fails because end stops at x, and an empty text fails
  // because end has not moved.
  return end && end != s && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long seeds = 20, first = 1, events = 10000, jobs = 1, limit = 60;
  bool keep = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    unsigned long long v = 0;
    // The value is read ahead, before the option is known. Every option but --keep needs one, so a
    // missing or malformed number ends in the usage text.
    const bool has = i + 1 < argc && number(argv[i + 1], v);
    if (a == "--keep") {
      keep = true;
      continue;
    }
    if (!has) {
      usage();
      return 2;
    }
    ++i;
    if (a == "--seeds") seeds = v;
    else if (a == "--first") first = v;
    else if (a == "--seed") first = v, seeds = 1;
    else if (a == "--events") events = v;
    else if (a == "--jobs") jobs = std::max(1ull, v);
    else if (a == "--limit") limit = std::max(1ull, v);
    else {
      usage();
      return 2;
    }
  }

  std::vector<storm::Options> runs;
  for (unsigned long long k = 0; k < seeds; ++k) {
    storm::Options o;
    // Seeds are consecutive: --first 5 --seeds 3 runs 5, 6 and 7.
    o.seed = first + k;
    o.events = int(events);
    o.real_limit_s = double(limit);
    o.keep_dir = keep;
    runs.push_back(o);
  }
  std::vector<unsigned long long> failed;
  // The callback runs in this process as each seed ends, so with several jobs the lines come in
  // order of finishing, not of seed. The flush shows each line at once.
  storm::run_all(runs, int(jobs), [&](const storm::Options& o, const storm::Result& r) {
    std::printf("%s\n", storm::summary(o, r).c_str());
    if (keep) std::printf("  directory %s\n", r.dir.c_str());
    std::fflush(stdout);
    if (!r.ok) failed.push_back(o.seed);
  });

  // Failures were collected in finishing order; sorting makes the replay list the same whatever
  // the number of jobs.
  std::sort(failed.begin(), failed.end());
  std::printf("%llu seeds of %llu events: %zu failed\n", seeds, events, failed.size());
  for (unsigned long long s : failed)
    std::printf("  replay: %s --seed %llu --events %llu\n", argv[0], s, events);
  // Status 1 means at least one seed failed, while 2 is kept for wrong arguments.
  return failed.empty() ? 0 : 1;
}
