#include "persist/GameLists.h"

#include "foundation/SortValues.h"
#include "persist/SettingsRecord.h"

namespace {

constexpr int32_t kHighestGameNumber = 999999;
constexpr uint32_t kStampLimit = 1u << kStampBits;

uint32_t gStampCounter = 0;

bool isWon(const SettingsRecord& settings, int32_t gameNumber) {
    for (int32_t k = 0; k < settings.wonList.iSize; ++k) {
        if (settings.wonList.iData[k] == gameNumber) {
            return true;
        }
    }
    return false;
}

int32_t findLost(const SettingsRecord& settings, int32_t gameNumber) {
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        if (lostGameNumber(settings.lostList.iData[k]) == gameNumber) {
            return k;
        }
    }
    return -1;
}

void removeLostAt(SettingsRecord& settings, int32_t position) {
    GVector<int32_t>& lost = settings.lostList;
    for (int32_t k = position; k + 1 < lost.iSize; ++k) {
        lost.iData[k] = lost.iData[k + 1];
    }
    lost.popBack();
}

// A stamp has 9 bits. Before the counter would pass them, the list is stamped afresh
// 0, 1, 2, ... in its age order, so the order holds and no game number is touched.
uint32_t nextStamp(SettingsRecord& settings) {
    if (gStampCounter >= kStampLimit) {
        sortLostByStamp(settings);
        GVector<int32_t>& lost = settings.lostList;
        for (int32_t k = 0; k < lost.iSize; ++k) {
            int32_t stamp = k < static_cast<int32_t>(kStampLimit) ? k : kStampMask;
            lost.iData[k] = (lost.iData[k] & ~kStampMask) | stamp;
        }
        gStampCounter = static_cast<uint32_t>(lost.iSize);
    }
    // Only a list longer than any the game keeps could run out of stamps; its newest
    // entries then share the last one.
    return gStampCounter < kStampLimit ? gStampCounter++ : static_cast<uint32_t>(kStampMask);
}

}  // namespace

bool stampNotLess(int32_t value, int32_t pivot) {
    return (value & kStampMask) >= (pivot & kStampMask);
}

bool gameNumberNotLess(int32_t value, int32_t pivot) {
    return lostGameNumber(value) >= lostGameNumber(pivot);
}

uint32_t stampCounter() {
    return gStampCounter;
}

void sortLostByStamp(SettingsRecord& settings) {
    sortValues(settings.lostList.iData, settings.lostList.iSize, stampNotLess);
}

void addWonGame(SettingsRecord& settings) {
    int32_t gameNumber = settings.gameNumber;
    GVector<int32_t>& won = settings.wonList;
    int32_t position = 0;
    for (; position < won.iSize; ++position) {
        if (won.iData[position] == gameNumber) {
            return;
        }
        if (won.iData[position] > gameNumber) {
            break;
        }
    }
    int32_t last = won.iSize;
    won[last] = gameNumber;  // grows the list by one
    if (won.iSize != last + 1) {
        return;  // the list could not grow; that was reported
    }
    for (int32_t k = last; k > position; --k) {
        won.iData[k] = won.iData[k - 1];
    }
    won.iData[position] = gameNumber;
    int32_t lost = findLost(settings, gameNumber);
    if (lost >= 0) {
        removeLostAt(settings, lost);
    }
}

void addLostGame(SettingsRecord& settings, int32_t gameNumber) {
    // Only real game numbers fit above the stamp without overflowing the entry.
    if (gameNumber < 0 || gameNumber > kHighestGameNumber) {
        return;
    }
    if (isWon(settings, gameNumber) || findLost(settings, gameNumber) >= 0) {
        return;
    }
    uint32_t stamp = nextStamp(settings);
    settings.lostList[settings.lostList.iSize] = gameNumber * (1 << kStampBits) + static_cast<int32_t>(stamp);
}

void evictOldestLost(SettingsRecord& settings) {
    GVector<int32_t>& lost = settings.lostList;
    if (lost.iSize == 0) {
        return;
    }
    sortLostByStamp(settings);
    lost.iData[0] = lost.iData[lost.iSize - 1];
    lost.popBack();
}
