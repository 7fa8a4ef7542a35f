#include <gtest/gtest.h>

#include "game/scores.h"
#include "game/vars.h"

namespace {

class Scores : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

struct ScoreCase {
  i16 contract, over;
  bool vul, dbl, rdbl;
  i16 score;
};

TEST_F(Scores, MadeContractsUndoubled) {
  const ScoreCase cases[] = {
      {11, 0, false, false, false, 70},     // part score
      {22, 1, false, false, false, 110},    // minor overtrick 20
      {31, 0, true, false, false, 110},     // part score bonus does not depend on vulnerability
      {41, 0, false, false, false, 130},    // 80 stays a part score
      {51, 0, false, false, false, 400},    // exactly 100 is game
      {52, 1, true, false, false, 620},
      {13, 0, false, false, false, 80},
      {43, 0, false, false, false, 420},
      {43, 1, true, false, false, 650},
      {44, 2, false, false, false, 480},
      {15, 0, false, false, false, 90},     // no trump: first trick 40
      {25, 1, true, false, false, 150},     // no-trump overtrick 30
      {35, 0, false, false, false, 400},
      {35, 1, false, false, false, 430},
      {35, 0, true, false, false, 600},
      {61, 1, false, false, false, 940},    // small slam not vulnerable
      {64, 0, false, false, false, 980},
      {64, 0, true, false, false, 1430},    // small slam vulnerable
      {65, 0, true, false, false, 1440},
      {71, 0, true, false, false, 2140},    // grand slam vulnerable
      {75, 0, false, false, false, 1520},   // grand slam not vulnerable
      {75, 0, true, false, false, 2220},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SCORE(c.contract, c.over, c.vul, c.dbl, c.rdbl), c.score)
        << c.contract << " over " << c.over << " vul " << c.vul;
}

TEST_F(Scores, MadeContractsDoubledAndRedoubled) {
  const ScoreCase cases[] = {
      // doubled: trick score x2, +50, overtricks 100 / 200
      {11, 0, false, true, false, 140},
      {21, 0, false, true, false, 180},
      {15, 0, false, true, false, 180},     // 80 after doubling stays a part score
      {15, 1, false, true, false, 280},
      {15, 1, true, true, false, 380},
      {23, 0, false, true, false, 470},     // doubled into game
      {23, 0, true, true, false, 670},
      {31, 2, true, true, false, 1070},
      {63, 0, true, true, false, 1660},
      {74, 0, false, true, false, 1770},
      // redoubled: trick score x4, +100, overtricks 200 / 400
      {11, 0, false, false, true, 230},     // 80 after redoubling stays a part score
      {11, 1, true, false, true, 630},
      {15, 0, false, false, true, 560},
      {13, 1, false, false, true, 720},
      {24, 0, true, false, true, 840},
      {62, 0, false, false, true, 1380},
      {75, 0, true, false, true, 2980},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SCORE(c.contract, c.over, c.vul, c.dbl, c.rdbl), c.score)
        << c.contract << " over " << c.over << " vul " << c.vul << " x " << c.dbl << " xx " << c.rdbl;
}

TEST_F(Scores, DefeatedContracts) {
  const ScoreCase cases[] = {
      {43, -1, false, false, false, -50},
      {43, -3, false, false, false, -150},
      {43, -1, true, false, false, -100},
      {43, -2, true, false, false, -200},
      // doubled, not vulnerable: 100, 300, 500, then 300 a trick
      {43, -1, false, true, false, -100},
      {43, -2, false, true, false, -300},
      {43, -3, false, true, false, -500},
      {43, -4, false, true, false, -800},
      {43, -5, false, true, false, -1100},
      // doubled, vulnerable: 200, then 300 a trick
      {43, -1, true, true, false, -200},
      {43, -2, true, true, false, -500},
      {43, -3, true, true, false, -800},
      {43, -4, true, true, false, -1100},
      // redoubled: twice the doubled figure
      {43, -1, false, false, true, -200},
      {43, -3, false, false, true, -1000},
      {43, -4, false, false, true, -1600},
      {43, -1, true, false, true, -400},
      {43, -2, true, false, true, -1000},
      {75, -13, true, false, true, -7600},  // the largest figure fits in 16 bits
  };
  for (const auto& c : cases)
    EXPECT_EQ(SCORE(c.contract, c.over, c.vul, c.dbl, c.rdbl), c.score)
        << c.contract << " over " << c.over << " vul " << c.vul << " x " << c.dbl << " xx " << c.rdbl;
}

TEST_F(Scores, ImpScaleEveryBoundBothSides) {
  const int bounds[] = {15,   45,   85,   125,  165,  215,  265,  315,  365,  425,  495,  595,
                        745,  895,  1095, 1295, 1495, 1745, 1995, 2245, 2495, 2995, 3495, 3995};
  for (int i = 0; i < 24; ++i) {
    const int b = bounds[i];
    EXPECT_EQ(IMPSCORE(i16(b - 1)), i) << b - 1;
    EXPECT_EQ(IMPSCORE(i16(b)), i + 1) << b;
    EXPECT_EQ(IMPSCORE(i16(-(b - 1))), -i) << -(b - 1);
    EXPECT_EQ(IMPSCORE(i16(-b)), -(i + 1)) << -b;
  }
}

TEST_F(Scores, ImpScaleEnds) {
  EXPECT_EQ(IMPSCORE(0), 0);
  EXPECT_EQ(IMPSCORE(10), 0);
  EXPECT_EQ(IMPSCORE(20), 1);
  EXPECT_EQ(IMPSCORE(-620), -12);
  EXPECT_EQ(IMPSCORE(720), 12);
  EXPECT_EQ(IMPSCORE(4000), 24);
  EXPECT_EQ(IMPSCORE(32767), 24);
  EXPECT_EQ(IMPSCORE(-32768), -24);  // the magnitude is taken without 16-bit overflow
}

}  // namespace
