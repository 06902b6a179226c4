/*
 * Tests the player's settings as a RegistryRecord written to and read from the registry file, and
 * the install folder, which lives under a key of its own. The first tests write the baseline and
 * read it back; the next ones take a value away or delete the key. The recovery test then runs the
 * whole sequence: a failed read, deleteRegistry, a new baseline. Throughout, the settings key may
 * come and go while the installation's key stays. The install folder has to be given its default
 * before it is read, because a failed read leaves that default standing.
 */
#include "persist/RegistrySettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "platform/InstallFolder.h"
#include "persist/RegistryRecord.h"
#include "platform/Random.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

TEST(RegistrySettings, TheBaselineHoldsTheElevenValuesAndARandomGameNumber) {
    TestDeviceRoot root(false);
    EXPECT_FALSE(registryKeyExists());
    // The baseline draws its game number from this generator, so the seed must be set before the
    // write for the result to be known.
    crt::srand(1);
    RegistryRecord record{};
    ASSERT_TRUE(writeBaselineConfiguration(&record));
    EXPECT_TRUE(registryKeyExists());
    // The number is made from two draws, 41 and 18467. Their product, 757147, is already below a
    // million, so the remainder leaves it unchanged; in the file it is 000b8d9b.
    EXPECT_EQ(record.GameNum, (18467 * 41) % 1000000);
    EXPECT_EQ(root.registryText(),
              "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
              "\"MinorVersion\"=dword:00000001\n\"MajorVersion\"=dword:00000001\n\"CardBack\"=dword:00000005\n"
              "\"AnimationSpeed\"=dword:00000006\n\"SoundsOn\"=dword:00000001\n\"AutoplayHomecells\"=dword:00000001\n"
              "\"LongestStreak\"=dword:00000000\n\"CurrentStreak\"=dword:00000000\n\"GamesPlayed\"=dword:00000000\n"
              "\"GamesWon\"=dword:00000000\n\"GameNum\"=dword:000b8d9b\n");
    // A second, zeroed record, so the values checked can have come only from the file.
    RegistryRecord read{};
    ASSERT_TRUE(readRegistry(&read));
    EXPECT_EQ(read.GameNum, record.GameNum);
    EXPECT_EQ(read.AnimationSpeed, 6);
}

TEST(RegistrySettings, OneMissingValueMakesTheWholeReadFail) {
    TestDeviceRoot root(false);
    RegistryRecord record{};
    writeBaselineConfiguration(&record);
    std::string text = root.registryText();
    // Removes the whole line with its newline, so the value is missing and not merely malformed.
    text.erase(text.find("\"SoundsOn\""), std::string("\"SoundsOn\"=dword:00000001\n").size());
    root.write("registry.reg", text);
    RegistryRecord read{};
    EXPECT_FALSE(readRegistry(&read));
    EXPECT_EQ(read.AnimationSpeed, 6);  // the values before it were read
    // A null record is refused with false.
    EXPECT_FALSE(readRegistry(nullptr));
}

TEST(RegistrySettings, DeletingRemovesOnlyTheSettingsKey) {
    TestDeviceRoot root;
    RegistryRecord record{};
    writeBaselineConfiguration(&record);
    ASSERT_TRUE(readRegistry(&record));  // leaves the key held
    // The key is still held from the read above, and the deletion has to work all the same.
    deleteRegistry();
    EXPECT_FALSE(registryKeyExists());
    // The installation's key in the same file must still be readable.
    EXPECT_TRUE(readInstallFolder());
}

// The recovery of start-up after a value that cannot be read: the player's old values stay
// beside the file, and the installation's record of the folder stays in it.
TEST(RegistrySettings, TheRecoveryKeepsTheOldFileAsideAndTheInstallFolder) {
    TestDeviceRoot root;
    std::string exported = "Windows Registry Editor Version 5.00\r\n\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis]\r\n"
                           "\"InstallDir\"=\"\\\\Program Files\\\\Tarnwick Software\\\\Korvalis\"\r\n\r\n"
                           "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\r\n\"GamesWon\"=dword:00000030\r\n"
                           "\"GamesPlayed\"=dword:zz\r\n";
    // The text is plain ASCII, so a zero byte after each character is enough to make it
    // little-endian UTF-16 behind its mark.
    std::string bytes = "\xff\xfe";
    for (char c : exported) {
        bytes += std::string{c, '\0'};
    }
    root.write("registry.reg", bytes);
    RegistryRecord record{};
    // The key is there although one of its values, "zz", is no number. Existence and a successful
    // read are separate answers, and start-up needs both to choose its course.
    ASSERT_TRUE(registryKeyExists());
    EXPECT_FALSE(readRegistry(&record));
    // The deletion comes before the new baseline, so the old GamesWon does not stay in the live
    // file; it survives in the copy, which must match the original byte for byte.
    deleteRegistry();
    ASSERT_TRUE(writeBaselineConfiguration(&record));
    EXPECT_TRUE(root.read("registry.reg.bad") == bytes);
    EXPECT_TRUE(readInstallFolder());
    EXPECT_TRUE(readRegistry(&record));
}

TEST(RegistrySettings, TheInstallFolderComesFromTheInstallationsRecord) {
    TestDeviceRoot root;
    // The default and the recorded folder are the same text here, so the comparison below cannot
    // tell them apart. The result of the read and installFolderKnown show that the record was
    // found.
    setDefaultInstallFolder();
    ASSERT_TRUE(readInstallFolder());
    EXPECT_TRUE(installFolderKnown());
    EXPECT_EQ(std::u16string(installFolder()), u"\\Program Files\\Tarnwick Software\\Korvalis");
}

TEST(RegistrySettings, AMissingOrOverlongInstallFolderKeepsTheDefault) {
    TestDeviceRoot root(false);
    setDefaultInstallFolder();
    EXPECT_FALSE(readInstallFolder());
    EXPECT_FALSE(installFolderKnown());
    // The value is a backslash and 130 letters, well formed but too long. It must be refused
    // whole, not cut to fit, so the default is still in place afterwards.
    root.write("registry.reg", "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis]\n"
                               "\"InstallDir\"=\"\\\\" + std::string(130, 'x') + "\"\n");
    EXPECT_FALSE(readInstallFolder());
    EXPECT_EQ(std::u16string(installFolder()), u"\\Program Files\\Tarnwick Software\\Korvalis");
}

TEST(RegistrySettings, AWriteThatCannotReachTheFileFails) {
    TestDeviceRoot root(false);
    root.write("registry.reg", "");
    // The folder may be read and entered but not written to, so no new file can be put in place of
    // the old one.
    std::filesystem::permissions(root.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    RegistryRecord record{};
    bool written = writeBaselineConfiguration(&record);
    // The permissions are restored before anything is checked, so the temporary root can be
    // cleared away even if a check fails. That is why the result waits in a variable.
    std::filesystem::permissions(root.path, std::filesystem::perms::owner_all);
    if (geteuid() != 0) {  // root may write anywhere
        EXPECT_FALSE(written);
    }
    // With the folder writable again, the second failure comes from the injected fault alone, and
    // so it is tested for every user, root included.
    setFailingWrite(1);
    EXPECT_FALSE(writeRegistry(&record));
}

}  // namespace
