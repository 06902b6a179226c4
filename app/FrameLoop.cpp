#include "app/FrameLoop.h"

#include <memory>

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
#include "platform/KeyCodes.h"
#include "platform/Present.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"
#include "ui/FrameHost.h"
#include "ui/Timeline.h"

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
void deliverStylus(FrameLoop& loop, GameContext& context, GameBoard& game, const InputEvent& event) {
    uint8_t& penTracking = context.penTracking;
    Point at(event.x, event.y);
    if (event.kind == InputKind::press && penTracking == 0) {
        penTracking = 1;
        noteInput(context);
        menuBar().byFinger = event.byFinger;
        loop.stylusDown(at);
    } else if (event.kind == InputKind::release && penTracking == 1) {
        penTracking = 0;
        noteInput(context);
        loop.stylusUp(game, at, event.time);
    } else if (event.kind == InputKind::move && penTracking == 1) {
        noteInput(context);
        loop.stylusMove(at);
    }
}

// Whether the event is a frame's one stylus event: a press always, as the handheld took one a
// frame whether it delivered it or not; a release or a movement only while a press is tracked,
// as the others reach no one.
bool isTheFramesStylus(const GameContext& context, const InputEvent& event) {
    return event.kind == InputKind::press || context.penTracking == 1;
}

// Movements that came one after another are one: the stylus is where the last one put it.
InputEvent latestMove(InputState& input, InputEvent move, uint32_t frameInput) {
    for (InputEvent next; takeInputUpTo(input, frameInput, next);) {
        if (next.kind != InputKind::move) {
            putInputBack(input, next);
            break;
        }
        move = next;
    }
    return move;
}

// A drop ends its drag wherever the stylus left, also off the screen; cards still carried when
// the board went out of view (a menu opened by the keys) go back where they were.
bool releaseDropsCards(GameContext& context, Point point) {
    const MenuBar& bar = menuBar();
    bool boardInView = settingsRecord().state == AppState::playing && bar.activePanel == nullptr && !bar.anyOpen();
    return context.view->dropOnBoard(boardInView ? point : Point(-1, -1));
}

void sayGoodbye(GameContext& context) {
    saveGameData(settingsRecord());
    context.view->showMessage("Thank you for playing", "Freecell", BoardSound::none, 2000);
    // The game ends once the goodbye has been shown.
    frameHost().queue(std::make_unique<Continuation>([] { exitProgram(); }));
}

// The restart key is a way out of the splash too, and takes the theme's tint with it.
void restartGame(GameContext& context, GameBoard& game) {
    if (settingsRecord().state == AppState::splash) {
        beginPlayFromSplash(context);
    }
    game.newGame(true);
    saveGameData(settingsRecord());
}

// The handheld's buttons. Every comparison is made, so a code stored twice acts for both.
void actOnHandheldKey(GameContext& context, GameBoard& game, int32_t code) {
    const InputState& input = context.input;
    if (code == input.leftKey) {
        game.undoMove();
    }
    if (code == input.rightKey) {
        game.redoMove();
    }
    if (code == input.upKey) {
        restartGame(context, game);
    }
    if (code == input.downKey) {
        sayGoodbye(context);
    }
    if (code == input.buttonAKey && !putBackPickedUpCards(game)) {
        suspendGame(context);
    }
}

// A key no menu or panel takes is the game's.
void actOnKey(GameContext& context, GameBoard& game, int32_t code) {
    if (!offerKey(code, context.redrawUnderMenu)) {
        actOnHandheldKey(context, game, code);
        actOnDesktopKey(context, game, code);
    }
}


