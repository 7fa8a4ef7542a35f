/*
 * Draws the game's dialogs and information boxes on a headless canvas and reads them back by text,
 * colour and pixel. Each test sets the game's global variables, calls one drawing or dialog
 * function, then compares the canvas with coordinates worked out from the screen height. The
 * fixtures reset those globals and open a screen before each test, so nothing set in one test is
 * meant to carry over. Tests of the questions queue clicks or keys with a time in milliseconds
 * before the call, because the call itself waits for the answer and consumes them.
 */
#include <gtest/gtest.h>

#include <string>

#include "deal_fixture.h"
#include "screen_fixture.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "ui/bgdisp.h"
#include "ui/playscreen.h"

namespace {

using fixture::put_hand;
using screen::filled;
using screen::reads;

class Boxes : public ::testing::Test {
 protected:
  // The globals are reset before the screen opens; derived fixtures must run this first and set
  // their own hands and counts afterwards, or the reset would wipe them.
  void SetUp() override {
    RESETVARS();
    screen::open();
  }
  // The questions confine the pointer to their buttons, so the wide range is put back even when a
  // test stops halfway.
  void TearDown() override { SETMOUSEBOX(1, 1, 639, 479); }
  // A failed ASSERT here leaves only this helper: the test is marked as failed but carries on. The
  // picture is for looking at; just the writing of it is checked.
  static void png(const std::string& name) {
    ASSERT_TRUE(plat_write_png(std::string(ZELVORA_BINARY_DIR) + "/boxes_" + name + ".png"));
  }
  static int px(int x, int y) { return plat_canvas_pixel(x, y); }
  // Counts one colour over 350 rows of 640 pixels. The tests use it for things whose place does
  // not matter, such as colour 3 for card backs or 11 for the plan panel.
  static int count(int col) {
    int n = 0;
    for (int y = 0; y < 350; ++y)
      for (int x = 0; x < 640; ++x) n += px(x, y) == col;
    return n;
  }
};

// ---- The result box

TEST_F(Boxes, ResultBoxNumberFormats) {
  struct Case {
    i16 over, score;
    const char* result;
    const char* points;
  };
  // The result takes three characters and the points five. A plus stays in the first column with
  // the number right-aligned behind it, so 2 gives "+ 2" and 0 points "+   0", while a minus
  // sticks to its digits, as in " -1" and " -100". A result of exactly 0 becomes "C".
  const Case cases[] = {
      {0, 620, " C", "+ 620"},   {-1, -100, " -1", " -100"}, {2, 480, "+ 2", "+ 480"},
      {-13, -3500, "-13", "-3500"}, {1, 0, "+ 1", "+   0"},    {-4, -1100, " -4", "-1100"},
  };
  for (const Case& c : cases) {
    SHOWRESULT(c.over, c.score);
    EXPECT_TRUE(reads(450, GRIDY(170), "Resultaat:", COF0, CO7));
    EXPECT_TRUE(reads(450, GRIDY(185), "Score:", COF0, CO7));
    EXPECT_TRUE(reads(580, GRIDY(170), c.result, COF1, CO7)) << c.over;
    EXPECT_TRUE(reads(572, GRIDY(185), c.points, COF1, CO7)) << c.score;
    if (c.over == 2) png("result");
  }
  EXPECT_EQ(px(425, GETMZ * 31 / 96), COF0);  // the box's corners
  EXPECT_EQ(px(625, GETMZ * 41 / 96), COF0);
}

// Colour 11 must be gone from the whole canvas, not just from under the box, and the panel's old
// rectangle must be colour 0 throughout, which also rules out leftover black-on-cyan text.
TEST_F(Boxes, DiagnosticPanelIsClearedUnderTheResultBox) {
  PGH = true;
  plat_setfillstyle(PLAT_SOLID_FILL, 11);  // the plan panel: light cyan, black text
  plat_bar(450, 150, 600, 300);
  plat_setcolor(COF0);
  plat_outtextxy(460, 155, "TH s l t Ls ");
  SHOWRESULT(0, 0);
  EXPECT_EQ(count(11), 0);
  EXPECT_TRUE(filled(450, 150, 600, 300, 0));
  EXPECT_TRUE(reads(580, GRIDY(170), " C", COF1, CO7));
}

// ---- The course of play

class Tricks : public Boxes {
 protected:
  // Trick t led by the winner of t - 1, won by winner[t]; card p of trick t is
  // (suit p, value t) so each place on the screen can be told apart.
  void record(i16 n) {
    // Entry 0 is a filler: winner[t - 1] leads trick t, but trick 1 is led by the seat after
    // LEADER. Cards are stored in order of play, not by seat, so SHOWTRICKS has to work out who
    // played each one.
    static const i16 winner[14] = {0, WEST, NORTH, NORTH, EAST, SOUTH, WEST, WEST, SOUTH,
                                   EAST, EAST, NORTH, WEST, SOUTH};
    for (i16 t = 1; t <= n; ++t) {
      for (i16 p = 1; p <= 4; ++p) CDRONDE[t][p] = {p, t};
      CDRONDE[t][5].COL = winner[t];
    }
  }
  // The division by ten comes first and drops its remainder, so the order matters: were GETMZ 349,
  // trick 1 would land on 34 * 271 / 48 = 191, against 197 when dividing by 480 at the end.
  static int row(int t) { return (GETMZ / 10) * (12 * t + 259) / 48; }
  // Hand h's card of trick t, with its suit glyph and character.
  ::testing::AssertionResult card(int t, i16 h, i16 suit, i16 num, bool won) {
    // Columns lie 43 pixels apart in seat order, the first at 455, under the N, O, Z, W heading.
    // The trick's winner is told apart by the colour of the card's character alone; the suit glyph
    // keeps its own colour.
    const int x = 412 + 43 * h;
    auto r = reads(x, row(t), std::string(1, SYMB[suit]), suit == DIAMONDS || suit == HEARTS ? COF4 : COF0, CO7);
    if (!r) return r;
    return reads(x + 9, row(t), std::string(1, HONN[num]), won ? COF15 : COF1, CO7);
  }
};

TEST_F(Tricks, AClaimAtTrickNineListsEightTricksAndTheClaim) {
  LEADER = SOUTH;  // West leads
  record(8);
  SHOWTRICKS(8);
  png("tricks");
  EXPECT_TRUE(reads(450, GRIDY(235), "     SPELVERLOOP:", COF0, CO7));
  EXPECT_TRUE(reads(456, GRIDY(255), " N    O    Z    W", COF0, CO7));
  // Trick 1 from West: West (suit 1), North (2), East (3), South (4); West wins.
  EXPECT_TRUE(card(1, WEST, CLUBS, 1, true));
  EXPECT_TRUE(card(1, NORTH, DIAMONDS, 1, false));
  EXPECT_TRUE(card(1, EAST, HEARTS, 1, false));
  // South plays last to a trick led by West, so its suit number is 4, spades.
  EXPECT_TRUE(card(1, SOUTH, SPADES, 1, false));
  // Trick 3 is led by trick 2's winner, North.
  EXPECT_TRUE(card(3, NORTH, CLUBS, 3, true));
  EXPECT_TRUE(card(3, WEST, SPADES, 3, false));
  // Trick 5 from East, won by South in fourth place... East leads, South third.
  EXPECT_TRUE(card(5, EAST, CLUBS, 5, false));
  // East won trick 4 and leads, so South plays second and its card has suit 2, diamonds.
  EXPECT_TRUE(card(5, SOUTH, DIAMONDS, 5, true));
  EXPECT_TRUE(card(8, WEST, CLUBS, 8, false));
  EXPECT_TRUE(card(8, SOUTH, SPADES, 8, true));
  // The claim line moves down 12 units for each trick listed: 277 with none, 12 * 8 + 277 = 373
  // after eight.
  EXPECT_TRUE(reads(450, GRIDY(12 * 8 + 277), "    Leider claimt", COF0, CO7));
}

TEST_F(Tricks, ThirteenTricksAndNoClaimLine) {
  LEADER = EAST;  // South leads
  record(13);
  SHOWTRICKS(13);
  EXPECT_TRUE(card(1, SOUTH, CLUBS, 1, false));
  EXPECT_TRUE(card(1, WEST, DIAMONDS, 1, true));
  // West won trick 12 and so leads the last one; South, fourth in turn, holds suit 4 and wins.
  EXPECT_TRUE(card(13, SOUTH, SPADES, 13, true));  // led by West, South fourth
  EXPECT_TRUE(card(13, WEST, CLUBS, 13, false));
  // Below trick 13, where a claim line would go, the box is empty.
  EXPECT_TRUE(filled(430, row(13) + 8, 620, GETMZ * 445 / 480 - 3, CO7));
}

TEST_F(Tricks, AClaimBeforeTheFirstTrickShowsOnlyTheClaim) {
  LEADER = NORTH;
  SHOWTRICKS(0);
  EXPECT_TRUE(reads(450, GRIDY(277), "    Leider claimt", COF0, CO7));
  EXPECT_TRUE(filled(430, row(1), 620, GRIDY(277) - 1, CO7));
}

// ---- The match box

TEST_F(Boxes, MatchBoxAtTheFirstTable) {
  MPLAY = true;
  MPFIRST = true;
  MPSCO1 = 12;
  MPSCO2 = 1234;
  const i16 y = i16(GETMZ * 15 / 96);
  VIERBOX(15, y);
  png("match1");
  EXPECT_TRUE(reads(33, y - 2 + GETMZ / 48, " IMP-STAND:", COF0, CO7));
  EXPECT_TRUE(reads(26, y - 3 + GETMZ * 5 / 96, "Uw score:", COF0, CO7));
  EXPECT_TRUE(reads(98, y - 3 + GETMZ * 5 / 96, "  12", 1, CO7));
  EXPECT_TRUE(reads(26, y - 2 + GETMZ * 37 / 480, "ZV score:", COF0, CO7));
  EXPECT_TRUE(reads(98, y - 2 + GETMZ * 37 / 480, "1234", 1, CO7));
  // This is the box's bottom edge at the first table: the outline lies on y2 and the background
  // starts one row lower. At the second table the box is deeper, 22/160 of the height instead of
  // 35/320, which leaves room for the extra score line.
  const int y2 = y + GETMZ * 35 / 320;
  EXPECT_EQ(px(147, y2), COF0);
  EXPECT_EQ(px(80, y2 + 1), COBK);
  EXPECT_TRUE(filled(26, y2 - 4, 140, y2 - 3, CO7));  // no North-South line
}

TEST_F(Boxes, MatchBoxAtTheSecondTableShowsTheFirstTablesScore) {
  struct Case {
    i16 mpsco;
    const char* text;
  };
  // The text is five characters wide and zero has no sign. The values 995 and 996 sit on either
  // side of a change in the sign's place: " +995" keeps the plus against the digits, "+ 996" puts
  // it one column to the left with a space between.
  const Case cases[] = {{620, " +620"}, {1100, "+1100"}, {996, "+ 996"}, {995, " +995"},  {100, " +100"},
                        {99, "  +99"},  {5, "  + 5"},   {0, "    0"},   {-100, " -100"}, {-1100, "-1100"}};
  MPLAY = true;
  MPFIRST = false;
  const i16 y = i16(GETMZ * 15 / 96);
  for (const Case& c : cases) {
    MPSCO = c.mpsco;
    VIERBOX(15, y);
    EXPECT_TRUE(reads(26, y - 3 + GETMZ * 52 / 480, std::string("NZ score:") + c.text, 1, CO7)) << c.mpsco;
    if (c.mpsco == 620) png("match2");
  }
  EXPECT_EQ(px(147, y + GETMZ * 22 / 160), COF0);
}

// ---- The comparison of the two tables

TEST_F(Boxes, ComparisonOfTheTwoTables) {
  struct Case {
    i16 points, imps;
    const char* line1;
    const char* line2;
  };
  // The sign of the points picks the verb and is then dropped, with zero counted as a win. The
  // second line is singular for 1 IMP either way, but plural for 0.
  const Case cases[] = {
      {620, 12, "  U wint  620 ptn", "Dat zijn 12 IMPs"},
      {-20, -1, "U verliest   20 ptn", " Dat is  1 IMP"},
      {20, 1, "  U wint   20 ptn", " Dat is  1 IMP"},
      {0, 0, "  U wint    0 ptn", "Dat zijn  0 IMPs"},
      {-4000, -24, "U verliest 4000 ptn", "Dat zijn 24 IMPs"},
  };
  const int y = TABLEY1 - 3 + TABLESIZEY * 2 / 3;
  for (const Case& c : cases) {
    DIFFBOX(c.points, c.imps);
    EXPECT_TRUE(reads(135, y - 2 + GETMZ / 48, c.line1, COF0, CO14B)) << c.points;
    EXPECT_TRUE(reads(150, y + GETMZ * 9 / 192, c.line2, COF0, CO14B)) << c.imps;
    if (c.points == 620) png("diff");
  }
  EXPECT_EQ(px(131, y), COF0);
  EXPECT_EQ(px(289, TABLEY1 + TABLESIZEY * 12 / 13), COF0);
  // One pixel inside the corner the fill colour must show, which pins the outline to exactly this
  // corner.
  EXPECT_EQ(px(288, TABLEY1 + TABLESIZEY * 12 / 13 - 1), CO14B);
}

// ---- The claim dialog

class Claim : public Boxes {
 protected:
  void SetUp() override {
    Boxes::SetUp();
    ASSERT_TRUE(put_hand(NORTH, "AK.Q2.J.T"));
    ASSERT_TRUE(put_hand(EAST, "QJ.AK.T.9"));
    ASSERT_TRUE(put_hand(SOUTH, "T9.JT.Q.8"));
    ASSERT_TRUE(put_hand(WEST, "87.98.K.A"));
    // CART must agree with the hands above, six cards each. With four tricks already made, an
    // accepted claim then comes to 4 + 6 = 10.
    for (i16 h = 1; h <= 4; ++h) CART[h] = 6;
    SLAGEN = 4;
    DRAWTABLE();
    DISPLAYALLHAND();
  }
  // The first click selects a button and the second, on the same button, confirms it. They hit
  // different points to show that the whole button counts, and the gap lets the button finish
  // lighting up.
  static void ja_twice() {
    plat_headless_click(490, 160, 10);
    plat_headless_click(495, 155, 800);
  }
  static void nee_twice() {
    plat_headless_click(560, 160, 10);
    plat_headless_click(555, 155, 800);
  }
  ::testing::AssertionResult closed() {
    // Three things must hold after the answer: the pointer is hidden, it can be moved to a point
    // outside the buttons and read back there unchanged, and the box's area is background again.
    if (plat_mouse_shown()) return ::testing::AssertionFailure() << "pointer shown";
    SETMOUSEPOS(5, 340);
    i16 x = 0, y = 0;
    GETMOUSEPOS(x, y);
    if (x != 5 || y != 340) return ::testing::AssertionFailure() << "pointer still held";
    return filled(425, GETMZ * 31 / 96, 625, GETMZ * 49 / 96, COBK);
  }
};

TEST_F(Claim, TheComputersClaimIsShownWithItsHandsFaceUp) {
  LEADER = EAST;
  DUM = WEST;
  // Without card backs on the screen beforehand, the zero count after the call would prove
  // nothing.
  ASSERT_GT(count(3), 0);  // card backs
  CLAIMHANDLE_BOX();
  png("claim_computer");
  EXPECT_EQ(count(3), 0);  // every hidden hand turned up
  EXPECT_TRUE(reads(440, GRIDY(170), "Leider claimt de rest", COF0, CO7));
  EXPECT_TRUE(reads(440, GRIDY(185), "   Accepteert U ?", COF0, CO7));
  EXPECT_TRUE(reads(485, GRIDY(212), "ja", COF0, CO7));
  EXPECT_TRUE(reads(547, GRIDY(212), "nee", COF0, CO7));
}

TEST_F(Claim, TheUsersClaimLeavesTheComputersHandsHidden) {
  LEADER = SOUTH;
  DUM = NORTH;
  // With South as declarer and this flag false the claim is the user's own: the wording changes
  // and the number of card backs must stay the same.
  WHAND[SOUTH] = false;
  const int backs = count(3);
  CLAIMHANDLE_BOX();
  png("claim_user");
  EXPECT_EQ(count(3), backs);
  EXPECT_TRUE(reads(465, GRIDY(170), "U kunt claimen !", COF0, CO7));
  EXPECT_TRUE(reads(465, GRIDY(185), "   Claimt U ?", COF0, CO7));
}

TEST_F(Claim, AcceptedTheRestGoesToDeclarer) {
  LEADER = EAST;
  DUM = WEST;
  // West gets a count that differs from the other hands, so the total shows whose cards are added:
  // 4 + 5 = 9, where a hand of six would give 10.
  CART[WEST] = 5;
  ja_twice();
  EXPECT_TRUE(CLAIMHANDLE());
  EXPECT_EQ(SLAGEN, 9);
  EXPECT_TRUE(closed());
  EXPECT_EQ(count(3), 0);
}

TEST_F(Claim, RefusedNothingIsBooked) {
  LEADER = SOUTH;
  DUM = NORTH;
  WHAND[SOUTH] = false;
  nee_twice();
  EXPECT_FALSE(CLAIMHANDLE());
  EXPECT_EQ(SLAGEN, 4);
  EXPECT_TRUE(closed());
  // Refusing must not leave the computer's cards exposed, as play goes on.
  EXPECT_GT(count(3), 0);
}

TEST_F(Claim, ThePointerStartsOnJaAndIsHeldInTheButtons) {
  LEADER = EAST;
  DUM = WEST;
  // Enter twice where the pointer was put.
  plat_headless_key(KC_ENTER, 10);
  plat_headless_key(KC_ENTER, 800);
  EXPECT_TRUE(CLAIMHANDLE());
  EXPECT_EQ(SLAGEN, 10);

  // Clicks far below the box are held to the buttons' row; between the buttons nothing.
  SLAGEN = 4;
  // The first click falls between the buttons and selects nothing. The second is pulled up to the
  // row at x 560 and selects "nee"; the third, pulled back from above, lands on "nee" again and
  // answers.
  plat_headless_click(525, 160, 10);
  plat_headless_click(560, 340, 500);
  plat_headless_click(600, 20, 1300);
  EXPECT_FALSE(CLAIMHANDLE());
  EXPECT_EQ(SLAGEN, 4);
}

// ---- The print question

class Print : public Boxes {
 protected:
  static int top() { return TABLEY1 + TABLESIZEY + 16 + 2 * CARDY; }
};

// Two Enters without moving the pointer must mean no, so printing takes a deliberate move. Unlike
// the claim box, the question is still drawn after the answer.
TEST_F(Print, StartsOnNeeAndStaysOnTheScreen) {
  plat_headless_key(KC_ENTER, 10);
  plat_headless_key(KC_ENTER, 900);
  EXPECT_FALSE(PRINTASK());
  png("print");
  EXPECT_TRUE(reads(30, top() + 9, "Spel afdrukken?", COF0, CO14B));
  const int row = top() - 1 + GETMZ * 7 / 96;
  EXPECT_TRUE(reads(47, row, "ja", COF0, CO7));
  EXPECT_TRUE(reads(108, row, "nee", COF0, CO7));
  EXPECT_EQ(px(20, top() + 19), COF0);  // the question's outline
  EXPECT_EQ(px(158, top() + 2 * CARDY), COF0);
  SETMOUSEPOS(600, 20);
  i16 x = 0, y = 0;
  GETMOUSEPOS(x, y);
  EXPECT_EQ(x, 600);  // the pointer is free again
}

TEST_F(Print, AKeyTypedWhileLitIsReadWithoutTheDarkPhase) {
  // Selected at 60 ms (the click is let go), lit from 90 to 230 ms; the Enter
  // typed meanwhile answers at once instead of after another 250 ms.
  plat_headless_click(120, 310, 10);
  plat_headless_key(KC_ENTER, 150);
  const int row = top() - 1 + GETMZ * 7 / 96;
  EXPECT_FALSE(PRINTASK());
  EXPECT_GE(plat_headless_millis(), 230);
  // The lower bound shows that the lit phase is played to its end although the Enter came at 150;
  // the upper one leaves no room for a further 250 ms, which would end at 480 or later.
  EXPECT_LT(plat_headless_millis(), 300);
  EXPECT_TRUE(reads(108, row, "nee", COF0, CO7));  // its normal image is back
}

TEST_F(Print, TwoClicksOnTheSameButtonAnswer) {
  struct Case {
    int x1, y1, x2, y2, x3, y3;
    bool yes;
  };
  const Case cases[] = {
      {50, 310, 85, 310, 60, 200, true},     // between the buttons nothing; above, held to their row
      {50, 310, 120, 310, 130, 315, false},  // "nee" takes over from "ja"
      {120, 310, 60, 312, 40, 340, true},
  };
  // In each case the third click is the one that answers, so no click is left in the queue to
  // disturb the next case.
  for (const Case& c : cases) {
    plat_headless_click(c.x1, c.y1, 10);
    plat_headless_click(c.x2, c.y2, 700);
    plat_headless_click(c.x3, c.y3, 1500);
    EXPECT_EQ(PRINTASK(), c.yes) << c.x1 << " " << c.x2 << " " << c.x3;
  }
}

}  // namespace
