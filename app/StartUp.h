#pragma once

// Puts the program's pieces in place before the first frame. False when the configuration
// could not be written; the main routine then reports that the game could not start.
bool startUp();
