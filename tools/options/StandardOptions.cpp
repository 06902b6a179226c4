/*
 * Goes through the arguments in order and lets the first standard option decide; it only prints
 * and returns, so ending the program is left to the caller.
 */
#include "tools/options/StandardOptions.h"

#include <cstdio>
#include <cstring>

const char* programVersion() {
    return KORVALIS_VERSION;
}

bool answerStandardOption(int argc, char** argv, const char* program, const char* usage) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--help") == 0) {
            std::printf("%s\n", usage);
            return true;
        }
        if (std::strcmp(argv[k], "--version") == 0) {
            std::printf("%s %s\n", program, programVersion());
            return true;
        }
    }
    return false;
}

int reportUsageError(const char* program, const std::string& problem, const char* usage) {
    std::fprintf(stderr, "%s: %s\n%s\n", program, problem.c_str(), usage);
    return kUsageError;
}

std::string unknownArgument(const std::string& argument) {
    // Searching backwards from position 0 can match only at the start, so "a-b" is an unexpected
    // argument and "-b" an unknown option.
    return std::string(argument.rfind('-', 0) == 0 ? "unknown option \"" : "unexpected argument \"") + argument + "\"";
}
