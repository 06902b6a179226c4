#include "tests/support/GameObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"
#include "sound/SoundBuffer.h"

namespace {

// Declared in the order start-up makes them, so they end in reverse.
std::unique_ptr<RegistryRecord> gRegistry;
std::unique_ptr<GameBoard> gBoard;
std::unique_ptr<SettingsRecord> gSettings;
// Every test has the sound buffers, as every run after start-up has them; a context the test
// makes hands down its own.
std::unique_ptr<SoundBuffers> gSounds;

class GameObjectsEnd : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        gSounds = std::make_unique<SoundBuffers>();
        handDownSoundBuffers(gSounds.get());
    }
    void OnTestEnd(const testing::TestInfo&) override {
        gSounds.reset();
        gSettings.reset();
        gBoard.reset();
        gRegistry.reset();
    }
};

const bool gRegistered = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new GameObjectsEnd);
    return true;
}();

}  // namespace

namespace test {

GameBoard& makeGameBoard() {
    gBoard = std::make_unique<GameBoard>();
    handDownGameBoard(gBoard.get());
    return *gBoard;
}

SettingsRecord& makeSettingsRecord(int32_t themeCount, bool keptInStorage) {
    gSettings.reset();
    gSettings = std::make_unique<SettingsRecord>(themeCount, keptInStorage);
    handDownSettingsRecord(gSettings.get());
    return *gSettings;
}

RegistryRecord* makeRegistryRecord() {
    gRegistry = std::make_unique<RegistryRecord>();
    handDownRegistryRecord(gRegistry.get());
    return gRegistry.get();
}

}  // namespace test
