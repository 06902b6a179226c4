#pragma once

#include <cstdint>

#include "foundation/Point.h"

class Card;

// Frames of a single move's flight for the animation speed; 0 means no flights.
int32_t animationFrames();

// Flies the card from one point to the other over the board already drawn in the back buffer:
// the frame loop plays the flight once the action is done, and the back buffer is left with the
// card where it lands. The caller has taken the card off its pile and places it after.
void animateCardMove(Card* card, Point from, Point to, int32_t frames);

// Lets the flights' sprite go; the next flight makes it again.
void releaseCardSprite();
