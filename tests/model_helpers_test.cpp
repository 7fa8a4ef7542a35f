/*
 * Checks the plain starting picture and the invariant checker against each other on hand-made
 * deals. The pictures live in global tables, so the fixture clears them before a test starts; a
 * test then deals, calls plain_start, which reads the dealt lengths, alters single cells and asks
 * the checker what it finds.
 */
#include <gtest/gtest.h>

#include <functional>

#include "deal_fixture.h"
#include "game/vars.h"
#include "inference/modelcheck.h"
#include "model_helpers.h"

namespace {

class ModelHelpers : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

TEST_F(ModelHelpers, PlainStartEndsWithAPartialDeal) {
  // Only North is dealt: East, South and West see no cards of their own, guess
  // every other player 4 cards a suit (16 a row) and have nobody to top up.
  ASSERT_TRUE(fixture::put_hand(NORTH, "AKQJ.T98.765.432"));
  // For East a suit adds up to 0 + 3 x 4 = 12, one short of 13, but the other rows already stand
  // at 16; without the no-room exit the top-up would loop forever.
  model::plain_start();
  // North's clubs, diamonds and hearts come to 3 + 3 x 3 = 12, so East, South and West get one
  // extra card in turn and their rows go from 12 to 13.
  EXPECT_TRUE(model::holds(MC_ROWS | MC_COLUMNS | MC_RANGE, NORTH));
  for (int v = 2; v <= 4; ++v)
    for (int p = 1; p <= 4; ++p)
      for (int s = 1; s <= 4; ++s) {
        if (p != v) {
          EXPECT_EQ(GLG[v][p][s], 4) << v << " " << p << " " << s;
        }
      }
}

TEST_F(ModelHelpers, CheckerReportsEachBrokenInvariant) {
  struct Case {
    const char* name;
    std::function<void()> breakit;
    ModelCheck check;
  };
  const Case cases[] = {
      {"a row one card long", [] { GLG[NORTH][EAST][CLUBS] += 1; }, MC_ROWS},
      {"a column one card short", [] { GLG[NORTH][EAST][CLUBS] -= 1; GLG[NORTH][EAST][SPADES] += 1; }, MC_COLUMNS},
      {"own row of 12", [] { GLG[NORTH][NORTH][CLUBS] -= 1; }, MC_OWNROW},
      {"points above 40.5", [] { GPTS[NORTH][EAST] += 0.6; }, MC_POINTS},
      {"a negative least length", [] { SGLG[NORTH][EAST][CLUBS] = -1; }, MC_RANGE},
      {"a guess above its greatest", [] { MGLG[NORTH][EAST][CLUBS] = 0; }, MC_ORDER},
  };
  for (const auto& c : cases) {
    // The previous case left its damage in the globals.
    RESETVARS();
    ASSERT_TRUE(fixture::deal("AKQJ.T98.765.432", "T98.765.432.AKQJ", "765.432.AKQJ.T98", "432.AKQJ.T98.765"));
    model::plain_start();
    // Points spread evenly: 10 + 3 x 10 in every picture.
    ASSERT_TRUE(model::holds(MC_AUCTION | MC_ORDER)) << c.name;
    c.breakit();
    const auto found = check_model(MC_AUCTION | MC_ORDER, NORTH);
    ASSERT_FALSE(found.empty()) << c.name;
    bool named = false;
    // One change can break several invariants: an extra club makes both East's row and the club
    // column 14, so the expected check need only be among those found.
    for (const auto& f : found) named = named || f.check == c.check;
    EXPECT_TRUE(named) << c.name << ": " << describe_violations(found);
    EXPECT_TRUE(model::holds(MC_AUCTION | MC_ORDER, EAST)) << c.name << ": other viewers untouched";
  }
}

TEST_F(ModelHelpers, PointWindowToleratesOnlyRounding) {
  ASSERT_TRUE(fixture::deal("AKQJ.T98.765.432", "T98.765.432.AKQJ", "765.432.AKQJ.T98", "432.AKQJ.T98.765"));
  model::plain_start();
  // 10 own points and 4 5/6 + 20 + 4 2/3 make 39.5, which doubles give as 39.49999999999999.
  GPTS[NORTH][EAST] = 29.0 / 6;
  GPTS[NORTH][SOUTH] = 20;
  GPTS[NORTH][WEST] = 14.0 / 3;
  // Makes sure the sum really rounds below the bound; otherwise the next check would not exercise
  // the tolerance.
  ASSERT_LT(HCP[NORTH][5] + GPTS[NORTH][EAST] + GPTS[NORTH][SOUTH] + GPTS[NORTH][WEST], 39.5);
  EXPECT_TRUE(model::holds(MC_POINTS, NORTH));
  GPTS[NORTH][WEST] -= 0.001;
  EXPECT_FALSE(model::holds(MC_POINTS, NORTH));
}

}  // namespace
