#include "persist/GameLists.h"

#include <gtest/gtest.h>

#include <vector>

#include "persist/SettingsRecord.h"
#include "tests/persist/ListContents.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

class GameLists : public testing::Test {
protected:
    void win(int32_t gameNumber) {
        settings_.gameNumber = gameNumber;
        addWonGame(settings_);
    }

    TestDeviceRoot root_{false};
    SettingsRecord settings_{6};
};

TEST_F(GameLists, WonNumbersAreKeptOnceInAscendingOrder) {
    for (int32_t number : {42, 7, 42, 999999, 0, 7}) {
        win(number);
    }
    EXPECT_EQ(contents(settings_.wonList), (std::vector<int32_t>{0, 7, 42, 999999}));
}

TEST_F(GameLists, ALostGameAlreadyWonOrLostIsNotAddedAgain) {
    win(5);
    addLostGame(settings_, 5);
    addLostGame(settings_, 8);
    addLostGame(settings_, 8);
    EXPECT_EQ(lostByAge(settings_), (std::vector<int32_t>{8}));
}

TEST_F(GameLists, WinningALostGameMovesItToTheWonList) {
    for (int32_t number : {100, 300, 200}) {
        addLostGame(settings_, number);
    }
    win(300);
    EXPECT_EQ(contents(settings_.wonList), (std::vector<int32_t>{300}));
    EXPECT_EQ(lostByAge(settings_), (std::vector<int32_t>{100, 200}));
}

TEST_F(GameLists, EvictingRemovesTheGameLostFirst) {
    for (int32_t number = 1; number <= 501; ++number) {
        addLostGame(settings_, number * 3);
    }
    evictOldestLost(settings_);
    std::vector<int32_t> expected;
    for (int32_t number = 2; number <= 501; ++number) {
        expected.push_back(number * 3);
    }
    EXPECT_EQ(lostByAge(settings_), expected);
    GVector<int32_t> empty(4);
    settings_.lostList = empty;
    evictOldestLost(settings_);
    EXPECT_EQ(settings_.lostList.iSize, 0);
}

TEST_F(GameLists, StampsPastNineBitsKeepTheAgeOrderAndTheGameNumbers) {
    // As a long run of abandoned games does: each deal evicts once the list holds over 500.
    std::vector<int32_t> lost;
    for (int32_t k = 0; k < 1500; ++k) {
        int32_t number = 999999 - k * 7;
        addLostGame(settings_, number);
        lost.push_back(number);
        if (settings_.lostList.iSize > 500) {
            evictOldestLost(settings_);
            lost.erase(lost.begin());
        }
    }
    EXPECT_EQ(lostByAge(settings_), lost);
}

TEST_F(GameLists, NumbersThatAreNoGameNumbersCannotBeLost) {
    addLostGame(settings_, -1);
    addLostGame(settings_, 1000000);
    addLostGame(settings_, INT32_MAX);
    EXPECT_EQ(settings_.lostList.iSize, 0);
}

}  // namespace
