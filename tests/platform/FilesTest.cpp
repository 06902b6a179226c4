/*
 * Exercises the handle-based file calls on real files: opening, reading, positioning, writing,
 * cutting and closing. Tests work through device paths and then inspect the host files directly.
 * What is written to a handle stays apart from the named file until closeFile puts it in place, so
 * contents, permissions and leftovers are checked after the close, whose result tells whether the
 * save went through. Write failures are injected with setFailingWrite after the file is open.
 */
#include "platform/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/AtomicReplace.h"
#include "tests/support/SaveFaults.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// Hidden names are counted too and subfolders are not entered, so a temporary file left beside a
// saved one shows up as an extra entry.
int entriesIn(const std::filesystem::path& folder) {
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    return entries;
}

// Every test gets a new fixture object, and SetUp gives it a ten-byte data.bin whose digits equal
// their offsets, which makes kept and replaced bytes easy to tell apart.
class Files : public testing::Test {
protected:
    void SetUp() override { root_.write("Windows/data.bin", "0123456789"); }

    std::string contents() { return root_.read("Windows/data.bin"); }

    TestDeviceRoot root_{false};
};

// The path with ".." leads back to a file that exists, yet it is refused for its form. Opening for
// writing needs an existing file and does not create the missing one.
TEST_F(Files, OpenFailsForMissingFilesFoldersAndRefusedPaths) {
    EXPECT_EQ(openFileForReading(u"\\Windows\\missing.wav"), nullptr);
    EXPECT_EQ(openFileForWriting(u"\\Windows\\missing.wav"), nullptr);
    EXPECT_EQ(openFileForReading(u"\\Windows"), nullptr);
    EXPECT_EQ(openFileForReading(u"\\Windows\\..\\Windows\\data.bin"), nullptr);
    EXPECT_FALSE(root_.exists("Windows/missing.wav"));
}

// A pipe would block the reader and a device would flood it: neither is opened. A guard ends
// the test if an open hangs.
TEST_F(Files, PipesAndDevicesAreRefusedAtOnceEvenBehindALink) {
    alarm(5);
    ASSERT_EQ(::mkfifo((root_.path / "Windows/pipe.wav").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", root_.path / "Windows/zero.wav");
    std::filesystem::create_symlink(root_.path / "Windows/pipe.wav", root_.path / "Windows/linked.wav");
    for (const char16_t* path : {u"\\Windows\\pipe.wav", u"\\Windows\\zero.wav", u"\\Windows\\linked.wav"}) {
        EXPECT_EQ(openFileForReading(path), nullptr);
        EXPECT_EQ(openFileForWriting(path), nullptr);
    }
    // Cancels the pending SIGALRM, which would otherwise end the program during a later test.
    alarm(0);
    // The refused open for writing must not have put a plain file in the pipe's place either.
    EXPECT_EQ(std::filesystem::status(root_.path / "Windows/pipe.wav").type(), std::filesystem::file_type::fifo);
}

// From position 6 of 10 only four bytes are left, so asking for 8 succeeds with a count of 4. A
// short read is no failure: callers must look at the count.
TEST_F(Files, ReadsReportShortCountsAndPositionsCountFromTheStart) {
    DeviceFile* file = openFileForReading(u"\\Windows\\data.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(getFileSize(file), 10u);
    ASSERT_TRUE(setFilePosition(file, 6));
    char buffer[8] = {};
    uint32_t got = 0;
    EXPECT_TRUE(readFile(file, buffer, 8, &got));
    EXPECT_EQ(got, 4u);
    EXPECT_EQ(std::string(buffer, got), "6789");
    closeFile(file);
}

// An empty file, a missing one, a folder and a null path all give an empty vector, so a caller
// cannot tell them apart by the result.
TEST_F(Files, AWholeFileIsReadAndAnythingUnreadableIsEmpty) {
    std::vector<uint8_t> bytes = readWholeFile(u"\\Windows\\data.bin");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "0123456789");
    root_.write("Windows/empty.bin", "");
    EXPECT_TRUE(readWholeFile(u"\\Windows\\empty.bin").empty());
    EXPECT_TRUE(readWholeFile(u"\\Windows\\missing.bin").empty());
    EXPECT_TRUE(readWholeFile(u"\\Windows").empty());
    EXPECT_TRUE(readWholeFile(nullptr).empty());
}

TEST_F(Files, WritesReplaceBytesAndTheEndCanBeCut) {
    DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, "abc", 3), 3u);
    // The cut falls at the current position, 3 after the write, and drops the seven old bytes
    // behind it.
    EXPECT_TRUE(setEndOfFile(file));
    closeFile(file);
    EXPECT_EQ(contents(), "abc");
}

