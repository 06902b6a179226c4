#include <cstdio>
#include <memory>
#include <string>

#include "app/EntryRoutine.h"
#include "persist/GameData.h"
#include "persist/SettingsRecord.h"
#include "platform/DevicePath.h"
#include "platform/SaveFailures.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"
#include "platform/sdl/SdlLostDisplay.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlVideo.h"
#include "solver/ThreadSearch.h"
#include "tools/install/Installation.h"
#include "tools/options/StandardOptions.h"

namespace {

const char* const kKeys =
    "The stylus is the left mouse button; press on a card and move to drag it to a pile (any\n"
    "homecell takes it to its own). A double-click sends a card home, else to a freecell.\n"
    "The keys:\n"
    "  1 to 8, A to D, H  a column, a freecell, the homecells: the first key as a tap on that pile,\n"
    "                     the second as a tap where the card goes (3A, A5, 3H, AH, 35)\n"
    "  F1                 Can I still win?\n"
    "  F2                 a hint: the card to move is selected; F2 again makes the move\n"
    "  F5                 play it out: the solver plays the rest, a move at a time (a game it\n"
    "                     wins counts as not won); any key or click stops it\n"
    "  F6                 back to a win: takes back, redoably, the moves since the latest\n"
    "                     position from which the game can still be won\n"
    "  Left, Right arrow  undo, redo; Left just after a restart takes the restart back\n"
    "  Up arrow           deal the current game again\n"
    "  Down arrow         save and leave\n"
    "  Escape             put back the card picked up; with none, as F3\n"
    "  F3, F4             put the game away; click its window to go on\n"
    "  Pause              put the game away at once\n"
    "  F10                the Game menu; in a menu Left, Right, Up, Down move, Enter chooses,\n"
    "                     Escape or F10 closes\n"
    "  F11                full screen on and off\n"
    "In a panel Enter is OK and Escape Cancel (OK where there is none); Page Up and Page Down\n"
    "turn pages; in Select Game the digits and Backspace type the number and Up and Down walk\n"
    "a list; in Appearance Up and Down move the choice; in a question Y or Enter is Yes, N or\n"
    "Escape No; Enter or Escape closes a message. No key reaches the game under them.\n";

// The game in progress is on disk after every move; the options, statistics and lists are saved
// here, as a close saves them.
void saveForLostDisplay() {
    if (SettingsRecord* settings = settingsRecordIfMade()) {
        saveGameData(*settings);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string usage = std::string(sdlUsage()) + "\n" + kKeys;
    if (answerStandardOption(argc, argv, "korvalis", usage.c_str())) {
        return 0;
    }
    std::string problem;
    if (!parseSdlOptions(argc, argv, problem)) {
        return reportUsageError("korvalis", problem, usage.c_str());
    }
    // One copy at a time on a device root, settled before anything is installed or written:
    // the root's folder holds the lock.
    makeDeviceRoot();
    if (anotherCopyIsRunning()) {
        return 0;
    }
    if (!mendDevice(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
    }
    // What the installation could not write was told here; the screen tells of the game's saves.
    forgetSaveFailures();
    if (!openSdlVideo(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
        MessageBoxW(u"Could not open display. Please close other applications first.", u"ERROR!",
                    kMessageBoxExclamation);
        return 1;
    }
    endOnLostDisplay(saveForLostDisplay);
    // Sound is optional: without an audio device the game is silent and nothing else changes.
    openSdlSound();
    return entryRoutine(std::make_unique<ThreadSearch>());
}
