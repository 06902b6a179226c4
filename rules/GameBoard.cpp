#include "rules/GameBoard.h"

#include "persist/GameInProgress.h"
#include "platform/Clock.h"
#include "rules/Move.h"

namespace {

GameBoard* gBoard = nullptr;

}  // namespace

GameBoard::GameBoard() : shoe(new PokerShoe(1)), frameTime(GetTickCount()) {}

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
