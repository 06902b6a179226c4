/*
 * Hands the running y over by value, so drawing leaves it unchanged.
 */
#include "ui/CustomGroup.h"

CustomGroup::CustomGroup(CustomDraw drawFunction) : SettingsGroup(""), drawFunction(drawFunction) {}

void CustomGroup::draw(Surface& surface, int32_t& y) {
    if (drawFunction != nullptr) {
        drawFunction(surface, kGroupLeft, y);
    }
}
