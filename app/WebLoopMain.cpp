// The game's main in a web page that never waits inside a call: the start and then the frames
// run as turns of the browser's timers (platform/web/WebLoop.h), each giving the page back.
#include <memory>
#include <optional>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/InputState.h"
#include "app/MainLoop.h"
#include "app/PageSearch.h"
#include "app/PageStart.h"
#include "app/WindowProc.h"
#include "graphics/Surface.h"
#include "panels/Splash.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/ExitProgram.h"
#include "platform/Present.h"
#include "platform/web/WebLoop.h"

namespace {

// An idle turn asks for the next in an hour; an event the page takes brings it forward.
constexpr uint32_t kIdleMilliseconds = 3600000;

// The game lives as long as the page; main has left long before.
std::optional<GameContext> gContext;

enum class Start { install, open, play };
Start gStart = Start::install;

// Stands in for the frame loop's turn until the loop no longer waits inside a call: it draws
// the splash and presents it, and the exit key saves and ends the game.
uint32_t splashTurn() {
    pumpMessages();
    for (InputEvent event; takeInputUpTo(lastInputSerial(), event);) {
        if (event.kind == InputKind::key && event.code == inputState().downKey) {
            saveGameData(settingsRecord());
            exitProgram();
        }
    }
    gContext->drawSplash(GetScreenSurface());
    present();
    return GetTickCount() + kIdleMilliseconds;
}

// The start's parts, each a turn of its own, then play.
uint32_t pageTurn() {
    switch (gStart) {
        case Start::install:
            installOnPage();
            setSplashVersionLine(kPageVersionLine);
            gStart = Start::open;
            return GetTickCount();
        case Start::open:
            gContext.emplace(std::make_unique<PageSearch>());
            if (!openProgram() || !beginMainLoop()) {
                closeDisplay();
            }
            gStart = Start::play;
            return GetTickCount();
        case Start::play:
            break;
    }
    return splashTurn();
}

}  // namespace

int main() {
    if (!openPageRoot()) {
        return 0;
    }
    runWebLoop(pageTurn);
}
