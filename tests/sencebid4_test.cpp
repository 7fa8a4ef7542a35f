// The general chooser's quiet branch: a better suit than partner's, the raise
// over 2NT, hearts after 1S, and the answer to partner's take-out double. Each
// case is South's call out of the branch, before the common corrections; a few
// go through the whole chooser.
#include <gtest/gtest.h>

#include "game/vars.h"
#include "sencebid_fixture.h"

namespace {

using chooser::around;
using chooser::Case;
using chooser::east;
using chooser::north;
using chooser::west;

class Sencebid4 : public ::testing::Test {
 protected:
  void SetUp() override { RESETVARS(); }
};

std::string quiet_in(const Case& c) {
  if (!chooser::start(c)) return "(the calls are not a legal auction)";
  SENCEWORK w;
  SENCEBID_ENTRY(w);
  SENCEBID_QUIET(w);
  return chooser::text(w);
}

void run_quiet(const std::vector<Case>& cases) {
  for (const auto& c : cases) chooser::check(quiet_in(c), c);
}

// North opened 1D and rebid 2D over South's 1H; South has five hearts and one
// diamond. North's likeliest diamonds and hearts are set per case.
TEST_F(Sencebid4, ABetterSuitThanPartners) {
  const auto s = around(SOUTH, "K32.KJ432.2.5432");
  const std::vector<std::string> calls = {"1D", "P", "1H", "P", "2D", "P"};
  const auto lengths = [](int d_likely, int h_least, int h_likely) {
    return [=] {
      north(DIAMONDS, 5, d_likely, 7);
      north(HEARTS, h_least, h_likely, 4);
      north(SPADES, 0, 2, 4);
    };
  };
  run_quiet({
      {"eight hearts against six diamonds: 2H", s, calls, lengths(5, 2, 3), "2H"},
      {"six hearts against five diamonds: too few for a better suit, pass", s, calls, lengths(4, 0, 1), "P"},
      {"seven hearts against seven diamonds, hearts not better known: pass", s, calls, lengths(6, 0, 2), "P"},
      // 2 + 5 known hearts against 5 + 1 known diamonds
      {"the same with two hearts known with partner: 2H", s, calls, lengths(6, 2, 2), "2H"},
      {"a working trump suit in diamonds: the branch leaves partner's suit alone", s, calls,
       [] {
         north(DIAMONDS, 5, 5, 7);
         north(HEARTS, 2, 3, 4);
         FIT[SOUTH] = 12;
       },
       "P"},
  });
  // A suit below partner's is never tried: six clubs opposite partner's 2H.
  run_quiet({
      {"long clubs below partner's hearts: pass", around(SOUTH, "K32.2.432.AQ5432"),
       {"1H", "P", "1S", "P", "2H", "P"},
       [] {
         north(HEARTS, 5, 6, 7);
         north(CLUBS, 2, 3, 4);
       },
       "P"},
  });
}

// A four-card suit counts only when the hand has called, has not shown it with
// four, and neither opponent has shown four there.
TEST_F(Sencebid4, AFourCardSuitNeedsRoom) {
  const auto s = around(SOUTH, "KJ32.32.2.AQ5432");
  const std::vector<std::string> calls = {"1D", "P", "2C", "P", "2D", "P"};
  const auto spades = [](std::function<void()> more) {
    return [more] {
      north(DIAMONDS, 5, 5, 7);
      north(SPADES, 2, 4, 4);
      if (more) more();
    };
  };
  run_quiet({
      {"four spades, eight between the hands: 2S", s, calls, spades(nullptr), "2S"},
      {"an opponent has shown four spades: pass", s, calls, spades([] { west(SPADES, 4, 4, 5); }), "P"},
      {"the hand's own record already shows four spades: pass", s, calls,
       spades([] { chooser::own(SPADES, 4, 4, 4); }), "P"},
      {"the hand has not called yet: pass", s, {"1D", "P", "P", "1H", "2D", "P"}, spades(nullptr), "P"},
      {"not called yet, but three spades shown: 2S", s, {"1D", "P", "P", "1H", "2D", "P"},
       spades([] { chooser::own(SPADES, 3, 4, 4); }), "2S"},
  });
}

// A new suit partner must answer at the three level is no preference: North's
// jump to 3D over South's 1NT, South with five hearts.
TEST_F(Sencebid4, AForcingNewSuitIsDropped) {
  const auto s = around(SOUTH, "K32.KJ432.2.5432");
  const std::vector<std::string> calls = {"1D", "P", "1N", "P", "3D", "P"};
  const auto hearts = [](int least) {
    return [least] {
      north(DIAMONDS, 6, 6, 7);
      north(HEARTS, least, 4, 4);
    };
  };
  run_quiet({
      {"partner has shown three hearts: 3H is no new suit", s, calls, hearts(3), "3H"},
      {"partner has shown fewer: 3H would force, pass", s, calls, hearts(2), "P"},
  });
}

// The better suit held short: the hand's long suit at the same level instead,
// when that is still a sufficient bid.
TEST_F(Sencebid4, TheLongSuitInPlaceOfAShortOne) {
  run_quiet({
      // North: 1S then 2C. South: one spade, six diamonds. Spades 6 + 1 beat
      // clubs 3 + 3; 2D at the same level as 2S is above 2C.
      {"partner's spades held short: 2D", around(SOUTH, "2.Q32.KQJ432.432"), {"1S", "P", "1N", "P", "2C", "P"},
       [] {
         north(SPADES, 5, 6, 7);
         north(CLUBS, 3, 3, 5);
         north(DIAMONDS, 0, 0, 3);
         north(HEARTS, 0, 2, 3);
       },
       "2D"},
      // North: 1S then 2D. South: one spade, six clubs. 2C would be insufficient.
      {"the long suit below partner's 2D: 2S stays", around(SOUTH, "2.Q32.432.KQJ432"),
       {"1S", "P", "1N", "P", "2D", "P"},
       [] {
         north(SPADES, 5, 6, 7);
         north(DIAMONDS, 3, 3, 5);
         north(HEARTS, 0, 2, 3);
       },
       "2S"},
  });
}

TEST_F(Sencebid4, TheNineCardFitOfALowerSuit) {
  // North opened 1C and rebid 2D; South knows of nine clubs, no better suit.
  const auto s = around(SOUTH, "K32.KJ32.2.Q5432");
  const std::vector<std::string> calls = {"1C", "P", "1H", "P", "2D", "P"};
  const auto fit = [](i16 code, int d_likely) {
    return [=] {
      FIT[SOUTH] = code;
      north(CLUBS, 4, 4, 6);
      north(DIAMONDS, 4, d_likely, 6);
      north(HEARTS, 0, 2, 3);
    };
  };
  run_quiet({
      {"nine clubs, diamonds four and one: 3C", s, calls, fit(31, 4), "3C"},
      {"the same with eight clubs: pass", s, calls, fit(21, 4), "P"},
      {"diamonds six and one make seven: pass", s, calls, fit(31, 6), "P"},
  });
  // Over partner's 7H (East doubled) the clubs would need the eight level.
  run_quiet({
      {"nine clubs under partner's 7H: pass, no code above 7NT", around(SOUTH, "K32.K2.32.Q65432"),
       {"1C", "P", "1H", "P", "7H", "X"},
       [] {
         FIT[SOUTH] = 31;
         north(CLUBS, 4, 4, 6);
         north(HEARTS, 3, 4, 7);
       },
       "P"},
  });
}

// Partner's 2NT raised to three of the agreed minor.
TEST_F(Sencebid4, OverPartnersTwoNoTrump) {
  const auto s = around(SOUTH, "32.KJ32.Q5432.32");
  const std::vector<std::string> calls = {"1D", "P", "1H", "P", "2N", "P"};
  const auto fit = [](i16 own, i16 shown) {
    return [=] {
      FIT[SOUTH] = own;
      GFIT[SOUTH][NORTH] = shown;
      north(DIAMONDS, 3, 4, 5);
    };
  };
  run_quiet({
      {"nine diamonds, the fit known to both: 3D", s, calls, fit(32, 32), "3D"},
      {"eight diamonds only: pass", s, calls, fit(22, 22), "P"},
      {"partner does not know of the fit: pass", s, calls, fit(32, 12), "P"},
  });
}

// South responded 1S with five spades and five hearts; North rebid 1NT.
TEST_F(Sencebid4, HeartsAfterOneSpade) {
  const std::vector<std::string> calls = {"1D", "P", "1S", "P", "1N", "P"};
  const auto responder = [](std::function<void()> more = nullptr) {
    return [more] {
      STATUS[SOUTH] = 20;
      if (more) more();
    };
  };
  run_quiet({
      {"five-five with five points: 2H", around(SOUTH, "Q5432.K5432.32.2"), calls, responder(), "2H"},
      {"four points: pass", around(SOUTH, "Q5432.Q5432.32.2"), calls, responder(), "P"},
      {"six hearts: pass", around(SOUTH, "Q5432.K65432.2.2"), calls, responder(), "P"},
      {"four spades: pass", around(SOUTH, "Q432.K5432.32.32"), calls, responder(), "P"},
      {"an opponent has shown four hearts: pass", around(SOUTH, "Q5432.K5432.32.2"), calls,
       responder([] { east(HEARTS, 4, 4, 5); }), "P"},
      {"not the responder: pass", around(SOUTH, "Q5432.K5432.32.2"), calls, nullptr, "P"},
  });
}

// West opened, North doubled for take-out, East passed. The inference of the
// double shows partner short in their suit; the cases set it.
TEST_F(Sencebid4, AnsweringPartnersTakeOutDouble) {
  const std::vector<std::string> x1s = {"1S", "X", "P"};
  const std::vector<std::string> x1h = {"1H", "X", "P"};
  const auto short_in = [](int suit, std::function<void()> more = nullptr) {
    return [=] {
      north(suit, 0, 1, 3);
      if (more) more();
    };
  };
  run_quiet({
      // Over 1S every other suit ranks below and counts one card less.
      {"over 1S, four hearts and four clubs: the clubs found first, 2C", around(SOUTH, "32.K432.Q32.K432", WEST), x1s,
       short_in(SPADES), "2C"},
      {"over 1S, five hearts and four clubs: 2H", around(SOUTH, "32.K5432.Q2.K432", WEST), x1s, short_in(SPADES),
       "2H"},
      {"over 1S, four diamonds and four hearts: 2D", around(SOUTH, "32.K432.Q432.K32", WEST), x1s, short_in(SPADES),
       "2D"},
      // Over 1H the spades rank above and count in full.
      {"over 1H, four spades and five clubs: 1S", around(SOUTH, "K432.32.32.KQ432", WEST), x1h, short_in(HEARTS),
       "1S"},
      {"over 1H, four spades and six clubs: 2C", around(SOUTH, "K432.32.2.KQ5432", WEST), x1h, short_in(HEARTS),
       "2C"},
      {"a suit the opponents have shown three of is skipped", around(SOUTH, "32.K432.Q32.K432", WEST), x1s,
       short_in(SPADES, [] { east(CLUBS, 3, 3, 5); }), "2H"},
      {"partner may hold four in their suit: no answer", around(SOUTH, "32.K432.Q32.K432", WEST), x1s,
       short_in(SPADES, [] { north(SPADES, 0, 2, 4); }), "P"},
      {"every other suit shown by the opponents: pass", around(SOUTH, "32.K432.Q32.K432", WEST), x1s,
       short_in(SPADES,
                [] {
                  east(CLUBS, 3, 3, 5);
                  west(DIAMONDS, 3, 3, 5);
                  east(HEARTS, 3, 3, 5);
                }),
       "P"},
      {"partner doubled 4S: no answer from this branch", around(SOUTH, "32.K432.Q32.K432", WEST), {"4S", "X", "P"},
       short_in(SPADES), "P"},
      {"partner doubled 4H: 4S", around(SOUTH, "K432.32.Q432.K32", WEST), {"4H", "X", "P"}, short_in(HEARTS), "4S"},
  });
}

// Through the whole chooser: the quiet branch when the hand does not bid on,
// the common corrections and the closing checks after it.
TEST_F(Sencebid4, TheQuietBranchThroughTheChooser) {
  chooser::run({
      {"hearts after 1S", around(SOUTH, "Q5432.K5432.32.2"), {"1D", "P", "1S", "P", "1N", "P"},
       [] { STATUS[SOUTH] = 20; }, "2H"},
      {"partner's spades held short and the long clubs below 2D: 2S, not a pass for an insufficient 2C",
       around(SOUTH, "2.Q32.432.KQJ432"), {"1S", "P", "1N", "P", "2D", "P"},
       [] {
         north(SPADES, 5, 6, 7);
         north(DIAMONDS, 3, 3, 5);
         north(HEARTS, 0, 2, 3);
       },
       "2S"},
  });
}

}  // namespace
