/*
 * Draws and taps a column of level items, each behind a check box. Items report their own height,
 * so both walks add it up row by row instead of dividing by a fixed one. The group only finds the
 * row; the item itself decides what a tap does, and its setter is the one given to it when it was
 * added.
 */
#include "ui/ToggleGroup.h"

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/SpriteSheet.h"
#include "ui/LevelItem.h"

namespace {

constexpr int32_t kBoxSize = 12;
constexpr int32_t kOnBoxX = 28;
constexpr int32_t kOffBoxX = 40;
constexpr int32_t kBoxY = 57;

}  // namespace

ToggleGroup::ToggleGroup(const char* title, const SpriteSheet& images) : SettingsGroup(title), images(images) {}

ToggleGroup::~ToggleGroup() {
    for (int32_t i = 0; i < items.iSize; ++i) {
        delete items[i];
    }
}

void ToggleGroup::draw(Surface& surface, int32_t& y) {
    drawTitle(surface, y);
    y += kGroupTitleHeight;
    for (int32_t i = 0; i < items.iSize; ++i) {
        LevelItem& item = *items[i];
        TWBlit(images, surface, kGroupLeft, y, kBoxSize, kBoxSize, item.isOn() ? kOnBoxX : kOffBoxX, kBoxY);
        drawColouredText(GetLargeFont(), surface, kItemNameLeft, y, item.name.c_str(), 0, kBlack);
        item.draw(surface, y);
        y += item.height();
    }
}

void ToggleGroup::addToggleItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                                SettingGetter getter, SettingSetter setter) {
    items[items.iSize] = new LevelItem(name, steps, lowLabel, highLabel, getter, setter);
}

// A tap stops the running y at the row it acted on.
bool ToggleGroup::stylusUp(Point point, int32_t& y) {
    y += kGroupTitleHeight;
    for (int32_t i = 0; i < items.iSize; ++i) {
        LevelItem& item = *items[i];
        // The lower bound is excluded, so a tap on the border between two rows belongs to the one
        // below. No x is checked here; the item gets the whole point with the top of its row.
        if (point.y >= y && point.y < y + item.height()) {
            item.stylusUp(point, y);
            return true;
        }
        y += item.height();
    }
    return false;
}

bool ToggleGroup::step(int32_t by) {
    // The sign is turned because Up arrives as -1 and has to raise the level by 1. An empty group
    // reports that nothing moved.
    return items.iSize > 0 && items[0]->stepLevel(-by);
}
