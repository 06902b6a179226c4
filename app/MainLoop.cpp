#include "app/MainLoop.h"

#include "app/ExitProgram.h"
#include "app/InputState.h"
#include "app/StartUp.h"
#include "board/BoardView.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/GameData.h"
#include "persist/InstallFolder.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/Present.h"
#include "platform/Suspension.h"
#include "platform/SystemMessageBox.h"
#include "platform/WindowProc.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"
#include "ui/MessageBox.h"

namespace {

constexpr int32_t kFrameMilliseconds = 20;
constexpr uint32_t kWaitStepMilliseconds = 5;

// 1 from the delivered stylus-down until the delivered stylus-up. A press that arrives while
// an earlier one is tracked is not delivered; the next release ends the earlier press.
uint8_t gPenTracking = 0;

bool isOnScreen(Point point) {
    return point.x >= 0 && point.x <= 239 && point.y >= 0 && point.y <= 319;
}

void deliverStylus(GameBoard& game) {
    const InputState& input = inputState();
    if (takeStylusPress()) {
        if (gPenTracking == 0) {
            gPenTracking = 1;
            onStylusDown(game, Point(input.stylusX, input.stylusY));
        }
        clearMovePosition();
    } else if (gPenTracking == 1) {
        if (!input.penDown) {
            gPenTracking = 0;
            onStylusUp(game, Point(input.stylusX, input.stylusY));
        } else if (input.moveX >= 0 && input.moveY >= 0) {
            onStylusMove(game, Point(input.moveX, input.moveY));
            clearMovePosition();
        }
    }
}

void sayGoodbye() {
    saveGameData(settingsRecord());
    ShowMessageBox(GetScreenSurface(), "Thank you for playing", "Freecell", 0, 2000);
    pumpMessages();
    exitProgram();
}

void actOnKeys(GameBoard& game) {
    if (takeUndo()) {
        game.undoMove();
    }
    if (takeRedo()) {
        game.redoMove();
    }
    if (takeRestart()) {
        game.newGame(true);
    }
    if (takeExit()) {
        sayGoodbye();
    }
    if (takeSuspendA()) {
        suspendGame();
    }
    if (takeSuspendF4()) {
        suspendGame();
    }
    if (takeSuspendF3()) {
        suspendGame();
    }
}

// Dispatches messages until the frame has lasted 20 ms, sleeping in 5 ms steps.
void waitForFrameEnd(uint32_t frameStart) {
    for (;;) {
        pumpMessages();
        if (static_cast<int32_t>(GetTickCount() - frameStart) >= kFrameMilliseconds) {
            return;
        }
        Sleep(kWaitStepMilliseconds);
    }
}

void renderState(GameBoard& game, Surface& surface) {
    switch (settingsRecord().state) {
        case 2:
            drawBoard(game, surface);
            game.newGame(false);
            break;
        case 3:
            drawDealStep(game, surface);
            break;
        case 4:
        case 5:
            drawBoardInPlay(game, surface);
            break;
        default:
            break;
    }
}

}  // namespace

bool beginMainLoop() {
    setDefaultInstallFolder();
    if (!startUp()) {
        MessageBoxW(u"Game could not start...", u"Error", kMessageBoxPlain);
        return false;
    }
    createSoundBuffers();
    renderFrame(gameBoard(), GetScreenSurface());
    pumpMessages();
    gPenTracking = 0;
    return true;
}

void runFrame() {
    GameBoard& game = gameBoard();
    uint32_t frameStart = GetTickCount();
    deliverStylus(game);
    actOnKeys(game);
    endFrameInput();
    waitForFrameEnd(frameStart);
    if (!isSuspended()) {
        renderFrame(game, GetScreenSurface());
        present();
    }
    Sleep(0);
}

void runMainLoop() {
    if (!beginMainLoop()) {
        return;
    }
    for (;;) {
        runFrame();
    }
}

bool onStylusDown(GameBoard& game, Point point) {
    return game.menuBar.stylusDown(point);
}

bool onStylusMove(GameBoard& game, Point point) {
    return game.menuBar.stylusMove(point);
}

bool onStylusUp(GameBoard& game, Point point) {
    if (!isOnScreen(point)) {
        return false;
    }
    SettingsRecord& settings = settingsRecord();
    if (settings.state == 1) {
        playSound(1, settings.soundEnabled != 0);
        settings.state = 2;
        rebuildBoardBackground(settings.cardTheme);
        game.menuBar.activePanel = nullptr;
        return true;
    }
    bool taken = game.menuBar.stylusUp(point);
    if (!taken) {
        switch (settings.state) {
            case 3:
                settings.state = 4;
                break;
            case 4:
                tapBoard(game, point);
                break;
            case 5:
                game.startNewGame();
                playSound(1, settings.soundEnabled != 0);
                break;
            default:
                break;
        }
    } else if (game.menuBar.activePanel == nullptr && game.menuBar.anyOpen()) {
        game.redrawUnderMenu = 1;
    }
    return true;
}

void renderFrame(GameBoard& game, Surface& surface) {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == 1) {
        drawSplash(game, surface);
        return;
    }
    if (game.redrawUnderMenu != 0) {
        game.redrawUnderMenu = 0;
        if (settings.state == 2) {
            return;
        }
    } else if (game.menuBar.activePanel != nullptr || game.menuBar.anyOpen()) {
        game.menuBar.draw(surface);
        return;
    }
    renderState(game, surface);
}
