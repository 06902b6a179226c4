/*
 * Checks the rules for the lists of won and lost games kept in a SettingsRecord. Won numbers are
 * held once and ascending; lost ones are held once in the order of losing, and a win takes its
 * number off the lost list. The single-game calls, addWonGame, addLostGame and evictOldestLost,
 * are tested first and then serve as the measure for mergeWonGames and mergeLostGames. Lost
 * entries are not plain numbers, so results are read through lostByAge, which sorts the record's
 * list by stamp in place before taking the numbers out.
 */
#include "rules/GameLists.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "persist/SettingsRecord.h"
#include "tests/persist/ListContents.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

class GameLists : public testing::Test {
protected:
    // addWonGame takes no number: it records the game the settings currently hold, so that has to
    // be set first.
    void win(int32_t gameNumber) {
        settings_.gameNumber = gameNumber;
        addWonGame(settings_);
    }

    TestDeviceRoot root_{false};
    SettingsRecord settings_{6};
};

TEST_F(GameLists, WonNumbersAreKeptOnceInAscendingOrder) {
    struct Case {
        std::vector<int32_t> wins;
        std::vector<int32_t> list;
    };
    // The first case covers most of the rule. 42 starts the list, 7 goes before it, the second 42
    // changes nothing, 999999 goes to the end, 0 to the front, and the second 7 changes nothing.
    // The others insert at the front, at the end and in the middle.
    for (const Case& c : {Case{{42, 7, 42, 999999, 0, 7}, {0, 7, 42, 999999}}, Case{{8, 7}, {7, 8}},
                          Case{{7, 8}, {7, 8}}, Case{{1, 3, 2}, {1, 2, 3}}, Case{{5, 4, 3, 2}, {2, 3, 4, 5}},
                          Case{{9, 1, 2, 2, 8}, {1, 2, 8, 9}}}) {
        // The cases share one settings record, so each has to start from an empty list.
        settings_.wonList = GVector<int32_t>(4);
        for (int32_t number : c.wins) {
            win(number);
        }
        EXPECT_EQ(contents(settings_.wonList), c.list) << testing::PrintToString(c.wins);
    }
}

TEST_F(GameLists, ALostGameAlreadyWonOrLostIsNotAddedAgain) {
    // 5 is kept out because it is already won, the second 8 because it is already lost.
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
    // 300 is the middle one of the three by age, so its removal must close the gap and leave 100
    // ahead of 200.
    win(300);
    EXPECT_EQ(contents(settings_.wonList), (std::vector<int32_t>{300}));
    EXPECT_EQ(lostByAge(settings_), (std::vector<int32_t>{100, 200}));
}

TEST_F(GameLists, EvictingRemovesTheGameLostFirst) {
    for (int32_t number = 1; number <= 501; ++number) {
        // Threefold numbers keep the values apart from their positions: the eviction must take 3,
        // the first lost, and leave 6 to 1503 in order.
        addLostGame(settings_, number * 3);
    }
    evictOldestLost(settings_);
    std::vector<int32_t> expected;
    for (int32_t number = 2; number <= 501; ++number) {
        expected.push_back(number * 3);
    }
    EXPECT_EQ(lostByAge(settings_), expected);
    // Evicting from an empty list must do nothing, and the size must not fall below zero.
    GVector<int32_t> empty(4);
    settings_.lostList = empty;
    evictOldestLost(settings_);
    EXPECT_EQ(settings_.lostList.iSize, 0);
}

