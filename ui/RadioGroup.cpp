/*
 * Draws a title with a column of names, one of them marked, and turns a tap or a key step into a
 * setter call with the row's index. The getter is asked again on each draw, so a change made
 * elsewhere shows without any refresh. Drawing and tapping count the same heights from y, so the
 * two must change together.
 */
#include "ui/RadioGroup.h"

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/SpriteSheet.h"

namespace {

constexpr int32_t kRowHeight = 14;
constexpr int32_t kMarkSize = 10;
constexpr int32_t kChosenMarkX = 28;
constexpr int32_t kUnchosenMarkX = 38;
constexpr int32_t kMarkY = 69;

}  // namespace

RadioGroup::RadioGroup(const char* title, SettingGetter getter, SettingSetter setter, const SpriteSheet& images)
    : SettingsGroup(title), getter(getter), setter(setter), images(images) {}

RadioGroup::~RadioGroup() {
    for (int32_t i = 0; i < items.iSize; ++i) {
        delete items[i];
    }
}

void RadioGroup::draw(Surface& surface, int32_t& y) {
    drawTitle(surface, y);
    y += kGroupTitleHeight;
    // Without a getter, -1 matches no row and none is marked.
    int32_t chosen = getter != nullptr ? getter() : -1;
    for (int32_t i = 0; i < items.iSize; ++i) {
        int32_t markX = i == chosen ? kChosenMarkX : kUnchosenMarkX;
        TWBlit(images, surface, kGroupLeft, y, kMarkSize, kMarkSize, markX, kMarkY);
        drawColouredText(GetLargeFont(), surface, kItemNameLeft, y, items[i]->name.c_str(), 0, kBlack);
        y += kRowHeight;
    }
}

void RadioGroup::addRadioItem(const char* name) {
    items[items.iSize] = new RadioItem{name != nullptr ? name : ""};
}

// Any x counts: the whole width of a row chooses its name.
bool RadioGroup::stylusUp(Point point, int32_t& y) {
    int32_t top = y + kGroupTitleHeight;
    y = top + kRowHeight * items.iSize;
    if (point.y < top || point.y >= y) {
        return false;
    }
    // With y at 35 and three names, top is 51 and y becomes 93; a tap at 70 gives (70 - 51) / 14 =
    // 1, the second name.
    int32_t index = (point.y - top) / kRowHeight;
    if (index > items.iSize - 1) {
        index = items.iSize - 1;
    }
    if (index < 0) {
        index = 0;
    }
    if (setter != nullptr) {
        setter(index);
    }
    return true;
}

bool RadioGroup::step(int32_t by) {
    int32_t next = (getter != nullptr ? getter() : -1) + by;
    if (setter == nullptr || next < 0 || next >= items.iSize) {
        return false;
    }
    setter(next);
    return true;
}
