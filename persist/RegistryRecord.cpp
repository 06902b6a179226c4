/*
 * Holds the shared pointer to the registry record and the table pairing each stored name with its
 * member, through which other code loops to read and write.
 */
#include "persist/RegistryRecord.h"

#include "foundation/HandedDown.h"

namespace {

HandedDown<RegistryRecord> gRecord;

}  // namespace

// The header declares the size 11 as well, so both change together; a row too few would leave a
// null name.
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

RegistryRecord::~RegistryRecord() {
    gRecord.takeBack(this);
}

void handDownRegistryRecord(RegistryRecord* record) {
    gRecord.handDown(record);
}

RegistryRecord* registryRecord() {
    return gRecord.get();
}
