// What the defenders' first call after an opening shows: the pictures after an overcall,
// a double, 1NT, a cue bid or a pass in the direct, balancing and sandwich seat, as seen by
// the caller's partner and by an opponent.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bidding/doebods.h"
#include "game/vars.h"
#include "inference/corr.h"
#include "inference/corlgpt.h"
#include "inference/modelcheck.h"
#include "scripted_fixture.h"

namespace {

using fixture::Table;

// North opens 1H on this deal; East holds five spades, South and West little of them.
const Table kDeal{"AK2.AKJ32.Q32.32", "QJT98.Q4.AK4.654", "753.975.T86.AQT8", "64.T86.J975.KJ97", 1, "None"};
const Table kEastVul{kDeal.n, kDeal.e, kDeal.s, kDeal.w, 1, "EW"};

// One suit of the caller's hand as both viewers see it; -1 is not checked.
struct Len {
  int suit, least, likely, greatest;
};

struct Shown {
  const char* why;
  Table t;
  std::vector<std::string> before;  // the calls before the one read
  std::string call;
  std::vector<Len> lens;
  real minP, gP, maxP, losers;  // -1: not checked
  int role;                     // STATUS of the caller after the call
  bool forcing;                 // RF of the caller's partner
  int responder_least = -1;     // the responder's least length in its suit, set in every picture first
};

// The call made as the driver makes it: the engine's proposal first, then the call read
// into every picture.
void make_call(const std::string& call) {
  i16 bid = 0;
  u8 col = 0;
  DOEBOD(bid, col);
  BID = i16(fixture::call_code(call));
  COL = BID > 10 ? u8(BID % 10) : u8(0);
  CORRECT(BID);
  CORSGMG();
}

// The hand model as the inference leaves it.
struct Model {
  MODEL least, likely, greatest;
  HANDREAL minP, gP, maxP, losers;
  HANDSUIT fit;
  void take() { least = SGLG, likely = GLG, greatest = MGLG, minP = SGPTS, gP = GPTS, maxP = MGPTS, losers = GLS, fit = GFIT; }
  void put() const { SGLG = least, GLG = likely, MGLG = greatest, SGPTS = minP, GPTS = gP, MGPTS = maxP, GLS = losers, GFIT = fit; }
};

// With response_unread the prefix's last call (the responder's) is booked and its flags
// kept, but the pictures are put back as they were before it: these rows state what the
// balancing and sandwich calls show when nothing is known of the responder's hand.
void check(const std::vector<Shown>& rows, bool response_unread = false) {
  for (const auto& r : rows) {
    RESETVARS();
    Model before_response;
    if (response_unread) {
      const std::vector<std::string> prefix(r.before.begin(), r.before.end() - 1);
      ASSERT_TRUE(fixture::scripted(r.t, prefix)) << r.why;
      before_response.take();
      RESETVARS();
    }
    ASSERT_TRUE(fixture::scripted(r.t, r.before)) << r.why;
    if (response_unread) {
      before_response.put();
      CORSGMG();
    }
    if (r.responder_least >= 0)
      for (int v = 1; v <= 4; ++v) SGLG[v][BIDHR][BIDR % 10] = i16(r.responder_least);
    const i16 p = HAND;
    make_call(r.call);
    for (const i16 v : {HAP, BIDHL}) {
      const std::string who = std::string(r.why) + ", viewer " + "NESW"[v - 1];
      for (const auto& l : r.lens) {
        if (l.least >= 0) {
          EXPECT_EQ(SGLG[v][p][l.suit], l.least) << who << " suit " << l.suit;
        }
        if (l.likely >= 0) {
          EXPECT_EQ(GLG[v][p][l.suit], l.likely) << who << " suit " << l.suit;
        }
        if (l.greatest >= 0) {
          EXPECT_EQ(MGLG[v][p][l.suit], l.greatest) << who << " suit " << l.suit;
        }
      }
      if (r.minP >= 0) {
        EXPECT_EQ(SGPTS[v][p], r.minP) << who;
      }
      if (r.gP >= 0) {
        EXPECT_EQ(GPTS[v][p], r.gP) << who;
      }
      if (r.maxP >= 0) {
        EXPECT_EQ(MGPTS[v][p], r.maxP) << who;
      }
      if (r.losers >= 0) {
        EXPECT_EQ(GLS[v][p], r.losers) << who;
      }
    }
    EXPECT_EQ(STATUS[p], r.role) << r.why;
    EXPECT_EQ(RF[HAP], r.forcing) << r.why;
    const auto bad = check_model(MC_AUCTION);
    EXPECT_TRUE(bad.empty()) << r.why << ": " << describe_violations(bad);
  }
}

// West holds the points and East next to none, so that the 40 points of the pack leave room
// for every greatest value stated about West.
const Table kWest{"AK2.AKJ32.Q32.32", "876.T98.98765.98", "43.765.JT.QJT765", "QJT95.Q4.AK4.AK4", 1, "None"};

TEST(DefendersFirstCallShown, DirectSeat) {
  check({
      {"1S over 1H", kDeal, {"1H"}, "1S", {{4, 5, 5, 8}, {1, -1, -1, 6}}, 8, 11, 18, 21, 11, false},
      {"1S over 1H vulnerable", kEastVul, {"1H"}, "1S", {{4, 5, 5, 8}}, 9, 12, 18, 19, 11, false},
      {"1D over 1C", kDeal, {"1C"}, "1D", {{2, 5, 5, 8}, {3, -1, -1, 5}, {4, -1, -1, 5}}, 8, 11, 18, 20, 11, false},
      {"take-out double of 1C", kDeal, {"1C"}, "X", {{1, -1, 2, 3}, {3, 3, 4, 5}, {4, 3, 4, 5}, {2, 2, -1, 5}}, 9, 12, 20, 19, 15, true},
      {"take-out double of 1H", kDeal, {"1H"}, "X", {{3, -1, 2, 3}, {4, 4, 4, 6}, {1, 2, -1, -1}, {2, 2, -1, -1}}, 9, 12, 20, 19, 15, true},
      {"double of 4S", kDeal, {"4S"}, "X", {{4, -1, 2, 3}, {3, 4, 4, 6}}, 9, 12, 20, 19, 99, false},
      {"double of 1NT", kDeal, {"1NT"}, "X", {{4, 2, 3, 4}}, 14, 15, 17, 18, 16, false},
      {"1NT over 1S", kDeal, {"1S"}, "1NT", {{1, 2, -1, 5}, {2, 2, -1, 5}, {3, 2, -1, 4}, {4, 2, -1, 4}}, 15, 16, 18, 19, 12, false},
      {"2H cue bid over 1H", kDeal, {"1H"}, "2H", {{3, -1, -1, 3}}, 17, 19, -1, 16, 13, true},
      {"2NT over 1NT is no cue bid", kDeal, {"1NT"}, "2NT", {{1, 4, 5, 7}, {2, 4, 5, 7}}, 7, 9, 14, 15, 11, true},
      {"weak jump to 2S", kDeal, {"1H"}, "2S", {{4, 6, 6, 7}}, 8, 11, 12, 22, 11, false},
      {"weak jump to 2S vulnerable", kEastVul, {"1H"}, "2S", {{4, 6, 6, 7}}, 7, 9, 12, 19, 11, false},
      {"2H over 1S", kDeal, {"1S"}, "2H", {{3, 5, 5, 7}}, 8, 12, 17, 19, 11, false},
      {"jump to 3C", kDeal, {"1H"}, "3C", {{1, 6, 7, 8}}, 8, 11, 19, 16, 11, false},
      {"jump to 4S", kDeal, {"1H"}, "4S", {{4, 7, 8, 10}}, 8, 11, 14, 14, 11, false},
      {"pass", kDeal, {"1H"}, "P", {{1, -1, -1, 7}, {4, -1, -1, 7}}, -1, 8, 19, 28, 10, false},
      // Over a higher opening at most 8 of a suit; the 40 points move South's guess of East's points.
      {"pass over 1NT", kDeal, {"1NT"}, "P", {{4, -1, -1, 8}}, -1, -1, 19, 28, 10, false},
      {"2H over a 2C opening", kDeal, {"2C"}, "2H", {{3, 6, 6, 7}}, 9, 12, 19, 16, 11, false},
      {"3C over 2C: the opener known for 15 points", kDeal, {"2C"}, "3C", {{1, 6, 7, 8}}, 8, 11, 19, 16, 11, false},
      {"3C over 2H: the opener known for 6", kDeal, {"2H"}, "3C", {{1, 5, 6, 7}}, 10, 12, 17, 16, 11, false},
      {"4NT over 4S", kDeal, {"4S"}, "4NT", {{4, -1, 1, 2}, {3, 3, 4, 5}, {1, 3, 4, 5}, {2, 3, 4, 5}}, 10, 12, 20, 16, 11, true},
      // The viewers' own spades leave less than 12 for the greatest length.
      {"jump to 6S", kDeal, {"1H"}, "6S", {{4, 9, 10, -1}}, 8, 11, 17, 8, 11, false},
  });
}

// 1NT in the direct seat: partner counts on a stopper in every suit the opener is known
// for three or more of in partner's own picture; other viewers' pictures do not count.
TEST(DefendersFirstCallShown, StoppersOfTheDirectNoTrump) {
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1S"}));
  SGLG[WEST][NORTH][DIAMONDS] = 3;
  SGLG[SOUTH][NORTH][CLUBS] = 3;
  make_call("1NT");
  EXPECT_EQ(STOPS[EAST], (Arr<i16, 1, 4>{{0, 2, 0, 2}}));
  EXPECT_EQ(STATUS[EAST], 12);
}

TEST(DefendersFirstCallShown, StoppersOfTheSandwichNoTrump) {
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kWest, {"1C", "P", "1H"}));
  make_call("1NT");
  EXPECT_EQ(STOPS[WEST], (Arr<i16, 1, 4>{{2, 0, 2, 0}}));
  EXPECT_EQ(STATUS[WEST], 0);
}

