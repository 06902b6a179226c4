#pragma once

#include "foundation/GVector.h"
#include "ui/SettingsGroup.h"

class SpriteSheet;

struct RadioItem {
    std::string name;
};

// One choice out of a list of names; the getter says which one is chosen.
class RadioGroup : public SettingsGroup {
public:
    // The radio marks come from the images sheet, which outlives the group.
    RadioGroup(const char* title, SettingGetter getter, SettingSetter setter, const SpriteSheet& images);
    ~RadioGroup() override;

    void draw(Surface& surface, int32_t& y) override;
    void addRadioItem(const char* name) override;
    bool stylusUp(Point point, int32_t& y) override;
    // Down chooses the name below, Up the one above; past the ends nothing moves.
    bool step(int32_t by) override;

    GVector<RadioItem*> items{4};
    SettingGetter getter;
    SettingSetter setter;
    const SpriteSheet& images;
};
