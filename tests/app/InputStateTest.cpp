#include "app/GameContext.h"
#include "app/InputState.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/Suspension.h"
#include "app/WindowProc.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"

namespace {

class Input : public testing::Test {
protected:
    void SetUp() override { resetInputState(gameContext().input, DefaultKeys{38, 40, 37, 39, 193}); }

    // Everything waiting, in the order the frame would take it.
    std::vector<InputEvent> waiting() {
        std::vector<InputEvent> events;
        for (InputEvent event; takeInputUpTo(gameContext().input, lastInputSerial(gameContext().input), event);) {
            events.push_back(event);
        }
        return events;
    }
};

TEST_F(Input, KeysAndTheStylusWaitInOneQueueInOrderEachAtItsOwnPosition) {
    windowProc(gameContext(), msg::keyDown, 37, 0);
    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(10, 20));
    windowProc(gameContext(), msg::mouseMove, 1, packPosition(30, 40));
    windowProc(gameContext(), msg::keyDown, 0x0001FFFF, 0);  // the code is the low half, taken as signed
    windowProc(gameContext(), msg::leftButtonUp, 0, packPosition(50, 60));
    windowProc(gameContext(), msg::keyDown, 37, 0);
    uint32_t at = 0;
    bool press = false;
    Point where(0, 0);
    ASSERT_TRUE(stylusAfter(gameContext().input, 0, at, press, where));  // a box reads the first press after it opened
    EXPECT_TRUE(press);
    EXPECT_EQ(where.x, 10);
    ASSERT_TRUE(stylusAfter(gameContext().input, at, at, press, where));
    EXPECT_FALSE(press);
    EXPECT_EQ(where.y, 60);
    struct Expected {
        InputKind kind;
        int32_t code, x, y;
    };
    std::vector<Expected> expected{{InputKind::key, 37, 0, 0},     {InputKind::press, 0, 10, 20},
                                   {InputKind::move, 0, 30, 40},   {InputKind::key, -1, 0, 0},
                                   {InputKind::release, 0, 50, 60}, {InputKind::key, 37, 0, 0}};
    std::vector<InputEvent> events = waiting();
    ASSERT_EQ(events.size(), expected.size());
    for (size_t k = 0; k < events.size(); ++k) {
        EXPECT_EQ(events[k].kind, expected[k].kind) << k;
        EXPECT_EQ(events[k].code, expected[k].code) << k;
        EXPECT_EQ(events[k].x, expected[k].x) << k;
        EXPECT_EQ(events[k].y, expected[k].y) << k;
    }
}

TEST_F(Input, AFrameTakesOnlyWhatCameBeforeItBegan) {
    windowProc(gameContext(), msg::keyDown, 37, 0);
    uint32_t frameInput = lastInputSerial(gameContext().input);
    windowProc(gameContext(), msg::keyDown, 39, 0);
    InputEvent event;
    ASSERT_TRUE(takeInputUpTo(gameContext().input, frameInput, event));
    EXPECT_EQ(event.code, 37);
    EXPECT_FALSE(takeInputUpTo(gameContext().input, frameInput, event));
    putInputBack(gameContext().input, event);
    EXPECT_EQ(waiting().size(), 2u);
}

// A long wait with the stylus moving fills the room; the oldest movements give way, and
// nothing the player pressed or lifted is lost, however much of it there is.
TEST_F(Input, BeyondTheRoomOnlyTheOldestMovementsAreDropped) {
    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(1, 1));
    for (size_t k = 0; k < kInputRoom + 10; ++k) {
        windowProc(gameContext(), msg::mouseMove, 1, packPosition(static_cast<int32_t>(k % 200), 2));
    }
    std::vector<InputEvent> events = waiting();
    ASSERT_EQ(events.size(), kInputRoom);
    EXPECT_EQ(events.front().kind, InputKind::press);
    EXPECT_EQ(events[1].x, 11);  // the eleven oldest movements made room
    EXPECT_EQ(events.back().x, static_cast<int32_t>((kInputRoom + 9) % 200));

    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(1, 1));
    for (size_t k = 0; k < kInputRoom; ++k) {
        windowProc(gameContext(), msg::mouseMove, 1, packPosition(5, 5));
        windowProc(gameContext(), msg::keyDown, 'N', 0);
    }
    windowProc(gameContext(), msg::leftButtonUp, 0, packPosition(7, 8));
    events = waiting();
    ASSERT_EQ(events.size(), kInputRoom + 2);  // past the room once no movement is left
    EXPECT_EQ(events.front().kind, InputKind::press);
    EXPECT_EQ(events.back().kind, InputKind::release);
    for (size_t k = 1; k + 1 < events.size(); ++k) {
        ASSERT_EQ(events[k].kind, InputKind::key) << k;
    }
}

