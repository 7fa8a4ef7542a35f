// INITPLAY: values a new deal and starts every player's picture of the hidden hands.
#pragma once

void INITPLAY();
