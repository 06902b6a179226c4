#include "app/WindowProc.h"

#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/KeptPicture.h"
#include "app/Suspension.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/ExitProgram.h"
#include "platform/Window.h"
#include "platform/WindowMessages.h"

namespace {

int32_t onActivate(GameContext& context, uint32_t first) {
    uint32_t state = first & 0xFFFF;
    if (state == msg::inactive) {
        if (!isSuspended(context)) {
            suspend(context);
        }
    } else if (state == msg::active) {
        if (isSuspended(context)) {
            resume(context);
        }
        Sleep(1);
    }
    return 0;
}

int32_t onFocusGained(GameContext& context) {
    if (isSuspended(context)) {
        resume(context);
    }
    // Focus can come and go before start-up has made the settings record.
    if (SettingsRecord* settings = settingsRecordIfMade()) {
        loadGameData(*settings);
    }
    Sleep(1);
    return 0;
}

int32_t onFocusLost(GameContext& context) {
    if (!isSuspended(context)) {
        suspend(context);
    }
    if (SettingsRecord* settings = settingsRecordIfMade()) {
        saveGameData(*settings);
    }
    Sleep(1);
    return 0;
}

// The loop takes messages only between actions, or while a box waits after its action is done
// and saved: a close loses nothing of what an action leads to.
int32_t onClose() {
    closeGame();
}

}  // namespace

void closeGame() {
    if (SettingsRecord* settings = settingsRecordIfMade()) {
        saveGameData(*settings);
    }
    exitProgram();
}

int32_t windowProc(GameContext& context, uint32_t message, uint32_t first, uint32_t second) {
    InputState& input = context.input;
    noteInput(context);
    switch (message) {
        case msg::activate:
            return onActivate(context, first);
        case msg::setFocus:
            return onFocusGained(context);
        case msg::killFocus:
        case msg::cancelMode:
            return onFocusLost(context);
        case msg::close:
            return onClose();
        case msg::keyDown:
            if (inputKeyDown(input, first)) {
                suspendGame(context);
            }
            return 0;
        case msg::keyUp:
            inputKeyUp(input, first);
            return 0;
        case msg::leftButtonDown:
            inputStylusPress(input, second, (first & msg::byFinger) != 0);
            return 0;
        case msg::leftButtonUp:
            inputStylusRelease(input, second);
            return 0;
        case msg::mouseMove:
            inputStylusMove(input, second);
            return 0;
        case msg::suspendRequest:
            suspendGame(context);
            return 0;
        default:
            // Creation, sizing, painting, destruction and the rest need nothing from the game;
            // the desktop has no default processing to hand them to.
            return 0;
    }
}

int32_t sendMessage(GameContext& context, uint32_t message, uint32_t first, uint32_t second) {
    return windowProc(context, message, first, second);
}

void pumpMessages(GameContext& context) {
    WindowMessage waiting{};
    while (takeWindowMessage(waiting)) {
        windowProc(context, waiting.message, waiting.first, waiting.second);
    }
    if (isSuspended(context)) {
        Sleep(1);
    }
}
