#include <gtest/gtest.h>

#include <memory>

#include "graphics/Font.h"
#include "graphics/Text.h"
#include "platform/KeyCodes.h"
#include "tests/ui/UiFixture.h"
#include "ui/ActionMenuItem.h"
#include "ui/CheckMenuItem.h"
#include "ui/Menu.h"
#include "ui/MenuBar.h"
#include "ui/Panel.h"
#include "ui/PanelMenuItem.h"

namespace {

constexpr uint16_t kFace = 0xE71C;
constexpr uint16_t kLight = 0xFFFF;
constexpr uint16_t kDark = 0x4208;

// The entries take plain functions, so what they did has to be kept outside the fixture. SetUp
// resets all three values; without that a test would see the taps of the one before it.
int32_t gActions = 0;
bool gAutoplay = true;
bool gSound = false;

bool countAction() {
    ++gActions;
    return true;
}

bool flipAutoplay() {
    gAutoplay = !gAutoplay;
    return true;
}

bool flipSound() {
    gSound = !gSound;
    return true;
}

// A panel that counts the calls the bar passes to it. It draws the bare frame only, so a pixel
// check sees the panel's background, and it still hands the lift on to Panel.
class RecordingPanel : public Panel {
public:
    using Panel::Panel;

    void draw(Surface& surface) override {
        ++draws;
        drawFrame(surface);
    }
    void stylusUp(Point point) override {
        ++taps;
        Panel::stylusUp(point);
    }
    void onOpen() override { ++opens; }

    int32_t draws = 0;
    int32_t taps = 0;
    int32_t opens = 0;
};

// Expected widths are measured with the same font the titles use, so the checks follow the font
// instead of fixed numbers.
int32_t largeWidth(const char* text) {
    return TWTextWidth(GetLargeFont(), text);
}

// The game's menu tree: "Game" and "Options" on the left, "Help" on the right.
class Menus : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        gActions = 0;
        // The settings must have their starting values before the check entries are made, because
        // each entry is given its first mark from the setting at that moment.
        gAutoplay = true;
        gSound = false;
        game->addChild(new ActionMenuItem("New", bar, *game, countAction));
        game->addChild(new ActionMenuItem("Restart", bar, *game, countAction));
        game->addChild(new PanelMenuItem(selectGame, bar, *game));
        game->addChild(new PanelMenuItem(statistics, bar, *game));
        game->addChild(new ActionMenuItem("Suspend", bar, *game, countAction));
        game->addChild(new ActionMenuItem("Exit", bar, *game, countAction));
        options->addChild(new PanelMenuItem(appearance, bar, *options));
        autoplay = new CheckMenuItem("Autoplay", bar, *options, flipAutoplay, gAutoplay);
        options->addChild(autoplay);
        options->addChild(new CheckMenuItem("Sound", bar, *options, flipSound, gSound));
        help->addChild(new PanelMenuItem(rules, bar, *help));
        help->addChild(new PanelMenuItem(helpPages, bar, *help));
        // Side 0 is the left of the bar and side 1 the right. Left menus line up in the order they
        // are added, so Options starts where Game ends.
        bar.addMenu(game.get(), 0);
        bar.addMenu(options.get(), 0);
        bar.addMenu(help.get(), 1);
    }

    bool tap(int32_t x, int32_t y) { return bar.stylusUp(Point(x, y)); }

    // Opens one menu without a tap and draws the bar. Closing the others first keeps a menu left
    // open by an earlier step out of the picture.
    void drawOpen(Menu& menu) {
        bar.closeAll();
        menu.setOpen(true);
        bar.draw(screen);
    }

    bool isDropdown(const Menu& menu, Rect expected) {
        return menu.dropdown.x1 == expected.x1 && menu.dropdown.y1 == expected.y1 &&
               menu.dropdown.x2 == expected.x2 && menu.dropdown.y2 == expected.y2;
    }

    // The bar comes before the menus because their constructors take it. Members are destroyed in
    // reverse order, so the menus go before the panels and the bar that their entries were given.
    MenuBar bar;
    RecordingPanel selectGame{"Select Game"};
    RecordingPanel statistics{"Statistics"};
    RecordingPanel appearance{"Appearance"};
    RecordingPanel rules{"Rules"};
    RecordingPanel helpPages{"Help"};
    std::unique_ptr<Menu> game = std::make_unique<Menu>("Game", bar);
    std::unique_ptr<Menu> options = std::make_unique<Menu>("Options", bar);
    std::unique_ptr<Menu> help = std::make_unique<Menu>("Help", bar);
    CheckMenuItem* autoplay = nullptr;
};

