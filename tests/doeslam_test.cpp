// Slam bidding: the cue-bid suit, the tricks and missing controls, and TESTSLAM
// through scripted auctions: the trump suit and the gate, the opener over 3NT,
// the opening of the slam dialogue, no trump, the key-card ask answered and
// acted on, cue-bid sequences, the grand slam and the redouble.
#include <gtest/gtest.h>

#include "bidding/doebods.h"
#include "bidding/doeslam.h"
#include "bidding/sencebid.h"
#include "game/vars.h"
#include "screen_fixture.h"
#include "sencebid_fixture.h"
#include "slam_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::own;
using chooser::partner_points;

class Doeslam : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
  void TearDown() override { PGH = false; }
};

// TESTSLAM's own answer after the scripted prefix and the case's values: "P!" a
// decided pass, "-" no slam decision, else the call.
std::string slam_in(const Case& c) {
  if (!chooser::start(c)) return "(the calls are not a legal auction)";
  u8 col = 9;
  i16 bid = 99;
  TESTSLAM(HAND, COLV, col, bid);
  return slam::text(bid, true);
}

void run_slam(const std::vector<Case>& cases) {
  for (const auto& c : cases) chooser::check(slam_in(c), c);
}

using slam::chooser_call;

// North opened 1H, South raised, North invited: South to call over 3H.
const std::vector<std::string> RAISE = {"1H", "P", "2H", "P", "3H", "P"};
// North bid game: South to call over partner's 4H.
const std::vector<std::string> GAME = {"1H", "P", "3H", "P", "4H", "P"};

// Hearts agreed and shown by South, read as the agreed suit by every cue test.
std::function<void()> hearts(int slam, std::function<void()> more = nullptr) {
  return [=] {
    FIT[SOUTH] = 23;
    own(HEARTS, 3, 4, 4);
    GFIT[SOUTH][SOUTH] = 23;
    SLAM[SOUTH] = i16(slam);
    if (more) more();
  };
}

// ---------------------------------------------------------------------------
// CUEC, TESTSLAM's helpers

TEST_F(Doeslam, CueSuit) {
  struct Row {
    const char* why;
    const char* south;
    std::vector<std::string> calls;
    u8 trump, start;
    std::function<void()> setup;
    u8 suit;
  };
  const auto shown = [](int s, int v) { return [=] { CUETAB[SOUTH][s] = i16(v); }; };
  const Row rows[] = {
      {"the king of clubs, searched from clubs", "A2.KQ32.A32.K432", RAISE, 3, 4, nullptr, 1},
      {"searched after clubs: the diamond ace", "A2.KQ32.A32.K432", RAISE, 3, 1, nullptr, 2},
      {"clubs shown once, the king on top is no second control", "A2.KQ32.A32.K432", RAISE, 3, 4, shown(1, 1), 2},
      {"diamonds shown once, ace and king: a second control", "A2.KQ32.AK3.5432", RAISE, 3, 4, shown(2, 1), 2},
      {"a void shown once is a second control", "AKQJ32.KQ32.A32.", RAISE, 3, 4, shown(1, 1), 1},
      {"a singleton ace shown once is a second control", "AKQ2.KQ32.5432.A", RAISE, 3, 4, shown(1, 1), 1},
      {"a small singleton, nothing shown yet: a control", "AKQ2.KQ32.5432.2", RAISE, 3, 4, nullptr, 1},
      {"a singleton king shown once is not; the spade ace is", "AKQ2.KQ32.5432.K", RAISE, 3, 4, shown(1, 1), 4},
      {"a control denied earlier counts as none shown", "A2.KQ32.A32.K432", RAISE, 3, 4, shown(1, -10), 1},
      {"every side suit cued twice: none", "A2.KQ32.A32.K432", RAISE, 3, 4,
       [] {
         for (int s : {1, 2, 4}) CUETAB[SOUTH][s] = 2;
       },
       0},
      {"the queen on top, two cards or more: no control", "Q2.KQ32.Q32.Q432", RAISE, 3, 4, nullptr, 0},
      {"spades agreed in the auction: no cue agrees hearts", "A2.KQ32.A32.K432", RAISE, 3, 4,
       [] { GFIT[SOUTH][SOUTH] = 24; }, 0},
      {"over six hearts every cue lies above the slam", "A2.KQ32.A32.K432", {"1H", "P", "2H", "P", "6H", "P"}, 3, 3,
       nullptr, 0},
  };
  for (const auto& r : rows) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, r.south), r.calls)) << r.why;
    chooser::calm();
    CUEF[SOUTH] = true;
    GFIT[SOUTH][SOUTH] = i16(20 + r.trump);
    if (r.setup) r.setup();
    u8 suit = 0;
    CUEC(r.trump, r.start, suit);
    EXPECT_EQ(suit, r.suit) << r.why;
  }
}

