#pragma once

#include <cstdint>

// Whether value is not less than pivot, in the order being sorted.
using NotLess = bool (*)(int32_t value, int32_t pivot);

// Sorts a run of values in place: the middle element is the pivot, every element less than it
// moves to the front, then both parts are sorted the same way. The order of equal elements is
// not defined.
void sortValues(int32_t* values, int32_t count, NotLess notLess);
