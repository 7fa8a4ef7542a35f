// The general chooser's tests: a scripted auction, then the caller's picture
// put back to the plain start of a deal and the values a case needs set on top,
// so that the cases hold whatever the inference of the calls before writes.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "bidding/doebods.h"
#include "bidding/sencebid.h"
#include "game/tools.h"
#include "game/vars.h"
#include "model_helpers.h"
#include "scripted_fixture.h"

namespace chooser {

// The caller's picture as a new deal starts it (without the random top-up), no
// flags, no fit known; only the roles of the passes before the opening and of
// the opener stay.
inline void calm() {
  const int v = HAND;
  for (int p = 1; p <= 4; ++p) {
    for (int s = 1; s <= 4; ++s) model::set_cell(v, p, s, 0, (13 - LG[v][s]) / 3, 13 - LG[v][s]);
    model::set_points(v, p, 0, (40 - HCP[v][5]) / 3, 40 - HCP[v][5]);
    GLS[v][p] = 28;
  }
  model::set_row(v, v, {4, 3, 3, 3});
  model::set_points(v, v, 0, 6, 40);
  for (int h = 1; h <= 4; ++h) {
    FIT[h] = 0;
    for (int p = 1; p <= 4; ++p) GFIT[h][p] = 0;
    RF[h] = MF[h] = AZENF[h] = CUEF[h] = STAYF[h] = TRANSF[h] = false;
    for (int s = 1; s <= 4; ++s) {
      STOPS[h][s] = 0;
      CUETAB[h][s] = -1;
    }
    if (STATUS[h] != 1 && h != OPHAND) STATUS[h] = 0;
  }
}

// A whole deal around one given hand ("S.H.D.C"): the other 39 cards go round
// the other three seats in turn, spades first, high cards first.
inline fixture::Table around(int seat, const std::string& hand, int dealer = 1, const std::string& vul = "None") {
  static const std::string ranks = "AKQJT98765432";
  std::string suits[4];
  int suit = 0;
  for (char ch : hand) {
    if (ch == '.')
      ++suit;
    else if (suit < 4)
      suits[suit] += ch;
  }
  std::string out[5][4];
  int next = 0;
  for (int s = 0; s < 4; ++s)
    for (char r : ranks) {
      if (suits[s].find(r) != std::string::npos) continue;
      do next = next % 4 + 1;
      while (next == seat);
      out[next][s] += r;
    }
  for (int s = 0; s < 4; ++s) out[seat][s] = suits[s];
  auto text = [&](int h) { return out[h][0] + "." + out[h][1] + "." + out[h][2] + "." + out[h][3]; };
  return fixture::Table{text(1), text(2), text(3), text(4), dealer, vul, 1};
}

// South's picture cells: its own record, partner's (North), the opponents', and
// partner's points.
inline void own(int s, int least, int likely, int most) { model::set_cell(SOUTH, SOUTH, s, least, likely, most); }
inline void north(int s, int least, int likely, int most) { model::set_cell(SOUTH, NORTH, s, least, likely, most); }
inline void west(int s, int least, int likely, int most) { model::set_cell(SOUTH, WEST, s, least, likely, most); }
inline void east(int s, int least, int likely, int most) { model::set_cell(SOUTH, EAST, s, least, likely, most); }
inline void partner_points(real least, real likely, real most) { model::set_points(SOUTH, NORTH, least, likely, most); }

// GLS[HAND,HAP], which only the game and slam scores read, set so that DOEBOD
// computes the game score target. Call it last, once the points and the fit are set.
inline void aim_manche(int target) {
  const real base = 3 * GPTS[HAND][HAP] + (HCP[HAND][5] + VHCP[HAND][5]) + SGPTS[HAND][HAP] - 55 - LOOS[HAND][5] + 40;
  const real loss = LOOS[HAND][5] > 20 ? 20 : LOOS[HAND][5];
  int adj = 0;
  if (FIT[HAND] % 10 == 3 || FIT[HAND] % 10 == 4) adj += FIT[HAND] - 20;
  if (loss < 15) adj += int(std::nearbyint(3 * (18 - loss)));
  GLS[HAND][HAP] = base + adj - target;
}

// One case: the deal and the calls; the seat to call is the next one.
struct Case {
  const char* why;
  fixture::Table t;
  std::vector<std::string> calls;
  std::function<void()> setup;
  std::string expect;  // the call; "!" and a call: anything but that call
};

inline void check(const std::string& got, const Case& c) {
  if (!c.expect.empty() && c.expect[0] == '!')
    EXPECT_NE(got, c.expect.substr(1)) << c.why;
  else
    EXPECT_EQ(got, c.expect) << c.why;
}

// The scripted prefix, the calm picture, the case's own values, then DOEBOD.
inline std::string call_in(const Case& c) {
  RESETVARS();
  if (!fixture::scripted(c.t, c.calls)) return "(the calls are not a legal auction)";
  calm();
  if (c.setup) c.setup();
  return fixture::engine_call();
}

inline void run(const std::vector<Case>& cases) {
  for (const auto& c : cases) check(call_in(c), c);
}

// What DOEBOD sets before it hands the call over, but the game and slam scores,
// which a case that calls a stage itself sets directly.
inline void prepare() {
  HANDOPEN = STATUS[HAND] >= 2 && STATUS[HAND] <= 9;
  HAPOPEN = STATUS[HAP] >= 2 && STATUS[HAP] <= 9;
  SORTLG(HAND);
  LOOSCAP = LOOS[HAND][5] > 20 ? 20 : LOOS[HAND][5];
}

// The prefix, the calm picture with middling scores (game 30, slam 0), the case's
// own values, then the stages before the one under test.
inline bool start(const Case& c) {
  RESETVARS();
  if (!fixture::scripted(c.t, c.calls)) return false;
  calm();
  MANCHE[HAND] = 30;
  SLAM[HAND] = 0;
  if (c.setup) c.setup();
  prepare();
  return true;
}

// A stage's call as text; "P!" for a pass that ends the choice.
inline std::string text(const SENCEWORK& w) {
  if (w.bid < 0 || (w.done && w.bid == 0)) return "P!";
  return fixture::call_text(w.bid);
}

// The competitive branch's call, before the common corrections that follow it.
inline std::string branch_in(const Case& c) {
  if (!start(c)) return "(the calls are not a legal auction)";
  SENCEWORK w;
  SENCEBID_ENTRY(w);
  SENCEBID_COMPETE(w);
  return text(w);
}

inline void run_branch(const std::vector<Case>& cases) {
  for (const auto& c : cases) check(branch_in(c), c);
}

// A call already chosen ("in"; "P!" a decided pass) and the call a later stage
// makes of it ("out").
struct Review {
  const char* why;
  fixture::Table t;
  std::vector<std::string> calls;
  std::function<void()> setup;
  const char* in;
  const char* out;
};

// The prefix and the case's values as start() sets them, the entry, then the
// stage on the chosen call.
inline std::string reviewed(const Review& r, const std::function<void(SENCEWORK&)>& stage) {
  if (!start(Case{r.why, r.t, r.calls, r.setup, ""})) return "(the calls are not a legal auction)";
  SENCEWORK w;
  SENCEBID_ENTRY(w);
  w.bid = std::string(r.in) == "P!" ? i16(-1) : i16(fixture::call_code(r.in));
  stage(w);
  return text(w);
}

inline void run_review(const std::function<void(SENCEWORK&)>& stage, const std::vector<Review>& cases) {
  for (const auto& c : cases) EXPECT_EQ(reviewed(c, stage), c.out) << c.why;
}

}  // namespace chooser
