#pragma once

#include <cstdint>
#include <vector>

struct GameRecord;

// The won list holds each won game number once, ascending. A lost entry is
// (game number x 512) + an age stamp in the low 9 bits, a smaller stamp being older.
constexpr int32_t kStampBits = 9;
constexpr int32_t kStampMask = (1 << kStampBits) - 1;

inline int32_t lostGameNumber(int32_t entry) {
    return entry >> kStampBits;
}

// The most each list holds: the board empties both lists once 500 games are won, and the lost
// list gives up its oldest entry when it holds more than 500.
constexpr int32_t kMostWonGames = 500;
constexpr int32_t kMostLostGames = 500;

// Records the record's current game number as won, and takes it off the lost list.
void addWonGame(GameRecord& settings);

// Records a game as lost, unless it is won or already lost.
void addLostGame(GameRecord& settings, int32_t gameNumber);

// Loading: a file's won numbers in file order, by the rules of addWonGame, until the won list
// holds kMostWonGames; its lost numbers, oldest first, by the rules of addLostGame, the oldest
// entries giving way so that no more than kMostLostGames stay. Both take n log n time.
void mergeWonGames(GameRecord& settings, const std::vector<int32_t>& numbers);
void mergeLostGames(GameRecord& settings, const std::vector<int32_t>& numbers);

// Removes the oldest lost entry; the newest then stands first.
void evictOldestLost(GameRecord& settings);

// Sorts the lost list by age stamp, oldest first.
void sortLostByStamp(GameRecord& settings);

// The two orders the lists are sorted in.
bool stampNotLess(int32_t value, int32_t pivot);
bool gameNumberNotLess(int32_t value, int32_t pivot);

