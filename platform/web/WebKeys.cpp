/*
 * Maps browser key codes to the game's: two are translated, the ones the game shares pass through
 * unchanged, and the rest become 0.
 */
#include "platform/web/WebKeys.h"

#include "platform/KeyCodes.h"

namespace {

constexpr int32_t kBrowserEscape = 27;
constexpr int32_t kBrowserPause = 19;

}  // namespace

int32_t virtualKeyFor(int32_t browserKey) {
    switch (browserKey) {
        case kBrowserEscape:
            return key::escape;
        case kBrowserPause:
            return key::suspendAtOnce;
        case key::backspace:
        case key::tab:
        case key::enter:
        case key::space:
        case key::pageUp:
        case key::pageDown:
        case key::left:
        case key::up:
        case key::right:
        case key::down:
            return browserKey;
        default:
            break;
    }
    // The bounds are inclusive, so A and Z, 0 and 9, F1 and F12 all pass as they came.
    bool letter = browserKey >= key::letter('A') && browserKey <= key::letter('Z');
    bool digit = browserKey >= key::digit(0) && browserKey <= key::digit(9);
    bool functionKey = browserKey >= key::f1 && browserKey <= key::f12;
    return letter || digit || functionKey ? browserKey : 0;
}
