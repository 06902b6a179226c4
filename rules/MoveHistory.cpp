#include "rules/GameInProgress.h"
#include "rules/GameBoard.h"
#include "rules/Move.h"
#include "rules/SessionEvents.h"

namespace {

// The restart was undone last: Redo makes it again.
bool redoRestarts(const GameBoard& game) {
    return game.restartSide != nullptr && !game.restartSide->before;
}

}  // namespace

void GameBoard::destroyHistory() {
    for (int32_t k = 0; k < storedMoves && k < moveHistory.iCapacity; ++k) {
        delete moveHistory.iData[k];
        moveHistory.iData[k] = nullptr;
    }
    moveHistory.setSize(0);
    currentMove = -1;
    storedMoves = 0;
}

// The new move follows the current one; whatever was undone after it can no longer be redone.
void GameBoard::recordMove(Move* move) {
    // A restart undone is no longer made again by Redo.
    if (redoRestarts(*this)) {
        restartSide.reset();
    }
    ++currentMove;
    for (int32_t k = currentMove; k < storedMoves && k < moveHistory.iCapacity; ++k) {
        delete moveHistory.iData[k];
        moveHistory.iData[k] = nullptr;
    }
    if (currentMove >= storedMoves) {
        storedMoves = currentMove + 1;
    }
    moveHistory[currentMove] = move;
    moveHistory.setSize(currentMove + 1);
}

// Autoplay's cards are moves made inside the one that started them; only the outermost, once its
// autoplay and the win check are done, ends the action and writes the game in progress. A win
// writes its own (see checkWin).
bool GameBoard::executeMove(Move* move) {
    ++movesUnderway_;
    bool carried = carryOutMove(move);
    --movesUnderway_;
    if (carried && movesUnderway_ == 0 && sessionEvents().record().state != AppState::won) {
        storeHistory();
    }
    return carried;
}

bool GameBoard::carryOutMove(Move* move) {
    if (move == nullptr) {
        return false;
    }
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    bool carried = settings.state == AppState::playing && move->execute();
    carryWithoutFlight = false;
    if (carried) {
        settings.noMoveYet = 0;
        settings.showUndoHint = 0;
        session.playSound(BoardSound::card);
        recordMove(move);
        if (settings.autoplayEnabled != 0) {
            autoplay();
        }
        checkWin();
        return true;
    }
    // The capacity refusal has already sounded and shown its message.
    if (settings.errorShown != 0) {
        settings.errorShown = 0;
    } else {
        session.playSound(BoardSound::error);
    }
    delete move;
    return false;
}

void GameBoard::takeBackMove() {
    moveHistory[currentMove]->undo();
    --currentMove;
}

// At the restarted deal, Undo takes the restart back.
void GameBoard::undoMove() {
    if (currentMove < 0) {
        undoRestart();
        return;
    }
    if (redoRestarts(*this)) {
        restartSide.reset();
    }
    takeBackMove();
    storeHistory();
}

// Redo flies the cards again but plays no sound, runs no autoplay and looks for no win.
// Just after a restart is undone, Redo restarts again.
void GameBoard::redoMove() {
    if (redoRestarts(*this)) {
        redoRestart();
        return;
    }
    if (currentMove >= moveHistory.iSize - 1) {
        return;
    }
    ++currentMove;
    moveHistory[currentMove]->execute();
    storeHistory();
}
