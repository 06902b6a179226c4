#pragma once

#include <gtest/gtest.h>

#include "app/MainLoop.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/EntryRoutine.h"
#include "rules/GameBoard.h"
#include "platform/headless/Headless.h"
#include "tests/fakes/FakeLaterParts.h"
#include "tests/support/TestDeviceRoot.h"

// The program opened on the headless backend on an installed device and started up, with the
// fakes' log cleared.
class Loop : public testing::Test {
protected:
    TestDeviceRoot root_;

    void SetUp() override {
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        fake::clearCalls();
    }

    void runFrames(int count) {
        for (int k = 0; k < count; ++k) {
            runFrame();
        }
    }

    size_t count(const std::string& prefix) { return fake::callsStartingWith(prefix).size(); }

    uint32_t now() { return GetTickCount(); }

    SettingsRecord& settings() { return settingsRecord(); }

    // The clicks that were heard, from the click sound's buffer.
    size_t clicks() {
        size_t heard = 0;
        for (const auto& sound : headless::sounds()) {
            heard += sound.kind == "bytes" && sound.outcome == "played" ? 1 : 0;
        }
        return heard;
    }
};
