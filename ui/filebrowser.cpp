// The file browser's pieces: the page layout of the names, the directory box,
// the line editor (which tells the arrows and Delete from typed letters by the
// platform's extended-key flag) and the message boxes.
#include "ui/filebrowser.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "ui/bgdisp.h"

namespace {

constexpr char kBlock = '\xdb';
constexpr std::size_t kDirShown = 40;
// Longest path the editor takes (PATH_MAX less its terminating zero).
constexpr std::size_t kPathMax = 4095;

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

void text(int x, int y, int col, const std::string& s) {
  plat_setcolor(col);
  plat_outtextxy(x, y, s);
}

std::string right_aligned(int v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

// A message box of the file screens: CO14B with a COF0 outline.
void message_box(int x1, int y1, int x2, int y2) {
  solid(CO14B);
  plat_bar(x1, y1, x2, y2);
  plat_setcolor(COF0);
  plat_rectangle(x1, y1, x2, y2);
}

// The box often follows a click: the button is let go and the keys typed so
// far dropped first, or the box would vanish at once.
void message_pause() {
  for (i16 x = 0, y = 0; MOUSEPRESSED(0, x, y);) plat_idle();
  while (KEYPRESSED()) (void)GETKEY();
  WAITKEY(CH);
}

void cover(int x1, int y1, int x2, int y2) {
  solid(0);
  plat_bar(x1, y1, x2, y2);
}

// Page layout: name k of the page in column k mod 4, row k div 4.
int name_x(int k) { return 93 + 118 * (k % 4); }

i16 last_on_page(i16 first, i16 count) { return MINI(i16(first + PAGE_NAMES - 1), count); }

struct Box {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool has(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  void draw() const { DRAWCOLBOX(i16(x1), i16(y1), i16(x2), i16(y2), u8(CO7)); }
};

// The page buttons: down while names follow the page, up below the page's
// last row while it does not begin with the first name.
bool down_button(i16 first, i16 count, Box& b) {
  b = {526, 43 * GETMZ / 60, 546, 61 * GETMZ / 80};
  return first + PAGE_NAMES - 1 < count;
}

bool up_button(i16 first, i16 count, Box& b) {
  const int L = NAMEROWY(i16((last_on_page(first, count) - first) / 4));
  b = {496, L + 7 * GETMZ / 160, 516, L + 7 * GETMZ / 80};
  return first > 1;
}

// Up to s milliseconds in steps of 10; false as soon as a key waits.
bool no_key_for(int ms) {
  for (int t = 0; t < ms; t += 10) {
    if (KEYPRESSED()) return false;
    DELAY(10);
  }
  return !KEYPRESSED();
}

bool deal_name_char(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; }
bool path_char(unsigned char c) { return c >= 32 && c < 127; }

}  // namespace

i16 NAMEROWY(i16 row) { return i16(15 * GETMZ / 48 + row * (29 * GETMZ / 480)); }

int PAGEBUTTON_AT(i16 first, i16 count, i16 x, i16 y) {
  Box b;
  if (down_button(first, count, b) && b.has(x, y)) return 1;
  if (up_button(first, count, b) && b.has(x, y)) return -1;
  return 0;
}

void NEXTFILES(i16& count, NMS& names, i16& code) {
  count = 0;
  std::vector<std::string> found;
  code = i16(plat_find_spl(found));
  for (const std::string& n : found) {
    if (count == NAMES_MAX) break;
    ++count;
    names[count] = n;
  }
  if (found.size() <= std::size_t(NAMES_MAX)) return;
  const int H = GETMZ;
  LISTDIR(names, NAMES_MAX - 9, count);
  BEEP();
  message_box(120, 29 * H / 32, 520, 47 * H / 48);
  plat_setcolor(COF0);
  OUTTEXTXYZ(125, 443, "Te veel spelfiles, overige files niet bereikbaar!");
  OUTTEXTXYZ(190, 456, "Druk een toets om verder te gaan");
  message_pause();
  cover(120, 29 * H / 32, 520, 47 * H / 48);
}

void LISTDIR(const NMS& names, i16 first, i16 count) {
  const int H = GETMZ;
  solid(COBK);
  plat_bar(70, 14 * H / 48, 550, 37 * H / 48);
  const i16 last = last_on_page(first, count);
  for (i16 i = first; i <= last; ++i) {
    const int k = i - first, x = name_x(k), y = NAMEROWY(i16(k / 4));
    DRAWCOLBOX(i16(x - 7), i16(y - 3 * H / 160), i16(x + 100), i16(y + H / 48 + 5), u8(CO7));
    const std::string& n = names[i];
    text(x + 8 * (12 - int(n.size())), y - 2, COF1, n);
  }
  Box b;
  if (down_button(first, count, b)) {
    b.draw();
    plat_setcolor(COF1);
    OUTTEXTXYZ(534, 352, "\x19");
  }
  if (up_button(first, count, b)) {
    b.draw();
    text(504, NAMEROWY(i16((last - first) / 4)) + 7 * H / 120, COF1, "\x18");
  }
}

void SHOWDIRNAME() {
  const int H = GETMZ;
  DRAWCOLBOX(70, i16(19 * H / 120), 565, i16(11 * H / 48), u8(CO7));
  plat_setcolor(COF0);
  OUTTEXTXYZ(85, 86, "HUIDIGE DIRECTORY: ");
  solid(COF15);
  plat_bar(228, 43 * H / 240, 556, 10 * H / 48 + 1);
  plat_setcolor(COF0);
  OUTTEXTXYZ(240, 86, plat_getcwd().substr(0, kDirShown));
}

void LOADNAME(i16 maxlen, std::string& s, NameKeys keys) {
  const bool path = keys == NameKeys::PATH;
  const int x0 = plat_getx(), y0 = plat_gety();
  const std::size_t width = std::size_t(std::max<i16>(maxlen, 1));
  const std::size_t limit = path ? kPathMax : width;
  std::string t = s;
  std::size_t cur = 0, off = 0;  // the cursor's place and the first place shown
  std::size_t shown = std::min(t.size(), width);  // characters on the field now

  auto cell_x = [&](std::size_t place) { return x0 + 8 * int(place - off); };
  auto redraw = [&] {
    for (std::size_t i = 0; i < shown; ++i) text(x0 + 8 * int(i), y0, COF15, std::string(1, kBlock));
    shown = t.size() > off ? std::min(t.size() - off, width) : 0;
    text(x0, y0, COF0, t.substr(off, shown));
  };
  // The cursor always stays in view; a path longer than the field scrolls.
  auto follow = [&] {
    const std::size_t before = off;
    if (cur < off) off = cur;
    if (cur >= off + width) off = cur - width + 1;
    if (off != before) redraw();
  };
  auto underscore = [&](int col) {
    text(cell_x(cur), y0, col, "_");
    if (col == COF15 && cur < t.size()) text(cell_x(cur), y0, COF0, std::string(1, t[cur]));
  };

  while (KEYPRESSED()) (void)GETKEY();
  for (;;) {
    do {
      underscore(COF0);
      if (!no_key_for(150)) break;
      underscore(COF15);
    } while (no_key_for(150));
    underscore(COF15);
    unsigned char k = GETKEY();
    const bool ext = plat_lastkey_extended();
    if (ext) {
      if (k == KC_RIGHT && cur < t.size() && cur + 1 < limit) ++cur;
      else if (k == KC_LEFT && cur > 0) --cur;
      else if (k == KC_DELETE && cur < t.size()) {
        t.erase(cur, 1);
        redraw();
      }
      follow();
      continue;
    }
    if (k == KC_ENTER) break;
    if (!path) k = static_cast<unsigned char>(std::toupper(k));
    if (k == KC_BACKSPACE) {
      if (cur > 0) {
        t.erase(--cur, 1);
        redraw();
      }
    } else if ((path ? path_char(k) : deal_name_char(k)) && t.size() < limit) {
      t.insert(cur, 1, char(k));
      if (cur + 1 < limit) ++cur;
      redraw();
    }
    follow();
  }
  s = t;
}

void CHANGEDIR(bool& err) {
  err = false;
  MOVETOZ(240, 86);
  const std::string before = plat_getcwd();
  std::string s = before;
  LOADNAME(i16(kDirShown), s, NameKeys::PATH);
  const int c = plat_chdir(s);
  if (c == PLAT_DOS_OK) return;
  if (plat_getcwd() != before) err = true;
  DOSFOUT(i16(c));
}

void DOSFOUT(i16 code) {
  const int H = GETMZ;
  // The background colour the calling screen left set.
  plat_setfillstyle(PLAT_EMPTY_FILL, 0);
  plat_bar(70, 12 * H / 48, 550, 37 * H / 48);
  BEEP();
  message_box(150, 20 * H / 48, 490, 24 * H / 48);
  const char* msg = "";
  if (code == 2 || code == 3) msg = "Directory niet gevonden!";
  else if (code == 15) msg = "Drive niet gevonden!";
  else if (code == 18) msg = "Geen spelfiles aanwezig!";
  else if (code == 152) msg = "Drive niet gereed!";
  plat_setcolor(COF0);
  OUTTEXTXYZ(160, 210, "DOS error" + right_aligned(code, 4) + " : " + msg);
  OUTTEXTXYZ(190, 280, "Druk een toets om verder te gaan");
  message_pause();
  cover(150, 20 * H / 48, 490, 30 * H / 48);
}

void ERFERROR(bool reading) {
  const int H = GETMZ;
  message_box(170, 29 * H / 32, 470, 47 * H / 48);
  BEEP();
  plat_setcolor(COF0);
  if (reading) OUTTEXTXYZ(190, 445, "Fout bij het lezen van de file !");
  else OUTTEXTXYZ(174, 445, "Fout bij het schrijven van de file !");
  OUTTEXTXYZ(190, 455, "Druk een toets om verder te gaan");
  message_pause();
  cover(170, 29 * H / 32, 470, 47 * H / 48);
}
