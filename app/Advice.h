#pragma once

#include <memory>

class GameBoard;

// What the player asks from the desktop's keys: whether the game can still be won (F1), and a
// hint (F2). The desktop's programs answer with the solver; where its library is not built
// (the page) there is no advice and the keys do nothing.
class Advice {
public:
    virtual ~Advice() = default;

    // The answer in a box: "This game can still be won." and how many moves it takes,
    // "No way to win from here." or "No answer found in time.".
    virtual void askWhetherWinnable(GameBoard& game) = 0;

    // Selects the card the next move of a winning line moves; asked again while that card is
    // selected, makes the move.
    virtual void askForHint(GameBoard& game) = 0;

    // Each frame: cancels a search the board has moved on from, takes its answer, and gives
    // what was asked once the board is in view.
    virtual void lookForAnswer(GameBoard& game, bool boardInView) = 0;

    // Whether an answer is on its way: the frame loop then looks every frame.
    virtual bool searching() const = 0;
};

// The program's advice, or null without one; the program links the one it has.
std::unique_ptr<Advice> makeAdvice();
