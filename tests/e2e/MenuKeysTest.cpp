// The menus, the panels and the question driven by the keyboard alone, on the whole program
// over the headless backend.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "graphics/Font.h"
#include "graphics/Surface.h"
#include "panels/SelectGamePanel.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/CardText.h"
#include "rules/GameBoard.h"
#include "tests/e2e/PlayHelpers.h"
#include "ui/BlockingBox.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/PagedTextPanel.h"
#include "ui/Panel.h"
#include "ui/PanelMenuItem.h"
#include "ui/RadioGroup.h"
#include "ui/SettingsPanel.h"

namespace {

class MenuKeys : public WholeProgram {
protected:
    // Out of the splash with the up arrow; a pile key shows the whole deal.
    void SetUp() override {
        WholeProgram::SetUp();
        keys({key::up, key::digit(1)});
        ASSERT_EQ(settingsRecord().state, AppState::playing);
    }

    // Each key pressed and let go in a frame's wait of its own, the next frame acting on it.
    static void keys(std::initializer_list<int32_t> codes) {
        for (int32_t code : codes) {
            uint32_t now = GetTickCount();
            headless::scheduleKeyDown(now + 1, code);
            headless::scheduleKeyUp(now + 2, code);
            runFrame();
            runFrame();
        }
    }

    static MenuBar& bar() { return menuBar(); }

    static std::string openTitle() { return bar().openTitle() != nullptr ? bar().openTitle()->labelText : ""; }

    static std::string highlighted() {
        const Menu* open = bar().openTitle();
        if (open == nullptr || open->highlighted < 0) {
            return "";
        }
        return open->children.iData[open->highlighted]->labelText;
    }

    static void dealtAndPlayed(int32_t number) {
        settingsRecord().gameNumber = number;
        keys({key::up, key::digit(1)});
    }

    // Everything of the game a stray key could change: the piles, the selection, the history,
    // the statistics and lists, the state and whether the window is put away.
    std::string gameAsItStands() const {
        const GameBoard& game = gameBoard();
        std::ostringstream out;
        auto pile = [&out](const GVector<Card*>& cards) {
            for (int32_t k = 0; k < cards.iSize; ++k) {
                out << cardText(*cards.iData[k]) << ' ';
            }
            out << '|';
        };
        for (int32_t c = 0; c < kColumns; ++c) {
            pile(game.columns.iData[c]);
        }
        for (int32_t h = 0; h < kHomecells; ++h) {
            pile(game.homecells.iData[h]);
        }
        for (int32_t f = 0; f < kFreecells; ++f) {
            out << (game.freecells.iData[f] != nullptr ? cardText(*game.freecells.iData[f]) : "-") << ' ';
        }
        const SettingsRecord& s = settingsRecord();
        out << "\nmoves " << game.currentMove << '/' << game.moveHistory.iSize << " selected " << game.sourceKind
            << ':' << game.sourceIndex << "\nplayed " << s.gamesPlayed << " won " << s.gamesWon << " streaks "
            << s.currentStreak << '/' << s.longestStreak << " lists " << s.wonList.iSize << '/' << s.lostList.iSize
            << "\nstate " << static_cast<int>(s.state) << " game " << s.gameNumber << " suspended "
            << static_cast<int>(context_.suspended) << " minimised " << headless::minimizeCount();
        return out.str();
    }

    // A move made, a second made and undone, so Left and Right both have something to change.
    void makeAndUndoMoves() {
        keys({key::digit(1), key::letter('A'), key::digit(2), key::letter('B'), key::left});
        ASSERT_EQ(gameBoard().currentMove + 2, gameBoard().moveHistory.iSize);
    }

    // The keys that act on the game when nothing is open: Down would end the program, Up deal
    // again, Left and Right undo and redo, the pile keys pick up, F1 and F2 ask the solver.
    static std::vector<int32_t> gameKeys() {
        return {key::up, key::down, key::left, key::right, key::digit(3), key::letter('C'), key::letter('H'),
                key::f1, key::f2};
    }

    // The keys that open each menu, and each panel its menus list.
    static std::vector<std::vector<int32_t>> everyMenuAndPanel() {
        std::vector<std::vector<int32_t>> openers;
        for (int32_t title = 0; title < 3; ++title) {
            std::vector<int32_t> menu{key::f10};
            menu.insert(menu.end(), title, key::right);
            openers.push_back(menu);
            keys({key::f10});
            for (int32_t k = 0; k < title; ++k) {
                keys({key::right});
            }
            const Menu& open = *bar().openTitle();
            keys({key::escape});
            for (int32_t entry = 0; entry < open.children.iSize; ++entry) {
                if (dynamic_cast<PanelMenuItem*>(open.children.iData[entry]) != nullptr) {
                    std::vector<int32_t> panel = menu;
                    panel.insert(panel.end(), entry, key::down);
                    panel.push_back(key::enter);
                    openers.push_back(panel);
                }
            }
        }
        return openers;
    }

