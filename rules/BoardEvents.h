#pragma once

#include <cstdint>

#include "foundation/Point.h"
#include "rules/BoardSound.h"

class Card;

// What the rules cause on the board above them: a card flies, the deal starts, a message is
// shown, the current picture is drawn, the window's messages are looked at during the win, and
// the card-fronts sheet is loaded for the first card. What they cause beyond the board is SessionEvents'. The board
// view implements it for the screen and the tests' recording view for themselves; with none
// handed down (the command-line player) nothing is drawn, flown or shown.
class BoardEvents {
public:
    // A view handed down is taken back as it ends.
    virtual ~BoardEvents();

    // Frames of a single move's flight for the animation speed; 0 means no flights.
    virtual int32_t animationFrames() = 0;

    // The current application state drawn into the back buffer, as a frame would draw it.
    virtual void redrawBoard() = 0;

    // Flies the card over the picture already in the back buffer, leaving it where it lands; the
    // screen plays the flight once the action is done. The caller has taken the card off its pile
    // and places it after.
    virtual void flyCard(Card* card, Point from, Point to, int32_t frames) = 0;

    // The deal animation of a new game starts from its first card.
    virtual void startDealAnimation() = 0;

    // The game's message box over the current picture, shown once what was asked before it is.
    virtual void showMessage(const char* text, const char* title, BoardSound sound, int32_t timeOutMilliseconds) = 0;

    // The window's messages are taken at this point of what the action shows.
    virtual void pumpMessages() = 0;

    // The first card ever made asks for the card-fronts sheet.
    virtual void loadCardFronts() = 0;
};

// The program hands its view down before it makes the first card; null takes it away.
void setBoardEvents(BoardEvents* events);

// The view handed down, or one that does nothing when there is none.
BoardEvents& boardEvents();
