#include <cstdio>

#include "persist/GameData.h"
#include "persist/GameLists.h"
#include "persist/SettingsRecord.h"
#include "rules/BoardEvents.h"
#include "rules/GameBoard.h"

namespace {

bool allCardsHome(GameBoard& game) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        if (game.homecells[h].iSize != 13) {
            return false;
        }
    }
    return true;
}

}  // namespace

void countTheWin(SettingsRecord& settings) {
    addWonGame(settings);
    ++settings.currentStreak;
    if (settings.currentStreak > settings.longestStreak) {
        settings.longestStreak = settings.currentStreak;
    }
    ++settings.gamesPlayed;
    ++settings.gamesWon;
}

void GameBoard::checkWin() {
    SettingsRecord& settings = settingsRecord();
    if (settings.state != AppState::playing || !allCardsHome(*this)) {
        return;
    }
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
    saveGameData(settings);
    // Only then is the game in progress let go. Until then it holds every card home and the
    // count of games played before the win, so a start after a kill anywhere in between counts
    // the win if the count did not reach storage, and never twice.
    storeHistory();
    if (playedBySolver) {
        events.showMessage("Played out by the solver: not counted as won.", "Game Over", SoundId::gameOver, 2000);
    } else if (settings.wonList.iSize == wonListLimit) {
        std::snprintf(messageBuffer, sizeof messageBuffer, "Congratulations.  You won %d unique games!!",
                      wonListLimit);
        events.showMessage(messageBuffer, "Game Over", SoundId::gameWon, 4000);
    } else {
        events.showMessage("You Won!", "Game Over", SoundId::gameWon, 2000);
    }
}
