#include <cstdlib>

#include "rules/GameInProgress.h"
#include "rules/GameLists.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/SessionEvents.h"

namespace {

// A game abandoned in play counts no further towards the streak.
void markStartedAfresh(GameRecord& settings) {
    if (settings.state == AppState::playing) {
        settings.currentStreak = 0;
    }
    settings.noMoveYet = 1;
    settings.errorShown = 0;
}

// After the 500th distinct win both lists start again; a lost list over its limit loses its
// oldest entry.
void pruneGameLists(GameRecord& settings, int32_t wonLimit, int32_t lostLimit) {
    if (settings.wonList.iSize == wonLimit) {
        settings.wonList.setSize(0);
        settings.lostList.setSize(0);
    }
    if (settings.lostList.iSize > lostLimit) {
        evictOldestLost(settings);
    }
}

}  // namespace

void GameBoard::resetPileCodes() {
    targetKind = kColumnPile;
    targetIndex = 0;
    sourceKind = kNoPile;
    sourceIndex = 0;
}

void GameBoard::clearBoard() {
    destroyHistory();
    for (int32_t f = 0; f < kFreecells; ++f) {
        freecells[f] = nullptr;
    }
    for (int32_t h = 0; h < kHomecells; ++h) {
        homecells[h].setSize(0);
    }
    for (int32_t c = 0; c < kColumns; ++c) {
        columns[c].setSize(0);
    }
    resetPileCodes();
    pruneGameLists(sessionEvents().record(), wonListLimit, lostListLimit);
}

// Card k of the shoe shuffled by the game number lies in column k mod 8.
void GameBoard::dealCards() {
    dealtGame = sessionEvents().record().gameNumber;
    shoe->shuffle(static_cast<uint32_t>(dealtGame));
    for (int32_t c = 0; shoe->nextIndex < shoe->cards.iSize; c = (c + 1) % kColumns) {
        GVector<Card*>& column = columns[c];
        column[column.iSize] = shoe->dealCard(1, 0);
    }
}

// State 2 is entered only from the splash with the number the previous run saved, so it keeps
// that number. The deal it asks for makes the game in progress that run left again on it; a
// restart asked for meanwhile deals from the start.
void GameBoard::newGame(bool keepNumber) {
    std::unique_ptr<RestartSide> before = keepNumber ? sideBeforeRestart() : nullptr;
    clearBoard();
    GameRecord& settings = sessionEvents().record();
    bool firstDeal = settings.state == AppState::dealRequested;
    if (!keepNumber && !firstDeal) {
        settings.gameNumber = sessionEvents().randomGameNumber();
    }
    settings.state = AppState::dealing;
    dealCards();
    restartSide = std::move(before);
    if (firstDeal && !keepNumber) {
        resumeStoredGame();
    }
    // A resumed game is played on at once: no step of the deal shows.
    if (settings.state == AppState::dealing) {
        boardEvents().startDealAnimation();
    }
    storeHistory();
}

void countGameGivenUp(GameRecord& settings) {
    addLostGame(settings, settings.gameNumber);
    ++settings.gamesPlayed;
    settings.currentStreak = 0;
}

// A game with a move that is neither won nor finished counts as lost.
void GameBoard::startNewGame() {
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    if (settings.state != AppState::won && settings.noMoveYet == 0) {
        countGameGivenUp(settings);
    }
    session.playSound(BoardSound::click);
    markStartedAfresh(settings);
    clearBoard();
    newGame(false);
    session.saveStatistics();
}

void GameBoard::restartGame() {
    SessionEvents& session = sessionEvents();
    // Kept before the board is cleared, for the deal to take up.
    restartSide = sideBeforeRestart();
    session.playSound(BoardSound::click);
    markStartedAfresh(session.record());
    clearBoard();
    newGame(true);
    session.saveStatistics();
}

// After a win the next run deals a new game; otherwise it deals this one again.
void GameBoard::exitGame() {
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    session.playSound(BoardSound::click);
    if (settings.state == AppState::won) {
        settings.gameNumber = sessionEvents().randomGameNumber();
    }
    session.saveStatistics();
    session.exitProgram();
    std::abort();  // the session's exit does not return
}