// Each dropdown is as wide as its widest entry with the margin, plus the check column that
// panel and check entries reserve; six rows of 16 reach y 123.
TEST_F(Menus, TheGameDropdownHangsFromTheLeftEdgeUnderItsTitle) {
    EXPECT_EQ(game->width(), 52);
    drawOpen(*game);
    // The margin takes 10 pixels and the check column 11. Downwards, 4 pixels of edge, 6 * 16 of
    // rows and 4 of edge start at y 20, which makes 123 the last row of pixels.
    int32_t width = largeWidth("Select Game...") + 10 + 11;
    EXPECT_TRUE(isDropdown(*game, Rect{0, 20, width - 1, 123}));
    EXPECT_EQ(pixel(0, 20), kLight);
    EXPECT_EQ(pixel(width - 1, 123), kDark);
    EXPECT_EQ(pixel(width, 60), kUntouched);
    EXPECT_EQ(pixel(60, 124), kUntouched);
    EXPECT_EQ(pixel(10, 1), kDark);  // the open title is drawn sunken
    EXPECT_EQ(pixel(60, 1), kFace);
    EXPECT_EQ(pixel(10, 0), kLight);  // the bar itself is raised
    EXPECT_EQ(pixel(239, 19), kDark);
}

TEST_F(Menus, TheOptionsDropdownStartsWhereTheGameTitleEnds) {
    drawOpen(*options);
    EXPECT_EQ(options->box.x1, 52);
    EXPECT_EQ(options->box.x2, 52 + largeWidth("Options") + 10);
    // Three entries make 4 + 3 * 16 + 4 = 56 pixels, so the dropdown runs from y 20 to 75.
    int32_t width = largeWidth("Appearance...") + 10 + 11;
    EXPECT_TRUE(isDropdown(*options, Rect{52, 20, 52 + width - 1, 75}));
    EXPECT_EQ(pixel(52, 20), kLight);
    EXPECT_EQ(pixel(51, 40), kUntouched);
    EXPECT_EQ(pixel(10, 1), kFace);
}

TEST_F(Menus, TheHelpDropdownEndsAtTheRightEdge) {
    drawOpen(*help);
    // A right-hand dropdown is placed from its right edge: it ends at x 239 and its width decides
    // where it starts. Two entries end at y 59.
    int32_t width = largeWidth("Rules...") + 10 + 11;
    EXPECT_TRUE(isDropdown(*help, Rect{240 - width, 20, 239, 59}));
    EXPECT_EQ(help->box.x1, 240 - help->width());
    EXPECT_EQ(pixel(240 - width, 20), kLight);
    EXPECT_EQ(pixel(239, 59), kDark);
    EXPECT_EQ(pixel(239 - width, 40), kUntouched);
}

TEST_F(Menus, DrawingTheBarLeavesTheSharedFontAsItWas) {
    Font& font = GetLargeFont();
    // The font is shared, so drawing has to put back whatever it changes. The values set here are
    // unusual ones, so a draw that left its own behind would show.
    font.textColour = 0x5555;
    font.transparent = false;
    drawOpen(*options);
    EXPECT_EQ(font.textColour, 0x5555);
    EXPECT_FALSE(font.transparent);
    // Later tests in the same run use this same font object.
    font.transparent = true;
}

// A title's border column belongs to the title on its right; the bar between the last left
// title and the right one opens nothing.
TEST_F(Menus, ATapOnTheBarOpensTheTitleUnderItByRunningTotals) {
    int32_t leftEnd = game->width() + options->width();
    // Help takes taps only from the column after its first: helpStart still counts as bare bar.
    // Options, by contrast, takes its own first column, x 52.
    int32_t helpStart = 240 - help->width();
    struct Case {
        int32_t x;
        Menu* opened;
    };
    for (Case c : {Case{0, game.get()}, Case{51, game.get()}, Case{52, options.get()},
                   Case{leftEnd - 1, options.get()}, Case{leftEnd, nullptr}, Case{helpStart, nullptr},
                   Case{helpStart + 1, help.get()}, Case{239, help.get()}}) {
        bar.closeAll();
        // For the Game cases the menu starts closed, since a tap on an open title would close it.
        game->setOpen(c.opened != game.get());  // so that every case also closes what is open
        EXPECT_EQ(tap(c.x, 10), c.opened != nullptr) << c.x;
        for (Menu* menu : {game.get(), options.get(), help.get()}) {
            EXPECT_EQ(menu->isOpen(), menu == c.opened) << c.x << " " << menu->label();
        }
    }
}