TEST_F(Doeslam, CountTricksAndMissingControls) {
  struct Row {
    const char* why;
    const char* south;
    real club_losers;
    i16 partner_clubs;  // CUETAB[NORTH, clubs]
    i16 missing, tricks, slam_gain;
  };
  // Spades, hearts and diamonds hold no ace and are given 9 thirds of a loser:
  // only clubs count.
  const Row rows[] = {
      {"ace-king with no loser: both", "432.5432.5432.AK", 0, -1, 0, 2, 0},
      {"1.2 thirds is a loser: one less", "432.5432.5432.AK", 1.2, -1, 0, 1, 0},
      {"losers below 4 opposite partner's control: all", "432.5432.5432.AK", 3.9, 1, 0, 2, 0},
      {"4 thirds, partner's first control, a doubleton ace: two", "432.5432.5432.AK", 4, 1, 0, 2, 0},
      {"the king and the queen second opposite a control: all four", "432.543.543.KQ32", 4, 1, 0, 4, 0},
      {"the king without the queen: one less", "432.543.543.K432", 4, 1, 0, 3, 0},
      {"small cards opposite a control: one", "432.543.543.5432", 4, 1, 0, 1, 0},
      {"opposite partner's second control: all", "432.543.543.5432", 4, 2, 0, 4, 0},
      {"the ace alone among losers: one", "432.543.543.A432", 6, -1, 0, 1, 0},
      {"the king alone among losers: none", "432.543.543.K432", 6, -1, 0, 0, 0},
      {"partner denied clubs, ace and king: nothing missing", "432.5432.5432.AK", 0, -10, 0, 2, 0},
      {"partner denied clubs, the ace without the king", "432.5432.5432.A2", 3, -10, 1, 1, 0},
      {"partner denied clubs, the king on top", "432.5432.5432.K2", 3, -10, 1, 1, 0},
      {"partner denied clubs, the queen on top: two", "432.5432.5432.Q2", 3, -10, 2, 1, 0},
      {"partner denied clubs, a singleton ace", "432.5432.65432.A", 0, -10, 0, 1, 0},
      {"partner denied clubs, a singleton king", "432.5432.65432.K", 3, -10, 1, 0, 0},
      {"partner denied clubs, a void: ten more for the slam", "5432.5432.65432.", 0, -10, 0, 0, 10},
      {"a singleton king among losers opposite partner's control: two", "432.5432.65432.K", 4, 1, 0, 2, 0},
      {"a void where partner said nothing", "5432.5432.65432.", 0, -1, 0, 0, 0},
  };
  for (const auto& r : rows) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, r.south), RAISE)) << r.why;
    chooser::calm();
    for (int s = 2; s <= 4; ++s) LOOS[SOUTH][s] = 9;
    LOOS[SOUTH][1] = r.club_losers;
    CUETAB[NORTH][1] = r.partner_clubs;
    SLAM[SOUTH] = 40;
    i16 missing = -5, tricks = -5;
    TESTSLAM_COUNTTRICKS(SOUTH, 0, missing, tricks);
    EXPECT_EQ(missing, r.missing) << r.why;
    EXPECT_EQ(tricks, r.tricks) << r.why;
    EXPECT_EQ(SLAM[SOUTH], 40 + r.slam_gain) << r.why;
  }
  // The trump suit: the longer of the two hands, one less without 7 points in it.
  struct Trump {
    const char* why;
    const char* south;
    int partner_length;
    i16 tricks;
  };
  const Trump trumps[] = {
      {"five trumps to the king-queen-jack, partner three: four", "432.KQJ32.543.A2", 3, 1 + 4},
      {"partner modelled with six: five", "432.KQJ32.543.A2", 6, 1 + 5},
      {"ace-king-queen in the suit: all five", "432.AKQ32.543.J2", 3, 1 + 5},
  };
  for (const auto& t : trumps) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, t.south), RAISE)) << t.why;
    chooser::calm();
    for (int s = 1; s <= 4; ++s) LOOS[SOUTH][s] = 9;
    LOOS[SOUTH][1] = 3;  // the club doubleton: one trick
    north(HEARTS, 0, t.partner_length, 8);
    i16 missing = 0, tricks = 0;
    TESTSLAM_COUNTTRICKS(SOUTH, 3, missing, tricks);
    EXPECT_EQ(tricks, t.tricks) << t.why;
  }
}

