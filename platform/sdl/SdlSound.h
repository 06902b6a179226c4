#pragma once

// Opens the one audio device the game plays through. Without one every sound is silent and
// nothing else changes. False when there is none.
bool openSdlSound();
void closeSdlSound();

// The device is paused while nothing plays, so an idle game feeds no silence to it. Called
// before the game waits for its next frame.
void pauseSoundWhenSilent();
