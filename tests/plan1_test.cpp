#include "play/plan1.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "game/vars.h"
#include "game/vars2.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/random.h"
#include "play/descplan.h"
#include "play/plan.h"
#include "play/toolld.h"
#include "tests/deal_fixture.h"
#include "tests/ending_fixture.h"

namespace {

// South declares in spades, North is dummy.
//   North  S KQJ2  H 5432   D AKQ     C 32
//   South  S A9876 H A      D -       C AKQJT98
class Plan1Test : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_seed(1);
    ASSERT_TRUE(fixture::deal("KQJ2.5432.AKQ.32", "T5.KQJT9.JT98.76", "A9876.A..AKQJT98", "43.876.765432.54"));
    LEADER = SOUTH;
    DUM = NORTH;
    COLV = SPADES;
    CARW = 13;
    lead_from(SOUTH);
  }
  void lead_from(i16 h) {
    HAND = h;
    HAP = i16(partner(h));
    BIDHL = i16(lho(h));
    BIDHR = i16(rho(h));
  }
  void ranks() {
    MAKERANKS(LEADER);
    MAKERANKS(DUM);
    CORRANKS(LEADER);
    CORRANKS(DUM);
  }
  // Both hands hold trumps: South five, North four.
  void pair_trumps() {
    BTMPH = BTMPP = true;
    COLVMAX = 5;
    COLVMIN = 4;
  }
  PRIORWORK work() const {
    PRIORWORK w;
    w.h = HAND;
    w.hp = HAP;
    w.lopp = BIDHL;
    w.ropp = BIDHR;
    return w;
  }
};

// Trumps drawn while the opponents hold them: from the top when h holds the
// top tricks, towards partner when partner does.
TEST_F(Plan1Test, DrawsTrumpsFromTheHandWithTheTopTricks) {
  struct Row {
    i16 top_hand;
    i16 kind;
  };
  for (Row r : {Row{SOUTH, KIND_CASH}, Row{NORTH, KIND_TOWARDS}}) {
    SetUp();
    pair_trumps();
    BTMP = BTOP = true;
    COLVWEG = COLVWEGMAX = COLVWEGG = 2;
    TRICK[SPADES][1] = 2;
    TYPH[SPADES][1] = r.top_hand;
    MAKEPRIOR(SOUTH, NORTH);
    EXPECT_EQ(PRIOR[1], SPADES) << r.top_hand;
    EXPECT_EQ(PRIOR[2], r.kind) << r.top_hand;
  }
}

// A trump finesse given up leaves no suit chosen; the second thoughts on a
// finesse must then not look at suit 0, and a later rule picks the suit.
TEST_F(Plan1Test, GivenUpTrumpFinesseLeavesTheChoiceToLaterRules) {
  pair_trumps();
  BTOP = true;
  COLVWEGG = 2;
  COLVWEGMAX = 3;
  TRICK[SPADES][2] = 2;
  TYPT[SPADES][2] = 6;
  TYPH[SPADES][2] = SOUTH;
  MGLG[LEADER][WEST][SPADES] = 1;  // too short for a finesse that runs
  MGLG[LEADER][EAST][SPADES] = 3;
  MAKEPRIOR(SOUTH, NORTH);
  // Step 20: the side suit South is longer in, developed.
  EXPECT_EQ(PRIOR[1], CLUBS);
  EXPECT_EQ(PRIOR[2], KIND_DEVELOP);
}

// The ruffing suit of the trump step, vetoed when a long side suit of h would
// be blocked by its lowest card. With h void in that suit there is no lowest
// card and the veto does not hold.
TEST_F(Plan1Test, RuffingSuitVetoNeedsTheLowestCard) {
  struct Row {
    i16 long_suit;  // side suit with long cards and more top tricks than h's length
    i16 suit;
    i16 kind;
  };
  for (Row r : {Row{DIAMONDS, HEARTS, KIND_CASH}, Row{CLUBS, 0, 0}}) {
    SetUp();
    ranks();
    pair_trumps();
    BTMP = true;
    TT = 4;
    SLWN = 10;
    ENTRHQ = 1;
    TRICK[HEARTS][1] = 1;
    TRICK[HEARTS][4] = 2;
    TYPH[HEARTS][1] = SOUTH;
    CIMIN[HEARTS] = 1;
    TRICK[r.long_suit][1] = 8;
    TRICK[r.long_suit][3] = 1;
    PRIORWORK w = work();
    w.SURE = 8;
    w.SURE2 = 5;
    i16 suit = 0, kind = 0;
    MAKEPRIOR_TROEFTREK(w, suit, kind);
    EXPECT_EQ(suit, r.suit) << r.long_suit;
    EXPECT_EQ(kind, r.kind) << r.long_suit;
  }
}

