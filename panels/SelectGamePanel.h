#pragma once

#include <cstdint>
#include <memory>

#include "controls/FlatButton.h"
#include "controls/GlossyButton.h"
#include "ui/SettingsPanel.h"

class GameBoard;
class SpriteSheet;
struct SettingsRecord;

// The number of the next game, typed on a digit pad or picked from the lists of games won and
// lost; the lists can be cleared. A different number is dealt at once, after asking whether to
// give up a game with moves, which then counts as lost.
class SelectGamePanel : public SettingsPanel {
public:
    static constexpr int32_t kMaximumDigits = 6;

    // The lists are the record's; a number chosen restarts the board with it.
    SelectGamePanel(const SpriteSheet& images, SettingsRecord& settings, GameBoard& board);

    void draw(Surface& surface) override;
    void stylusUp(Point point) override;
    // OK, and Cancel too: both close the panel.
    bool testOk(Point point) override;
    // Drops a pending clear and shows the current game's number; the lists reload.
    void onOpen() override;
    // Escape is the Cancel button.
    bool pressCancel() override;
    // The digit keys type as the pad's buttons do, save that the first one types over the
    // number shown on opening; Backspace is the pad's back key. Up and Down move through the
    // list the last tap touched (the games won otherwise), as a tap on the row beside would.
    bool keyDown(int32_t code) override;

    // A number out of 0..999 999 leaves the field empty.
    void setDigits(int32_t number);
    // 0 when no digit is entered.
    int32_t enteredNumber() const;
    // A list box took a tap; its first selected text, a game number, becomes the entry.
    void takeListedGame(const GVector<const char*>& selected);

    int32_t maximumDigits = kMaximumDigits;
    // The entered digits are the first digitCount characters, ended by a zero.
    char digits[kMaximumDigits + 1] = "      ";
    int32_t digitCount = 0;
    GlossyButton digitButtons[10];  // indexed by their digit
    GlossyButton backspaceButton;
    FlatButton clearButton;
    GlossyButton cancelButton;
    // The cursor changes between a block and a line every 15 frames, across openings.
    int32_t frameCounter = 0;
    bool cursorBlock = true;

private:
    void drawEntry(Surface& surface);
    void drawCounts(Surface& surface);
    // The digit whose button is hit, or -1.
    int32_t digitAt(Point point);
    void typeDigit(int32_t digit);
    // A press of the pad's digit or back key, with its sound: a click, or the refusal when the
    // entry is full or empty.
    void padDigit(int32_t digit);
    void padBack();
    void stepFocusedList(int32_t by);
    void clearLists();
    // Each list box selects exactly the item that reads as the entered digits, if it has one.
    void resynchroniseLists();
    // True when the chosen game may be dealt now; otherwise the question decides.
    bool mayLeaveCurrentGame(int32_t chosen);
    void dealChosenGame(int32_t chosen);
    void refuse();

    SettingsRecord& settings_;
    GameBoard& board_;

    bool listBoxTookTap = false;
    int32_t focusedList = 0;
    // The number shown on opening is held as a desktop's field holds its text selected: the
    // first digit key types over it. Any other edit lets it go, and the pad's buttons add to
    // the number as they always have.
    bool shownNumberHeld = false;
};

// Builds the panel with the lists of games won and lost, a tap on either taking its number.
std::unique_ptr<SelectGamePanel> buildSelectGamePanel(const SpriteSheet& images, SettingsRecord& settings,
                                                      GameBoard& board);
