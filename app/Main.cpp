#include <cstdio>
#include <filesystem>
#include <string>

#include "app/EntryRoutine.h"
#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"
#include "platform/Window.h"
#include "platform/sdl/SdlOptions.h"
#include "platform/sdl/SdlSound.h"
#include "platform/sdl/SdlVideo.h"
#include "tools/install/Installation.h"
#include "tools/options/StandardOptions.h"

int main(int argc, char** argv) {
    if (answerStandardOption(argc, argv, "korvalis", sdlUsage())) {
        return 0;
    }
    std::string problem;
    if (!parseSdlOptions(argc, argv, problem)) {
        return reportUsageError("korvalis", problem, sdlUsage());
    }
    // One copy at a time on a device root, settled before anything is installed or written:
    // the root's folder holds the lock.
    std::error_code ignored;
    std::filesystem::create_directories(deviceRoot(), ignored);
    if (anotherCopyIsRunning()) {
        return 0;
    }
    // A new player's first start just works, and a root that lost an installed file mends
    // itself.
    if (deviceLacksInstalledFiles() && !installDevice(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
    }
    if (!openSdlVideo(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
        MessageBoxW(u"Could not open display. Please close other applications first.", u"ERROR!",
                    kMessageBoxExclamation);
        return 1;
    }
    // Sound is optional: without an audio device the game is silent and nothing else changes.
    openSdlSound();
    return entryRoutine();
}
