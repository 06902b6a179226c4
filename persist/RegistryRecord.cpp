/*
 * Owns the single heap copy of the stored values, and the table pairing each value's registry name
 * with its field so that reading and writing can loop over one list.
 */
#include "persist/RegistryRecord.h"

#include <new>

namespace {

RegistryRecord* gRecord = nullptr;

}  // namespace

const RegistryValue kRegistryValues[11] = {
    {u"MinorVersion", &RegistryRecord::MinorVersion},
    {u"MajorVersion", &RegistryRecord::MajorVersion},
    {u"CardBack", &RegistryRecord::CardBack},
    {u"AnimationSpeed", &RegistryRecord::AnimationSpeed},
    {u"SoundsOn", &RegistryRecord::SoundsOn},
    {u"AutoplayHomecells", &RegistryRecord::AutoplayHomecells},
    {u"LongestStreak", &RegistryRecord::LongestStreak},
    {u"CurrentStreak", &RegistryRecord::CurrentStreak},
    {u"GamesPlayed", &RegistryRecord::GamesPlayed},
    {u"GamesWon", &RegistryRecord::GamesWon},
    {u"GameNum", &RegistryRecord::GameNum},
};

RegistryRecord* allocateRegistryRecord() {
    // A repeated call returns the same record with its values untouched; after a failed allocation
    // the result is null.
    if (gRecord == nullptr) {
        gRecord = new (std::nothrow) RegistryRecord{};
    }
    return gRecord;
}

RegistryRecord* registryRecord() {
    return gRecord;
}

void freeRegistryRecord() {
    delete gRecord;
    // Cleared so that a later allocation starts a new record.
    gRecord = nullptr;
}
