#pragma once

struct RegistryRecord;

// The options and statistics under the key "SOFTWARE\Tarnwick Software\Korvalis", and the
// installation's record of its folder. Each reports failure as false.
bool registryKeyExists();
bool readRegistry(RegistryRecord* record);
bool writeRegistry(RegistryRecord* record);
void deleteRegistry();

// The baseline values with a random game number, written to the registry.
bool writeBaselineConfiguration(RegistryRecord* record);

// Reads "InstallDir" into the install folder; false (the default kept) when it is missing,
// unreadable or longer than the folder can hold.
bool readInstallFolder();

// Closes the key the settings layer keeps open between reads and writes; false when its
// changes could not be written.
bool releaseHeldKey();
