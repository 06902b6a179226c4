#include "panels/AppearancePanel.h"

#include "board/BoardBackground.h"
#include "board/CardThemeSet.h"
#include "board/ImagesSheet.h"
#include "panels/AppearancePreview.h"
#include "persist/SettingsCopies.h"
#include "persist/SettingsRecord.h"
#include "ui/SettingsPanel.h"

namespace {

constexpr int32_t kSpeedSteps = 10;

}  // namespace

int32_t getAnimationSpeed() {
    return settingsRecord().animationSpeed;
}

// The level item's "off" arrives as -1 and is stored as the slowest speed.
void setAnimationSpeed(int32_t speed) {
    settingsRecord().animationSpeed = animationSpeedWithin(speed);
}

int32_t getCardTheme() {
    return settingsRecord().cardTheme;
}

// The same theme chosen again still rebuilds the tile.
void setCardTheme(int32_t theme) {
    SettingsRecord& settings = settingsRecord();
    settings.cardTheme = cardThemeWithin(theme, settings.themeCount);
    retintBackgroundTile(settings.cardTheme);
}

std::unique_ptr<Panel> buildAppearancePanel() {
    auto panel = std::make_unique<SettingsPanel>("Appearance", imagesSheet());
    panel->addToggleGroup("Options");
    panel->addToggleItem("Animation Speed", kSpeedSteps, "slow", "fast", getAnimationSpeed, setAnimationSpeed);
    // Two groups without title or items, 30 pixels each with their gaps: room for the preview.
    panel->addToggleGroup("");
    panel->addToggleGroup("");
    panel->addRadioGroup("Card Themes", getCardTheme, setCardTheme);
    CardThemeSet& themes = cardThemeSet();
    for (int32_t t = 0; t < themes.themeCount(); ++t) {
        panel->addRadioItem(themes.name(t));
    }
    panel->addCustomGroup(drawAppearancePreview);
    return panel;
}
