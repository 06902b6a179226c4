#include <emscripten.h>

#include <string>

#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"

namespace {

EM_ASYNC_JS(void, showBox, (const char* caption, const char* text, int warning), {
    await Module.web.showBox(UTF8ToString(caption), UTF8ToString(text), warning);
});

}  // namespace

// The page's own box, over the game, which waits until the player closes it.
void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    std::string body = narrowText(text);
    std::string title = narrowText(caption);
    showBox(title.c_str(), body.c_str(), style == kMessageBoxExclamation ? 1 : 0);
}
