#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "deal_fixture.h"
#include "scripted_fixture.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/tools.h"
#include "game/vars.h"

namespace {

// What a user seat saw when it was asked for its call.
struct Turn {
  i16 hand, ronde, bidstat, bidl, bidp, bidr, bidv, pass;
  bool mr[5];
};

// Every seat is the user's; the calls come from a script, in order from the dealer.
class Auction : public ::testing::Test {
 protected:
  std::vector<i16> script;
  size_t next = 0;
  std::vector<Turn> turns;

  void SetUp() override {
    RESETVARS();
    turns.clear();
    next = 0;
    ASSERT_TRUE(fixture::deal("AKQ2.K32.Q54.J32", "JT9.AQJ4.K32.AK4", "8765.T98.AJT.Q98", "43.765.9876.T765"));
    INITPLAY();
    for (int h = 1; h <= 4; ++h) WHAND[h] = false;
    USERCALL = [this](i16& bid, u8& col, bool&, bool& mainflag, i16, i16, i16) {
      turns.push_back({HAND, RONDE, BIDSTAT, BIDL, BIDP, BIDR, BIDV, PASS, {false, MR[1], MR[2], MR[3], MR[4]}});
      if (next >= script.size()) {
        mainflag = true;  // the script ran out: the auction should have ended
        return;
      }
      bid = script[next++];
      col = bid > 10 ? u8(bid % 10) : u8(0);
    };
  }
  void TearDown() override { USERCALL = nullptr; }

