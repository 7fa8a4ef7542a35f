// Deal-file tests: a fresh current directory for each test, the words of a
// file, and the deal in play as one value to compare.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "deal_fixture.h"
#include "game/vars.h"
#include "prefs_fixture.h"
#include "ui/menus.h"

namespace fixture {

// Makes a new empty directory current for the object's life.
class TempCwd {
 public:
  TempCwd() : old_(std::filesystem::current_path()) { std::filesystem::current_path(dir_.path()); }
  ~TempCwd() { std::filesystem::current_path(old_); }
  TempCwd(const TempCwd&) = delete;
  TempCwd& operator=(const TempCwd&) = delete;
  std::filesystem::path dir() const { return dir_.path(); }
  // Everything in the directory, sorted, so a leftover temporary file shows.
  std::vector<std::string> listing() const { return dir_.listing(); }

 private:
  std::filesystem::path old_;
  prefs::Dir dir_;  // removed after the old directory is current again
};

inline std::string file_bytes(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void put_bytes(const std::string& path, const std::string& data) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << data;
}

inline std::vector<std::int16_t> file_words(const std::string& path) {
  const std::string b = file_bytes(path);
  std::vector<std::int16_t> w;
  for (std::size_t i = 0; i + 1 < b.size(); i += 2)
    w.push_back(std::int16_t(std::uint16_t(std::uint8_t(b[i]) | (std::uint8_t(b[i + 1]) << 8))));
  return w;
}

inline void put_words(const std::string& path, const std::vector<std::int16_t>& w) {
  std::string b;
  for (const std::int16_t v : w) {
    b += char(std::uint16_t(v) & 0xFF);
    b += char(std::uint16_t(v) >> 8);
  }
  put_bytes(path, b);
}

// The deal in play as READCARDS writes it; the stale places above a suit's
// length are left out.
struct DealState {
  i16 spelnr, kwets, ohand;
  HANDSUIT lg;
  CARDS cd;
  Arr2<u8, 1, 4, 1, 13> cdhand;
  bool operator==(const DealState&) const = default;
};

inline DealState deal_state() {
  DealState d{SPELNR, KWETS, OHAND, LG, {}, CDHAND};
  for (int h = 1; h <= 4; ++h)
    for (int s = 1; s <= 4; ++s)
      for (int k = 1; k <= LG[h][s] && k <= 13; ++k) d.cd[h][s][k] = CD[h][s][k];
  return d;
}

// Names every card's holder in CDHAND, as the dealing routines do.
inline void name_holders() {
  for (int h = 1; h <= 4; ++h)
    for (int s = 1; s <= 4; ++s)
      for (int k = 1; k <= LG[h][s]; ++k) CDHAND[s][CD[h][s][k]] = u8(h);
}

// Two different whole deals with their numbers, to tell which one is in play.
inline ::testing::AssertionResult deal_a() {
  SPELNR = 37;
  KWETS = 12;
  OHAND = 3;
  auto r = deal("AKQJ.T98.765.AK2", "T987.AKQJ.432.QJ", "65432.765.AKQ.T9", ".432.JT98.876543");
  name_holders();
  return r;
}

inline ::testing::AssertionResult deal_b() {
  SPELNR = 5;
  KWETS = 1;
  OHAND = 1;
  auto r = deal("AKQJT98765432...", ".AKQJT98765432..", "..AKQJT98765432.", "...AKQJT98765432");
  name_holders();
  return r;
}

}  // namespace fixture
