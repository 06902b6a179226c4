/*
 * Sends made-up window messages straight to windowProc, or through pumpMessages, and reads the
 * effect from isSuspended, the headless platform's counters and the registry text under a
 * TestDeviceRoot. The game context and the records are shared through accessor functions, so a
 * test changes a record in place and then sends the message that should save or reload it. The
 * counters are compared with absolute values, so each test relies on starting with fresh ones.
 */
#include "tests/support/GameObjects.h"
#include "app/GameContext.h"
#include "app/WindowProc.h"

#include <gtest/gtest.h>

#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "app/Suspension.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "tests/fakes/FakeView.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

TEST(WindowProc, DeactivationSuspendsAndActivationResumes) {
    EXPECT_EQ(windowProc(gameContext(), msg::activate, msg::inactive, 0), 0);
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(headless::displaySuspendCount(), 1);
    // A second deactivation finds the game suspended already, so the display must not be suspended
    // again and its count stays at 1.
    windowProc(gameContext(), msg::activate, msg::inactive, 0);
    EXPECT_EQ(headless::displaySuspendCount(), 1);
    windowProc(gameContext(), msg::activate, 0x00020000 | msg::active, 0);  // only the low half is the state
    EXPECT_FALSE(isSuspended(gameContext()));
    EXPECT_EQ(headless::displayResumeCount(), 1);
    EXPECT_EQ(headless::restoreCount(), 1);
}

// The player's data as start-up leaves it: a registry record and a settings record.
void makePlayersData() {
    test::makeRegistryRecord();
    test::makeSettingsRecord(6);
}

TEST(WindowProc, LosingTheFocusSavesAndRegainingItReloads) {
    TestDeviceRoot root;
    makePlayersData();
    // Changed only in the live record, so the value can reach the registry text below only if
    // losing the focus saves it.
    settingsRecord().gamesPlayed = 4;
    windowProc(gameContext(), msg::killFocus, 0, 0);
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_NE(root.registryText().find("\"GamesPlayed\"=dword:00000004"), std::string::npos);
    // This arrives while the game is already suspended, so the count stays at 1.
    windowProc(gameContext(), msg::cancelMode, 0, 0);
    EXPECT_EQ(headless::displaySuspendCount(), 1);
    // Changed behind the settings record's back; gameNumber can become 777 only if regaining the
    // focus reloads it.
    registryRecord()->GameNum = 777;
    windowProc(gameContext(), msg::setFocus, 0, 0);
    EXPECT_FALSE(isSuspended(gameContext()));
    EXPECT_EQ(settingsRecord().gameNumber, 777);
}

TEST(WindowProc, FocusBeforeStartUpTouchesNoData) {
    TestDeviceRoot root(false);
    windowProc(gameContext(), msg::killFocus, 0, 0);
    windowProc(gameContext(), msg::setFocus, 0, 0);
    EXPECT_FALSE(root.exists("registry.reg"));
}

TEST(WindowProc, AnExplicitSuspendRequestAlsoPutsTheWindowAway) {
    windowProc(gameContext(), msg::suspendRequest, 0, 0);
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(headless::minimizeCount(), 1);
}

TEST(WindowProc, MessagesWithoutMeaningChangeNothing) {
    for (uint32_t message : {msg::create, msg::size, msg::paint, msg::destroy, msg::timer, 9999u}) {
        EXPECT_EQ(windowProc(gameContext(), message, 1, 2), 0);
    }
    EXPECT_FALSE(isSuspended(gameContext()));
}

TEST(WindowProcDeathTest, TheCloseButtonSavesAndEndsInOrder) {
    TestDeviceRoot root;
    makePlayersData();
    settingsRecord().gamesWon = 2;
    settingsRecord().gamesPlayed = 3;
    // The call runs in a child process, so its changes in memory never reach this test. The save
    // is checked through the device root, which outlives the child.
    EXPECT_EXIT(windowProc(gameContext(), msg::close, 0, 0), testing::ExitedWithCode(0), "");
    EXPECT_NE(root.registryText().find("\"GamesWon\"=dword:00000002"), std::string::npos);
}

TEST(PumpMessages, DeliversOnlyDueMessagesAndSleepsWhileSuspended) {
    TestDeviceRoot root;
    uint32_t now = GetTickCount();
    // One message is due at once and one 10 ms later. The first pump leaves the clock at now + 2,
    // short of now + 10, so the second message must stay queued.
    headless::scheduleMessage(now, msg::killFocus, 0, 0);
    headless::scheduleMessage(now + 10, msg::setFocus, 0, 0);
    pumpMessages(gameContext());
    EXPECT_TRUE(isSuspended(gameContext()));
    EXPECT_EQ(GetTickCount(), now + 2);  // the focus handler's 1 ms and the pump's own
    EXPECT_EQ(headless::scheduledMessages(), 1u);
    // Exactly the due time, which already counts as due.
    headless::setTickCount(now + 10);
    pumpMessages(gameContext());
    EXPECT_FALSE(isSuspended(gameContext()));
    EXPECT_EQ(headless::scheduledMessages(), 0u);
}

}  // namespace
