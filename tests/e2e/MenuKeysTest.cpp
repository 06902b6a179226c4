// The menus, the panels and the question driven by the keyboard alone, on the whole program
// over the headless backend.
#include <gtest/gtest.h>

#include <string>

#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "graphics/Font.h"
#include "graphics/Surface.h"
#include "panels/SelectGamePanel.h"
#include "persist/SettingsRecord.h"
#include "platform/Clock.h"
#include "platform/KeyCodes.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "tests/e2e/PlayHelpers.h"
#include "ui/BlockingBox.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/PagedTextPanel.h"
#include "ui/Panel.h"
#include "ui/PanelMenuItem.h"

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
};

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
    ASSERT_EQ(bar().activePanel, selectGamePanel());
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
    SelectGamePanel& panel = *selectGamePanel();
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
    SelectGamePanel& panel = *selectGamePanel();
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
    EXPECT_EQ(bar().activePanel, selectGamePanel());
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