// A title works as a switch, and at most one menu stays open: the tap on Options closes Game in
// the same step.
TEST_F(Menus, ATitleTappedAgainClosesAndAnotherTitleTakesOver) {
    EXPECT_TRUE(tap(20, 10));
    EXPECT_TRUE(game->isOpen());
    EXPECT_TRUE(bar.anyOpen());
    EXPECT_TRUE(tap(20, 10));
    EXPECT_FALSE(bar.anyOpen());
    tap(20, 10);
    EXPECT_TRUE(tap(80, 10));
    EXPECT_FALSE(game->isOpen());
    EXPECT_TRUE(options->isOpen());
}

// The Game rows are 16 high from y 24; above the first and below the last lie 4 pixels of
// dropdown that hold no entry.
TEST_F(Menus, ATapInsideAnOpenDropdownIsTakenEvenOffTheEntries) {
    drawOpen(*game);
    // The rows fill y 24 to 119, so y 20, 23, 120 and 123 are inside the dropdown but on no entry.
    // The tap is reported as taken, yet nothing runs and the menu stays open.
    for (Point at : {Point(5, 20), Point(5, 23), Point(100, 120), Point(game->dropdown.x2, 123)}) {
        EXPECT_TRUE(bar.stylusUp(at)) << at.x << "," << at.y;
        EXPECT_TRUE(game->isOpen());
    }
    EXPECT_EQ(gActions, 0);
    EXPECT_EQ(bar.activePanel, nullptr);
}

// The result false tells the caller that the tap is still free for whatever lies below, even
// though this same tap closed the dropdown.
TEST_F(Menus, ATapBelowTheBarOutsideTheDropdownClosesItAndIsPassedOn) {
    drawOpen(*game);
    EXPECT_FALSE(tap(game->dropdown.x2 + 1, 60));
    EXPECT_FALSE(bar.anyOpen());
    EXPECT_FALSE(tap(10, 60));  // the closed dropdown takes nothing
    EXPECT_EQ(gActions, 0);
}

TEST_F(Menus, AnActionEntryRunsItsActionAndClosesTheMenus) {
    drawOpen(*game);
    EXPECT_TRUE(tap(10, 24));  // "New", the first row's top
    EXPECT_EQ(gActions, 1);
    EXPECT_FALSE(bar.anyOpen());
    // The first entry closed the menus, so the dropdown must be opened again before its last row
    // can be tapped.
    drawOpen(*game);
    EXPECT_TRUE(tap(10, 119));  // "Exit", the last row's bottom
    EXPECT_EQ(gActions, 2);
}

// The mark sits in the check column: x from the dropdown's left plus 5, y 4 above the row's
// middle.
TEST_F(Menus, CheckMarksShowTheMarkedFlagAndFlipWithTheSettingWhenChosen) {
    drawOpen(*options);
    // Autoplay is the second row, y 40 to 55. Its middle is 48, the mark starts at 44, and the
    // pixel read is one below that. Sound lies 16 lower.
    EXPECT_EQ(pixel(57, 45), 0x0000);   // Autoplay, on
    EXPECT_EQ(pixel(59, 47), 0x0000);
    EXPECT_EQ(pixel(57, 61), kFace);    // Sound, off
    EXPECT_EQ(pixel(59, 63), kFace);

    // Choosing the entry runs the function that flips the setting and also flips the entry's own
    // mark. Both are checked, as they are separate values.
    EXPECT_TRUE(tap(100, 45));
    EXPECT_FALSE(gAutoplay);
    EXPECT_FALSE(autoplay->marked);
    EXPECT_FALSE(bar.anyOpen());
    drawOpen(*options);
    EXPECT_EQ(pixel(57, 45), kFace);

    EXPECT_TRUE(tap(100, 61));
    EXPECT_TRUE(gSound);
    drawOpen(*options);
    EXPECT_EQ(pixel(57, 61), 0x0000);
}

TEST_F(Menus, APanelEntryMakesThePanelActiveUntilItsOkIsTapped) {
    drawOpen(*game);
    // The third row covers y 56 to 71.
    EXPECT_TRUE(tap(10, 60));  // "Select Game..."
    ASSERT_EQ(bar.activePanel, &selectGame);
    EXPECT_EQ(selectGame.opens, 1);
    EXPECT_TRUE(game->isOpen());  // the menu stays open under the panel

    bar.draw(screen);
    EXPECT_EQ(selectGame.draws, 1);
    EXPECT_EQ(pixel(120, 160), 0xF7BE);
    EXPECT_EQ(pixel(10, 40), 0xF7BE);  // no dropdown over it

    // With a panel active the bar hands it presses, movements and lifts. The button shows pressed
    // only while the stylus is on it, so moving away releases it.
    EXPECT_TRUE(bar.stylusDown(Point(170, 290)));
    EXPECT_TRUE(selectGame.okButton.isPressed());
    EXPECT_TRUE(bar.stylusMove(Point(100, 100)));
    EXPECT_FALSE(selectGame.okButton.isPressed());
    EXPECT_TRUE(tap(10, 10));  // on the bar's place: the panel's, not the bar's
    EXPECT_EQ(selectGame.taps, 1);
    EXPECT_EQ(bar.activePanel, &selectGame);
    EXPECT_TRUE(game->isOpen());

    // No new press comes before this lift: the place where the stylus is lifted decides. OK is
    // handled before the panel's own stylusUp, so the count of taps stays at 1.
    EXPECT_TRUE(tap(220, 305));
    EXPECT_EQ(bar.activePanel, nullptr);
    EXPECT_FALSE(bar.anyOpen());
    EXPECT_EQ(selectGame.taps, 1);
}

