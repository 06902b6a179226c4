#pragma once

#include <cstdint>
#include <string>

#include "controls/GlossyButton.h"
#include "foundation/GVector.h"
#include "ui/Panel.h"

// A long text wrapped into lines, 18 to a page, with buttons that page round in both
// directions. A line that starts with "%%" is a heading: bold, less indented, without the marks.
class PagedTextPanel : public Panel {
public:
    PagedTextPanel(const char* title, const char* text);

    void draw(Surface& surface) override;
    void stylusUp(Point point) override;
    void onOpen() override;
    // Page Up and Page Down turn the pages as the buttons do.
    bool keyDown(int32_t code) override;

    std::string text;        // the panel's own copy; wrapping ends the lines inside it
    GVector<char*> lines;    // where each line starts inside the copy
    int32_t page = 0;
    int32_t pageCount = 1;
    GlossyButton previousButton;
    GlossyButton nextButton;

private:
    void drawLines(Surface& surface);
    // One page on or back, round; with the click.
    void turnPage(int32_t step);
};
