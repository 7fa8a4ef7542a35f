// zelvora-autoplay: runs deals through the program's own drivers, headless and without pauses.
// The logic lives here so that the tests run the very same code path.
#pragma once
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/types.h"

namespace autoplay {

using json = nlohmann::ordered_json;

// How the user's part of the play is answered.
struct Options {
  bool match = false;          // play each deal at two tables and book the IMPs
  bool accept_claims = true;   // the answer to every claim question
  bool pictures = false;       // every table gains "pictures": the hand model after each call
};

// Called before every call of the auction (the previous call booked and interpreted) and
// once more after the last call.
using CallObserver = std::function<void()>;

struct Result {
  std::vector<i16> auction;    // every call made, from the dealer
  std::vector<i16> proposals;  // the engine's call at every turn
  i16 declarer = 0;            // 0 when the deal is passed out
};

// "P", "X", "XX", "1C" .. "7N"; parse_call answers false for anything else.
std::string call_text(i16 bid);
bool parse_call(const std::string& text, i16& bid);
// "4S", "3NX", "2HXX" or "pass", from BIDV, DBF and RDF.
std::string contract_text();
// The deal in LG/CD as "N:S.H.D.C ..." from seat first, clockwise.
std::string deal_text(i16 first);


// Runs the auction of the deal in LG/CD (OHAND, KWETS and the generator set): INITPLAY, then
// the auction driver; the first calls are the supplied ones, the engine chooses the rest.
// The supplied calls must be legal (check_calls). booked is called after every call, once it
// is read into the pictures and booked, before the engine chooses the next one.
Result run_deal(const std::vector<i16>& supplied, const CallObserver& observe = {}, const CallObserver& booked = {});

// The hand model as it stands: every viewer's picture, the auction flags and roles
// (viewers and players N, E, S, W; suits C, D, H, S).
json model_json();
// The first problem with a list of supplied calls, or "" when every one may be made.
std::string check_calls(const std::vector<i16>& calls);

// "SA", "HT", "C2"; parse_card answers false for anything else.
std::string card_text(CDPAIR c);
bool parse_card(const std::string& text, CDPAIR& c);

// The play of the contract just bid, through the card-play driver: the supplied
// cards first, as the user's cards, then the engine's.
struct PlayResult {
  std::vector<CDPAIR> play;       // every card played, in order
  std::vector<CDPAIR> proposals;  // the engine's card at every turn
  i16 claim = 0;                  // the trick at which a claim was accepted, 0 for none
  std::string error;              // a supplied card that may not be played
};
PlayResult run_play(const std::vector<CDPAIR>& supplied, const Options& opt);

// One input line: the output object, or {"line": n, "error": "..."}.
json run_line(const std::string& line, long lineno, const CallObserver& observe = {}, const Options& opt = {});
// --deals mode, one deal: shuffled, run, then advanced to the next deal.
json run_shuffled(const CallObserver& observe = {}, const Options& opt = {});

// The whole tool; answers the exit status.
int main_entry(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace autoplay
