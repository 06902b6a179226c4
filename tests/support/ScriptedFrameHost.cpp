#include "tests/support/ScriptedFrameHost.h"

#include "platform/Window.h"
#include "platform/WindowMessages.h"

ScriptedFrameHost::ScriptedFrameHost() {
    setFrameHost(this);
}

ScriptedFrameHost::~ScriptedFrameHost() {
    setFrameHost(nullptr);
}

void ScriptedFrameHost::pumpMessages() {
    WindowMessage waiting{};
    while (takeWindowMessage(waiting)) {
        closing = closing || waiting.message == msg::close;
        bool press = waiting.message == msg::leftButtonDown;
        bool release = waiting.message == msg::leftButtonUp;
        if (press || release) {
            x = static_cast<int32_t>(waiting.second & 0xFFFF);
            y = static_cast<int32_t>(waiting.second >> 16);
            pressPending = pressPending || press;
            down = press;
        }
    }
}

bool ScriptedFrameHost::takeStylusPress() {
    bool was = pressPending;
    pressPending = false;
    return was;
}
