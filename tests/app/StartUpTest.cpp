/*
 * Opens and starts the program on a temporary device root and checks what start-up leaves in the
 * settings record, the registry text and the message boxes. A test that needs a particular
 * registry or leftover file writes it before openProgram, and beginMainLoop then reads, repairs or
 * creates the settings. Failures are arranged ahead of the step they should hit, and the cases
 * that end the process run that step in a death test, which matches the exit status and the error
 * output.
 */
#include "app/StartUp.h"

#include <gtest/gtest.h>

#include "app/MainLoop.h"
#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"
#include "app/EntryRoutine.h"
#include "platform/SystemMessageBox.h"
#include "platform/headless/Headless.h"
#include "solver/ThreadSearch.h"
#include "tests/fakes/FakeView.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

const std::string kSettingsSection = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n";

// The section header has to stand directly before the values, because a registry line belongs to
// the last header above it. The installed entries come first so that the device still counts as
// installed.
std::string storedSettings(const std::string& values) {
    return TestDeviceRoot::installedRegistry() + "\n" + kSettingsSection + values;
}

TEST(StartUp, TheFirstRunWritesTheBaselineQuietlyAndDealsItsNumber) {
    TestDeviceRoot root;
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    EXPECT_TRUE(headless::messageBoxes().empty());
    EXPECT_TRUE(fake::callsStartingWith("ShowMessageBox").empty());
    EXPECT_EQ(settingsRecord().state, AppState::splash);
    // The number is not known beforehand, so the test checks its range, 0 to 999999, and that the
    // registry and the settings record agree on it.
    int32_t number = registryRecord()->GameNum;
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 1000000);
    EXPECT_EQ(settingsRecord().gameNumber, number);
    EXPECT_NE(root.registryText().find("\"AnimationSpeed\"=dword:00000006"), std::string::npos);
}

// What a save killed midway left beside the data files is gone once the game has started.
TEST(StartUp, StaleTemporaryFilesOfTheSavesAreRemoved) {
    TestDeviceRoot root;
    // One leftover lies beside the registry and one in the data folder, so clearing a single
    // directory would not pass.
    root.write(".registry.reg.Ab12Cd", "half a save");
    root.write("Program Files/Tarnwick Software/Korvalis/.GamesWon.txt.x0X0x0", "half a save");
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    EXPECT_FALSE(root.exists(".registry.reg.Ab12Cd"));
    EXPECT_FALSE(root.exists("Program Files/Tarnwick Software/Korvalis/.GamesWon.txt.x0X0x0"));
}

TEST(StartUp, AnUnreadableValueRecoversTheBaselineWithAMessage) {
    TestDeviceRoot root;
    // Only SoundsOn is unreadable, being text where a dword belongs. The readable count of 9 is
    // given up with it: recovery replaces all the settings, so gamesPlayed ends at 0.
    root.write("registry.reg", storedSettings("\"GamesPlayed\"=dword:00000009\n\"SoundsOn\"=\"yes\"\n"));
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              (std::vector<std::string>{"ShowMessageBox(Configuration Error.\nRecovering baseline config...!,Problem:,0,2000)"}));
    EXPECT_EQ(settingsRecord().gamesPlayed, 0);
    EXPECT_NE(root.registryText().find("\"SoundsOn\"=dword:00000001"), std::string::npos);
    EXPECT_NE(root.registryText().find("InstallDir"), std::string::npos);
}

TEST(StartUp, VersionsBelowOneAreMadeOneAndSavedBack) {
    TestDeviceRoot root;
    root.write("registry.reg",
               storedSettings("\"MinorVersion\"=dword:00000000\n\"MajorVersion\"=dword:00000000\n"
                              "\"CardBack\"=dword:00000002\n\"AnimationSpeed\"=dword:00000003\n\"SoundsOn\"=dword:1\n"
                              "\"AutoplayHomecells\"=dword:1\n\"LongestStreak\"=dword:4\n\"CurrentStreak\"=dword:2\n"
                              "\"GamesPlayed\"=dword:a\n\"GamesWon\"=dword:6\n\"GameNum\"=dword:3039\n"));
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    EXPECT_TRUE(fake::callsStartingWith("ShowMessageBox").empty());
    // Dword digits are hexadecimal and may be fewer than eight: 3039 is 12288 + 48 + 9 = 12345,
    // and a is 10.
    EXPECT_EQ(settingsRecord().gameNumber, 12345);
    EXPECT_EQ(settingsRecord().gamesPlayed, 10);
    EXPECT_EQ(settingsRecord().cardTheme, 2);
    EXPECT_NE(root.registryText().find("\"MajorVersion\"=dword:00000001"), std::string::npos);
    EXPECT_NE(root.registryText().find("\"MinorVersion\"=dword:00000001"), std::string::npos);
}

TEST(StartUp, ABaselineThatCannotBeWrittenMeansTheGameCannotStart) {
    TestDeviceRoot root;
    ASSERT_TRUE(openProgram());
    setFailingWrite(1);
    EXPECT_FALSE(beginMainLoop());
    // This message goes through the system's message box, not the ShowMessageBox that reports a
    // recovered baseline.
    ASSERT_EQ(headless::messageBoxes().size(), 1u);
    EXPECT_EQ(headless::messageBoxes()[0].text, u"Game could not start...");
    EXPECT_EQ(headless::messageBoxes()[0].caption, u"Error");
    EXPECT_EQ(headless::messageBoxes()[0].style, kMessageBoxPlain);
}

// Scripts and launchers see a game that could not start.
TEST(StartUp, AGameThatCannotStartEndsWithStatusOne) {
    TestDeviceRoot root;
    // Armed before the call, as entryRoutine does the opening and starting itself.
    setFailingWrite(1);
    EXPECT_EQ(entryRoutine(std::make_unique<ThreadSearch>()), 1);
}

TEST(StartUpDeathTest, WithoutTheInstallationsRecordTheProgramAsksForAReinstall) {
    TestDeviceRoot root(false);
    ASSERT_TRUE(openProgram());
    // Only this statement runs in the child process; the root and the opened program are set up
    // before it.
    EXPECT_EXIT(beginMainLoop(), testing::ExitedWithCode(1),
                "\\[Problem:\\] Configuration Error. Please reinstall application!");
}

TEST(StartUpDeathTest, ADisplayThatCannotOpenEndsTheProgram) {
    TestDeviceRoot root;
    headless::setDisplayOpens(false);
    EXPECT_EXIT(openProgram(), testing::ExitedWithCode(1),
                "\\[ERROR!\\] Could not open display. Please close other applications first.");
}

}  // namespace
