#include <emscripten.h>

#include <string>

#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"

namespace {

EM_JS(void, showBox, (const char* caption, const char* text, int warning), {
    Module.web.showBox(UTF8ToString(caption), UTF8ToString(text), warning);
});

}  // namespace

// The page's own box, over the game, until the player closes it. The game goes on beneath it,
// as nothing waits inside a call on the page; a game that ends says so once it is closed.
void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    std::string body = narrowText(text);
    std::string title = narrowText(caption);
    showBox(title.c_str(), body.c_str(), style == kMessageBoxExclamation ? 1 : 0);
}
