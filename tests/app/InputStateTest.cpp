/*
 * Feeds key and stylus messages straight to windowProc and checks the input state they leave, with
 * no frame loop running. A key press first waits in a queue; actOnHandheldKey turns it into a
 * command, which a take function hands over once, and endFrameInput drops what nobody took. The
 * input state outlives a single test, so SetUp resets it before each one.
 */
#include "app/InputState.h"

#include <gtest/gtest.h>

#include "app/Suspension.h"
#include "platform/WindowMessages.h"
#include "app/WindowProc.h"
#include "platform/headless/Headless.h"

namespace {

class Input : public testing::Test {
protected:
    // The order is restart, exit, undo, redo and suspend A; 114, 115 and 223 are recognised
    // without being listed here.
    void SetUp() override { resetInputState(DefaultKeys{38, 40, 37, 39, 193}); }
    // The key as the window procedure takes it, with the game's meaning given to what waits.
    void key(uint32_t message, uint32_t code) {
        windowProc(message, code, 0);
        // Empties the queue, so the test about waiting keys calls windowProc directly instead of
        // this helper.
        for (int32_t waiting = 0; takeKeyPress(waiting);) {
            actOnHandheldKey(waiting);
        }
    }
};

TEST_F(Input, EachKeySetsItsCommandUntilItIsTaken) {
    struct Case {
        int32_t code;
        bool (*take)();
    };
    for (Case c : {Case{38, takeRestart}, Case{40, takeExit}, Case{37, takeUndo}, Case{39, takeRedo},
                   Case{193, takeSuspendA}, Case{115, takeSuspendF4}, Case{114, takeSuspendF3}}) {
        key(msg::keyDown, static_cast<uint32_t>(c.code));
        EXPECT_TRUE(c.take()) << c.code;
        EXPECT_FALSE(c.take()) << c.code;
    }
}

TEST_F(Input, TheCodeIsTheLowHalfTakenAsSigned) {
    resetInputState(DefaultKeys{38, 40, 0xFFFF, 39, 193});
    EXPECT_EQ(inputState().leftKey, -1);
    // The low half 0xFFFF reads as -1 and matches the left key; the next press has the low half
    // 37, which no longer means undo.
    key(msg::keyDown, 0x0001FFFF);
    EXPECT_TRUE(takeUndo());
    key(msg::keyDown, 0x00010025);  // 37 with a repeat count above it
    EXPECT_FALSE(takeUndo());
}

TEST_F(Input, ACodeStoredTwiceSetsBothCommands) {
    // Undo and redo share 37 here, so the match must not stop at the first command it finds.
    resetInputState(DefaultKeys{38, 40, 37, 37, 193});
    key(msg::keyDown, 37);
    EXPECT_TRUE(takeUndo());
    EXPECT_TRUE(takeRedo());
}

TEST_F(Input, F3AndF4HoldOnlyWhileDownAndSurviveTheEndOfFrame) {
    key(msg::keyDown, 115);
    key(msg::keyDown, 114);
    key(msg::keyDown, 37);
    endFrameInput();
    EXPECT_FALSE(takeUndo());
    EXPECT_TRUE(inputState().suspendCommandF4);
    EXPECT_TRUE(inputState().suspendCommandF3);
    key(msg::keyUp, 115);
    key(msg::keyUp, 37);
    EXPECT_FALSE(inputState().suspendCommandF4);
    EXPECT_TRUE(inputState().suspendCommandF3);
}

TEST_F(Input, KeysWaitInTheOrderTheyCameAndABoxTakesOnlyThoseAfterItOpened) {
    windowProc(msg::keyDown, 13, 0);
    uint32_t opened = lastKeySerial();
    windowProc(msg::keyDown, 'N', 0);
    windowProc(msg::keyDown, 13, 0);
    // Takes the second Enter and leaves the first Enter and the N in their order.
    EXPECT_TRUE(takeKeyPressAfter(13, opened));
    EXPECT_FALSE(takeKeyPressAfter(13, opened));  // the Enter before it is not the box's
    int32_t code = 0;
    ASSERT_TRUE(takeKeyPress(code));
    EXPECT_EQ(code, 13);
    ASSERT_TRUE(takeKeyPress(code));
    EXPECT_EQ(code, 'N');
    EXPECT_FALSE(takeKeyPress(code));
    windowProc(msg::keyDown, 'A', 0);
    endFrameInput();
    EXPECT_FALSE(takeKeyPress(code));
}

TEST_F(Input, Key223SuspendsAtOnce) {
    key(msg::keyDown, 223);
    EXPECT_TRUE(isSuspended());
    EXPECT_EQ(headless::minimizeCount(), 1);
}

TEST_F(Input, TheStylusKeepsOnePositionForPressAndRelease) {
    windowProc(msg::leftButtonDown, 1, packPosition(10, 20));
    EXPECT_TRUE(inputState().penDown);
    windowProc(msg::mouseMove, 1, packPosition(30, 40));
    windowProc(msg::leftButtonUp, 0, packPosition(50, 60));
    // A reference to the live state, so the last check sees what endFrameInput left.
    const InputState& input = inputState();
    EXPECT_FALSE(input.penDown);
    EXPECT_EQ(input.stylusX, 50);
    EXPECT_EQ(input.stylusY, 60);
    EXPECT_EQ(input.moveX, 30);
    EXPECT_EQ(input.moveY, 40);
    EXPECT_TRUE(takeStylusPress());
    EXPECT_FALSE(takeStylusPress());
    endFrameInput();
    EXPECT_EQ(input.stylusX, 50);
}

TEST_F(Input, PositionsOffTheScreenArriveAsLargeNumbers) {
    // Each coordinate travels in 16 bits and is read back unsigned, so -1 becomes 65535 and -3
    // becomes 65533.
    windowProc(msg::leftButtonUp, 0, packPosition(-1, -3));
    EXPECT_EQ(inputState().stylusX, 65535);
    EXPECT_EQ(inputState().stylusY, 65533);
}

TEST_F(Input, TheEndOfFrameDropsCommandsAndThePendingPress) {
    windowProc(msg::leftButtonDown, 1, packPosition(1, 2));
    for (uint32_t code : {38u, 40u, 37u, 39u, 193u}) {
        key(msg::keyDown, code);
    }
    endFrameInput();
    EXPECT_FALSE(takeStylusPress());
    // The pen is still down, so only the undelivered press is dropped.
    EXPECT_TRUE(inputState().penDown);
    EXPECT_FALSE(takeRestart() || takeExit() || takeUndo() || takeRedo() || takeSuspendA());
}

}  // namespace
