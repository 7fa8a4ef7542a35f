// The card-play driver: the play of one deal after an auction that ended in a
// contract, and the inference from the cards played.
#pragma once
#include <functional>

#include "game/types.h"

// Plays the deal, scores it (and books a teams match) and restores the deal.
// Returns with MAINFLAG set when the deal was abandoned.
void PLAY();

// Tricks completed when the play ended: 13, or the tricks before a claim.
extern i16 SLDONE;

// Where the user's part of the play comes from. Left empty, the screen asks the
// user; the autoplay tool and the tests fill it to play through the same driver.
struct PlayUser {
  // The user's card for hand (as LEESCD): a legal card, or gonow or mainflag set.
  std::function<void(i16& num, u8& col, i16 hand, u8 colask, i16 hintcol, i16 hintnum, bool& gonow,
                     bool& mainflag)>
      card;
  // The answer to the claim question (true: the claim is made or accepted).
  std::function<bool()> claim;
  // The key pressed at the prompt after a trick.
  std::function<unsigned char()> trick_key;
  // Told the engine's card at every turn, before anyone plays it.
  std::function<void(i16 hand, u8 col, i16 num)> proposal;
};
extern PlayUser PLAYUSER;

// Hand h may play (col, num) to the trick now: it holds the card and follows
// the suit led (COLASK) when it can.
bool LEGALCARD(i16 h, u8 col, i16 num);
// A legal card of h: the lowest card of the suit led, or the lowest card of
// h's longest suit when h is void in it or on lead.
void SAFECARD(i16 h, u8& col, i16& num);

// Start and end of the play.
void PLAY_INITSPEL();
void PLAY_LEADUM(i16& leader, i16& dum);
void PLAY_PLAYEND();
void PLAY_ENDSPEL();
