// The preference and colour files of the start-up directory (16-bit words with
// their check words) and the monochrome screen that the preferences can switch on.
#include <array>
#include <initializer_list>
#include <cstdint>
#include <string>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "ui/bgdisp.h"
#include "ui/menus2.h"

namespace {

constexpr i16 YES = 84;  // "T"
constexpr i16 NO = 78;   // "N"
constexpr i16 RESERVED = 0;

using Words = std::array<i16, 19>;  // word n at index n; 0 is unused

// Both files: a first block of words 1..first, a reserved word, the block's
// check word (1 + its sum), a reserved word, a second block up to word 13, its
// check word (2 + its sum) as word 14, and reserved words to the end. A file
// that ends before word 14 is damaged.
struct Layout {
  int first, total;
  int check1() const { return first + 2; }
  int second() const { return first + 4; }
};
constexpr int LAST = 13, CHECK2 = 14;
constexpr Layout PREFS{7, 17}, COLOURS{5, 18};

std::string prefs_path() { return plat_join_path(OPATH2, "prefs.zlv"); }
std::string colours_path() { return plat_join_path(OPATH2, "colors.zlv"); }

i16 yes_no(bool b) { return b ? YES : NO; }

// Words from..to summed in 16 bits, wrapping as the check words do.
std::uint16_t sum(const Words& w, int from, int to) {
  std::uint16_t s = 0;
  for (int k = from; k <= to; ++k) s = std::uint16_t(s + std::uint16_t(w[k]));
  return s;
}

Words build(const Layout& l, std::initializer_list<i16> first, std::initializer_list<i16> second) {
  Words w{};
  w.fill(RESERVED);
  int k = 1;
  for (i16 v : first) w[k++] = v;
  w[l.check1()] = i16(std::uint16_t(1 + sum(w, 1, l.first)));
  k = l.second();
  for (i16 v : second) w[k++] = v;
  w[CHECK2] = i16(std::uint16_t(2 + sum(w, l.second(), LAST)));
  return w;
}

bool checks_hold(const Layout& l, const Words& w) {
  return std::uint16_t(std::uint16_t(w[l.check1()]) - sum(w, 1, l.first)) == 1 &&
         std::uint16_t(std::uint16_t(w[CHECK2]) - sum(w, l.second(), LAST)) == 2;
}

bool write_file(const std::string& path, const Layout& l, const Words& w) {
  PlatWordWriter f;
  if (!f.create(path)) return false;
  for (int k = 1; k <= l.total; ++k)
    if (!f.write(w[k])) return false;  // the writer drops its temporary file; the old file stays
  return f.close();
}

// The words up to the second check word; the reserved words after it are not read.
bool read_file(const std::string& path, const Layout& l, Words& w) {
  PlatWordReader f;
  if (!f.open(path)) return false;
  for (int k = 1; k <= CHECK2; ++k)
    if (!f.read(w[k])) return false;
  return checks_hold(l, w);
}

// The writers' message box over the band a .. a + 2 (rows of H/24).
void write_error_box(int a, const char* prompt) {
  const int t = GETMZ / 24, y1 = a * t, y2 = (a + 2) * t;
  plat_setfillstyle(PLAT_SOLID_FILL, CO14B);
  plat_bar(120, y1, 500, y2);
  plat_setcolor(COF0);
  plat_rectangle(120, y1, 500, y2);
  BEEP();
  plat_outtextxy(160, (a + 1) * t - 10, "fout bij het schrijven naar schijf !!");
  plat_outtextxy(160, (a + 1) * t + 2, prompt);
  // The click that confirmed "BEWAAR" is still held, and keys typed meanwhile
  // would answer the box before it is read.
  for (i16 x = 0, y = 0; MOUSEPRESSED(0, x, y);) plat_idle();
  while (KEYPRESSED()) (void)GETKEY();
  WAITKEY(CH);
  plat_setfillstyle(PLAT_SOLID_FILL, 0);
  plat_bar(120, y1, 500, y2);
}

struct Colours {
  i16 bk, c1, c7, c14b, c14t, f0, f1, f2, f4, f15;
};

Colours current_colours() { return {COBK, CO1, CO7, CO14B, CO14T, COF0, COF1, COF2, COF4, COF15}; }

void set_colours(const Colours& c) {
  COBK = c.bk;
  CO1 = c.c1;
  CO7 = c.c7;
  CO14B = c.c14b;
  CO14T = c.c14t;
  COF0 = c.f0;
  COF1 = c.f1;
  COF2 = c.f2;
  COF4 = c.f4;
  COF15 = c.f15;
}

// Every entry shows a grey (black 0, dark grey 8, light grey 7, white 15): the
// dark colours dark grey, the light ones light grey, yellow and white white.
constexpr int GREY_OF[16] = {0, 8, 8, 7, 8, 8, 8, 7, 8, 7, 7, 7, 7, 7, 15, 15};

// Black text on the light and white boxes and on the dark grey ground, white
// on the dark grey commands, red as dark grey; the literal blue, green, red and
// cyan of the screens fall on greys apart from what they are drawn on.
constexpr Colours MONO = {8, 8, 7, 15, 15, 0, 8, 0, 8, 15};

// The colours at start-up, until monochrome is switched on.
Colours g_before_mono = {2, 1, 7, 14, 14, 0, 1, 0, 4, 15};

}  // namespace

