/*
 * Works out where cards lie from fixed offsets added to the board's topRowY, so changing that one
 * value shifts all piles together.
 */
#include "rules/PilePositions.h"

#include "rules/GameBoard.h"

namespace {

constexpr int32_t kCellWidth = 26;
constexpr int32_t kFirstFreecellX = 2;
constexpr int32_t kFirstHomecellX = 134;
constexpr int32_t kFirstColumnX = 5;
constexpr int32_t kColumnPitch = 29;
constexpr int32_t kColumnsBelowRow = 44;

// Spacing for 12 to 19 cards; up to 11 cards it is 16.
constexpr int32_t kLeftSpacing[8] = {16, 15, 15, 14, 13, 12, 11, 11};
constexpr int32_t kRightSpacing[8] = {15, 15, 14, 13, 12, 11, 11, 11};

}  // namespace

int32_t columnSpacing(int32_t column, int32_t size) {
    if (size <= 11) {
        return 16;
    }
    // 14 cards give row 2: 15 pixels in columns 0 to 4, 14 in the others. Beyond 19 cards the last
    // row still applies.
    int32_t row = size > 19 ? 7 : size - 12;
    return column <= 4 ? kLeftSpacing[row] : kRightSpacing[row];
}

Point freecellPosition(const GameBoard& game, int32_t freecell) {
    return Point(kFirstFreecellX + kCellWidth * freecell, game.topRowY);
}

Point homecellPosition(const GameBoard& game, int32_t homecell) {
    return Point(kFirstHomecellX + kCellWidth * homecell, game.topRowY);
}

Point columnPosition(const GameBoard& game, int32_t column, int32_t index) {
    int32_t size = game.columns[column].iSize;
    // Card 3 of column 2 holding 12 cards lies at x = 5 + 29 * 2 = 63, y = topRowY + 44 + 16 * 3.
    return Point(kFirstColumnX + kColumnPitch * column,
                 game.topRowY + kColumnsBelowRow + columnSpacing(column, size) * index);
}
