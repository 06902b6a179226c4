#pragma once

#include "foundation/GVector.h"
#include "ui/SettingsGroup.h"

class LevelItem;
class SpriteSheet;

// Rows with a check box, each a level item the group owns.
class ToggleGroup : public SettingsGroup {
public:
    // The check boxes come from the images sheet, which outlives the group.
    ToggleGroup(const char* title, const SpriteSheet& images);
    ~ToggleGroup() override;

    void draw(Surface& surface, int32_t& y) override;
    void addToggleItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                       SettingGetter getter, SettingSetter setter) override;
    bool stylusUp(Point point, int32_t& y) override;
    // The first item's level: Up raises it, Down lowers it, as on a scale.
    bool step(int32_t by) override;

    GVector<LevelItem*> items{4};
    const SpriteSheet& images;
};
