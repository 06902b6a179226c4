#pragma once

// What must wake an idle game besides its window's events: a signal that ends it, and a later
// copy that asks it to come to the front. A thread waits on both and posts an event for each, so
// the game's wait on its window's events ends at once, and ends a system box when a signal asks
// the game to end.

// Blocks the end signals: called before SDL starts any thread.
void prepareWakeUps();

// Starts the thread, once SDL's events run. Without it (it could not start) the game looks for
// both at every wait, four times a second while idle.
void startWakeUps();

// Ends the thread; it has let go of everything it watched.
void stopWakeUps();

bool wakeUpsRunning();

// Whether a later copy has asked to come to the front since the last take.
bool takeLaterCopysRequest();
