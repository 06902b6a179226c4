// The game's main in a web page: the same entry routine over the browser's backend.
#include <cstdio>
#include <memory>
#include <string>

#include "app/EntryRoutine.h"
#include "app/PageSearch.h"
#include "panels/Splash.h"
#include "platform/Clock.h"
#include "platform/Window.h"
#include "platform/web/Web.h"
#include "tools/install/Installation.h"

int main() {
    // The device root is the browser's to keep; it is loaded before anything reads it.
    if (!openWebStorage()) {
        std::fprintf(stderr, "korvalis: this browser keeps no files: the game forgets everything on a reload\n");
    }
    // One copy at a time, settled before anything is installed or written.
    if (anotherCopyIsRunning()) {
        return 0;
    }
    // A new player's first start just works, and a root that lost an installed file mends
    // itself. The installation writes its files directly, so they are stored here.
    // Each part of the start gives the page back before the next, so none holds it for long.
    Sleep(0);
    std::string problem;
    if (deviceLacksInstalledFiles() && !installDevice(problem)) {
        std::fprintf(stderr, "korvalis: %s\n", problem.c_str());
    }
    storeWebStorage();
    Sleep(0);
    setSplashVersionLine(kPageVersionLine);
    return entryRoutine(std::make_unique<PageSearch>());
}
