#include "platform/AtomicReplace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/TestDeviceRoot.h"

namespace {

// What a save killed midway leaves: a hidden file named for the saved file and six random
// characters, beside the file; a save never writes beside what a link at its name leads to.
TEST(AtomicReplace, StaleTemporaryFilesOfTheSavedFilesAreRemovedAndNothingElse) {
    TestDeviceRoot root;
    const std::string folder = "Program Files/Tarnwick Software/Korvalis/";
    root.write("Elsewhere/games.bin", "");
    std::filesystem::remove(root.path / TestDeviceRoot::kWonGamesFile);
    std::filesystem::create_symlink(root.path / "Elsewhere/games.bin", root.path / TestDeviceRoot::kWonGamesFile);
    const std::string stale[] = {".registry.reg.Ab12Cd", ".registry.reg.bad.Zz99yY", folder + ".GamesWon.txt.x0X0x0"};
    const std::string kept[] = {".registry.reg.short", ".registry.reg.Ab12C_", ".other.txt.Ab12Cd", "registry.reg.Ab12Cd",
                                folder + ".Korvalis_Images.bmp.Ab12Cd", "Elsewhere/.other.bin.Qw34Er",
                                "Elsewhere/.games.bin.Qw34Er"};
    for (const std::string& name : stale) {
        root.write(name, "half a save");
    }
    for (const std::string& name : kept) {
        root.write(name, "someone else's");
    }
    removeStaleTempFiles({u"\\Program Files\\Tarnwick Software\\Korvalis\\GamesWon.txt"});
    for (const std::string& name : stale) {
        EXPECT_FALSE(root.exists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(root.exists(name)) << name;
    }
    EXPECT_TRUE(root.exists("registry.reg"));
    EXPECT_TRUE(root.exists("Elsewhere/games.bin"));
}

}  // namespace
