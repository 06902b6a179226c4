#pragma once

#include <gtest/gtest.h>

#include "app/InputState.h"
#include "persist/InstallFolder.h"
#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "tests/support/TestDeviceRoot.h"

// The back buffer filled with a colour nothing draws, fresh input and the clock's start, for
// the boxes that wait on the stylus.
class BlockingBoxTest : public testing::Test {
protected:
    static constexpr uint16_t kUntouched = 0x1234;

    void SetUp() override {
        ASSERT_TRUE(allocateBackBuffer());
        for (int32_t k = 0; k < kBackBufferPixels; ++k) {
            backBuffer()[k] = kUntouched;
        }
        resetInputState(DefaultKeys{38, 40, 37, 39, 193});
        setDefaultInstallFolder();
        start_ = GetTickCount();
    }

    uint16_t pixel(int32_t x, int32_t y) { return backBuffer()[y * kScreenWidth + x]; }

    TestDeviceRoot root_;
    uint32_t start_ = 0;
};
