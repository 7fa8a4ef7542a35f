/*
 * Compares each viewer's picture of the hands with the known lengths and bounds and lists the
 * mismatches as indices plus a text. check_model picks the viewers, check_viewer runs the tests
 * whose bits are set in the mask, and add appends a record for each failure. The tables are
 * globals indexed from 1 and are only read here, so they must be filled before the call.
 * describe_violations works on a finished list and looks at no table.
 */
#include "inference/modelcheck.h"

#include <sstream>

#include "game/vars.h"

namespace {

void add(std::vector<ModelViolation>& out, ModelCheck c, int v, int p, int s, const std::string& text) {
  out.push_back({c, i16(v), i16(p), i16(s), text});
}

std::string cell(const char* name, int v, int p, int s) {
  std::ostringstream o;
  o << name << "[" << v << "," << p << "," << s << "]";
  return o.str();
}

void check_viewer(std::vector<ModelViolation>& out, unsigned checks, int v) {
  if (checks & MC_ROWS)
    for (int p = 1; p <= 4; ++p) {
      if (p == v) continue;
      int n = 0;
      for (int s = 1; s <= 4; ++s) n += GLG[v][p][s];
      // With CART[2] at 11, lengths of 3, 3, 2 and 2 add up to 10 and give one record; its suit is
      // 0 because the whole row is meant.
      if (n != CART[p]) {
        std::ostringstream o;
        o << "viewer " << v << " gives player " << p << " " << n << " cards, CART " << CART[p];
        add(out, MC_ROWS, v, p, 0, o.str());
      }
    }
  if (checks & MC_COLUMNS)
    for (int s = 1; s <= 4; ++s) {
      // LG supplies the viewer's own length and the viewer's GLG row is skipped below, so a wrong
      // own row shows under MC_OWNROW and not here.
      int n = LG[v][s];
      for (int p = 1; p <= 4; ++p)
        if (p != v) n += GLG[v][p][s];
      if (n != COLT[s]) {
        std::ostringstream o;
        o << "viewer " << v << " counts " << n << " cards of suit " << s << ", COLT " << COLT[s];
        add(out, MC_COLUMNS, v, 0, s, o.str());
      }
    }
  if (checks & MC_OWNROW) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += GLG[v][v][s];
    if (n != 13) {
      std::ostringstream o;
      o << "viewer " << v << " shows " << n << " cards in its own row";
      add(out, MC_OWNROW, v, v, 0, o.str());
    }
  }
  if (checks & MC_POINTS) {
    // Index 5 lies past the four suits and holds the viewer's own points; GPTS[v][v] is left out
    // so that they are not counted twice.
    real t = HCP[v][5];
    for (int q = 1; q <= 4; ++q)
      if (q != v) t += GPTS[v][q];
    // Thirds of points that make exactly 39.5 in real numbers can add up a hair below it.
    constexpr real rounding = 1e-9;
    if (t < 39.5 - rounding || t > 40.5 + rounding) {
      std::ostringstream o;
      o << "viewer " << v << " sees " << t << " points in the pack";
      add(out, MC_POINTS, v, 0, 0, o.str());
    }
  }
  if (checks & MC_RANGE)
    for (int p = 1; p <= 4; ++p)
      for (int s = 1; s <= 4; ++s) {
        const struct {
          const char* name;
          i16 value;
        } cells[] = {{"SGLG", SGLG[v][p][s]}, {"GLG", GLG[v][p][s]}, {"MGLG", MGLG[v][p][s]}};
        // Each cell is judged alone: lengths of -1/3/14 give two records here, although MC_ORDER
        // accepts them as ascending.
        for (const auto& c : cells)
          if (c.value < 0 || c.value > 13)
            add(out, MC_RANGE, v, p, s, cell(c.name, v, p, s) + " = " + std::to_string(c.value));
      }
  if (checks & MC_ORDER)
    for (int p = 1; p <= 4; ++p) {
      for (int s = 1; s <= 4; ++s)
        if (!(SGLG[v][p][s] <= GLG[v][p][s] && GLG[v][p][s] <= MGLG[v][p][s])) {
          std::ostringstream o;
          o << cell("lengths", v, p, s) << " " << SGLG[v][p][s] << "/" << GLG[v][p][s] << "/" << MGLG[v][p][s];
          add(out, MC_ORDER, v, p, s, o.str());
        }
      if (!(SGPTS[v][p] <= GPTS[v][p] && GPTS[v][p] <= MGPTS[v][p])) {
        std::ostringstream o;
        o << "points[" << v << "," << p << "] " << SGPTS[v][p] << "/" << GPTS[v][p] << "/" << MGPTS[v][p];
        add(out, MC_ORDER, v, p, 0, o.str());
      }
    }
}

}  // namespace

std::vector<ModelViolation> check_model(unsigned checks, i16 viewer) {
  std::vector<ModelViolation> out;
  // A viewer outside 0 to 4 matches no pass and gives an empty list.
  for (int v = 1; v <= 4; ++v)
    if (viewer == 0 || viewer == v) check_viewer(out, checks, v);
  return out;
}

std::string describe_violations(const std::vector<ModelViolation>& found) {
  std::string text;
  for (const auto& f : found) text += f.text + "\n";
  return text;
}