    static void press(const std::vector<int32_t>& codes) {
        for (int32_t code : codes) {
            keys({code});
        }
    }
};

// Each key pressed under each menu and panel, then Escape, which closes what is open: the game
// beneath is as it was, and nothing but the open menu or panel saw the keys.
TEST_F(MenuKeys, UnderEveryMenuAndPanelNoKeyReachesTheGameBeneath) {
    makeAndUndoMoves();
    std::string before = gameAsItStands();
    std::vector<std::vector<int32_t>> openers = everyMenuAndPanel();
    ASSERT_EQ(openers.size(), 8u);  // three menus, five panels
    for (const std::vector<int32_t>& opener : openers) {
        for (int32_t code : gameKeys()) {
            press(opener);
            const Panel* panel = bar().activePanel;
            std::string name = panel != nullptr ? panel->title : bar().openTitle()->labelText;
            keys({code});
            EXPECT_TRUE(panel != nullptr ? bar().activePanel == panel : bar().anyOpen()) << name << " " << code;
            keys({key::escape});
            EXPECT_FALSE(bar().anyOpen() || bar().activePanel != nullptr) << name << " " << code;
            EXPECT_EQ(gameAsItStands(), before) << name << " " << code;
        }
    }
}

// The same keys while a box and while the question wait: they are thrown away, and none acts
// once the box or the question is gone.
TEST_F(MenuKeys, NoKeyReachesTheGameBeneathABoxOrTheQuestion) {
    keys({key::digit(1), key::letter('A')});
    auto strays = [](uint32_t from) {
        std::vector<int32_t> codes = gameKeys();
        for (size_t k = 0; k < codes.size(); ++k) {
            headless::scheduleKeyDown(from + static_cast<uint32_t>(k), codes[k]);
        }
    };
    GameBoard& game = gameBoard();
    std::string played = gameAsItStands();
    keys({key::f10, key::down, key::down, key::enter, key::backspace, key::digit(9)});
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::enter);  // the question: forfeit the game?
    strays(now + 30);
    headless::scheduleKeyDown(now + 60, key::letter('N'));
    for (int k = 0; k < 6; ++k) {
        runFrame();
    }
    EXPECT_EQ(bar().activePanel, gameContext().ui.selectGame);
    keys({key::escape});
    EXPECT_EQ(gameAsItStands(), played);

    layOutARunWithRoomForOneCard(game);
    std::string laidOut = gameAsItStands();
    keys({key::digit(1)});
    now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::digit(2));  // refused: the box says there is no room
    strays(now + 500);
    for (int k = 0; k < 4; ++k) {
        runFrame();
    }
    ASSERT_STREQ(game.messageBuffer, "There is only enough room to move 1 cards, and you need to move 2.");
    EXPECT_EQ(gameAsItStands(), laidOut);
}

// In Appearance the arrows move the choice of the group the last tap touched, the speed's
// at first, as taps on the boxes and the names would; the game beneath sees none of them.
TEST_F(MenuKeys, InAppearanceUpAndDownMoveTheChoiceOfTheFocusedGroup) {
    SettingsRecord& settings = settingsRecord();
    std::string before = gameAsItStands();
    keys({key::f10, key::right, key::enter});
    auto* panel = dynamic_cast<SettingsPanel*>(bar().activePanel);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->title, "Appearance");
    settings.animationSpeed = 4;
    size_t heard = headless::sounds().size();
    keys({key::up, key::up, key::down});
    EXPECT_EQ(settings.animationSpeed, 5);  // up is faster
    EXPECT_EQ(headless::sounds().size(), heard + 3);  // each with the tap's click
    keys({key::down, key::down, key::down, key::down, key::down, key::down});
    EXPECT_EQ(settings.animationSpeed, 0);  // the slowest box, and no further
    EXPECT_EQ(headless::sounds().size(), heard + 8);

    int32_t themes = settings.themeCount;
    settings.cardTheme = 1;
    tapThroughFrames(Point(60, 169 + 3 * 14 + 4));  // the fourth theme's name, below the speed and the room for the preview
    ASSERT_EQ(settings.cardTheme, 3);
    keys({key::down});
    EXPECT_EQ(settings.cardTheme, 4);
    keys({key::up, key::up, key::up, key::up, key::up});
    EXPECT_EQ(settings.cardTheme, 0);
    for (int32_t k = 0; k < themes + 2; ++k) {
        keys({key::down});
    }
    EXPECT_EQ(settings.cardTheme, themes - 1);
    EXPECT_EQ(settings.animationSpeed, 0);  // the speed was left alone
    keys({key::escape, key::f10, key::right, key::enter, key::up});
    EXPECT_EQ(settings.animationSpeed, 1);  // a new opening starts on the first group again
    EXPECT_EQ(settings.cardTheme, themes - 1);
    keys({key::escape});
    EXPECT_EQ(gameAsItStands(), before);
}

