// The slam and fit-suit tests' seam: after the scripted prefix and the case's
// values, the whole chooser and DOEBOD's clean-up, or one rule's own answer.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "bidding/doebods.h"
#include "bidding/sencebid.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "sencebid_fixture.h"

namespace slam {

// A rule's answer as text: "P!" a decided pass, "-" no decision (when zero
// means none), else the call.
inline std::string text(i16 bid, bool zero_is_none) {
  if (bid < 0) return "P!";
  if (bid == 0 && zero_is_none) return "-";
  return fixture::call_text(bid);
}

// SENCEBID with the scores the case sets, then DOEBOD's clean-up, which must
// change nothing.
inline std::string chooser_call(const chooser::Case& c) {
  if (!chooser::start(c)) return "(the calls are not a legal auction)";
  const long changed = DOEBOD_CHANGED;
  i16 bid = 99;
  u8 col = 0;
  SENCEBID(bid);
  DOEBOD_CLEANUP(bid, col);
  EXPECT_EQ(DOEBOD_CHANGED, changed) << c.why << ": the clean-up changed " << bid;
  return fixture::call_text(bid);
}

inline void run_chooser(const std::vector<chooser::Case>& cases) {
  for (const auto& c : cases) chooser::check(chooser_call(c), c);
}

// The case started with a fresh 480-line window and the diagnostic switch on,
// drawing in COF0 as the chooser's panel leaves it.
inline ::testing::AssertionResult start_traced(const chooser::Case& c) {
  plat_headless_reset();
  plat_initgraph(480);
  if (!chooser::start(c)) return ::testing::AssertionFailure() << "the calls are not a legal auction";
  PGH = true;
  plat_setcolor(COF0);
  return ::testing::AssertionSuccess();
}

inline void end_traced() {
  PGH = false;
  plat_closegraph();
}

}  // namespace slam
