#pragma once

#include <cstdint>

#include "platform/WindowMessages.h"

// What each backend supplies of the window manager. The game window is created once by
// the entry routine and lives until the process ends.

// Whether a copy of the game already runs. If one does, it has been asked to come to the front
// and resume, and this copy must leave without touching anything.
bool anotherCopyIsRunning();

// False when the window cannot be made.
bool createGameWindow();

// These two are the one queue's (platform/WindowMessageQueue.h), which the backend feeds.
// Takes the next waiting message, if there is one; false when none waits.
bool takeWindowMessage(WindowMessage& out);

// Gives the processor away until a message waits or the tick count reaches the deadline, whichever
// comes first; returns at once when one waits already or the deadline has passed. It may return
// early. The handheld slept in 5 ms steps between looks at its queue; a desktop program that
// wakes only for its next frame or its input leaves the processor idle.
void waitForMessageUntil(uint32_t deadline);

// The desktop leaves a suspended game visible beside other work; only an explicit suspend
// request puts it away, and resuming brings it back to the front.
void minimizeGameWindow();
void restoreGameWindow();

// Two releases on the same card closer than this are a double-click (a double tap on a touch
// screen): the desktop's own time where the backend learns it, 400 ms otherwise.
uint32_t doubleClickMilliseconds();

// Whether F11 switches the game between a window and full screen: the desktop's window does
// (the headless backend stands in for it); a page leaves full screen to the browser.
bool offersFullScreenKey();

// Whether the page around the game has the handheld's buttons (Undo, Redo, Restart, Hint and
// "Can I still win?"), so the game's Help names them: only the page does.
bool offersPageButtons();
