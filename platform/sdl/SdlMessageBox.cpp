#include <SDL.h>

#include <cstdio>
#include <cstring>

#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"

namespace {

// A box needs a real display; without one (or under the dummy driver, where SDL would open
// its own X11 box and block) the text goes to standard error.
bool canShowBox() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver != nullptr && std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace

void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    std::string body = narrowText(text);
    std::string title = narrowText(caption);
    uint32_t flags = style == kMessageBoxExclamation ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    if (canShowBox() && SDL_ShowSimpleMessageBox(flags, title.c_str(), body.c_str(), nullptr) == 0) {
        return;
    }
    std::fprintf(stderr, "%s %s\n", title.c_str(), body.c_str());
}
