#pragma once

struct RegistryRecord;
struct SettingsRecord;

// From the stored values into the settings record, correcting what is out of range (the
// corrections reach the registry record too, and with it the next save).
void loadSettings(SettingsRecord& settings, RegistryRecord& record);

// From the settings record into the stored values; the version values stay as they are.
void storeSettings(const SettingsRecord& settings, RegistryRecord& record);
