#include "app/GameContext.h"

#include "app/Advice.h"
#include "app/AppStates.h"
#include "app/FailedSaveNotice.h"
#include "app/KeptPicture.h"
#include "app/MainLoop.h"
#include "app/Suspension.h"
#include "app/WindowProc.h"
#include "board/BoardView.h"
#include "foundation/ErrorBox.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "solver/SearchService.h"
#include "sound/SoundBuffer.h"

namespace {

GameContext* gContext = nullptr;

}  // namespace

// What the boxes and the board ask of the frame loop while they wait.
class GameContext::LoopHost : public FrameHost {
public:
    explicit LoopHost(GameContext& context) : context_(context) {}
    ~LoopHost() override { setFrameHost(nullptr); }
    // Before start-up made the board there is no state to draw.
    void renderFrame() override {
        if (context_.board != nullptr) {
            ::renderFrame(*context_.board, GetScreenSurface());
        }
    }
    void pumpMessages() override { ::pumpMessages(); }
    bool takeStylusPress() override { return ::takeStylusPress(); }
    uint32_t lastInputSerial() override { return ::lastInputSerial(); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override { return ::takeKeyAfter(serial, code); }
    void dropInputAfter(uint32_t serial) override { ::dropInputAfter(serial); }
    Point stylusPosition() override { return Point(context_.input.stylusX, context_.input.stylusY); }
    bool penDown() override { return context_.input.penDown; }
    bool closeHeld() override { return context_.closeHeld; }

private:
    GameContext& context_;
};

GameContext::GameContext(std::unique_ptr<SearchService> search)
    : GameContext(std::make_unique<BoardView>(), std::make_unique<MenuBar>(), ::drawSplash, std::move(search)) {}

GameContext::GameContext(std::unique_ptr<GameView> view, std::unique_ptr<MenuBar> bar, SplashPainter splash,
                         std::unique_ptr<SearchService> search)
    : view(std::move(view)),
      menuBar(std::move(bar)),
      drawSplash(splash),
      advice(search != nullptr ? makeAdvice(std::move(search)) : nullptr),
      frameHost_(std::make_unique<LoopHost>(*this)) {
    gContext = this;
    setBoardEvents(this->view.get());
    setSessionEvents(&session);
    setMenuBar(menuBar.get());
    setFrameHost(frameHost_.get());
}

GameContext::~GameContext() {
    destroySoundBuffers();
    gContext = nullptr;
}

GameContext& gameContext() {
    if (gContext == nullptr) {
        FatalErrorBox("in GameContext: \nThe game has not been started.");
    }
    return *gContext;
}

// The frame loop's forms of what the context's parts do, over the context being run.

bool isSuspended() {
    return isSuspended(gameContext());
}

void suspend() {
    suspend(gameContext());
}

void resume() {
    resume(gameContext());
}

void beginPlayFromSplash() {
    beginPlayFromSplash(gameContext());
}

void finishDeal() {
    finishDeal(gameContext());
}

void showFailedSaveOnce() {
    showFailedSaveOnce(gameContext());
}

void notePresented() {
    notePresented(gameContext());
}

void noteInput() {
    noteInput(gameContext());
}

void beginFramePicture() {
    beginFramePicture(gameContext());
}

bool keepPicture() {
    return keepPicture(gameContext());
}

void keepSuspendedPicture() {
    keepSuspendedPicture(gameContext());
}

bool frameWasKept() {
    return frameWasKept(gameContext());
}
