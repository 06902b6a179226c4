/*
 * Checks how backslash device paths turn into host paths below a root folder, how the environment
 * picks that root, and how the folder is made. The path cases run as one parameterized test over a
 * table of inputs and expected results. The root tests steer deviceRoot() and makeDeviceRoot()
 * through environment variables, which belong to the whole process, so each test sets or clears
 * those it depends on before it calls.
 */
#include "platform/DevicePath.h"

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/TestDeviceRoot.h"

namespace {

struct Mapping {
    const char16_t* device;
    const char* host;  // null when refused
};

class DevicePaths : public testing::TestWithParam<Mapping> {};

TEST_P(DevicePaths, MapUnderTheRootOrAreRefused) {
    setenv("KORVALIS_ROOT", "/tmp/root", 1);
    std::optional<std::string> host = hostPathFor(GetParam().device);
    if (GetParam().host == nullptr) {
        // The message is built only when the check fails, which is when host holds a value, so
        // *host never reads an empty optional.
        EXPECT_FALSE(host.has_value()) << *host;
    } else {
        ASSERT_TRUE(host.has_value());
        EXPECT_EQ(*host, GetParam().host);
    }
}

// The "." and the empty part in the third row drop out, a lone backslash gives the root without a
// trailing slash, and U+00E9 becomes the UTF-8 bytes C3 A9. Forward slashes do not hide a "..".
// Cases are named by row, Path0 to Path10, so inserting one renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, DevicePaths,
    testing::Values(Mapping{u"\\Windows\\Default.wav", "/tmp/root/Windows/Default.wav"},
                    Mapping{u"\\Program Files\\Tarnwick Software\\Korvalis\\GamesWon.txt",
                            "/tmp/root/Program Files/Tarnwick Software/Korvalis/GamesWon.txt"},
                    Mapping{u"\\A\\.\\B\\\\C", "/tmp/root/A/B/C"}, Mapping{u"\\", "/tmp/root"},
                    Mapping{u"\\Windows\\caf\u00e9.wav", "/tmp/root/Windows/caf\xc3\xa9.wav"},
                    Mapping{u"\\Windows\\..\\..\\etc\\passwd", nullptr}, Mapping{u"\\A/../../x", nullptr},
                    Mapping{u"\\..", nullptr}, Mapping{u"Windows\\Default.wav", nullptr}, Mapping{u"", nullptr},
                    Mapping{nullptr, nullptr}),
    [](const testing::TestParamInfo<Mapping>& info) { return "Path" + std::to_string(info.index); });

TEST(DeviceRoot, PrefersKorvalisRootThenXdgDataHomeThenHome) {
    setenv("HOME", "/home/player", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    setenv("KORVALIS_ROOT", "/elsewhere", 1);
    EXPECT_EQ(deviceRoot(), "/elsewhere");
    unsetenv("KORVALIS_ROOT");
    EXPECT_EQ(deviceRoot(), "/data/korvalis");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(deviceRoot(), "/home/player/.local/share/korvalis");
}

TEST(DeviceRoot, WithoutHomeTheUserDatabaseNamesTheHomeFolder) {
    unsetenv("KORVALIS_ROOT");
    unsetenv("XDG_DATA_HOME");
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    // Copied into a string at once, because getpwuid returns storage that a later lookup may
    // overwrite.
    std::string expected = std::string(user->pw_dir) + "/.local/share/korvalis";
    // An empty HOME must count as unset, or the root would become "/.local/share/korvalis".
    setenv("HOME", "", 1);
    EXPECT_EQ(deviceRoot(), expected);
    unsetenv("HOME");
    EXPECT_EQ(deviceRoot(), expected);
}

}  // namespace

// Gives 0 when stat fails, so a folder that was never made cannot match an expected mode.
mode_t folderMode(const std::filesystem::path& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A root may be named under a folder others share, so one the game makes is its owner's alone;
// the folders above it are made as usual, and a root the player made keeps its permissions.
TEST(DeviceRoot, ARootTheGameMakesIsPrivateToItsOwner) {
    TestDeviceRoot scratch(false);
    const std::filesystem::path root = scratch.path / "shared/korvalis";
    setenv("KORVALIS_ROOT", (root.string() + "/").c_str(), 1);
    // A fixed mask makes the parent's mode predictable: 0777 without 022 is 0755. It is
    // process-wide, so the old one is put back below.
    mode_t mask = ::umask(022);
    EXPECT_TRUE(makeDeviceRoot());
    EXPECT_EQ(folderMode(root), 0700u);
    EXPECT_EQ(folderMode(scratch.path / "shared"), 0755u);
    ::chmod(root.c_str(), 0750);
    EXPECT_TRUE(makeDeviceRoot());
    EXPECT_EQ(folderMode(root), 0750u);
    ::umask(mask);

    setenv("KORVALIS_ROOT", (scratch.path / "shared/korvalis/file").c_str(), 1);
    scratch.write("shared/korvalis/file", "");
    EXPECT_FALSE(makeDeviceRoot());
}
