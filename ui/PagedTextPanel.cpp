/*
 * Shows a long text in pages inside the Panel frame. The constructor wraps the text once and fixes
 * the page count; afterwards turnPage moves page for both buttons and keys, onOpen sets it back to
 * 0, and drawLines picks the matching slice of lines. The line pointers lead into the panel's own
 * text, so that string must not change while they are in use.
 */
#include "ui/PagedTextPanel.h"

#include <cstdio>
#include <cstring>

#include "graphics/Colour.h"
#include "graphics/ColouredText.h"
#include "graphics/Font.h"
#include "graphics/Text.h"
#include "platform/KeyCodes.h"
#include "ui/ClickSound.h"

namespace {

constexpr int32_t kLinesPerPage = 18;
constexpr int32_t kWrapWidth = 190;
constexpr int32_t kLineHeight = 13;
constexpr int32_t kFirstLineY = 35;
constexpr int32_t kHeadingX = 20;
constexpr int32_t kBodyX = 30;
constexpr TextAlign kCentred = 1;

// The two marker characters are skipped, but never past the line's end.
const char* headingText(const char* line) {
    // "%%Intro" gives "Intro", and a lone "%" gives an empty string.
    size_t skip = std::strlen(line) < 2 ? std::strlen(line) : 2;
    return line + skip;
}

}  // namespace

// The parameter hides the member of the same name, so it takes this->text to wrap the copy, which
// is initialised before lines. The page count rounds up: 18 lines give 17 / 18 + 1 = 1, 19 give 2,
// and no lines still give 1, so turnPage never divides by zero.
PagedTextPanel::PagedTextPanel(const char* title, const char* text)
    : Panel(title),
      text(text != nullptr ? text : ""),
      lines(TWWrapText(this->text.data(), kWrapWidth, GetPlainFont(), static_cast<int32_t>(this->text.size() / 30))),
      pageCount((lines.iSize - 1) / kLinesPerPage + 1),
      previousButton(14, 20, "\x10", 20, 285, &GetLargeFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack),
      nextButton(14, 20, "\x11", 120, 285, &GetLargeFont(), 2, kFaceColour, kWhite, kDarkEdge, kBlack) {
    children[children.iSize] = &previousButton;
    children[children.iSize] = &nextButton;
}

// The page buttons and the page count only show when there is more than one page.
void PagedTextPanel::draw(Surface& surface) {
    drawFrame(surface);
    if (pageCount > 1) {
        previousButton.draw(surface);
        nextButton.draw(surface);
        char label[40];
        std::snprintf(label, sizeof label, "Page %d of %d", page + 1, pageCount);
        int32_t centre = (previousButton.getX() + nextButton.getX() + nextButton.getWidth()) / 2;
        drawColouredText(GetBoldFont(), surface, centre, 291, label, kCentred, kBlack);
    }
    drawLines(surface);
    okButton.draw(surface);
}

void PagedTextPanel::drawLines(Surface& surface) {
    int32_t y = kFirstLineY;
    int32_t end = page * kLinesPerPage + kLinesPerPage;
    for (int32_t i = page * kLinesPerPage; i < end && i < lines.iSize; ++i) {
        const char* line = lines[i];
        if (line[0] == '%') {
            drawColouredText(GetBoldFont(), surface, kHeadingX, y, headingText(line), 0, kBlack);
        } else {
            drawColouredText(GetPlainFont(), surface, kBodyX, y, line, 0, kBlack);
        }
        y += kLineHeight;
    }
}

// The page buttons work where they stand even when a single page leaves them undrawn.
void PagedTextPanel::stylusUp(Point point) {
    Panel::stylusUp(point);
    if (previousButton.contains(point)) {
        turnPage(-1);
    } else if (nextButton.contains(point)) {
        turnPage(1);
    }
}

bool PagedTextPanel::keyDown(int32_t code) {
    if (code == key::pageUp) {
        turnPage(-1);
    } else if (code == key::pageDown) {
        turnPage(1);
    } else {
        return false;
    }
    return true;
}

void PagedTextPanel::turnPage(int32_t step) {
    // Back from page 0 of 3: -1 % 3 is -1, and adding 3 gives 2, the last page. A single page
    // stays at 0 but still clicks.
    page = ((page + step) % pageCount + pageCount) % pageCount;
    playClickSound();
}

void PagedTextPanel::onOpen() {
    page = 0;
    Panel::onOpen();
}