TEST_F(Doeslam, TwoQuickLosersAndFreeCueBids) {
  struct Row {
    const char* why;
    const char* south;
    std::function<void()> setup;
    bool none;
  };
  const Row rows[] = {
      {"three spades to the queen: two quick losers", "Q32.AKQ32.A2.K32", nullptr, false},
      {"the same opposite partner's spade control", "Q32.AKQ32.A2.K32", [] { CUETAB[NORTH][4] = 1; }, true},
      {"the king on top", "K32.AKQ32.A2.K32", nullptr, true},
      {"a singleton has no two losers", "2.AKQ32.A2.K5432", nullptr, true},
      {"small trumps do not count", "K32.32.A2.KQ5432", nullptr, true},
  };
  for (const auto& r : rows) {
    RESETVARS();
    ASSERT_TRUE(fixture::scripted(around(SOUTH, r.south), RAISE)) << r.why;
    chooser::calm();
    if (r.setup) r.setup();
    EXPECT_EQ(TESTSLAM_NOTWOLOS(SOUTH, 3), r.none) << r.why;
  }
  struct Free {
    u8 trump;
    i16 level;
    u8 cue;
    bool free;
  };
  const Free cues[] = {
      {4, 34, 1, true},   // 4C over 3S
      {3, 33, 4, true},   // the cheapest spade bid over 3H is 3S, below four hearts
      {3, 34, 4, false},  // over 3S it is 4S, which passes four hearts
      {4, 33, 3, true},   // 4H over 3H, below four spades
      {4, 42, 3, true},   // 4H over 4D
      {4, 43, 1, false},  // 5C over 4H passes four spades
      {1, 44, 2, false},  // 5D over 4S passes five clubs
      {2, 43, 1, true},   // 5C over 4H, below five diamonds
      {4, 55, 1, true},   // 6C over 5NT, below six spades
  };
  for (const auto& f : cues)
    EXPECT_EQ(TESTSLAM_TESTFREECUE(f.trump, f.level, f.cue), f.free)
        << int(f.cue) << " over " << f.level << " with trump " << int(f.trump);
}

// ---------------------------------------------------------------------------
// TESTSLAM through scripted auctions

TEST_F(Doeslam, TrumpSuitAndGate) {
  const auto s1 = around(SOUTH, "A2.KQ32.A32.K432");
  // South's 16 points and partner's likely points, with a slam score of 45.
  const auto points = [](i16 fit, real likely) {
    return [=] {
      FIT[SOUTH] = fit;
      SLAM[SOUTH] = 45;
      partner_points(12, likely, 22);
    };
  };
  run_slam({
      // The king of clubs is the first control; 4C passes no heart bid.
      {"hearts agreed and shown, slam score 45: a cue bid", s1, RAISE, hearts(45), "4C"},
      {"slam score 30: no slam decision", s1, RAISE, hearts(30), "-"},
      {"slam score 31: the cue bid", s1, RAISE, hearts(31), "4C"},
      // Cue bidding goes on below the slam gate: the spade ace, since the
      // cheapest spade bid (3S) lies below four hearts.
      {"slam score 30 in a cue-bidding sequence: the cue goes on", s1, RAISE,
       hearts(30, [] { CUEF[SOUTH] = true; }), "4S"},
      {"partner has shown three hearts, South nothing: hearts still agreed", s1, RAISE,
       hearts(45, [] {
         own(HEARTS, 0, 4, 4);
         north(HEARTS, 3, 4, 6);
       }),
       "4C"},
      // Nobody has shown three hearts: no trump suit, so the forcing 4H of the fit.
      {"the fit not shown: its suit bid as a forcing game", s1, RAISE, hearts(45, [] { own(HEARTS, 0, 4, 4); }),
       "4H"},
      // A call from the corrections without a fit reads no suit by index 0.
      {"no fit, 33 points together: 6NT", s1, RAISE, points(0, 17), "6NT"},
      {"a seven-card fit is no trump suit either: 6NT", s1, RAISE, points(13, 17), "6NT"},
      {"36.5 points together: still 6NT", s1, RAISE, points(0, 20.5), "6NT"},
      {"37 points together: 7NT", s1, RAISE, points(0, 21), "7NT"},
      // The fit's code less 20 raised: 14 becomes 34, forcing and no cue.
      {"a nine-card spade fit not shown, below four: its cheapest forcing bid", s1, RAISE, points(34, 17), "3S"},
      {"the same over partner's game: the slam in spades", s1, GAME, points(34, 17), "6S"},
  });
  // Over partner's 3NT without a major fit the gate reads the points together.
  const std::vector<std::string> nt = {"1D", "P", "1S", "P", "3N", "P"};
  const auto over_nt = [](int slam, real most, real least) {
    return [=] {
      SLAM[SOUTH] = i16(slam);
      partner_points(least, 17, most);
    };
  };
  run_slam({
      {"slam score 33, 16 + 15 at most: no slam decision", s1, nt, over_nt(33, 15, 12), "-"},
      {"16 + 16 at most: 6NT would need 30 for sure, 4NT asks", s1, nt, over_nt(33, 16, 12), "4NT"},
      {"slam score 34 opens the gate", s1, nt, over_nt(34, 15, 12), "4NT"},
      {"16 + 14 for sure: 6NT", s1, nt, over_nt(34, 15, 14), "6NT"},
  });
}

