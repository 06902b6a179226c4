/*
 * Checks how stored registry values are corrected on their way into the settings record, and that
 * a save then stores the corrected values. Each row of a table gives one stored record, the
 * settings expected after loading and the record expected after saving. One parameterized test
 * runs load and store over every row, in that order and on the same record.
 */
#include "persist/SettingsCopies.h"

#include <gtest/gtest.h>

#include "persist/RegistryRecord.h"
#include "persist/SettingsRecord.h"
#include "tests/support/TestDeviceRoot.h"

namespace {

// The rows fill these fields by position, so a field added or moved here shifts the meaning of
// each row.
struct Correction {
    const char* name;
    // A played count of 999 or more becomes 0, while 998 stays. A won count below 0 or above the
    // played count also becomes 0, so 999 played with 400 won ends as 0 and 0.
    RegistryRecord stored;
    // Themes run from 0 to one below this count. With 6 themes a stored 9 becomes 5 and -1 becomes
    // 0; with none, the theme is 0 whatever was stored.
    int32_t themeCount;
    // What the settings record holds after loading, and what a save stores back.
    int32_t cardTheme, animationSpeed, gamesWon, gamesPlayed, sound, autoplay, longest, current;
    // Differs from the stored record just where a value was corrected: speed is held between 0 and
    // 10, negative streaks become 0, and a sound value of 2 is saved as 0.
    RegistryRecord savedBack;
};

// Minor, Major, CardBack, AnimationSpeed, SoundsOn, AutoplayHomecells, LongestStreak,
// CurrentStreak, GamesPlayed, GamesWon, GameNum.
const Correction kCorrections[] = {
    {"InRange", {1, 1, 3, 6, 1, 1, 7, 2, 20, 9, 4242}, 6, 3, 6, 9, 20, 1, 1, 7, 2, {1, 1, 3, 6, 1, 1, 7, 2, 20, 9, 4242}},
    {"MoreWonThanPlayed", {1, 1, 5, 6, 1, 1, 0, 0, 3, 5, 1}, 6, 5, 6, 0, 3, 1, 1, 0, 0, {1, 1, 5, 6, 1, 1, 0, 0, 3, 0, 1}},
    {"PlayedPastTheLimit", {1, 1, 5, 6, 1, 1, 0, 0, 999, 0, 1}, 6, 5, 6, 0, 0, 1, 1, 0, 0, {1, 1, 5, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"WonPastTheLimit", {1, 1, 5, 6, 1, 1, 0, 0, 1200, 999, 1}, 6, 5, 6, 0, 0, 1, 1, 0, 0,
     {1, 1, 5, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"BothAtTheLimit", {1, 1, 5, 6, 1, 1, 0, 0, 998, 998, 1}, 6, 5, 6, 998, 998, 1, 1, 0, 0,
     {1, 1, 5, 6, 1, 1, 0, 0, 998, 998, 1}},
    {"PlayedPastTheLimitTakesTheWonCountWithIt", {1, 1, 5, 6, 1, 1, 0, 0, 999, 400, 1}, 6, 5, 6, 0, 0, 1, 1, 0, 0,
     {1, 1, 5, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"SoundTwoIsOff", {1, 1, 5, 6, 2, 0, 0, 0, 0, 0, 1}, 6, 5, 6, 0, 0, 0, 0, 0, 0, {1, 1, 5, 6, 0, 0, 0, 0, 0, 0, 1}},
    {"ThemePastTheSheet", {1, 1, 9, 6, 1, 1, 0, 0, 0, 0, 1}, 6, 5, 6, 0, 0, 1, 1, 0, 0, {1, 1, 5, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"NegativeTheme", {1, 1, -1, 6, 1, 1, 0, 0, 0, 0, 1}, 6, 0, 6, 0, 0, 1, 1, 0, 0, {1, 1, 0, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"NoSheetKeepsThemeZero", {1, 1, 4, 6, 1, 1, 0, 0, 0, 0, 1}, 0, 0, 6, 0, 0, 1, 1, 0, 0, {1, 1, 0, 6, 1, 1, 0, 0, 0, 0, 1}},
    {"SlowerThanSlowest", {1, 1, 5, -3, 1, 1, 0, 0, 0, 0, 1}, 6, 5, 0, 0, 0, 1, 1, 0, 0, {1, 1, 5, 0, 1, 1, 0, 0, 0, 0, 1}},
    {"FasterThanFastest", {1, 1, 5, 25, 1, 1, 0, 0, 0, 0, 1}, 6, 5, 10, 0, 0, 1, 1, 0, 0, {1, 1, 5, 10, 1, 1, 0, 0, 0, 0, 1}},
    {"NegativeStreaksAndWins", {3, 2, 5, 6, 1, 1, -4, -2, 5, -1, 1}, 6, 5, 6, 0, 5, 1, 1, 0, 0,
     {3, 2, 5, 6, 1, 1, 0, 0, 5, 0, 1}},
};

class SettingsCorrections : public testing::TestWithParam<Correction> {};

bool sameRecord(const RegistryRecord& a, const RegistryRecord& b) {
    // Goes through the table of registry values, so a value added there is compared without a
    // change here. The member pointer in each row picks the field.
    for (const RegistryValue& value : kRegistryValues) {
        if (a.*value.field != b.*value.field) {
            return false;
        }
    }
    return true;
}

TEST_P(SettingsCorrections, AreAppliedInOrderAndReachTheNextSave) {
    TestDeviceRoot root(false);
    const Correction& c = GetParam();
    SettingsRecord settings(c.themeCount);
    // A copy, because the table is constant and the save below writes into this record. The
    // version numbers 3 and 2 of the last row must come through both steps unchanged.
    RegistryRecord record = c.stored;
    loadSettings(settings, record);
    EXPECT_EQ(settings.cardTheme, c.cardTheme);
    EXPECT_EQ(settings.animationSpeed, c.animationSpeed);
    EXPECT_EQ(settings.gamesWon, c.gamesWon);
    EXPECT_EQ(settings.gamesPlayed, c.gamesPlayed);
    EXPECT_EQ(settings.soundEnabled, c.sound);
    EXPECT_EQ(settings.autoplayEnabled, c.autoplay);
    EXPECT_EQ(settings.longestStreak, c.longest);
    EXPECT_EQ(settings.currentStreak, c.current);
    EXPECT_EQ(settings.gameNumber, c.stored.GameNum);
    storeSettings(settings, record);
    EXPECT_TRUE(sameRecord(record, c.savedBack));
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits only.
INSTANTIATE_TEST_SUITE_P(Cases, SettingsCorrections, testing::ValuesIn(kCorrections),
                         [](const testing::TestParamInfo<Correction>& info) { return std::string(info.param.name); });

}  // namespace
