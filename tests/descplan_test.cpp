#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "deal_fixture.h"
#include "ending_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "game/vars2.h"
#include "play/descplan.h"
#include "play/plan.h"

namespace {

// Declarer South, dummy North.
class Descplan : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
  }
  static ::testing::AssertionResult ending(const std::string& n, const std::string& e, const std::string& s,
                                           const std::string& w) {
    return fixture::ending(n, e, s, w);
  }
  static void lead(int h) {
    TRL = i16(h);
    HAND = i16(h);
    HAP = i16(partner(h));
  }
};

template <typename A>
void expect_suits(const A& a, std::array<int, 4> want, const char* what) {
  for (int c = 1; c <= 4; ++c) EXPECT_EQ(a[c], want[c - 1]) << what << " suit " << c;
}

// Four tricks left in four spades, nine played, seven won.
//   North  S 9  H A K  C 2        East  S Q  H Q J  D K
//   South  S A K  H 3  D A        West  H T  D Q  C K Q
TEST_F(Descplan, SummaryOfAFourCardEnding) {
  ASSERT_TRUE(ending("9.AK..2", "Q.QJ.K.", "AK.3.A.", ".T.Q.KQ"));
  COLV = SPADES;
  SLAIM = 10;
  SLAGEN = 7;
  lead(SOUTH);
  MAKEPLAN();
  // The plan behind the figures.
  EXPECT_EQ(TRICK[CLUBS][5], 2);
  EXPECT_EQ(TYPT[CLUBS][1], 0);  // both hands hold trumps
  EXPECT_EQ(TRICK[DIAMONDS][1], 1);
  EXPECT_EQ(TYPH[DIAMONDS][1], SOUTH);
  EXPECT_EQ(TRICK[HEARTS][1], 2);
  EXPECT_EQ(TYPH[HEARTS][1], NORTH);
  EXPECT_EQ(TRICK[SPADES][1], 2);
  EXPECT_EQ(TYPH[SPADES][1], SOUTH);

  DESCRIBE();
  EXPECT_EQ(SLWN, 3);
  EXPECT_EQ(CARW, 4);
  expect_suits(CIWEG, {2, 2, 3, 1}, "CIWEG");
  expect_suits(CIMAX, {1, 1, 2, 2}, "CIMAX");
  expect_suits(CIMIN, {0, 0, 1, 1}, "CIMIN");
  expect_suits(CIWEGMAX, {2, 1, 2, 1}, "CIWEGMAX");
  expect_suits(CIWEGG, {2, 1, 2, 1}, "CIWEGG");
  expect_suits(CIWEGGMIN, {0, 1, 1, 0}, "CIWEGGMIN");
  EXPECT_TRUE(BTMP);
  EXPECT_TRUE(BTOP);
  EXPECT_TRUE(BTMPH);
  EXPECT_TRUE(BTMPP);
  EXPECT_EQ(COLVWEG, 1);
  EXPECT_EQ(COLVMIN, 1);
  EXPECT_EQ(COLVMAX, 2);
  EXPECT_EQ(COLVWEGMAX, 1);
  EXPECT_EQ(COLVWEGG, 1);
  EXPECT_FALSE(TWOCOL);
  EXPECT_EQ(CT, 5);
  EXPECT_EQ(ST, 0);
  EXPECT_EQ(GT, 0);
  EXPECT_EQ(TT, 0);
  EXPECT_EQ(LT, 0);
  EXPECT_EQ(LTQ, 2);
  EXPECT_EQ(ENTRHQ, 0);
  EXPECT_EQ(ENTRPQ, 1);  // the heart to dummy
  EXPECT_EQ(ENTRH1, 0);
  EXPECT_EQ(ENTRP1, 0);
  EXPECT_EQ(ENTHQ1, 0);
  EXPECT_EQ(ENTPQ1, 1);
  EXPECT_EQ(CTQ, 3);
  EXPECT_EQ(ENTRHTQ, 0);
  EXPECT_EQ(ENTRPTQ, 0);
  EXPECT_EQ(HANDSLAG, 1);  // the diamond ace, dummy void
  EXPECT_EQ(HANDCOL, DIAMONDS);
  EXPECT_EQ(HAPSLAG, 0);
  EXPECT_EQ(HAPCOL, 0);
  for (int c = 1; c <= 4; ++c) EXPECT_FALSE(TRICKLG[c]);
  expect_suits(TRICK13, {0, 1, 2, 2}, "TRICK13");
  EXPECT_TRUE(KNOWDIV);
  EXPECT_FALSE(CLAIMTEST(SOUTH));  // a trump is out

  // Dummy to lead: the same plan, the figures seen from North.
  lead(NORTH);
  DESCRIBE();
  EXPECT_EQ(ENTRHQ, 1);
  EXPECT_EQ(ENTRPQ, 0);
  EXPECT_EQ(CTQ, 3);  // the diamond counts through South's long trumps
  EXPECT_EQ(HANDSLAG, 0);
  EXPECT_EQ(HAPSLAG, 1);
  EXPECT_EQ(HAPCOL, DIAMONDS);
  EXPECT_EQ(HANDCOL, DIAMONDS);  // kept from before
  EXPECT_TRUE(BTMPH);
  EXPECT_FALSE(CLAIMTEST(NORTH));
}