TEST_F(Files, WritesWithoutACutKeepTheRestOfTheOldContents) {
    DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, "ab", 2), 2u);
    EXPECT_EQ(contents(), "0123456789");  // nothing changes before the close
    EXPECT_TRUE(closeFile(file));
    // Only offsets 0 and 1 were overwritten; the other eight bytes come from the old contents.
    EXPECT_EQ(contents(), "ab23456789");
}

TEST_F(Files, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryBehind) {
    DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, "abc", 3), 3u);
    // The count starts here, so the earlier write is unaffected and the next one fails. One failed
    // write spoils the whole save: the later cut does not rescue it, and closeFile reports false.
    setFailingWrite(1);
    EXPECT_EQ(writeFile(file, "def", 3), 0u);
    setEndOfFile(file);
    EXPECT_FALSE(closeFile(file));
    EXPECT_EQ(contents(), "0123456789");
    EXPECT_EQ(entriesIn(root_.path / "Windows"), 1);
}

// Uses lstat, so a link still in place would show its own mode and not that of what it leads to.
// Gives 0 when nothing is there.
mode_t modeOf(const std::filesystem::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

// A link planted at a saved file's name never has what it leads to written: the save puts a
// plain file in its place, no more readable than what the link led to.
TEST_F(Files, ASaveReplacesALinkByAFileAndLeavesWhatItLedToAlone) {
    struct Case {
        mode_t ledTo;
        mode_t saved;
    };
    // A mode of 0666 loses the write bits of group and others and is saved as 0644; the other two
    // modes pass through unchanged.
    for (Case c : {Case{0600, 0600}, Case{0666, 0644}, Case{0640, 0640}}) {
        SCOPED_TRACE(c.ledTo);
        root_.write("Elsewhere/real.bin", "0123456789");
        ::chmod((root_.path / "Elsewhere/real.bin").c_str(), c.ledTo);
        // The previous round left a plain file at this name, and create_symlink fails when the
        // name is taken.
        std::filesystem::remove(root_.path / "Windows/linked.bin");
        std::filesystem::create_symlink(root_.path / "Elsewhere/real.bin", root_.path / "Windows/linked.bin");
        DeviceFile* file = openFileForWriting(u"\\Windows\\linked.bin");
        ASSERT_NE(file, nullptr);
        EXPECT_EQ(writeFile(file, "abc", 3), 3u);
        EXPECT_TRUE(closeFile(file));
        EXPECT_FALSE(std::filesystem::is_symlink(root_.path / "Windows/linked.bin"));
        // The old bytes were read through the link, so the new file holds "abc" followed by
        // offsets 3 to 9 of real.bin.
        EXPECT_EQ(root_.read("Windows/linked.bin"), "abc3456789");
        EXPECT_EQ(modeOf(root_.path / "Windows/linked.bin"), c.saved);
        EXPECT_EQ(root_.read("Elsewhere/real.bin"), "0123456789");
        EXPECT_EQ(modeOf(root_.path / "Elsewhere/real.bin"), c.ledTo);
    }
    EXPECT_EQ(entriesIn(root_.path / "Elsewhere"), 1);
    // These are data.bin and linked.bin; a third entry would be a temporary file left by one of
    // the saves.
    EXPECT_EQ(entriesIn(root_.path / "Windows"), 2);

    std::filesystem::create_symlink(root_.path / "Elsewhere/real.bin", root_.path / "Windows/replaced.txt");
    // This call takes a host path and the complete new contents, so nothing of the old file is
    // carried over.
    EXPECT_TRUE(replaceHostFile((root_.path / "Windows/replaced.txt").string(), "new"));
    EXPECT_FALSE(std::filesystem::is_symlink(root_.path / "Windows/replaced.txt"));
    EXPECT_EQ(root_.read("Windows/replaced.txt"), "new");
    EXPECT_EQ(root_.read("Elsewhere/real.bin"), "0123456789");
}

// A plain file keeps its permissions through a save; a copy kept aside has them too, whether it
// is a second name or, behind a link, a copy of the bytes.
TEST_F(Files, SavesAndKeptCopiesAreNoMoreReadableThanTheOriginal) {
    ::chmod((root_.path / "Windows/data.bin").c_str(), 0600);
    DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
    writeFile(file, "x", 1);
    EXPECT_TRUE(closeFile(file));
    EXPECT_EQ(modeOf(root_.path / "Windows/data.bin"), 0600u);

    EXPECT_TRUE(keepBadCopy(u"\\Windows\\data.bin"));
    EXPECT_EQ(root_.read("Windows/data.bin.bad"), "x123456789");
    EXPECT_EQ(modeOf(root_.path / "Windows/data.bin.bad"), 0600u);

    root_.write("Elsewhere/secret.bin", "secret");
    ::chmod((root_.path / "Elsewhere/secret.bin").c_str(), 0600);
    std::filesystem::create_symlink(root_.path / "Elsewhere/secret.bin", root_.path / "Windows/linked.bin");
    EXPECT_TRUE(keepBadCopy(u"\\Windows\\linked.bin"));
    const std::filesystem::path bad = root_.path / "Windows/linked.bin.bad";
    EXPECT_EQ(root_.read("Windows/linked.bin.bad"), "secret");
    EXPECT_EQ(modeOf(bad), 0600u);
    // A hard link to secret.bin would raise both counts to 2, and later changes made through one
    // name would show under the other.
    EXPECT_EQ(std::filesystem::hard_link_count(bad), 1u) << "the copy is a name of what the link leads to";
    EXPECT_EQ(std::filesystem::hard_link_count(root_.path / "Elsewhere/secret.bin"), 1u);
}

// A disk that fills up is told on standard error once, and again only after a save went through.
TEST_F(Files, AFailedSaveIsToldOnceUntilASaveOfTheFileSucceeds) {
    // Passing 1 makes the save's only writeFile call fail, and 0 lets it through. It is set after
    // the open because the count runs from the moment it is set.
    auto save = [](int failingWrite) {
        DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
        setFailingWrite(failingWrite);
        writeFile(file, "abc", 3);
        return closeFile(file);
    };
    std::string told = "Could not save " + (root_.path / "Windows/data.bin").string() + ": No space left on device\n";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save(1));
    EXPECT_FALSE(save(1));
    // Two failed saves, but a single line. Reading the captured text also ends the capture, so it
    // is started again for the second half.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), told);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(save(0));
    EXPECT_FALSE(save(1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), told);
}

TEST_F(Files, AFileOpenedForReadingIsNeverWritten) {
    DeviceFile* file = openFileForReading(u"\\Windows\\data.bin");
    EXPECT_EQ(writeFile(file, "x", 1), 0u);
    closeFile(file);
    EXPECT_EQ(contents(), "0123456789");
}

TEST_F(Files, NullHandlesFailQuietly) {
    // Starts at a value other than zero to show that readFile resets the count even without a
    // file.
    uint32_t got = 7;
    char buffer[2];
    EXPECT_FALSE(readFile(nullptr, buffer, 2, &got));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(writeFile(nullptr, "x", 1), 0u);
    EXPECT_FALSE(setFilePosition(nullptr, 0));
    EXPECT_EQ(getFileSize(nullptr), kNoFileSize);
    EXPECT_FALSE(setEndOfFile(nullptr));
    closeFile(nullptr);
}

}  // namespace
