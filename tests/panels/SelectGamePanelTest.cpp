// The Select Game panel in the whole program on the headless backend, opened from the Game menu
// and worked with taps as a player would.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "app/EntryRoutine.h"
#include "app/GameContext.h"
#include "app/MainLoop.h"
#include "controls/ListBox.h"
#include "graphics/BitmapWriter.h"
#include "graphics/Surface.h"
#include "panels/SelectGamePanel.h"
#include "persist/SettingsRecord.h"
#include "platform/BackBuffer.h"
#include "platform/Clock.h"
#include "platform/WindowMessages.h"
#include "platform/headless/Headless.h"
#include "rules/GameBoard.h"
#include "solver/ThreadSearch.h"
#include "tests/support/FrameTap.h"
#include "tests/support/GoldenFrame.h"
#include "tests/support/TestDeviceRoot.h"
#include "ui/MenuBar.h"

namespace {

constexpr char kErrorSound[] = "\\Windows\\Default.wav";

std::string littleEndian(int32_t value) {
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
    }
    return bytes;
}

std::string wonGamesFile(const std::vector<int32_t>& won, const std::vector<int32_t>& lost) {
    std::string bytes = littleEndian(static_cast<int32_t>(won.size())) + littleEndian(static_cast<int32_t>(lost.size()));
    for (int32_t number : won) {
        bytes += littleEndian(number);
    }
    for (int32_t number : lost) {
        bytes += littleEndian(number);
    }
    return bytes;
}

std::string registryWith(int32_t gameNumber) {
    char number[16];
    std::snprintf(number, sizeof number, "%x", static_cast<unsigned>(gameNumber));
    return TestDeviceRoot::installedRegistry() +
           "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\Tarnwick Software\\Korvalis]\n"
           "\"MinorVersion\"=dword:1\n\"MajorVersion\"=dword:1\n\"CardBack\"=dword:5\n"
           "\"AnimationSpeed\"=dword:6\n\"SoundsOn\"=dword:1\n\"AutoplayHomecells\"=dword:1\n"
           "\"LongestStreak\"=dword:3\n\"CurrentStreak\"=dword:3\n\"GamesPlayed\"=dword:5\n"
           "\"GamesWon\"=dword:3\n\"GameNum\"=dword:" +
           std::string(number) + "\n";
}

Point centreOf(PushButton& button) {
    return Point(button.centreX(), button.centreY());
}

// Game 4567 in play, won before: the won list is 7, 42, 4567; the lost list 300 and then 12.
class SelectGame : public testing::Test {
protected:
    explicit SelectGame(int32_t gameNumber = 4567) : gameNumber_(gameNumber) {}

    void SetUp() override {
        root_.write("registry.reg", registryWith(gameNumber_));
        root_.write(TestDeviceRoot::kWonGamesFile, wonGamesFile({7, 42, 4567}, {300, 12}));
        ASSERT_TRUE(openProgram());
        ASSERT_TRUE(beginMainLoop());
        tap(Point(120, 160));  // ends the splash; the next frame deals
        runFrame();
        tap(Point(120, 200));  // shows the whole deal at once
        ASSERT_EQ(settingsRecord().state, AppState::playing);
        ASSERT_EQ(settingsRecord().gameNumber, gameNumber_);
    }

    void tap(Point at) { tapThroughFrames(at); }

    void openPanel() {
        tap(Point(26, 10));  // "Game"
        tap(Point(40, 63));  // "Select Game..."
        ASSERT_TRUE(panelOpen());
    }

    SelectGamePanel& panel() { return *gameContext().ui.selectGame; }
    bool panelOpen() { return menuBar().activePanel == gameContext().ui.selectGame; }
    std::string entry() { return std::string(panel().digits, static_cast<size_t>(panel().digitCount)); }

    // Digits, and 'b' for the backspace.
    void type(const char* keys) {
        for (const char* key = keys; *key != '\0'; ++key) {
            tap(*key == 'b' ? centreOf(panel().backspaceButton) : centreOf(panel().digitButtons[*key - '0']));
        }
    }

    void tapOk() { tap(centreOf(panel().okButton)); }

