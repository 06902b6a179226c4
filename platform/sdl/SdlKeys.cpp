/*
 * Translates SDL key codes into the game's own, first by a switch for single keys and then by
 * ranges that SDL numbers consecutively.
 */
#include "platform/sdl/SdlKeys.h"

#include "platform/KeyCodes.h"

int32_t virtualKeyFor(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_UP:
            return key::up;
        case SDLK_DOWN:
            return key::down;
        case SDLK_LEFT:
            return key::left;
        case SDLK_RIGHT:
            return key::right;
        case SDLK_ESCAPE:
            return key::escape;
        case SDLK_PAUSE:
            return key::suspendAtOnce;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return key::enter;
        case SDLK_SPACE:
            return key::space;
        case SDLK_BACKSPACE:
            return key::backspace;
        case SDLK_TAB:
            return key::tab;
        case SDLK_PAGEUP:
            return key::pageUp;
        case SDLK_PAGEDOWN:
            return key::pageDown;
        // SDL places the keypad's 0 after its 9, so it cannot be part of the range from 1 to 9
        // below.
        case SDLK_KP_0:
            return key::digit(0);
        default:
            break;
    }
    // SDL names a letter key by its lower-case character, with or without Shift. The offset
    // carries over: SDLK_c is two past SDLK_a and gives letterA + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) {
        return key::letterA + (sym - SDLK_a);
    }
    if (sym >= SDLK_0 && sym <= SDLK_9) {
        return key::digit(sym - SDLK_0);
    }
    // The keypad's digits name the columns as the row of digits does.
    if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) {
        return key::digit(1 + (sym - SDLK_KP_1));
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F12) {
        return key::f1 + (sym - SDLK_F1);
    }
    return 0;
}
