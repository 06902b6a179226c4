#include "rules/GameBoard.h"

namespace {

GameBoard* gBoard = nullptr;

}  // namespace

// The piles, the deal and the move history are not built yet: these change nothing.
void GameBoard::newGame(bool) {}

void GameBoard::startNewGame() {}

void GameBoard::undoMove() {}

void GameBoard::redoMove() {}

void createGameBoard() {
    if (gBoard == nullptr) {
        gBoard = new GameBoard();
    }
}

GameBoard& gameBoard() {
    createGameBoard();
    return *gBoard;
}
