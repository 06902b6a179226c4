/*
 * Lets the player enter a game number by pad, keyboard or list, and deals that game on OK. The
 * digits array with digitCount is the entry shared by all three ways; after a change the list
 * boxes are made to select the same number. Clearing the lists only sets a pending flag in the
 * settings record, which testOk carries out and onOpen drops. Leaving a game in progress goes
 * through a question whose Yes branch deals and closes the panel itself.
 */
#include "panels/SelectGamePanel.h"

#include <cstdio>
#include <cstring>

#include "controls/ListBox.h"
#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Surface.h"
#include "panels/SelectGameLists.h"
#include "persist/GameData.h"
#include "persist/SettingsRecordFields.h"
#include "platform/KeyCodes.h"
#include "rules/GameBoard.h"
#include "sound/PlaySound.h"
#include "ui/AskYesNo.h"
#include "ui/ClickSound.h"
#include "ui/MenuBar.h"

namespace {

// Counted in calls of draw, so the cursor changes shape on every fifteenth one.
constexpr int32_t kBlinkFrames = 15;
constexpr char kBackspaceLabel[] = "\x18";  // the large left arrow
constexpr uint16_t kFieldFill = 0xDFFF;
constexpr uint16_t kFieldDark = 0x0410;

struct PadPlace {
    int32_t x;
    int32_t y;
};

// "0" to "5" on the upper row, "6" to "9" and the backspace on the lower one.
constexpr PadPlace kDigitPlaces[10] = {{45, 37},  {70, 37}, {95, 37}, {120, 37}, {145, 37},
                                       {170, 37}, {58, 62}, {83, 62}, {108, 62}, {133, 62}};
constexpr PadPlace kBackspacePlace = {158, 62};

GlossyButton padButton(const char* label, PadPlace place) {
    return GlossyButton(25, 25, label, place.x, place.y, &GetLargeFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack);
}

GlossyButton digitButton(int32_t digit) {
    const char label[2] = {static_cast<char>('0' + digit), '\0'};
    return padButton(label, kDigitPlaces[digit]);
}

}  // namespace

SelectGamePanel::SelectGamePanel(const SpriteSheet& images, SettingsRecord& settings, GameBoard& board)
    : SettingsPanel("Select Game", images),
      digitButtons{digitButton(0), digitButton(1), digitButton(2), digitButton(3), digitButton(4),
                   digitButton(5), digitButton(6), digitButton(7), digitButton(8), digitButton(9)},
      backspaceButton(padButton(kBackspaceLabel, kBackspacePlace)),
      clearButton(200, 18, "Clear previous games", 20, 243, &GetBoldFont(), 2, kFaceColour, kWhite, kDarkEdge,
                  kBlack),
      cancelButton(60, 20, "Cancel", 20, 285, &GetLargeFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack),
      settings_(settings),
      board_(board) {
    // The child list points into this object, so the panel must stay where it was built. "1" to
    // "9" go in before "0", the order digitAt tests them in.
    for (int32_t digit = 1; digit <= 9; ++digit) {
        children[children.iSize] = &digitButtons[digit];
    }
    children[children.iSize] = &clearButton;
    children[children.iSize] = &digitButtons[0];
    children[children.iSize] = &backspaceButton;
    children[children.iSize] = &cancelButton;
}

void SelectGamePanel::refuse() {
    playSound(SoundId::error, settings_.soundEnabled != 0);
}

void SelectGamePanel::draw(Surface& surface) {
    if (++frameCounter == kBlinkFrames) {
        frameCounter = 0;
        cursorBlock = !cursorBlock;
    }
    SettingsPanel::draw(surface);
    drawColouredText(GetBoldFont(), surface, 120, 105, "Current Game", 1, kBlue);
    drawEntry(surface);
    drawColouredText(GetPlainFont(), surface, 120, 25, "Use numbers to change current game:", 1, kBlack);
    for (GlossyButton& button : digitButtons) {
        button.draw(surface);
    }
    backspaceButton.draw(surface);
    clearButton.draw(surface);
    drawCounts(surface);
    okButton.draw(surface);
    cancelButton.draw(surface);
}

// The digits with a grey shadow down and to the left, and the cursor after them.
void SelectGamePanel::drawEntry(Surface& surface) {
    TWSunkenPanel(surface, 63, 116, 178, 132, kFieldFill, kMiddleGrey, kFieldDark, 2);
    Font& bold = GetBoldFont();
    int32_t x = 88;
    // x is the centre of a digit, 8 pixels to the next. For "123" the digits stand at 88, 96 and
    // 104, and the cursor block covers 109 to 115. The shadow goes first so that the black digit
    // lies over it.
    for (int32_t k = 0; k < digitCount; ++k) {
        const char digit[2] = {digits[k], '\0'};
        drawColouredText(bold, surface, x - 1, 120, digit, 1, kLightGrey);
        drawColouredText(bold, surface, x, 119, digit, 1, kBlack);
        x += 8;
    }
    if (cursorBlock) {
        TWRectangle(surface, x - 3, 120, x + 3, 129, 0, kLightGrey, kLightGrey);
    } else {
        TWLine(surface, x - 3, 129, x + 3, 129, &kLightGrey);
    }
}

