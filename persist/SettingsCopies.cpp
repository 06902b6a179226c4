#include "persist/SettingsCopies.h"

#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"

namespace {

constexpr int32_t kMostCountedGames = 998;
constexpr int32_t kFastestAnimation = 10;

}  // namespace

int32_t cardThemeWithin(int32_t theme, int32_t themeCount) {
    // Without a card-backs sheet there is no valid theme; 0 is the one that is never past it.
    if (themeCount <= 0 || theme < 0) {
        return 0;
    }
    return theme >= themeCount ? themeCount - 1 : theme;
}

int32_t animationSpeedWithin(int32_t speed) {
    return speed < 0 ? 0 : speed > kFastestAnimation ? kFastestAnimation : speed;
}

void loadSettings(SettingsRecord& settings, RegistryRecord& record) {
    settings.cardTheme = cardThemeWithin(record.CardBack, settings.themeCount);
    settings.animationSpeed = animationSpeedWithin(record.AnimationSpeed);
    // The won count is held against the played count as stored, before that is corrected; a
    // played count that starts again takes the won count with it, so no more games are won than
    // played.
    bool playedRestarts = record.GamesPlayed < 0 || record.GamesPlayed > kMostCountedGames;
    if (record.GamesWon < 0 || record.GamesWon > record.GamesPlayed || record.GamesWon > kMostCountedGames ||
        playedRestarts) {
        record.GamesWon = 0;
    }
    settings.gamesWon = record.GamesWon;
    if (playedRestarts) {
        record.GamesPlayed = 0;
    }
    settings.gamesPlayed = record.GamesPlayed;
    settings.soundEnabled = record.SoundsOn == 1 ? 1 : 0;
    settings.autoplayEnabled = record.AutoplayHomecells == 1 ? 1 : 0;
    if (record.LongestStreak < 0) {
        record.LongestStreak = 0;
    }
    settings.longestStreak = record.LongestStreak;
    if (record.CurrentStreak < 0) {
        record.CurrentStreak = 0;
    }
    settings.currentStreak = record.CurrentStreak;
    settings.gameNumber = record.GameNum;
}

void storeSettings(const SettingsRecord& settings, RegistryRecord& record) {
    record.CardBack = settings.cardTheme;
    record.AnimationSpeed = settings.animationSpeed;
    record.GamesWon = settings.gamesWon;
    record.GamesPlayed = settings.gamesPlayed;
    record.SoundsOn = settings.soundEnabled != 0 ? 1 : 0;
    record.AutoplayHomecells = settings.autoplayEnabled != 0 ? 1 : 0;
    record.LongestStreak = settings.longestStreak;
    record.CurrentStreak = settings.currentStreak;
    record.GameNum = settings.gameNumber;
}