// The honour suit: partner's long clubs towards partner, unless h keeps its
// trump (flag X) and can cash diamonds in which partner is void.
TEST_F(Plan1Test, HonourSuitPrefersTheSuitPartnerIsVoidInWhenKeepingTrumps) {
  struct Row {
    bool x;
    i16 suit;
    i16 kind;
  };
  for (Row r : {Row{false, CLUBS, KIND_TOWARDS}, Row{true, DIAMONDS, KIND_CASH}}) {
    SetUp();
    lead_from(NORTH);
    pair_trumps();
    BTMP = true;
    CT = 11;
    TRICK[CLUBS][1] = 7;
    TYPH[CLUBS][1] = SOUTH;
    TRICK[DIAMONDS][1] = 3;
    TYPH[DIAMONDS][1] = NORTH;
    TRICK[HEARTS][1] = 1;
    TYPH[HEARTS][1] = SOUTH;
    CIWEG[CLUBS] = 4;
    PRIORWORK w = work();
    w.X = r.x;
    i16 suit = 0, kind = 0;
    MAKEPRIOR_HONNEUR(w, suit, kind);
    EXPECT_EQ(suit, r.suit) << r.x;
    EXPECT_EQ(kind, r.kind) << r.x;
  }
}

// The best finesse of h: the kind follows the technique; a finesse that runs
// an honour needs a second-hand holding of two or more.
TEST_F(Plan1Test, BestFinesseKindFollowsTheTechnique) {
  struct Row {
    i16 technique;
    i16 kind;
  };
  for (Row r : {Row{1, KIND_FINESSE}, Row{3, KIND_FINESSE}, Row{2, KIND_DOUBLE}, Row{6, KIND_RUN}}) {
    SetUp();
    ST = 1;
    SLAIM = 10;
    TRICK[CLUBS][2] = 1;
    TYPT[CLUBS][2] = r.technique;
    TYPH[CLUBS][2] = SOUTH;
    SNITV[CLUBS] = 50;
    MGLG[LEADER][WEST][CLUBS] = 2;
    MAKEPRIOR(SOUTH, NORTH);
    EXPECT_EQ(PRIOR[1], CLUBS) << r.technique;
    EXPECT_EQ(PRIOR[2], r.kind) << r.technique;
  }
}

// With the contract safe the plan drops what it no longer needs: side-suit
// finesses, long cards of a poor chance and top tricks behind a higher card.
// The summary is not recounted.
TEST_F(Plan1Test, SafeContractPrunesThePlanButNotTheSummary) {
  pair_trumps();
  BTMP = true;
  CTQ = 10;
  ST = 1;
  TRICK[HEARTS][2] = 1;
  TYPT[HEARTS][2] = 1;
  TRICK[DIAMONDS][1] = 2;
  TYPT[DIAMONDS][1] = 1;
  TRICK[CLUBS][3] = 1;
  TYPT[CLUBS][3] = 66;
  TRICK[SPADES][2] = 1;
  MAKEPRIOR(SOUTH, NORTH);
  EXPECT_EQ(TRICK[HEARTS][2], 0);
  EXPECT_EQ(TRICK[DIAMONDS][1], 0);
  EXPECT_EQ(TRICK[CLUBS][3], 0);
  EXPECT_EQ(TRICK[SPADES][2], 1);  // the trump suit is not pruned
  EXPECT_EQ(ST, 1);
}

// The finesse is not worth taking when one more loser in the suit would be
// too many; it is in the trump suit and after a finesse that worked.
TEST_F(Plan1Test, SnitzinRefusesAFinesseWithLosersToCome) {
  struct Row {
    i16 suit;
    i16 snitv;
    bool worth;
  };
  for (Row r : {Row{HEARTS, 50, false}, Row{HEARTS, 80, true}, Row{SPADES, 50, true}}) {
    SetUp();
    TRICK[r.suit][1] = 1;
    TRICK[r.suit][5] = 1;
    SNITV[r.suit] = r.snitv;
    PRIORWORK w = work();
    w.SURE = 11;
    EXPECT_EQ(MAKEPRIOR_SNITZIN(w, r.suit), r.worth) << r.suit << " " << r.snitv;
  }
}

