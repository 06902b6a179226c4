#pragma once

#include <cstdint>

// Where the game finds each picture in the three image files.
namespace art {

struct Region {
    int32_t x, y, width, height;
};

// The card-fronts sheet: 2 columns x 15 rows of glyph cells. A card draws the rank cell at
// (x + 2, y + 2) and the suit cell right beside it.
constexpr int32_t kGlyphWidth = 11;
constexpr int32_t kGlyphHeight = 12;
constexpr int32_t kFrontsWidth = 2 * kGlyphWidth;
constexpr int32_t kFrontsHeight = 15 * kGlyphHeight;

// The card-backs sheet: one block a theme, its name in row 0, its colours down the first column
// and its 24 x 37 back picture beside them.
constexpr int32_t kThemeCount = 6;
constexpr int32_t kThemeWidth = 25;
constexpr int32_t kBacksHeight = 38;
constexpr int32_t kBackWidth = 24;
constexpr int32_t kBackHeight = 37;

// The images sheet.
constexpr Region kTile{0, 0, 56, 56};
constexpr Region kEmblem{0, 57, 27, 24};
constexpr Region kCheckOn{28, 57, 12, 12};
constexpr Region kCheckOff{40, 57, 12, 12};
constexpr Region kRadioChosen{28, 69, 10, 10};
constexpr Region kRadioNotChosen{38, 69, 10, 10};
constexpr Region kTitle{0, 84, 139, 31};
constexpr Region kSplashBand{57, 0, 223, 33};
constexpr Region kSplashTitle{57, 34, 223, 49};
constexpr int32_t kImagesWidth = kSplashBand.x + kSplashBand.width;
constexpr int32_t kImagesHeight = kTitle.y + kTitle.height;

}  // namespace art
