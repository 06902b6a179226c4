/*
 * Builds a settings panel from two callbacks that work on the caller's record, one zeroing four
 * counters and the other drawing them. Both hold the record by reference, so a reset shows at the
 * next draw and the record must outlive the panel. The reset changes memory only and stores
 * nothing itself.
 */
#include "panels/StatisticsPanel.h"

#include <cstdio>

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "persist/SettingsRecordFields.h"
#include "ui/SettingsPanel.h"

namespace {

// The middle of the value boxes too: they run from 35 to 204, whose midpoint is 119.5.
constexpr int32_t kCentre = 120;
constexpr TextAlign kCentred = 1;

void drawHeading(Surface& surface, int32_t y, const char* text) {
    drawColouredText(GetLargeFont(), surface, kCentre, y, text, kCentred, kBlue);
}

void drawValue(Surface& surface, int32_t y, const char* format, int32_t value) {
    // The longest line, "Games Played: " with -2147483648, takes 25 characters and the ending
    // zero, so 48 bytes hold any value.
    char line[48];
    std::snprintf(line, sizeof line, format, value);
    drawColouredText(GetBoldFont(), surface, kCentre, y, line, kCentred, kBlack);
}

// A box at 75 ends at 119; its two lines are drawn at 85 and 99.
void drawValueBox(Surface& surface, int32_t top) {
    TWSunkenPanel(surface, 35, top, 204, top + 44, kFaceColour, kWhite, kDarkEdge, 2);
}

// Games won and played and both winning streaks become 0; the won and lost lists and the game
// number stay. No question, no sound.
void resetStatistics(SettingsRecord& settings) {
    settings.gamesWon = 0;
    settings.gamesPlayed = 0;
    settings.longestStreak = 0;
    settings.currentStreak = 0;
}

// The four counters in two sunken boxes at fixed places.
void drawStatistics(Surface& surface, const SettingsRecord& settings) {
    drawHeading(surface, 57, "Games played:");
    drawValueBox(surface, 75);
    drawValue(surface, 85, "Games Won: %d", settings.gamesWon);
    drawValue(surface, 99, "Games Played: %d", settings.gamesPlayed);
    drawHeading(surface, 157, "Winning streaks:");
    drawValueBox(surface, 175);
    drawValue(surface, 185, "Longest: %d", settings.longestStreak);
    drawValue(surface, 199, "Current: %d", settings.currentStreak);
}

}  // namespace

std::unique_ptr<Panel> buildStatisticsPanel(const SpriteSheet& images, SettingsRecord& settings) {
    auto panel = std::make_unique<SettingsPanel>("Statistics", images);
    panel->setResetAction([&settings] { resetStatistics(settings); });
    panel->addCustomGroup([&settings](Surface& surface, int32_t, int32_t) { drawStatistics(surface, settings); });
    return panel;
}
