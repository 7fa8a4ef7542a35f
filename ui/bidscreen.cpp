#include "ui/bidscreen.h"

#include <cmath>

#include "game/auction.h"
#include "game/vars.h"
#include "platform/graphics.h"

namespace {

constexpr int GREEN = 2;  // the pass card
constexpr int LEAVE = 39;  // the leave button's target; calls are their slots 1..38

// The bidding screen's layout, set by BIDDISPLAY; the 350-line window's values until then.
i16 BIDCARDY = 13;   // height of a bid card
i16 BIDBOXY1 = 7;    // top of the bidding box
i16 BIDBOXY2 = 300;  // top of the leave button
i16 BIDBOXY3 = 319;  // bottom of the bidding box
i16 BIDRECY1 = 32;   // top line of the bidding record

void solid(int col) { plat_setfillstyle(PLAT_SOLID_FILL, col); }

// The call of slot s (1..38), the leave button -1.
i16 slot_call(int s) {
  if (s <= 35) return i16(((s - 1) / 5 + 1) * 10 + (s - 1) % 5 + 1);
  if (s == 36) return 1;
  if (s == 37) return 2;
  if (s == 38) return 0;
  return -1;
}

// The leave button's area, saved while it blinks.
void leave_area(i16& x1, i16& y1, i16& x2, i16& y2) {
  x1 = 572;
  y1 = BIDBOXY2;
  x2 = 614;
  y2 = i16(BIDBOXY3 - GETMZ * 7 / 480 - 3);
}

// Draws the card of a call in its slot with the given fill and text colour.
void slot_card(i16 bid, int fill, int tc) {
  std::string text;
  u8 colour = 0;
  BIDCARDTEXT(bid, text, colour);
  i16 x = 0, y = 0;
  BIDCARDPOS(bid, x, y);
  DRAWBIDCARD(x, y, u8(fill), text, u8(tc));
}

void slot_card(i16 bid, int fill) {
  std::string text;
  u8 colour = 0;
  BIDCARDTEXT(bid, text, colour);
  slot_card(bid, fill, colour);
}

// The pointer's place in the box: column 1 or 2 and row from 0; the call there, -1 for
// the leave button, -2 outside the box.
i16 LEESBD_CALLAT(i16 x, i16 y, int& c, int& r) {
  c = 0;
  r = 0;
  if (x < 556 || x > 628 || y < BIDBOXY1 + 5 || y > BIDBOXY3 - 5) return -2;
  c = int(std::nearbyint((x - 551) / 80.0)) + 1;
  r = (y - BIDBOXY1 + 1 - GETMZ / 80) / (BIDCARDY + 2);
  if (r > 18) return -1;
  const int s = 2 * r + c - 1;
  int call = (s / 5) * 10 + s % 5 + 11;
  if (call > 80) call -= 80;
  if (call == 3) call = 0;
  return i16(call);
}

// Whether the call may be made. The driver's own test, so a bid in the record's last
// round, which the driver would turn into a pass, is refused here already.
bool LEESBD_VALBID(i16 call, i16 contract) {
  if (call == -1) return true;
  return legal_call(call, BIDL, BIDP, BIDR, contract, RONDE);
}

}  // namespace

void DRAWBIDCARD(i16 x, i16 y, u8 fill, const std::string& text, u8 textcolour) {
  solid(fill);
  plat_bar(x + 1, y + 2, x + 29, y + BIDCARDY - 1);
  const int t = GETMZ / 120;
  plat_setlinestyle(PLAT_SOLID_LINE, 0, PLAT_NORM_WIDTH);
  plat_setcolor(COF0);
  plat_moveto(x, y);
  plat_linerel(7, 0);
  plat_linerel(0, t);
  plat_linerel(23, 0);
  plat_linerel(0, BIDCARDY - t);
  plat_linerel(-30, 0);
  plat_linerel(0, -BIDCARDY);
  // The tab's inside, which the bar leaves out.
  solid(fill);
  plat_floodfill(x + 2, y + 1, COF0);
  plat_setcolor(textcolour);
  plat_outtextxy(x + 5, y - 1 + GETMZ * 7 / 480, text);
}

