/*
 * Checks how the won and lost lists and the registry settings are saved and loaded again, on a
 * test device with a file system and registry of its own. Building a SettingsRecord loads the file
 * and at once saves it back, so many tests only write bytes, construct a record and look at the
 * lists and the rewritten file. Others change the record and call saveGameData themselves. The
 * file is a run of 32-bit little-endian integers: the count of wins, the count of losses, the won
 * numbers in ascending order, then the lost numbers from oldest to newest.
 */
#include "tests/support/GameObjects.h"
#include "persist/GameData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/GameLists.h"
#include "platform/InstallFolder.h"
#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "tests/persist/ListContents.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// Builds the expected or given file bytes, four to a value with the lowest first: 300 becomes 2C
// 01 00 00. Going through uint32_t makes the shifts well defined for the negative counts some
// tests use.
std::string numbers(std::initializer_list<int32_t> values) {
    std::string bytes;
    for (int32_t value : values) {
        auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            bytes += static_cast<char>(bits >> shift);
        }
    }
    return bytes;
}


// An installed device with a registry record, as start-up leaves it.
class GameData : public testing::Test {
protected:
    void SetUp() override {
        // The folder must be stored before it can be read back; if the read fails, the ASSERT ends
        // SetUp and googletest skips the test body.
        setDefaultInstallFolder();
        ASSERT_TRUE(readInstallFolder());
        writeBaselineConfiguration(test::makeRegistryRecord());
    }

    std::string wonGames() { return root_.read(TestDeviceRoot::kWonGamesFile); }
    // Has to come before the SettingsRecord is built, because the constructor does the loading.
    void setWonGames(const std::string& bytes) { root_.write(TestDeviceRoot::kWonGamesFile, bytes); }

    TestDeviceRoot root_;
};

TEST_F(GameData, LossesAreWrittenOldestFirstAfterTheHeader) {
    SettingsRecord settings(6);
    for (int32_t number : {11, 12, 13}) {
        addLostGame(settings, number);
    }
    // addLostGame is handed its number, but addWonGame takes the record's current gameNumber, so
    // that is set first.
    settings.gameNumber = 5;
    addWonGame(settings);
    saveGameData(settings);
    EXPECT_EQ(wonGames(), numbers({1, 3, 5, 11, 12, 13}));
}

TEST_F(GameData, AfterAnEvictionTheLossesAreStillWrittenOldestFirst) {
    SettingsRecord settings(6);
    for (int32_t number : {11, 12, 13, 14}) {
        addLostGame(settings, number);
    }
    evictOldestLost(settings);  // the newest now stands first
    saveGameData(settings);
    EXPECT_EQ(wonGames(), numbers({0, 3, 12, 13, 14}));
}

TEST_F(GameData, LoadingMergesTheFileByTheListRulesAndRewritesIt) {
    // Three wins, 42, 7, 42, come out sorted without the repeat as 7, 42. Of the four losses 7,
    // 300, 300, 9, the 7 is dropped because it is already won and the second 300 because it is a
    // repeat, leaving 300, 9.
    setWonGames(numbers({3, 4, 42, 7, 42, 7, 300, 300, 9}));
    SettingsRecord settings(6);  // loads, and saves at once
    EXPECT_EQ(contents(settings.wonList), (std::vector<int32_t>{7, 42}));
    ASSERT_EQ(settings.lostList.iSize, 2);
    EXPECT_EQ(wonGames(), numbers({2, 2, 7, 42, 300, 9}));
    EXPECT_EQ(settings.gameNumber, registryRecord()->GameNum);
}

TEST_F(GameData, AShortHeaderIsReportedAndTheFileRewrittenFromMemory) {
    setWonGames(std::string(5, '\1'));
    SettingsRecord settings(6);
    EXPECT_EQ(headless::messageBoxTexts(), (std::vector<std::string>{"HEADER: could not read 5 of 8"}));
    EXPECT_STREQ(settings.messageBuffer, "HEADER: could not read 5 of 8");
    // Nothing was loaded, so the save writes two zero counts and no entries.
    EXPECT_EQ(wonGames(), numbers({0, 0}));
}

