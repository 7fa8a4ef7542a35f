#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "game/initplay.h"
#include "game/play.h"
#include "game/scores.h"
#include "game/tools.h"
#include "game/vars.h"
#include "inference/modelcheck.h"
#include "inference/cor3.h"
#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

// A card as "SA", "HT", "C2".
CDPAIR card(const std::string& t) {
  static const std::string suits = "CDHS";
  return CDPAIR{i16(suits.find(t[0]) + 1), i16(fixture::card_value(t[1]))};
}

class Play : public ::testing::Test {
 protected:
  void SetUp() override {
    RESETVARS();
    // The tricks of an earlier play in this process are not this test's record.
    SLDONE = 0;
    PLAYUSER = PlayUser{};
    // Every trick prompt is answered by a key, as a user at the table would.
    PLAYUSER.trick_key = [] { return static_cast<unsigned char>(' '); };
    // Claims are refused unless a test says otherwise: the play goes on to trick 13.
    PLAYUSER.claim = [] { return false; };
    DELAYA = DELAYB = DELAYC = 0;
    PLAYUSER.card = [this](i16& num, u8& col, i16 hand, u8, i16 hc, i16 hn, bool&, bool&) {
      asked.push_back(hand);
      if (script.empty()) {
        col = u8(hc);
        num = hn;
        return;
      }
      col = u8(script.front().COL);
      num = script.front().NUM;
      script.pop_front();
    };
  }
  void TearDown() override { PLAYUSER = PlayUser{}; }

  // The auction as calls from the dealer; the last bid is the contract.
  void auction(i16 dealer, const std::vector<i16>& calls) {
    OHAND = dealer;
    BIDV = 10;
    for (size_t i = 0; i < calls.size(); ++i) {
      BD[i16(i / 4 + 1)][i16(i % 4 + 1)] = calls[i];
      if (calls[i] > BIDV) {
        BIDV = calls[i];
        COLV = u8(calls[i] % 10);
        HANDV = BIDINDEX(i16(i % 4 + 1));
      }
    }
  }
  void script_cards(const std::vector<std::string>& cards) {
    for (auto& c : cards) script.push_back(card(c));
  }
  // Every hand played from outside, nothing played by itself.
  void user_plays_all() {
    WHAND.fill(false);
    AUTOSING = false;
  }
  // A new table of the same deal: the counts the deal evaluation sets.
  void new_table() {
    CART.fill(13);
    COLT.fill(13);
  }
  std::deque<CDPAIR> script;
  std::vector<i16> asked;
};

const std::string N_ = "AKQJ.AKQJ.AKQ.AK", E_ = "T987.T987.JT9.QJ", S_ = "65.65432.8765.T9", W_ = "432..432.8765432";

TEST_F(Play, DeclarerIsTheFirstOfTheSideToBidTheDenomination) {
  struct Case {
    i16 dealer;
    std::vector<i16> calls;
    i16 leader;
  } cases[] = {
      {NORTH, {14, 0, 44, 0, 0, 0}, NORTH},                // 1S by N, 4S by S
      {NORTH, {13, 0, 14, 0, 23, 0, 43, 0, 0, 0}, NORTH},  // N names hearts first, S bids the game
      {NORTH, {14, 0, 23, 0, 43, 0, 0, 0}, SOUTH},         // 1S N, 2H S, 4H N
      {EAST, {14, 15, 0, 35, 0, 0, 0}, SOUTH},             // the opponent's 1S is a bid, not a no trump
      {EAST, {14, 0, 0, 24, 0, 0, 0}, NORTH},              // the opponents' spades do not count
      {WEST, {15, 0, 35, 0, 0, 0}, WEST},
      {SOUTH, {0, 11, 1, 2, 0, 0, 0}, WEST},               // 1C doubled and redoubled
  };
  for (const auto& c : cases) {
    auction(c.dealer, c.calls);
    i16 l = 0, d = 0;
    PLAY_LEADUM(l, d);
    EXPECT_EQ(l, c.leader) << "dealer " << c.dealer << " contract " << BIDV;
    EXPECT_EQ(d, partner(c.leader));
  }
}

TEST_F(Play, DeclarersLeftHandOpponentLeadsAndTheWinnerLeadsNext) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {13, 0, 14, 0, 23, 0, 43, 0, 0, 0});  // North declares 4H
  user_plays_all();
  // trick 1: East leads the CQ, North's ace wins; trick 2: North leads the ace
  // of trumps and West, void, discards.
  script_cards({"CQ", "C9", "C8", "CA", "HA", "H7", "H2", "C2"});
  PLAY();
  ASSERT_FALSE(asked.empty());
  EXPECT_EQ(asked[0], EAST);
  EXPECT_EQ(CDRONDE[1][5].COL, NORTH);
  EXPECT_EQ(asked[4], NORTH);
  EXPECT_EQ(CDRONDE[2][1], card("HA"));
  EXPECT_EQ(SLDONE, 13);
  EXPECT_EQ(SLAGEN + SLLOS, 13);
}

