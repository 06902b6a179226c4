#pragma once

#include <cstdint>
#include <vector>

#include "foundation/GVector.h"
#include "rules/GameLists.h"
#include "persist/SettingsRecord.h"

// The lists as plain vectors, for comparing in tests.
inline std::vector<int32_t> contents(const GVector<int32_t>& list) {
    return std::vector<int32_t>(list.iData, list.iData + list.iSize);
}

// The lost list's game numbers, oldest first.
inline std::vector<int32_t> lostByAge(SettingsRecord& settings) {
    sortLostByStamp(settings);
    std::vector<int32_t> numbers = contents(settings.lostList);
    for (int32_t& entry : numbers) {
        entry = lostGameNumber(entry);
    }
    return numbers;
}