// The direct-seat caller's own long suit is a fit by its own length, whatever the call.
TEST(DefendersFirstCallShown, ASevenCardSuitIsAFit) {
  const Table seven{"AK2.AK32.Q32.432", "Q4.QJT9876.A4.65", "J975.5.KT86.AQT8", "T863.4.J975.KJ97", 1, "None"};
  for (const std::string call : {"P", "2H", "4H"}) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(seven, {"1S"}));
    make_call(call);
    EXPECT_EQ(FIT[EAST], 13) << call;
  }
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(kDeal, {"1H"}));
  make_call("1S");
  EXPECT_EQ(FIT[EAST], 0);
}

// Calls without a row leave the caller's picture as it was.
TEST(DefendersFirstCallShown, CallsThatShowNothing) {
  struct Case {
    const char* why;
    std::vector<std::string> before;
    std::string call;
  } cases[] = {
      {"a double of a no-trump response", {"1C", "P", "1NT"}, "X"},
      {"a slam between two bidding opponents", {"1C", "P", "1H"}, "6S"},
      {"3NT in the balancing seat", {"1H", "P", "P"}, "3NT"},
  };
  for (const auto& c : cases) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(kWest, c.before));
    const auto least = SGLG, likely = GLG, greatest = MGLG;
    const auto minP = SGPTS, gP = GPTS, maxP = MGPTS, los = GLS;
    make_call(c.call);
    for (int v = 1; v <= 4; ++v) {
      EXPECT_EQ(SGLG[v][WEST], least[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(GLG[v][WEST], likely[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(MGLG[v][WEST], greatest[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(SGPTS[v][WEST], minP[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(GPTS[v][WEST], gP[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(MGPTS[v][WEST], maxP[v][WEST]) << c.why << ", viewer " << v;
      EXPECT_EQ(GLS[v][WEST], los[v][WEST]) << c.why << ", viewer " << v;
    }
    EXPECT_FALSE(RF[EAST]) << c.why;
  }
}

TEST(DefendersFirstCallShown, BalancingSeat) {
  check({
      {"1S in round 1", kWest, {"1H", "P", "P"}, "1S", {{4, 5, 5, 7}}, 6, 9, 18, 21, 30, false},
      // North passed before the opening: its greatest 11 points stay.
      {"1S in round 2", kWest, {"P", "1H", "P", "P"}, "1S", {{4, 5, 5, 7}}, 6, 9, 11, 21, 31, false},
      {"double of 1H", kWest, {"1H", "P", "P"}, "X", {{3, -1, 2, 3}, {4, 4, 4, 6}, {1, 2, -1, 6}, {2, 2, -1, 6}}, 7, 9, 20, 24, 30, true},
      {"double of 1C", kWest, {"1C", "P", "P"}, "X", {{1, -1, 2, 3}, {3, 3, 4, 5}, {4, 3, 4, 5}}, 7, 11, 20, 24, 30, true},
      {"double of 1NT", kWest, {"1NT", "P", "P"}, "X", {}, 11, 13, 15, 21, 30, false},
      {"double of 2NT: points only", kWest, {"2NT", "P", "P"}, "X", {}, 7, 9, 20, 24, 30, false},
      {"1NT", kWest, {"1H", "P", "P"}, "1NT", {{1, 2, -1, 5}, {2, 2, -1, 5}, {3, 2, -1, 4}, {4, 2, -1, 4}}, 10, 11, 12, 22, 30, false},
      {"2H cue bid", kWest, {"1H", "P", "P"}, "2H", {{3, -1, -1, 3}}, 17, 19, -1, 16, 30, true},
      {"jump to 2S", kWest, {"1H", "P", "P"}, "2S", {{4, 6, 6, 7}}, 6, 9, 11, 19, 30, false},
      {"pass keeps the role", kWest, {"1H", "P", "P"}, "P", {{1, -1, -1, 7}, {4, -1, -1, 7}}, -1, 6, 9, 30, 0, false},
      {"jump to 3C", kWest, {"1H", "P", "P"}, "3C", {{1, 6, 6, 7}}, 7, 10, 13, 17, 30, false},
      {"jump to 4S", kWest, {"1H", "P", "P"}, "4S", {{4, 7, 7, 9}}, 10, 12, 15, 15, 30, false},
      {"5D", kWest, {"1H", "P", "P"}, "5D", {{2, 6, 6, 7}}, 7, 10, 13, 17, 30, false},
  }, true);
}

TEST(DefendersFirstCallShown, SandwichSeat) {
  check({
      {"1S", kWest, {"1C", "P", "1H"}, "1S", {{4, 5, 5, 8}}, 10, 15, 19, 19, 0, false},
      {"double of a suit the responder is not known to hold: penalty", kWest, {"1C", "P", "1H"}, "X", {{3, 5, 6, 7}}, 8, 11, 18, 17, 0, false},
      {"double of two bid suits: take-out", kWest, {"1C", "P", "1H"}, "X", {{2, 4, 4, 6}, {4, 4, 4, 6}}, 10, 13, 19, 19, 0, true, 4},
      {"double of a raise: take-out", kWest, {"1H", "P", "2H"}, "X", {{1, 3, -1, 6}, {2, 3, -1, 6}, {4, 4, 4, 6}, {3, -1, 1, 2}}, 10, 13, 19, 19, 0, true, 3},
      {"1NT", kWest, {"1C", "P", "1H"}, "1NT", {{2, 2, -1, 5}, {4, 2, -1, 5}, {1, 3, -1, 4}, {3, 3, -1, -1}}, 16, 17, 20, 19, 0, false},
      {"jump to 2S", kWest, {"1C", "P", "1H"}, "2S", {{4, 6, 6, 9}}, 7, 10, 12, 18, 0, false},
      {"pass", kWest, {"1C", "P", "1H"}, "P", {{1, -1, -1, 7}, {4, -1, -1, 7}}, -1, 7, 18, 28, 0, false},
      {"2D", kWest, {"1C", "P", "1H"}, "2D", {{2, 5, 5, 8}}, 10, 15, 19, 19, 0, false},
      {"2NT", kWest, {"1C", "P", "1H"}, "2NT", {}, 8, 12, 17, 19, 0, false},
      {"4H, no jump over 3H", kWest, {"1C", "P", "3H"}, "4H", {{3, 6, 6, 8}}, 10, 13, 16, 19, 0, false},
      // The opener's three clubs and East's own two leave 8 for the greatest length.
      {"5C, a jump", kWest, {"1C", "P", "1H"}, "5C", {{1, 8, 8, -1}}, 7, 10, 12, 14, 0, false},
      {"5S", kWest, {"1C", "P", "1H"}, "5S", {{4, 7, 8, 9}}, 8, 10, -1, 14, 0, false},
  }, true);
}

}  // namespace