TEST_F(Play, TrickWinners) {
  // The contract is North's; East leads; the four cards from East round to North.
  struct Case {
    i16 contract;
    std::vector<std::string> cards;
    i16 winner;
  } cases[] = {
      {44, {"HT", "H2", "S2", "HA"}, WEST},   // a trump beats the ace of the suit led
      {44, {"D9", "D8", "D2", "DA"}, NORTH},  // all follow: the highest card
      {44, {"HT", "H2", "C2", "HA"}, NORTH},  // a discard never wins
      {44, {"D9", "D5", "D4", "DQ"}, NORTH},
      {45, {"HT", "H2", "S2", "HA"}, NORTH},  // no trump: a spade on hearts is a discard
      {45, {"D9", "D8", "D2", "DQ"}, NORTH},
      {41, {"HT", "H2", "C2", "HA"}, WEST},   // clubs trumps: West ruffs
  };
  for (const auto& c : cases) {
    RESETVARS();
    DELAYA = DELAYC = 0;
    ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
    auction(NORTH, {c.contract, 0, 0, 0});
    user_plays_all();
    script.clear();
    script_cards(c.cards);
    PLAY();
    EXPECT_EQ(CDRONDE[1][5].COL, c.winner) << "contract " << c.contract << " lead " << c.cards[0];
  }
}

TEST_F(Play, AHigherTrumpOverruffs) {
  ASSERT_TRUE(fixture::deal("AKQ.AKQJ.AKQJT9.", "JT9.65.2.AKQJT98", "8765.432..765432", "432.T987.876543."));
  auction(NORTH, {44, 0, 0, 0});
  user_plays_all();
  script_cards({"CA", "C2", "S2", "SQ",    // West ruffs low, North overruffs
                "D9", "D2", "S5", "D3"});  // South ruffs North's diamond
  PLAY();
  EXPECT_EQ(CDRONDE[1][5].COL, NORTH);
  EXPECT_EQ(CDRONDE[2][5].COL, SOUTH);
}

TEST_F(Play, DummyForTheUserAndTheComputer) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {14, 0, 44, 0, 0, 0});  // North declares, South (the user) is dummy
  AUTOSING = false;
  DUMPLAY = true;
  PLAY();
  int north = 0, south = 0, other = 0;
  for (i16 h : asked) (h == NORTH ? north : h == SOUTH ? south : other)++;
  EXPECT_EQ(north, 12);
  EXPECT_EQ(south, 12);
  EXPECT_EQ(other, 0);
  EXPECT_TRUE(WHAND[NORTH]) << "North goes back to the computer after the play";

  new_table();
  asked.clear();
  DUMPLAY = false;
  PLAY();
  EXPECT_TRUE(asked.empty()) << "the computer plays both hands, the user watches";
  EXPECT_EQ(SLDONE, 13);
}

TEST_F(Play, ASingleCardOfTheSuitLedPlaysItself) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {44, 0, 0, 0});
  user_plays_all();
  AUTOSING = true;
  script_cards({"CQ", "C9", "C2", "CA",  // South holds two clubs: asked
                "CK", "C3",              // East's and South's last club go by themselves
                "SA", "S7", "S5", "S2",  // two spades: asked
                "SK", "S8", "S3",        // the last spade by itself
                "SQ", "S9", "H2"});      // void: asked; West's last spade by itself
  PLAY();
  const std::vector<i16> expect = {EAST, SOUTH, WEST, NORTH, NORTH, WEST, NORTH, EAST,
                                   SOUTH, WEST, NORTH, EAST, WEST, NORTH, EAST, SOUTH};
  ASSERT_GE(asked.size(), expect.size());
  EXPECT_EQ(std::vector<i16>(asked.begin(), asked.begin() + long(expect.size())), expect);
  EXPECT_EQ(CDRONDE[2][3], card("CT"));
  EXPECT_EQ(CDRONDE[4][3], card("S6"));
  EXPECT_EQ(CDRONDE[5][4], card("S4"));
}

TEST_F(Play, TheLastTrickIsPlayedByTheComputer) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {45, 0, 0, 0});
  user_plays_all();
  int proposals = 0;
  PLAYUSER.proposal = [&](i16, u8, i16) { ++proposals; };
  PLAY();
  EXPECT_EQ(asked.size(), 48u);
  EXPECT_EQ(proposals, 52) << "the engine proposes every card";
  EXPECT_EQ(SLDONE, 13);
}