TEST_F(Doeslam, OpenerOverPartnersThreeNoTrump) {
  // South opened 1H and North answered 3NT, which forces South to bid again.
  const std::vector<std::string> nt = {"1H", "P", "3N", "P"};
  const auto opener = [](int slam, bool forced) {
    return [=] {
      FIT[SOUTH] = 23;
      own(HEARTS, 5, 5, 8);
      GFIT[SOUTH][SOUTH] = 23;
      RF[SOUTH] = forced;
      SLAM[SOUTH] = i16(slam);
    };
  };
  run_slam({
      {"forced, 17 points less a doubleton: the club cue below the slam gate", around(SOUTH, "A2.KQJ32.A32.K43", SOUTH),
       nt, opener(20, true), "4C"},
      {"not forced: the gate stops it", around(SOUTH, "A2.KQJ32.A32.K43", SOUTH), nt, opener(20, false), "-"},
      {"13 points less a doubleton is 11: the cue", around(SOUTH, "A2.KQJ32.432.K43", SOUTH), nt, opener(20, true),
       "4C"},
      {"12 less a doubleton is 10: no cue", around(SOUTH, "A2.KQ932.432.K43", SOUTH), nt, opener(20, true), "-"},
      {"the only control ranks above hearts: no cue", around(SOUTH, "A2.KQJ32.Q32.Q43", SOUTH), nt, opener(20, true),
       "-"},
  });
}

TEST_F(Doeslam, OpeningTheSlamDialogue) {
  // Only a spade control, and 3S is no cue bid outside a cue-bidding sequence.
  const auto spade_ace = around(SOUTH, "A2.KQ32.Q32.Q432");
  // No control at all; nothing North shows agrees hearts for the ask.
  const auto flat = around(SOUTH, "Q32.KQ32.Q32.Q32");
  const auto plain = [](int slam) {
    return [=] {
      FIT[SOUTH] = 23;
      own(HEARTS, 3, 4, 4);
      SLAM[SOUTH] = i16(slam);
    };
  };
  run_slam({
      {"slam score 40: the major's game", spade_ace, RAISE, hearts(40), "4H"},
      {"slam score 41: the key-card ask", spade_ace, RAISE, hearts(41), "4NT"},
      {"four hearts reached, slam score 40: a decided pass", flat, GAME, hearts(40), "P!"},
      {"partner's game, slam score 54: a decided pass", flat, GAME, plain(54), "P!"},
      {"slam score 55: five hearts", flat, GAME, plain(55), "5H"},
      {"slam score 60: five hearts", flat, GAME, plain(60), "5H"},
      {"slam score 61: six hearts", flat, GAME, plain(61), "6H"},
      {"below game the same hand has no slam decision", flat, RAISE, plain(61), "-"},
      {"partner's 3S, our hearts: game in hearts", flat, {"1D", "P", "1H", "P", "3S", "P"}, plain(45), "4H"},
      {"partner's 1S, our hearts: 2H does not force, so game", flat, {"1D", "P", "1H", "P", "1S", "P"}, plain(45), "4H"},
      // The void in clubs is the control: 4C lies below 4H, so the final step
      // raises it to 5C.
      {"a club void over partner's 4H: the cue raised to 5C", around(SOUTH, "Q432.KQ32.65432."), GAME, hearts(45),
       "5C"},
  });
  // Diamonds agreed.
  const std::vector<std::string> minor = {"1D", "P", "2D", "P", "3D", "P"};
  const auto flat_d = around(SOUTH, "Q32.Q32.KQ32.Q32");
  const auto diamonds = [](int slam, i16 agreed) {
    return [=] {
      FIT[SOUTH] = 22;
      own(DIAMONDS, 3, 4, 4);
      GFIT[SOUTH][SOUTH] = agreed;
      SLAM[SOUTH] = i16(slam);
    };
  };
  run_slam({
      {"slam score 46: the key-card ask", flat_d, minor, diamonds(46, 22), "4NT"},
      {"slam score 45: no slam decision", flat_d, minor, diamonds(45, 22), "-"},
      {"slam score 51, no suit agreed for the ask: six diamonds", flat_d, minor, diamonds(51, 0), "6D"},
      {"slam score 50: no slam decision", flat_d, minor, diamonds(50, 0), "-"},
      {"our 3D doubled, nobody forced: a decided pass", flat_d, {"1D", "P", "2D", "P", "3D", "X"}, diamonds(51, 0),
       "P!"},
      {"slam score 74: the slam even doubled", flat_d, {"1D", "P", "2D", "P", "3D", "X"}, diamonds(74, 0), "6D"},
  });
}

