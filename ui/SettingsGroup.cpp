/*
 * Holds what settings groups share, the title, and the defaults for the rest: nothing drawn, no
 * tap taken, no choice moved. Both add methods report an error here; RadioGroup and ToggleGroup
 * each override the one that suits them.
 */
#include "ui/SettingsGroup.h"

#include "foundation/ErrorBox.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"

SettingsGroup::SettingsGroup(const char* title) : title(title != nullptr ? title : "") {}

void SettingsGroup::draw(Surface&, int32_t&) {}

void SettingsGroup::addRadioItem(const char*) {
    ErrorBox("addRadioItem cannot be used with a toggle group.");
}

void SettingsGroup::addToggleItem(const char*, int32_t, const char*, const char*, SettingGetter, SettingSetter) {
    ErrorBox("addToggleItem cannot be used with a radio group.");
}

bool SettingsGroup::stylusUp(Point, int32_t&) {
    return false;
}

bool SettingsGroup::step(int32_t) {
    return false;
}

// y comes by value, so the caller moves past the title itself.
void SettingsGroup::drawTitle(Surface& surface, int32_t y) const {
    drawColouredText(GetLargeFont(), surface, kGroupLeft, y, title.c_str(), 0, kBlack);
}
