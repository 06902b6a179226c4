#include "persist/GameData.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/ErrorBox.h"
#include "rules/GameLists.h"
#include "platform/InstallFolder.h"
#include "persist/RegistryRecord.h"
#include "persist/RegistrySettings.h"
#include "persist/SettingsCopies.h"
#include "persist/SettingsRecord.h"
#include "platform/Files.h"
#include "sound/PlaySound.h"

namespace {

constexpr uint32_t kHeaderBytes = 8;
constexpr uint32_t kNumberBytes = 4;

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

// A count of 0 or less is an empty part.
uint64_t countAt(const uint8_t* bytes) {
    int32_t count = littleEndian(bytes);
    return count > 0 ? static_cast<uint64_t>(count) : 0;
}

// Reads count numbers from the offset; false when fewer arrive. Those read whole are kept.
bool readNumbers(DeviceFile* file, uint64_t offset, uint64_t count, std::vector<int32_t>& numbers) {
    std::vector<uint8_t> bytes(count * kNumberBytes);
    uint32_t got = 0;
    bool read = setFilePosition(file, static_cast<uint32_t>(offset)) &&
                readFile(file, bytes.data(), static_cast<uint32_t>(bytes.size()), &got) && got == bytes.size();
    for (uint32_t k = 0; k + kNumberBytes <= got; k += kNumberBytes) {
        numbers.push_back(littleEndian(&bytes[k]));
    }
    return read;
}

// The header and the two lists of the file; false when the file could not be read whole. A
// part counted beyond the end of the file is cut short and gives the numbers it holds whole.
// Only what the lists can keep is read: the first won numbers and the newest, last, losses.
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
    uint64_t held = size == kNoFileSize || size < kHeaderBytes ? 0 : (size - kHeaderBytes) / kNumberBytes;
    uint64_t wonHeld = std::min(countAt(header), held);
    uint64_t lostHeld = std::min(countAt(header + 4), held - wonHeld);
    uint64_t wonRead = std::min<uint64_t>(wonHeld, kMostWonGames);
    uint64_t lostRead = std::min<uint64_t>(lostHeld, kMostLostGames);
    std::vector<int32_t> won;
    std::vector<int32_t> lost;
    bool read = readNumbers(file, kHeaderBytes, wonRead, won) &&
                readNumbers(file, kHeaderBytes + (wonHeld + lostHeld - lostRead) * kNumberBytes, lostRead, lost);
    mergeWonGames(settings, won);
    mergeLostGames(settings, lost);
    return read && wonRead == countAt(header) && lostRead == countAt(header + 4);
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
        playSound(SoundId::gameOver, true);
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
