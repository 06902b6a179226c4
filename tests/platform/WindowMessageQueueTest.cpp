#include "platform/WindowMessageQueue.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/Window.h"

namespace {

// A system that delivers a key press with each look, and keeps the deadlines it was waited on to.
class FakeSystem : public WindowMessageSource {
public:
    FakeSystem() : replaced_(setWindowMessageSource(this)) {}
    ~FakeSystem() override { setWindowMessageSource(replaced_); }

    void collect() override {
        if (keysLeft > 0) {
            postWindowMessage(msg::keyDown, static_cast<uint32_t>(keysLeft--), 0);
        }
    }
    void sleepUntil(uint32_t deadline) override { sleptUntil.push_back(deadline); }

    int keysLeft = 0;
    std::vector<uint32_t> sleptUntil;

private:
    WindowMessageSource* replaced_;
};

// What was posted comes out before what the system delivers at the next look, in order.
TEST(WindowMessageQueue, MessagesComeOutInTheOrderTheyWerePosted) {
    FakeSystem system;
    system.keysLeft = 2;
    postWindowMessage(msg::close, 0, 0);
    std::vector<uint32_t> taken;
    for (WindowMessage message{}; takeWindowMessage(message);) {
        taken.push_back(message.message == msg::keyDown ? message.first : message.message);
    }
    EXPECT_EQ(taken, (std::vector<uint32_t>{msg::close, 2, 1}));
    EXPECT_FALSE(windowMessageQueued());
}

// The system is waited on only while nothing is queued and the deadline is ahead.
TEST(WindowMessageQueue, AWaitAsksTheSystemOnlyWithNothingQueuedAndTimeLeft) {
    FakeSystem system;
    uint32_t now = GetTickCount();
    waitForMessageUntil(now);
    waitForMessageUntil(now - 5);
    postWindowMessage(msg::close, 0, 0);
    waitForMessageUntil(now + 20);
    EXPECT_TRUE(system.sleptUntil.empty());
    dropQueuedWindowMessages();
    waitForMessageUntil(now + 20);
    EXPECT_EQ(system.sleptUntil, (std::vector<uint32_t>{now + 20}));
}

}  // namespace
