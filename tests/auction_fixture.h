// Writes a short auction, given as calls like {"1S", "P", "2H", "X"}, into the
// auction state as the auction driver and the inference's bookkeeping leave it,
// and sets up the next call (HAND, partner, opponents, last calls, round).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/auction.h"
#include "game/tools.h"
#include "game/types.h"
#include "game/vars.h"

namespace fixture {

// Code of one call: "P", "X", "XX", or level and C/D/H/S/N (or NT); -1 when it is none.
inline int call_code(const std::string& c) {
  if (c == "P") return 0;
  if (c == "X") return 1;
  if (c == "XX") return 2;
  if (c.size() == 3 && c.substr(1) == "NT") return call_code(c.substr(0, 2));
  if (c.size() != 2 || c[0] < '1' || c[0] > '7') return -1;
  const std::string dens = "CDHSN";
  auto d = dens.find(c[1]);
  if (d == std::string::npos) return -1;
  return 10 * (c[0] - '0') + int(d) + 1;
}

// Text of one call code, the reverse of call_code.
inline std::string call_text(int code) {
  if (code == 0) return "P";
  if (code == 1) return "X";
  if (code == 2) return "XX";
  return std::string(1, char('0' + code / 10)) + (code % 10 == 5 ? std::string("NT") : std::string(1, "CDHS"[code % 10 - 1]));
}

inline void set_turn() { AUCTION_SETTURN(); }

// Dealer `dealer`; the calls are made in order from the dealer on.
inline ::testing::AssertionResult auction(int dealer, const std::vector<std::string>& calls) {
  OHAND = i16(dealer);
  PASS = 0;
  BIDV = 10;
  BIDL = BIDP = BIDR = BIDNUM = BID = 0;
  COL = COLR = COLP = 0;
  BIDSTAT = 1;
  for (const auto& c : calls) {
    const int code = call_code(c);
    if (code < 0) return ::testing::AssertionFailure() << "bad call " << c;
    set_turn();
    BID = i16(code);
    COL = u8(code > 10 ? code % 10 : 0);
    if (BIDSTAT <= 4) {
      STATUS[HAND] = code == 0 ? 1 : 2;
      if (code != 0) OPHAND = HAND;
    }
    if (code > 0) DBF = RDF = false;
    if (code == 1) DBF = true;
    if (code == 2) RDF = true;
    PASS = code == 0 ? i16(PASS + 1) : i16(0);
    if (BIDSTAT <= 4)
      BIDSTAT = code == 0 ? i16(BIDSTAT + 1) : i16(11);
    else if (BIDSTAT < 71)
      BIDSTAT = i16(BIDSTAT + 10);
    if (code > 10 && code <= BIDV) return ::testing::AssertionFailure() << "insufficient " << c;
    if (code > BIDV) {
      BIDV = i16(code);
      COLV = u8(code % 10);
      HANDV = HAND;
    }
    BD[RONDE][INDEXX(HAND)] = BID;
    ++BIDNUM;
  }
  set_turn();
  return ::testing::AssertionSuccess();
}

}  // namespace fixture
