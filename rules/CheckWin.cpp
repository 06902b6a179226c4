#include <cstdio>

#include "rules/GameLists.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"
#include "rules/MoveRules.h"
#include "rules/SessionEvents.h"

void countTheWin(GameRecord& settings) {
    addWonGame(settings);
    ++settings.currentStreak;
    if (settings.currentStreak > settings.longestStreak) {
        settings.longestStreak = settings.currentStreak;
    }
    ++settings.gamesPlayed;
    ++settings.gamesWon;
}

void GameBoard::checkWin() {
    SessionEvents& session = sessionEvents();
    GameRecord& settings = session.record();
    if (settings.state != AppState::playing || !allCardsHome(*this)) {
        return;
    }
    // The move that won ends here: its history, every card home with the count of games played
    // before the win, is written before the win is counted.
    storeHistory();
    settings.state = AppState::won;
    BoardEvents& events = boardEvents();
    events.redrawBoard();
    events.pumpMessages();
    if (playedBySolver) {
        countGameGivenUp(settings);
    } else {
        countTheWin(settings);
    }
    // A win reaches storage at once: nothing that happens later, not even a power cut, loses it.
    session.saveStatistics();
    // Only then is the game in progress let go. Until then it holds every card home and the
    // count of games played before the win, so a start after a kill anywhere in between counts
    // the win if the count did not reach storage, and never twice.
    storeHistory();
    if (playedBySolver) {
        events.showMessage("Played out by the solver: not counted as won.", "Game Over", BoardSound::gameOver, 2000);
    } else if (settings.wonList.iSize == wonListLimit) {
        std::snprintf(messageBuffer, sizeof messageBuffer, "Congratulations.  You won %d unique games!!",
                      wonListLimit);
        events.showMessage(messageBuffer, "Game Over", BoardSound::gameWon, 4000);
    } else {
        events.showMessage("You Won!", "Game Over", BoardSound::gameWon, 2000);
    }
}