  void run(std::vector<i16> calls) {
    script = std::move(calls);
    AUCTION();
  }
};

TEST(AuctionStage, BidstatTable) {
  struct Case {
    i16 before, bid, after;
  } cases[] = {
      {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5},      // passes before the opening
      {1, 11, 11}, {2, 25, 11}, {4, 14, 11},           // the opening
      {11, 0, 21}, {21, 1, 31}, {31, 2, 41}, {41, 15, 51}, {51, 0, 61}, {61, 22, 71},
      {71, 0, 71}, {71, 75, 71},
  };
  for (const auto& c : cases) EXPECT_EQ(NEXTBIDSTAT(c.before, c.bid), c.after) << c.before << " " << c.bid;
}

TEST(AuctionStage, LegalCalls) {
  struct Case {
    i16 bid, bidl, bidp, bidr, bidv, ronde;
    bool legal;
  } cases[] = {
      {0, 0, 0, 0, 10, 1, true},     {11, 0, 0, 0, 10, 1, true},   {75, 0, 0, 0, 74, 3, true},
      {14, 0, 0, 14, 14, 1, false},  {16, 0, 0, 0, 10, 1, false},  {81, 0, 0, 0, 10, 1, false},
      {1, 0, 0, 0, 10, 1, false},    {1, 0, 0, 13, 13, 1, true},   {1, 13, 0, 0, 13, 1, true},
      {1, 0, 13, 0, 13, 1, false},   {1, 13, 1, 0, 13, 1, false},  {1, 0, 0, 1, 13, 1, false},
      {2, 0, 0, 1, 13, 1, true},     {2, 1, 0, 0, 13, 1, true},    {2, 1, 0, 2, 13, 1, false},
      {2, 0, 1, 0, 13, 1, false},    {0, 0, 0, 0, 14, 12, true},   {15, 0, 0, 0, 14, 12, false},
      {1, 0, 0, 14, 14, 12, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(legal_call(c.bid, c.bidl, c.bidp, c.bidr, c.bidv, c.ronde), c.legal)
        << c.bid << " after " << c.bidl << " " << c.bidp << " " << c.bidr << " over " << c.bidv;
}

TEST_F(Auction, FourPassesPassTheDealOut) {
  run({0, 0, 0, 0});
  EXPECT_EQ(BIDNUM, 4);
  EXPECT_EQ(BIDV, 10);
  EXPECT_EQ(BIDSTAT, 5);
  EXPECT_FALSE(BIDFLAG);
  EXPECT_FALSE(MAINFLAG);
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(BD[1][c], 0);
}

TEST_F(Auction, OpeningInFourthSeat) {
  OHAND = 2;
  run({0, 0, 0, 11, 0, 0, 0});
  ASSERT_EQ(turns.size(), 7u);
  const i16 stages[] = {1, 2, 3, 4, 11, 21, 31};
  for (size_t k = 0; k < 7; ++k) EXPECT_EQ(turns[k].bidstat, stages[k]) << k;
  EXPECT_EQ(BIDSTAT, 41);
  EXPECT_EQ(BIDV, 11);
  EXPECT_EQ(COLV, 1);
  EXPECT_EQ(HANDV, 1);  // dealer East, so North calls fourth
  EXPECT_EQ(BD[1][4], 11);
  EXPECT_EQ(BD[2][3], 0);
  EXPECT_EQ(RONDE, 2);
}

TEST_F(Auction, EndsAfterThreePassesOnceSomethingIsBid) {
  struct Case {
    std::vector<i16> calls;
    bool dbf, rdf;
  } cases[] = {
      {{13, 0, 0, 0}, false, false},
      {{13, 1, 0, 0, 0}, true, false},
      {{13, 1, 2, 0, 0, 0}, false, true},
      {{13, 0, 0, 1, 0, 0, 0}, true, false},          // the double starts the count anew
      {{13, 0, 0, 1, 0, 0, 2, 0, 0, 0}, false, true},  // and so does the redouble
      {{13, 1, 2, 14, 0, 0, 0}, false, false},        // a later bid clears both
      {{0, 13, 0, 0, 1, 0, 0, 0}, true, false},
  };
  for (auto& c : cases) {
    SetUp();
    const size_t n = c.calls.size();
    run(c.calls);
    EXPECT_FALSE(MAINFLAG) << "not ended after " << n << " calls";
    EXPECT_EQ(BIDNUM, i16(n));
    EXPECT_FALSE(BIDFLAG);
    EXPECT_EQ(DBF, c.dbf) << n;
    EXPECT_EQ(RDF, c.rdf) << n;
    for (size_t k = 0; k < n; ++k) EXPECT_EQ(BD[i16(k / 4 + 1)][i16(k % 4 + 1)], c.calls[k]);
  }
}

TEST_F(Auction, ShiftsTheLastThreeCalls) {
  run({11, 1, 2, 12, 13, 0, 0, 0});
  ASSERT_EQ(turns.size(), 8u);
  // At the call of turn k the left-hand opponent, partner and right-hand opponent
  // called k-3, k-2, k-1.
  const i16 made[] = {0, 0, 0, 11, 1, 2, 12, 13, 0, 0};
  for (size_t k = 0; k < 8; ++k) {
    EXPECT_EQ(turns[k].bidl, made[k]) << k;
    EXPECT_EQ(turns[k].bidp, made[k + 1]) << k;
    EXPECT_EQ(turns[k].bidr, made[k + 2]) << k;
  }
  EXPECT_EQ(COLL, 3);  // at West's last call: North's one heart, then two passes
  EXPECT_EQ(COLP, 0);
  EXPECT_EQ(COLR, 0);
}

TEST_F(Auction, GameReachedFlags) {
  // North 3NT, East 4C: the game moves to nobody.
  run({35, 41, 0, 0, 0});
  ASSERT_EQ(turns.size(), 5u);
  EXPECT_TRUE(turns[1].mr[1] && turns[1].mr[3]);
  EXPECT_FALSE(turns[1].mr[2] || turns[1].mr[4]);
  for (int h = 1; h <= 4; ++h) EXPECT_FALSE(MR[h]) << h;

  SetUp();
  run({22, 1, 0, 0, 0});  // a double of two diamonds changes nothing
  for (int h = 1; h <= 4; ++h) EXPECT_FALSE(MR[h]) << h;

  SetUp();
  run({23, 1, 0, 0, 0});  // of two hearts, the doubled side has game
  EXPECT_TRUE(MR[1] && MR[3]);
  EXPECT_FALSE(MR[2] || MR[4]);

  SetUp();
  run({44, 0, 0, 0});
  EXPECT_TRUE(MR[1] && MR[3]);
  SetUp();
  run({42, 0, 0, 0});
  EXPECT_FALSE(MR[1] || MR[3]);
}

TEST_F(Auction, LeaveAndAbandon) {
  USERCALL = [](i16& bid, u8&, bool&, bool&, i16, i16, i16) { bid = -1; };
  AUCTION();
  EXPECT_EQ(BID, -1);
  EXPECT_EQ(BIDNUM, 0);
  EXPECT_TRUE(BIDFLAG);

  SetUp();
  int n = 0;
  USERCALL = [&n](i16& bid, u8&, bool&, bool& mainflag, i16, i16, i16) {
    bid = 0;
    if (++n == 3) mainflag = true;
  };
  AUCTION();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_EQ(BIDNUM, 2);
}

TEST_F(Auction, AnIllegalCallBecomesAPass) {
  run({13, 0, 1, 0});  // South doubles partner's one heart: a pass, and the third
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(BIDNUM, 4);
  EXPECT_EQ(BD[1][3], 0);
  EXPECT_FALSE(DBF);
  EXPECT_EQ(BIDV, 13);
  EXPECT_EQ(HANDV, 1);
}

TEST_F(Auction, TheTwelfthRoundIsAllPasses) {
  std::vector<i16> calls;
  for (i16 r = 0; r < 12; ++r) {
    calls.insert(calls.end(), {i16(11 + (r / 5) * 10 + r % 5), 1, 2, 0});
  }
  run(calls);
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(BIDNUM, 46);  // eleven rounds, then two passes end it
  EXPECT_EQ(BIDV, 31);    // the eleventh bid
  EXPECT_EQ(BD[12][1], 0);
  EXPECT_EQ(BD[12][2], 0);
  EXPECT_EQ(RDF, true);
}

TEST_F(Auction, PauseByWhoHoldsTheSeats) {
  DELAYB = 3;
  DELAYC = 7;
  run({0, 0, 0, 0});
  EXPECT_EQ(PAUSETIME, 300);

  SetUp();
  for (int h = 1; h <= 4; ++h) WHAND[h] = true;
  DELAYB = 3;
  DELAYC = 0;
  AUCTION();
  EXPECT_EQ(PAUSETIME, 0);
  EXPECT_FALSE(BIDFLAG);
  EXPECT_TRUE(turns.empty());  // the computer made every call
}

}  // namespace

namespace {

// The scripted auction books each call as the driver does and stops before the next one.
TEST(ScriptedAuction, BooksEachCallAndSetsUpTheNextCaller) {
  RESETVARS();
  const fixture::Table t{"AKQ82.K32.Q54.J3", "JT9.AQJ4.K32.AK4", "7654.T98.AJT.Q98", "3.765.9876.T7652", 1, "NS"};
  ASSERT_TRUE(fixture::scripted(t, {"1S", "P"}));
  EXPECT_EQ(HAND, 3);
  EXPECT_EQ(BIDSTAT, 21);
  EXPECT_EQ(BIDNUM, 2);
  EXPECT_EQ(BIDV, 14);
  EXPECT_EQ(BIDP, 14);
  EXPECT_EQ(BIDR, 0);
  EXPECT_EQ(BD[1][1], 14);
  EXPECT_EQ(STATUS[1], 2);      // the opener, read by the inference
  EXPECT_GE(SGLG[3][1][4], 5);  // South's picture of North's spades after the opening
  EXPECT_FALSE(KHAND[2]);
  EXPECT_TRUE(KHAND[1]);
  // Asking the engine leaves the bookkeeping as it was.
  (void)fixture::engine_call();
  EXPECT_EQ(BIDNUM, 2);
  // A call that may not be made, or one after the end, is refused.
  RESETVARS();
  EXPECT_FALSE(fixture::scripted(t, {"1S", "1H"}));
  RESETVARS();
  EXPECT_FALSE(fixture::scripted(t, {"P", "P", "P", "P", "1C"}));
}

}  // namespace
