#include <vector>

#include "platform/Clock.h"
#include "platform/DevicePath.h"
#include "platform/SystemMessageBox.h"
#include "platform/headless/Headless.h"

namespace {

std::vector<headless::RecordedMessageBox> gBoxes;

}  // namespace

void MessageBoxW(const char16_t* text, const char16_t* caption, uint32_t style) {
    gBoxes.push_back({text != nullptr ? text : u"", caption != nullptr ? caption : u"", style, GetTickCount()});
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
