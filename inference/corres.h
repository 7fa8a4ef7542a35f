// What the response files of the inference share: one viewer's statements about
// the responder, and the rules for the responses from 2NT up.
#pragma once
#include "game/types.h"

// No information in a place of a statement.
inline constexpr int NI = -1;

// Statements by viewer v about the responder p.
struct RESPSAY {
  i16 v, p;
  // Lengths of suit t, points and losers.
  void guess(int t, int minL, int gL, int maxL, real minP, real gP, real maxP, real los) const;
  void len(int t, int minL, int gL, int maxL) const;
  void pts(real minP, real gP, real maxP, real los) const;
  void majors(int minL, int gL, int maxL) const;
  void minors(int minL, int gL, int maxL) const;
  // The opener's least length in suit t, as v sees it.
  int pm(int t) const;
};

// RF of the opener; MF of both partners.
void CORRES_FORCE();
void CORRES_GAMEFORCE(i16 p);

bool CORRES_IS_SUIT(int s);

// The responses 2NT and higher, for one viewer.
void CORRES_HIGH(const RESPSAY& say, i16 B);
