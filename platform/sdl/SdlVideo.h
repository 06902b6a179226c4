#pragma once

#include <string>

// Starts SDL's video and events. SDL's drivers without a screen (offscreen, dummy) are taken
// only when SDL_VIDEODRIVER names them: otherwise a game without a display would run unseen.
// False with SDL's reason when there is no display.
bool openSdlVideo(std::string& problem);
