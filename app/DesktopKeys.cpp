#include "app/DesktopKeys.h"

#include "app/Advice.h"
#include "app/AppStates.h"
#include "app/GameContext.h"
#include "persist/SettingsRecord.h"
#include "platform/KeyCodes.h"
#include "rules/GameBoard.h"
#include "rules/NamedPile.h"
#include "ui/MenuBar.h"

namespace {

// The pile a key names, or 0: the digits 1 to 8 and the letters A to D and H.
char pileNamedBy(int32_t code) {
    if (code >= key::digit(1) && code <= key::digit(8)) {
        return static_cast<char>(code);
    }
    if ((code >= key::letter('A') && code <= key::letter('D')) || code == key::letter('H')) {
        return static_cast<char>(code - key::letterA + 'a');
    }
    return 0;
}

bool boardInView() {
    MenuBar& bar = menuBar();
    return settingsRecord().state != AppState::splash && !bar.anyOpen() && bar.activePanel == nullptr;
}

// As a tap on the pile: during the deal it shows the whole deal at once; once the game is
// won it does nothing, so a stray key never deals the next game.
void actOnPileKey(GameContext& context, GameBoard& game, char pile) {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::dealing) {
        finishDeal(context);
    } else if (settings.state == AppState::playing) {
        tapNamedPile(game, pile);
    }
}

// The questions are about a game in play; during the deal they show the whole deal first.
bool readyForQuestions(GameContext& context) {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::dealing) {
        finishDeal(context);
    }
    return settings.state == AppState::playing;
}

}  // namespace

void actOnDesktopKey(GameContext& context, GameBoard& game, int32_t code) {
    Advice* advice = context.advice.get();
    if (!boardInView()) {
        return;
    }
    if (char pile = pileNamedBy(code)) {
        actOnPileKey(context, game, pile);
    }
    if (advice != nullptr && code == key::f1 && readyForQuestions(context)) {
        advice->askWhetherWinnable(game);
    }
    if (advice != nullptr && code == key::f2 && readyForQuestions(context)) {
        advice->askForHint(game);
    }
    if (advice != nullptr && code == key::f5 && readyForQuestions(context)) {
        advice->playItOut(game);
    }
    if (advice != nullptr && code == key::f6 && readyForQuestions(context)) {
        advice->backToWinnable(game);
    }
}

bool stopPlayingOut(Advice* advice, GameBoard& game) {
    return advice != nullptr && advice->stopPlayingOut(game);
}

bool putBackPickedUpCards(GameBoard& game) {
    if (!boardInView() || settingsRecord().state != AppState::playing || game.sourceKind == kNoPile) {
        return false;
    }
    game.tapPile(game.sourceKind, game.sourceIndex);
    return true;
}

void followAdvice(Advice* advice, GameBoard& game) {
    if (advice != nullptr) {
        advice->lookForAnswer(game, boardInView() && settingsRecord().state == AppState::playing);
    }
}
