/*
 * Moves the game from splash to deal and from deal to play by writing the state the frame loop
 * reads.
 */
#include "app/AppStates.h"

#include "app/GameContext.h"

void beginPlayFromSplash(GameContext& context) {
    SettingsRecord& settings = *context.settings;
    context.view->rebuildBoardBackground(settings.cardTheme);
    settings.state = AppState::dealRequested;
    context.menuBar->activePanel = nullptr;
}

void finishDeal(GameContext& context) {
    context.settings->state = AppState::playing;
}
