/*
 * Draws a settings row of level boxes and turns taps and key steps into setter calls. The level is
 * not stored here: drawing, taps and steps each read it afresh through the getter, where -1 stands
 * for off. Drawing and hit testing both take their columns from boxes(), so the two must keep
 * using it together.
 */
#include "ui/LevelItem.h"

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Text.h"

namespace {

constexpr int32_t kNameRowHeight = 14;
constexpr int32_t kItemHeight = 28;
constexpr int32_t kLowLabelX = 40;
constexpr int32_t kHighLabelRight = 220;
constexpr int32_t kBoxesEnd = 215;
constexpr int32_t kLabelGap = 45;
constexpr int32_t kBoxHeight = 11;
constexpr TextAlign kLeftAligned = 0;
constexpr TextAlign kRightAligned = 2;

}  // namespace

LevelItem::LevelItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                     SettingGetter getter, SettingSetter setter)
    : name(name != nullptr ? name : ""),
      steps(steps),
      getter(getter),
      setter(setter),
      lowLabel(lowLabel != nullptr ? lowLabel : ""),
      highLabel(highLabel != nullptr ? highLabel : "") {}

// Works from the label widths: with labels 20 and 25 wide and 6 steps, left is 65, right is 190
// and a box is 125 / 6 = 20 wide, so the boxes end at 185 and 5 pixels stay over.
LevelItem::Boxes LevelItem::boxes() const {
    const Font& body = GetPlainFont();
    int32_t left = TWTextWidth(body, lowLabel.c_str()) + kLabelGap;
    int32_t right = kBoxesEnd - TWTextWidth(body, highLabel.c_str());
    int32_t boxWidth = steps > 0 && right > left ? (right - left) / steps : 0;
    return Boxes{left, right, boxWidth};
}

void LevelItem::draw(Surface& surface, int32_t y) {
    int32_t level = getter != nullptr ? getter() : -1;
    Boxes row = boxes();
    int32_t top = y + kNameRowHeight;
    Font& body = GetPlainFont();
    drawColouredText(body, surface, kLowLabelX, top, lowLabel.c_str(), kLeftAligned, kBlack);
    drawColouredText(body, surface, kHighLabelRight, top, highLabel.c_str(), kRightAligned, kBlack);
    if (row.boxWidth == 0) {
        return;
    }
    int32_t left = row.left;
    for (int32_t i = 0; i < steps; ++i) {
        TWRectangle(surface, left + 1, top, left + row.boxWidth - 2, top + kBoxHeight, 2, kBlack,
                    i == level ? kBlack : kWhite);
        left += row.boxWidth;
    }
}

bool LevelItem::isOn() {
    return getter != nullptr && getter() != -1;
}

// A tap on the name switches between off and the middle level; a tap on the boxes picks one.
// The few pixels the division leaves right of the last box give the value steps itself.
void LevelItem::stylusUp(Point point, int32_t y) {
    if (point.y >= y && point.y < y + kNameRowHeight) {
        // Without a getter the row counts as on here, so the tap sends -1.
        int32_t current = getter != nullptr ? getter() : 0;
        if (setter != nullptr) {
            // The earlier level is not remembered: with 5 steps, switching on gives 2.
            setter(current == -1 ? steps / 2 : -1);
        }
        return;
    }
    Boxes row = boxes();
    bool onBoxRow = point.y >= y + kNameRowHeight && point.y < y + kItemHeight;
    if (setter == nullptr || !onBoxRow || row.boxWidth == 0 || point.x < row.left || point.x >= row.right) {
        return;
    }
    int32_t level = (point.x - row.left) / row.boxWidth;
    // The cap matters when the pixels left over are wider than a box: 6 steps in 17 pixels give
    // boxes of 2, and the last pixel would yield 16 / 2 = 8.
    setter(level > steps ? steps : level);
}

bool LevelItem::stepLevel(int32_t by) {
    int32_t level = getter != nullptr ? getter() : -1;
    // Off leads to box 0 in either direction; from level 4 of 5, a step right gives 5 and is
    // refused below.
    int32_t next = level < 0 ? 0 : level + by;
    if (setter == nullptr || next < 0 || next >= steps || next == level) {
        return false;
    }
    setter(next);
    return true;
}

int32_t LevelItem::height() {
    return kItemHeight;
}
