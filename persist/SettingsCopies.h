#pragma once

#include <cstdint>

struct RegistryRecord;
struct SettingsRecord;

// From the stored values into the settings record, correcting what is out of range (the
// corrections reach the registry record too, and with it the next save).
void loadSettings(SettingsRecord& settings, RegistryRecord& record);

// From the settings record into the stored values; the version values stay as they are.
void storeSettings(const SettingsRecord& settings, RegistryRecord& record);

// The card theme limited to 0 .. theme count - 1, and 0 when there is no theme at all.
int32_t cardThemeWithin(int32_t theme, int32_t themeCount);

// The animation speed limited to 0 (slowest) .. 10 (no flight).
int32_t animationSpeedWithin(int32_t speed);
