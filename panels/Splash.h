#pragma once

class GameBoard;
class Surface;

// The title screen of state 1.
void drawSplash(Surface& surface);

// The splash has been shown long enough once start-up finished; play then begins.
bool splashTimeIsUp(const GameBoard& game);

// The notice's second line names the version the player runs: the desktop's unless the
// program says otherwise before the splash is drawn (the page names its own).
void setSplashVersionLine(const char* line);

inline constexpr const char* kPageVersionLine = "Version 1.0 for the web";