// Nothing chosen: a random suit that h holds, the same for the same seed;
// the trump suit is refused while trumps can still be ruffed with a single
// trump in one hand.
TEST_F(Plan1Test, RandomFallbackTakesAHeldSuitAndRefusesTrumps) {
  for (std::uint32_t seed = 1; seed <= 200; ++seed) {
    SetUp();
    TT = 1;
    COLVMIN = 1;
    plat_seed(seed);
    MAKEPRIOR(SOUTH, NORTH);
    const i16 suit = PRIOR[1];
    ASSERT_TRUE(suit == CLUBS || suit == HEARTS) << seed;
    EXPECT_EQ(PRIOR[2], KIND_DEVELOP) << seed;
    SetUp();
    TT = 1;
    COLVMIN = 1;
    plat_seed(seed);
    MAKEPRIOR(SOUTH, NORTH);
    EXPECT_EQ(PRIOR[1], suit) << seed;
  }
}

// A hand of trumps only: the trump suit is taken even when the figures would
// refuse it, so the random choice always ends.
TEST_F(Plan1Test, RandomFallbackEndsWithOnlyTrumpsHeld) {
  ASSERT_TRUE(fixture::deal(".AKQJT98765432..", "..AKQJT98765432.", "AKQJT98765432...", "...AKQJT98765432"));
  TT = 1;
  COLVMIN = 1;
  MAKEPRIOR(SOUTH, NORTH);
  EXPECT_EQ(PRIOR[1], SPADES);
}

// Any deal and any plan figures within their ranges: no index leaves its
// range and the priority is a suit with a kind of this contract.
TEST_F(Plan1Test, AnyFiguresGiveASuitAndAKind) {
  std::mt19937 gen(5);
  auto pick = [&](int lo, int hi) { return i16(std::uniform_int_distribution<int>(lo, hi)(gen)); };
  for (int round = 0; round < 3000; ++round) {
    RESETVARS();
    plat_seed(std::uint32_t(round));
    std::array<int, 52> pack{};
    for (int k = 0; k < 52; ++k) pack[k] = k;
    std::shuffle(pack.begin(), pack.end(), gen);
    const int left = pick(1, 13);  // cards still held by each hand
    for (int h = 1; h <= 4; ++h)
      for (int k = 0; k < left; ++k) {
        const int c = pack[(h - 1) * 13 + k];
        INSER(i16(h), u8(c / 13 + 1), i16(c % 13 + 1));
      }
    LEADER = pick(1, 4);
    DUM = i16(partner(LEADER));
    COLV = u8(pick(1, 4));
    lead_from(pick(0, 1) ? LEADER : DUM);
    ranks();
    for (int v = 1; v <= 4; ++v)
      for (int x = 1; x <= 4; ++x)
        for (int c = 1; c <= 4; ++c) {
          SGLG[v][x][c] = pick(0, 3);
          GLG[v][x][c] = pick(0, 5);
          MGLG[v][x][c] = pick(0, 7);
        }
    for (int c = 1; c <= 4; ++c) {
      for (int k = 1; k <= 5; ++k) TRICK[c][k] = pick(0, 3);
      TYPT[c][1] = pick(0, 3);
      TYPT[c][2] = std::array<i16, 9>{0, 1, 2, 3, 4, 5, 6, 9, 10}[pick(0, 8)];
      TYPT[c][3] = std::array<i16, 5>{0, 32, 60, 70, 100}[pick(0, 4)];
      TYPH[c][1] = std::array<i16, 5>{0, LEADER, DUM, 5, 6}[pick(0, 4)];
      for (int k = 2; k <= 4; ++k) TYPH[c][k] = std::array<i16, 3>{0, LEADER, DUM}[pick(0, 2)];
      SNITV[c] = std::array<i16, 6>{0, 1, 20, 50, 80, 100}[pick(0, 5)];
      CIWEG[c] = pick(0, 8);
      CIMAX[c] = MAXI(LG[LEADER][c], LG[DUM][c]);
      CIMIN[c] = MINI(LG[LEADER][c], LG[DUM][c]);
      CIWEGMAX[c] = pick(0, 6);
      CIWEGG[c] = pick(0, 5);
      CIWEGGMIN[c] = pick(0, 3);
      TRICKLG[c] = pick(0, 1);
      TRICK13[c] = i16(TRICK[c][1] + TRICK[c][3]);
    }
    CARW = i16(left);
    SLAIM = pick(7, 13);
    SLAGEN = pick(0, 13 - left);
    SLLOS = i16(13 - left - SLAGEN);
    SLWN = i16(SLAIM - SLAGEN);
    BTMP = pick(0, 1);
    BTOP = BTMP && pick(0, 1);
    BTMPH = LG[HAND][COLV] > 0;
    BTMPP = LG[HAP][COLV] > 0;
    COLVMIN = CIMIN[COLV];
    COLVMAX = CIMAX[COLV];
    COLVWEG = CIWEG[COLV];
    COLVWEGMAX = CIWEGMAX[COLV];
    COLVWEGG = CIWEGG[COLV];
    TWOCOL = pick(0, 1);
    CT = pick(0, 8);
    ST = pick(0, 3);
    GT = pick(0, 3);
    TT = pick(0, 3);
    LT = pick(0, 4);
    CTQ = pick(0, 8);
    ENTRHQ = pick(0, 2);
    ENTRPQ = pick(0, 2);
    ENTHQ1 = i16(ENTRHQ + pick(0, 1));
    ENTPQ1 = i16(ENTRPQ + pick(0, 1));
    ENTRPTQ = pick(0, 2);
    HANDSLAG = pick(0, 3);
    HANDCOL = u8(HANDSLAG > 0 ? pick(1, 4) : 0);
    HAPSLAG = pick(0, 3);
    MAKEPRIOR(HAND, HAP);
    ASSERT_GE(PRIOR[1], 1) << round;
    ASSERT_LE(PRIOR[1], 4) << round;
    ASSERT_GE(PRIOR[2], 1) << round;
    ASSERT_LE(PRIOR[2], 7) << round;
  }
}

