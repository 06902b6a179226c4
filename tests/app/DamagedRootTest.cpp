// A start as the game makes it on a root that was installed and then damaged: the installation
// where the root lacks anything of it, then start-up, up to the board in play.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "persist/SettingsRecord.h"
#include "platform/headless/Headless.h"
#include "solver/ThreadSearch.h"
#include "tests/fakes/FakeMenuBar.h"
#include "tests/fakes/FakeView.h"
#include "tests/support/FrameTap.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"
#include "tools/install/Installation.h"

namespace {

const char* const kRecovery = "ShowMessageBox(Configuration Error.\nRecovering baseline config...!,Problem:,0,2000)";

std::string randomBytes(size_t count) {
    std::mt19937 generator(22);
    std::string bytes(count, '\0');
    for (char& byte : bytes) {
        byte = static_cast<char>(generator());
    }
    return bytes;
}

struct Damage {
    const char* name;
    void (*apply)(const TestDeviceRoot& root);
    bool told;     // something was there that could not be read: the player is told
    bool keptBad;  // and its bytes are kept, when it is a file
};

const Damage kDamages[] = {
    {"Deleted", [](const TestDeviceRoot& root) { std::filesystem::remove(root.path / "registry.reg"); }, false,
     false},
    {"RandomBytes", [](const TestDeviceRoot& root) { root.write("registry.reg", randomBytes(3000)); }, true, true},
    {"PastFourMegabytes",
     [](const TestDeviceRoot& root) { root.write("registry.reg", root.registryText() + std::string(5u << 20, ';')); },
     true, true},
    {"Pipe",
     [](const TestDeviceRoot& root) {
         std::filesystem::remove(root.path / "registry.reg");
         ASSERT_EQ(::mkfifo((root.path / "registry.reg").c_str(), 0600), 0);
     },
     true, false},
};

class DamagedRegistry : public testing::TestWithParam<Damage> {};

// A guard ends the test if anything waits on the pipe.
TEST_P(DamagedRegistry, TheStartMendsTheRootAndReachesTheBoardWithTheBaseline) {
    TestDeviceRoot root(false);
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    GetParam().apply(root);
    alarm(10);
    ASSERT_TRUE(mendDevice(problem)) << problem;
    ASSERT_TRUE(openProgram());
    ASSERT_TRUE(beginMainLoop());
    alarm(0);
    fake::controls().dealFinished = true;
    tapThroughFrames(Point(120, 160));
    runFrame();
    EXPECT_EQ(settingsRecord().state, AppState::playing);
    EXPECT_EQ(settingsRecord().gamesPlayed, 0);
    std::string registry = root.registryText();
    EXPECT_NE(registry.find("InstallDir"), std::string::npos) << registry;
    EXPECT_NE(registry.find("\"AnimationSpeed\"=dword:00000006"), std::string::npos) << registry;
    EXPECT_TRUE(headless::messageBoxes().empty());
    EXPECT_EQ(root.exists("registry.reg.bad"), GetParam().keptBad);
    EXPECT_EQ(fake::callsStartingWith("ShowMessageBox"),
              GetParam().told ? std::vector<std::string>{kRecovery} : std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRegistry, testing::ValuesIn(kDamages),
                         [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// Told once: the next start finds the mended file and says nothing.
TEST(DamagedRoot, TheLostConfigurationIsToldOnlyOnce) {
    TestDeviceRoot root(false);
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    root.write("registry.reg", randomBytes(3000));
    for (size_t told : {1u, 0u}) {
        GameContext start(std::make_unique<fake::RecordingView>(), std::make_unique<fake::RecordingMenuBar>(),
                          fake::drawSplash, std::make_unique<ThreadSearch>());
        fake::clearCalls();
        ASSERT_TRUE(mendDevice(problem)) << problem;
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        EXPECT_EQ(fake::callsStartingWith("ShowMessageBox").size(), told);
    }
}

// Nothing can be written: the installation fails, and so does the start, with its message.
TEST(DamagedRoot, ARootThatTakesNoFileStillCannotStart) {
    TestDeviceRoot root(false);
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    std::filesystem::remove(root.path / "registry.reg");
    refuseSaves(EROFS);
    EXPECT_FALSE(mendDevice(problem));
    EXPECT_NE(problem.find("Read-only file system"), std::string::npos) << problem;
    EXPECT_EQ(entryRoutine(std::make_unique<ThreadSearch>()), 1);
    EXPECT_EQ(headless::messageBoxTexts(), std::vector<std::string>{"Game could not start..."});
}

}  // namespace
