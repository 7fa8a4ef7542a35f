// Reading one later call in a scripted auction: the calls before it are made through the
// driver, the test then puts in what the other rule families would have written (flags,
// roles, pictures), and the call under test is read into the pictures as the driver reads it.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/auction.h"
#include "game/vars.h"
#include "inference/corlgpt.h"
#include "inference/corr.h"
#include "scripted_fixture.h"

namespace later {

// Points 15, 10, 8 and 7 round the table, so that every viewer leaves room for what a call
// shows: North AKQ2.K32.Q54.J32, East JT9.AQ54.K32.T54, South 8765.JT9.AJT.Q98, West
// 43.876.9876.AK76.
inline fixture::Table deal(int dealer = NORTH) {
  return {"AKQ2.K32.Q54.J32", "JT9.AQ54.K32.T54", "8765.JT9.AJT.Q98", "43.876.9876.AK76", dealer, "None", 5};
}

// What the test puts in after the calls before the one it reads.
using Setup = std::function<void()>;

// The call under test, read as the driver reads it: every picture through CORRECT, then the
// bounds through CORSGMG.
inline ::testing::AssertionResult read(const std::string& call) {
  const int code = fixture::call_code(call);
  if (code < 0) return ::testing::AssertionFailure() << "bad call " << call;
  if (!legal_call(i16(code), BIDL, BIDP, BIDR, BIDV, RONDE)) return ::testing::AssertionFailure() << call << " is not legal here";
  BID = i16(code);
  COL = code > 10 ? u8(code % 10) : u8(0);
  CORRECT(BID);
  CORSGMG();
  return ::testing::AssertionSuccess();
}

// Every least and greatest value of every picture back to where a new deal starts it; the
// likeliest values stay. What the calls before showed then reaches the rule under test only
// where the test sets it, whichever rule families have read those calls.
inline void open_bounds() {
  for (int v = 1; v <= 4; ++v)
    for (int q = 1; q <= 4; ++q) {
      SGPTS[v][q] = 0;
      MGPTS[v][q] = q == v ? 40 : 40 - HCP[v][5];
      for (int s = 1; s <= 4; ++s) {
        SGLG[v][q][s] = 0;
        MGLG[v][q][s] = i16(q == v ? 13 : 13 - LG[v][s]);
      }
    }
}

// The calls before, the setup, then the call read.
inline ::testing::AssertionResult run(const fixture::Table& t, const std::vector<std::string>& before, const Setup& setup,
                                      const std::string& call) {
  RESETVARS();
  auto r = fixture::scripted(t, before);
  if (!r) return r;
  open_bounds();
  if (setup) setup();
  return read(call);
}

template <class F>
void each_viewer(F f) {
  for (int v = 1; v <= 4; ++v) f(v);
}

// q's points as every viewer sees them.
inline void points(int q, real least, real likely, real greatest) {
  each_viewer([&](int v) {
    SGPTS[v][q] = least;
    GPTS[v][q] = likely;
    MGPTS[v][q] = greatest;
  });
}

// q's likeliest points x in every other viewer's picture; the difference goes to a hand that
// is neither the viewer, nor q, nor `avoid`, so the picture's 40 points stay.
inline void likely(int q, real x, int avoid) {
  each_viewer([&](int v) {
    if (v != q) {
      int h = 1;
      while (h == v || h == q || h == avoid) ++h;
      GPTS[v][h] -= x - GPTS[v][q];
    }
    GPTS[v][q] = x;
  });
}

// q's least points in every picture, q's own included.
inline void least_points(int q, real x) {
  each_viewer([&](int v) { SGPTS[v][q] = x; });
}

// q's least (and greatest) length of suit s as every viewer sees it; the guesses stay.
inline void least(int q, int s, int n) {
  each_viewer([&](int v) { SGLG[v][q][s] = i16(n); });
}
inline void greatest(int q, int s, int n) {
  each_viewer([&](int v) { MGLG[v][q][s] = i16(n); });
}

// Nobody forced, game-forced, in a convention or in a known fit, whatever the rule families
// that read the earlier calls set.
inline void quiet() {
  for (int h = 1; h <= 4; ++h) {
    RF[h] = MF[h] = STAYF[h] = TRANSF[h] = AZENF[h] = CUEF[h] = false;
    for (int v = 1; v <= 4; ++v) GFIT[v][h] = 0;
  }
}

// North opened and South responded with the given role; North's and South's points.
inline void responder(int role, real nl, real ng, real nm, real sl, real sg, real sm) {
  quiet();
  STATUS[NORTH] = 2;
  STATUS[SOUTH] = i16(role);
  points(NORTH, nl, ng, nm);
  likely(NORTH, ng, SOUTH);
  points(SOUTH, sl, sg, sm);
}

// Expected values; kAny is not checked.
inline constexpr real kAny = -99;

struct Pts {
  real least = kAny, likely = kAny, greatest = kAny, losers = kAny;
};

struct Len {
  int suit;
  int least = -99, likely = -99, greatest = -99;
};

inline void expect_points(const char* name, int v, int p, const Pts& w) {
  const struct {
    real want, got;
    const char* what;
  } items[] = {{w.least, SGPTS[v][p], "least points"},
               {w.likely, GPTS[v][p], "likeliest points"},
               {w.greatest, MGPTS[v][p], "greatest points"},
               {w.losers, GLS[v][p], "losers"}};
  for (const auto& i : items) {
    if (i.want != kAny) {
      EXPECT_DOUBLE_EQ(i.got, i.want) << name << ": " << i.what << ", viewer " << v;
    }
  }
}

inline void expect_lengths(const char* name, int v, int p, const std::vector<Len>& lens) {
  for (const auto& l : lens) {
    const struct {
      int want, got;
      const char* what;
    } items[] = {{l.least, SGLG[v][p][l.suit], "least"},
                 {l.likely, GLG[v][p][l.suit], "likeliest"},
                 {l.greatest, MGLG[v][p][l.suit], "greatest"}};
    for (const auto& i : items) {
      if (i.want != -99) {
        EXPECT_EQ(i.got, i.want) << name << ": " << i.what << " length of suit " << l.suit << ", viewer " << v;
      }
    }
  }
}

// One row of a table: the auction, what the test sets, the call read, and what the viewers'
// pictures of the caller hold afterwards (one viewer of each side, as a rule).
struct Case {
  const char* name;
  std::vector<std::string> before;
  Setup setup;
  std::string call;
  std::vector<int> viewers;
  Pts pts;
  std::vector<Len> lens = {};
  std::function<void()> more = nullptr;  // further checks
  int dealer = NORTH;
};

inline void run_table(const std::vector<Case>& cases) {
  for (const auto& c : cases) {
    ASSERT_TRUE(run(deal(c.dealer), c.before, c.setup, c.call)) << c.name;
    for (const int v : c.viewers) {
      expect_points(c.name, v, HAND, c.pts);
      expect_lengths(c.name, v, HAND, c.lens);
    }
    if (c.more) c.more();
  }
}

}  // namespace later
