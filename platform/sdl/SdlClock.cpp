#include <SDL.h>

#include "platform/Clock.h"

uint32_t GetTickCount() {
    // SDL's count is 32 bits wide and wraps like the handheld's.
    return SDL_GetTicks();
}

void Sleep(uint32_t milliseconds) {
    SDL_Delay(milliseconds);
}
