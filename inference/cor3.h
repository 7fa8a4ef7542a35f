// Inference from the cards played: called by the card-play driver for the cards
// as they go to the table, with HAND and HAP set to the player and its partner.
#pragma once
#include "game/types.h"

// Dummy is faced: its hand becomes exact in every picture.
void PLAY_CORDUM(i16 dum);
// Length read from the spot card of a lead at no trump.
void PLAY_CORSASTARTLG(i16 viewer, i16 leader, u8 suit, i16 card);
// The card leaves the deal and every picture; a player who shows out is void.
void PLAY_COR3LG(i16 h, u8 suit, i16 card);
// An honour played comes off the player's points.
void PLAY_COR3PTN(i16 h, u8 suit, i16 card);
// A defender who discards instead of ruffing is void in trumps.
void PLAY_COR3NONTRUMP(i16 h);