void BIDCARDTEXT(i16 bid, std::string& text, u8& colour) {
  colour = u8(COF15);
  if (bid <= 0) {
    text = "PAS";
  } else if (bid == 1) {
    text = " X";
  } else if (bid == 2) {
    text = "XX";
  } else {
    const int d = bid % 10;
    text = std::string(1, char('0' + bid / 10)) + (d == NOTRUMP ? std::string("SA") : std::string(1, SYMB[d]));
    colour = u8(d == DIAMONDS || d == HEARTS ? COF4 : COF0);
  }
}

void BIDCARDPOS(i16 bid, i16& x, i16& y) {
  int s = 38;
  if (bid == 1) s = 36;
  if (bid == 2) s = 37;
  if (bid > 2) s = 5 * (bid / 10) + bid % 10 - 5;
  x = i16(s % 2 == 1 ? 560 : 595);
  y = i16(((s - 1) / 2) * (BIDCARDY + 2) + BIDBOXY1 + GETMZ / 80);
}

void BIDDISPLAY() {
  BIDCARDY = i16(GETMZ * 3 / 80);
  BIDBOXY1 = i16(GETMZ / 48);
  BIDBOXY2 = i16((BIDCARDY + 2) * 19 + BIDBOXY1 + 2 * (GETMZ / 80));
  BIDBOXY3 = i16(GETMZ * 9 / 160 + BIDBOXY2);
  BIDRECY1 = i16(GETMZ * 3 / 32);
  plat_setbkcolor(COBK);
  plat_cleardevice();
  plat_setbkcolor(0);

  DRAWCOLBOX(553, BIDBOXY1, 633, BIDBOXY3, u8(CO7));
  for (int s = 1; s <= 35; ++s) slot_card(slot_call(s), COF15);
  slot_card(1, CO7);
  slot_card(2, CO7);
  slot_card(0, GREEN);

  DRAWCOLBOX(569, i16(BIDBOXY2 - 3), 617, i16(BIDBOXY3 - GETMZ * 7 / 480), u8(CO1));
  plat_setcolor(CO14T);
  plat_outtextxy(586, BIDBOXY2 - 2 + GETMZ / 60, "UIT");

  DRAWTABLE();
  plat_setcolor(COF0);
  plat_outtextxy(480, GETMZ - 20, "Zelvora 2.20");

  DRAWCOLBOX(399, i16(BIDRECY1 - GETMZ * 7 / 96), 544, i16(GETMZ / 3 + BIDRECY1), u8(CO7));
  plat_setcolor(COF0);
  plat_outtextxy(437, BIDRECY1 - GETMZ * 18 / 480, "BIEDING :");
  plat_outtextxy(418, BIDRECY1 - 1, "W   N   O   Z");

  DISPLAYALLHAND();
}

void FILLBIDCARDS(i16& bidl, i16& bidp, i16& bidr, i16& bidv) {
  // Only real bids: codes ending in 0 or 6..9 have no card.
  for (int b = 11; b <= bidv; ++b)
    if (b % 10 >= 1 && b % 10 <= 5) slot_card(i16(b), CO7);
  const bool dbl = bidr > 10 || (bidp == 0 && bidl > 10);
  const bool rdbl = bidr == 1 || (bidp + bidr == 0 && bidl == 1);
  slot_card(1, dbl ? COF4 : CO7, COF15);
  slot_card(2, rdbl ? COF4 : CO7, COF15);
}

