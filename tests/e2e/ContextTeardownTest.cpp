// The end of a game's context leaves the process as a new one finds it, so a test never
// inherits what another left behind.
#include <gtest/gtest.h>

#include <cerrno>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "board/DealAnimation.h"
#include "persist/GameData.h"
#include "rules/GameLists.h"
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
        addLostGame(settingsRecord(), 5);
        startDealAnimation(gameBoard());
        ASSERT_GT(stampCounter(), 0u);
        ASSERT_GT(dealCounter(), 0);
        refuseSaves(EROFS);
        setFailingWrite(2);
        saveGameData(settingsRecord());
    }
    EXPECT_EQ(stampCounter(), 0u);
    EXPECT_EQ(dealCounter(), 0);
    EXPECT_FALSE(lastSaveFailure());
    EXPECT_FALSE(takeSaveFailureToShow());
}

}  // namespace