// A pending clear already shows in the counts.
void SelectGamePanel::drawCounts(Surface& surface) {
    const SettingsRecord& settings = settings_;
    bool clearing = settings.clearGamesPending != 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d Wins", clearing ? 0 : settings.wonList.iSize);
    drawColouredText(GetBoldFont(), surface, 70, 157, text, 1, kBlack);
    std::snprintf(text, sizeof text, "%d Losses", clearing ? 0 : settings.lostList.iSize);
    drawColouredText(GetBoldFont(), surface, 170, 157, text, 1, kBlack);
}

void SelectGamePanel::stylusUp(Point point) {
    // Cleared before the base class handles the tap and read after it, so the flag tells only
    // whether takeListedGame ran for this tap. Any tap also ends the replacing of the shown
    // number: with 123 shown, tapping 4 gives 1234.
    listBoxTookTap = false;
    shownNumberHeld = false;
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        if (listBoxes[i]->contains(point)) {
            focusedList = i;
        }
    }
    SettingsPanel::stylusUp(point);
    if (listBoxTookTap) {
        resynchroniseLists();
        return;
    }
    if (backspaceButton.contains(point)) {
        padBack();
    } else if (clearButton.contains(point)) {
        clearLists();
        resynchroniseLists();
        playClickSound();
    } else if (int32_t digit = digitAt(point); digit >= 0) {
        padDigit(digit);
    }
}

bool SelectGamePanel::keyDown(int32_t code) {
    if (code >= key::digit(0) && code <= key::digit(9)) {
        // The first digit key after opening replaces the shown number, so 4 turns 123 into 4; -1
        // is out of range and empties the entry. Backspace instead keeps the number and shortens
        // it to 12.
        if (shownNumberHeld) {
            setDigits(-1);
        }
        shownNumberHeld = false;
        padDigit(code - key::digit0);
    } else if (code == key::backspace) {
        shownNumberHeld = false;
        padBack();
    } else if (code == key::up || code == key::down) {
        stepFocusedList(code == key::down ? 1 : -1);
    } else {
        return false;
    }
    return true;
}

bool SelectGamePanel::pressCancel() {
    return testOkAt(cancelButton);
}

// The limit is checked here because typeDigit itself does not check it; a full entry stays as it
// is.
void SelectGamePanel::padDigit(int32_t digit) {
    if (digitCount == maximumDigits) {
        refuse();
        return;
    }
    typeDigit(digit);
    resynchroniseLists();
    playClickSound();
}

void SelectGamePanel::padBack() {
    if (digitCount == 0) {
        refuse();
        return;
    }
    digits[--digitCount] = '\0';
    resynchroniseLists();
    playClickSound();
}

// The row's game becomes the entry with the tap's click; the list of none has no game to take.
void SelectGamePanel::stepFocusedList(int32_t by) {
    // The index is tested first, so a panel without list boxes is never indexed.
    if (focusedList >= listBoxes.iSize || !listBoxes[focusedList]->stepSelection(by)) {
        return;
    }
    GVector<const char*> chosen = listBoxes[focusedList]->selectedItems();
    if (chosen.iSize > 0 && std::strcmp(chosen.iData[0], kNoGamesItem) != 0) {
        shownNumberHeld = false;
        playClickSound();
        takeListedGame(chosen);
    }
    // Also runs when the row was "(none)": the entry has not changed then, and the boxes go back
    // to showing its number.
    resynchroniseLists();
}

// "1" to "9" before "0": where "0" and "1" share their border column, "1" is hit.
int32_t SelectGamePanel::digitAt(Point point) {
    // k = 10 stands for digit 0, which puts it last.
    for (int32_t k = 1; k <= 10; ++k) {
        int32_t digit = k % 10;
        if (digitButtons[digit].contains(point)) {
            return digit;
        }
    }
    return -1;
}

// Writes the terminator behind the new digit, so the array needs one element more than the largest
// digitCount.
void SelectGamePanel::typeDigit(int32_t digit) {
    digits[digitCount] = static_cast<char>('0' + digit);
    digits[++digitCount] = '\0';
}

// Only the list boxes show the clear until OK; the settings record's lists stay as they are.
void SelectGamePanel::clearLists() {
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        listBoxes[i]->clear();
        listBoxes[i]->add(kNoGamesItem);
    }
    // From here drawCounts shows zeros, while the record's lists keep their contents.
    settings_.clearGamesPending = 1;
}

