#include "platform/sdl/SdlKeys.h"

int32_t virtualKeyFor(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return 38;
        case SDLK_DOWN:
            return 40;
        case SDLK_LEFT:
            return 37;
        case SDLK_RIGHT:
            return 39;
        case SDLK_ESCAPE:
            return 193;
        case SDLK_PAUSE:
            return 223;
        case SDLK_RETURN:
            return 13;
        case SDLK_SPACE:
            return 32;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_TAB:
            return 9;
        default:
            break;
    }
    if (key >= SDLK_a && key <= SDLK_z) {
        return 65 + (key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return 48 + (key - SDLK_0);
    }
    // The keypad's digits name the columns as the row of digits does.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) {
        return 49 + (key - SDLK_KP_1);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return 112 + (key - SDLK_F1);
    }
    return 0;
}
