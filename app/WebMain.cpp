// The game's main in a web page: the same entry routine over the browser's backend.
#include <memory>

#include "app/EntryRoutine.h"
#include "app/PageStart.h"
#include "app/PageSearch.h"
#include "panels/Splash.h"
#include "platform/Clock.h"

int main() {
    if (!openPageRoot()) {
        return 0;
    }
    // Each part of the start gives the page back before the next, so none holds it for long.
    Sleep(0);
    installOnPage();
    Sleep(0);
    setSplashVersionLine(kPageVersionLine);
    return entryRoutine(std::make_unique<PageSearch>());
}
