// Every board test draws through the board's own view and menu bar, with the game's session,
// and ends with the board's pictures and the game's objects let go, so the next one loads them
// afresh.
#include <gtest/gtest.h>

#include "board/BoardArt.h"
#include "board/BoardView.h"
#include "board/GameSession.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "tests/support/ScriptedFrameHost.h"
#include "ui/MenuBar.h"

#include <memory>

namespace {

BoardView gView;
GameSession gSession;
MenuBar gMenuBar;
// Without the frame loop, a flight is played as soon as it is asked for.
std::unique_ptr<ScriptedFrameHost> gHost;

class BoardSetUp : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        setBoardEvents(&gView);
        setSessionEvents(&gSession);
        setMenuBar(&gMenuBar);
        gHost = std::make_unique<ScriptedFrameHost>();
        gHost->playsAtOnce = true;
    }
    void OnTestEnd(const testing::TestInfo&) override {
        releaseLoadedPictures();
        setMenuBar(nullptr);
        setBoardEvents(nullptr);
        setSessionEvents(nullptr);
        gHost.reset();
    }
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new BoardSetUp);
    return true;
}();

}  // namespace
