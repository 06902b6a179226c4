#pragma once

#include <functional>
#include <memory>

class GameBoard;
class SearchService;

// What the player asks from the desktop's keys: whether the game can still be won (F1), a
// hint (F2), the rest played out (F5) and the way back to a position that can be won (F6). The
// solver answers, searching where the program's search service does; a program that hands none
// has no advice, and the keys do nothing.
class Advice {
public:
    virtual ~Advice() = default;

    // The answer in a box: "This game can still be won." and how many moves it takes,
    // "No way to win from here." or "No answer found in time.".
    virtual void askWhetherWinnable(GameBoard& game) = 0;

    // Selects the card the next move of a winning line moves; asked again while that card is
    // selected, makes the move.
    virtual void askForHint(GameBoard& game) = 0;

    // Plays the rest of the game on a winning line, a move at a time as the player's taps
    // would; where no win is found, says so as the question does.
    virtual void playItOut(GameBoard& game) = 0;

    // Stops the game being played out, or a play-out waiting for its line; false when there is
    // none. The input that stops it does nothing else.
    virtual bool stopPlayingOut(GameBoard& game) = 0;

    // Takes back, in one step, the moves since the latest position on the game's way from the
    // deal from which a win is found, and says how many; the moves stay redoable.
    virtual void backToWinnable(GameBoard& game) = 0;

    // Each frame: cancels a search the board has moved on from, takes its answer, and gives
    // what was asked once the board is in view.
    virtual void lookForAnswer(GameBoard& game, bool boardInView) = 0;

    // Whether an answer is on its way, or the game is being played out or taken back: the
    // frame loop then looks every frame.
    virtual bool searching() const = 0;
};

// What the advice tells the frame loop and asks of it: the board changed without input (a hint's
// halo, a play-out's tap, the way back), so the kept picture is drawn again; and whether the game
// is put away, when a play-out waits. Either may be left empty.
struct AdviceLoop {
    std::function<void()> boardChangedWithoutInput;
    std::function<bool()> suspended;
};

// The solver's advice over the search service, which it keeps.
std::unique_ptr<Advice> makeAdvice(std::unique_ptr<SearchService> search, AdviceLoop loop = {});
