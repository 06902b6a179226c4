#include "app/StartUp.h"

#include <new>

#include "app/GameContext.h"
#include "app/UserInterface.h"
#include "board/BoardBackground.h"
#include "board/CardThemeSet.h"
#include "graphics/Surface.h"
#include "persist/GameData.h"
#include "persist/GameInProgressFile.h"
#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"
#include "platform/AtomicReplace.h"
#include "platform/Clock.h"
#include "platform/ExitProgram.h"
#include "platform/Registry.h"
#include "platform/SystemMessageBox.h"
#include "rules/GameBoard.h"

namespace {

[[noreturn]] void stopWith(const char16_t* text) {
    MessageBoxW(text, u"Problem:", kMessageBoxExclamation);
    exitProgram(1);
}

void showRecoveryMessage() {
    // The settings record does not exist yet, so the box plays no sound.
    gameContext().view->showMessage("Configuration Error.\nRecovering baseline config...!", "Problem:",
                                    BoardSound::none, 2000);
}

// No stored configuration: the baseline. Where the file that held it could not be read (this
// start's write or the installation before it put it aside), the player is told it was lost.
bool writeFirstConfiguration(RegistryRecord* record) {
    if (!writeBaselineConfiguration(record)) {
        return false;
    }
    if (unreadableRegistryReplaced()) {
        forgetUnreadableRegistryReplaced();
        showRecoveryMessage();
    }
    return true;
}

// A stored configuration that cannot be read is replaced by the baseline. False when even
// that cannot be written.
bool recoverConfiguration(RegistryRecord* record) {
    if (!readRegistry(record)) {
        deleteRegistry();
        if (!writeBaselineConfiguration(record)) {
            return false;
        }
        forgetUnreadableRegistryReplaced();
        showRecoveryMessage();
    }
    if (record->MajorVersion < 1) {
        record->MajorVersion = 1;
    }
    if (record->MinorVersion < 1) {
        record->MinorVersion = 1;
    }
    return true;
}

// Each object is handed down as it is made, so the next one finds what it uses.
void buildGame(GameContext& context) {
    context.board = std::make_unique<GameBoard>();
    handDownGameBoard(context.board.get());
    context.art = std::make_unique<BoardArt>();
    context.settings = std::make_unique<SettingsRecord>(context.art->themes().themeCount());
    handDownSettingsRecord(context.settings.get());
    context.art->loadImagesSheet();
    setUpBackgroundTile();
    buildUserInterface(context.ui, context);
    context.board->startTime = GetTickCount();
    context.settings->state = AppState::splash;
}

RegistryRecord* makeRegistryRecord(GameContext& context) {
    context.registry.reset(new (std::nothrow) RegistryRecord{});
    handDownRegistryRecord(context.registry.get());
    return context.registry.get();
}

}  // namespace

bool startUp() {
    GameContext& context = gameContext();
    RegistryRecord* record = makeRegistryRecord(context);
    if (record == nullptr) {
        stopWith(u"Out of memory!");
    }
    if (!registryKeyExists()) {
        if (!writeFirstConfiguration(record)) {
            return false;
        }
    } else if (!recoverConfiguration(record)) {
        return false;
    }
    if (!readInstallFolder()) {
        stopWith(u"Configuration Error. Please reinstall application!");
    }
    // What saves killed midway left beside the data files goes; only the first copy gets here.
    removeStaleTempFiles({wonGamesPath().c_str(), gameInProgressPath().c_str()});
    buildGame(context);
    return true;
}
