// The storm: the whole program on the headless back end, fed a seeded stream of
// random keys, clicks, moves and held buttons, and watched for a crash, a hang
// or a broken deal. Each seed runs in a child process of its own.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace storm {

struct Options {
  std::uint64_t seed = 1;
  int events = 10000;
  // Real seconds without a sign of life from the run: the program is stuck in
  // a loop that neither waits nor reads input (its virtual clock stands still).
  double real_limit_s = 60;
  bool keep_dir = false;  // leave the run's directory in place (its path is in the result)
  // The program to storm; MAIN when unset (the tests give stand-ins that
  // misbehave, to see the watch catch them).
  int (*program)(int, char**) = nullptr;
};

// How far one run got: the screens reach these only through their own input.
struct Reach {
  long starts = 0;         // program starts (the menu's "UIT" ends one; the storm starts the next)
  long calls = 0;          // calls made in an auction
  long cards = 0;          // cards asked of the play engine
  long last_tricks = 0;    // plays that came to their thirteenth trick
  long entered = 0;        // auctions of deals entered by hand
  long match_calls = 0;    // calls of a teams match
  long print_bytes = 0;    // printed to the printer's file
  long colour_changes = 0; // events that found a screen colour other than the start's
  bool prefs_saved = false, colours_saved = false;
  long files = 0;          // files the program left in its directory (the printer's not counted)
  long long virtual_ms = 0;  // virtual time of the whole run
};

// What a seed runs with besides its input.
struct Setup {
  std::vector<std::string> args;  // the program's arguments
  bool disk_full = false;         // every file write fails (the error boxes)
};

struct Result {
  bool ok = false;
  std::string failure;  // why not: the run's own report, an exit code, a signal, a hang
  Setup setup;
  int events = 0;                 // events fed
  Reach reach;
  double seconds = 0;             // real time
  std::string dir;                // the run's directory (removed unless keep_dir)
};

// A seed's setup: most seeds no arguments, some the diagnostic display ("h"),
// some four-card majors ("4"); some a disk that takes no file.
Setup setup_for(std::uint64_t seed);

// One seed in a fresh temporary directory, as a child process; the parent
// watches it, so a crash, a sanitizer report or a hang ends only that run.
Result run(const Options& o);
// Many runs, jobs of them at once, each told to done as it ends.
void run_all(const std::vector<Options>& runs, int jobs,
             const std::function<void(const Options&, const Result&)>& done);

// One line: the seed, ok or the failure, and how far the run got.
std::string summary(const Options& o, const Result& r);

// The checks of the deal, "" when it is sound. Any time: no card in two hands,
// each suit in 1..13 and strictly descending.
std::string hands_fault();
// In the auction: 52 distinct cards, 13 to a hand.
std::string deal_fault();
// Before hand plays to the current trick: the deal as the play began is whole,
// each card either held by the hand it was dealt to or played, and each hand
// short by exactly the cards it has played; and every card of the tricks
// played in turn by the hand dealt it, following suit while it could.
std::string play_fault(short hand);
// After a call: every call of the record was legal when it was made.
std::string auction_fault();

// The longest stretch of virtual time in which a running program may read no
// input: an auction the computer bids alone, 48 calls with the longest delay
// of 9.9 s, is 475 s; beyond this bound the program is taken to hang.
inline constexpr std::int64_t READ_BOUND_MS = 600'000;

}  // namespace storm
