/*
 * Runs the installation against real folders on disk and checks what it leaves there, what it
 * reports and when it counts a device as incomplete. Each test makes a root that starts
 * uninstalled, shapes the tree into the state it needs, calls the installation and reads back
 * files, registry text and the problem string. The root is not an argument of those calls, so the
 * TestDeviceRoot has to be made before the first of them. Tests that need known bytes pass an
 * assets folder of their own; the others use the one-argument installDevice.
 */
#include "tools/install/Installation.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "tests/support/SaveFaults.h"

#include "tests/support/TestDeviceRoot.h"

namespace {

TEST(Installation, LaysOutANewDeviceWithTheBuildsSoundsAndPictures) {
    TestDeviceRoot root(false);
    // The root folder itself goes too, so the installation has to make it as well as what lies
    // below.
    std::filesystem::remove_all(root.path);
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    // Two 32-bit counts, won and lost, both 0 and with no game numbers after them, make the eight
    // zero bytes.
    EXPECT_EQ(root.read(TestDeviceRoot::kWonGamesFile), std::string(8, '\0'));
    EXPECT_EQ(root.registryText(), TestDeviceRoot::installedRegistry());
    for (const char* sound : {"TarnwickSoftware_ButtonClick.wav", "TarnwickSoftware_Cardflick.wav",
                              "TarnwickSoftware_GameWon.wav", "TarnwickSoftware_GameOver.wav", "Default.wav"}) {
        // Only the tag that opens a WAV file is compared, so the test does not depend on the
        // sounds' contents.
        EXPECT_EQ(root.read(std::string("Windows/") + sound).substr(0, 4), "RIFF") << sound;
    }
}

TEST(Installation, ReportsAnAssetsFolderItCannotRead) {
    TestDeviceRoot root(false);
    std::string problem;
    EXPECT_FALSE(installDevice((root.path / "no-such-folder").string(), problem));
    EXPECT_NE(problem.find("no-such-folder"), std::string::npos);
}

// A guard ends the test if comparing with the pipe hangs.
TEST(Installation, ReportsAPipeWhereASoundShouldGoWithoutWaitingOnIt) {
    TestDeviceRoot root(false);
    root.write("assets/Default.wav", "RIFF-new");
    // mkfifo makes no parent folders, so this one has to be there first.
    std::filesystem::create_directories(root.path / "Windows");
    ASSERT_EQ(::mkfifo((root.path / "Windows/Default.wav").c_str(), 0600), 0);
    // Opening a pipe for reading can block until a writer comes. SIGALRM then ends the process
    // after five seconds; alarm(0) below cancels it, or it would strike a later test.
    alarm(5);
    std::string problem;
    EXPECT_FALSE(installDevice((root.path / "assets").string(), problem));
    alarm(0);
    EXPECT_NE(problem.find("Default.wav"), std::string::npos) << problem;
}

TEST(Installation, KeepsThePlayersFilesAndChangesNothingTheSecondTime) {
    TestDeviceRoot root(false);
    // One game won, none lost, then game number 0x2a, which is 42. The length 12 is given because
    // the bytes hold zeros, at the first of which a plain C string would end.
    root.write(TestDeviceRoot::kWonGamesFile, std::string("\1\0\0\0\0\0\0\0\x2a\0\0\0", 12));
    root.write("registry.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
                               "\"GameNum\"=dword:00000007\n");
    std::string assets = (root.path / "assets").string();
    root.write("assets/Default.wav", "RIFF-new");
    // Old and new are both eight bytes long, so a comparison of sizes alone would miss the change.
    root.write("Windows/Default.wav", "RIFF-old");
    std::string problem;
    ASSERT_TRUE(installDevice(assets, problem)) << problem;
    EXPECT_EQ(root.read("Windows/Default.wav"), "RIFF-new");
    std::string registry = root.registryText();
    EXPECT_NE(registry.find("\"GameNum\"=dword:00000007"), std::string::npos);
    EXPECT_NE(registry.find("InstallDir"), std::string::npos);
    // Equal contents could also come from writing the same bytes again; unchanged times show that
    // the second run left both files alone.
    auto written = std::filesystem::last_write_time(root.path / "registry.reg");
    auto copied = std::filesystem::last_write_time(root.path / "Windows/Default.wav");
    ASSERT_TRUE(installDevice(assets, problem)) << problem;
    EXPECT_EQ(root.registryText(), registry);
    EXPECT_EQ(std::filesystem::last_write_time(root.path / "Windows/Default.wav"), copied);
    EXPECT_EQ(std::filesystem::last_write_time(root.path / "registry.reg"), written);
    EXPECT_EQ(root.read(TestDeviceRoot::kWonGamesFile).size(), 12u);
}

// An installed program, in the programs' folder this build installs to, takes the assets beside
// its prefix; from the build tree, or where the prefix has no such folder, it takes the build's.
TEST(Installation, FindsTheAssetsUnderThePrefixOfAnInstalledProgram) {
    TestDeviceRoot root(false);
    std::filesystem::path prefix = root.path / "usr";
    std::string program = (prefix / KORVALIS_INSTALL_BINDIR / "korvalis").string();
    EXPECT_EQ(assetsFolderFor(program, "/build/assets"), "/build/assets");
    root.write("usr/share/korvalis", "a file, not a folder");
    EXPECT_EQ(assetsFolderFor(program, "/build/assets"), "/build/assets");
    // The plain file has to go first, since the next write needs a folder of the same name.
    std::filesystem::remove(prefix / "share" / "korvalis");
    root.write("usr/share/korvalis/Default.wav", "RIFF-installed");
    EXPECT_EQ(assetsFolderFor(program, "/build/assets"), (prefix / "share" / "korvalis").string());
    EXPECT_EQ(assetsFolder(), KORVALIS_ASSETS_DIR);
    std::string problem;
    ASSERT_TRUE(installDevice(assetsFolderFor(program, "/build/assets"), problem)) << problem;
    EXPECT_EQ(root.read("Windows/Default.wav"), "RIFF-installed");
}

// A path that cannot be looked at is reported, the player's link left as it is, and the record
// still written, so the game starts; the check at start does not stop on it either.
TEST(Installation, ReportsAWonGamesFileThatIsALoopOfLinks) {
    TestDeviceRoot root(false);
    std::filesystem::path file = root.path / TestDeviceRoot::kWonGamesFile;
    std::filesystem::create_directories(file.parent_path());
    // The link names itself, so following it never ends and the system gives up with the error
    // matched below. Making it works because a link's target is not resolved at that point.
    std::filesystem::create_symlink(file, file);
    std::string problem;
    EXPECT_FALSE(installDevice(problem));
    EXPECT_NE(problem.find("Too many levels of symbolic links"), std::string::npos) << problem;
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(root.registryText(), TestDeviceRoot::installedRegistry());
    EXPECT_TRUE(deviceLacksInstalledFiles());
}

TEST(Installation, ReportsARootWhosePathsAreTooLong) {
    TestDeviceRoot root(false);
    std::filesystem::path deep = root.path;
    // Each turn adds 201 characters, a separator and a name of 200, which is within Linux's 255
    // for one name. A root of 30 characters ends at 30 + 20 * 201 = 4050, just under the 4096 for
    // a whole path, so the folder can be made while longer paths below it fail.
    while (deep.string().size() < 4000) {
        deep /= std::string(200, 'd');
    }
    std::filesystem::create_directories(deep);
    setenv("KORVALIS_ROOT", deep.c_str(), 1);
    std::string problem;
    EXPECT_FALSE(installDevice(problem));
    EXPECT_NE(problem.find("File name too long"), std::string::npos);
    EXPECT_TRUE(deviceLacksInstalledFiles());
    // The record's short name still fits, so it is written although the installation as a whole
    // fails.
    EXPECT_NE(root.read(deep.lexically_relative(root.path).string() + "/registry.reg").find("InstallDir"),
              std::string::npos);
}

// The install folder closed to the player: as root, the installation runs as nobody, whom the
// folder's permissions do hold back.
TEST(InstallationDeathTest, ReportsAnInstallFolderItCannotRead) {
    TestDeviceRoot root(false);
    std::string problem;
    // A complete installation comes first, so the closed folder is the only reason for the
    // failures below.
    ASSERT_TRUE(installDevice(problem)) << problem;
    std::filesystem::path folder = root.path / "Program Files/Tarnwick Software/Korvalis";
    constexpr uid_t kNobody = 65534;
    // Permissions do not hold root back. The tree is given to nobody, so that the child, once it
    // has dropped root, owns it and is stopped by the closed folder alone.
    if (geteuid() == 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path)) {
            ASSERT_EQ(::lchown(entry.path().c_str(), kNobody, kNobody), 0);
        }
        // The iterator gives what is below the root but not the root itself.
        ASSERT_EQ(::chown(root.path.c_str(), kNobody, kNobody), 0);
    }
    std::filesystem::permissions(folder, std::filesystem::perms::none);
    // The block runs in a child process, so the parent keeps its identity and can open the folder
    // again. The group is changed before the user, as a process that has given up root may no
    // longer change it. The expected "1 0" means files lacking and installation failed.
    EXPECT_EXIT(
        {
            if (geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                std::_Exit(2);
            }
            std::string reason;
            bool lacks = deviceLacksInstalledFiles();
            bool installed = installDevice(reason);
            std::fprintf(stderr, "%d %d %s\n", lacks, installed, reason.c_str());
            std::_Exit(0);
        },
        testing::ExitedWithCode(0), "1 0 .*Permission denied");
    // Opened again so that the tree can be removed at the end.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