TEST_F(Play, F10AtATrickPromptAbandonsButNotAfterTheLastTrick) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  const auto lg = LG;
  const auto cd = CD;
  auction(NORTH, {44, 0, 0, 0});
  MPLAY = true;
  MPSCO = 77;
  PLAYUSER.trick_key = [] { return SLRONDE == 5 ? 'D' : ' '; };
  PLAY();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_EQ(SLRONDE, 5);
  EXPECT_EQ(MPSCO, 77) << "nothing is booked";
  EXPECT_EQ(LG, lg);
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s)
      for (i16 k = 1; k <= LG[h][s]; ++k) EXPECT_EQ(CD[h][s][k], cd[h][s][k]);
  EXPECT_TRUE(WHAND[NORTH]);
  EXPECT_TRUE(HIDEF);

  new_table();
  MAINFLAG = false;
  PLAYUSER.trick_key = [] { return SLRONDE == 13 ? 'D' : ' '; };
  PLAY();
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(SLDONE, 13);
  EXPECT_EQ(MPSCO, SCORE(44, i16(SLAGEN - 10), false, false, false)) << "scored and booked";
}

TEST_F(Play, F2AtATrickPromptHandsTheRestOver) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {44, 0, 0, 0});
  user_plays_all();
  PLAYUSER.trick_key = [] { return SLRONDE == 2 ? '<' : ' '; };
  PLAY();
  EXPECT_EQ(asked.size(), 8u);
  EXPECT_TRUE(GONOW);
  EXPECT_EQ(SLDONE, 13);
}

TEST_F(Play, F10AndF2WhileTheUserChooses) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(EAST, {14, 0, 0, 0});  // East declares; South leads
  PLAYUSER.card = [this](i16&, u8&, i16 hand, u8, i16, i16, bool&, bool& mainflag) {
    asked.push_back(hand);
    mainflag = true;
  };
  PLAY();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_EQ(SLRONDE, 1);
  EXPECT_TRUE(fixture::deal_is_whole());

  new_table();
  MAINFLAG = false;
  asked.clear();
  PLAYUSER.card = [this](i16&, u8&, i16 hand, u8, i16, i16, bool& gonow, bool&) {
    asked.push_back(hand);
    gonow = true;
  };
  u8 hint_col = 0;
  i16 hint_num = 0;
  PLAYUSER.proposal = [&](i16 hand, u8 col, i16 num) {
    if (hand == SOUTH && hint_num == 0) hint_col = col, hint_num = num;
  };
  PLAY();
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(asked.size(), 1u) << "after F2 the computer plays every card";
  EXPECT_EQ(CDRONDE[1][1], (CDPAIR{hint_col, hint_num})) << "F2 plays the suggestion";
  EXPECT_EQ(SLDONE, 13);
}

TEST_F(Play, AUserCardThatMayNotBePlayedEndsTheDeal) {
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(EAST, {14, 0, 0, 0});  // South leads
  script_cards({"SA"});          // not South's card
  PLAY();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_TRUE(fixture::deal_is_whole());

  new_table();
  MAINFLAG = false;
  auction(WEST, {14, 0, 0, 0});  // North leads, South plays second
  bool revoked = false;
  PLAYUSER.card = [&](i16& num, u8& col, i16 hand, u8 colask, i16, i16, bool&, bool&) {
    for (u8 s = 1; s <= 4; ++s)
      if (s != colask && LG[hand][s] > 0) col = s;
    num = CD[hand][col][1];
    revoked = true;
  };
  PLAY();
  EXPECT_TRUE(revoked);
  EXPECT_TRUE(MAINFLAG);
  EXPECT_TRUE(fixture::deal_is_whole());
}

TEST_F(Play, MatchBooking) {
  auction(NORTH, {44, 0, 0, 0});
  LEADER = NORTH;
  KHAND[NORTH] = true;
  MPLAY = true;
  MPFIRST = true;
  SLAGEN = 10;
  PLAY_PLAYEND();
  EXPECT_EQ(MPSCO, 620);
  EXPECT_EQ(MRESULT, 0);
  MPFIRST = false;
  SLAGEN = 9;  // the other table goes one down: 720 points
  PLAY_PLAYEND();
  EXPECT_EQ(MPSCO1, 12);
  EXPECT_EQ(MPSCO2, 0);
  SLAGEN = 11;  // made with an overtrick there: 650 against 620
  PLAY_PLAYEND();
  EXPECT_EQ(MPSCO1, 12);
  EXPECT_EQ(MPSCO2, 1);
  LEADER = EAST;  // East-West's score counts against North-South
  KHAND[EAST] = false;
  SLAGEN = 10;
  PLAY_PLAYEND();
  EXPECT_EQ(MPSCO1, 12 + 14);  // 620 + 420
}