// Drops every selection before selecting the entry's text, so no row of an earlier number stays
// marked.
void SelectGamePanel::resynchroniseLists() {
    for (int32_t i = 0; i < listBoxes.iSize; ++i) {
        ListBox& box = *listBoxes[i];
        for (int32_t k = 0; k < box.selected.iSize; ++k) {
            box.selected[k] = false;
        }
        box.select(digits);
    }
}

// True lets the panel close. Cancel is tested before the pending clear is carried out, so it
// leaves the won and lost lists untouched.
bool SelectGamePanel::testOk(Point point) {
    releaseChildren();
    int32_t chosen = enteredNumber();
    if (cancelButton.contains(point)) {
        return true;
    }
    if (!okButton.contains(point)) {
        return false;
    }
    SettingsRecord& settings = settings_;
    // The clear is saved before the forfeit question is asked, so it stands even if the player
    // then answers No.
    if (settings.clearGamesPending != 0) {
        settings.wonList.setSize(0);
        settings.lostList.setSize(0);
        settings.clearGamesPending = 0;
        saveGameData(settings);
    }
    // An empty entry reads as 0 and, like the current game's own number, closes the panel without
    // a new deal.
    if (chosen == settings.gameNumber || chosen == 0) {
        return true;
    }
    if (!mayLeaveCurrentGame(chosen)) {
        return false;
    }
    dealChosenGame(chosen);
    return true;
}

// A game with a move that is neither won nor waiting to be dealt is given up only when the
// player says so; then it counts as lost, and the restart that follows saves it at once. The
// panel stays open behind the question: Yes deals the chosen game and closes it, No opens it
// afresh.
bool SelectGamePanel::mayLeaveCurrentGame(int32_t chosen) {
    SettingsRecord& settings = settings_;
    bool inProgress = settings.state != AppState::dealRequested && settings.state != AppState::won &&
                      settings.noMoveYet == 0;
    if (!inProgress) {
        return true;
    }
    // testOk gets false whatever the answer, so the Yes branch has to deal and close the menus
    // itself. The callback uses this panel, which must still exist when the answer comes.
    AskYesNo(GetScreenSurface(), "Do you wish to forfeit your current game?", "Warning!", [this, chosen](bool yes) {
        if (!yes) {
            onOpen();
            return;
        }
        // Must precede the deal, which overwrites gameNumber: until then the record still names
        // the game being given up.
        countGameGivenUp(settings_);
        dealChosenGame(chosen);
        MenuBar& bar = menuBar();
        bar.activePanel = nullptr;
        bar.closeAll();
    });
    return false;
}

// restartGame takes no number, so the choice is put into the record first.
void SelectGamePanel::dealChosenGame(int32_t chosen) {
    settings_.gameNumber = chosen;
    board_.restartGame();
}

// Also runs after a No to the forfeit question, so the entry returns to the current game's number
// and the chosen one is dropped.
void SelectGamePanel::onOpen() {
    settings_.clearGamesPending = 0;
    setDigits(settings_.gameNumber);
    shownNumberHeld = true;
    focusedList = 0;
    SettingsPanel::onOpen();
}

// Keeps digits and digitCount in step: 0 gives "0" with a count of 1, while a number outside 0 to
// 999999 gives an empty entry.
void SelectGamePanel::setDigits(int32_t number) {
    if (number >= 0 && number <= 999999) {
        std::snprintf(digits, sizeof digits, "%d", number);
        digitCount = static_cast<int32_t>(std::strlen(digits));
    } else {
        digits[0] = '\0';
        digitCount = 0;
    }
}

int32_t SelectGamePanel::enteredNumber() const {
    return readGameNumber(digits);
}

void SelectGamePanel::takeListedGame(const GVector<const char*>& selected) {
    // Set even when no game is taken, so that stylusUp does not go on to test the pad buttons for
    // the same tap.
    listBoxTookTap = true;
    if (selected.iSize == 0 || std::strcmp(selected.iData[0], kNoGamesItem) == 0) {
        return;
    }
    setDigits(readGameNumber(selected.iData[0]));
}

std::unique_ptr<SelectGamePanel> buildSelectGamePanel(const SpriteSheet& images, SettingsRecord& settings,
                                                      GameBoard& board) {
    auto panel = std::make_unique<SelectGamePanel>(images, settings, board);
    // The callbacks hold references, so the settings record must outlive the panel. Each call
    // reads the record's list afresh and sorts it in place.
    panel->addListBox(20, 170, 95, 6, false, [&settings](GVector<const char*>&) { return wonListItems(settings); });
    panel->addListBox(125, 170, 95, 6, false, [&settings](GVector<const char*>&) { return lostListItems(settings); });
    // Refers to the panel itself, not to the unique_ptr, so it stays valid when ownership passes
    // to the caller.
    SelectGamePanel& taker = *panel;
    panel->setListAction([&taker](const GVector<const char*>& selected) { taker.takeListedGame(selected); });
    return panel;
}