TEST_F(Doeslam, NoTrumpSlams) {
  const auto s1 = around(SOUTH, "A2.KQ32.A32.K432");
  const auto strong = [](real shown) {
    return [=] {
      SLAM[SOUTH] = 45;
      partner_points(12, 17, 19);
      model::set_points(SOUTH, SOUTH, shown, shown, 40);
    };
  };
  // Partner's 4NT over South's 1S asks nothing: South has shown all 16 points.
  const std::vector<std::string> quant = {"1D", "P", "1S", "P", "4N", "P"};
  run_slam({
      {"partner's 4NT, nothing beyond what South has shown: no slam", s1, quant, strong(16), "-"},
      {"one point more than shown: 6NT", s1, quant, strong(15), "6NT"},
  });
  // South asked with 4NT itself and North jumped to six.
  const std::vector<std::string> jumped = {"1D", "P", "4N", "P", "6D", "P"};
  run_slam({
      {"after South's 4NT partner bid six: left there", s1, jumped, strong(0), "-"},
      {"the same when South must bid: 6NT", s1, jumped,
       [] {
         SLAM[SOUTH] = 45;
         partner_points(12, 17, 19);
         RF[SOUTH] = true;
       },
       "6NT"},
  });
}

// South asked with 4NT over hearts; North answered 5D (one or four key cards).
const std::vector<std::string> ASK = {"1H", "P", "2H", "P", "3H", "P", "4N", "P", "5D", "P"};

std::vector<std::string> ask_then(std::vector<std::string> tail) {
  std::vector<std::string> calls = {"1H", "P", "2H", "P", "3H", "P", "4N", "P"};
  calls.insert(calls.end(), tail.begin(), tail.end());
  return calls;
}

// The later-call inference reads North's answer into AZENC; set directly here.
std::function<void()> answered(int azenc, int slam, std::function<void()> more = nullptr) {
  return [=] {
    FIT[SOUTH] = 23;
    own(HEARTS, 3, 4, 4);
    AZENF[NORTH] = true;
    AZENC = i16(azenc);
    SLAM[SOUTH] = i16(slam);
    if (more) more();
  };
}

