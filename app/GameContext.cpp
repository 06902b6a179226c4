#include "app/GameContext.h"

#include "app/Advice.h"
#include "app/MainLoop.h"
#include "app/WindowProc.h"
#include "board/BoardArt.h"
#include "board/BoardView.h"
#include "board/DealAnimation.h"
#include "foundation/ErrorBox.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "rules/GameLists.h"
#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"
#include "platform/FileFaults.h"
#include "platform/InstallFolder.h"
#include "platform/Registry.h"
#include "platform/SaveFailures.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"
#include "ui/QueuedSound.h"

namespace {

GameContext* gContext = nullptr;

}  // namespace

// What the boxes, the board and the sounds ask of the frame loop: the picture drawn, and the
// overlays queued on its timeline for it to play.
class GameContext::LoopHost : public FrameHost, public SoundQueue {
public:
    explicit LoopHost(GameContext& context) : context_(context) {}

    void renderFrame() override { ::renderFrame(gameBoard(), GetScreenSurface()); }
    void queue(std::unique_ptr<Overlay> overlay) override {
        context_.timeline.add(std::move(overlay));
        playQueuedOutsideTheLoop();
    }
    uint32_t tickAfterQueued() override { return context_.timeline.tickAfter(GetTickCount()); }
    uint32_t lastInputSerial() override { return ::lastInputSerial(); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override { return ::takeKeyAfter(serial, code); }
    bool stylusAfter(uint32_t serial, uint32_t& at, bool& press, Point& where) override {
        return ::stylusAfter(serial, at, press, where);
    }
    void dropInputAfter(uint32_t serial) override { ::dropInputAfter(serial); }
    // The sound is asked for ahead at the tick its pause will end, so the device hears of it in
    // the order the game asks; the loop starts it then.
    void queueSound(SoundId sound) override {
        bool fanfare = playSoundAt(sound, tickAfterQueued() + kSoundPauseMilliseconds);
        queue(std::make_unique<QueuedSound>(fanfare));
    }

private:
    GameContext& context_;
};

GameContext::GameContext() : GameContext(std::make_unique<BoardView>(), std::make_unique<MenuBar>(), ::drawSplash) {}

GameContext::GameContext(std::unique_ptr<GameView> view, std::unique_ptr<MenuBar> bar, SplashPainter splash)
    : view(std::move(view)),
      menuBar(std::move(bar)),
      drawSplash(splash),
      advice(makeAdvice()),
      frameHost_(std::make_unique<LoopHost>(*this)) {
    gContext = this;
    setBoardEvents(this->view.get());
    setSessionEvents(&session);
    setMenuBar(menuBar.get());
    setFrameHost(frameHost_.get());
    setSoundQueue(frameHost_.get());
}

GameContext::~GameContext() {
    timeline.clear();
    setSoundQueue(nullptr);
    destroyGameBoard();
    destroySettingsRecord();
    releaseHeldKey();
    freeRegistryRecord();
    destroySoundBuffers();
    releaseBoardArt();
    resetDealCounter();
    resetStampCounter();
    forgetSaveFailures();
    forgetUnreadableRegistryReplaced();
    setFailingWrite(0);
    refuseSaves(0);
    setDefaultInstallFolder();
    setInstallFolderKnown(false);
    setFrameHost(nullptr);
    setMenuBar(nullptr);
    setBoardEvents(nullptr);
    setSessionEvents(nullptr);
    gContext = nullptr;
}

GameContext& gameContext() {
    if (gContext == nullptr) {
        FatalErrorBox("in GameContext: \nThe game has not been started.");
    }
    return *gContext;
}
