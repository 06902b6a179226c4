#include "tests/support/GameObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"
#include "rules/GameBoard.h"

namespace {

// Declared in the order start-up makes them, so they end in reverse.
std::unique_ptr<RegistryRecord> gRegistry;
std::unique_ptr<GameBoard> gBoard;
std::unique_ptr<SettingsRecord> gSettings;

class GameObjectsEnd : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override {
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
