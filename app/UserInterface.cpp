#include "app/UserInterface.h"

#include <string>

#include "app/GameContext.h"
#include "app/MenuActions.h"
#include "panels/AppearancePanel.h"
#include "panels/HelpText.h"
#include "panels/RulesText.h"
#include "panels/SelectGamePanel.h"
#include "panels/StatisticsPanel.h"
#include "persist/SettingsRecord.h"
#include "platform/Window.h"
#include "ui/ActionMenuItem.h"
#include "ui/CheckMenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/PagedTextPanel.h"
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

void addPanelEntry(Menu& menu, Panel& panel) {
    menu.addChild(new PanelMenuItem(panel, menu.bar, menu));
}

Panel& addPanel(UserInterface& ui, std::unique_ptr<Panel> panel) {
    ui.panels.push_back(std::move(panel));
    return *ui.panels.back();
}

Menu& addMenu(UserInterface& ui, const char* label, int32_t side) {
    MenuBar& bar = menuBar();
    ui.menus.push_back(std::make_unique<Menu>(label, bar));
    Menu& menu = *ui.menus.back();
    bar.addMenu(&menu, side);
    return menu;
}

void buildGameMenu(UserInterface& ui, Panel& selectGame, Panel& statistics) {
    Menu& game = addMenu(ui, "Game", kLeft);
    addAction(game, "New", newGameAction);
    addAction(game, "Restart", restartGameAction);
    addPanelEntry(game, selectGame);
    addPanelEntry(game, statistics);
    addAction(game, "Suspend", suspendAction);
    addAction(game, "Exit", exitAction);
}

void buildOptionsMenu(UserInterface& ui, Panel& appearance) {
    Menu& options = addMenu(ui, "Options", kLeft);
    addPanelEntry(options, appearance);
    SettingsRecord& settings = settingsRecord();
    addCheck(options, "Autoplay", autoplayAction, settings.autoplayEnabled);
    addCheck(options, "Sound", soundAction, settings.soundEnabled);
}

void buildHelpMenu(UserInterface& ui, Panel& rules, Panel& help) {
    Menu& menu = addMenu(ui, "Help", kRight);
    addPanelEntry(menu, rules);
    addPanelEntry(menu, help);
}

}  // namespace

UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

// The panels first, then the menus that open them.
void buildUserInterface(UserInterface& ui) {
    Panel& appearance = addPanel(ui, buildAppearancePanel());
    Panel& selectGame = addPanel(ui, buildSelectGamePanel());
    Panel& statistics = addPanel(ui, buildStatisticsPanel());
    Panel& rules = addPanel(ui, std::make_unique<PagedTextPanel>("Rules", kRulesText));
    std::string helpText =
        helpWithDesktopKeys(gameContext().advice != nullptr, offersFullScreenKey(), offersPageButtons());
    Panel& help = addPanel(ui, std::make_unique<PagedTextPanel>("Help", helpText.c_str()));
    buildGameMenu(ui, selectGame, statistics);
    buildOptionsMenu(ui, appearance);
    buildHelpMenu(ui, rules, help);
}
