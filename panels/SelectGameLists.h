#pragma once

#include <cstdint>

#include "foundation/GVector.h"

struct GameRecord;

// The lists of the Select Game panel: the games won and the games lost, each number as an item,
// or the single item "(none)" for an empty list. Neither asks for a selection.

// The won list stays in its ascending order.
GVector<char*> wonListItems(GameRecord& record);

// The lost list is left sorted by game number; whoever cares about age sorts it by stamp first.
GVector<char*> lostListItems(GameRecord& record);

// The decimal number the text reads as, each digit adding to ten times the value: 0 for an
// empty text, -1 for a text that is not a game number of 0..999 999.
int32_t readGameNumber(const char* text);

// The one item of an empty list, and of both lists while a clear waits for OK.
extern const char kNoGamesItem[];
