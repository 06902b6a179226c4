/*
 * Stacks settings groups down a panel, with list boxes and a Reset button beside them, and hands
 * drawing, taps and keys on to them. A running y starts at the same top for drawing and for
 * tapping, and each group moves it on, so no group stores its position. A tap is offered to the
 * base panel, then Reset, then the list boxes, then the groups. The group that takes a tap also
 * becomes the one the Up and Down keys act on, until the panel is opened again.
 */
#include "ui/SettingsPanel.h"

#include "foundation/ErrorBox.h"
#include "graphics/Colour.h"
#include "graphics/Font.h"
#include "platform/KeyCodes.h"
#include "ui/ClickSound.h"
#include "ui/RadioGroup.h"
#include "ui/ToggleGroup.h"

namespace {

constexpr int32_t kGroupsTop = 35;
constexpr int32_t kGroupGap = 14;

// Taps outside this area never reach the groups.
bool inGroupArea(Point point) {
    return point.x >= 20 && point.x <= 235 && point.y >= kGroupsTop && point.y <= 305;
}

}  // namespace

SettingsPanel::SettingsPanel(const char* title, const SpriteSheet& images)
    : Panel(title),
      resetButton(60, 20, "Reset", 20, 285, &GetLargeFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack),
      images(images) {}

// Only the groups and list boxes were allocated here; the reset button is a member, and the
// children list does not own what it points to.
SettingsPanel::~SettingsPanel() {
    for (int32_t i = 0; i < groups.iSize; ++i) {
        delete groups[i];
    }
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        delete listBoxes[i];
    }
}

void SettingsPanel::draw(Surface& surface) {
    drawFrame(surface);
    int32_t y = kGroupsTop;
    for (int32_t i = 0; i < groups.iSize; ++i) {
        groups[i]->draw(surface, y);
        // The same gap is added in tapGroups; if the two differed, taps would land on the wrong
        // rows from the second group down.
        y += kGroupGap;
    }
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        listBoxes[i]->draw(surface);
    }
    drawChildren(surface);
}

void SettingsPanel::stylusDown(Point point) {
    // The buttons and all the list boxes get the press; none of them keeps it from the others.
    pressChildrenAt(point);
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        listBoxes[i]->stylusDown(point);
    }
}

// A list box that takes the movement (a dragged thumb) keeps the buttons from showing pressed.
void SettingsPanel::stylusMove(Point point) {
    // Released first and pressed again below, so that a button the stylus has slid off does not
    // stay pressed.
    releaseChildren();
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        if (listBoxes[i]->stylusMove(point)) {
            return;
        }
    }
    pressChildrenAt(point);
}

void SettingsPanel::stylusUp(Point point) {
    Panel::stylusUp(point);
    if (hasReset && resetButton.contains(point)) {
        if (resetAction != nullptr) {
            resetAction();
        }
        // Ends here even without an action, so a tap on Reset cannot also change a list or a
        // group.
        return;
    }
    if (tapListBoxes(point)) {
        return;
    }
    tapGroups(point);
}

// A list box that takes the tap while no list action is set lets the search go on.
bool SettingsPanel::tapListBoxes(Point point) {
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        if (!listBoxes[i]->stylusUp(point)) {
            continue;
        }
        playClickSound();
        if (listAction != nullptr) {
            // The action gets the selection as it stands after the box has handled the tap.
            listAction(listBoxes[i]->selectedItems());
            return true;
        }
    }
    return false;
}

bool SettingsPanel::tapGroups(Point point) {
    if (!inGroupArea(point)) {
        return false;
    }
    int32_t y = kGroupsTop;
    for (int32_t i = 0; i < groups.iSize; ++i) {
        if (groups[i]->stylusUp(point, y)) {
            focusedGroup = i;
            playClickSound();
            return true;
        }
        // A radio or toggle group that refuses the tap has already moved y past itself, so only
        // the gap is missing. Three radio names from 35 end at 35 + 16 + 3 * 14 = 93, and the next
        // group starts at 107.
        y += kGroupGap;
    }
    return false;
}

void SettingsPanel::onOpen() {
    // Done on each opening, before the first draw, so the lists are brought up to date while the
    // panel is not yet seen.
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        listBoxes[i]->refresh();
    }
    focusedGroup = 0;
    Panel::onOpen();
}

// The click a tap on the group makes, when the choice moved.
bool SettingsPanel::keyDown(int32_t code) {
    if (code != key::up && code != key::down) {
        return false;
    }
    // The bound also covers a panel without groups, where focusedGroup is 0 and there is nothing
    // to step.
    if (focusedGroup < groups.iSize && groups[focusedGroup]->step(code == key::down ? 1 : -1)) {
        playClickSound();
    }
    // The key counts as taken even when the choice was already at its end and nothing moved.
    return true;
}

void SettingsPanel::addToggleItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                                  SettingGetter getter, SettingSetter setter) {
    // With no group yet, lastGroup has shown the error and the item is dropped.
    if (SettingsGroup* group = lastGroup("addToggleItem")) {
        group->addToggleItem(name, steps, lowLabel, highLabel, getter, setter);
    }
}

void SettingsPanel::addToggleGroup(const char* title) {
    addGroup(new ToggleGroup(title, images));
}

void SettingsPanel::addRadioGroup(const char* title, SettingGetter getter, SettingSetter setter) {
    addGroup(new RadioGroup(title, getter, setter, images));
}

void SettingsPanel::addCustomGroup(CustomDraw drawFunction) {
    addGroup(new CustomGroup(drawFunction));
}

void SettingsPanel::addRadioItem(const char* name) {
    if (SettingsGroup* group = lastGroup("addRadioItem")) {
        group->addRadioItem(name);
    }
}

// A second action replaces the first; the button is added once.
void SettingsPanel::setResetAction(ResetAction action) {
    resetAction = action;
    if (!hasReset) {
        // Guards the list of children: a second entry would have the button drawn and pressed
        // twice.
        hasReset = true;
        children[children.iSize] = &resetButton;
    }
}

void SettingsPanel::addListBox(int32_t x, int32_t y, int32_t width, int32_t rows, bool multiSelect,
                               ListProvider provider) {
    ListBox* box = new ListBox(x, y, width, rows, multiSelect);
    if (provider != nullptr) {
        box->setProvider(provider);
    }
    listBoxes[listBoxes.iSize] = box;
}

void SettingsPanel::setListAction(ListAction action) {
    listAction = action;
}

void SettingsPanel::addGroup(SettingsGroup* group) {
    // Appends by writing at iSize, and takes over the group, which the destructor deletes.
    groups[groups.iSize] = group;
}

// Items go to the group added last; before the first group there is none to take them.
SettingsGroup* SettingsPanel::lastGroup(const char* operation) {
    if (groups.iSize == 0) {
        ErrorBoxFormat("in SettingsPanel %s: \nNo group has been added.", operation);
        return nullptr;
    }
    return groups[groups.iSize - 1];
}
