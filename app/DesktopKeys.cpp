#include "app/DesktopKeys.h"

#include <vector>

#include "app/Advice.h"
#include "app/AppStates.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "rules/NamedPile.h"

namespace {

bool boardInView() {
    MenuBar& bar = menuBar();
    return settingsRecord().state != AppState::splash && !bar.anyOpen() && bar.activePanel == nullptr;
}

// As a tap on the pile: during the deal it shows the whole deal at once; once the game is
// won it does nothing, so a stray key never deals the next game.
void actOnPileKey(GameBoard& game, char pile) {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::dealing) {
        finishDeal();
    } else if (settings.state == AppState::playing) {
        tapNamedPile(game, pile);
    }
}

// The questions are about a game in play; during the deal they show the whole deal first.
bool readyForQuestions() {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::dealing) {
        finishDeal();
    }
    return settings.state == AppState::playing;
}

}  // namespace

void actOnDesktopKeys(GameBoard& game) {
    // The keys typed before this frame; those typed while their moves fly are dropped at the
    // end of the frame, as a tap then would be.
    std::vector<char> piles;
    for (char pile = 0; takePileKey(pile);) {
        piles.push_back(pile);
    }
    bool question = takeWinQuestion();
    bool hint = takeHint();
    Advice* advice = gameContext().advice.get();
    if (boardInView()) {
        for (char pile : piles) {
            actOnPileKey(game, pile);
        }
        if (advice != nullptr && question && readyForQuestions()) {
            advice->askWhetherWinnable(game);
        }
        if (advice != nullptr && hint && readyForQuestions()) {
            advice->askForHint(game);
        }
    }
    if (advice != nullptr) {
        advice->lookForAnswer(game, boardInView() && settingsRecord().state == AppState::playing);
    }
}
