#include "platform/InstanceLock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "tests/support/TestDeviceRoot.h"

namespace {

std::map<std::string, std::filesystem::file_time_type> filesIn(const std::filesystem::path& folder) {
    std::map<std::string, std::filesystem::file_time_type> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        files[entry.path().string()] = entry.last_write_time();
    }
    return files;
}

TEST(InstanceLock, ASecondCopyAsksTheFirstForwardAndChangesNoFile) {
    TestDeviceRoot root;
    root.write("korvalis.sock", "left by a copy that crashed");
    ASSERT_EQ(claimInstance(), InstanceRole::first);
    EXPECT_FALSE(takeActivationRequest());
    auto before = filesIn(root.path);
    EXPECT_EQ(claimInstance(), InstanceRole::second);
    EXPECT_EQ(filesIn(root.path), before);
    EXPECT_TRUE(takeActivationRequest());
    EXPECT_FALSE(takeActivationRequest());
    releaseInstance();
    EXPECT_FALSE(root.exists("korvalis.sock"));
    EXPECT_EQ(claimInstance(), InstanceRole::first);
    releaseInstance();
}

TEST(InstanceLock, OnlyTheSameUserMayReachTheSocket) {
    TestDeviceRoot root;
    ASSERT_EQ(claimInstance(), InstanceRole::first);
    auto permissions = std::filesystem::status(root.path / "korvalis.sock").permissions();
    EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    releaseInstance();
}

}  // namespace
