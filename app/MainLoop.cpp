#include "app/MainLoop.h"

#include "app/Advice.h"
#include "app/AppStates.h"
#include "app/DesktopKeys.h"
#include "app/FailedSaveNotice.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/KeptPicture.h"
#include "app/KeyPath.h"
#include "app/StartUp.h"
#include "app/Suspension.h"
#include "app/WindowProc.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/ExitProgram.h"
#include "platform/InstallFolder.h"
#include "platform/Present.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"

namespace {

constexpr int32_t kFrameMilliseconds = 20;
// An idle game sleeps until input comes; the backend wakes it for whatever else asks for it (a
// signal, a second copy). The bound only keeps the tick arithmetic in range.
constexpr uint32_t kIdleWaitMilliseconds = 3600000;

bool isOnScreen(Point point) {
    return point.x >= 0 && point.x <= 239 && point.y >= 0 && point.y <= 319;
}

// One event of the stylus at its own position. A press that arrives while an earlier one is
// tracked is not delivered; the next release ends the earlier press.
void deliverStylus(GameBoard& game, const InputEvent& event) {
    uint8_t& penTracking = gameContext().penTracking;
    Point at(event.x, event.y);
    if (event.kind == InputKind::press && penTracking == 0) {
        penTracking = 1;
        noteInput();
        menuBar().byFinger = event.byFinger;
        onStylusDown(game, at);
    } else if (event.kind == InputKind::release && penTracking == 1) {
        penTracking = 0;
        noteInput();
        onStylusUp(game, at, event.time);
    } else if (event.kind == InputKind::move && penTracking == 1) {
        noteInput();
        onStylusMove(game, at);
    }
}

// Whether the event is a frame's one stylus event: a press always, as the handheld took one a
// frame whether it delivered it or not; a release or a movement only while a press is tracked,
// as the others reach no one.
bool isTheFramesStylus(const InputEvent& event) {
    return event.kind == InputKind::press || gameContext().penTracking == 1;
}

// Movements that came one after another are one: the stylus is where the last one put it.
InputEvent latestMove(InputEvent move, uint32_t frameInput) {
    for (InputEvent next; takeInputUpTo(frameInput, next);) {
        if (next.kind != InputKind::move) {
            putInputBack(next);
            break;
        }
        move = next;
    }
    return move;
}

// A drop ends its drag wherever the stylus left, also off the screen; cards still carried when
// the board went out of view (a menu opened by the keys) go back where they were.
bool releaseDropsCards(Point point) {
    const MenuBar& bar = menuBar();
    bool boardInView = settingsRecord().state == AppState::playing && bar.activePanel == nullptr && !bar.anyOpen();
    return gameContext().view->dropOnBoard(boardInView ? point : Point(-1, -1));
}

void sayGoodbye() {
    saveGameData(settingsRecord());
    gameContext().view->showMessage("Thank you for playing", "Freecell", BoardSound::none, 2000);
    pumpMessages();
    exitProgram();
}

// The restart key is a way out of the splash too, and takes the theme's tint with it.
void restartGame(GameBoard& game) {
    if (settingsRecord().state == AppState::splash) {
        beginPlayFromSplash();
    }
    game.newGame(true);
    saveGameData(settingsRecord());
}

// The handheld's buttons. Every comparison is made, so a code stored twice acts for both.
void actOnHandheldKey(GameBoard& game, int32_t code) {
    const InputState& input = inputState();
    if (code == input.leftKey) {
        game.undoMove();
    }
    if (code == input.rightKey) {
        game.redoMove();
    }
    if (code == input.upKey) {
        restartGame(game);
    }
    if (code == input.downKey) {
        sayGoodbye();
    }
    if (code == input.buttonAKey && !putBackPickedUpCards(game)) {
        suspendGame();
    }
}

// A key no menu or panel takes is the game's.
void actOnKey(GameBoard& game, int32_t code) {
    if (!offerKey(code)) {
        actOnHandheldKey(game, code);
        actOnDesktopKey(game, code);
    }
}

// What came before the frame began, in the order it came: each key acts once, in its place.
// The handheld read the stylus once a frame, so a press, a release or a run of movements is a
// frame's stylus; what came after it waits for the next frame, keys too, so that none acts
// before a tap that came ahead of it.
void takeFrameInput(GameBoard& game, uint32_t frameInput) {
    bool stylusTaken = false;
    for (InputEvent event; takeInputUpTo(frameInput, event);) {
        bool stops = event.kind == InputKind::key || (event.kind == InputKind::press && gameContext().penTracking == 0);
        if (stops && stopPlayingOut(game)) {
            noteInput();
            continue;
        }
        if (event.kind == InputKind::key) {
            actOnKey(game, event.code);
            continue;
        }
        if (!isTheFramesStylus(event)) {
            continue;
        }
        if (stylusTaken) {
            // What waits is the next frame's input: that frame draws what it does.
            putInputBack(event);
            noteInput();
            break;
        }
        stylusTaken = true;
        deliverStylus(game, event.kind == InputKind::move ? latestMove(event, frameInput) : event);
    }
    // F3 and F4 suspend while held, once a frame.
    if (takeSuspendF4()) {
        suspendGame();
    }
    if (takeSuspendF3()) {
        suspendGame();
    }
    followAdvice(game);
}

// Dispatches messages until the frame has lasted 20 ms. Before each look at the queue it waits
// on it, not in the handheld's 5 ms sleeps: the wait returns at once for a message already
// waiting, a message is handled as it comes, and an idle game sleeps until the frame is due.
void waitForFrameEnd(uint32_t frameStart) {
    uint32_t frameEnd = frameStart + kFrameMilliseconds;
    for (;;) {
        waitForMessageUntil(frameEnd);
        pumpMessages();
        if (static_cast<int32_t>(GetTickCount() - frameStart) >= kFrameMilliseconds) {
            return;
        }
    }
}

void renderState(GameBoard& game, Surface& surface) {
    GameView& view = *gameContext().view;
    switch (settingsRecord().state) {
        case AppState::dealRequested:
            view.drawBoard(surface);
            game.newGame(false);
            // A resumed game is in play at once, and this frame shows its board.
            if (settingsRecord().state == AppState::playing) {
                view.drawBoardInPlay(surface);
            }
            break;
        case AppState::dealing:
            if (view.dealFinished()) {
                finishDeal();
            } else {
                view.drawDealStep(surface);
            }
            break;
        case AppState::playing:
        case AppState::won:
            view.drawBoardInPlay(surface);
            break;
        case AppState::splash:
            break;
    }
}

// Runs work during which messages may be pumped; a close that arrives meanwhile ends the
// game once the work, and all it leads to, is done.
template <typename Work>
void whileBusy(Work work) {
    GameContext& context = gameContext();
    ++context.busy;
    work();
    --context.busy;
    if (context.busy == 0 && context.closeHeld) {
        closeGame();
    }
}

// The splash is drawn first; once its time is up play begins, and the next frame deals.
void renderSplash(GameBoard& game, Surface& surface) {
    gameContext().drawSplash(surface);
    if (splashTimeIsUp(game)) {
        beginPlayFromSplash();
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
    gameContext().penTracking = 0;
    return true;
}

void runFrame() {
    runFrameFrom(GetTickCount());
}

void runFrameFrom(uint32_t frameStart) {
    GameBoard& game = gameBoard();
    beginFramePicture();
    uint32_t frameInput = lastInputSerial();
    whileBusy([&] {
        takeFrameInput(game, frameInput);
        showFailedSaveOnce();
    });
    endFrameInput(frameInput);
    waitForFrameEnd(frameStart);
    if (isSuspended()) {
        keepSuspendedPicture();
    } else if (!keepPicture()) {
        whileBusy([&] { renderFrame(game, GetScreenSurface()); });
        present();
        notePresented();
    }
    Sleep(0);
}

void runMainLoop() {
    if (!beginMainLoop()) {
        return;
    }
    for (;;) {
        runFrameFrom(nextFrameStart());
    }
}

uint32_t nextFrameStart() {
    uint32_t next = GetTickCount();
    const Advice* advice = gameContext().advice.get();
    if (!frameWasKept() || (advice != nullptr && advice->searching())) {
        return next;
    }
    waitForMessageUntil(next + kIdleWaitMilliseconds);
    uint32_t framesSkipped = (GetTickCount() - next) / kFrameMilliseconds;
    return next + framesSkipped * kFrameMilliseconds;
}

bool onStylusDown(GameBoard&, Point point) {
    MenuBar& bar = menuBar();
    if (bar.stylusDown(point)) {
        return true;
    }
    // A press on the menu bar, or while a menu is open, opens or closes menus: it drags nothing.
    if (settingsRecord().state == AppState::playing && !bar.anyOpen() && isOnScreen(point) &&
        point.y >= bar.barHeight) {
        gameContext().view->pressBoard(point);
    }
    return false;
}

bool onStylusMove(GameBoard&, Point point) {
    if (menuBar().stylusMove(point)) {
        return true;
    }
    gameContext().view->moveOnBoard(point);
    return false;
}

bool onStylusUp(GameBoard& game, Point point, uint32_t releasedAt) {
    if (releaseDropsCards(point)) {
        return true;
    }
    GameContext& context = gameContext();
    MenuBar& bar = menuBar();
    if (!isOnScreen(point)) {
        return false;
    }
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::splash) {
        playSound(SoundId::click, settings.soundEnabled != 0);
        beginPlayFromSplash();
        return true;
    }
    bool taken = bar.stylusUp(point);
    if (!taken) {
        switch (settings.state) {
            case AppState::dealing:
                finishDeal();
                break;
            case AppState::playing:
                context.view->tapBoard(point, releasedAt);
                break;
            case AppState::won:
                game.startNewGame();
                playSound(SoundId::click, settings.soundEnabled != 0);
                break;
            case AppState::splash:
            case AppState::dealRequested:
                break;
        }
    } else if (bar.activePanel == nullptr && bar.anyOpen()) {
        context.redrawUnderMenu = 1;
    }
    return true;
}

void renderFrame(GameBoard& game, Surface& surface) {
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::splash) {
        renderSplash(game, surface);
        return;
    }
    GameContext& context = gameContext();
    MenuBar& bar = menuBar();
    if (context.redrawUnderMenu != 0) {
        context.redrawUnderMenu = 0;
        if (settings.state == AppState::dealRequested) {
            return;
        }
    } else if (bar.activePanel != nullptr || bar.anyOpen()) {
        bar.draw(surface);
        return;
    }
    renderState(game, surface);
}
