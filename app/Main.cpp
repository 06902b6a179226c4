#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <filesystem>

#include "platform/DevicePath.h"
#include "app/EntryRoutine.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlSound.h"
#include "tools/install/Installation.h"

int main(int argc, char** argv) {
    std::string error;
    if (!parseSdlOptions(argc, argv, error)) {
        std::fprintf(stderr, "korvalis: %s\n%s\n", error.c_str(), sdlUsage());
        return 2;
    }
    // A new player's first start just works: a device that does not exist yet is installed.
    if (!std::filesystem::exists(deviceRoot())) {
        std::string problem;
        if (!installDevice(problem)) {
            std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
        }
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "korvalis: no display: %s\n", SDL_GetError());
        return 1;
    }
    std::atexit(SDL_Quit);
    // Sound is optional: without an audio device the game is silent and nothing else changes.
    openSdlSound();
    return entryRoutine();
}
