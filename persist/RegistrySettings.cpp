#include "persist/RegistrySettings.h"

#include <string>

#include "platform/InstallFolder.h"
#include "persist/RandomGameNumber.h"
#include "persist/RegistryRecord.h"
#include "platform/Files.h"
#include "platform/Registry.h"

namespace {

const char16_t* const kSettingsKey = u"SOFTWARE\\Tarnwick Software\\Korvalis";
const char16_t* const kInstallationKey = u"SOFTWARE\\Apps\\Tarnwick Software, Inc. Korvalis";
constexpr size_t kMostInstallDirBytes = 500;

// The layer keeps the key it last opened or created.
RegistryKey* gHeldKey = nullptr;

void holdKey(RegistryKey* key) {
    if (gHeldKey != nullptr && gHeldKey != key) {
        closeRegistryKey(gHeldKey);
    }
    gHeldKey = key;
}

}  // namespace

bool releaseHeldKey() {
    bool written = gHeldKey == nullptr || closeRegistryKey(gHeldKey);
    gHeldKey = nullptr;
    return written;
}

bool registryKeyExists() {
    RegistryKey* key = openRegistryKey(kSettingsKey);
    if (key == nullptr) {
        return false;
    }
    holdKey(key);
    return true;
}

bool readRegistry(RegistryRecord* record) {
    if (record == nullptr) {
        return false;
    }
    RegistryKey* key = openRegistryKey(kSettingsKey);
    if (key == nullptr) {
        return false;
    }
    holdKey(key);
    for (const RegistryValue& value : kRegistryValues) {
        if (!queryRegistryNumber(key, value.name, record->*value.field)) {
            return false;
        }
    }
    return true;
}

bool writeRegistry(RegistryRecord* record) {
    if (record == nullptr) {
        return false;
    }
    RegistryKey* key = createRegistryKey(kSettingsKey);
    if (key == nullptr) {
        return false;
    }
    holdKey(key);
    for (const RegistryValue& value : kRegistryValues) {
        if (!setRegistryNumber(key, value.name, record->*value.field)) {
            return false;
        }
    }
    // The values are only kept once the file is written: a failure there is a failure.
    return releaseHeldKey();
}

// The recovery starts the values afresh; the old ones stay beside the file for a person to see.
// The installation's record lies under a key of its own and is never touched.
void deleteRegistry() {
    releaseHeldKey();
    keepBadCopy(registryFilePath());
    RegistryKey* key = openRegistryKey(kSettingsKey);
    if (key != nullptr) {
        for (const RegistryValue& value : kRegistryValues) {
            deleteRegistryValue(key, value.name);
        }
        flushRegistryKey(key);
        closeRegistryKey(key);
    }
    deleteRegistryKey(kSettingsKey);
}

bool writeBaselineConfiguration(RegistryRecord* record) {
    if (record == nullptr) {
        return false;
    }
    *record = RegistryRecord{1, 1, 5, 6, 1, 1, 0, 0, 0, 0, drawRandomGameNumber()};
    return writeRegistry(record);
}

bool readInstallFolder() {
    RegistryKey* key = openRegistryKey(kInstallationKey);
    std::u16string folder;
    bool found = key != nullptr && queryRegistryText(key, u"InstallDir", folder) &&
                 (folder.size() + 1) * 2 <= kMostInstallDirBytes && setInstallFolder(folder.c_str());
    closeRegistryKey(key);
    setInstallFolderKnown(found);
    return found;
}
