#include "tools/install/Installation.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/TestDeviceRoot.h"

namespace {

TEST(Installation, LaysOutANewDevice) {
    TestDeviceRoot root(false);
    std::filesystem::remove_all(root.path);
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    EXPECT_EQ(root.read(TestDeviceRoot::kWonGamesFile), std::string(8, '\0'));
    EXPECT_TRUE(std::filesystem::is_directory(root.path / "Windows"));
    EXPECT_EQ(root.registryText(), TestDeviceRoot::installedRegistry());
}

TEST(Installation, KeepsThePlayersFilesAndChangesNothingTheSecondTime) {
    TestDeviceRoot root(false);
    root.write(TestDeviceRoot::kWonGamesFile, std::string("\1\0\0\0\0\0\0\0\x2a\0\0\0", 12));
    root.write("registry.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
                               "\"GameNum\"=dword:00000007\n");
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    std::string registry = root.registryText();
    EXPECT_NE(registry.find("\"GameNum\"=dword:00000007"), std::string::npos);
    EXPECT_NE(registry.find("InstallDir"), std::string::npos);
    auto written = std::filesystem::last_write_time(root.path / "registry.reg");
    ASSERT_TRUE(installDevice(problem)) << problem;
    EXPECT_EQ(root.registryText(), registry);
    EXPECT_EQ(std::filesystem::last_write_time(root.path / "registry.reg"), written);
    EXPECT_EQ(root.read(TestDeviceRoot::kWonGamesFile).size(), 12u);
}

}  // namespace
