#pragma once

#include <string>

// How the desktop shows the handheld's screen.
struct SdlOptions {
    int scale = 0;   // whole screen pixels per back-buffer pixel; 0 for the largest that fits the desktop
    int depth = 16;  // the display depth whose conversion is shown: 16, 8 or 4
};

SdlOptions& sdlOptions();

// Reads "--scale N" and "--depth N". False with a one-line reason when an argument is wrong;
// an unknown one is named.
bool parseSdlOptions(int argc, char** argv, std::string& error);

// The game's usage, its options each with a line.
const char* sdlUsage();
