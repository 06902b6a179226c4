/*
 * Sends messages straight to windowProc, or schedules them for pumpMessages, and checks how they
 * move the program in and out of suspension. The effects are read from isSuspended(), the headless
 * counters and the calls the fakes record. The exact counts rely on each test starting unsuspended
 * with fresh counters.
 */
#include "platform/WindowProc.h"

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Suspension.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "tests/fakes/FakeLaterParts.h"

namespace {

TEST(WindowProc, DeactivationSuspendsAndActivationResumes) {
    EXPECT_EQ(windowProc(msg::activate, msg::inactive, 0), 0);
    EXPECT_TRUE(isSuspended());
    EXPECT_EQ(headless::displaySuspendCount(), 1);
    // A second deactivation while suspended must not suspend the display again, so the count stays
    // at 1.
    windowProc(msg::activate, msg::inactive, 0);
    EXPECT_EQ(headless::displaySuspendCount(), 1);
    windowProc(msg::activate, 0x00020000 | msg::active, 0);  // only the low half is the state
    EXPECT_FALSE(isSuspended());
    EXPECT_EQ(headless::displayResumeCount(), 1);
    EXPECT_EQ(headless::restoreCount(), 1);
}

TEST(WindowProc, LosingTheFocusSavesAndRegainingItReloads) {
    windowProc(msg::killFocus, 0, 0);
    EXPECT_TRUE(isSuspended());
    windowProc(msg::cancelMode, 0, 0);
    windowProc(msg::setFocus, 0, 0);
    EXPECT_FALSE(isSuspended());
    // killFocus and cancelMode each save, even though the program is already suspended by the
    // second; setFocus then loads. The display is still suspended just once.
    EXPECT_EQ(fake::calls(), (std::vector<std::string>{"saveGameData", "saveGameData", "loadGameData"}));
    EXPECT_EQ(headless::displaySuspendCount(), 1);
}

TEST(WindowProc, AnExplicitSuspendRequestAlsoPutsTheWindowAway) {
    windowProc(msg::suspendRequest, 0, 0);
    EXPECT_TRUE(isSuspended());
    EXPECT_EQ(headless::minimizeCount(), 1);
}

TEST(WindowProc, MessagesWithoutMeaningChangeNothing) {
    for (uint32_t message : {msg::create, msg::size, msg::paint, msg::destroy, msg::timer, 9999u}) {
        EXPECT_EQ(windowProc(message, 1, 2), 0);
    }
    EXPECT_FALSE(isSuspended());
    EXPECT_TRUE(fake::calls().empty());
}

TEST(WindowProcDeathTest, TheCloseButtonSavesAndEndsInOrder) {
    // EXPECT_EXIT runs the call in a child process and matches its standard error, so the fake has
    // to print its calls there; the recorded list would stay in the child.
    fake::controls().echo = true;
    EXPECT_EXIT(windowProc(msg::close, 0, 0), testing::ExitedWithCode(0), "saveGameData");
}

TEST(PumpMessages, DeliversOnlyDueMessagesAndSleepsWhileSuspended) {
    uint32_t now = GetTickCount();
    headless::scheduleMessage(now, msg::killFocus, 0, 0);
    headless::scheduleMessage(now + 10, msg::setFocus, 0, 0);
    // Only killFocus is due. setFocus lies 10 ms ahead and stays queued, since the pump advances
    // the clock by just 2 ms.
    pumpMessages();
    EXPECT_TRUE(isSuspended());
    EXPECT_EQ(GetTickCount(), now + 2);  // the focus handler's 1 ms and the pump's own
    EXPECT_EQ(headless::scheduledMessages(), 1u);
    headless::setTickCount(now + 10);
    // Suspension does not stop delivery, or the message that resumes the program would never
    // arrive.
    pumpMessages();
    EXPECT_FALSE(isSuspended());
    EXPECT_EQ(headless::scheduledMessages(), 0u);
}

}  // namespace