// West runs seven clubs and gives South the lead at trick 9 with five top spades.
const std::string CN = "98765.98765.JT9.", CE = "432.T432.876.543", CS = "AKQJT.AKQJ.AKQ.2", CW = "..5432.AKQJT9876";

TEST_F(Play, AClaimAtTrickNine) {
  ASSERT_TRUE(fixture::deal(CN, CE, CS, CW));
  auction(SOUTH, {15, 0, 0, 0});  // 1NT by South: West leads
  user_plays_all();
  script_cards({"CA", "H9", "C5", "C2", "CK", "H8", "C4", "HA", "CQ", "H7", "C3", "HK", "CJ", "H6", "H2", "HQ",
                "CT", "H5", "H3", "HJ", "C9", "DJ", "H4", "DK", "C8", "DT", "HT", "DQ", "D2", "D9", "D8", "DA"});
  std::vector<i16> claims;
  PLAYUSER.claim = [&] {
    claims.push_back(SLRONDE);
    return true;
  };
  const auto lg = LG;
  PLAY();
  EXPECT_EQ(claims, std::vector<i16>{9});
  EXPECT_EQ(SLDONE, 8);
  EXPECT_EQ(SLAGEN, 6) << "the five tricks still to play go to declarer";
  EXPECT_FALSE(MAINFLAG);
  EXPECT_EQ(LG, lg);
  EXPECT_TRUE(fixture::deal_is_whole());
}

// Without the seam the claim is put to the user in the dialog: Enter twice
// where the pointer starts, on "ja", accepts it.
TEST_F(Play, AClaimAcceptedInTheDialog) {
  plat_headless_reset();
  plat_initgraph(350);
  ASSERT_TRUE(fixture::deal(CN, CE, CS, CW));
  auction(SOUTH, {15, 0, 0, 0});
  user_plays_all();
  script_cards({"CA", "H9", "C5", "C2", "CK", "H8", "C4", "HA", "CQ", "H7", "C3", "HK", "CJ", "H6", "H2", "HQ",
                "CT", "H5", "H3", "HJ", "C9", "DJ", "H4", "DK", "C8", "DT", "HT", "DQ", "D2", "D9", "D8", "DA"});
  PLAYUSER.claim = nullptr;
  int proposals = 0;
  PLAYUSER.proposal = [&](i16, u8, i16) {
    if (++proposals != 32) return;  // the last card before the claim
    plat_headless_key(13, 10);
    plat_headless_key(13, 800);
  };
  PLAY();
  EXPECT_EQ(SLDONE, 8);
  EXPECT_EQ(SLAGEN, 6);
  EXPECT_FALSE(MAINFLAG);
  EXPECT_FALSE(plat_mouse_shown());
  EXPECT_GE(plat_headless_millis(), 800) << "answered in the dialog";
}

TEST_F(Play, ARefusedClaimKeepsTheHandsFaceUpUntilTheEnd) {
  // North holds thirteen top tricks in 7NT: the claim comes whatever is played.
  ASSERT_TRUE(fixture::deal(N_, E_, S_, W_));
  auction(NORTH, {75, 0, 0, 0});
  WHAND.fill(true);
  HIDEF = true;
  int refused = 0;
  bool hidden_after = false;
  PLAYUSER.claim = [&] {
    ++refused;
    return false;
  };
  PLAYUSER.proposal = [&](i16, u8, i16) { hidden_after = hidden_after || (refused > 0 && HIDEF); };
  PLAY();
  ASSERT_GT(refused, 0) << "the fixture must reach a claim";
  EXPECT_FALSE(hidden_after);
  EXPECT_TRUE(HIDEF) << "the option is as before the play";
  EXPECT_EQ(SLDONE, 13);

  // Abandoned after the refusal: the option comes back as well.
  new_table();
  refused = 0;
  PLAYUSER.trick_key = [&] { return refused > 0 ? 'D' : ' '; };
  PLAY();
  EXPECT_TRUE(MAINFLAG);
  EXPECT_TRUE(HIDEF);
}

