// PRINTOUT: the printed deal as plain text lines (the diagram beside the
// auction, result and North-South score; both auctions of a teams board) and
// the form feed of the main menu. A printer that is not ready, or a job the
// spooler refuses, gets the not-ready box.
#include "ui/printout.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "game/scores.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/printer.h"
#include "ui/bgdisp.h"

namespace {

constexpr std::size_t WIDTH = 30;

// A column of the page, line 1 first. It grows as lines are written, so a long
// auction keeps its result and score.
using Column = std::vector<std::string>;
Column L, R;

std::string& line_of(Column& c, int n) {
  while (c.size() < std::size_t(n)) c.emplace_back(WIDTH, ' ');
  return c[std::size_t(n - 1)];
}

// s at the 1-based position pos of line n.
void put(Column& c, int n, int pos, const std::string& s) { line_of(c, n).replace(std::size_t(pos - 1), s.size(), s); }

std::string right(int v, std::size_t width) {
  std::string s = std::to_string(v);
  if (s.size() < width) s.insert(0, width - s.size(), ' ');
  return s;
}

std::string left(std::string s, std::size_t width) {
  if (s.size() < width) s.append(width - s.size(), ' ');
  return s;
}

std::string call_text(i16 b) {
  if (b == 0) return "pas ";
  if (b == 1) return " X  ";
  if (b == 2) return " XX ";
  static const char* const denom[] = {" K ", " R ", " H ", " S ", " SA"};
  const int level = b / 10, d = b % 10;
  // The record holds only calls; anything else prints as nothing.
  if (level < 1 || level > 7 || d < 1 || d > 5) return "    ";
  return std::to_string(level) + denom[d - 1];
}

std::string result_text(i16 r) {
  if (r < 0) return right(r, 3) + "   ";
  if (r == 0) return "  C   ";
  return left(" +" + std::to_string(r), 6);
}

std::string score_text(i16 s) {
  if (s == 0) return "  0    ";
  return left((s > 0 ? " +" : " -") + std::to_string(std::abs(s)), 7);
}

// Hand h's suits, spades first, on lines first..first+3 from position pos.
void put_hand(i16 h, int first, int pos) {
  for (int s = 4; s >= 1; --s) {
    std::string cards;
    for (int k = 1; k <= LG[h][s]; ++k) cards += HONN[CD[h][s][k]];
    put(L, first + 4 - s, pos, cards.empty() ? "-" : cards);
  }
}

void PRINT_DIAGRAM() {
  L.clear();
  put(L, 1, 1, "SPEL" + right(SPELNR, 3));
  put(L, 2, 1, std::string(" ") + HR[OHAND] + "/" + KR[KWETS]);
  put_hand(NORTH, 4, 11);
  put_hand(WEST, 8, 4);
  put_hand(EAST, 8, 17);
  put_hand(SOUTH, 12, 11);
}

// One auction into the right column, the dealer's call first; line is the
// last line written (the score line).
void PRINT_PRINTBODS(const BIDS& bids, i16 result, i16& line, i16 score) {
  R.clear();
  put(R, 3, 1, "          HET BIEDEN:         ");
  put(R, 5, 1, "      N     O     Z     W     ");
  line = 6;
  int pos = 6 * (OHAND - 1) + 6;
  i16 hand = OHAND;
  int round = 1, passes = 0;
  // Three passes end an auction; the end of the record ends one that never did.
  while (round <= BIDS::hi) {
    const i16 b = bids[round][INDEXX(hand)];
    put(R, line, pos, call_text(b));
    passes = b == 0 ? passes + 1 : 0;
    pos += 6;
    hand = i16(hand % 4 + 1);
    if (hand == OHAND) ++round;
    if (hand == NORTH) {
      ++line;
      pos = 6;
    }
    if (passes >= 3 && round > 1) break;
  }
  line = i16(line + 2);
  if (score != 0) put(R, line, 1, "     RESULTAAT:" + result_text(result) + std::string(9, ' '));
  line = i16(line + 1);
  put(R, line, 1, "     NZ SCORE :" + score_text(score) + std::string(8, ' '));
}

// The box where the print question was; waits for a key or a click. A key
// typed before, or the button still held from "ja", does not answer it.
void PRINT_NOTREADY() {
  const int top = TABLEY1 + TABLESIZEY + 16 + 2 * CARDY;
  plat_setfillstyle(PLAT_SOLID_FILL, CO14B);
  plat_bar(15, top, 158, top + 2 * CARDY);
  plat_setcolor(COF0);
  plat_rectangle(15, top, 158, top + 2 * CARDY);
  BEEP();
  plat_setcolor(COF0);
  plat_outtextxy(30, top + 10, " Printer niet");
  plat_outtextxy(30, top + 20, "   gereed!");
  plat_outtextxy(18, top + 42, "Druk op een toets");
  KEYPAUSE(CH);
}

// The job collected since the last one goes to the spooler; a refusal gets
// the box, so a failed print never looks printed.
void PRINT_SEND() {
  if (plat_printer_end() != 0) PRINT_NOTREADY();
}

}  // namespace

void PRINT() {
  if (!plat_printer_ready()) {
    PRINT_NOTREADY();
    if (!plat_printer_ready()) return;
  }
  PRINT_DIAGRAM();
  const i16 result = i16(SLAGEN - 6 - BIDV / 10);
  i16 score = BIDV > 10 ? SCORE(BIDV, result, KHAND[LEADER], DBF, RDF) : i16(0);
  if (LEADER == EAST || LEADER == WEST) score = i16(-score);
  i16 line = 0;
  PRINT_PRINTBODS(BD, result, line, score);

  if (!(MPLAY && !MPFIRST)) {
    const int n = MAXI(i16(line + 1), 15);
    for (int i = 1; i <= n; ++i) plat_printer_write(std::string(6, ' ') + line_of(L, i) + line_of(R, i));
    PRINT_SEND();
    return;
  }
  // The second table of a teams board: the diagram once, then the user's
  // table on the left and this one on the right.
  for (int i = 1; i <= 15; ++i) plat_printer_write(line_of(L, i) + std::string(20, ' '));
  L = R;
  i16 line2 = 0;
  PRINT_PRINTBODS(MBD, MRESULT, line2, MPSCO);
  plat_printer_write("");
  plat_printer_write("");
  plat_printer_write("           UW BIEDEN:                        COMPUTER BIEDEN:      ");
  const int last = MAXI(line, line2) + 1;
  for (int i = 4; i <= last; ++i) plat_printer_write(line_of(R, i) + std::string(6, ' ') + line_of(L, i));
  PRINT_SEND();
}

void FORMFEED() {
  if (!plat_printer_ready()) return;
  plat_printer_formfeed();
  if (plat_printer_end() == 0) return;
  // The menu stays in use: what the box covers comes back after it.
  const int top = TABLEY1 + TABLESIZEY + 16 + 2 * CARDY;
  const PlatImage under = plat_getimage(15, top, 158, top + 49);
  PRINT_NOTREADY();
  plat_putimage(15, top, under);
  // The click that answered the box is not one on the menu.
  for (i16 x = 0, y = 0; MOUSEPRESSED(0, x, y);) plat_idle();
  int px = 0, py = 0;
  (void)plat_mouse_take_press(px, py);
}