TEST_F(Doeslam, KeyCardAnswerActedOn) {
  // South holds three key cards: the spade and diamond aces and the heart king.
  const auto s1 = around(SOUTH, "A2.KQ32.A32.K432");
  // One key card: the heart king.
  const auto s2 = around(SOUTH, "Q2.KQ32.Q32.K432");
  run_slam({
      {"four key cards between us, slam score 51: six", s1, ASK, answered(1, 51), "6H"},
      {"slam score 50 and few tricks: five", s1, ASK, answered(1, 50), "5H"},
      {"three key cards between us: five", s1, ask_then({"5C", "P"}), answered(0, 70), "5H"},
      {"partner's answer is in hearts with two missing: pass", s2, ask_then({"5H", "P"}), answered(2, 70), "P!"},
      {"three aces from partner, nothing missing: six", s2, ask_then({"5C", "P"}), answered(3, 40), "6H"},
      {"the same with one control missing (partner denied clubs): six", s2, ask_then({"5C", "P"}),
       answered(3, 40, [] { CUETAB[NORTH][1] = -10; }), "6H"},
      {"two controls missing (partner denied diamonds): five", s2, ask_then({"5C", "P"}),
       answered(3, 40, [] { CUETAB[NORTH][2] = -10; }), "5H"},
      {"an opponent bid over the answer, a key card short: pass", s1, ask_then({"5D", "5S"}), answered(0, 70), "P!"},
      {"the same with four key cards: six over their 5S", s1, ask_then({"5D", "5S"}), answered(1, 51), "6H"},
      // Nothing shown in hearts: no trump suit, the slam goes to no trump.
      {"no trump suit, four aces between us: 6NT", s1, ask_then({"5H", "P"}),
       answered(2, 51, [] { own(HEARTS, 0, 4, 4); }), "6NT"},
      {"no trump suit, three aces: 5NT", s1, ASK, answered(1, 51, [] { own(HEARTS, 0, 4, 4); }), "5NT"},
      // Partner passed over their 5C: its call's denomination is 0, that of no trump suit.
      {"no trump suit, partner passed over their bid: pass", s1, {"1H", "P", "2H", "P", "3H", "P", "4N", "5C", "P", "P"},
       answered(0, 51, [] { own(HEARTS, 0, 4, 4); }), "P!"},
  });
  // North asked and South answered: South leaves the rest to the asker.
  const auto answerer = [](std::function<void()> more = nullptr) {
    return [=] {
      FIT[SOUTH] = 23;
      own(HEARTS, 3, 4, 4);
      AZENF[SOUTH] = true;
      SLAM[SOUTH] = 70;
      if (more) more();
    };
  };
  run_slam({
      {"the answer given, partner signed off: pass", s1, {"1H", "P", "2H", "P", "4N", "P", "5D", "P", "5H", "P"},
       answerer(), "P!"},
      {"the ask itself is answered by the first priority rule", s1, {"1H", "P", "2H", "P", "4N", "P"}, answerer(),
       "-"},
  });
}

TEST_F(Doeslam, GrandSlam) {
  // Four key cards: the three aces and the heart king; 5D adds one.
  const auto s3 = around(SOUTH, "AK2.AKQ2.A32.432");
  const auto tricks = [](real club_losers) {
    return [=] {
      LOOS[SOUTH][4] = 0;  // three spade tricks
      LOOS[SOUTH][2] = 0;  // three diamond tricks
      LOOS[SOUTH][1] = club_losers;
    };
  };
  // 3 + 3 + 2 clubs + 4 trumps = 12 tricks, and the one key card shown: 13.
  run_slam({
      {"all five key cards, slam score 61, thirteen tricks: seven", s3, ASK, answered(1, 61, tricks(3)), "7H"},
      {"slam score 60: six", s3, ASK, answered(1, 60, tricks(3)), "6H"},
      {"twelve tricks only: six", s3, ASK, answered(1, 61, tricks(4)), "6H"},
  });
}

