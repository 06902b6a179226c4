#include "platform/sdl/SdlMessageBox.h"

#include <SDL.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"
#include "platform/sdl/SdlSignals.h"

namespace {

std::atomic<bool> gBoxUp{false};
std::atomic<pid_t> gBoxThread{0};

// A box needs a real display; without one (or under the dummy driver, where SDL would open
// its own X11 box and block) the text goes to standard error.
bool canShowBox() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

// A signal that ends the game before the box asks for no box; one while it is up ends it.
bool showBox(uint32_t flags, const std::string& title, const std::string& body) {
    gBoxThread = gettid();
    gBoxUp = true;
    bool shown = !endSignalArrived() && SDL_ShowSimpleMessageBox(flags, title.c_str(), body.c_str(), nullptr) == 0;
    gBoxUp = false;
    return shown;
}

}  // namespace

void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    std::string body = narrowText(text);
    std::string title = narrowText(caption);
    uint32_t flags = style == kMessageBoxExclamation ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (canShowBox() && showBox(flags, title, body)) {
        return;
    }
    std::fprintf(stderr, "%s %s\n", title.c_str(), body.c_str());
}

bool systemBoxIsUp() {
    return gBoxUp;
}

// SDL shows the box in a process of its own, a child of the thread that asked for it; the box's
// process has the end signals blocked as that thread has, and only shows the box.
void endSystemBox() {
    std::ifstream children("/proc/self/task/" + std::to_string(gBoxThread.load()) + "/children");
    pid_t child = 0;
    while (children >> child) {
        kill(child, SIGKILL);
    }
}
