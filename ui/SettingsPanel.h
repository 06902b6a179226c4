#pragma once

#include <cstdint>
#include <functional>

#include "controls/GlossyButton.h"
#include "controls/ListBox.h"
#include "foundation/GVector.h"
#include "ui/CustomGroup.h"
#include "ui/Panel.h"
#include "ui/SettingsGroup.h"

class SpriteSheet;

using ResetAction = std::function<void()>;
// Receives the texts selected in the list box that took a tap.
using ListAction = std::function<void(const GVector<const char*>& selected)>;

// A panel with a vertical stack of settings groups, optional list boxes and an optional Reset
// button. It owns its groups and list boxes.
class SettingsPanel : public Panel {
public:
    // The groups' check boxes and radio marks come from the images sheet, which outlives the
    // panel.
    SettingsPanel(const char* title, const SpriteSheet& images);
    ~SettingsPanel() override;

    void draw(Surface& surface) override;
    void stylusDown(Point point) override;
    void stylusMove(Point point) override;
    void stylusUp(Point point) override;
    // Also gives the focus back to the first group.
    void onOpen() override;
    // Up and Down move the choice within the focused group, as the stylus would: the group the
    // last tap of this opening touched, the first one otherwise.
    bool keyDown(int32_t code) override;

    // Goes to the group added last.
    virtual void addToggleItem(const char* name, int32_t steps, const char* lowLabel, const char* highLabel,
                               SettingGetter getter, SettingSetter setter);

    void addToggleGroup(const char* title);
    void addRadioGroup(const char* title, SettingGetter getter, SettingSetter setter);
    void addCustomGroup(CustomDraw drawFunction);
    // Goes to the group added last.
    void addRadioItem(const char* name);
    // The Reset button is shown and works only once there is an action.
    void setResetAction(ResetAction action);
    void addListBox(int32_t x, int32_t y, int32_t width, int32_t rows, bool multiSelect, ListProvider provider);
    void setListAction(ListAction action);

    GVector<SettingsGroup*> groups{4};
    GlossyButton resetButton;
    ResetAction resetAction = nullptr;
    ListAction listAction = nullptr;
    bool hasReset = false;
    GVector<ListBox*> listBoxes{4};
    const SpriteSheet& images;
    int32_t focusedGroup = 0;

private:
    void addGroup(SettingsGroup* group);
    SettingsGroup* lastGroup(const char* operation);
    bool tapListBoxes(Point point);
    bool tapGroups(Point point);
};
