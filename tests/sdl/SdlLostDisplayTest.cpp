#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/SdlLostDisplay.h"

// Last: Xlib's macros (None, Bool) would change gtest's names.
#include <X11/Xlib.h>

namespace {

// What Xlib calls when it finds the server gone: the handler the game set. Xlib hands it back
// when another is set.
void loseTheDisplay() {
    XIOErrorHandler handler = XSetIOErrorHandler(nullptr);
    XSetIOErrorHandler(handler);
    handler(nullptr);
}

void saveAndSay() {
    std::fputs("saved\n", stderr);
}

// A save, were it made, would show in the status.
void saveAndEndWithTwo() {
    _exit(2);
}

void saveForever() {
    for (;;) {
        pause();
    }
}

}  // namespace

// The handler never returns to Xlib, whose own ending would run the exit handlers on the dead
// connection: it saves, tells why and ends with status 1.
TEST(SdlLostDisplay, SavesTellsWhyAndEndsWithStatusOne) {
    EXPECT_EXIT(
        {
            endOnLostDisplay(saveAndSay);
            loseTheDisplay();
        },
        testing::ExitedWithCode(1), testing::ContainsRegex("the display was lost(.|\n)*saved"));
}

// A save that never finishes does not keep the game from ending.
TEST(SdlLostDisplay, ASaveThatHangsIsCutShort) {
    EXPECT_EXIT(
        {
            endOnLostDisplay(saveForever);
            loseTheDisplay();
        },
        testing::ExitedWithCode(1), "the display was lost");
}

// A process forked from the game (a system box's) that loses its own connection only ends: the
// game's files and lock are the game's to see to.
TEST(SdlLostDisplay, AForkedProcessEndsWithoutSaving) {
    endOnLostDisplay(saveAndEndWithTwo);
    EXPECT_EXIT(loseTheDisplay(), testing::ExitedWithCode(1), "");
}
