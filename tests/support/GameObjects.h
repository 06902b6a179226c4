#pragma once

#include <cstdint>

class GameBoard;
struct RegistryRecord;
struct SettingsRecord;

// What start-up makes and the game context owns, made alone and handed down for a test that
// runs without a context. Each ends with the test that made it, in reverse order.
namespace test {

GameBoard& makeGameBoard();
SettingsRecord& makeSettingsRecord(int32_t themeCount, bool keptInStorage = true);
RegistryRecord* makeRegistryRecord();

}  // namespace test