// In Select Game the arrows walk the list of games won, or the list the last tap touched,
// each row's game taken as a tap on it takes it; the list scrolls to keep it in view.
TEST_F(MenuKeys, InSelectGameUpAndDownMoveThroughTheListShown) {
    SettingsRecord& settings = settingsRecord();
    for (int32_t g : {11, 12, 13, 14, 15, 16, 17, 18}) {
        settings.wonList[settings.wonList.iSize] = g;
    }
    settings.lostList[settings.lostList.iSize] = (41 << 9) | 1;
    settings.lostList[settings.lostList.iSize] = (42 << 9) | 2;
    std::string before = gameAsItStands();
    keys({key::f10, key::down, key::down, key::enter});
    SelectGamePanel& panel = *gameContext().ui.selectGame;
    ListBox& won = *panel.listBoxes.iData[0];
    keys({key::down});
    EXPECT_STREQ(panel.digits, "11");  // none was selected: the first row shown
    for (int k = 0; k < 7; ++k) {
        keys({key::down});
    }
    EXPECT_STREQ(panel.digits, "18");
    EXPECT_EQ(won.top, 2);  // scrolled so the eighth row shows
    keys({key::down, key::up});
    EXPECT_STREQ(panel.digits, "17");
    keys({key::digit(4), key::digit(2)});  // typed: the lost list selects 42
    ListBox& lost = *panel.listBoxes.iData[1];
    tapThroughFrames(Point(lost.x + 20, lost.y + lost.border + 2 + 3));  // the first row: 41
    ASSERT_STREQ(panel.digits, "41");
    keys({key::down});
    EXPECT_STREQ(panel.digits, "42");
    keys({key::down});
    EXPECT_STREQ(panel.digits, "42");  // the end of the list
    keys({key::escape});
    EXPECT_EQ(gameAsItStands(), before);
}

TEST_F(MenuKeys, F10OpensTheGameMenuAndTheArrowsWalkTheMenusInsteadOfTheGame) {
    keys({key::digit(1), key::letter('A')});  // a move, for the arrows to leave alone
    GameBoard& game = gameBoard();
    int32_t made = game.currentMove;
    ASSERT_GE(made, 0);
    keys({key::f10});
    EXPECT_EQ(openTitle(), "Game");
    EXPECT_EQ(highlighted(), "New");
    keys({key::up});
    EXPECT_EQ(highlighted(), "Exit");  // round from the first to the last
    keys({key::down, key::down});
    EXPECT_EQ(highlighted(), "Restart");
    constexpr uint16_t kMenuFace = 0xE71C;
    auto pixel = [](int32_t x, int32_t y) { return GetScreenSurface().pixels[y * 240 + x]; };
    EXPECT_EQ(pixel(10, 100), kMenuFace);  // inside the Game menu's dropdown
    keys({key::right});
    EXPECT_EQ(openTitle(), "Options");
    EXPECT_EQ(highlighted(), "Appearance...");
    EXPECT_NE(pixel(10, 100), kMenuFace);  // drawn over, as after a tap on another title
    keys({key::right});
    EXPECT_EQ(openTitle(), "Help");
    keys({key::right});
    EXPECT_EQ(openTitle(), "Game");
    keys({key::left});
    EXPECT_EQ(openTitle(), "Help");
    EXPECT_EQ(game.currentMove, made);  // no undo, redo or restart happened beneath
    keys({key::escape});
    EXPECT_FALSE(bar().anyOpen());
    EXPECT_FALSE(context_.suspended);
    keys({key::left});  // with the menus closed the arrow undoes again
    EXPECT_EQ(game.currentMove, made - 1);
}

TEST_F(MenuKeys, EnterChoosesTheHighlightedEntryAsATapOnItWould) {
    uint8_t autoplay = settingsRecord().autoplayEnabled;
    keys({key::f10, key::right, key::down, key::enter});  // Options, Autoplay
    EXPECT_NE(settingsRecord().autoplayEnabled, autoplay);
    EXPECT_FALSE(bar().anyOpen());
}