// Three tricks left, the defenders out of trumps: South's own winners claim.
TEST_F(Descplan, ClaimOfAThreeCardEnding) {
  ASSERT_TRUE(ending(".AK..2", ".QJ.K.", "AK..A.", ".T.Q.K"));
  COLV = SPADES;
  SLAIM = 10;
  SLAGEN = 8;
  lead(SOUTH);
  MAKEPLAN();
  DESCRIBE();
  EXPECT_EQ(CARW, 3);
  EXPECT_TRUE(BTMP);
  EXPECT_FALSE(BTOP);
  EXPECT_FALSE(BTMPP);
  EXPECT_TRUE(CLAIMTEST(SOUTH));
  // Dummy on lead: South's trump and diamond tops count as partner's winners (D),
  // though dummy has no way to reach them; the claim is the engine's own judgement.
  lead(NORTH);
  DESCRIBE();
  EXPECT_TRUE(CLAIMTEST(NORTH));
}

TEST_F(Descplan, LevelTopCardsGiveEntriesOnlyBelowTheOtherHandsTop) {
  COLV = NOTRUMP;
  lead(SOUTH);
  ASSERT_TRUE(fixture::put_hand(SOUTH, "AJ.AK.KQ2.KQ"));
  ASSERT_TRUE(fixture::put_hand(NORTH, "K3.QJ.543.J2"));
  TRICK[SPADES][1] = 2;  // A-J opposite K-3: interleaved
  TYPH[SPADES][1] = 5;
  TRICK[HEARTS][1] = 2;  // A-K opposite Q-J: dummy's cards all lower
  TYPH[HEARTS][1] = 5;
  TRICK[DIAMONDS][1] = 2;
  TRICK[DIAMONDS][5] = 1;
  TYPH[DIAMONDS][1] = SOUTH;
  TRICK[CLUBS][1] = 2;
  TRICK[CLUBS][5] = 1;
  TYPH[CLUBS][1] = 5;
  COUNTR();
  EXPECT_EQ(ENTRHQ, 2);
  EXPECT_EQ(ENTRPQ, 1);
  EXPECT_EQ(ENTRH1, 3);
  EXPECT_EQ(ENTRP1, 1);
  EXPECT_EQ(ENTHQ1, 5);
  EXPECT_EQ(ENTPQ1, 2);
  EXPECT_EQ(CTQ, 4);
  EXPECT_EQ(LTQ, 2);
  EXPECT_EQ(CT, 8);
}

TEST_F(Descplan, RuffingEntriesAndCashableTops) {
  COLV = SPADES;
  lead(SOUTH);
  ASSERT_TRUE(fixture::put_hand(SOUTH, "432.A432.2.AK"));
  ASSERT_TRUE(fixture::put_hand(NORTH, "5.K.AK43."));
  TRICK[HEARTS][1] = 1;
  TYPH[HEARTS][1] = SOUTH;
  TRICK[DIAMONDS][1] = 2;
  TYPH[DIAMONDS][1] = NORTH;
  TRICK[CLUBS][1] = 2;
  TYPH[CLUBS][1] = SOUTH;
  DESCRIBE();
  EXPECT_TRUE(BTMP);
  EXPECT_TRUE(BTOP);
  EXPECT_EQ(ENTRPTQ, 1);  // three hearts to ruff, one trump in dummy
  EXPECT_EQ(ENTRHTQ, 2);  // two diamonds to ruff in hand
  EXPECT_EQ(ENTRHQ, 1);
  EXPECT_EQ(ENTRPQ, 1);
  EXPECT_EQ(CTQ, 5);
  EXPECT_EQ(HANDSLAG, 2);
  EXPECT_EQ(HANDCOL, CLUBS);
  EXPECT_FALSE(TWOCOL);

  // At no trump the trump figures and the ruffing entries keep their values.
  COLV = NOTRUMP;
  ENTRHTQ = 7;
  DESCRIBE();
  EXPECT_FALSE(BTMP);
  EXPECT_FALSE(BTMPH);
  EXPECT_EQ(ENTRHTQ, 7);
  EXPECT_EQ(COLVWEG, 9);
}

