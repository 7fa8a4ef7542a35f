#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "defence_fixture.h"
#include "platform/graphics.h"
#include "platform/headless.h"

namespace {

using fixture::Pic;

class Choosbd : public fixture::DefenceTest {
 protected:
  // West's thirteen cards; the rest of the pack goes to North, East and South in turn.
  void deal_west(const std::string& w) {
    ASSERT_TRUE(fixture::put_hand(WEST, w));
    int seat = NORTH;
    for (int s = 4; s >= 1; --s)
      for (int v = 13; v >= 1; --v) {
        if (TESTCARD(i16(s), i16(v), WEST, WEST)) continue;
        if (LG[seat][1] + LG[seat][2] + LG[seat][3] + LG[seat][4] == 13) ++seat;
        INSER(i16(seat), u8(s), i16(v));
      }
    ASSERT_TRUE(fixture::deal_is_whole());
    SLRONDE = 1;
  }
};

struct LeadCase {
  const char* name;
  const char* west;
  int bid;
  std::vector<Pic> pics;  // West's picture; partner 2, declarer 3
  real hcp, gpts;         // West's points and partner's guessed points
  int col, num;
};

// Opening leads by West against South's contract, the pictures set by hand.
TEST_F(Choosbd, OpeningLeadsFromTable) {
  const int E = EAST, S = SOUTH;
  const std::vector<LeadCase> cases = {
      // trump contract, four spades
      {"KQJ sequence: the king", "852.KQJ4.863.T75", 44, {}, 0, 0, 3, 12},
      {"KQx in partner's suit: the king", "852.KQ5.8632.T75", 44, {{E, 3, 5, 5, 6}}, 0, 0, 3, 12},
      {"QJ9x: the queen", "852.QJ95.863.T75", 44, {{E, 3, 4, 4, 6}}, 0, 0, 3, 11},
      {"JT8: jack, high enough", "852.JT8.8643.T75", 44, {{E, 3, 4, 4, 6}}, 0, 0, 3, 10},
      {"T97: ten too low, the seven", "852.T97.8643.J65", 44, {{E, 3, 4, 4, 6}}, 0, 0, 3, 6},
      {"K863: second-lowest of four", "852.K863.974.T75", 44, {{E, 3, 4, 4, 6}}, 0, 0, 3, 5},
      {"singleton ace beats a doubleton", "T852.A.976432.T7", 44, {}, 0, 0, 3, 13},
      {"partner void with trumps", "852.K863.97643.T", 44, {{E, 2, 0, 0, 0}}, 0, 0, 2, 2},
      {"partner void without trumps", "852.K863.97643.T", 44, {{E, 2, 0, 0, 0}, {E, 4, 0, 0, 0}}, 0, 0, 1, 9},
      {"partner singleton, our ace", "852.K863.A7643.T", 44, {{E, 2, 0, 1, 1}}, 0, 0, 2, 13},
      {"low doubleton: the higher card", "852.K863.9764.T7", 44, {}, 0, 0, 1, 9},
      {"AK doubleton: the ace", "852.AK.97643.T75", 44, {}, 0, 0, 3, 13},
      {"AQ doubleton is avoided", "852.AQ.97643.T75", 44, {}, 0, 0, 1, 4},
      {"Kx doubleton avoided, tie to clubs", "852.K7.T9643.J75", 44, {}, 0, 0, 1, 4},
      {"declarer's long suit avoided", "852.KQJ4.863.T75", 44, {{S, 3, -1, 4, -1}}, 0, 0, 1, 4},
      {"trump lead below 22 points, tie to diamonds", "985.K863.K764.K7", 44, {}, 9, 12.5, 2, 5},
      {"trump lead at 22 points", "985.K863.K764.K7", 44, {}, 9, 13, 4, 4},
      {"slam: A-K-x", "852.K863.975.AK4", 64, {}, 0, 0, 1, 13},
      // no trump, three no trump
      {"NT: KQx the king", "KQ5.8643.9764.75", 35, {{E, 4, -1, 5, -1}}, 0, 0, 4, 12},
      {"NT: AKx the ace", "AK5.8643.9762.75", 35, {{E, 4, -1, 5, -1}}, 0, 0, 4, 13},
      {"NT: QJ9x the queen", "QJ95.864.9764.75", 35, {{E, 4, -1, 4, -1}}, 0, 0, 4, 11},
      {"NT: four cards, the third", "K863.864.9764.75", 35, {{E, 4, -1, 4, -1}}, 0, 0, 4, 5},
      {"NT: five cards, the fifth", "K8632.864.976.75", 35, {}, 0, 0, 4, 1},
      {"NT: KJT9x the ten", "KJT94.8642.976.5", 35, {}, 0, 0, 4, 9},
      {"NT: AQ suit avoided", "AQ862.8643.976.5", 35, {}, 0, 0, 3, 3},
      {"NT: ties go to the later suit", "K863.Q864.97.75", 35, {{E, 4, -1, 3, -1}}, 0, 0, 4, 5},
      {"NT: declarer long, back to the suit before", "K8632.Q864.97.75", 35, {{S, 4, 3, 4, -1}}, 0, 0, 3, 5},
      {"NT: declarer's least length 2 is not long", "K8632.Q864.97.75", 35, {{S, 4, 2, 4, -1}}, 0, 0, 4, 1},
  };
  for (const LeadCase& c : cases) {
    SCOPED_TRACE(c.name);
    RESETVARS();
    deal_west(c.west);
    contract(c.bid);
    to_play(WEST);
    flat_pictures();
    set_pictures(WEST, c.pics);
    HCP[WEST][5] = c.hcp;
    GPTS[WEST][EAST] = c.gpts;
    CDPAIR got = choose(1);
    EXPECT_EQ(got.COL, c.col);
    EXPECT_EQ(got.NUM, c.num);
  }
}

// Declarer is long in the only suit that ever led the scoring and clubs are void:
// the switch takes the best other suit held, never the void.
TEST_F(Choosbd, NoTrumpSwitchNeverLeadsFromAVoid) {
  deal_west("52.Q864.KJ98632.");
  contract(35);
  to_play(WEST);
  flat_pictures();
  set_pictures(WEST, {{SOUTH, 2, 3, 4, -1}});
  CDPAIR got = choose(1);
  EXPECT_EQ(got.COL, HEARTS);
  EXPECT_EQ(got.NUM, 5);
}

// A singleton king whose suit once held the ace above it: the stale second slot
// of the hand must not count as "card 2 is the king".
TEST_F(Choosbd, SingletonHasNoSecondCard) {
  ASSERT_TRUE(fixture::deal("AKQJT9.T97.AK.43", "8743.32.QJT9.T98", "2.J8654.8765.AKQ",
                            "65.AKQ.432.J7652"));
  // West gives up the heart ace and king for North's diamond ace and king: hearts
  // becomes a singleton queen with old cards left above it.
  DELET(WEST, HEARTS, 13);
  DELET(WEST, HEARTS, 12);
  DELET(NORTH, DIAMONDS, 13);
  DELET(NORTH, DIAMONDS, 12);
  INSER(NORTH, HEARTS, 13);
  INSER(NORTH, HEARTS, 12);
  INSER(WEST, DIAMONDS, 13);
  INSER(WEST, DIAMONDS, 12);
  ASSERT_TRUE(fixture::deal_is_whole());
  ASSERT_EQ(LG[WEST][HEARTS], 1);
  CD[WEST][HEARTS][2] = 12;  // what an old king would leave behind
  SLRONDE = 1;
  contract(64);
  to_play(WEST);
  flat_pictures();
  // Partner ruffs clubs: +100 there; the singleton queen gets only its +15.
  set_pictures(WEST, {{EAST, 1, 0, 0, 0}});
  CDPAIR got = choose(1);
  EXPECT_EQ(got.COL, CLUBS);
}

// Text in the score row of suit s at (32, 63 + 10 s).
bool score_row_drawn(int s) { return fixture::text_row_drawn(63 + 10 * s, 5); }

// With the diagnostic switch every defender's card fills its panel (positions 1
// and 2 above, 3 and 4 below) and the leads write a score row for each suit held.
TEST_F(Choosbd, DiagnosticPanelAndScoreRows) {
  plat_headless_reset();
  plat_initgraph(480);
  PGH = true;
  // The opening lead in a trump contract, West void in clubs.
  deal_west("AK85.QJ963.8643.");
  contract(44);
  to_play(WEST);
  flat_pictures();
  choose(1);
  EXPECT_EQ(plat_canvas_pixel(115, 117), 11);
  EXPECT_EQ(plat_canvas_pixel(115, 170), 0);
  EXPECT_FALSE(score_row_drawn(1));
  for (int s = 2; s <= 4; ++s) EXPECT_TRUE(score_row_drawn(s)) << s;
  // A later lead while trumps are out: the same rows, clubs void again.
  plat_initgraph(480);
  RESETVARS();
  PGH = true;
  ending("Q.JT.K.", "3..Q.87", "AK.8.J.", ".976.A.");
  contract(44);
  to_play(WEST);
  true_pictures();
  choose(1);
  EXPECT_EQ(plat_canvas_pixel(115, 117), 11);
  EXPECT_FALSE(score_row_drawn(1));
  EXPECT_FALSE(score_row_drawn(4));
  EXPECT_TRUE(score_row_drawn(2));
  EXPECT_TRUE(score_row_drawn(3));
  // Third position: the lower panel.
  plat_initgraph(480);
  play(EAST, DIAMONDS, 11);
  play(SOUTH, DIAMONDS, 10);
  choose(3);
  EXPECT_EQ(plat_canvas_pixel(115, 170), 11);
  EXPECT_EQ(plat_canvas_pixel(115, 117), 0);
  PGH = false;
  plat_closegraph();
}

// A later lead at no trump writes the score row of every suit held, too.
TEST_F(Choosbd, NoTrumpLaterLeadWritesScoreRows) {
  plat_headless_reset();
  plat_initgraph(480);
  PGH = true;
  ending("K3.A2..", "54.KQ..", "QJ.J3..", "A2.76..");
  contract(35);
  to_play(WEST);
  true_pictures();
  choose(1);
  EXPECT_FALSE(score_row_drawn(1));
  EXPECT_FALSE(score_row_drawn(2));
  EXPECT_TRUE(score_row_drawn(3));
  EXPECT_TRUE(score_row_drawn(4));
  PGH = false;
  plat_closegraph();
}

using fixture::LaterCase;

// Later leads in four spades by South. West leads with dummy on its left, East
// with dummy on its right.
TEST_F(Choosbd, LaterLeadsFromTable) {
  const int W = WEST, E = EAST;
  const std::vector<LaterCase> cases = {
      {"partner void with a trump: low heart below dummy's ten", "Q.JT.K.", "3..Q.87", "AK.8.J.", ".976.A.", W, 0,
       {}, 3, 5},
      {"partner without trumps: the diamond ace", "Q.JT.K.", "3..Q.87", "AK.8.J.", ".976.A.", W, 0,
       {{E, 4, 0, 0, 0}}, 2, 13},
      {"one more trick beats it: cash the ace", "Q.JT.K.", "3..Q.87", "AK.8.J.", ".976.A.", W, 3, {}, 2, 13},
      {"dummy's heart ace: diamonds instead", "7.A2.K.", ".K3.Q5.", "AK.Q.J.", ".J.T9.8", E, 0, {}, 2, 4},
      {"the ace with partner: hearts through dummy", "7.J2.K.", ".K3.Q5.", "AK.Q.J.", ".A.T9.8", E, 0, {}, 3, 2},
      {"red suits alike: the tie keeps diamonds", ".5.5.", "32...", ".A.A.", ".K.K.", W, 0, {}, 2, 12},
      // West holds only hearts 9-6: the first card rule says low, the doubleton
      // rule the nine, and dummy holding above the nine sends it back to low.
      {"card rules: dummy J-T above the nine, low", ".JT..", "3.8..", ".A7..", ".96..", W, 0, {}, 3, 5},
      {"card rules: dummy K-2 below the nine, the nine", ".K2..", "3.8..", ".AQ..", ".96..", W, 0, {}, 3, 8},
  };
  for (const LaterCase& c : cases) expect_later_lead(c, 44);
}

// From trick 2 on, with every trump gone, the lead is no longer the trump-contract rule.
TEST_F(Choosbd, FlagsFollowTheContract) {
  ending("Q.JT.K.", "3..Q.87", "AK.8.J.", ".976.A.");
  contract(44);
  to_play(WEST);
  true_pictures();
  choose(1);
  EXPECT_TRUE(TROEFFLAG);
  EXPECT_FALSE(DOWNFLAG);
  SLLOS = 3;
  choose(1);
  EXPECT_TRUE(DOWNFLAG);
  RESETVARS();
  ending(".JT.K.", "..Q.87", ".Q8.J.", ".97.A.");
  contract(44);
  to_play(WEST);
  true_pictures();
  choose(1);
  EXPECT_FALSE(TROEFFLAG);
  contract(35);
  choose(1);
  EXPECT_FALSE(TROEFFLAG);
}

// Random deals played out: every defender's card is held and follows suit when it can.
TEST_F(Choosbd, RandomDealsGiveLegalCards) {
  play_random_deals(20240611u, 300, [](int) {});
}

}  // namespace
