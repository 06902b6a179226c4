#include <cstdio>
#include <vector>

#include "platform/Clock.h"
#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"
#include "platform/headless/Headless.h"

namespace {

std::vector<headless::RecordedMessageBox> gBoxes;

}  // namespace

// Recorded, and also written to standard error, where a test of a path that ends the
// process can still read it.
void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    gBoxes.push_back({text != nullptr ? text : u"", caption != nullptr ? caption : u"", style, GetTickCount()});
    std::fprintf(stderr, "[%s] %s\n", narrowText(caption).c_str(), narrowText(text).c_str());
}

namespace headless {

const std::vector<RecordedMessageBox>& messageBoxes() {
    return gBoxes;
}

std::vector<std::string> messageBoxTexts() {
    std::vector<std::string> texts;
    for (const RecordedMessageBox& box : gBoxes) {
        texts.push_back(narrowText(box.text.c_str()));
    }
    return texts;
}

}  // namespace headless

namespace headless::detail {

void resetMessageBoxes() {
    gBoxes.clear();
}

}  // namespace headless::detail