TEST_F(Descplan, TwocolAndKnowdiv) {
  COLV = NOTRUMP;
  lead(SOUTH);
  ASSERT_TRUE(fixture::put_hand(SOUTH, "AKQ..AKQJ."));
  for (int s = 1; s <= 4; ++s) {
    SGLG[SOUTH][WEST][s] = 3;
    MGLG[SOUTH][WEST][s] = 3;
  }
  DESCRIBE();
  EXPECT_TRUE(TWOCOL);
  EXPECT_TRUE(KNOWDIV);
  MGLG[SOUTH][WEST][CLUBS] = 4;
  ASSERT_TRUE(fixture::put_hand(SOUTH, "AKQ..AKQJ.2"));
  DESCRIBE();
  EXPECT_FALSE(TWOCOL);
  EXPECT_FALSE(KNOWDIV);
}

// The claim test clause by clause, on figures set by hand. South is about to
// play, North is its partner; each setting holds for one clause only.
struct ClaimCase {
  const char* name;
  std::function<void()> set;
  bool want;
};

void trumps_out() {  // spades trumps, trumps left, the defenders have none
  COLV = SPADES;
  BTMP = true;
  BTOP = false;
  CIMIN[CLUBS] = 1;  // declarer and dummy share a side suit: no cross-ruff
}