void SHOWBOD(i16 bid, u8 col) {
  // The record runs West, North, East, South: with North, East or South dealing, the calls
  // of the hands before the dealer in that order start on the next line.
  const int e = OHAND < 4 && (HAND < OHAND || HAND == 4) ? 1 : 0;
  const int x = 414 + 33 * (HAND % 4);
  const int y = BIDRECY1 + (RONDE + e) * GETMZ / 40;
  plat_setcolor(COF1);
  if (bid <= 0) {
    plat_outtextxy(x, y, "pas");
  } else if (bid <= 2) {
    plat_outtextxy(x, y, bid == 1 ? "X" : "XX");
  } else {
    const int d = col >= 1 && col <= 5 ? col : bid % 10;
    plat_outtextxy(x, y, std::string(1, char('0' + bid / 10)));
    if (d == NOTRUMP) {
      plat_outtextxy(x + 8, y, "SA");
    } else {
      plat_setcolor(d == DIAMONDS || d == HEARTS ? 4 : COF0);
      plat_outtextxy(x + 8, y, std::string(1, SYMB[d]));
    }
  }

  // The bidder's cards form a fanned stack in front of it.
  int cx = 177 + 7 * RONDE;
  int cy = TABLEY1 + 10;
  if (HAND == SOUTH) cy = TABLEY1 + TABLESIZEY - BIDCARDY - 10;
  if (HAND == EAST || HAND == WEST) {
    cx = HAND == EAST ? 245 : 145;
    cy = TABLEY1 + (TABLESIZEY - BIDCARDY) / 2 + 5 * RONDE - 18;
  }
  std::string text;
  u8 tc = 0;
  BIDCARDTEXT(bid, text, tc);
  const int fill = bid <= 0 ? GREEN : bid <= 2 ? COF4 : COF15;
  DRAWBIDCARD(i16(cx), i16(cy), u8(fill), text, tc);
}

void SETCURBID(i16 bid, i16 col) {
  int x = 615, r = 18;  // pass
  if (bid == 1) r = 17;
  if (bid == 2) x = 580;
  if (bid > 2) {
    const int level = bid / 10;
    r = (5 * level + col - 6) / 2;
    x = 580 + 35 * ((level + col) % 2);
  }
  SETMOUSEPOS(i16(x), i16(r * (BIDCARDY + 2) + BIDBOXY1 + 3 * BIDCARDY / 4 + 3));
}

void LEESBD(i16& bid, u8& col, bool& frst, bool& mainflag, i16 contract, i16 hintbid, i16 hintcol) {
  SETMOUSEBOX(556, i16(BIDBOXY1 + 5), 628, i16(BIDBOXY3 - 5));
  if (!frst) {
    SETMOUSEPOS(618, i16(BIDBOXY2 - 15));
    frst = true;
  }
  TwoStep d;
  d.target = [contract](i16 x, i16 y) {
    int c = 0, r = 0;
    const i16 call = LEESBD_CALLAT(x, y, c, r);
    if (!LEESBD_VALBID(call, contract)) return 0;
    return call == -1 ? LEAVE : 2 * r + c;
  };
  d.area = [](int t, i16& x1, i16& y1, i16& x2, i16& y2) {
    if (t == LEAVE) {
      leave_area(x1, y1, x2, y2);
      return;
    }
    const int c = (t - 1) % 2 + 1, r = (t - 1) / 2;
    x1 = i16(555 + 35 * (c - 1));
    x2 = i16(555 + 35 * c);
    y1 = i16(GETMZ / 80 + BIDBOXY1 - 2 + r * (BIDCARDY + 2));
    y2 = i16(y1 + BIDCARDY + 2);
  };
  d.highlight = [](int t) {
    if (t == LEAVE) {
      i16 x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      leave_area(x1, y1, x2, y2);
      solid(COF0);
      plat_bar(x1, y1, x2, y2);
      return;
    }
    slot_card(slot_call(t), COF0, COF0);
  };
  d.key = [&](unsigned char ch) {
    if (ch == KC_BACKSPACE || ch == KC_F1 || ch == KC_F5) SETCURBID(hintbid, hintcol);
    if (ch != KC_F10) return false;
    mainflag = true;
    return true;
  };
  d.pause = 20;
  d.onsteps = 14;
  d.offsteps = 25;
  const int t = TWOSTEPCHOICE(d);
  MOUSEOFF();
  SETMOUSEBOX(1, 1, 639, 479);
  if (t == 0) return;  // F10
  bid = slot_call(t);
  col = bid > 10 ? u8(bid % 10) : u8(0);
}
