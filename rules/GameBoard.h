#pragma once

#include <cstdint>
#include <memory>

#include "foundation/GArray.h"
#include "foundation/GVector.h"
#include "rules/Card.h"
#include "rules/PokerShoe.h"

class Move;
struct GameInProgress;
struct GameRecord;
struct RestartSide;

// Pile codes: a target of kind 0 is a cell (0 to 3 a freecell, 4 to 7 homecell 0 to 3), of
// kind 1 a column (0 to 7); a source of kind -1 is nothing, 0 a freecell, 1 a column.
constexpr int32_t kNoPile = -1;
constexpr int32_t kCellPile = 0;
constexpr int32_t kColumnPile = 1;
constexpr int32_t kFreecells = 4;
constexpr int32_t kHomecells = 4;
constexpr int32_t kColumns = 8;
constexpr int32_t kFirstHomecellTarget = 4;

// The single game object: the piles, the shoe and the move history.
class GameBoard {
public:
    GameBoard();
    GameBoard(const GameBoard&) = delete;
    GameBoard& operator=(const GameBoard&) = delete;
    ~GameBoard();

    // Empties every pile and the history, and prunes the game lists.
    void clearBoard();

    // Clears the board, decides the game number, shuffles and deals; ends in state 3.
    void newGame(bool keepNumber);

    // The Game menu's New, also started by a tap on the board once the game is won. What it
    // counts is saved at once.
    void startNewGame();

    // The Game menu's Restart: the same game from the start, saved at once.
    void restartGame();

    // The Game menu's Exit: saves and ends the program.
    [[noreturn]] void exitGame();

    // A tap on a pile (kind and index as for a target; kind -1 for no pile) while playing.
    void tapPile(int32_t kind, int32_t index);

    // Set while a tap makes the move of cards the player dropped on its destination: that one
    // move flies none of its cards, and what follows it (autoplay) flies as ever.
    bool carryWithoutFlight = false;

    // Set while the moves of a stored game are made again: nothing flies, sounds or is shown.
    bool replayingStoredGame = false;

    // Set while the solver plays the game out for the player: a win it makes is counted as a
    // game given up, and its message says so.
    bool playedBySolver = false;

    // Runs the move and, when it was carried out, records it, sends safe cards home and looks
    // for the win. Takes the move: it is stored in the history or destroyed.
    bool executeMove(Move* move);

    void undoMove();
    void redoMove();

    // Sends every safe card home, one recorded move at a time.
    void autoplay();

    // In state 4 with all 52 cards home: the win, its statistics and its message.
    void checkWin();

    // The same game on the other side of a restart, while Undo (at the restarted deal) or Redo
    // (just after that undo) can cross it; the game whose cards are dealt, to tell a restart
    // from the deal of another number.
    std::unique_ptr<RestartSide> restartSide;
    int32_t dealtGame = -1;

    int32_t topRowY = 57;
    GVector<Move*> moveHistory{500};
    int32_t currentMove = -1;
    int32_t storedMoves = 0;
    PokerShoe* shoe = nullptr;
    GArray<Card*> freecells{kFreecells};
    GArray<GVector<Card*>> homecells{kHomecells};
    GArray<GVector<Card*>> columns{kColumns};
    int32_t targetKind = kColumnPile;
    int32_t targetIndex = 0;
    int32_t sourceKind = kNoPile;
    int32_t sourceIndex = 0;
    int32_t wonListLimit = 500;
    int32_t lostListLimit = 500;
    uint32_t startTime = 0;  // when start-up finished: the splash counts from it
    int32_t dealCounter = 0;  // the cards of the current deal shown so far (0 to 52)
    char messageBuffer[200] = {};

private:
    void destroyHistory();
    void resetPileCodes();
    // Shuffles by the current game number and deals into the empty columns.
    void dealCards();
    void recordMove(Move* move);
    bool carryOutMove(Move* move);
    void takeBackMove();

    // The history written as the game in progress, once at the end of each action that changed
    // it (a move with its autoplay, an undo, a redo, a deal); a won game, or one dealt afresh,
    // leaves the file empty.
    void storeHistory();
    // How many moves are being made at once: autoplay's are made inside the one before them.
    int32_t movesUnderway_ = 0;

    // At the first deal of a run: the moves the previous run left made again by the rules,
    // without flights, sounds or messages, the undone ones undone, and play begins where it
    // was left. A file the rules cannot follow is kept aside and the fresh deal stays.
    void resumeStoredGame();
    bool followStoredGame(const GameInProgress& stored);
    bool replayStoredMoves(const GameInProgress& stored);
    void takeBackStoredMoves();
    void dealAgainAs(int32_t gameNumber);
    void countStoredWin(const GameInProgress& stored);

    bool sendHomeFrom(int32_t kind, int32_t index);

    // A restart keeps the game as it stood, so it can be undone; Redo then restarts again, the
    // moves made after the restart still redoable. Neither counts anything.
    std::unique_ptr<RestartSide> sideBeforeRestart();
    void undoRestart();
    void redoRestart();
};

// Start-up makes the one board the game plays on and hands it down here; the board takes
// itself back when it ends. Asking before that is the fatal "not started" report.
void handDownGameBoard(GameBoard* board);
GameBoard& gameBoard();
GameBoard* gameBoardIfMade();

// The current game won: it goes on the won list, and it was played, won and lengthens the
// streak. The caller saves it.
void countTheWin(GameRecord& settings);

// The current game, given up after a move, counts as lost: it goes on the lost list unless it
// is listed already, it was played, and the streak ends. The caller saves it.
void countGameGivenUp(GameRecord& settings);
