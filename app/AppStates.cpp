/*
 * Moves the shared settings record from splash to deal and from deal to play; the frame loop acts
 * on the state it finds there.
 */
#include "app/AppStates.h"

#include "app/GameContext.h"
#include "persist/SettingsRecord.h"

void beginPlayFromSplash() {
    GameContext& context = gameContext();
    SettingsRecord& settings = settingsRecord();
    context.view->rebuildBoardBackground(settings.cardTheme);
    settings.state = AppState::dealRequested;
    context.menuBar->activePanel = nullptr;
}

void finishDeal() {
    settingsRecord().state = AppState::playing;
}