TEST_F(Doeslam, CueBiddingSequences) {
  // South splintered with 3S, North cued the club ace with 4C.
  const std::vector<std::string> cue = {"1H", "P", "3S", "P", "4C", "P"};
  const auto s4 = around(SOUTH, "2.KQ32.AK32.Q432");
  const auto cues = [](int slam, std::function<void()> more = nullptr) {
    return hearts(slam, [=] {
      CUEF[SOUTH] = true;
      CUETAB[NORTH][1] = 1;
      if (more) more();
    });
  };
  run_slam({
      {"the diamond ace next, slam score 45", s4, cue, cues(45), "4D"},
      {"slam score 51, no suit with two quick losers: the key-card ask", s4, cue, cues(51), "4NT"},
      {"partner silent about clubs, the queen on top: still the cue", s4, cue,
       cues(51, [] { CUETAB[NORTH][1] = -1; }), "4D"},
      {"the same with slam score 57: the cue", s4, cue, cues(57, [] { CUETAB[NORTH][1] = -1; }), "4D"},
      {"the same with slam score 58: the ask", s4, cue, cues(58, [] { CUETAB[NORTH][1] = -1; }), "4NT"},
      {"partner denied spades and clubs, slam score 40: game", s4, cue,
       cues(40,
            [] {
              CUETAB[NORTH][1] = -10;
              CUETAB[NORTH][4] = -10;
            }),
       "4H"},
      {"the same with slam score 45: no slam decision", s4, cue,
       cues(45,
            [] {
              CUETAB[NORTH][1] = -10;
              CUETAB[NORTH][4] = -10;
            }),
       "-"},
  });
  // Diamonds hold no control: the singleton spade is the cue, and 4S passes
  // four hearts. The tricks from the losers set, partner silent about clubs:
  // 3 clubs, 3 diamonds, the spade 1 or 0, 3 trumps.
  const auto s9 = around(SOUTH, "2.KQ32.Q432.Q432");
  const auto counted = [&](int slam, real spade_losers, std::function<void()> more = nullptr) {
    return cues(slam, [=] {
      CUETAB[NORTH][1] = -1;
      LOOS[SOUTH][1] = LOOS[SOUTH][2] = 3;
      LOOS[SOUTH][4] = spade_losers;
      if (more) more();
    });
  };
  run_slam({
      {"ten tricks, slam score 45: the key-card ask", s9, cue, counted(45, 0), "4NT"},
      {"nine tricks: the cue above game", s9, cue, counted(45, 3), "4S"},
      {"twelve tricks, slam score 40, nothing missing: the cue", s9, cue,
       counted(40, 0, [] { LOOS[SOUTH][1] = LOOS[SOUTH][2] = 0; }), "4S"},
      {"the same with partner's spade control denied: game", s9, cue,
       counted(40, 0,
               [] {
                 LOOS[SOUTH][1] = LOOS[SOUTH][2] = 0;
                 CUETAB[NORTH][4] = -10;
               }),
       "4H"},
  });
  // A spade void; diamonds hold no control, so the void is the cue: 4S passes
  // four hearts and is no free cue bid.
  const auto s5 = around(SOUTH, ".KQ32.Q432.Q5432");
  run_slam({
      {"slam score 35: game", s5, cue, cues(35), "4H"},
      {"partner denied spades: the void adds 10, and the cue is bid", s5, cue,
       cues(35, [] { CUETAB[NORTH][4] = -10; }), "4S"},
  });
  // The singleton spade ace already shown by the splinter, North cued 5C.
  const std::vector<std::string> five = {"1H", "P", "3S", "P", "5C", "P"};
  const auto s6 = around(SOUTH, "A.KQ32.Q432.Q432");
  const auto shown_ace = [&](int slam) { return cues(slam, [] { CUETAB[SOUTH][4] = 1; }); };
  run_slam({
      {"the cue 5S lies between five and six of hearts, slam score 59: six", s6, five, shown_ace(59), "6H"},
      {"slam score 60 and nothing missing: the cue", s6, five, shown_ace(60), "5S"},
  });
  // Spades agreed, partner's 5NT: 6C is still a free cue bid; with one control
  // missing the hand bids the slam instead.
  const std::vector<std::string> grand = {"1S", "P", "2S", "P", "5N", "P"};
  const auto s7 = around(SOUTH, "5432.A2.K432.K32");
  const auto spades = [](std::function<void()> more) {
    return [=] {
      FIT[SOUTH] = 24;
      own(SPADES, 3, 4, 4);
      GFIT[SOUTH][SOUTH] = 24;
      CUEF[SOUTH] = true;
      SLAM[SOUTH] = 45;
      if (more) more();
    };
  };
  run_slam({
      {"over 5NT the club king is the cue", s7, grand, spades(nullptr), "6C"},
      {"partner denied hearts, the ace without the king: six spades", s7, grand,
       spades([] { CUETAB[NORTH][3] = -10; }), "6S"},
  });
}

TEST_F(Doeslam, VoidOppositeADeniedControlCountsForTheSlam) {
  const Case c{"", around(SOUTH, ".KQ32.Q432.Q5432"), {"1H", "P", "3S", "P", "4C", "P"},
               hearts(35,
                      [] {
                        CUEF[SOUTH] = true;
                        CUETAB[NORTH][4] = -10;
                      }),
               ""};
  EXPECT_EQ(slam_in(c), "4S");
  EXPECT_EQ(SLAM[SOUTH], 45);
}

