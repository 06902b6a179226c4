/*
 * Runs the installation from the command line: standard options are answered first, any other
 * argument is a usage error, and only a bare call reaches installDevice.
 */
#include <cstdio>
#include <string>

#include "platform/DevicePath.h"
#include "tools/install/Installation.h"
#include "tools/options/StandardOptions.h"

namespace {

const char* const kUsage =
    "usage: korvalis-install\n"
    "       korvalis-install --help | --version\n"
    "Lays out the device folder of Korvalis Freecell: the sounds, the pictures, the won-games file\n"
    "and the install record. The folder is $KORVALIS_ROOT, else $XDG_DATA_HOME/korvalis, else\n"
    "~/.local/share/korvalis. The player's own files are kept, and a second run changes nothing.";

}  // namespace

int main(int argc, char** argv) {
    if (answerStandardOption(argc, argv, "korvalis-install", kUsage)) {
        return 0;
    }
    if (argc > 1) {
        return reportUsageError("korvalis-install", unknownArgument(argv[1]), kUsage);
    }
    std::string problem;
    if (!installDevice(problem)) {
        // Installation steps are not undone on failure, so a status of 1 can still leave part of
        // the folder laid out.
        std::fprintf(stderr, "korvalis-install: %s\n", problem.c_str());
        return 1;
    }
    std::printf("Korvalis is installed in %s\n", deviceRoot().c_str());
    return 0;
}
