// The auction driver: one auction at the current table, from the dealer to its end.
#pragma once
#include <functional>
#include <vector>

#include "game/types.h"

// Runs the auction. It ends complete (BIDV, COLV, HANDV, BD rows 1..RONDE, DBF/RDF), or with
// BID = -1 (the leave button) or with MAINFLAG set (the deal is abandoned).
void AUCTION();

// The auction's start at the current table: no call yet, stage 1, the bidding box reset.
void AUCTION_RESET();

// Test and tool seam: starts the auction and makes the given calls from the dealer on, each
// as the driver makes it (the engine's proposal computed first, as in play; then the given
// call checked, shown, read into every picture and booked); then sets up the next caller
// and stops, so DOEBOD can be asked for its call. False when a call is not legal or the
// auction ends before the last one.
bool AUCTION_SCRIPTED(const std::vector<i16>& calls);

// The first steps of one call: the caller, its partner and opponents, the round, and
// the last calls shifted on by one.
void AUCTION_SETTURN();

// The reader of the user's call, with LEESBD's arguments. Empty: the bidding box (LEESBD).
// A headless driver sets its own, so it runs this same driver.
using UserCallReader = std::function<void(i16& bid, u8& col, bool& frst, bool& mainflag, i16 contract,
                                          i16 hintbid, i16 hintcol)>;
extern UserCallReader USERCALL;

// Tool seam: called after every call has been read into the pictures and booked, before the
// next caller is set up and the engine chooses again (so the pictures are exactly those the
// call left). Empty: nothing is called.
extern std::function<void()> CALLBOOKED;

// BIDSTAT after a call made at stage bidstat.
i16 NEXTBIDSTAT(i16 bidstat, i16 bid);

// Whether bid may be made after the caller's left-hand opponent, partner and right-hand
// opponent last called bidl, bidp, bidr, with bidv the highest bid, in round ronde. The record
// holds twelve rounds, so in the twelfth only a pass is allowed and every auction ends inside it.
bool legal_call(i16 bid, i16 bidl, i16 bidp, i16 bidr, i16 bidv, i16 ronde);