TEST_F(Doeslam, FinalStep) {
  // Five key cards and thirteen tricks: seven hearts over a doubled six.
  const auto s8 = around(SOUTH, "A2.KQ32.A32.A432");
  const auto all = [](int azenc) {
    return answered(azenc, 61, [] {
      for (int s : {1, 2, 4}) LOOS[SOUTH][s] = 0;
    });
  };
  run_slam({
      {"our 6H doubled, seven one level up: redouble", s8, ask_then({"5D", "P", "6H", "X", "P", "P"}), all(1), "XX"},
      // A redouble is only of their double of our contract.
      {"their 6H doubled by partner: seven hearts", s8, {"1H", "P", "2H", "P", "3H", "P", "4N", "6H", "X", "P"},
       all(1), "7H"},
      // Four of the major from below game, raised past seven no trump.
      {"partner's 7NT: nothing is left to bid", around(SOUTH, "Q32.KQ32.Q32.Q32"), {"1H", "P", "2H", "P", "7N", "P"},
       hearts(35), "P!"},
  });
}

// ---------------------------------------------------------------------------
// The whole chooser and DOEBOD

TEST_F(Doeslam, ThroughTheChooser) {
  const auto s1 = around(SOUTH, "A2.KQ32.A32.K432");
  const std::vector<Case> cases = {
      {"the cue bid", s1, RAISE, hearts(45), "4C"},
      {"six after the answer", s1, ASK, answered(1, 51), "6H"},
      {"five after the answer", s1, ASK, answered(1, 50), "5H"},
      {"the answerer passes partner's sign-off", s1, {"1H", "P", "2H", "P", "4N", "P", "5D", "P", "5H", "P"},
       [] {
         FIT[SOUTH] = 23;
         own(HEARTS, 3, 4, 4);
         AZENF[SOUTH] = true;
         SLAM[SOUTH] = 70;
       },
       "P"},
      {"a decided pass at partner's game ends the choice", around(SOUTH, "Q32.KQ32.Q32.Q32"), GAME,
       [] {
         FIT[SOUTH] = 23;
         own(HEARTS, 3, 4, 4);
         SLAM[SOUTH] = 54;
       },
       "P"},
      {"the redouble passes the legality check", around(SOUTH, "A2.KQ32.A32.A432"),
       ask_then({"5D", "P", "6H", "X", "P", "P"}),
       answered(1, 61, [] {
         for (int s : {1, 2, 4}) LOOS[SOUTH][s] = 0;
       }),
       "XX"},
  };
  slam::run_chooser(cases);
}

// One deal, the key-card ask asked, answered and acted on: South asks, North
// answers its one key card, South bids the slam with the four between them.
TEST_F(Doeslam, TheAskAskedAnsweredAndActedOn) {
  const fixture::Table t{"KJ654.A5432.K2.2", "QT9.T9.QJT9.QJT9", "A2.KQJ7.A43.K543", "873.86.8765.A876", NORTH,
                         "None", 1};
  const auto south = [] {
    FIT[SOUTH] = 23;
    own(HEARTS, 3, 4, 4);
    GFIT[SOUTH][SOUTH] = 23;
    SLAM[SOUTH] = 45;
  };
  // The club king would be a cue bid; with the diamond and spade aces only
  // above it a club control is shown first.
  EXPECT_EQ(chooser_call({"", t, RAISE, south, ""}), "4C");
  // Without a cue reading (partner's picture not agreed) the hand asks.
  EXPECT_EQ(chooser_call({"", t, RAISE,
                          [&] {
                            south();
                            GFIT[SOUTH][SOUTH] = 0;
                            north(HEARTS, 4, 5, 6);
                          },
                          ""}),
            "4NT");
  // North answers 4NT: the heart ace alone, one key card.
  RESETVARS();
  ASSERT_TRUE(fixture::scripted(t, ask_then({})));
  chooser::calm();
  AZENF[NORTH] = true;
  FIT[NORTH] = 23;
  EXPECT_EQ(fixture::engine_call(), "5D");
  // South: three key cards and partner's one.
  EXPECT_EQ(chooser_call({"", t, ASK, answered(1, 51), ""}), "6H");
}

TEST_F(Doeslam, DiagnosticLines) {
  const Case c{"", around(SOUTH, "A2.KQ32.A32.K432"), ASK, answered(1, 51), ""};
  ASSERT_TRUE(slam::start_traced(c));
  u8 col = 0;
  i16 bid = 0;
  TESTSLAM(HAND, COLV, col, bid);
  EXPECT_EQ(bid, 63);
  EXPECT_TRUE(screen::text_at(12, 392, "TestSlam: 63", COF0));
  EXPECT_TRUE(screen::text_at(15, 402, "azen: 3 1 5", COF0));
  EXPECT_TRUE(screen::text_at(10, 440, "slm:  5", COF0));
  EXPECT_TRUE(screen::text_at(70, 440, " 0", COF0));
  slam::end_traced();
}

}  // namespace
