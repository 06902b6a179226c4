#include "app/UserInterface.h"

#include "app/MenuActions.h"
#include "panels/SelectGamePanel.h"
#include "persist/SettingsRecord.h"
#include "ui/ActionMenuItem.h"
#include "ui/CheckMenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/Panel.h"
#include "ui/PanelMenuItem.h"

namespace {

constexpr int32_t kLeft = 0;
constexpr int32_t kRight = 1;

void addAction(Menu& menu, const char* label, MenuAction action) {
    menu.addChild(new ActionMenuItem(label, menu.bar, menu, action));
}

void addCheck(Menu& menu, const char* label, MenuAction action, uint8_t setting) {
    menu.addChild(new CheckMenuItem(label, menu.bar, menu, action, setting != 0));
}

Menu& addMenu(UserInterface& ui, const char* label, int32_t side) {
    MenuBar& bar = menuBar();
    ui.menus.push_back(std::make_unique<Menu>(label, bar));
    Menu& menu = *ui.menus.back();
    bar.addMenu(&menu, side);
    return menu;
}

void addPanel(Menu& menu, Panel& panel) {
    menu.addChild(new PanelMenuItem(panel, menu.bar, menu));
}

void buildGameMenu(UserInterface& ui, Panel& selectGame) {
    Menu& game = addMenu(ui, "Game", kLeft);
    addAction(game, "New", newGameAction);
    addAction(game, "Restart", restartGameAction);
    addPanel(game, selectGame);
    addAction(game, "Suspend", suspendAction);
    addAction(game, "Exit", exitAction);
}

void buildOptionsMenu(UserInterface& ui) {
    Menu& options = addMenu(ui, "Options", kLeft);
    SettingsRecord& settings = settingsRecord();
    addCheck(options, "Autoplay", autoplayAction, settings.autoplayEnabled);
    addCheck(options, "Sound", soundAction, settings.soundEnabled);
}

}  // namespace

UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

void buildUserInterface(UserInterface& ui) {
    ui.panels.push_back(buildSelectGamePanel());
    Panel& selectGame = *ui.panels.back();
    buildGameMenu(ui, selectGame);
    buildOptionsMenu(ui);
}
