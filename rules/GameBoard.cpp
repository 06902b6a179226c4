/*
 * Sets up and tears down the board, and keeps the handed-down pointer through which other code
 * reaches it.
 */
#include "rules/GameBoard.h"

#include "foundation/ErrorBox.h"
#include "foundation/HandedDown.h"
#include "rules/GameInProgress.h"
#include "rules/Move.h"

namespace {

HandedDown<GameBoard> gBoard;

}  // namespace

GameBoard::GameBoard() : shoe(new PokerShoe(1)) {}

GameBoard::~GameBoard() {
    destroyHistory();
    delete shoe;
    gBoard.takeBack(this);
}

void handDownGameBoard(GameBoard* board) {
    gBoard.handDown(board);
}

// Null until a board is handed down, where gameBoard() reports a fatal error instead.
GameBoard* gameBoardIfMade() {
    return gBoard.get();
}

GameBoard& gameBoard() {
    if (gBoard.get() == nullptr) {
        FatalErrorBox("in GameBoard: \nThe game has not been started.");
    }
    return *gBoard.get();
}
