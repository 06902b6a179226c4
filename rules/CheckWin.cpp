#include <cstdio>

#include "app/MainLoop.h"
#include "graphics/Surface.h"
#include "persist/GameLists.h"
#include "persist/SettingsRecord.h"
#include "platform/WindowProc.h"
#include "rules/GameBoard.h"
#include "ui/MessageBox.h"

namespace {

constexpr uint32_t kPlaying = 4;
constexpr uint32_t kWon = 5;
constexpr int32_t kGameWonSound = 6;

bool allCardsHome(GameBoard& game) {
    for (int32_t h = 0; h < kHomecells; ++h) {
        if (game.homecells[h].iSize != 13) {
            return false;
        }
    }
    return true;
}

void countTheWin(SettingsRecord& settings) {
    addWonGame(settings);
    ++settings.currentStreak;
    if (settings.currentStreak > settings.longestStreak) {
        settings.longestStreak = settings.currentStreak;
    }
    ++settings.gamesPlayed;
    ++settings.gamesWon;
}

}  // namespace

void GameBoard::checkWin() {
    SettingsRecord& settings = settingsRecord();
    if (settings.state != kPlaying || !allCardsHome(*this)) {
        return;
    }
    settings.state = kWon;
    renderFrame(*this, GetScreenSurface());
    pumpMessages();
    countTheWin(settings);
    if (settings.wonList.iSize == wonListLimit) {
        std::snprintf(messageBuffer, sizeof messageBuffer, "Congratulations.  You won %d unique games!!",
                      wonListLimit);
        ShowMessageBox(GetScreenSurface(), messageBuffer, "Game Over", kGameWonSound, 4000);
    } else {
        ShowMessageBox(GetScreenSurface(), "You Won!", "Game Over", kGameWonSound, 2000);
    }
}