void SETMONO(bool on) {
  if (on) {
    if (!BW) g_before_mono = current_colours();
    for (int e = 0; e < 16; ++e) plat_setpalette(e, GREY_OF[e]);
    set_colours(MONO);
  } else {
    for (int e = 0; e < 16; ++e) plat_setpalette(e, e);
    if (BW) set_colours(g_before_mono);
  }
  BW = on;
}

bool SAVCOL() {
  const Words w = build(COLOURS, {COBK, CO1, CO7, CO14B, CO14T}, {COF0, COF1, COF2, COF4, COF15});
  if (write_file(colours_path(), COLOURS, w)) return true;
  write_error_box(20, "    Druk een toets om verder te gaan");
  return false;
}

bool SAVPREFS() {
  const Words w = build(PREFS,
                        {yes_no(BW), yes_no(SAVEPOS), yes_no(PRINTPOS), yes_no(DUMPLAY), yes_no(AUTOSING),
                         yes_no(VIERHOOG), yes_no(MPLAY)},
                        {DELAYA, DELAYB, DELAYC});
  if (!write_file(prefs_path(), PREFS, w)) {
    write_error_box(21, "  Druk een toets om verder te gaan");
    return false;
  }
  return SAVCOL();
}

void LOADPREFS() {
  Words w{};
  if (!read_file(prefs_path(), PREFS, w)) return;
  // The drivers pause for a delay × 100 ms in 16 bits.
  for (int k = 11; k <= 13; ++k)
    if (w[k] < 0 || w[k] > 99) return;
  if ((w[1] == YES) != BW) SETMONO(w[1] == YES);
  SAVEPOS = w[2] == YES;
  PRINTPOS = w[3] == YES;
  DUMPLAY = w[4] == YES;
  AUTOSING = w[5] == YES;
  VIERHOOG = w[6] == YES;
  MPLAY = w[7] == YES;
  DELAYA = w[11];
  DELAYB = w[12];
  DELAYC = w[13];
  if (MPLAY) {
    MPSCO1 = 0;
    MPSCO2 = 0;
    MPFIRST = true;
  }
}

void LOADCOL() {
  Words w{};
  if (!read_file(colours_path(), COLOURS, w)) return;
  for (int k : {1, 2, 3, 4, 5, 9, 10, 11, 12, 13})
    if (w[k] < 0 || w[k] > 15) return;
  set_colours({w[1], w[2], w[3], w[4], w[5], w[9], w[10], w[11], w[12], w[13]});
}
