#pragma once

#include <cstdint>

class GameBoard;

// A change of the board during play. It checks its own rule when executed and can put the
// cards back.
class Move {
public:
    Move(GameBoard& board, int32_t source, int32_t destination)
        : board(board), source(source), destination(destination) {}
    virtual ~Move() = default;

    // True when the move was legal and carried out; otherwise nothing has changed.
    virtual bool execute() { return false; }

    // Puts the cards back, without a flight.
    virtual bool undo() { return false; }

    GameBoard& board;
    int32_t source;
    int32_t destination;
};

class ColumnToFreecellMove : public Move {
public:
    using Move::Move;
    bool execute() override;
    bool undo() override;
};

class ColumnToHomecellMove : public Move {
public:
    using Move::Move;
    bool execute() override;
    bool undo() override;
};

class FreecellToColumnMove : public Move {
public:
    using Move::Move;
    bool execute() override;
    bool undo() override;
};

class FreecellToHomecellMove : public Move {
public:
    using Move::Move;
    bool execute() override;
    bool undo() override;
};

// Carries a run of cards as single steps through the free cells and empty columns.
class ColumnToColumnMove : public Move {
public:
    using Move::Move;
    bool execute() override;
    bool undo() override;

    int32_t count = 1;

private:
    void carryRun();
};

// The move a tap from the source pile to the target pile makes (pile codes as on the board),
// or null when there is none.
Move* createMove(GameBoard& board, int32_t sourceKind, int32_t sourceIndex, int32_t targetKind,
                 int32_t targetIndex);
