/*
 * Starts SDL together with the wake-up thread, and refuses a driver without a screen unless the
 * environment asked for that very one.
 */
#include "platform/sdl/SdlVideo.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "platform/sdl/SdlWakeUps.h"

namespace {

bool isScreenless(const char* driver) {
    return driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

}  // namespace

bool openSdlVideo(std::string& problem) {
    prepareWakeUps();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        problem = SDL_GetError();
        return false;
    }
    std::atexit(SDL_Quit);
    // Started after SDL_Quit is registered: exit handlers run in reverse order, so the thread is
    // joined while SDL still stands.
    startWakeUps();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    const char* driver = SDL_GetCurrentVideoDriver();
    if (isScreenless(driver) && (asked == nullptr || std::strcmp(asked, driver) != 0)) {
        problem = std::string("no display, only SDL's ") + driver + " driver";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}