// With the diagnostic switch the priority writes its trace lines beside the
// table; without it nothing is drawn.
TEST_F(Plan1Test, TraceLinesOnlyWithTheDiagnosticSwitch) {
  for (bool on : {false, true}) {
    SetUp();
    plat_headless_reset();
    plat_initgraph(480);
    plat_setcolor(15);
    PGH = on;
    MAKEPRIOR(SOUTH, NORTH);
    int lit = 0;
    for (int y = 350; y < 358; ++y)
      for (int x = 90; x < 160; ++x) lit += plat_canvas_pixel(x, y) == 15;  // "hon:"
    EXPECT_EQ(lit > 0, on);
    plat_closegraph();
  }
}

// Small endings with the plan and its summary built for the trick; declarer
// South knows every defender's shape, spades are trumps, ten tricks needed
// and five won.
class Plan1Deal : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    plat_seed(3);
    LEADER = SOUTH;
    DUM = NORTH;
    COLV = SPADES;
    SLAIM = 10;
    SLAGEN = 5;
  }
  static ::testing::AssertionResult ending(const std::string& n, const std::string& e, const std::string& s,
                                           const std::string& w) {
    auto r = fixture::ending(n, e, s, w);
    SLLOS = i16(13 - CART[NORTH] - SLAGEN);
    return r;
  }
  static void lead(i16 h) {
    TRL = HAND = h;
    HAP = i16(partner(h));
    BIDHL = i16(lho(h));
    BIDHR = i16(rho(h));
  }
};

