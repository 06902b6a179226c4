#pragma once

// Opens the one audio device the game plays through. Without one every sound is silent and
// nothing else changes. False when there is none.
bool openSdlSound();
void closeSdlSound();
