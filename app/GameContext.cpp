#include "app/GameContext.h"

#include "app/Advice.h"
#include "app/AppStates.h"
#include "app/FailedSaveNotice.h"
#include "app/KeptPicture.h"
#include "app/Suspension.h"
#include "app/WindowProc.h"
#include "board/BoardView.h"
#include "foundation/ErrorBox.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "solver/SearchService.h"
#include "sound/PlaySound.h"
#include "sound/SoundBuffer.h"
#include "ui/QueuedSound.h"

namespace {

GameContext* gContext = nullptr;

AdviceLoop adviceLoop(GameContext& context) {
    return AdviceLoop{[&context] { noteInput(context); }, [&context] { return isSuspended(context); }};
}

}  // namespace

// What the boxes, the board and the sounds ask of the frame loop: the picture drawn, and the
// overlays queued on its timeline for it to play.
class GameContext::LoopHost : public FrameHost, public SoundQueue {
public:
    explicit LoopHost(GameContext& context) : context_(context) {}
    ~LoopHost() override {
        setSoundQueue(nullptr);
        setFrameHost(nullptr);
    }

    // Before start-up made the board there is no state to draw.
    void renderFrame() override {
        if (context_.board != nullptr) {
            context_.loop.draw(GetScreenSurface());
        }
    }
    void queue(std::unique_ptr<Overlay> overlay) override {
        context_.timeline.add(std::move(overlay));
        context_.loop.playQueuedOutsideTheLoop();
    }
    uint32_t tickAfterQueued() override { return context_.timeline.tickAfter(GetTickCount()); }
    uint32_t lastInputSerial() override { return ::lastInputSerial(context_.input); }
    bool takeKeyAfter(uint32_t serial, int32_t& code) override { return ::takeKeyAfter(context_.input, serial, code); }
    bool stylusAfter(uint32_t serial, uint32_t& at, bool& press, Point& where) override {
        return ::stylusAfter(context_.input, serial, at, press, where);
    }
    void dropInputAfter(uint32_t serial) override { ::dropInputAfter(context_.input, serial); }
    // The sound is asked for ahead at the tick its pause will end, so the device hears of it in
    // the order the game asks; the loop starts it then.
    void queueSound(SoundId sound) override {
        bool fanfare = playSoundAt(sound, tickAfterQueued() + kSoundPauseMilliseconds);
        queue(std::make_unique<QueuedSound>(fanfare));
    }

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
      advice(search != nullptr ? makeAdvice(std::move(search), adviceLoop(*this)) : nullptr),
      frameHost_(std::make_unique<LoopHost>(*this)) {
    gContext = this;
    setBoardEvents(this->view.get());
    setSessionEvents(&session);
    setMenuBar(menuBar.get());
    setFrameHost(frameHost_.get());
    setSoundQueue(frameHost_.get());
}

GameContext::~GameContext() {
    gContext = nullptr;
}

GameContext& gameContext() {
    if (gContext == nullptr) {
        FatalErrorBox("in GameContext: \nThe game has not been started.");
    }
    return *gContext;
}
