#include <emscripten.h>

#include <cstdlib>

#include "platform/web/Web.h"

namespace {

// The one device root of a page's origin.
constexpr const char* kRoot = "/korvalis";

EM_ASYNC_JS(int, loadRoot, (const char* root), { return await Module.web.loadRoot(FS, IDBFS, UTF8ToString(root)); });

EM_JS(void, storeRoot, (), { Module.web.storeRoot(); });

}  // namespace

// Every save flushes its file and then its folder before it returns (see AtomicReplace.h).
// Under Asyncify, Emscripten's flush of a file in the browser's storage stores the whole root
// there and waits until it is stored, so each save is in the browser's storage when it returns,
// and a save cut short leaves the old files, as on a disk.
bool openWebStorage() {
    setenv("KORVALIS_ROOT", kRoot, 1);
    return loadRoot(kRoot) != 0;
}

void storeWebStorage() {
    storeRoot();
}
