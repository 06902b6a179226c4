#pragma once

#include <string>

struct SettingsRecord;

// The only way the options, statistics and game lists reach and leave storage. Loading takes
// the options and statistics from the registry record and merges the lists from the won-games
// file, then saves at once; saving writes the file and then the registry values.
void loadGameData(SettingsRecord& settings);
void saveGameData(SettingsRecord& settings);

// The won-games file in the install folder, as a device path.
std::u16string wonGamesPath();