TEST_F(Descplan, ClaimTestClauses) {
  const ClaimCase cases[] = {
      // A: cross-ruff
      {"A", [] { COLV = SPADES; BTMP = true; COLT[SPADES] = 4; CIMIN[SPADES] = 2; }, true},
      {"A, three tricks left", [] { COLV = SPADES; BTMP = true; CARW = 3; COLT[SPADES] = 3; }, true},
      {"A, two tricks left", [] { COLV = SPADES; BTMP = true; CARW = 2; }, false},
      {"A, a side suit in both hands", [] { COLV = SPADES; BTMP = true; CIMIN[DIAMONDS] = 1; }, false},
      {"A, too few trumps", [] { COLV = SPADES; BTMP = true; COLT[SPADES] = 3; }, false},
      {"A, a trump out", [] { COLV = SPADES; BTMP = true; BTOP = true; }, false},
      // B: trump tricks
      {"B, trump out but South leads with trumps",
       [] { COLV = SPADES; BTMP = BTOP = BTMPH = true; TRICK[SPADES][1] = 3; TRICK[SPADES][3] = 1;
            TYPT[SPADES][3] = 96; },
       true},
      {"B, long trump not sure enough",
       [] { COLV = SPADES; BTMP = BTOP = BTMPH = true; TRICK[SPADES][1] = 3; TRICK[SPADES][3] = 1;
            TYPT[SPADES][3] = 95; },
       false},
      {"B, trump out and North led",
       [] { COLV = SPADES; BTMP = BTOP = BTMPH = true; TRL = NORTH; TRICK[SPADES][1] = 4; }, false},
      {"B, trump out and South without trumps",
       [] { COLV = SPADES; BTMP = BTOP = true; TRICK[SPADES][1] = 4; }, false},
      {"B, trumps out, second hand", [] { trumps_out(); TRL = EAST; TRICK[SPADES][1] = 4; }, true},
      {"B, one trump trick short", [] { trumps_out(); TRL = EAST; TRICK[SPADES][1] = 3; }, false},
      // C: South's own winners
      {"C at no trump",
       [] { COLV = NOTRUMP; TRICK[SPADES][1] = 3; TYPH[SPADES][1] = SOUTH; LG[SOUTH][SPADES] = 3;
            TRICK[HEARTS][1] = 1; TYPH[HEARTS][1] = NORTH; LG[SOUTH][HEARTS] = 1; },
       true},
      {"C at no trump, North led",
       [] { COLV = NOTRUMP; TRL = NORTH; TRICK[SPADES][1] = 3; TYPH[SPADES][1] = SOUTH; LG[SOUTH][SPADES] = 3;
            TRICK[HEARTS][1] = 1; TYPH[HEARTS][1] = NORTH; LG[SOUTH][HEARTS] = 1; },
       false},
      {"C, dummy's two hearts without an entry",
       [] { COLV = NOTRUMP; TRICK[SPADES][1] = 3; TYPH[SPADES][1] = SOUTH; LG[SOUTH][SPADES] = 3;
            TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH; LG[SOUTH][HEARTS] = 1; },
       false},
      {"C, dummy's two hearts with an entry",
       [] { COLV = NOTRUMP; ENTRHQ = 1; TRICK[SPADES][1] = 3; TYPH[SPADES][1] = SOUTH; LG[SOUTH][SPADES] = 3;
            TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH; LG[SOUTH][HEARTS] = 1; },
       true},
      {"C, a trick to lose first",
       [] { COLV = NOTRUMP; TRICK[SPADES][1] = 3; TRICK[SPADES][5] = 1; TYPH[SPADES][1] = SOUTH;
            LG[SOUTH][SPADES] = 3; TRICK[HEARTS][1] = 1; LG[SOUTH][HEARTS] = 1; },
       false},
      {"C, too few cards in hand",
       [] { COLV = NOTRUMP; TRICK[SPADES][1] = 3; TYPH[SPADES][1] = SOUTH; LG[SOUTH][SPADES] = 2;
            TRICK[HEARTS][1] = 1; LG[SOUTH][HEARTS] = 1; },
       false},
      {"C, South's trumps count for dummy's trump tops",
       [] { trumps_out(); BTMPH = true; TRL = NORTH; TRICK[SPADES][1] = 2; TYPH[SPADES][1] = NORTH;
            LG[SOUTH][SPADES] = 3; TRICK[HEARTS][1] = 1; TYPH[HEARTS][1] = SOUTH; LG[SOUTH][HEARTS] = 1; },
       true},
      {"C, dummy's trump tops, South without trumps",
       [] { trumps_out(); TRL = NORTH; TRICK[SPADES][1] = 2; TYPH[SPADES][1] = NORTH; LG[SOUTH][SPADES] = 3;
            TRICK[HEARTS][1] = 1; TYPH[HEARTS][1] = SOUTH; LG[SOUTH][HEARTS] = 1; },
       false},
      // D: partner's winners
      {"D",
       [] { trumps_out(); BTMPP = true; TRL = NORTH; TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH;
            LG[NORTH][HEARTS] = 2; TRICK[CLUBS][1] = 2; TYPH[CLUBS][1] = NORTH; LG[NORTH][CLUBS] = 3; },
       true},
      {"D, dummy without trumps",
       [] { trumps_out(); TRL = NORTH; TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH; LG[NORTH][HEARTS] = 2;
            TRICK[CLUBS][1] = 2; TYPH[CLUBS][1] = NORTH; LG[NORTH][CLUBS] = 3; },
       false},
      {"D, a club to lose first",
       [] { trumps_out(); BTMPP = true; TRL = NORTH; TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH;
            LG[NORTH][HEARTS] = 2; TRICK[CLUBS][1] = 2; TRICK[CLUBS][5] = 1; TYPH[CLUBS][1] = NORTH;
            LG[NORTH][CLUBS] = 3; },
       false},
      {"D, a single club in dummy",
       [] { trumps_out(); BTMPP = true; TRL = NORTH; TRICK[HEARTS][1] = 2; TYPH[HEARTS][1] = NORTH;
            LG[NORTH][HEARTS] = 2; TRICK[CLUBS][1] = 2; TYPH[CLUBS][1] = NORTH; LG[NORTH][CLUBS] = 1; },
       false},
      // E: dummy's trumps and South's cashable tops
      {"E", [] { trumps_out(); BTMPP = true; LG[NORTH][SPADES] = 2; HANDSLAG = 2; }, true},
      {"E, one top short", [] { trumps_out(); BTMPP = true; LG[NORTH][SPADES] = 2; HANDSLAG = 1; }, false},
      {"E, North led", [] { trumps_out(); BTMPP = true; TRL = NORTH; LG[NORTH][SPADES] = 2; HANDSLAG = 2; },
       false},
      {"E, a trump out",
       [] { trumps_out(); BTOP = true; BTMPP = true; LG[NORTH][SPADES] = 2; HANDSLAG = 2; }, false},
  };
  for (const auto& c : cases) {
    RESETVARS();
    LEADER = SOUTH;
    DUM = NORTH;
    HAND = SOUTH;
    HAP = NORTH;
    TRL = SOUTH;
    CARW = 4;
    c.set();
    EXPECT_EQ(CLAIMTEST(SOUTH), c.want) << c.name;
  }
}

}  // namespace
