/*
 * Storage and installation failures are only printed to stderr and the start goes on; another
 * running copy is the one thing that makes openPageRoot return false.
 */
#include "app/PageStart.h"

#include <cstdio>
#include <string>

#include "platform/Window.h"
#include "platform/web/Web.h"
#include "tools/install/Installation.h"

bool openPageRoot() {
    if (!openWebStorage()) {
        std::fprintf(stderr, "korvalis: this browser keeps no files: the game forgets everything on a reload\n");
    }
    return !anotherCopyIsRunning();
}

void installOnPage() {
    std::string problem;
    // The installer runs only when files are missing, so a complete root skips it and prints
    // nothing.
    if (deviceLacksInstalledFiles() && !installDevice(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
    }
    storeWebStorage();
}