// The save after a load rewrites the file from the lists; what it could not read is kept.
TEST_F(GameData, AFileThatCouldNotBeReadWholeIsKeptAside) {
    // The first file ends inside the header; the second promises three wins and holds two.
    for (const std::string& bytes : {std::string(5, '\1'), numbers({3, 0, 1, 2})}) {
        setWonGames(bytes);
        SettingsRecord settings(6);
        EXPECT_EQ(root_.read(std::string(TestDeviceRoot::kWonGamesFile) + ".bad"), bytes);
    }
    // The loop left a .bad file behind, which would make the last check fail. The file that
    // follows holds all that its counts promise, so its extra bytes alone don't cause a copy to be
    // kept.
    std::filesystem::remove(root_.path / (std::string(TestDeviceRoot::kWonGamesFile) + ".bad"));
    setWonGames(numbers({1, 1, 4, 5}) + "tail");
    SettingsRecord settings(6);
    EXPECT_FALSE(root_.exists(std::string(TestDeviceRoot::kWonGamesFile) + ".bad"));
}

// A count beyond the end of the file is a part cut short: the entries read whole are kept.
TEST_F(GameData, APartCutShortKeepsItsWholeEntriesAndNegativeCountsAreEmpty) {
    struct Case {
        std::string file;
        std::vector<int32_t> won;
        std::vector<int32_t> lost;
    };
    // The counts sit at the limits of int32_t on purpose. 0x40000000 entries of four bytes are
    // 2^32 bytes, which would wrap to 0 in 32-bit arithmetic, yet the one loss present, 5, must
    // still be read. A negative count takes no bytes, so in {-5, 1, 77} the 77 is the first loss.
    // The string tails leave a fragment shorter than one entry, which is ignored.
    const Case cases[] = {
        {numbers({INT32_MAX, 0, 1, 2}), {1, 2}, {}},
        {numbers({2, 1, 8, 9}), {8, 9}, {}},
        {numbers({-5, 1, 77}), {}, {77}},
        {numbers({1, -1, 4}), {4}, {}},
        {numbers({1, 0x40000000, 4, 5}), {4}, {5}},
        {numbers({3, 2, 1, 2}) + "\3\0", {1, 2}, {}},
        {numbers({2, 3, 1, 2, 3, 4}) + "\5\0", {1, 2}, {3, 4}},
        {numbers({INT32_MIN, INT32_MAX, 6}), {}, {6}},
    };
    for (const Case& c : cases) {
        setWonGames(c.file);
        SettingsRecord settings(6);
        EXPECT_EQ(contents(settings.wonList), c.won);
        EXPECT_EQ(lostByAge(settings), c.lost);
        // Unlike a short header, a part cut short brings up no message.
        EXPECT_TRUE(headless::messageBoxes().empty());
    }
}

// A file far beyond what the game writes: the first 500 won numbers and the newest 500 losses are
// read, and the file is kept aside before the save rewrites it.
TEST_F(GameData, OnlyWhatTheListsCanKeepIsRead) {
    std::string file = numbers({600, 700});
    std::vector<int32_t> won;
    std::vector<int32_t> lost;
    // Wins run from 0 to 599 and losses from 1000 to 1699, so no number is in both lists and only
    // the size limits decide what is dropped.
    for (int32_t game = 0; game < 600; ++game) {
        file += numbers({game});
        if (game < kMostWonGames) {
            won.push_back(game);
        }
    }
    for (int32_t game = 1000; game < 1700; ++game) {
        file += numbers({game});
        if (game >= 1200) {
            lost.push_back(game);
        }
    }
    setWonGames(file);
    SettingsRecord settings(6);
    EXPECT_EQ(contents(settings.wonList), won);
    EXPECT_EQ(lostByAge(settings), lost);
    // Eight header bytes and 500 + 500 entries of four bytes make 4008.
    EXPECT_EQ(wonGames().size(), 8u + 4 * 1000);
    // Compared inside EXPECT_TRUE, so a failure doesn't print thousands of raw bytes.
    EXPECT_TRUE(root_.read(std::string(TestDeviceRoot::kWonGamesFile) + ".bad") == file);
}

TEST_F(GameData, AFileLongerThanTheListsNeedIsCut) {
    setWonGames(numbers({1, 0, 6}) + std::string(100, 'x'));
    SettingsRecord settings(6);
    // The 12 bytes the lists need are all that remains; writing over the start of the old file
    // without cutting it would leave the x's behind.
    EXPECT_EQ(wonGames(), numbers({1, 0, 6}));
}

