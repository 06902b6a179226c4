#include "panels/AppearancePanel.h"

#include "board/BoardBackground.h"
#include "board/CardThemeSet.h"
#include "panels/AppearancePreview.h"
#include "persist/SettingsCopies.h"
#include "persist/SettingsRecordFields.h"
#include "ui/SettingsPanel.h"

namespace {

constexpr int32_t kSpeedSteps = 10;

// The level item's "off" arrives as -1 and is stored as the slowest speed.
void setAnimationSpeed(SettingsRecord& settings, int32_t speed) {
    settings.animationSpeed = animationSpeedWithin(speed);
}

// The same theme chosen again still rebuilds the tile.
void setCardTheme(SettingsRecord& settings, int32_t theme) {
    settings.cardTheme = cardThemeWithin(theme, settings.themeCount);
    retintBackgroundTile(settings.cardTheme);
}

}  // namespace

std::unique_ptr<Panel> buildAppearancePanel(const SpriteSheet& images, SettingsRecord& settings, CardThemeSet& themes) {
    auto panel = std::make_unique<SettingsPanel>("Appearance", images);
    panel->addToggleGroup("Options");
    panel->addToggleItem(
        "Animation Speed", kSpeedSteps, "slow", "fast", [&settings] { return settings.animationSpeed; },
        [&settings](int32_t speed) { setAnimationSpeed(settings, speed); });
    // Two groups without title or items, 30 pixels each with their gaps: room for the preview.
    panel->addToggleGroup("");
    panel->addToggleGroup("");
    panel->addRadioGroup(
        "Card Themes", [&settings] { return settings.cardTheme; },
        [&settings](int32_t theme) { setCardTheme(settings, theme); });
    for (int32_t t = 0; t < themes.themeCount(); ++t) {
        panel->addRadioItem(themes.name(t));
    }
    panel->addCustomGroup([&images, &themes](Surface& surface, int32_t x, int32_t y) {
        drawAppearancePreview(surface, images, themes, x, y);
    });
    return panel;
}
