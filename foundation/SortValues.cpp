#include "foundation/SortValues.h"

namespace {

void swapValues(int32_t* values, int32_t a, int32_t b) {
    int32_t kept = values[a];
    values[a] = values[b];
    values[b] = kept;
}

// Puts the middle element in its place and returns that place; the elements before it are
// less than it, those after it are not.
int32_t partition(int32_t* values, int32_t count, NotLess notLess) {
    swapValues(values, 0, count / 2);
    int32_t last = 0;
    for (int32_t k = 1; k < count; ++k) {
        if (!notLess(values[k], values[0])) {
            swapValues(values, ++last, k);
        }
    }
    swapValues(values, 0, last);
    return last;
}

}  // namespace

void sortValues(int32_t* values, int32_t count, NotLess notLess) {
    // The two parts are sorted independently of each other, so sorting the smaller one by
    // recursion and the larger one in the loop gives the same result with a shallow stack,
    // however the values of a damaged file are ordered.
    while (values != nullptr && count > 1) {
        int32_t pivot = partition(values, count, notLess);
        int32_t leftCount = pivot;
        int32_t rightCount = count - pivot - 1;
        if (leftCount < rightCount) {
            sortValues(values, leftCount, notLess);
            values += pivot + 1;
            count = rightCount;
        } else {
            sortValues(values + pivot + 1, rightCount, notLess);
            count = leftCount;
        }
    }
}