    // The forfeit question takes two lines: Yes and No stand on row 189.
    void answerLater(bool yes, uint32_t after = 500) {
        uint32_t at = GetTickCount() + after;
        int32_t x = yes ? 82 : 158;
        headless::scheduleStylusDown(at, x, 199);
        headless::scheduleStylusUp(at + 50, x, 199);
        answerLifted_ = at + 50;
    }

    // The stylus that answered is lifted before the next tap.
    void waitForTheAnswerLifted() {
        while (static_cast<int32_t>(GetTickCount() - answerLifted_) <= 0) {
            runFrame();
        }
    }

    static std::vector<std::string> items(const ListBox& box) {
        std::vector<std::string> texts;
        for (int32_t k = 0; k < box.items.iSize; ++k) {
            texts.emplace_back(box.items.iData[k]);
        }
        return texts;
    }

    static std::vector<std::string> selected(const ListBox& box) {
        GVector<const char*> texts = box.selectedItems();
        std::vector<std::string> result;
        for (int32_t k = 0; k < texts.iSize; ++k) {
            result.emplace_back(texts.iData[k]);
        }
        return result;
    }

    ListBox& wonBox() { return *panel().listBoxes[0]; }
    ListBox& lostBox() { return *panel().listBoxes[1]; }

    static std::vector<int32_t> numbers(const GVector<int32_t>& list, int shift = 0) {
        std::vector<int32_t> values;
        for (int32_t k = 0; k < list.iSize; ++k) {
            values.push_back(list.iData[k] >> shift);
        }
        return values;
    }

    static size_t errorSounds() {
        size_t count = 0;
        for (const auto& sound : headless::sounds()) {
            count += sound.path == kErrorSound ? 1 : 0;
        }
        return count;
    }

    static size_t clicks() {
        size_t count = 0;
        for (const auto& sound : headless::sounds()) {
            count += sound.kind == "bytes" ? 1 : 0;
        }
        return count;
    }

    uint16_t pixel(int32_t x, int32_t y) { return backBuffer()[y * kScreenWidth + x]; }

