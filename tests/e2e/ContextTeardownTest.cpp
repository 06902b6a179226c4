// The end of a game's context leaves the process as a new one finds it, so a test never
// inherits what another left behind.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "board/DealAnimation.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/SaveFailures.h"
#include "rules/GameBoard.h"
#include "solver/ThreadSearch.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

TEST(ContextTeardown, PutsTheCountersAndFailuresBack) {
    TestDeviceRoot root;
    {
        GameContext context(std::make_unique<ThreadSearch>());
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        startDealAnimation(gameBoard());
        ASSERT_GT(dealCounter(), 0);
        refuseSaves(EROFS);
        setFailingWrite(2);
        saveGameData(settingsRecord());
    }
    EXPECT_EQ(gameBoardIfMade(), nullptr);
    EXPECT_EQ(settingsRecordIfMade(), nullptr);
    EXPECT_FALSE(lastSaveFailure());
    EXPECT_FALSE(takeSaveFailureToShow());

    GameContext next(std::make_unique<ThreadSearch>());
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    EXPECT_EQ(dealCounter(), 0);
}

// Asking for what start-up makes before it made it is the fatal report, not a record made,
// loaded and saved on the spot.
TEST(ContextTeardown, TheObjectsAreNotMadeByAskingForThem) {
    TestDeviceRoot root;
    GameContext context(std::make_unique<ThreadSearch>());
    EXPECT_EQ(settingsRecordIfMade(), nullptr);
    EXPECT_EXIT(settingsRecord(), testing::ExitedWithCode(1), "");
    EXPECT_EXIT(gameBoard(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(settingsRecordIfMade(), nullptr);
}

}  // namespace