void renderState(GameContext& context, bool pictureSettled, Surface& surface) {
    GameView& view = *context.view;
    if (pictureSettled) {
        return;
    }
    switch (settingsRecord().state) {
        case AppState::dealRequested:
            view.drawBoard(surface);
            break;
        case AppState::dealing:
            if (!view.dealFinished()) {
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

// What came before the frame began, in the order it came: each key acts once, in its place.
// The handheld read the stylus once a frame, so a press, a release or a run of movements is a
// frame's stylus; what came after it waits for the next frame, keys too, so that none acts
// before a tap that came ahead of it. One event a call, so what its action left to play is
// played before the next acts; false once the frame has taken all it takes.
bool takeOneInput(FrameLoop& loop, GameContext& context, GameBoard& game, LoopFrame& frame) {
    InputEvent event;
    if (frame.inputStopped || !takeInputUpTo(context.input, frame.input, event)) {
        return false;
    }
    bool stops = event.kind == InputKind::key || (event.kind == InputKind::press && context.penTracking == 0);
    if (stops && stopPlayingOut(context.advice.get(), game)) {
        noteInput(context);
        return true;
    }
    if (event.kind == InputKind::key) {
        actOnKey(context, game, event.code);
        // F3 and F4 suspend while held, at most once a frame each, whoever took the key.
        bool& suspended = event.code == key::f4 ? frame.suspendedByF4 : frame.suspendedByF3;
        if (isHeldSuspendKey(context.input, event.code) && !suspended) {
            suspended = true;
            suspendGame(context);
        }
        return true;
    }
    if (!isTheFramesStylus(context, event)) {
        return true;
    }
    if (frame.stylusTaken) {
        // What waits is the next frame's input: that frame draws what it does.
        putInputBack(context.input, event);
        noteInput(context);
        frame.inputStopped = true;
        return false;
    }
    frame.stylusTaken = true;
    deliverStylus(loop, context, game, event.kind == InputKind::move ? latestMove(context.input, event, frame.input) : event);
    return true;
}

// What the frame does once its input is taken.
void endFrameWork(GameContext& context, GameBoard& game) {
    followAdvice(context.advice.get(), game);
    showFailedSaveOnce(context);
}

bool hasCome(uint32_t tick) {
    return static_cast<int32_t>(GetTickCount() - tick) >= 0;
}

// Plays what the actions left, as far as is due now, taking the messages for an overlay that
// listens: true once nothing is left.
bool playTimeline(GameContext& context, uint32_t& due) {
    Timeline& timeline = context.timeline;
    for (;;) {
        if (timeline.listens(GetTickCount())) {
            pumpMessages(context);
        }
        if (timeline.play(GetTickCount(), due)) {
            return true;
        }
        if (!hasCome(due)) {
            return false;
        }
    }
}

// The frame's work from its start until its input is taken and all it led to played: true once
// done; otherwise the tick it goes on at.
bool runFrameWork(FrameLoop& loop, GameContext& context, GameBoard& game, LoopFrame& frame, uint32_t& due) {
    for (;;) {
        if (!playTimeline(context, due)) {
            return false;
        }
        switch (frame.phase) {
            case LoopFrame::Phase::input:
                if (!takeOneInput(loop, context, game, frame)) {
                    frame.phase = LoopFrame::Phase::endOfInput;
                }
                break;
            case LoopFrame::Phase::endOfInput:
                endFrameWork(context, game);
                frame.phase = LoopFrame::Phase::afterInput;
                break;
            default:
                endFrameInput(context.input, frame.input);
                frame.phase = LoopFrame::Phase::waiting;
                return true;
        }
    }
}

// The state changes a frame makes before it draws: the deal the splash asked for, and the end
// of a deal that has shown every card. Each leaves the picture the frame presents as the
// drawing in the same frame left it before: the first step of a deal is drawn as it starts,
// and the frame that ends a deal draws nothing. True when the picture is drawn already.
bool settleBeforeDrawing(GameContext& context, GameBoard& game) {
    MenuBar& bar = menuBar();
    SettingsRecord& settings = settingsRecord();
    bool underMenu = context.redrawUnderMenu != 0;
    if (settings.state == AppState::splash || (!underMenu && (bar.activePanel != nullptr || bar.anyOpen()))) {
        return false;
    }
    if (settings.state == AppState::dealRequested && !underMenu) {
        context.view->drawBoard(GetScreenSurface());
        game.newGame(false);
        return settings.state == AppState::dealing;
    }
    if (settings.state == AppState::dealing && context.view->dealFinished()) {
        finishDeal(context);
        return true;
    }
    return false;
}

// And after: the splash shown long enough gives way to play, and a redraw under a menu is done.
void settleAfterDrawing(GameContext& context, const GameBoard& game) {
    bool drewSplash = settingsRecord().state == AppState::splash;
    if (drewSplash) {
        if (splashTimeIsUp(game)) {
            beginPlayFromSplash(context);
        }
        return;
    }
    context.redrawUnderMenu = 0;
}

void sleepUntil(uint32_t due) {
    auto left = static_cast<int32_t>(due - GetTickCount());
    if (left > 0) {
        Sleep(static_cast<uint32_t>(left));
    }
}

// While the loop runs a turn (or start-up) what is queued waits for the loop to play it.
class InTurn {
public:
    explicit InTurn(LoopFrame& frame) : frame_(frame), was_(frame.inTurn) { frame.inTurn = true; }
    ~InTurn() { frame_.inTurn = was_; }
    InTurn(const InTurn&) = delete;
    InTurn& operator=(const InTurn&) = delete;

private:
    LoopFrame& frame_;
    bool was_;
};

void beginFrame(GameContext& context, LoopFrame& frame, uint32_t start) {
    beginFramePicture(context);
    frame.phase = LoopFrame::Phase::input;
    frame.start = start;
    frame.input = lastInputSerial(context.input);
    frame.stylusTaken = false;
    frame.inputStopped = false;
    frame.waitedOnce = false;
    frame.suspendedByF4 = false;
    frame.suspendedByF3 = false;
}

}  // namespace

bool FrameLoop::begin() {
    frame_ = LoopFrame{};
    InTurn inTurn(frame_);
    setDefaultInstallFolder();
    if (!startUp()) {
        MessageBoxW(u"Game could not start...", u"Error", kMessageBoxPlain);
        return false;
    }
    context_.sounds = std::make_unique<SoundBuffers>();
    handDownSoundBuffers(context_.sounds.get());
    // A box start-up showed is played first; the splash's time is counted from its end.
    frame_.startingUp = !context_.timeline.empty();
    if (!frame_.startingUp) {
        drawFrame(gameBoard());
        pumpMessages(context_);
        context_.penTracking = 0;
    }
    return true;
}

// One turn: whatever is due now, in order, without waiting; the tick of the next.
uint32_t FrameLoop::runTurn() {
    GameContext& context = context_;
    LoopFrame& frame = frame_;
    InTurn inTurn(frame);
    GameBoard& game = gameBoard();
    uint32_t due = GetTickCount();
    if (frame.startingUp) {
        if (!playTimeline(context, due)) {
            return due;
        }
        frame.startingUp = false;
        game.startTime = GetTickCount();
        drawFrame(game);
        pumpMessages(context);
        context.penTracking = 0;
        return GetTickCount();
    }
    if (frame.phase == LoopFrame::Phase::none) {
        uint32_t start = GetTickCount();
        if (frame.idle) {
            // The frame the input comes in begins on the beat of the frames that did nothing.
            start = frame.idleSince + (start - frame.idleSince) / kFrameMilliseconds * kFrameMilliseconds;
        }
        beginFrame(context, frame, start);
    }
    bool working = frame.phase == LoopFrame::Phase::input || frame.phase == LoopFrame::Phase::endOfInput ||
                   frame.phase == LoopFrame::Phase::afterInput;
    if (working && !runFrameWork(*this, context, game, frame, due)) {
        return due;
    }
    if (frame.phase == LoopFrame::Phase::waiting) {
        // The first look at the queue comes once the frame is due, or at once when it is.
        bool due20 = static_cast<int32_t>(GetTickCount() - frame.start) >= kFrameMilliseconds;
        if (!frame.waitedOnce && !due20) {
            frame.waitedOnce = true;
            return frame.start + kFrameMilliseconds;
        }
        frame.waitedOnce = true;
        pumpMessages(context);
        if (static_cast<int32_t>(GetTickCount() - frame.start) < kFrameMilliseconds) {
            return frame.start + kFrameMilliseconds;
        }
        frame.phase = LoopFrame::Phase::drawing;
        if (isSuspended(context)) {
            keepSuspendedPicture(context);
            frame.phase = LoopFrame::Phase::presented;
        } else if (keepPicture(context)) {
            frame.phase = LoopFrame::Phase::presented;
        } else {
            drawFrame(game);
        }
    }
    if (frame.phase == LoopFrame::Phase::drawing) {
        // A deal's step flies its card before the frame is presented.
        if (!playTimeline(context, due)) {
            return due;
        }
        present();
        notePresented(context);
        frame.phase = LoopFrame::Phase::presented;
    }
    Sleep(0);
    frame.phase = LoopFrame::Phase::none;
    Advice* advice = context.advice.get();
    frame.idle = frameWasKept(context) && (advice == nullptr || !advice->searching());
    frame.idleSince = GetTickCount();
    return frame.idle ? frame.idleSince + kIdleWaitMilliseconds : frame.idleSince;
}

void FrameLoop::run() {
    if (!begin()) {
        return;
    }
    for (;;) {
        waitForTurn(runTurn());
    }
}

void FrameLoop::finishTurnsUnderWay() {
    while (frame_.startingUp || frame_.phase != LoopFrame::Phase::none) {
        waitForTurn(runTurn());
    }
}

void FrameLoop::runFrameFrom(uint32_t frameStart) {
    finishTurnsUnderWay();
    beginFrame(context_, frame_, frameStart);
    do {
        uint32_t due = runTurn();
        if (frame_.phase != LoopFrame::Phase::none) {
            waitForTurn(due);
        }
    } while (frame_.phase != LoopFrame::Phase::none);
}

uint32_t FrameLoop::nextFrameStart() {
    uint32_t next = GetTickCount();
    const Advice* advice = context_.advice.get();
    if (!frameWasKept(context_) || (advice != nullptr && advice->searching())) {
        return next;
    }
    waitForMessageUntil(next + kIdleWaitMilliseconds);
    uint32_t framesSkipped = (GetTickCount() - next) / kFrameMilliseconds;
    return next + framesSkipped * kFrameMilliseconds;
}

bool FrameLoop::stylusDown(Point point) {
    MenuBar& bar = menuBar();
    if (bar.stylusDown(point)) {
        return true;
    }
    // A press on the menu bar, or while a menu is open, opens or closes menus: it drags nothing.
    if (settingsRecord().state == AppState::playing && !bar.anyOpen() && isOnScreen(point) &&
        point.y >= bar.barHeight) {
        context_.view->pressBoard(point);
    }
    return false;
}

bool FrameLoop::stylusMove(Point point) {
    if (menuBar().stylusMove(point)) {
        return true;
    }
    context_.view->moveOnBoard(point);
    return false;
}

bool FrameLoop::stylusUp(GameBoard& game, Point point, uint32_t releasedAt) {
    GameContext& context = context_;
    if (releaseDropsCards(context, point)) {
        return true;
    }
    MenuBar& bar = menuBar();
    if (!isOnScreen(point)) {
        return false;
    }
    SettingsRecord& settings = settingsRecord();
    if (settings.state == AppState::splash) {
        playSound(SoundId::click, settings.soundEnabled != 0);
        beginPlayFromSplash(context);
        return true;
    }
    bool taken = bar.stylusUp(point);
    if (!taken) {
        switch (settings.state) {
            case AppState::dealing:
                finishDeal(context);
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

void FrameLoop::drawFrame(GameBoard& game) {
    bool settled = settleBeforeDrawing(context_, game);
    draw(GetScreenSurface(), settled);
    settleAfterDrawing(context_, game);
}

void FrameLoop::draw(Surface& surface, bool pictureSettled) {
    SettingsRecord& settings = settingsRecord();
    GameContext& context = context_;
    if (settings.state == AppState::splash) {
        context.drawSplash(surface);
        return;
    }
    MenuBar& bar = menuBar();
    if (context.redrawUnderMenu != 0) {
        if (settings.state == AppState::dealRequested) {
            return;
        }
    } else if (bar.activePanel != nullptr || bar.anyOpen()) {
        bar.draw(surface);
        return;
    }
    renderState(context, pictureSettled, surface);
}

void FrameLoop::playQueuedOutsideTheLoop() {
    if (frame_.inTurn) {
        return;
    }
    InTurn inTurn(frame_);
    for (uint32_t due = 0; !playTimeline(context_, due);) {
        waitForTurn(due);
    }
}

bool FrameLoop::takesMessages() const {
    const Timeline& timeline = context_.timeline;
    return timeline.empty() || timeline.listens(GetTickCount());
}

bool FrameLoop::running() const {
    return frame_.startingUp || frame_.phase != LoopFrame::Phase::none;
}



// Between two turns. A flight or a sound's pause takes no messages: its beat is never cut short
// by input.
void FrameLoop::waitForTurn(uint32_t due) {
    if (takesMessages()) {
        waitForMessageUntil(due);
    } else {
        sleepUntil(due);
    }
}