TEST_F(Plan1Deal, PriorityFromThePlan) {
  struct Row {
    const char* what;
    const char *n, *e, *s, *w;
    i16 leader;
    i16 suit, kind;
  };
  const Row rows[] = {
      {"draw trumps from the top", "432.AK..", "J5.QJ.K.", "AKQ.2.A.", "T.T9.QJ.", SOUTH, SPADES, KIND_CASH},
      {"a heart for dummy to ruff", "54..432.", "..KQ.AKQ", "AK.32.A.", ".JT9.JT.", SOUTH, HEARTS, KIND_RUFF},
      {"dummy's hearts, led towards them", "54.AKQ..", ".JT9.K.J", "AKQ.32..", "..Q.AKQT", SOUTH, HEARTS,
       KIND_TOWARDS},
      {"the heart finesse from dummy", "K4.32.2.", ".K54.KQ.", "AQ.AQ.A.", ".JT9..QT", NORTH, HEARTS,
       KIND_FINESSE},
      {"cross-ruff: a diamond for dummy", "54.32..", "..QJT.KQ", "AK..432.", "..AK9.JT", SOUTH, DIAMONDS,
       KIND_RUFF},
  };
  for (const Row& r : rows) {
    SetUp();
    ASSERT_TRUE(ending(r.n, r.e, r.s, r.w)) << r.what;
    lead(r.leader);
    MAKEPLAN();
    DESCRIBE();
    MAKEPRIOR(HAND, HAP);
    EXPECT_EQ(PRIOR[1], r.suit) << r.what;
    EXPECT_EQ(PRIOR[2], r.kind) << r.what;
  }
}

// Random endings of every length with their plan: the priority is always a
// suit and a kind of this contract.
TEST_F(Plan1Deal, RandomEndingsGiveASuitAndAKind) {
  std::mt19937 gen(11);
  auto pick = [&](int lo, int hi) { return int(std::uniform_int_distribution<int>(lo, hi)(gen)); };
  for (int round = 0; round < 1000; ++round) {
    SetUp();
    plat_seed(std::uint32_t(round));
    std::array<int, 52> pack{};
    for (int k = 0; k < 52; ++k) pack[k] = k;
    std::shuffle(pack.begin(), pack.end(), gen);
    const int left = pick(1, 13);
    std::string hand[4];
    for (int h = 0; h < 4; ++h) {
      std::string suits[4];
      for (int k = 0; k < left; ++k) {
        const int c = pack[h * 13 + k];
        suits[3 - c / 13] += "23456789TJQKA"[c % 13];
      }
      for (auto& t : suits) std::sort(t.begin(), t.end(), [](char a, char b) {
        return fixture::card_value(a) > fixture::card_value(b);
      });
      hand[h] = suits[0] + "." + suits[1] + "." + suits[2] + "." + suits[3];
    }
    COLV = u8(pick(1, 4));
    SLAGEN = i16(pick(0, 13 - left));
    SLAIM = i16(pick(7, 13));
    ASSERT_TRUE(ending(hand[0], hand[1], hand[2], hand[3]));
    lead(pick(0, 1) ? SOUTH : NORTH);
    MAKEPLAN();
    DESCRIBE();
    MAKEPRIOR(HAND, HAP);
    ASSERT_GE(PRIOR[1], 1) << round;
    ASSERT_LE(PRIOR[1], 4) << round;
    ASSERT_GE(PRIOR[2], 1) << round;
    ASSERT_LE(PRIOR[2], 7) << round;
  }
}

}  // namespace

