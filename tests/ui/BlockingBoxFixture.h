#pragma once

#include <gtest/gtest.h>

#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "platform/InstallFolder.h"
#include "tests/support/ScriptedFrameHost.h"
#include "tests/support/TestDeviceRoot.h"

// The back buffer filled with a colour nothing draws, a frame host taking the scripted taps
// and the clock's start, for the boxes that wait on the stylus.
class BlockingBoxTest : public testing::Test {
protected:
    static constexpr uint16_t kUntouched = 0x1234;

    void SetUp() override {
        ASSERT_TRUE(allocateBackBuffer());
        for (int32_t k = 0; k < kBackBufferPixels; ++k) {
            backBuffer()[k] = kUntouched;
        }
        setDefaultInstallFolder();
        start_ = GetTickCount();
    }


    uint16_t pixel(int32_t x, int32_t y) { return backBuffer()[y * kScreenWidth + x]; }

    TestDeviceRoot root_;
    ScriptedFrameHost host_;
    uint32_t start_ = 0;
};
