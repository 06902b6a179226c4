#include <emscripten.h>

#include <string>

#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"

namespace {

#if KORVALIS_WEB_ASYNCIFY
EM_ASYNC_JS(void, showBox, (const char* caption, const char* text, int warning), {
    await Module.web.showBox(UTF8ToString(caption), UTF8ToString(text), warning);
});
#else
EM_JS(void, showBox, (const char* caption, const char* text, int warning), {
    Module.web.showBox(UTF8ToString(caption), UTF8ToString(text), warning);
});
#endif

}  // namespace

// The page's own box, over the game, which waits until the player closes it. A game that cannot
// wait goes on beneath it; the page ends only once it is closed.
void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    std::string body = narrowText(text);
    std::string title = narrowText(caption);
    showBox(title.c_str(), body.c_str(), style == kMessageBoxExclamation ? 1 : 0);
}
