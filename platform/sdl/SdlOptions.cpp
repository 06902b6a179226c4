/*
 * Reads the command line into the one SdlOptions object that the display code consults. Parsing
 * stops at the first wrong argument with a reason in error; options accepted before it stay set.
 */
#include "platform/sdl/SdlOptions.h"

#include <cstdlib>
#include <cstring>

namespace {

// Leaves out untouched unless the whole text is a decimal number in range, so a rejected value
// never replaces a default.
bool readNumber(const char* text, int lowest, int highest, int& out) {
    if (text == nullptr || *text == '\0') {
        return false;
    }
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    // Text left over, as in "8x", fails the first test. A number too big for long comes back as
    // its limit and fails the range test.
    if (*end != '\0' || value < lowest || value > highest) {
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

}  // namespace

SdlOptions& sdlOptions() {
    static SdlOptions options;
    return options;
}

const char* sdlUsage() {
    return "usage: korvalis [--scale N] [--depth 16|8|4]\n"
           "       korvalis --help | --version\n"
           "Plays Korvalis Freecell in a window.\n"
           "  --scale N   shows each screen pixel as N x N desktop pixels, 1 to 16; by default the\n"
           "              largest whole scale that the desktop's free area holds\n"
           "  --depth D   shows the game as it looks on a display of 16-bit colour (16, the default),\n"
           "              8-bit colour (8) or 4-bit grey (4)\n"
           "  --help      prints this text\n"
           "  --version   prints the version";
}

bool parseSdlOptions(int argc, char** argv, std::string& error) {
    SdlOptions& options = sdlOptions();
    for (int k = 1; k < argc; ++k) {
        const char* name = argv[k];
        // Null when the option is the last argument, which readNumber rejects like a bad value.
        const char* value = k + 1 < argc ? argv[k + 1] : nullptr;
        if (std::strcmp(name, "--scale") == 0) {
            if (!readNumber(value, 1, 16, options.scale)) {
                error = "--scale needs a whole number from 1 to 16";
                return false;
            }
            // Steps over the value, which would otherwise be read as an argument of its own.
            ++k;
        } else if (std::strcmp(name, "--depth") == 0) {
            int depth = 0;
            // The range alone would let 12 through. The number waits in a local until it is known
            // to be 16, 8 or 4.
            if (!readNumber(value, 4, 16, depth) || (depth != 16 && depth != 8 && depth != 4)) {
                error = "--depth needs 16, 8 or 4";
                return false;
            }
            options.depth = depth;
            ++k;
        } else {
            error = std::string(name[0] == '-' ? "unknown option \"" : "unexpected argument \"") + name + "\"";
            return false;
        }
    }
    return true;
}
