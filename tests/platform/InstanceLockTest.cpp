#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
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

// A user's own runtime folder, where a lock goes that the root cannot hold.
std::filesystem::path useRuntimeFolder(const TestDeviceRoot& root) {
    std::filesystem::path folder = root.path.parent_path() / (root.path.filename().string() + "-run");
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return folder;
}

// Two copies must never run on one root, whatever lies where the lock file should be. A guard
// ends the test if opening the pipe hangs.
TEST(InstanceLock, ALockFileThatIsNoPlainFileStillKeepsASecondCopyOut) {
    for (bool pipe : {false, true}) {
        TestDeviceRoot root;
        std::filesystem::path runtime = useRuntimeFolder(root);
        std::string lock = (root.path / "korvalis.lock").string();
        ASSERT_EQ(pipe ? ::mkfifo(lock.c_str(), 0600) : ::mkdir(lock.c_str(), 0700), 0);
        alarm(5);
        ASSERT_EQ(claimInstance(), InstanceRole::first);
        EXPECT_EQ(claimInstance(), InstanceRole::second);
        alarm(0);
        EXPECT_TRUE(takeActivationRequest());
        releaseInstance();
        EXPECT_EQ(claimInstance(), InstanceRole::first);
        releaseInstance();
        EXPECT_FALSE(std::filesystem::is_empty(runtime));
        std::filesystem::remove_all(runtime);
    }
}

// A root that cannot be written, here one below a plain file, where nothing can be made.
TEST(InstanceLock, ARootThatCannotHoldTheLockStillKeepsASecondCopyOut) {
    TestDeviceRoot root;
    std::filesystem::path runtime = useRuntimeFolder(root);
    root.write("plain", "");
    setenv("KORVALIS_ROOT", (root.path / "plain" / "root").c_str(), 1);
    ASSERT_EQ(claimInstance(), InstanceRole::first);
    EXPECT_EQ(claimInstance(), InstanceRole::second);
    releaseInstance();
    std::filesystem::remove_all(runtime);
}

// Without a runtime folder of the user's own, the lock goes to the temporary folder, named for the
// user and the root, and only the user may open it.
TEST(InstanceLock, WithoutARuntimeFolderTheLockGoesToTheTemporaryFolder) {
    TestDeviceRoot root;
    std::filesystem::path open = useRuntimeFolder(root);
    std::filesystem::permissions(open, std::filesystem::perms::all);  // not the user's alone
    ASSERT_EQ(::mkdir((root.path / "korvalis.lock").c_str(), 0700), 0);
    auto lockFiles = [] {
        std::map<std::string, std::filesystem::perms> files;
        for (const auto& entry : std::filesystem::directory_iterator("/tmp")) {
            std::string name = entry.path().filename().string();
            if (name.rfind("korvalis-" + std::to_string(geteuid()) + "-", 0) == 0 && entry.path().extension() == ".lock") {
                files[entry.path().string()] = entry.status().permissions();
            }
        }
        return files;
    };
    auto before = lockFiles();
    ASSERT_EQ(claimInstance(), InstanceRole::first);
    EXPECT_EQ(claimInstance(), InstanceRole::second);
    auto after = lockFiles();
    releaseInstance();
    for (const auto& [path, permissions] : after) {
        if (before.count(path) == 0) {
            EXPECT_EQ(permissions, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            std::filesystem::remove(path);
            std::filesystem::remove(std::filesystem::path(path).replace_extension(".sock"));
        }
    }
    EXPECT_EQ(after.size(), before.size() + 1);
    EXPECT_TRUE(std::filesystem::is_empty(open));
    std::filesystem::remove_all(open);
}

}  // namespace
