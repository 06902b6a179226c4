#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/headless/Headless.h"

namespace {

// The virtual clock goes to the next scripted message or the deadline, whichever is first, and
// stays while a message waits or the deadline has passed.
TEST(HeadlessWait, EndsAtTheNextMessageOrTheDeadline) {
    uint32_t start = GetTickCount();
    headless::scheduleKeyDown(start + 7, 37);
    waitForMessageUntil(start + 20);
    EXPECT_EQ(GetTickCount(), start + 7);
    waitForMessageUntil(start + 20);
    EXPECT_EQ(GetTickCount(), start + 7);
    WindowMessage message{};
    ASSERT_TRUE(takeWindowMessage(message));
    waitForMessageUntil(start + 20);
    EXPECT_EQ(GetTickCount(), start + 20);
    waitForMessageUntil(start + 10);
    EXPECT_EQ(GetTickCount(), start + 20);
    EXPECT_TRUE(headless::sleeps().empty());
}

TEST(HeadlessWait, CrossesTheWrapOfTheTickCount) {
    headless::setTickCount(0xFFFFFFF0u);
    headless::scheduleKeyDown(0x00000004u, 37);
    waitForMessageUntil(0x00000010u);
    EXPECT_EQ(GetTickCount(), 0x00000004u);
    WindowMessage message{};
    ASSERT_TRUE(takeWindowMessage(message));
    waitForMessageUntil(0x00000010u);
    EXPECT_EQ(GetTickCount(), 0x00000010u);
}

}  // namespace
