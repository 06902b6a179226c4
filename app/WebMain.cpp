// The game's main in a web page, which never waits inside a call: the start and then the frame
// loop run as turns of the browser's timers (platform/web/WebLoop.h), each giving the page back.
#include <memory>
#include <optional>

#include "app/EntryRoutine.h"
#include "app/FrameLoop.h"
#include "app/GameContext.h"
#include "app/PageSearch.h"
#include "app/PageStart.h"
#include "panels/Splash.h"
#include "platform/Clock.h"
#include "platform/Display.h"
#include "platform/web/WebLoop.h"

namespace {

// The game lives as long as the page; main has left long before.
std::optional<GameContext> gContext;

enum class Start { install, open, play };
Start gStart = Start::install;

// A turn of the frame loop. The page's events bring a turn forward, but one whose frame has yet
// to look at them leaves them waiting: the next turn comes at once for them then.
uint32_t loopTurn() {
    FrameLoop& loop = gContext->loop;
    uint32_t due = loop.runTurn();
    return loop.takesMessages() && pageMessageWaiting() ? GetTickCount() : due;
}

// The start's parts, each a turn of its own, then the frame loop's turns.
uint32_t pageTurn() {
    switch (gStart) {
        case Start::install:
            installOnPage();
            setSplashVersionLine(kPageVersionLine);
            gStart = Start::open;
            return GetTickCount();
        case Start::open:
            gContext.emplace(std::make_unique<PageSearch>());
            if (!openProgram() || !gContext->loop.begin()) {
                closeDisplay();
            }
            gStart = Start::play;
            return GetTickCount();
        case Start::play:
            break;
    }
    return loopTurn();
}

}  // namespace

int main() {
    if (!openPageRoot()) {
        return 0;
    }
    runWebLoop(pageTurn);
}
