/*
 * Joins constant pieces of help text in a fixed order, leaving out those whose flag is false. Each
 * optional piece ends with its own line feed, so omitting one leaves neither a gap nor a joined
 * line.
 */
#include "panels/HelpText.h"

const char kHelpText[] =
    "%%Hardware Keys\n"
    "|\x16  restart game\n"
    "|\x17  exit\n"
    "\x14   undo\n"
    "\x15   redo\n"
    "\n"
    "\n"
    "%%Strategy\n"
    "Use undo and redo to explore the game options.";

namespace {

// The hardware keys' page holds ten lines: eight empty ones fill it, so the desktop's keys
// begin the second page.
constexpr char kToTheSecondPage[] = "\n\n\n\n\n\n\n\n\n";

// The empty line at the end separates this piece from the heading that opens kPileKeys.
constexpr char kPageButtons[] =
    "%%The buttons beside the board\n"
    "Undo  take back the last move\n"
    "Redo  make the undone move again\n"
    "Restart  deal this game again\n"
    "Hint  pick up the card to move;\n"
    "     again, make its move\n"
    "Can I still win?  the answer,\n"
    "     with the moves to go\n"
    "Play it out  the solver plays\n"
    "     on; a tap stops it\n"
    "Back to a win  take back to\n"
    "     where it could be won\n"
    "\n";

constexpr char kPileKeys[] =
    "%%Desktop keys\n"
    "1-8  tap a column\n"
    "A-D  tap a freecell\n"
    "H  tap the homecells\n";

constexpr char kAdviceKeys[] =
    "F1  can this game be won?\n"
    "F2  a hint; again, its move\n"
    "F5  play it out; a key stops it\n"
    "F6  back to where it can be won\n";

constexpr char kMenuKeys[] =
    "F10  the menus: arrows move,\n"
    "     Enter chooses, Esc closes\n";

constexpr char kFullScreenKey[] = "F11  full screen\n";

// This piece is appended last, so it needs no closing line feed.
constexpr char kPanelKeys[] =
    "Enter  OK;  Esc  Cancel\n"
    "PgUp PgDn  turn the pages\n"
    "Y  yes;  N  no\n"
    "Esc  put a card back, or suspend\n"
    "\n"
    "%%Drag and drop\n"
    "Drag a card, or a run, onto a pile to move it there.\n"
    "Double-click  home, or a freecell";

}  // namespace

std::string helpWithDesktopKeys(bool advice, bool fullScreen, bool pageButtons) {
    // kHelpText has no closing line feed, so the first of the nine in kToTheSecondPage ends its
    // last line and only the other eight make empty lines. The page buttons or the pile keys must
    // follow directly to start the second page at their heading.
    std::string text = std::string(kHelpText) + kToTheSecondPage;
    if (pageButtons) {
        text += kPageButtons;
    }
    text += kPileKeys;
    if (advice) {
        text += kAdviceKeys;
    }
    text += kMenuKeys;
    if (fullScreen) {
        text += kFullScreenKey;
    }
    return text + kPanelKeys;
}
