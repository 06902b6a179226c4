#include "app/GameContext.h"

#include "app/Advice.h"
#include "app/MainLoop.h"
#include "app/WindowProc.h"
#include "board/BoardView.h"
#include "foundation/ErrorBox.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/FileFaults.h"
#include "sound/SoundBuffer.h"

namespace {

GameContext* gContext = nullptr;

}  // namespace

// What the boxes and the board ask of the frame loop while they wait.
class GameContext::LoopHost : public FrameHost {
public:
    ~LoopHost() override { setFrameHost(nullptr); }
    void renderFrame() override { ::renderFrame(gameBoard(), GetScreenSurface()); }
    void pumpMessages() override { ::pumpMessages(); }
    bool takeStylusPress() override { return ::takeStylusPress(); }
    uint32_t lastInputSerial() override { return ::lastInputSerial(); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override { return ::takeKeyAfter(serial, code); }
    void dropInputAfter(uint32_t serial) override { ::dropInputAfter(serial); }
    Point stylusPosition() override { return Point(gameContext().input.stylusX, gameContext().input.stylusY); }
    bool penDown() override { return gameContext().input.penDown; }
    bool closeHeld() override { return gameContext().closeHeld; }
};

GameContext::GameContext() : GameContext(std::make_unique<BoardView>(), std::make_unique<MenuBar>(), ::drawSplash) {}

GameContext::GameContext(std::unique_ptr<GameView> view, std::unique_ptr<MenuBar> bar, SplashPainter splash)
    : view(std::move(view)),
      menuBar(std::move(bar)),
      drawSplash(splash),
      advice(makeAdvice()),
      frameHost_(std::make_unique<LoopHost>()) {
    gContext = this;
    setBoardEvents(this->view.get());
    setSessionEvents(&session);
    setMenuBar(menuBar.get());
    setFrameHost(frameHost_.get());
}

GameContext::~GameContext() {
    destroySoundBuffers();
    setFailingWrite(0);
    refuseSaves(0);
    gContext = nullptr;
}

GameContext& gameContext() {
    if (gContext == nullptr) {
        FatalErrorBox("in GameContext: \nThe game has not been started.");
    }
    return *gContext;
}