TEST_F(GameData, AMissingFileSoundsTheAlarmEvenWithSoundOffAndOnlyTheRegistryIsWritten) {
    // Set before the record is built, since loading and the alarm both happen in its constructor.
    registryRecord()->SoundsOn = 0;
    std::filesystem::remove(root_.path / TestDeviceRoot::kWonGamesFile);
    SettingsRecord settings(6);
    ASSERT_EQ(headless::sounds().size(), 1u);
    EXPECT_EQ(headless::sounds()[0].kind, "file sync");
    EXPECT_EQ(headless::sounds()[0].path, "\\Windows\\TarnwickSoftware_GameOver.wav");
    EXPECT_FALSE(root_.exists(TestDeviceRoot::kWonGamesFile));
    EXPECT_NE(root_.registryText().find("\"SoundsOn\"=dword:00000000"), std::string::npos);
}

TEST_F(GameData, AnInterruptedSaveLeavesTheOldFileWholeAndStillWritesTheRegistry) {
    setWonGames(numbers({1, 0, 6}));
    SettingsRecord settings(6);
    settings.gameNumber = 8;
    addWonGame(settings);
    settings.gamesPlayed = 2;
    // Armed only now, because the save made by the constructor would otherwise use up the count.
    setFailingWrite(2);  // the header goes through, the won part fails
    saveGameData(settings);
    EXPECT_EQ(wonGames(), numbers({1, 0, 6}));
    EXPECT_NE(root_.registryText().find("\"GamesPlayed\"=dword:00000002"), std::string::npos);
}

TEST_F(GameData, ARecordNotKeptInStorageNeverTouchesTheFiles) {
    // Taken before the record exists, so that a write by the constructor would show as well as one
    // by saveGameData.
    std::string registry = root_.registryText();
    setWonGames(numbers({1, 0, 6}));
    SettingsRecord settings(6, false);
    EXPECT_EQ(settings.wonList.iSize, 0);
    settings.gameNumber = 8;
    addWonGame(settings);
    saveGameData(settings);
    EXPECT_EQ(wonGames(), numbers({1, 0, 6}));
    EXPECT_EQ(root_.registryText(), registry);
}

TEST_F(GameData, EverythingRoundTrips) {
    SettingsRecord settings(6);
    settings.cardTheme = 2;
    settings.animationSpeed = 9;
    settings.gamesPlayed = 40;
    settings.gamesWon = 30;
    settings.soundEnabled = 0;
    settings.autoplayEnabled = 0;
    settings.longestStreak = 7;
    settings.currentStreak = 3;
    for (int32_t number : {999999, 12, 500}) {
        settings.gameNumber = number;
        addWonGame(settings);
    }
    for (int32_t number : {64, 1, 777777}) {
        addLostGame(settings, number);
    }
    // Adding the wins left 500 in gameNumber, so the number to be saved is set last.
    settings.gameNumber = 31337;
    saveGameData(settings);

    // The registry is read into a fresh record and copied over the one in memory, so the second
    // SettingsRecord gets what was really stored.
    RegistryRecord stored{};
    ASSERT_TRUE(readRegistry(&stored));
    *registryRecord() = stored;
    SettingsRecord again(6);
    EXPECT_EQ(again.cardTheme, 2);
    EXPECT_EQ(again.animationSpeed, 9);
    EXPECT_EQ(again.gamesPlayed, 40);
    EXPECT_EQ(again.gamesWon, 30);
    EXPECT_EQ(again.soundEnabled, 0);
    EXPECT_EQ(again.autoplayEnabled, 0);
    EXPECT_EQ(again.longestStreak, 7);
    EXPECT_EQ(again.currentStreak, 3);
    EXPECT_EQ(again.gameNumber, 31337);
    EXPECT_EQ(contents(again.wonList), (std::vector<int32_t>{12, 500, 999999}));
    // The wins come back sorted, while the losses keep the order they were added in: 64, 1,
    // 777777.
    EXPECT_EQ(wonGames(), numbers({3, 3, 12, 500, 999999, 64, 1, 777777}));
}

}  // namespace
