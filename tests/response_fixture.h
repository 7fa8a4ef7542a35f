// Tables of responses: each row a whole deal, the calls up to the responder's turn
// and what the response rules answer, checked through the scripted auction.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/bods1.h"
#include "game/tools.h"
#include "game/vars.h"
#include "scripted_fixture.h"

namespace response {

// want: a call, "P" for a decided pass, "-" for no rule (the later rules decide).
struct Response {
  fixture::Table t;
  std::vector<std::string> calls;
  std::string want;
};

// The response rules' own answer for the seat to call now.
inline std::string rule_answer() {
  SORTLG(HAND);
  i16 bid = 0;
  RESPONCE(bid);
  if (bid == 0) return "-";
  if (bid < 0) return "P";
  return fixture::call_text(bid);
}

inline std::string describe(const Response& r) {
  std::string s = "South " + r.t.s + " after";
  for (const auto& c : r.calls) s += " " + c;
  return s;
}

// Each answer must also be the engine's call: the legality check never has to act.
inline void run(const std::vector<Response>& cases) {
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(c.t, c.calls)) << describe(c);
    ASSERT_EQ(BIDSTAT, 21) << describe(c);
    EXPECT_EQ(rule_answer(), c.want) << describe(c);
    if (c.want != "-") {
      EXPECT_EQ(fixture::engine_call(), c.want) << describe(c);
    }
  }
}

}  // namespace response
