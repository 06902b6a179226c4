#include "persist/GameData.h"

#include <cstdio>
#include <string>
#include <vector>

#include "foundation/ErrorBox.h"
#include "persist/GameLists.h"
#include "persist/InstallFolder.h"
#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsCopies.h"
#include "persist/SettingsRecord.h"
#include "platform/Files.h"
#include "sound/PlaySound.h"

namespace {

constexpr uint32_t kHeaderBytes = 8;
constexpr int32_t kGameOverSound = 7;

int32_t littleEndian(const uint8_t* bytes) {
    return static_cast<int32_t>(uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                                uint32_t{bytes[3]} << 24);
}

void appendLittleEndian(std::vector<uint8_t>& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out.push_back(static_cast<uint8_t>(bits >> shift));
    }
}

// Reads one part of count numbers. A part the rest of the file holds only in part gives the
// numbers it holds whole, and false; nothing is ever sized from an unchecked count.
bool readPart(DeviceFile* file, int32_t count, uint32_t bytesLeft, std::vector<int32_t>& numbers) {
    uint32_t held = static_cast<uint32_t>(count) < bytesLeft / 4 ? static_cast<uint32_t>(count) : bytesLeft / 4;
    std::vector<uint8_t> bytes(static_cast<size_t>(held) * 4);
    uint32_t got = 0;
    if (!readFile(file, bytes.data(), static_cast<uint32_t>(bytes.size()), &got)) {
        return false;
    }
    for (uint32_t k = 0; k + 4 <= got; k += 4) {
        numbers.push_back(littleEndian(&bytes[k]));
    }
    return got == bytes.size() && held == static_cast<uint32_t>(count);
}

void mergeWonPart(SettingsRecord& settings, const std::vector<int32_t>& numbers) {
    int32_t current = settings.gameNumber;
    for (int32_t number : numbers) {
        settings.gameNumber = number;
        addWonGame(settings);
    }
    settings.gameNumber = current;
}

// The header and the two lists of the file; false when the file could not be read whole.
bool readLists(SettingsRecord& settings, DeviceFile* file) {
    uint8_t header[kHeaderBytes];
    uint32_t got = 0;
    if (!readFile(file, header, kHeaderBytes, &got) || got < kHeaderBytes) {
        std::snprintf(settings.messageBuffer, sizeof settings.messageBuffer, "HEADER: could not read %d of %d",
                      static_cast<int>(got), static_cast<int>(kHeaderBytes));
        ErrorBox(settings.messageBuffer);
        return false;
    }
    uint32_t size = getFileSize(file);
    uint32_t bytesLeft = size == kNoFileSize || size < kHeaderBytes ? 0 : size - kHeaderBytes;
    int32_t wonCount = littleEndian(header);
    int32_t lostCount = littleEndian(header + 4);
    std::vector<int32_t> numbers;
    if (wonCount > 0) {
        bool whole = readPart(file, wonCount, bytesLeft, numbers);
        mergeWonPart(settings, numbers);
        if (!whole) {
            return false;
        }
        bytesLeft -= static_cast<uint32_t>(wonCount) * 4;
    }
    numbers.clear();
    if (lostCount > 0) {
        bool whole = readPart(file, lostCount, bytesLeft, numbers);
        for (int32_t number : numbers) {
            addLostGame(settings, number);
        }
        return whole;
    }
    return true;
}

// The header and the two lists; false at the first short write.
bool writeLists(SettingsRecord& settings, DeviceFile* file) {
    std::vector<uint8_t> bytes;
    appendLittleEndian(bytes, settings.wonList.iSize);
    appendLittleEndian(bytes, settings.lostList.iSize);
    if (writeFile(file, bytes.data(), kHeaderBytes) < kHeaderBytes) {
        return false;
    }
    bytes.clear();
    for (int32_t k = 0; k < settings.wonList.iSize; ++k) {
        appendLittleEndian(bytes, settings.wonList.iData[k]);
    }
    if (!bytes.empty() && writeFile(file, bytes.data(), static_cast<uint32_t>(bytes.size())) < bytes.size()) {
        return false;
    }
    bytes.clear();
    sortLostByStamp(settings);
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        appendLittleEndian(bytes, lostGameNumber(settings.lostList.iData[k]));
    }
    return bytes.empty() || writeFile(file, bytes.data(), static_cast<uint32_t>(bytes.size())) == bytes.size();
}

}  // namespace

std::u16string wonGamesPath() {
    return std::u16string(installFolder()) + u"\\GamesWon.txt";
}

void loadGameData(SettingsRecord& settings) {
    if (!settings.keptInStorage) {
        return;
    }
    if (RegistryRecord* record = registryRecord()) {
        loadSettings(settings, *record);
    }
    DeviceFile* file = openFileForReading(wonGamesPath().c_str());
    if (file == nullptr) {
        playSound(kGameOverSound, true);
    } else {
        bool whole = readLists(settings, file);
        closeFile(file);
        // The save rewrites the file from the lists: what could not be read is kept aside.
        if (!whole) {
            keepBadCopy(wonGamesPath().c_str());
        }
    }
    saveGameData(settings);
}

void saveGameData(SettingsRecord& settings) {
    if (!settings.keptInStorage) {
        return;
    }
    RegistryRecord* record = registryRecord();
    if (record != nullptr) {
        storeSettings(settings, *record);
    }
    DeviceFile* file = openFileForWriting(wonGamesPath().c_str());
    if (file != nullptr) {
        writeLists(settings, file);
        setEndOfFile(file);
        closeFile(file);
    }
    if (record != nullptr) {
        writeRegistry(record);
    }
}