    // Whether the colour is drawn anywhere in the rectangle, corners included.
    bool shows(uint16_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        for (int32_t y = y1; y <= y2; ++y) {
            for (int32_t x = x1; x <= x2; ++x) {
                if (pixel(x, y) == colour) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<uint16_t> region(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
        std::vector<uint16_t> pixels;
        for (int32_t y = y1; y <= y2; ++y) {
            for (int32_t x = x1; x <= x2; ++x) {
                pixels.push_back(pixel(x, y));
            }
        }
        return pixels;
    }

    TestDeviceRoot root_;
    GameContext context_{std::make_unique<ThreadSearch>()};
    int32_t gameNumber_;
    uint32_t answerLifted_ = 0;
};

// Game 2024 in play, in neither list.
class SelectGameAfterPlay : public SelectGame {
protected:
    SelectGameAfterPlay() : SelectGame(2024) {}
};

TEST_F(SelectGame, TheFrameAsThePanelOpens) {
    openPanel();
    runFrame();
    // Where the layout puts things: the pad's borders, the sunken field with the block cursor
    // right of "4567", the two list boxes, the clear button under them, OK and Cancel.
    EXPECT_EQ(pixel(47, 45), 0x8410);   // "0", left border
    EXPECT_EQ(pixel(67, 45), 0xFFFF);   // "0", right border
    EXPECT_EQ(pixel(72, 45), 0x8410);   // "1"
    EXPECT_EQ(pixel(180, 70), 0xFFFF);  // the backspace, right border
    EXPECT_EQ(pixel(184, 70), 0xF7BE);
    EXPECT_EQ(pixel(100, 116), 0x0410);  // the field
    EXPECT_EQ(pixel(63, 125), 0x0410);
    EXPECT_EQ(pixel(100, 132), 0xA514);
    EXPECT_EQ(pixel(178, 125), 0xA514);
    EXPECT_EQ(pixel(170, 125), 0xDFFF);
    EXPECT_EQ(pixel(117, 120), 0xC618);  // the cursor
    EXPECT_EQ(pixel(123, 129), 0xC618);
    EXPECT_EQ(pixel(124, 125), 0xDFFF);
    EXPECT_TRUE(shows(0x0000, 85, 119, 115, 130));  // the digits
    EXPECT_TRUE(shows(0x001F, 80, 105, 160, 115));  // "Current Game"
    EXPECT_TRUE(shows(0x0000, 40, 157, 100, 167));  // "3 Wins"
    EXPECT_TRUE(shows(0x0000, 140, 157, 200, 167));  // "2 Losses"
    EXPECT_EQ(pixel(60, 170), 0x4208);  // the won games
    EXPECT_EQ(pixel(60, 242), 0xFFFF);
    EXPECT_EQ(pixel(114, 200), 0xFFFF);
    EXPECT_EQ(pixel(115, 200), 0xF7BE);
    EXPECT_EQ(pixel(125, 200), 0x4208);  // the lost games
    EXPECT_EQ(pixel(219, 200), 0xFFFF);
    EXPECT_EQ(pixel(100, 243), 0xFFFF);  // "Clear previous games"
    EXPECT_EQ(pixel(100, 260), 0x4208);
    EXPECT_EQ(pixel(100, 261), 0xF7BE);
    EXPECT_EQ(pixel(22, 295), 0x8410);   // Cancel, left border
    EXPECT_EQ(pixel(162, 295), 0x0400);  // OK, left border

    expectGoldenFrame(0x430b0f5fu, "select-game-panel");
}

// The number of the game in play shows, and no list selects it before the first tap.
TEST_F(SelectGame, OpensOnTheCurrentNumberWithNothingSelected) {
    openPanel();
    EXPECT_EQ(entry(), "4567");
    EXPECT_EQ(items(wonBox()), (std::vector<std::string>{"7", "42", "4567"}));
    EXPECT_EQ(items(lostBox()), (std::vector<std::string>{"12", "300"}));
    EXPECT_TRUE(selected(wonBox()).empty());
    EXPECT_TRUE(selected(lostBox()).empty());
    // The won list keeps its ascending order; the lost list stays sorted by number.
    EXPECT_EQ(numbers(settingsRecord().wonList), (std::vector<int32_t>{7, 42, 4567}));
    EXPECT_EQ(numbers(settingsRecord().lostList, 9), (std::vector<int32_t>{12, 300}));

    type("b7");
    EXPECT_EQ(entry(), "4567");
    EXPECT_EQ(selected(wonBox()), (std::vector<std::string>{"4567"}));
    EXPECT_TRUE(selected(lostBox()).empty());
    type("b");
    EXPECT_TRUE(selected(wonBox()).empty());
}

TEST_F(SelectGame, ThePadTypesUpToSixDigitsAndTheBackspaceTakesThemBack) {
    openPanel();
    type("bbbb");
    EXPECT_EQ(entry(), "");
    size_t errors = errorSounds();
    size_t clicked = clicks();
    type("b");  // nothing to take back
    EXPECT_EQ(entry(), "");
    EXPECT_EQ(errorSounds(), errors + 1);
    EXPECT_EQ(clicks(), clicked);

    type("1234567890");
    EXPECT_EQ(entry(), "123456");
    EXPECT_EQ(errorSounds(), errors + 5);  // the seventh digit and each after it
    EXPECT_EQ(clicks(), clicked + 6);
    EXPECT_STREQ(panel().digits, "123456");

    type("bb09");
    EXPECT_EQ(entry(), "123409");
    EXPECT_EQ(errorSounds(), errors + 5);
    EXPECT_EQ(clicks(), clicked + 10);

    tap(Point(120, 90));  // below the pad: nothing
    EXPECT_EQ(entry(), "123409");
    EXPECT_EQ(clicks(), clicked + 10);

    type("b");
    tap(Point(70, 45));  // the column "0" and "1" share belongs to "1"
    EXPECT_EQ(entry(), "123401");
}

// A finger pressed on a digit and slid onto another shows the second pressed and types it where
// it is lifted; slid off the pad it types nothing.
TEST_F(SelectGame, AFingerSlidOverThePadTypesTheDigitItIsLiftedOn) {
    openPanel();
    type("bbbb");
    const auto slide = [](Point from, Point to) {
        uint32_t now = GetTickCount();
        for (auto [message, first, at] : {std::tuple{msg::leftButtonDown, 1 | msg::byFinger, from},
                                          std::tuple{msg::mouseMove, 1 | msg::byFinger, to},
                                          std::tuple{msg::leftButtonUp, msg::byFinger, to}}) {
            headless::scheduleMessage(now += 20, message, first, packPosition(at.x, at.y));
            runFrame();
            runFrame();
        }
    };
    Point one = centreOf(panel().digitButtons[1]);
    Point two = centreOf(panel().digitButtons[2]);
    slide(one, two);
    EXPECT_EQ(entry(), "2");
    slide(one, Point(120, 90));
    EXPECT_EQ(entry(), "2");
    EXPECT_FALSE(panel().digitButtons[1].isPressed());
}

TEST_F(SelectGame, APendingClearShowsInTheListsAndIsDroppedByCancel) {
    openPanel();
    runFrame();
    std::vector<uint16_t> fullCounts = region(30, 157, 210, 167);
    tap(centreOf(panel().clearButton));
    EXPECT_EQ(items(wonBox()), std::vector<std::string>{"(none)"});
    EXPECT_EQ(items(lostBox()), std::vector<std::string>{"(none)"});
    EXPECT_EQ(settingsRecord().clearGamesPending, 1);
    EXPECT_EQ(settingsRecord().wonList.iSize, 3);
    EXPECT_EQ(settingsRecord().lostList.iSize, 2);
    std::vector<uint16_t> pendingCounts = region(30, 157, 210, 167);
    EXPECT_NE(pendingCounts, fullCounts);

    tap(centreOf(panel().cancelButton));
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(settingsRecord().wonList.iSize, 3);
    EXPECT_EQ(settingsRecord().lostList.iSize, 2);

    openPanel();
    EXPECT_EQ(settingsRecord().clearGamesPending, 0);
    EXPECT_EQ(items(wonBox()), (std::vector<std::string>{"7", "42", "4567"}));
    tap(centreOf(panel().clearButton));
    tapOk();
    EXPECT_FALSE(panelOpen());
    EXPECT_EQ(settingsRecord().wonList.iSize, 0);
    EXPECT_EQ(settingsRecord().lostList.iSize, 0);
    EXPECT_EQ(settingsRecord().clearGamesPending, 0);
    EXPECT_EQ(settingsRecord().state, AppState::playing);  // the same number: nothing dealt
    EXPECT_EQ(root_.read(TestDeviceRoot::kWonGamesFile), std::string(8, '\0'));  // saved at once

    // The counts of empty lists are what the pending clear showed.
    openPanel();
    runFrame();
    EXPECT_EQ(region(30, 157, 210, 167), pendingCounts);
    EXPECT_EQ(items(wonBox()), std::vector<std::string>{"(none)"});
    EXPECT_EQ(items(lostBox()), std::vector<std::string>{"(none)"});
}

// The lost list's rows start on row 174, 11 pixels each: "12", then "300".
TEST_F(SelectGame, ANumberTappedInAListBecomesTheEntry) {
    openPanel();
    tap(Point(150, 190));
    EXPECT_EQ(entry(), "300");
    EXPECT_EQ(selected(lostBox()), std::vector<std::string>{"300"});
    EXPECT_TRUE(selected(wonBox()).empty());
    tap(Point(60, 180));
    EXPECT_EQ(entry(), "7");
    EXPECT_EQ(selected(wonBox()), std::vector<std::string>{"7"});
    EXPECT_TRUE(selected(lostBox()).empty());
    type("b");
    EXPECT_TRUE(selected(wonBox()).empty());

    // Below the last item a tap is taken and selects nothing.
    type("4");
    tap(Point(60, 230));
    EXPECT_EQ(entry(), "4");

    tap(centreOf(panel().clearButton));
    tap(Point(150, 178));  // "(none)"
    EXPECT_EQ(entry(), "4");
}

TEST_F(SelectGameAfterPlay, GivingUpTheGameInPlayIsAskedAndNoKeepsThePanelOpen) {
    settingsRecord().noMoveYet = 0;
    openPanel();
    type("bbbb123");
    EXPECT_EQ(entry(), "123");
    answerLater(false);
    tapOk();
    waitForTheAnswerLifted();
    EXPECT_TRUE(panelOpen());
    EXPECT_EQ(entry(), "2024");
    EXPECT_EQ(settingsRecord().gameNumber, 2024);
    EXPECT_EQ(settingsRecord().gamesPlayed, 5);
    EXPECT_EQ(settingsRecord().lostList.iSize, 2);
    EXPECT_EQ(settingsRecord().state, AppState::playing);

    type("bbbb123");
    answerLater(true);
    tapOk();
    EXPECT_FALSE(panelOpen());
    SettingsRecord& settings = settingsRecord();
    EXPECT_EQ(settings.gameNumber, 123);
    EXPECT_EQ(settings.state, AppState::dealing);
    EXPECT_EQ(settings.gamesPlayed, 6);
    EXPECT_EQ(settings.currentStreak, 0);
    EXPECT_EQ(settings.longestStreak, 3);
    EXPECT_EQ(numbers(settings.lostList, 9), (std::vector<int32_t>{300, 12, 2024}));  // saved oldest first
    EXPECT_EQ(settings.noMoveYet, 1);
    std::string file = root_.read(TestDeviceRoot::kWonGamesFile);
    EXPECT_EQ(file, wonGamesFile({7, 42, 4567}, {300, 12, 2024}));
    std::string registry = root_.registryText();
    EXPECT_NE(registry.find("\"GamesPlayed\"=dword:00000006"), std::string::npos) << registry;
    EXPECT_NE(registry.find("\"GameNum\"=dword:0000007b"), std::string::npos) << registry;
}

// Should the question come, the answer No, far later, keeps the panel open and the test fails
// rather than waits.
TEST_F(SelectGameAfterPlay, AGameWithoutAMoveOrAlreadyWonIsLeftWithoutAQuestion) {
    struct Case {
        AppState state;
        uint8_t noMoveYet;
    };
    for (Case c : {Case{AppState::playing, 1}, Case{AppState::won, 0}}) {
        SettingsRecord& settings = settingsRecord();
        settings.state = c.state;
        settings.noMoveYet = c.noMoveYet;
        int32_t played = settings.gamesPlayed;
        openPanel();
        type("42");
        answerLater(false, 60000);
        tapOk();
        EXPECT_FALSE(panelOpen()) << static_cast<int>(c.state);
        EXPECT_EQ(settings.gameNumber, 202442) << static_cast<int>(c.state);
        EXPECT_EQ(settings.state, AppState::dealing);
        EXPECT_EQ(settings.gamesPlayed, played);
        EXPECT_EQ(settings.lostList.iSize, 2);
        settings.gameNumber = 2024;
    }
}

TEST_F(SelectGameAfterPlay, TheSameNumberOrNoDigitsOnlyCloseThePanel) {
    for (const char* keys : {"", "bbbb", "b4"}) {
        settingsRecord().noMoveYet = 0;
        openPanel();
        type(keys);
        answerLater(false, 60000);
        tapOk();
        EXPECT_FALSE(panelOpen()) << keys;
        EXPECT_EQ(settingsRecord().gameNumber, 2024) << keys;
        EXPECT_EQ(settingsRecord().state, AppState::playing) << keys;
        EXPECT_EQ(settingsRecord().gamesPlayed, 5) << keys;
    }
}

// The cursor is a block for 14 frames, a line for the next 15, and so on, across openings.
TEST_F(SelectGame, TheCursorBlinksEveryFifteenFrames) {
    openPanel();
    SelectGamePanel& shown = panel();
    Surface& screen = GetScreenSurface();
    shown.frameCounter = 0;
    shown.cursorBlock = true;
    std::string seen;
    for (int frame = 1; frame <= 31; ++frame) {
        if (frame == 20) {
            shown.onOpen();
        }
        shown.draw(screen);
        seen += pixel(120, 125) == 0xC618 ? 'B' : (pixel(120, 129) == 0xC618 ? 'L' : '?');
    }
    EXPECT_EQ(seen, std::string(14, 'B') + std::string(15, 'L') + std::string(2, 'B'));
}

}  // namespace
