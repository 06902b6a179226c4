#pragma once

#include <cstdint>

// The program's copy of the eleven stored values, read once at start-up and written by every
// save. Each is a 4-byte number of the same name in the registry.
struct RegistryRecord {
    // The record handed down is taken back as it ends.
    ~RegistryRecord();

    int32_t MinorVersion;
    int32_t MajorVersion;
    int32_t CardBack;
    int32_t AnimationSpeed;
    int32_t SoundsOn;
    int32_t AutoplayHomecells;
    int32_t LongestStreak;
    int32_t CurrentStreak;
    int32_t GamesPlayed;
    int32_t GamesWon;
    int32_t GameNum;
};

// The values in the order they are read and written.
struct RegistryValue {
    const char16_t* name;
    int32_t RegistryRecord::*field;
};
extern const RegistryValue kRegistryValues[11];

// Start-up makes it zero-filled, before anything reads the configuration, and hands it down
// here; null before.
void handDownRegistryRecord(RegistryRecord* record);
RegistryRecord* registryRecord();
