#include <emscripten.h>

#include <cstdlib>
#include <vector>

#include "platform/web/Web.h"

namespace {

// The device root's name and whether it was loaded: the page loads it before main runs.
EM_JS(int, rootNameLength, (), { return lengthBytesUTF8(Module.web.root); });

EM_JS(void, copyRootName, (char* into, int size), { stringToUTF8(Module.web.root, into, size); });

EM_JS(int, rootLoaded, (), { return Module.web.rootLoaded ? 1 : 0; });

EM_JS(void, storeRoot, (), { Module.web.storeRoot(); });

}  // namespace

// Every save flushes its file and then its folder before it returns (see AtomicReplace.h). The
// game cannot wait for the browser's storage inside a call, so the flush asks the page to store
// the root once the game's turn is over (korvalis-page.js): every save of the turn goes in that
// one store, and a store cut short leaves what the one before it stored.
bool openWebStorage() {
    std::vector<char> root(static_cast<size_t>(rootNameLength()) + 1);
    copyRootName(root.data(), static_cast<int>(root.size()));
    setenv("KORVALIS_ROOT", root.data(), 1);
    return rootLoaded() != 0;
}

void storeWebStorage() {
    storeRoot();
}
