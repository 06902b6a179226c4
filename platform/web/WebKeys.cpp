#include "platform/web/WebKeys.h"

int32_t virtualKeyFor(int32_t browserKey) {
    switch (browserKey) {
        case 27:
            return 193;
        case 19:
            return 223;
        case 8:
        case 9:
        case 13:
        case 32:
        case 37:
        case 38:
        case 39:
        case 40:
            return browserKey;
        default:
            break;
    }
    bool letter = browserKey >= 65 && browserKey <= 90;
    bool digit = browserKey >= 48 && browserKey <= 57;
    bool functionKey = browserKey >= 112 && browserKey <= 123;
    return letter || digit || functionKey ? browserKey : 0;
}
