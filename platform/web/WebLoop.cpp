#include "platform/web/WebLoop.h"

#include <emscripten.h>

#include "platform/Clock.h"

namespace {

WebTurn gTurn = nullptr;

EM_JS(void, startTurns, (), { Module.web.startTurns(); });

EM_JS(void, nextTurnIn, (int32_t milliseconds), { Module.web.nextTurnIn(milliseconds); });

EM_JS(void, stopTurns, (), { Module.web.stopTurns(); });

}  // namespace

// The page calls this at each turn's time. A turn that ends the game stops the turns and
// never comes back here.
extern "C" EMSCRIPTEN_KEEPALIVE void korvalisWebTurn() {
    if (gTurn == nullptr) {
        return;
    }
    uint32_t next = gTurn();
    nextTurnIn(static_cast<int32_t>(next - GetTickCount()));
}

void runWebLoop(WebTurn turn) {
    gTurn = turn;
    startTurns();
    emscripten_exit_with_live_runtime();
}

void stopWebLoop() {
    gTurn = nullptr;
    stopTurns();
}
