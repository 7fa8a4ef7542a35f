// The deal file's words, and what makes a file good: every value in range,
// every check word right, and a whole deal of 52 distinct cards, 13 to a seat.
#include "ui/diskfile.h"

#include <cstdint>

#include "game/vars.h"
#include "platform/files.h"
#include "ui/menus.h"

namespace {

// One deal as the file holds it, read in full before the deal in play is touched.
struct DealRecord {
  i16 spelnr = 0, kwets = 0, ohand = 0;
  HANDSUIT lg{};
  CARDS cd{};
};

DealRecord deal_in_play() {
  DealRecord r;
  r.spelnr = SPELNR;
  r.kwets = KWETS;
  r.ohand = OHAND;
  r.lg = LG;
  r.cd = CD;
  return r;
}

// 52 distinct cards, 13 to a seat, each suit strictly descending, every value
// in its range: what a complete deal always is and a damaged file may not be.
bool whole(const DealRecord& r) {
  if (r.spelnr < 1 || r.spelnr > 99 || r.kwets < 1 || r.kwets > 16 || r.ohand < 1 || r.ohand > 4) return false;
  Arr2<bool, 1, 4, 1, 13> seen{};
  for (int h = 1; h <= 4; ++h) {
    int n = 0;
    for (int s = 1; s <= 4; ++s) {
      const int len = r.lg[h][s];
      if (len < 0 || len > 13) return false;
      n += len;
      for (int k = 1; k <= len; ++k) {
        const int v = r.cd[h][s][k];
        if (v < 1 || v > 13 || seen[s][v]) return false;
        if (k > 1 && r.cd[h][s][k - 1] <= v) return false;
        seen[s][v] = true;
      }
    }
    if (n != 13) return false;
  }
  return true;
}

std::string in_current_dir(const std::string& name) { return plat_join_path(plat_getcwd(), name); }

// The words of the file as the format gives them; false when the file ends
// early, a value is out of range or a check word is wrong.
bool read_words(PlatWordReader& f, DealRecord& r) {
  auto in_range = [&f](i16& w, int lo, int hi) { return f.read(w) && w >= lo && w <= hi; };
  if (!in_range(r.spelnr, 1, 99) || !in_range(r.kwets, 1, 16) || !in_range(r.ohand, 1, 4)) return false;
  for (int h = 1; h <= 4; ++h)
    for (int s = 1; s <= 4; ++s) {
      i16 n = 0;
      if (!f.read(n) || n < 0) return false;
      // A count above 13 is cut; the word after the 13th value is then the check word.
      r.lg[h][s] = n > 13 ? i16(13) : n;
      int check = r.lg[h][s] + 2;
      for (int k = 1; k <= r.lg[h][s]; ++k) {
        if (!in_range(r.cd[h][s][k], 1, 13)) return false;
        check += r.cd[h][s][k];
      }
      i16 stored = 0;
      if (!f.read(stored) || stored != check) return false;
    }
  return true;
}

}  // namespace

bool DEALNAME_OK(const std::string& name) {
  if (name.empty() || name.size() > 8) return false;
  for (const char c : name)
    if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

void SAVECARDS(const std::string& name, bool& err) {
  err = false;
  const DealRecord r = deal_in_play();
  // A file that would not read back is no save.
  if (!DEALNAME_OK(name) || !whole(r)) {
    err = true;
    return;
  }
  PlatWordWriter f;
  if (!f.create(in_current_dir(name + ".spl"))) {
    err = true;
    return;
  }
  bool ok = f.write(r.spelnr) && f.write(r.kwets) && f.write(r.ohand);
  for (int h = 1; h <= 4 && ok; ++h)
    for (int s = 1; s <= 4 && ok; ++s) {
      const i16 n = r.lg[h][s];
      int check = n + 2;
      ok = f.write(n);
      for (int k = 1; k <= n && ok; ++k) {
        ok = f.write(r.cd[h][s][k]);
        check += r.cd[h][s][k];
      }
      ok = ok && f.write(i16(check));
    }
  // Without a good close the old file stays as it was.
  ok = f.close() && ok;
  err = !ok;
}

void READCARDS(const std::string& name, bool& err) {
  err = true;
  if (!plat_is_spl_name(name)) return;
  PlatWordReader f;
  if (!f.open(in_current_dir(name))) return;
  DealRecord r;
  if (!read_words(f, r) || !whole(r)) return;
  f.close();
  SPELNR = r.spelnr;
  KWETS = r.kwets;
  OHAND = r.ohand;
  LG = r.lg;
  CD = r.cd;
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s)
      for (i16 k = 1; k <= LG[h][s]; ++k) CDHAND[s][CD[h][s][k]] = u8(h);
  err = false;
}
