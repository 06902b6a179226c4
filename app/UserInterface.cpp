/*
 * Builds the panels and the menus that open them, once, from objects the context already holds.
 * Panels and menus are stored in the UserInterface, while menu entries and the menu bar work with
 * references and pointers to them. The context's board, art, settings and menu bar are
 * dereferenced here without a check, so they must exist before buildUserInterface is called.
 */
#include "app/UserInterface.h"

#include <string>

#include "app/GameContext.h"
#include "app/MenuActions.h"
#include "board/BoardArt.h"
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
    // The new entry is handed over as a raw pointer, and the menu it is added to becomes its
    // owner.
    menu.addChild(new ActionMenuItem(label, menu.bar, menu, action));
}

// The setting is read once, here, to give the entry its first check state: 0 is unchecked, any
// other value checked.
void addCheck(Menu& menu, const char* label, MenuAction action, uint8_t setting) {
    menu.addChild(new CheckMenuItem(label, menu.bar, menu, action, setting != 0));
}

void addPanelEntry(Menu& menu, Panel& panel) {
    menu.addChild(new PanelMenuItem(panel, menu.bar, menu));
}

Panel& addPanel(UserInterface& ui, std::unique_ptr<Panel> panel) {
    ui.panels.push_back(std::move(panel));
    // The reference is to the panel itself, not to the vector's slot, so it stays valid when later
    // panels make the vector grow.
    return *ui.panels.back();
}

Menu& addMenu(UserInterface& ui, MenuBar& bar, const char* label, int32_t side) {
    ui.menus.push_back(std::make_unique<Menu>(label, bar));
    Menu& menu = *ui.menus.back();
    // The bar receives a plain pointer; ui.menus keeps the ownership.
    bar.addMenu(&menu, side);
    return menu;
}

void buildGameMenu(UserInterface& ui, GameContext& context, Panel& selectGame, Panel& statistics) {
    Menu& game = addMenu(ui, *context.menuBar, "Game", kLeft);
    GameBoard& board = *context.board;
    // The lambda refers to the context's board itself, not to this function's local name for it,
    // so it still works after the function returns. Replacing the board object later would leave
    // the entry dangling.
    addAction(game, "New", [&board] { return newGameAction(board); });
    addAction(game, "Restart", [&board] { return restartGameAction(board); });
    addPanelEntry(game, selectGame);
    addPanelEntry(game, statistics);
    addAction(game, "Suspend", [&context] { return suspendAction(context); });
    addAction(game, "Exit", [&board] { return exitAction(board); });
}

void buildOptionsMenu(UserInterface& ui, GameContext& context, Panel& appearance) {
    Menu& options = addMenu(ui, *context.menuBar, "Options", kLeft);
    addPanelEntry(options, appearance);
    SettingsRecord& settings = *context.settings;
    addCheck(options, "Autoplay", [&settings] { return autoplayAction(settings); }, settings.autoplayEnabled);
    addCheck(options, "Sound", [&settings] { return soundAction(settings); }, settings.soundEnabled);
}

void buildHelpMenu(UserInterface& ui, MenuBar& bar, Panel& rules, Panel& help) {
    Menu& menu = addMenu(ui, bar, "Help", kRight);
    addPanelEntry(menu, rules);
    addPanelEntry(menu, help);
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares Panel and
// Menu, and a unique_ptr needs the complete type to delete its object.
UserInterface::UserInterface() = default;
UserInterface::~UserInterface() = default;

// The panels first, then the menus that open them.
void buildUserInterface(UserInterface& ui, GameContext& context) {
    SettingsRecord& settings = *context.settings;
    const SpriteSheet& images = context.art->images();
    Panel& appearance = addPanel(ui, buildAppearancePanel(images, settings, context.art->themes()));
    std::unique_ptr<SelectGamePanel> selectGamePanel = buildSelectGamePanel(images, settings, *context.board);
    // The typed pointer is taken before the move, which leaves selectGamePanel null.
    ui.selectGame = selectGamePanel.get();
    Panel& selectGame = addPanel(ui, std::move(selectGamePanel));
    Panel& statistics = addPanel(ui, buildStatisticsPanel(images, settings));
    Panel& rules = addPanel(ui, std::make_unique<PagedTextPanel>("Rules", kRulesText));
    // The help text is chosen once, by whether the context has advice at this moment, so advice
    // has to be set before the build.
    std::string helpText = helpWithDesktopKeys(context.advice != nullptr, offersFullScreenKey(), offersPageButtons());
    Panel& help = addPanel(ui, std::make_unique<PagedTextPanel>("Help", helpText.c_str()));
    buildGameMenu(ui, context, selectGame, statistics);
    buildOptionsMenu(ui, context, appearance);
    buildHelpMenu(ui, *context.menuBar, rules, help);
}
