#include "rules/GameLists.h"

#include <algorithm>
#include <set>

#include "foundation/SortValues.h"
#include "rules/GameRecord.h"

namespace {

constexpr int32_t kHighestGameNumber = 999999;
constexpr uint32_t kStampLimit = 1u << kStampBits;

// Only real game numbers fit above the stamp without overflowing the entry.
bool isGameNumber(int32_t number) {
    return number >= 0 && number <= kHighestGameNumber;
}

// The won list is in ascending order.
bool isWon(const GameRecord& settings, int32_t gameNumber) {
    const GVector<int32_t>& won = settings.wonList;
    return won.iSize > 0 && std::binary_search(won.iData, won.iData + won.iSize, gameNumber);
}

int32_t findLost(const GameRecord& settings, int32_t gameNumber) {
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        if (lostGameNumber(settings.lostList.iData[k]) == gameNumber) {
            return k;
        }
    }
    return -1;
}

void removeLostAt(GameRecord& settings, int32_t position) {
    GVector<int32_t>& lost = settings.lostList;
    for (int32_t k = position; k + 1 < lost.iSize; ++k) {
        lost.iData[k] = lost.iData[k + 1];
    }
    lost.popBack();
}

// A stamp has 9 bits. Before the counter would pass them, the list is stamped afresh
// 0, 1, 2, ... in its age order, so the order holds and no game number is touched.
uint32_t nextStamp(GameRecord& settings) {
    if (settings.stampCounter >= kStampLimit) {
        sortLostByStamp(settings);
        GVector<int32_t>& lost = settings.lostList;
        for (int32_t k = 0; k < lost.iSize; ++k) {
            int32_t stamp = k < static_cast<int32_t>(kStampLimit) ? k : kStampMask;
            lost.iData[k] = (lost.iData[k] & ~kStampMask) | stamp;
        }
        settings.stampCounter = static_cast<uint32_t>(lost.iSize);
    }
    // Only a list longer than any the game keeps could run out of stamps; its newest
    // entries then share the last one.
    return settings.stampCounter < kStampLimit ? settings.stampCounter++ : static_cast<uint32_t>(kStampMask);
}

// Takes sorted numbers that are not won yet into the won list, merging from the back so that
// each element moves once.
void insertWon(GameRecord& settings, const std::set<int32_t>& added) {
    GVector<int32_t>& won = settings.wonList;
    int32_t from = won.iSize - 1;
    int32_t to = won.iSize + static_cast<int32_t>(added.size()) - 1;
    won[to] = 0;  // grows the list to its new size
    if (won.iSize != to + 1) {
        return;  // the list could not grow; that was reported
    }
    for (auto next = added.rbegin(); next != added.rend(); --to) {
        won.iData[to] = from >= 0 && won.iData[from] > *next ? won.iData[from--] : *next++;
    }
}

// Keeps the entries whose game is not in the set, in their order.
void removeLostGames(GameRecord& settings, const std::set<int32_t>& games) {
    GVector<int32_t>& lost = settings.lostList;
    int32_t kept = 0;
    for (int32_t k = 0; k < lost.iSize; ++k) {
        if (games.count(lostGameNumber(lost.iData[k])) == 0) {
            lost.iData[kept++] = lost.iData[k];
        }
    }
    lost.setSize(kept);
}

// Makes room for count new entries by dropping the oldest; count itself is cut to what fits.
void makeRoomForLost(GameRecord& settings, size_t& count) {
    GVector<int32_t>& lost = settings.lostList;
    int64_t excess = int64_t{lost.iSize} + static_cast<int64_t>(count) - kMostLostGames;
    if (excess <= 0) {
        return;
    }
    int32_t dropped = static_cast<int32_t>(std::min<int64_t>(excess, lost.iSize));
    sortLostByStamp(settings);
    std::copy(lost.iData + dropped, lost.iData + lost.iSize, lost.iData);
    lost.setSize(lost.iSize - dropped);
    count -= static_cast<size_t>(excess - dropped);
}

void appendLost(GameRecord& settings, int32_t gameNumber) {
    uint32_t stamp = nextStamp(settings);
    settings.lostList[settings.lostList.iSize] = gameNumber * (1 << kStampBits) + static_cast<int32_t>(stamp);
}

}  // namespace

bool stampNotLess(int32_t value, int32_t pivot) {
    return (value & kStampMask) >= (pivot & kStampMask);
}

bool gameNumberNotLess(int32_t value, int32_t pivot) {
    return lostGameNumber(value) >= lostGameNumber(pivot);
}

void sortLostByStamp(GameRecord& settings) {
    sortValues(settings.lostList.iData, settings.lostList.iSize, stampNotLess);
}

void addWonGame(GameRecord& settings) {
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

void addLostGame(GameRecord& settings, int32_t gameNumber) {
    if (isGameNumber(gameNumber) && !isWon(settings, gameNumber) && findLost(settings, gameNumber) < 0) {
        appendLost(settings, gameNumber);
    }
}

void mergeWonGames(GameRecord& settings, const std::vector<int32_t>& numbers) {
    std::set<int32_t> added;
    for (int32_t number : numbers) {
        if (settings.wonList.iSize + static_cast<int32_t>(added.size()) >= kMostWonGames) {
            break;
        }
        if (!isWon(settings, number)) {
            added.insert(number);
        }
    }
    if (!added.empty()) {
        insertWon(settings, added);
        removeLostGames(settings, added);
    }
}

void mergeLostGames(GameRecord& settings, const std::vector<int32_t>& numbers) {
    std::set<int32_t> present;
    for (int32_t k = 0; k < settings.lostList.iSize; ++k) {
        present.insert(lostGameNumber(settings.lostList.iData[k]));
    }
    std::vector<int32_t> added;
    for (int32_t number : numbers) {
        if (isGameNumber(number) && !isWon(settings, number) && present.insert(number).second) {
            added.push_back(number);
        }
    }
    size_t count = added.size();
    makeRoomForLost(settings, count);
    for (auto number = added.end() - static_cast<ptrdiff_t>(count); number != added.end(); ++number) {
        appendLost(settings, *number);
    }
}

void evictOldestLost(GameRecord& settings) {
    GVector<int32_t>& lost = settings.lostList;
    if (lost.iSize == 0) {
        return;
    }
    sortLostByStamp(settings);
    lost.iData[0] = lost.iData[lost.iSize - 1];
    lost.popBack();
}