TEST_F(MenuKeys, AGameIsChosenInSelectGameWithTheKeyboardAlone) {
    keys({key::f10, key::down, key::down});
    ASSERT_EQ(highlighted(), "Select Game...");
    keys({key::enter});
    ASSERT_EQ(bar().activePanel, gameContext().ui.selectGame);
    keys({key::backspace, key::digit(6), key::digit(1), key::digit(7), key::enter});
    EXPECT_EQ(bar().activePanel, nullptr);
    EXPECT_FALSE(bar().anyOpen());
    EXPECT_EQ(settingsRecord().gameNumber, 617);
    runFrame();
    EXPECT_EQ(settingsRecord().state, AppState::dealing);
}

// The number shown on opening is held as a desktop's field holds its text selected: the first
// digit key types over it, the next ones add to it, and a key after the pad's own buttons
// adds to what they typed.
TEST_F(MenuKeys, TheFirstDigitKeyTypesOverTheNumberShownAndTheNextOnesAddToIt) {
    settingsRecord().gameNumber = 5;
    keys({key::f10, key::down, key::down, key::enter});
    SelectGamePanel& panel = *gameContext().ui.selectGame;
    ASSERT_STREQ(panel.digits, "5");
    keys({key::digit(6), key::digit(1), key::digit(7)});
    EXPECT_STREQ(panel.digits, "617");
    keys({key::escape, key::f10, key::down, key::down, key::enter, key::backspace, key::digit(4)});
    EXPECT_STREQ(panel.digits, "4");  // the back key took the 5 and the 4 follows it
    keys({key::escape, key::f10, key::down, key::down, key::enter});
    uint32_t now = GetTickCount();
    headless::scheduleStylusDown(now + 1, 82, 49);  // the pad's 1 adds to the shown number
    headless::scheduleStylusUp(now + 2, 82, 49);
    runFrame();
    runFrame();
    keys({key::digit(2)});
    EXPECT_STREQ(panel.digits, "512");
}

// Typed as the pad's buttons are: six digits at the most, the refusal's sound beyond them and
// for a back key on nothing.
TEST_F(MenuKeys, TheDigitKeysAndBackspaceTypeAsThePadDoes) {
    keys({key::f10, key::down, key::down, key::enter});
    SelectGamePanel& panel = *gameContext().ui.selectGame;
    size_t heard = headless::sounds().size();
    keys({key::backspace, key::backspace});
    EXPECT_EQ(panel.digitCount, 0);
    for (int32_t d = 1; d <= 7; ++d) {
        keys({key::digit(d)});
    }
    EXPECT_STREQ(panel.digits, "123456");
    std::vector<std::string> kinds;
    for (size_t k = heard; k < headless::sounds().size(); ++k) {
        kinds.push_back(headless::sounds()[k].kind);
    }
    // The click is a sound held in memory; the refusal is the system's sound file.
    std::vector<std::string> expected{"bytes", "file", "bytes", "bytes", "bytes", "bytes", "bytes", "bytes", "file"};
    EXPECT_EQ(kinds, expected);
}

// The question after a game with a move: N keeps the game and the panel, Y gives it up.
TEST_F(MenuKeys, TheForfeitQuestionIsAnsweredWithNAndY) {
    keys({key::digit(1), key::letter('A')});
    keys({key::f10, key::down, key::down, key::enter, key::backspace, key::digit(9)});
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::enter);
    headless::scheduleKeyDown(now + 60, key::letter('N'));
    for (int k = 0; k < 4; ++k) {
        runFrame();
    }
    EXPECT_EQ(settingsRecord().gameNumber, 1);
    EXPECT_EQ(bar().activePanel, gameContext().ui.selectGame);
    keys({key::backspace, key::digit(9)});
    now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::enter);
    headless::scheduleKeyDown(now + 60, key::letter('Y'));
    for (int k = 0; k < 4; ++k) {
        runFrame();
    }
    EXPECT_EQ(settingsRecord().gameNumber, 9);
    EXPECT_EQ(bar().activePanel, nullptr);
}

