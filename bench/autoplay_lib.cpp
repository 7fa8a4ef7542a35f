/*
 * Takes deals through the game's own auction and play drivers and returns each as a JSON object.
 * main_entry chooses between input lines (run_line) and shuffled deals (run_shuffled); both reach
 * run_board, which plays one table or two. A table is run_deal, then run_play if there is a
 * contract. Both answer for the seats through hooks set just before the driver runs and cleared
 * right after it. Cards, calls, contract and scores pass through the game's globals, so runs can't
 * overlap, and each result must be read before the next step overwrites it.
 */
#include "bench/autoplay_lib.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <iomanip>
#include <iostream>

#include "bidding/doebods.h"
#include "game/auction.h"
#include "game/initplay.h"
#include "game/mainprog.h"
#include "game/play.h"
#include "game/scores.h"
#include "game/tools.h"
#include "game/vars.h"
#include "platform/random.h"
#include "ui/menus.h"

namespace autoplay {

namespace {

// A blank fills index 0 of these tables, so a character's position is its code: S is seat 3, N is
// denomination 5, A is card value 13. A find that gives 0 means the input held a blank, and the
// readers refuse it like a miss.
const std::string kSeat = " NESW";
const std::string kDenom = " CDHSN";
const std::string kCard = " 23456789TJQKA";

i16 seat_of(const std::string& s) {
  if (s.size() != 1) return 0;
  const auto p = kSeat.find(s[0]);
  return p == std::string::npos || p == 0 ? i16(0) : i16(p);
}

// The vulnerability texts of the board cycle (KR) read as this tool writes them.
std::string vul_text(i16 kwets) {
  const std::string& k = KR[kwets];
  if (k == " NZ") return "NS";
  if (k == " OW") return "EW";
  if (k == " A") return "All";
  return "None";
}

// The first board position with that vulnerability, 0 when the text is none of them.
i16 kwets_of(const std::string& vul) {
  // Comparing through vul_text keeps reading and writing in step. Case counts: "none" matches no
  // position and gives 0, which run_line reports as unknown.
  for (i16 k = 1; k <= 16; ++k)
    if (vul_text(k) == vul) return k;
  return 0;
}

// Puts "N:S.H.D.C S.H.D.C S.H.D.C S.H.D.C" into LG/CD; answers the problem, or "".
std::string put_deal(const std::string& text) {
  if (text.size() < 2 || text[1] != ':') return "deal: not of the form \"N:S.H.D.C S.H.D.C S.H.D.C S.H.D.C\"";
  const i16 first = seat_of(text.substr(0, 1));
  if (first == 0) return "deal: unknown seat \"" + text.substr(0, 1) + "\"";
  std::vector<std::string> hands;
  std::string cur;
  // Hands are split at blanks, and empty pieces are dropped, so doubled or trailing blanks do no
  // harm. The last hand has no blank after it and is added after the loop.
  for (size_t k = 2; k < text.size(); ++k) {
    if (text[k] == ' ') {
      if (!cur.empty()) hands.push_back(cur);
      cur.clear();
    } else {
      cur += text[k];
    }
  }
  if (!cur.empty()) hands.push_back(cur);
  if (hands.size() != 4) return "deal: " + std::to_string(hands.size()) + " hands, not 4";
  // The hands must start empty because the cards are inserted one by one below. A problem found
  // halfway leaves LG/CD partly filled, so a caller must not go on with the deal after a non-empty
  // answer.
  for (i16 h = 1; h <= 4; ++h)
    for (i16 s = 1; s <= 4; ++s) LG[h][s] = 0;
  std::array<std::array<int, 14>, 5> holder{};
  for (int k = 0; k < 4; ++k) {
    // Seats are 1..4 and wrap around: with first = 3 (S), the third hand has k = 2 and goes to (3
    // + 2 - 1) % 4 + 1 = 1, North.
    const i16 h = i16((first + k - 1) % 4 + 1);
    const std::string& hand = hands[size_t(k)];
    // Suits are written from spades down to clubs, so the count falls from 4 to 1 at the dots. A
    // void is an empty field: "AKQ..5432.T98765" has no hearts and four diamonds.
    int suit = 4, n = 0;
    for (char c : hand) {
      if (c == '.') {
        if (--suit < 1) return "deal: hand of " + kSeat.substr(size_t(h), 1) + " has more than four suits";
        continue;
      }
      const auto v = kCard.find(c);
      if (v == std::string::npos || v == 0)
        return "deal: unknown card '" + std::string(1, c) + "' in the hand of " + kSeat.substr(size_t(h), 1);
      // holder is shared by the four hands, so a card repeated in another hand is caught as well
      // as one repeated in the same hand. Together with the count of 13 per hand, this proves the
      // whole pack was dealt.
      if (holder[size_t(suit)][v] != 0)
        return "deal: card " + kDenom.substr(size_t(suit), 1) + std::string(1, c) + " dealt twice";
      holder[size_t(suit)][v] = h;
      INSER(h, u8(suit), i16(v));
      ++n;
    }
    // Only a hand with exactly three dots ends on suit 1.
    if (suit != 1) return "deal: hand of " + kSeat.substr(size_t(h), 1) + " has fewer than four suits";
    if (n != 13)
      return "deal: hand of " + kSeat.substr(size_t(h), 1) + " holds " + std::to_string(n) + " cards, not 13";
  }
  return "";
}

json error_line(long lineno, const std::string& message) {
  json e;
  e["line"] = lineno;
  e["error"] = message;
  return e;
}

// The declarer: the first of the contract's side to name its denomination.
i16 find_declarer() {
  // A bid is coded as level * 10 + denomination, 11 being the lowest, so a BIDV of 10 or less
  // means nobody bid.
  if (BIDV <= 10) return 0;
  for (i16 k = 0; k < BIDNUM; ++k) {
    // BD is indexed by round and by place in the round, both from 1: call k = 5 is BD[2][2].
    const i16 b = BD[i16(k / 4 + 1)][i16(k % 4 + 1)];
    const i16 h = BIDINDEX(i16(k % 4 + 1));
    // The test b > 10 is needed because a double is coded 1, and 1 % 10 would pass for a club bid.
    if (b > 10 && b % 10 == COLV && (h == HANDV || h == partner(HANDV))) return h;
  }
  return HANDV;
}

// Must run after the auction and before the play: deal_text reads the hands from LG/CD, and cards
// leave them as they are played.
json result_json(const Result& r) {
  json o;
  o["deal"] = deal_text(OHAND);
  o["dealer"] = kSeat.substr(size_t(OHAND), 1);
  o["vul"] = vul_text(KWETS);
  json a = json::array(), p = json::array();
  for (i16 b : r.auction) a.push_back(call_text(b));
  for (i16 b : r.proposals) p.push_back(call_text(b));
  o["auction"] = a;
  o["proposals"] = p;
  o["contract"] = contract_text();
  o["declarer"] = r.declarer == 0 ? json(nullptr) : json(kSeat.substr(size_t(r.declarer), 1));
  return o;
}

// The play fields of the table just played (or passed out).
void add_play(json& o, const PlayResult& p) {
  json pl = json::array(), pr = json::array();
  for (CDPAIR c : p.play) pl.push_back(card_text(c));
  for (CDPAIR c : p.proposals) pr.push_back(card_text(c));
  o["play"] = pl;
  o["card_proposals"] = pr;
  // A passed-out deal has no declarer and no tricks, so the fields are filled with fixed values
  // and the play globals are not read.
  if (BIDV <= 10) {
    o["tricks"] = nullptr;
    o["claim"] = nullptr;
    o["score"] = 0;
    o["score_ns"] = 0;
    return;
  }
  // The second argument is the tricks made beyond the contract: 4S (44) with 10 tricks gives 10 -
  // 6 - 4 = 0, with 9 tricks -1.
  const i16 score = SCORE(BIDV, i16(SLAGEN - 6 - BIDV / 10), KHAND[LEADER], DBF, RDF);
  o["tricks"] = SLAGEN;
  o["claim"] = p.claim == 0 ? json(nullptr) : json(p.claim);
  o["score"] = score;
  // SCORE is counted from the side of LEADER, the declarer (the next hand leads to the first
  // trick), so the sign turns when East or West declares.
  o["score_ns"] = (LEADER == NORTH || LEADER == SOUTH) ? score : -score;
}

// A passed-out table of a teams board, booked as the deal loop books it.
void book_passed_out() {
  // PLAY is not run for a passed-out table, so its match score is booked here. The first table
  // leaves 0 as the score to compare with.
  if (!MPLAY) return;
  if (MPFIRST) {
    MPSCO = 0;
    return;
  }
  // This table scored 0, so the difference between the tables is the first table's score alone. A
  // negative result is subtracted from MPSCO2 and so raises it: -5 adds 5.
  const i16 imps = IMPSCORE(MPSCO);
  if (imps > 0)
    MPSCO1 = i16(MPSCO1 + imps);
  else
    MPSCO2 = i16(MPSCO2 - imps);
}

// One table: the auction, then the play of a contract. Answers the problem with
// a supplied card, or "".
std::string run_table(json& o, const std::vector<i16>& calls, const std::vector<CDPAIR>& cards,
                      const CallObserver& observe, const Options& opt) {
  json pictures = json::array();
  CallObserver booked;
  // The hook keeps a reference to the local array. That holds because run_deal clears CALLBOOKED
  // before it returns.
  if (opt.pictures)
    booked = [&pictures] {
      json e;
      e["seat"] = kSeat.substr(size_t(HAND), 1);
      e["call"] = call_text(BID);
      e["after"] = model_json();
      pictures.push_back(std::move(e));
    };
  o = result_json(run_deal(calls, observe, booked));
  PlayResult p;
  if (BIDV > 10)
    p = run_play(cards, opt);
  else if (!cards.empty())
    return "card 1 (\"" + card_text(cards[0]) + "\") comes after the end of the play";
  else
    book_passed_out();
  // On a problem o is left holding only the auction fields, so the caller must drop it and report
  // the text instead.
  if (!p.error.empty()) return p.error;
  add_play(o, p);
  if (opt.pictures) o["pictures"] = std::move(pictures);
  return "";
}

// The board: the first table, and with the match the second, where the computer
// also holds South and every hand is face up. Answers the problem, or "".
std::string run_board(json& o, const std::vector<i16>& calls, const std::vector<CDPAIR>& cards,
                      const CallObserver& observe, const Options& opt) {
  MPLAY = opt.match;
  MPFIRST = true;
  const std::string bad = run_table(o, calls, cards, observe, opt);
  if (!bad.empty() || !opt.match) return bad;
  // The second table's auction overwrites BD, so the first one is copied out before it starts.
  for (i16 r = 1; r <= RONDE; ++r) MBD[r] = BD[r];
  // MPSCO1 and MPSCO2 are running totals, so the board's own result is the change since this
  // point: from 10 and 4 to 10 and 9 gives 0 - 5 = -5 IMPs.
  const i16 us = MPSCO1, them = MPSCO2;
  WHAND[SOUTH] = true;
  HIDEF = false;
  MPFIRST = false;
  json second;
  // The answer can be ignored: the errors of run_table concern supplied cards, and this table gets
  // none. The supplied calls are not repeated here either, so the engine bids it all.
  run_table(second, {}, {}, observe, opt);
  MPFIRST = true;
  WHAND[SOUTH] = false;
  HIDEF = true;
  second.erase("deal");
  second.erase("dealer");
  second.erase("vul");
  o["table2"] = second;
  o["imps"] = (MPSCO1 - us) - (MPSCO2 - them);
  return "";
}

// Totals for the summary: calls and cards made, and the time spent on each;
// engine calls the driver refused (a bid in the record's last round).
long g_calls = 0;
long g_cards = 0;
long g_refused = 0;
double g_auction_secs = 0;
double g_play_secs = 0;

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

std::string card_text(CDPAIR c) {
  // Codes outside the tables print as "?" instead of indexing past them; a negative one would make
  // substr throw.
  if (c.COL < 1 || c.COL > 4 || c.NUM < 1 || c.NUM > 13) return "?";
  return kDenom.substr(size_t(c.COL), 1) + kCard.substr(size_t(c.NUM), 1);
}

bool parse_card(const std::string& text, CDPAIR& c) {
  if (text.size() != 2) return false;
  const auto s = kDenom.find(text[0]);
  const auto v = kCard.find(text[1]);
  // Denomination 5 is no trump, which is valid in a call but not as a card's suit, so "NA" is
  // refused. c is written only on success.
  if (s == std::string::npos || s == 0 || s == 5 || v == std::string::npos || v == 0) return false;
  c = CDPAIR{i16(s), i16(v)};
  return true;
}

PlayResult run_play(const std::vector<CDPAIR>& supplied, const Options& opt) {
  PlayResult r;
  // Every card goes through the user's path, as every call does: the supplied
  // cards first, then the engine's proposal. Singletons wait for their turn so
  // that a supplied card meets the turn it was meant for.
  const HANDFLAG whand = WHAND;
  const bool autosing = AUTOSING;
  WHAND.fill(false);
  AUTOSING = false;
  size_t next = 0;
  // next has already moved past the card when this is called, so it is the card's number counted
  // from 1.
  auto wrong = [&](const CDPAIR& c) {
    r.error = "card " + std::to_string(next) + " (\"" + card_text(c) + "\") is not legal here";
  };
  PLAYUSER.proposal = [&](i16, u8 col, i16 num) {
    r.proposals.push_back({col, num});
    ++g_cards;
    // The last trick plays itself: a supplied card there must be the one left.
    if (SLRONDE == 13 && next < supplied.size() && r.error.empty()) {
      const CDPAIR c = supplied[next++];
      if (!(c == CDPAIR{col, num})) wrong(c);
    }
  };
  PLAYUSER.card = [&](i16& num, u8& col, i16 hand, u8, i16 hintcol, i16 hintnum, bool&, bool& mainflag) {
    // The engine's hint is the default answer. Once the supplied cards run out, each turn simply
    // plays the proposal.
    col = u8(hintcol);
    num = hintnum;
    if (next >= supplied.size()) return;
    const CDPAIR c = supplied[next++];
    if (!LEGALCARD(hand, u8(c.COL), c.NUM)) {
      wrong(c);
      mainflag = true;
      return;
    }
    col = u8(c.COL);
    num = c.NUM;
  };
  PLAYUSER.claim = [&] { return opt.accept_claims; };
  PLAYUSER.trick_key = [] { return static_cast<unsigned char>(' '); };
  const auto t0 = std::chrono::steady_clock::now();
  PLAY();
  g_play_secs += seconds_since(t0);
  // The hooks hold references to r and next, locals of this call, so they must be gone before it
  // returns.
  PLAYUSER = PlayUser{};
  WHAND = whand;
  AUTOSING = autosing;
  if (!r.error.empty()) return r;
  // Cards can be left over after 13 tricks or after an accepted claim. The first one too many is
  // reported: with 53 supplied and 52 played, that is card 53.
  if (next < supplied.size()) {
    ++next;
    r.error = "card " + std::to_string(next) + " (\"" + card_text(supplied[next - 1]) +
              "\") comes after the end of the play";
    return r;
  }
  // SLDONE counts completed tricks, so a claim after 8 of them belongs to trick 9.
  if (SLDONE < 13) r.claim = i16(SLDONE + 1);
  for (i16 t = 1; t <= SLDONE; ++t)
    for (i16 p = 1; p <= 4; ++p) r.play.push_back(CDRONDE[t][p]);
  // After a claim, the cards of the trick it interrupted.
  const size_t partial = r.proposals.size() - size_t(4 * SLDONE);
  // There is one proposal per turn, so the surplus over complete tricks is the size of the broken
  // one: 34 proposals and 8 tricks leave 34 - 32 = 2 cards.
  for (size_t p = 1; SLDONE < 13 && p <= partial; ++p) r.play.push_back(CDRONDE[i16(SLDONE + 1)][i16(p)]);
  return r;
}

std::string call_text(i16 bid) {
  if (bid == 0) return "P";
  if (bid == 1) return "X";
  if (bid == 2) return "XX";
  // The bounds alone are not enough: 16 lies between 11 and 75 but has no denomination 6, so it
  // prints as "?16".
  if (bid >= 11 && bid <= 75 && bid % 10 >= 1 && bid % 10 <= 5)
    return std::to_string(bid / 10) + kDenom.substr(size_t(bid % 10), 1);
  std::string s = "?";  // appended, not prepended: GCC 12's -Wrestrict misfires at -O2
  s += std::to_string(bid);
  return s;
}

bool parse_call(const std::string& text, i16& bid) {
  if (text == "P") return bid = 0, true;
  if (text == "X") return bid = 1, true;
  if (text == "XX") return bid = 2, true;
  if (text.size() != 2 || text[0] < '1' || text[0] > '7') return false;
  const auto d = kDenom.find(text[1]);
  if (d == std::string::npos || d == 0) return false;
  // "4H" becomes 4 * 10 + 3 = 43. Every refusal comes before an assignment, so bid keeps its old
  // value when the answer is false.
  bid = i16((text[0] - '0') * 10 + int(d));
  return true;
}

std::string contract_text() {
  if (BIDV <= 10) return "pass";
  // RDF is tested first so that a redoubled contract reads XX even if DBF is set too.
  return call_text(BIDV) + (RDF ? "XX" : DBF ? "X" : "");
}

std::string deal_text(i16 first) {
  std::string t = kSeat.substr(size_t(first), 1) + ":";
  for (int k = 0; k < 4; ++k) {
    const i16 h = i16((first + k - 1) % 4 + 1);
    if (k > 0) t += ' ';
    for (i16 s = 4; s >= 1; --s) {
      for (i16 c = 1; c <= LG[h][s]; ++c) t += kCard[size_t(CD[h][s][c])];
      // The dot is written for a void as well, which gives each hand the three dots put_deal
      // insists on.
      if (s > 1) t += '.';
    }
  }
  return t;
}

std::string check_calls(const std::vector<i16>& calls) {
  // These follow the last three calls, the highest bid and the passes in a row. bidv starts at 10,
  // just below the lowest bid, 11.
  i16 bidl = 0, bidp = 0, bidr = 0, bidv = 10, pass = 0;
  for (size_t k = 0; k < calls.size(); ++k) {
    const i16 b = calls[k];
    const std::string which = "call " + std::to_string(k + 1) + " (\"" + call_text(b) + "\")";
    // Four passes end an auction without a bid, three end one with a bid: P P P 1C may go on, 1C P
    // P P may not.
    if (pass == 4 || (pass >= 3 && bidv > 10)) return which + " comes after the end of the auction";
    if (!legal_call(b, bidl, bidp, bidr, bidv, i16(k / 4 + 1))) return which + " is not legal here";
    bidl = bidp;
    bidp = bidr;
    bidr = b;
    pass = b == 0 ? i16(pass + 1) : i16(0);
    if (b > bidv) bidv = b;
  }
  return "";
}

json model_json() {
  // The game's tables are indexed from 1, so index 0 is skipped and the JSON arrays start with
  // viewer, player and suit 1.
  auto lengths = [](const MODEL& m) {
    json a = json::array();
    for (i16 v = 1; v <= 4; ++v) {
      json rows = json::array();
      for (i16 p = 1; p <= 4; ++p) {
        json row = json::array();
        for (i16 s = 1; s <= 4; ++s) row.push_back(m[v][p][s]);
        rows.push_back(std::move(row));
      }
      a.push_back(std::move(rows));
    }
    return a;
  };
  // [viewer or player][player or suit], columns 1..4 only.
  auto table = [](const auto& m) {
    json a = json::array();
    for (i16 i = 1; i <= 4; ++i) {
      json row = json::array();
      for (i16 j = 1; j <= 4; ++j) row.push_back(m[i][j]);
      a.push_back(std::move(row));
    }
    return a;
  };
  auto per_player = [](const auto& m) {
    json a = json::array();
    for (i16 p = 1; p <= 4; ++p) a.push_back(m[p]);
    return a;
  };
  json o;
  o["SGLG"] = lengths(SGLG);
  o["GLG"] = lengths(GLG);
  o["MGLG"] = lengths(MGLG);
  o["SGPTS"] = table(SGPTS);
  o["GPTS"] = table(GPTS);
  o["MGPTS"] = table(MGPTS);
  o["GLS"] = table(GLS);
  o["GFIT"] = table(GFIT);
  o["RF"] = per_player(RF);
  o["MF"] = per_player(MF);
  o["STATUS"] = per_player(STATUS);
  o["TRANSF"] = per_player(TRANSF);
  o["STAYF"] = per_player(STAYF);
  o["AZENF"] = per_player(AZENF);
  o["FIT"] = per_player(FIT);
  o["CUETAB"] = table(CUETAB);
  o["STOPS"] = table(STOPS);
  o["AZENC"] = AZENC;
  return o;
}

Result run_deal(const std::vector<i16>& supplied, const CallObserver& observe, const CallObserver& booked) {
  Result r;
  // No pauses between calls: a headless run has nobody to wait for.
  DELAYA = DELAYB = DELAYC = 0;
  PGH = false;
  INITPLAY();
  // Every seat goes through the user's path: the supplied calls first, then the engine's proposal.
  const HANDFLAG whand = WHAND;
  for (i16 h = 1; h <= 4; ++h) WHAND[h] = false;
  size_t next = 0;
  USERCALL = [&](i16& bid, u8& col, bool&, bool&, i16, i16 hintbid, i16) {
    if (observe) observe();
    // The proposal is recorded even when a supplied call replaces it, so proposals[k] and
    // auction[k] describe the same turn.
    r.proposals.push_back(hintbid);
    if (next < supplied.size()) {
      bid = supplied[next++];
      // The colour must agree with the call: 43 gives 3, while a pass or a double gives 0.
      col = bid > 10 ? u8(bid % 10) : u8(0);
    }
  };
  CALLBOOKED = booked;
  const auto t0 = std::chrono::steady_clock::now();
  AUCTION();
  g_auction_secs += seconds_since(t0);
  // Both hooks are cleared before returning, since USERCALL refers to locals of this call.
  USERCALL = nullptr;
  CALLBOOKED = nullptr;
  WHAND = whand;
  if (observe) observe();
  for (i16 k = 0; k < BIDNUM; ++k) r.auction.push_back(BD[i16(k / 4 + 1)][i16(k % 4 + 1)]);
  g_calls += BIDNUM;
  // Supplied calls are left out because they may differ from the proposal. After them each
  // proposal should stand, so a difference means the driver refused it.
  for (size_t k = supplied.size(); k < r.auction.size(); ++k)
    if (r.auction[k] != r.proposals[k]) ++g_refused;
  r.declarer = find_declarer();
  return r;
}

json run_line(const std::string& line, long lineno, const CallObserver& observe, const Options& opt) {
  json in;
  try {
    in = json::parse(line);
  } catch (const json::parse_error& e) {
    return error_line(lineno, std::string("bad JSON: ") + e.what());
  }
  if (!in.is_object()) return error_line(lineno, "bad JSON: not an object");
  if (!in.contains("deal") || !in["deal"].is_string()) return error_line(lineno, "\"deal\" missing or not a text");
  if (!in.contains("dealer") || !in["dealer"].is_string())
    return error_line(lineno, "\"dealer\" missing or not a text");
  const i16 dealer = seat_of(in["dealer"].get<std::string>());
  if (dealer == 0) return error_line(lineno, "unknown seat \"" + in["dealer"].get<std::string>() + "\"");
  i16 kwets = 1;
  if (in.contains("vul")) {
    if (!in["vul"].is_string()) return error_line(lineno, "\"vul\" is not a text");
    kwets = kwets_of(in["vul"].get<std::string>());
    if (kwets == 0) return error_line(lineno, "unknown vulnerability \"" + in["vul"].get<std::string>() + "\"");
  }
  std::uint32_t seed = 0;
  if (in.contains("seed")) {
    const auto& s = in["seed"];
    // The range is checked in 64 bits before narrowing; otherwise 4294967296 would turn into seed
    // 0. Negative numbers and fractions fail the unsigned test.
    if (!s.is_number_unsigned() || s.get<std::uint64_t>() > UINT32_MAX)
      return error_line(lineno, "\"seed\" is not a whole number from 0 to 4294967295");
    seed = s.get<std::uint32_t>();
  }
  bool four = false;
  if (in.contains("four_card_majors")) {
    if (!in["four_card_majors"].is_boolean()) return error_line(lineno, "\"four_card_majors\" is not true or false");
    four = in["four_card_majors"].get<bool>();
  }
  std::vector<i16> calls;
  if (in.contains("calls")) {
    if (!in["calls"].is_array()) return error_line(lineno, "\"calls\" is not a list");
    for (const auto& c : in["calls"]) {
      i16 b = 0;
      if (!c.is_string() || !parse_call(c.get<std::string>(), b))
        return error_line(lineno, "unknown call " + c.dump() + " (write P, X, XX, 1C .. 7N)");
      calls.push_back(b);
    }
  }
  std::vector<CDPAIR> cards;
  if (in.contains("cards")) {
    if (!in["cards"].is_array()) return error_line(lineno, "\"cards\" is not a list");
    for (const auto& c : in["cards"]) {
      CDPAIR card;
      if (!c.is_string() || !parse_card(c.get<std::string>(), card))
        return error_line(lineno, "unknown card " + c.dump() + " (write SA, HT, C2 ..)");
      cards.push_back(card);
    }
  }
  // The options and lists above are checked before any game state is touched. The reset comes
  // before the deal and settings are stored, so nothing carries over from the previous line.
  RESETVARS();
  const std::string bad = put_deal(in["deal"].get<std::string>());
  if (!bad.empty()) return error_line(lineno, bad);
  const std::string illegal = check_calls(calls);
  if (!illegal.empty()) return error_line(lineno, illegal);
  OHAND = dealer;
  KWETS = kwets;
  VIERHOOG = four;
  // Seeding for each line makes its result independent of how many random numbers earlier lines
  // used.
  plat_seed(seed);
  json o;
  const std::string wrong = run_board(o, calls, cards, observe, opt);
  if (!wrong.empty()) return error_line(lineno, wrong);
  return o;
}

json run_shuffled(const CallObserver& observe, const Options& opt) {
  MENU_SHUFFLE(true);
  json o;
  // The board number is read before MAIN_NEXTDEAL moves on. Keys keep their insertion order, so
  // copying r into o puts "board" first.
  o["board"] = SPELNR;
  json r;
  run_board(r, {}, {}, observe, opt);
  for (const auto& [k, v] : r.items()) o[k] = v;
  MAIN_NEXTDEAL();
  return o;
}

int main_entry(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err) {
  // -1 means deals come from the input; --deals 0 is a valid request that runs none.
  long deals = -1;
  std::uint32_t seed = 0;
  Options opt;
  for (size_t k = 0; k < args.size(); ++k) {
    const std::string& a = args[k];
    auto number = [&](long long hi, long long& v) {
      if (k + 1 >= args.size()) return false;
      const std::string& t = args[++k];
      // Ten digits at most keeps std::stoll from overflowing; the limit hi is applied to the
      // parsed value.
      if (t.empty() || t.size() > 10 || t.find_first_not_of("0123456789") != std::string::npos) return false;
      v = std::stoll(t);
      return v <= hi;
    };
    long long v = 0;
    if (a == "--match") {
      opt.match = true;
    } else if (a == "--pictures") {
      opt.pictures = true;
    } else if (a == "--claims" && k + 1 < args.size() && (args[k + 1] == "accept" || args[k + 1] == "refuse")) {
      opt.accept_claims = args[++k] == "accept";
    } else if (a == "--deals" && number(1000000000, v)) {
      deals = long(v);
    } else if (a == "--seed" && number(UINT32_MAX, v)) {
      seed = std::uint32_t(v);
    } else {
      err << "usage: zelvora-autoplay [--deals N [--seed S]] [--match] [--claims accept|refuse] [--pictures] "
             "< deals.jsonl\n";
      return 2;
    }
  }
  g_calls = 0;
  g_cards = 0;
  g_refused = 0;
  // This counter is not reset here, so its starting value is kept and subtracted in the summary.
  const long changed = DOEBOD_CHANGED;
  g_auction_secs = g_play_secs = 0;
  long done = 0, errors = 0;
  const auto start = std::chrono::steady_clock::now();
  if (deals >= 0) {
    RESETVARS();
    // The generator is seeded once for the whole run, so a shuffled deal depends on the seed and
    // on the deals before it.
    plat_seed(seed);
    for (long n = 0; n < deals; ++n, ++done) out << run_shuffled({}, opt).dump() << '\n';
  } else {
    std::string line;
    for (long lineno = 1; std::getline(in, line); ++lineno) {
      // Blank lines give no output but still raise lineno, so error messages match the input's own
      // line numbers.
      if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
      const json o = run_line(line, lineno, {}, opt);
      if (o.contains("error"))
        ++errors;
      else
        ++done;
      out << o.dump() << '\n';
    }
  }
  out.flush();
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  err << std::fixed << std::setprecision(3) << "deals: " << done << ", errors: " << errors << ", seconds: " << secs
      << ", deals per second: " << std::setprecision(1) << (secs > 0 ? double(done) / secs : 0.0)
      << ", microseconds per call: " << (g_calls > 0 ? g_auction_secs * 1e6 / double(g_calls) : 0.0)
      << ", microseconds per card: " << (g_cards > 0 ? g_play_secs * 1e6 / double(g_cards) : 0.0)
      << ", calls the legality check changed: " << DOEBOD_CHANGED - changed << ", calls the driver refused: " << g_refused
      << '\n';
  // Bad lines don't change the exit status; they show in the error count and as "error" objects in
  // the output.
  return 0;
}

}  // namespace autoplay