namespace {

// Trump figures of a lead from South (h) to North (hp), spades trumps, with
// the rank tables refilled from the deal.
class Plan1Ranks : public Plan1Test {
 protected:
  void SetUp() override { RESETVARS(); }
  ::testing::AssertionResult table(const std::string& n, const std::string& e, const std::string& s,
                                   const std::string& w) {
    auto d = fixture::deal(n, e, s, w);
    if (!d) return d;
    LEADER = SOUTH;
    DUM = NORTH;
    COLV = SPADES;
    CARW = 13;
    lead_from(SOUTH);
    ranks();
    return ::testing::AssertionSuccess();
  }
};

// Drawing trumps with no top trick: cashed from the top when h's top two trumps
// each have two higher ones out and partner's top trump ranks below that. A void
// partner's top trump ranks 14 (no card), so the top is led too.
TEST_F(Plan1Ranks, TrumpsDrawnFromTheTopWhenPartnersTopTrumpRanksLower) {
  struct Row {
    const char* north;
    const char* west;
    i16 kind;
  } rows[] = {
      {".AKQJ2.AKQJ.5432", "T432.76.654.J876", KIND_CASH},      // partner void in trumps
      {"2.AKQJ.AKQJ.5432", "T43.762.654.J876", KIND_CASH},      // partner's 2: six higher out
      {"T.AKQJ.AKQJ.5432", "432.762.654.J876", KIND_DEVELOP},   // partner's ten: only two
  };
  for (const Row& r : rows) {
    SetUp();
    ASSERT_TRUE(table(r.north, "AK98.T98.T987.T9", "QJ765.543.32.AKQ", r.west));
    ASSERT_EQ(RPCD[SOUTH][SPADES][1], 2);
    ASSERT_EQ(RPCD[SOUTH][SPADES][2], 2);
    BTMPH = BTOP = true;
    BTMPP = LG[NORTH][SPADES] > 0;
    COLVWEG = 8;
    COLVWEGMAX = COLVWEGG = 4;
    COLVMAX = 5;
    COLVMIN = LG[NORTH][SPADES];
    PRIORWORK w = work();
    i16 suit = 0, kind = 0;
    MAKEPRIOR_TROEFTREK(w, suit, kind);
    EXPECT_EQ(suit, SPADES) << r.north;
    EXPECT_EQ(kind, r.kind) << r.north;
  }
}

// Unblocking a side suit before trumps needs partner's lowest card of it below
// h's top card: a void partner has no lowest card, so the trump lead stands.
TEST_F(Plan1Ranks, UnblockBeforeTrumpsNeedsPartnersLowestCard) {
  struct Row {
    const char* north;
    const char* east;
    const char* west;
    i16 suit;
    i16 kind;
  } rows[] = {
      {"432.AKQJ2.AKQJ.2", "K98.T987.T98.T98", "T..65432.KJ76543", CLUBS, KIND_TOWARDS},  // partner's 2
      {"432.AKQJ2.AKQJ2.", "K98.T987.T9.T982", "T..86543.KJ76543", SPADES, KIND_CASH},   // partner void
  };
  for (const Row& r : rows) {
    SetUp();
    // South's clubs A-Q, both counted as top tricks, the queen with the king out.
    ASSERT_TRUE(table(r.north, r.east, "AQJ765.6543.7.AQ", r.west));
    ASSERT_GT(RPCD[SOUTH][CLUBS][2], 0);
    BTMPH = BTOP = BTMPP = true;
    COLVWEG = 2;
    COLVWEGMAX = COLVWEGG = 2;
    COLVMAX = 7;
    COLVMIN = 3;
    ENTHQ1 = 1;
    TRICK[SPADES][1] = 1;
    TYPH[SPADES][1] = SOUTH;
    TRICK[CLUBS][1] = 2;
    TYPH[CLUBS][1] = SOUTH;
    PRIORWORK w = work();
    i16 suit = 0, kind = 0;
    MAKEPRIOR_TROEFTREK(w, suit, kind);
    EXPECT_EQ(suit, r.suit) << r.north;
    EXPECT_EQ(kind, r.kind) << r.north;
  }
}

// Honour suit while trumps are kept back (flag T): h's singleton scores 2 only
// below partner's highest card of the suit. After partner has played out the
// suit its old top card is still in the card record; it is no card, so the
// singleton scores 1 and a later suit scoring 2 is taken instead.
TEST_F(Plan1Ranks, HonourScoreOfASingletonNeedsPartnersCard) {
  for (bool played : {false, true}) {
    SetUp();
    ASSERT_TRUE(table("432.AKQ2.A.KQJ32", "K98.JT98.KQJ8.AT", "AQJ765.7654.T9.5", "T.3.765432.98764"));
    if (played) {
      // North plays out its clubs, the king last: the record keeps it at the top.
      for (i16 v : {1, 2, 10, 11, 12}) {
        PCARDS[CLUBS][v] = true;
        DELET(NORTH, CLUBS, v);
      }
      ASSERT_EQ(LG[NORTH][CLUBS], 0);
      ASSERT_EQ(CD[NORTH][CLUBS][1], 12);
    }
    BTMPH = BTMPP = true;
    COLVMAX = 6;
    COLVMIN = 3;
    CT = 3;
    TRICK[CLUBS][1] = 1;
    TYPH[CLUBS][1] = SOUTH;
    TRICK[DIAMONDS][1] = 1;
    TYPH[DIAMONDS][1] = SOUTH;
    CIWEG[DIAMONDS] = 6;
    PRIORWORK w = work();
    w.T = true;
    i16 suit = 0, kind = 0;
    MAKEPRIOR_HONNEUR(w, suit, kind);
    EXPECT_EQ(suit, played ? DIAMONDS : CLUBS) << played;
  }
}

}  // namespace
