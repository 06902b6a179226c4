#include "tests/support/ScriptedFrameHost.h"

#include <cstddef>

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
        if (waiting.message == msg::keyDown) {
            keysDown.push_back(static_cast<int32_t>(waiting.first & 0xFFFF));
        }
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

bool ScriptedFrameHost::takeKeyAfter(uint32_t serial, int32_t& code) {
    for (std::size_t k = serial; k < keysDown.size(); ++k) {
        if (keysDown[k] != 0) {
            code = keysDown[k];
            keysDown[k] = 0;
            return true;
        }
    }
    return false;
}

void ScriptedFrameHost::dropInputAfter(uint32_t serial) {
    for (std::size_t k = serial; k < keysDown.size(); ++k) {
        keysDown[k] = 0;
    }
}