// A full disk is named as such, not as a failure to read or write in general.
TEST(Installation, NamesAFullDisk) {
    TestDeviceRoot root(false);
    setFailingWrite(1);
    std::string problem;
    EXPECT_FALSE(installDevice(problem));
    // Cleared before the check, so the fault does not reach later tests in this process.
    setFailingWrite(0);
    EXPECT_NE(problem.find("No space left on device"), std::string::npos) << problem;
}

}  // namespace

// A root lacking any file the installation lays out, or its record, is installed again at
// start; one that only lacks what the player owns (statistics, options) is not.
TEST(Installation, ADeviceLacksItsFilesWhenAnyInstalledOneIsMissing) {
    TestDeviceRoot root(false);
    std::filesystem::remove_all(root.path);
    EXPECT_TRUE(deviceLacksInstalledFiles());
    std::string problem;
    ASSERT_TRUE(installDevice(problem)) << problem;
    EXPECT_FALSE(deviceLacksInstalledFiles());
    // A picture, a sound and the won-games file stand for the kinds of file laid out. Each round
    // ends with a full installation, so the next one lacks its own file alone.
    for (const char* file : {"Program Files/Tarnwick Software/Korvalis/Korvalis_Images.bmp", "Windows/Default.wav",
                             TestDeviceRoot::kWonGamesFile}) {
        std::filesystem::remove(root.path / file);
        EXPECT_TRUE(deviceLacksInstalledFiles()) << file;
        ASSERT_TRUE(installDevice(problem)) << problem;
        EXPECT_TRUE(root.exists(file)) << file;
        EXPECT_FALSE(deviceLacksInstalledFiles()) << file;
    }
    std::filesystem::remove(root.path / "registry.reg");
    EXPECT_TRUE(deviceLacksInstalledFiles());
}
