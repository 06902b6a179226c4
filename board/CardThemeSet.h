#pragma once

#include <cstdint>

class Surface;

// The card-backs sheet: one 25-pixel-wide block per theme, holding the theme's name in its top
// row, its six colours down its first column and the back picture beside them.
class CardThemeSet {
public:
    // Loads "Korvalis_CardBacks.bmp"; without it the set has no themes and draws nothing.
    CardThemeSet();
    CardThemeSet(const CardThemeSet&) = delete;
    CardThemeSet& operator=(const CardThemeSet&) = delete;
    virtual ~CardThemeSet();

    int32_t themeCount() const;

    // Colour k (1 to 6) of a theme, read from the sheet at every use; 0 outside the sheet.
    uint16_t colour(int32_t theme, int32_t k) const;

    // The theme's name, in the 52-byte buffer, which is always terminated.
    const char* name(int32_t theme);

    Surface* backs = nullptr;
    char names[52] = {};
};

constexpr int32_t kThemeWidth = 25;

// The six colours of a theme.
enum ThemeColour : int32_t {
    kBackOutline = 1,
    kFaceBorder = 2,
    kSelectionHalo = 3,
    kEmptyPileEdge = 4,
    kEmptyPileFill = 5,
    kBoardColour = 6,
};

// The board's art loads the set at start-up and hands it down; the set takes itself back as it
// ends. Asking before that is the fatal "not started" report.
void handDownCardThemeSet(CardThemeSet* themes);
CardThemeSet& cardThemeSet();

// The colour of the theme the settings have chosen.
uint16_t themeColour(int32_t k);
int32_t currentCardTheme();