TEST_F(Input, ABoxTakesOnlyTheKeysThatCameAfterItOpenedAndDropsTheRestWhenItCloses) {
    windowProc(gameContext(), msg::keyDown, 13, 0);
    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(10, 20));
    uint32_t opened = lastInputSerial(gameContext().input);
    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(30, 40));
    windowProc(gameContext(), msg::keyDown, 'N', 0);
    windowProc(gameContext(), msg::leftButtonUp, 0, packPosition(30, 40));
    windowProc(gameContext(), msg::keyDown, 38, 0);
    int32_t code = 0;
    ASSERT_TRUE(takeKeyAfter(gameContext().input, opened, code));
    EXPECT_EQ(code, 'N');
    dropInputAfter(gameContext().input, opened);
    std::vector<InputEvent> events = waiting();
    // What came before the box waits on; of what came while it was up only the release stays,
    // off the screen, to end a press the frame loop follows.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].code, 13);
    EXPECT_EQ(events[1].kind, InputKind::press);
    EXPECT_EQ(events[2].kind, InputKind::release);
    EXPECT_EQ(events[2].x, 0xFFFF);
    EXPECT_EQ(events[2].y, 0xFFFF);
}

// F3 and F4 wait in the queue as every key does, and are held only while down.
TEST_F(Input, F3AndF4AreHeldOnlyWhileDown) {
    windowProc(gameContext(), msg::keyDown, 115, 0);
    windowProc(gameContext(), msg::keyDown, 114, 0);
    windowProc(gameContext(), msg::keyDown, 37, 0);
    EXPECT_EQ(waiting().size(), 3u);
    EXPECT_TRUE(isHeldSuspendKey(gameContext().input, 115));
    EXPECT_TRUE(isHeldSuspendKey(gameContext().input, 114));
    EXPECT_FALSE(isHeldSuspendKey(gameContext().input, 37));
    windowProc(gameContext(), msg::keyUp, 115, 0);
    windowProc(gameContext(), msg::keyUp, 37, 0);
    EXPECT_FALSE(isHeldSuspendKey(gameContext().input, 115));
    EXPECT_TRUE(isHeldSuspendKey(gameContext().input, 114));
}

TEST_F(Input, Key223SuspendsAtOnceAndWaitsForNoFrame) {
    windowProc(gameContext(), msg::keyDown, 223, 0);
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(headless::minimizeCount(), 1);
    EXPECT_TRUE(waiting().empty());
}

TEST_F(Input, PositionsOffTheScreenArriveAsLargeNumbers) {
    windowProc(gameContext(), msg::leftButtonUp, 0, packPosition(-1, -3));
    std::vector<InputEvent> events = waiting();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].x, 65535);
    EXPECT_EQ(events[0].y, 65533);
}

TEST_F(Input, TheEndOfFrameDropsWhatCameDuringItsWork) {
    windowProc(gameContext(), msg::keyDown, 37, 0);
    uint32_t frameInput = lastInputSerial(gameContext().input);
    windowProc(gameContext(), msg::leftButtonDown, 1, packPosition(1, 2));
    windowProc(gameContext(), msg::keyDown, 38, 0);
    endFrameInput(gameContext().input, frameInput);
    std::vector<InputEvent> events = waiting();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].code, 37);  // one the frame did not reach waits for the next
}

}  // namespace
