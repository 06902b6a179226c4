#pragma once

#include <gtest/gtest.h>

#include "app/MainLoop.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/EntryRoutine.h"
#include "rules/GameBoard.h"
#include "tests/fakes/FakeLaterParts.h"

// The program opened on the headless backend and started up, with the fakes' log cleared.
class Loop : public testing::Test {
protected:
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
};
