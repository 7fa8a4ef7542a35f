// The settings the preference and colour files hold, a start-up directory of
// its own for each test, and the palette as the screen shows it.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/vars.h"
#include "platform/graphics.h"

namespace prefs {

// Every option, delay and colour the two files keep.
struct Settings {
  bool bw, savepos, printpos, dumplay, autosing, vierhoog, mplay;
  i16 delaya, delayb, delayc;
  i16 cobk, co1, co7, co14b, co14t, cof0, cof1, cof2, cof4, cof15;
  bool operator==(const Settings&) const = default;
};

inline Settings now() {
  return {BW,   SAVEPOS, PRINTPOS, DUMPLAY, AUTOSING, VIERHOOG, MPLAY, DELAYA, DELAYB, DELAYC,
          COBK, CO1,     CO7,      CO14B,   CO14T,    COF0,     COF1,  COF2,   COF4,   COF15};
}

inline void set(const Settings& s) {
  BW = s.bw;
  SAVEPOS = s.savepos;
  PRINTPOS = s.printpos;
  DUMPLAY = s.dumplay;
  AUTOSING = s.autosing;
  VIERHOOG = s.vierhoog;
  MPLAY = s.mplay;
  DELAYA = s.delaya;
  DELAYB = s.delayb;
  DELAYC = s.delayc;
  COBK = s.cobk;
  CO1 = s.co1;
  CO7 = s.co7;
  CO14B = s.co14b;
  CO14T = s.co14t;
  COF0 = s.cof0;
  COF1 = s.cof1;
  COF2 = s.cof2;
  COF4 = s.cof4;
  COF15 = s.cof15;
}

inline std::ostream& operator<<(std::ostream& o, const Settings& s) {
  o << "options " << s.bw << s.savepos << s.printpos << s.dumplay << s.autosing << s.vierhoog << s.mplay
    << " delays " << s.delaya << "," << s.delayb << "," << s.delayc << " colours " << s.cobk << " " << s.co1
    << " " << s.co7 << " " << s.co14b << " " << s.co14t << " / " << s.cof0 << " " << s.cof1 << " " << s.cof2
    << " " << s.cof4 << " " << s.cof15;
  return o;
}

// The start-up values of a run without files.
inline Settings defaults() {
  return {false, true, true, true, true, false, false, 7, 10, 5, 2, 1, 7, 14, 14, 0, 1, 0, 4, 15};
}

// What each of the 16 palette entries shows, as 0xRRGGBB.
inline std::vector<std::uint32_t> shown_palette() {
  plat_setviewport(0, 0, 639, 349, true);
  const PlatImage saved = plat_getimage(0, 0, 15, 0);
  for (int e = 0; e < 16; ++e) plat_putpixel(e, 0, e);
  std::vector<std::uint32_t> frame;
  int w = 0, h = 0;
  plat_compose_frame(frame, w, h, false);
  plat_putimage(0, 0, saved);
  return {frame.begin(), frame.begin() + 16};
}

inline bool grey(std::uint32_t rgb) {
  return (rgb & 0xFF) == ((rgb >> 8) & 0xFF) && (rgb & 0xFF) == ((rgb >> 16) & 0xFF);
}

// A directory of its own for the files, as OPATH2.
class Dir {
 public:
  Dir() {
    char tmpl[] = "/tmp/zelvora_prefs_XXXXXX";
    if (::mkdtemp(tmpl)) path_ = tmpl;
  }
  ~Dir() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  Dir(const Dir&) = delete;
  Dir& operator=(const Dir&) = delete;
  const std::string& path() const { return path_; }
  void empty() const {
    for (const auto& e : std::filesystem::directory_iterator(path_)) std::filesystem::remove_all(e.path());
  }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string bytes(const std::string& name) const {
    std::ifstream f(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  void put(const std::string& name, const std::string& data) const {
    std::ofstream(file(name), std::ios::binary) << data;
  }
  // Everything in the directory, so a leftover temporary file shows.
  std::vector<std::string> listing() const {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

 private:
  std::string path_;
};

// 16-bit words as the files hold them, little-endian.
inline std::string words(const std::vector<int>& w) {
  std::string s;
  for (int v : w) {
    const auto u = static_cast<std::uint16_t>(v);
    s += char(u & 0xFF);
    s += char(u >> 8);
  }
  return s;
}

}  // namespace prefs
