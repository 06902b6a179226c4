#include "panels/SelectGameLists.h"

#include <cstdio>
#include <cstring>

#include "controls/ListText.h"
#include "foundation/SortValues.h"
#include "rules/GameLists.h"
#include "rules/GameRecord.h"

namespace {

constexpr int32_t kHighestGameNumber = 999999;

// The won list holds plain game numbers.
bool numberNotLess(int32_t value, int32_t pivot) {
    return value >= pivot;
}

int32_t wonGameNumber(int32_t entry) {
    return entry;
}

GVector<char*> listItems(const GVector<int32_t>& list, int32_t (*gameNumber)(int32_t entry)) {
    GVector<char*> items(list.iSize > 0 ? list.iSize : 1);
    if (list.iSize == 0) {
        items[0] = NewListText(kNoGamesItem);
        return items;
    }
    for (int32_t k = 0; k < list.iSize; ++k) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", gameNumber(list.iData[k]));
        items[k] = NewListText(text);
    }
    return items;
}

}  // namespace

const char kNoGamesItem[] = "(none)";

// Sorting by the bits above the stamp would take the small numbers, which share those bits, out
// of their order; the won list is sorted by its numbers themselves, and nothing moves.
GVector<char*> wonListItems(GameRecord& record) {
    GVector<int32_t>& won = record.wonList;
    sortValues(won.iData, won.iSize, numberNotLess);
    return listItems(won, wonGameNumber);
}

GVector<char*> lostListItems(GameRecord& record) {
    GVector<int32_t>& lost = record.lostList;
    sortValues(lost.iData, lost.iSize, gameNumberNotLess);
    return listItems(lost, lostGameNumber);
}

// A damaged won-games file may have listed any number; one that is no game number reads as
// -1 rather than overflowing.
int32_t readGameNumber(const char* text) {
    int32_t value = 0;
    for (const char* c = text; c != nullptr && *c != '\0'; ++c) {
        if (*c < '0' || *c > '9') {
            return -1;
        }
        value = value * 10 + (*c - '0');
        if (value > kHighestGameNumber) {
            return -1;
        }
    }
    return value;
}
