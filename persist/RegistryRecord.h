#pragma once

#include <cstdint>

// The program's copy of the eleven stored values, read once at start-up and written by every
// save. Each is a 4-byte number of the same name in the registry.
struct RegistryRecord {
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

// Made zero-filled once, by start-up, before anything reads the configuration; null before.
RegistryRecord* allocateRegistryRecord();
RegistryRecord* registryRecord();
void freeRegistryRecord();