// However many stray keys come while the question is up, its own keys answer it, and none of
// the strays acts once it is answered: an Up among them would deal the game again.
TEST_F(MenuKeys, TheQuestionTakesItsKeysAfterAnyStrayOnesAndTheStraysNeverAct) {
    keys({key::digit(1), key::letter('A')});
    int32_t made = gameBoard().currentMove;
    keys({key::f10, key::down, key::down, key::enter});
    std::string text = "Do you wish to forfeit your current game?";
    Point no(150, boxBottom(GetPlainFont(), wrapBoxText(text, GetPlainFont()).iSize) - 18);
    for (auto [answer, number] : {std::pair{key::letter('N'), 1}, std::pair{key::letter('Y'), 9}}) {
        keys({key::backspace, key::digit(9)});
        uint32_t now = GetTickCount();
        headless::scheduleKeyDown(now + 1, key::enter);
        for (uint32_t k = 0; k < 20; ++k) {
            headless::scheduleKeyDown(now + 30 + k, k % 2 == 0 ? key::up : key::letter('Q'));
        }
        headless::scheduleKeyDown(now + 60, answer);
        headless::scheduleStylusDown(now + 500, no.x, no.y);  // should the key be missed
        headless::scheduleStylusUp(now + 501, no.x, no.y);
        for (int k = 0; k < 6; ++k) {
            runFrame();
        }
        EXPECT_LT(GetTickCount() - now, 500u) << answer;
        EXPECT_EQ(settingsRecord().gameNumber, number) << answer;
        if (answer == key::letter('N')) {
            EXPECT_EQ(gameBoard().currentMove, made);  // the game and its moves are kept
        }
    }
    EXPECT_EQ(bar().activePanel, nullptr);
    EXPECT_EQ(settingsRecord().state, AppState::dealing);  // dealt once, by the Yes
    keys({key::digit(1)});
    EXPECT_EQ(gameBoard().currentMove, -1);
}

// A key that came before the release that opens a menu acts before it: the Left undoes, and
// the tap on "Game" opens that menu rather than taking the Left as a step to the menu beside it.
TEST_F(MenuKeys, AKeyJustBeforeAReleaseThatOpensAMenuIsTheGamesNotTheMenus) {
    keys({key::digit(1), key::letter('A')});
    int32_t made = gameBoard().currentMove;
    headless::scheduleStylusDown(GetTickCount() + 1, 20, 10);
    runFrame();
    runFrame();  // the press on "Game" is delivered
    uint32_t now = GetTickCount();
    headless::scheduleKeyDown(now + 1, key::left);
    headless::scheduleStylusUp(now + 2, 20, 10);
    for (int k = 0; k < 2; ++k) {
        runFrame();
    }
    EXPECT_EQ(openTitle(), "Game");
    EXPECT_EQ(gameBoard().currentMove, made - 1);
}

TEST_F(MenuKeys, EscapeClosesEachPanelWithoutHidingTheWindowAndWithNothingOpenSuspends) {
    int32_t panels = 0;
    for (int32_t title = 0; title < 3; ++title) {
        keys({key::f10});
        for (int32_t k = 0; k < title; ++k) {
            keys({key::right});
        }
        Menu& menu = *bar().openTitle();
        keys({key::escape});
        for (int32_t entry = 0; entry < menu.children.iSize; ++entry) {
            if (dynamic_cast<PanelMenuItem*>(menu.children.iData[entry]) == nullptr) {
                continue;
            }
            keys({key::f10});
            for (int32_t k = 0; k < title; ++k) {
                keys({key::right});
            }
            for (int32_t k = 0; k < entry; ++k) {
                keys({key::down});
            }
            keys({key::enter});
            ASSERT_NE(bar().activePanel, nullptr) << menu.labelText << " " << entry;
            std::string name = bar().activePanel->title;
            keys({key::escape});
            EXPECT_EQ(bar().activePanel, nullptr) << name;
            EXPECT_FALSE(bar().anyOpen()) << name;
            EXPECT_FALSE(context_.suspended) << name;
            EXPECT_EQ(headless::minimizeCount(), 0) << name;
            ++panels;
        }
    }
    EXPECT_EQ(panels, 5);
    EXPECT_EQ(settingsRecord().gameNumber, 1);  // Cancel in Select Game chose nothing
    keys({key::escape});
    EXPECT_TRUE(context_.suspended);
    EXPECT_EQ(headless::minimizeCount(), 1);
}

TEST_F(MenuKeys, PageDownAndPageUpTurnTheHelpsPagesRoundAndEnterIsOk) {
    keys({key::f10, key::left, key::down, key::enter});
    auto* help = dynamic_cast<PagedTextPanel*>(bar().activePanel);
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->title, "Help");
    ASSERT_EQ(help->pageCount, 3);
    keys({key::pageDown});
    EXPECT_EQ(help->page, 1);
    EXPECT_EQ(std::string(help->lines[18]), "%%Desktop keys");
    keys({key::pageDown, key::pageDown});
    EXPECT_EQ(help->page, 0);
    keys({key::pageUp});
    EXPECT_EQ(help->page, 2);
    keys({key::enter});
    EXPECT_EQ(bar().activePanel, nullptr);
}

}  // namespace