TEST_F(GameLists, StampsPastNineBitsKeepTheAgeOrderAndTheGameNumbers) {
    // As a long run of abandoned games does: each deal evicts once the list holds over 500.
    std::vector<int32_t> lost;
    // Nine bits hold 512 values, so 1500 losses run through them almost three times. The numbers
    // fall from 999999 in steps of 7, so an order by number would be the reverse of the order by
    // age. The plain vector goes through the same additions and evictions and says what should
    // remain.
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

// Loading merges a file's parts as addWonGame and addLostGame would, one number at a time.
TEST_F(GameLists, MergingFollowsTheRulesOfAddingOneGameAtATime) {
    // The fixed seed gives the same lists in every run, so a failing round can be repeated.
    std::mt19937 random(7);
    auto someGames = [&random](size_t most) {
        // The length runs from 0 to most - 1, so empty lists occur too.
        std::vector<int32_t> games(random() % most);
        for (int32_t& game : games) {
            game = static_cast<int32_t>(random() % 60) - 2;  // repeats, and numbers that are no games
        }
        return games;
    };
    for (int round = 0; round < 50; ++round) {
        // Games lost beforehand come from the same small range as the merged ones, so some merged
        // wins have to take a number off the lost list.
        std::vector<int32_t> before = someGames(20);
        std::vector<int32_t> won = someGames(30);
        std::vector<int32_t> lost = someGames(30);
        // The stamp counter is shared, so each record is built whole before the next.
        auto build = [&](bool merging) {
            SettingsRecord settings(6, false);
            // 20 marks the current game. The single-game branch overwrites it for each win and
            // puts it back; the merge has to leave it as it was, which the check before the return
            // confirms.
            settings.gameNumber = 20;
            for (int32_t game : before) {
                addLostGame(settings, game);
            }
            if (merging) {
                // The wins go in before the losses in both branches. The order counts: a number in
                // both parts ends up won, because a loss of a game already won is not added.
                mergeWonGames(settings, won);
                mergeLostGames(settings, lost);
            } else {
                for (int32_t game : won) {
                    settings.gameNumber = game;
                    addWonGame(settings);
                }
                settings.gameNumber = 20;
                for (int32_t game : lost) {
                    addLostGame(settings, game);
                }
            }
            EXPECT_EQ(settings.gameNumber, 20);
            return std::make_pair(contents(settings.wonList), lostByAge(settings));
        };
        EXPECT_EQ(build(true), build(false));
    }
}

// The board empties both lists after the 500th win and evicts lost games past 500: a merge keeps
// the first won numbers that fit, and the newest lost games, the oldest giving way.
TEST_F(GameLists, MergingKeepsNoMoreThanTheListsHold) {
    std::vector<int32_t> won;
    // 450 even numbers, 0 to 898, are won one at a time, and the odd ones, 1 to 899, wait for the
    // merge. With room for 500, the first 50 of them fit, 1 to 99. So 1 lands at index 1, and 898
    // stays last because 899 no longer fits.
    for (int32_t game = 0; game < 450; ++game) {
        win(game * 2);
        won.push_back(game * 2 + 1);
    }
    mergeWonGames(settings_, won);
    ASSERT_EQ(settings_.wonList.iSize, kMostWonGames);
    EXPECT_EQ(settings_.wonList.iData[1], 1);
    EXPECT_EQ(settings_.wonList.iData[kMostWonGames - 1], 898);

    std::vector<int32_t> lost;
    std::vector<int32_t> expected;
    // 400 losses and 300 merged ones make 700, so the oldest 200 give way: 10000 to 10199 go,
    // 10200 to 10399 stay, and the 300 merged follow as the newest.
    for (int32_t game = 0; game < 400; ++game) {
        addLostGame(settings_, 10000 + game);
        if (game >= 200) {
            expected.push_back(10000 + game);
        }
    }
    for (int32_t game = 0; game < 300; ++game) {
        lost.push_back(20000 + game);
        expected.push_back(20000 + game);
    }
    mergeLostGames(settings_, lost);
    EXPECT_EQ(lostByAge(settings_), expected);
}

TEST_F(GameLists, NumbersThatAreNoGameNumbersCannotBeLost) {
    // The two numbers just outside 0 to 999999, and the largest an int32_t can hold.
    addLostGame(settings_, -1);
    addLostGame(settings_, 1000000);
    addLostGame(settings_, INT32_MAX);
    EXPECT_EQ(settings_.lostList.iSize, 0);
}

}  // namespace