// Even over an open dropdown the bar reports presses and movements as not taken; menus react to
// the lift alone.
TEST_F(Menus, WithoutAPanelPressesAndMovementsAreNotTaken) {
    drawOpen(*game);
    EXPECT_FALSE(bar.stylusDown(Point(10, 60)));
    EXPECT_FALSE(bar.stylusMove(Point(10, 60)));
    EXPECT_EQ(bar.activePanel, nullptr);
}

Point middleOf(const Menu& entry) {
    return Point((entry.box.x1 + entry.box.x2) / 2, (entry.box.y1 + entry.box.y2) / 2);
}

// A finger hides the entry it presses: the highlight follows it, and lifting chooses the entry
// under it. A stylus or a mouse pressed the same way highlights nothing, as on the handheld.
TEST_F(Menus, AFingerSlidFromRulesToHelpHighlightsEachAndLiftedOpensHelp) {
    drawOpen(*help);
    Point rulesAt = middleOf(*help->children[0]);
    Point helpAt = middleOf(*help->children[1]);
    EXPECT_FALSE(bar.stylusDown(rulesAt));
    EXPECT_EQ(help->highlighted, -1);  // the stylus
    EXPECT_FALSE(bar.stylusMove(helpAt));
    EXPECT_FALSE(tap(20, 200));  // let go off the menu: closes it and passes on, as a tap there does
    EXPECT_FALSE(bar.anyOpen());

    drawOpen(*help);
    bar.byFinger = true;
    bar.stylusDown(rulesAt);
    EXPECT_EQ(help->highlighted, 0);
    bar.draw(screen);
    EXPECT_EQ(pixel(help->children[0]->box.x1 + 3, rulesAt.y), bar.highlightColour);
    EXPECT_TRUE(bar.stylusMove(helpAt));
    EXPECT_EQ(help->highlighted, 1);
    EXPECT_TRUE(bar.stylusUp(helpAt));
    EXPECT_EQ(bar.activePanel, &helpPages);
    EXPECT_EQ(rules.opens, 0);
}

// Slid off the entries, the finger chooses nothing, closes nothing and passes nothing on.
TEST_F(Menus, AFingerSlidOffTheMenuChoosesNothing) {
    drawOpen(*game);
    bar.byFinger = true;
    Point newAt = middleOf(*game->children[0]);
    for (Point off : {Point(20, 200), Point(game->dropdown.x2 + 5, newAt.y), Point(200, 10), Point(-1, -1)}) {
        bar.stylusDown(newAt);
        bar.stylusMove(off);
        EXPECT_EQ(game->highlighted, -1) << off.x << "," << off.y;
        EXPECT_TRUE(bar.stylusUp(off));
        EXPECT_TRUE(game->isOpen());
        EXPECT_EQ(gActions, 0);
    }
    // A key that closes the menu while the finger is down leaves nothing to choose.
    bar.stylusDown(newAt);
    bar.keyDown(key::escape);
    EXPECT_TRUE(bar.stylusUp(newAt));
    EXPECT_EQ(gActions, 0);
    // A finger pressed outside the open dropdown taps as the stylus does.
    drawOpen(*game);
    bar.stylusDown(Point(20, 200));
    EXPECT_FALSE(bar.stylusUp(Point(20, 200)));
    EXPECT_FALSE(bar.anyOpen());
}

TEST_F(Menus, OnlyTheTwoSidesTakeMenus) {
    // The bar must not keep a menu it refuses. This one is local to the test and is gone before
    // the bar is.
    Menu stray("Stray", bar);
    EXPECT_FALSE(bar.addMenu(&stray, 2));
    EXPECT_FALSE(bar.addMenu(&stray, -1));
    EXPECT_EQ(bar.leftMenus.iSize, 2);
    EXPECT_EQ(bar.rightMenus.iSize, 1);
}

}  // namespace