// The whole play over random deals and contracts: every card legal, every
// trick to the right hand, the score of the result, the deal as before.
TEST_F(Play, RandomDealsPlayLegallyAndScore) {
  plat_seed(12345);
  long cards = 0, off_totals = 0;
  for (int deal = 0; deal < 200; ++deal) {
    RESETVARS();
    DELAYA = DELAYC = 0;
    std::vector<CDPAIR> pack;
    for (i16 s = 1; s <= 4; ++s)
      for (i16 v = 1; v <= 13; ++v) pack.push_back({s, v});
    for (int i = 51; i > 0; --i) std::swap(pack[size_t(i)], pack[size_t(plat_random(i + 1))]);
    for (i16 h = 1; h <= 4; ++h) LG[h].fill(0);
    for (int i = 0; i < 52; ++i) INSER(i16(i / 13 + 1), u8(pack[size_t(i)].COL), pack[size_t(i)].NUM);
    const auto lg = LG;
    const auto cd = CD;
    const i16 level = i16(plat_random(7) + 1), denom = i16(plat_random(5) + 1);
    const i16 dealer = i16(plat_random(4) + 1);
    KWETS = i16(plat_random(16) + 1);
    INITPLAY();
    auction(dealer, {i16(level * 10 + denom), 0, 0, 0});
    DBF = plat_random(4) == 0;
    WHAND[SOUTH] = plat_random(2) == 0;
    AUTOSING = plat_random(2) == 0;
    MPLAY = true;
    // South, when it is the user's, plays a random legal card.
    PLAYUSER.card = [](i16& num, u8& col, i16 hand, u8, i16, i16, bool&, bool&) {
      std::vector<CDPAIR> legal;
      for (i16 s = 1; s <= 4; ++s)
        for (i16 k = 1; k <= LG[hand][s]; ++k)
          if (LEGALCARD(hand, u8(s), CD[hand][s][k])) legal.push_back({s, CD[hand][s][k]});
      const auto c = legal[size_t(plat_random(int(legal.size())))];
      col = u8(c.COL);
      num = c.NUM;
    };
    // The pictures' totals before every card (after the one before it): the
    // play's inference does not promise them once dummy is set exact, so they
    // are counted, not required.
    PLAYUSER.proposal = [&](i16, u8, i16) {
      ++cards;
      off_totals += !check_model(MC_TOTALS).empty();
    };
    const auto whand = WHAND;
    PLAY();
    ASSERT_FALSE(MAINFLAG);
    ASSERT_EQ(WHAND, whand);
    ASSERT_EQ(LG, lg);
    ASSERT_TRUE(fixture::deal_is_whole());
    for (i16 h = 1; h <= 4; ++h)
      for (i16 s = 1; s <= 4; ++s)
        for (i16 k = 1; k <= LG[h][s]; ++k) ASSERT_EQ(CD[h][s][k], cd[h][s][k]);
    // Replay the record against the deal as it was.
    auto hold = lg;
    Arr2<bool, 1, 4, 1, 13> seen{};
    i16 leader = i16(LEADER % 4 + 1), won = 0;
    for (i16 t = 1; t <= SLDONE; ++t) {
      const i16 led = CDRONDE[t][1].COL;
      i16 best = leader;
      CDPAIR top = CDRONDE[t][1];
      for (i16 p = 1; p <= 4; ++p) {
        const i16 h = i16((leader + p - 2) % 4 + 1);
        const CDPAIR c = CDRONDE[t][p];
        bool held = false;
        for (i16 k = 1; k <= lg[h][c.COL]; ++k) held = held || cd[h][c.COL][k] == c.NUM;
        ASSERT_TRUE(held && !seen[c.COL][c.NUM]) << "deal " << deal << " trick " << t;
        ASSERT_TRUE(c.COL == led || hold[h][led] == 0) << "revoke, deal " << deal << " trick " << t;
        seen[c.COL][c.NUM] = true;
        hold[h][c.COL]--;
        if ((c.COL == top.COL && c.NUM > top.NUM) || (c.COL == COLV && top.COL != COLV)) {
          best = h;
          top = c;
        }
      }
      ASSERT_EQ(CDRONDE[t][5].COL, best) << "deal " << deal << " trick " << t;
      won += best == LEADER || best == DUM;
      leader = best;
    }
    ASSERT_EQ(SLAGEN, won + 13 - SLDONE) << "a claim gives declarer the rest";
    const i16 score = SCORE(BIDV, i16(SLAGEN - 6 - level), KHAND[LEADER], DBF, RDF);
    ASSERT_EQ(MPSCO, (LEADER == NORTH || LEADER == SOUTH) ? score : -score);
    ASSERT_TRUE(HIDEF);
  }
  std::printf("pictures off their totals before %ld of %ld cards\n", off_totals, cards);
}

}  // namespace
