#include "platform/Files.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

class Files : public testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("korvalis-files-" + std::to_string(getpid()));
        std::filesystem::create_directories(root_ / "Windows");
        setenv("KORVALIS_ROOT", root_.c_str(), 1);
        std::ofstream(root_ / "Windows" / "data.bin", std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::string contents() {
        std::ifstream in(root_ / "Windows" / "data.bin", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::filesystem::path root_;
};

TEST_F(Files, OpenFailsForMissingFilesFoldersAndRefusedPaths) {
    EXPECT_EQ(openFileForReading(u"\\Windows\\missing.wav"), nullptr);
    EXPECT_EQ(openFileForWriting(u"\\Windows\\missing.wav"), nullptr);
    EXPECT_EQ(openFileForReading(u"\\Windows"), nullptr);
    EXPECT_EQ(openFileForReading(u"\\Windows\\..\\Windows\\data.bin"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(root_ / "Windows" / "missing.wav"));
}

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

TEST_F(Files, WritesReplaceBytesAndTheEndCanBeCut) {
    DeviceFile* file = openFileForWriting(u"\\Windows\\data.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(writeFile(file, "abc", 3), 3u);
    EXPECT_TRUE(setEndOfFile(file));
    closeFile(file);
    EXPECT_EQ(contents(), "abc");
}

TEST_F(Files, NullHandlesFailQuietly) {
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
