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
#include "platform/InstallFolder.h"
#include "platform/Registry.h"
#include "platform/SaveFailures.h"
#include "rules/GameBoard.h"
#include "solver/SearchService.h"
#include "sound/SoundBuffer.h"

namespace {

GameContext* gContext = nullptr;

}  // namespace

// What the boxes and the board ask of the frame loop while they wait.
class GameContext::LoopHost : public FrameHost {
public:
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

GameContext::GameContext(std::unique_ptr<SearchService> search)
    : GameContext(std::make_unique<BoardView>(), std::make_unique<MenuBar>(), ::drawSplash, std::move(search)) {}

GameContext::GameContext(std::unique_ptr<GameView> view, std::unique_ptr<MenuBar> bar, SplashPainter splash,
                         std::unique_ptr<SearchService> search)
    : view(std::move(view)),
      menuBar(std::move(bar)),
      drawSplash(splash),
      advice(search != nullptr ? makeAdvice(std::move(search)) : nullptr),
      frameHost_(std::make_unique<LoopHost>()) {
    gContext = this;
    setBoardEvents(this->view.get());
    setSessionEvents(&session);
    setMenuBar(menuBar.get());
    setFrameHost(frameHost_.get());
}

GameContext::~GameContext() {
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
