#pragma once

#include <cstdint>

#include "foundation/GVector.h"

// The lists of the Select Game panel: the games won and the games lost, each number as an item,
// or the single item "(none)" for an empty list. Neither asks for a selection.

// The won list stays in its ascending order.
GVector<char*> wonListProvider(GVector<const char*>& toSelect);

// The lost list is left sorted by game number; whoever cares about age sorts it by stamp first.
GVector<char*> lostListProvider(GVector<const char*>& toSelect);

// Takes the number of the first selected item into the panel's entry; "(none)" and no
// selection change nothing.
void selectGameListAction(const GVector<const char*>& selected);

// The decimal number the text reads as, each digit adding to ten times the value: 0 for an
// empty text, -1 for a text that is not a game number of 0..999 999.
int32_t readGameNumber(const char* text);

// The one item of an empty list, and of both lists while a clear waits for OK.
extern const char kNoGamesItem[];
