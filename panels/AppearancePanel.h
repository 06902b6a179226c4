#pragma once

#include <cstdint>
#include <memory>

class CardThemeSet;
class Panel;
class SpriteSheet;
struct SettingsRecord;

// "Appearance": the animation speed, two empty groups that keep room for the preview, the card
// themes by name, and the preview of the board in the chosen theme. It reads and changes the
// record's animation speed and card theme; every change takes effect at once, and the panel
// has nothing to cancel.
std::unique_ptr<Panel> buildAppearancePanel(const SpriteSheet& images, SettingsRecord& settings, CardThemeSet& themes);
