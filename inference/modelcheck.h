// Consistency of the pictures of the hands: reports, never repairs. Each
// caller chooses which checks must hold where (the totals always; the 40-point
// window while the auction runs; the order of the bounds only where wanted).
#pragma once
#include <string>
#include <vector>

#include "game/types.h"

enum ModelCheck : unsigned {
  MC_ROWS = 1u << 0,     // each other player's likeliest lengths add up to CART
  MC_COLUMNS = 1u << 1,  // per suit, own length plus the others' add up to COLT
  MC_OWNROW = 1u << 2,   // the viewer's own row adds up to 13
  MC_POINTS = 1u << 3,   // own points plus the others' likeliest within 39.5..40.5
  MC_RANGE = 1u << 4,    // least, likeliest and greatest lengths within 0..13
  MC_ORDER = 1u << 5,    // least <= likeliest <= greatest, lengths and points
  MC_TOTALS = MC_ROWS | MC_COLUMNS | MC_RANGE,
  MC_AUCTION = MC_TOTALS | MC_OWNROW | MC_POINTS,
};

struct ModelViolation {
  ModelCheck check;
  i16 viewer;
  i16 player;  // 0 when the check is per suit or per viewer
  i16 suit;    // 0 when the check is per player
  std::string text;
};

// Checks the viewers' pictures (viewer 0: all four) and lists what fails.
std::vector<ModelViolation> check_model(unsigned checks, i16 viewer = 0);
// One line per violation, for messages.
std::string describe_violations(const std::vector<ModelViolation>& found);
