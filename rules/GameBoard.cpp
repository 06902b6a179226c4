#include "rules/GameBoard.h"

#include "rules/GameInProgress.h"
#include "rules/Move.h"

namespace {

GameBoard* gBoard = nullptr;

}  // namespace

GameBoard::GameBoard() : shoe(new PokerShoe(1)) {}

GameBoard::~GameBoard() {
    destroyHistory();
    delete shoe;
}

void createGameBoard() {
    if (gBoard == nullptr) {
        gBoard = new GameBoard();
    }
}

void destroyGameBoard() {
    delete gBoard;
    gBoard = nullptr;
}

GameBoard& gameBoard() {
    createGameBoard();
    return *gBoard;
}
