#pragma once

// The button-click sound, heard only while sound is switched on.
void playClickSound();
