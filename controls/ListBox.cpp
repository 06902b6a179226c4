/*
 * Keeps a list of owned text copies with a parallel list of selection flags, and shows a window of
 * rows beginning at top. Texts arrive one by one or all at once from a provider; whatever changes
 * the item count or top then has to clamp top and place the thumb again, because drawing and hit
 * tests read the thumb's stored position. Pressing only lights an arrow or grabs the thumb, moving
 * drags it, and the release does the scrolling or selecting.
 */
#include "controls/ListBox.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "controls/ListText.h"
#include "graphics/Font.h"
#include "graphics/Primitives.h"
#include "graphics/Text.h"

namespace {

// Each character of a row sits centred in a cell of its own.
constexpr int32_t kCellWidth = 7;

int32_t narrowed(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

// The buttons are made first and placed once the height is known.
ListBox::ListBox(int32_t x, int32_t y, int32_t width, int32_t rows, bool multiSelect)
    : x(x),
      y(y),
      width(width),
      rows(rows),
      font(&GetPlainFont()),
      upButton(buttonSize - 4, buttonSize - 4, "\x12", x + width - buttonSize, y + 4, font, 1, faceColour,
               lightColour, darkColour, textColour),
      downButton(buttonSize - 4, buttonSize - 4, "\x13", x + width - buttonSize, y, font, 1, faceColour, lightColour,
                 darkColour, textColour),
      thumb(buttonSize - 4, buttonSize - 4, " ", x + width - buttonSize, y + 22, font, 1, faceColour, lightColour,
            darkColour, textColour),
      items(2 * rows),
      selected(4),
      multiSelect(multiSelect) {
    // placeThumb measures the track from downButton, so the height and the button's place come
    // first. With a 12-pixel font and 10 rows the height is 120 + 4 + 3 = 127, and downButton
    // starts 109 below y.
    height = font->height * rows + 2 * border + 3;
    downButton.setY(y + height - buttonSize);
    placeThumb();
}

ListBox::~ListBox() {
    clear();
}

void ListBox::setProvider(ListProvider function) {
    provider = function;
}

void ListBox::add(const char* text) {
    char* copy = NewListText(text);
    // A null result adds neither text nor flag, keeping both lists the same length.
    if (copy == nullptr) {
        return;
    }
    items[items.iSize] = copy;
    // The write above has already raised iSize, so the new item's index is iSize - 1.
    selected[items.iSize - 1] = false;
    keepTopInRange();
    placeThumb();
}

void ListBox::clear() {
    while (items.iSize > 0) {
        ReleaseListText(items.popBack());
    }
    while (selected.iSize > 0) {
        selected.popBack();
    }
}

bool ListBox::select(const char* text) {
    if (text == nullptr) {
        return false;
    }
    int32_t index = 0;
    while (index < count() && std::strcmp(std::as_const(items)[index], text) != 0) {
        ++index;
    }
    if (index == count()) {
        return true;
    }
    if (!isSelected(index)) {
        if (!multiSelect) {
            clearSelection();
        }
        selected[index] = true;
    } else if (selectedItems().iSize >= 2) {
        // The count of two includes this item, so the last selected one stays selected.
        selected[index] = false;
    }
    return true;
}

GVector<const char*> ListBox::selectedItems() const {
    GVector<const char*> texts(4);
    for (int32_t index = 0; index < count(); ++index) {
        if (isSelected(index)) {
            texts[texts.iSize] = items[index];
        }
    }
    return texts;
}

// The selection is made before the provider's texts are released, as it may name them.
void ListBox::refresh() {
    if (provider == nullptr) {
        return;
    }
    // add() clamps top against the list as it grows: with 10 rows and top at 12, the first item
    // added would already pull it to 0.
    int32_t keptTop = top;
    clear();
    GVector<const char*> toSelect(4);
    const GVector<char*> texts = provider(toSelect);
    for (int32_t k = 0; k < texts.iSize; ++k) {
        add(texts[k]);
    }
    // Without multiSelect each match replaces the one before, so the last one found stays
    // selected.
    for (int32_t k = 0; k < toSelect.iSize; ++k) {
        select(std::as_const(toSelect)[k]);
    }
    for (int32_t k = 0; k < texts.iSize; ++k) {
        ReleaseListText(texts[k]);
    }
    top = keptTop;
    keepTopInRange();
    placeThumb();
}

void ListBox::draw(Surface& surface) {
    // The font is only pointed to, not owned, so its settings are put back at the end.
    bool wasTransparent = font->transparent;
    uint16_t wasText = font->textColour;
    uint16_t wasBack = font->backColour;
    font->transparent = true;
    font->textColour = textColour;
    TWSunkenPanel(surface, x, y, x + width - 1, y + height - 1, faceColour, lightColour, darkColour, border);
    int32_t rowTop = y + border + 2;
    for (int32_t index = std::max(top, 0); index < top + rows && index < count(); ++index) {
        drawRow(surface, index, rowTop);
        rowTop += font->height;
    }
    if (count() > rows) {
        drawScrollColumn(surface);
    }
    font->transparent = wasTransparent;
    font->textColour = wasText;
    font->backColour = wasBack;
}

bool ListBox::stylusDown(Point point) {
    dragging = false;
    releaseArrows();
    if (!contains(point)) {
        return false;
    }
    if (thumb.contains(point)) {
        dragging = true;
        // Keeping the distance from the thumb's top stops the thumb from jumping to the stylus on
        // the first move.
        grabOffset = point.y - thumb.y;
    } else {
        pressArrows(point);
    }
    return true;
}

bool ListBox::stylusMove(Point point) {
    releaseArrows();
    if (!dragging) {
        pressArrows(point);
        return contains(point);
    }
    // A drag goes on even when the stylus leaves the box.
    dragTo(point.y);
    placeThumb();
    return true;
}

bool ListBox::stylusUp(Point point) {
    releaseArrows();
    if (!contains(point)) {
        return false;
    }
    // A list that fits has no scroll column, so there the whole width selects rows.
    if (count() > rows && point.x >= upButton.x) {
        scrollAt(point);
        placeThumb();
        return true;
    }
    tapRowAt(point.y);
    return true;
}

int32_t ListBox::count() const {
    return items.iSize;
}

int32_t ListBox::arrowSize() const {
    return buttonSize - 4;
}

int32_t ListBox::track() const {
    // The 2 keeps one pixel free above and below the thumb's range.
    return downButton.y - upButton.y - arrowSize() - 2;
}

bool ListBox::contains(Point point) const {
    return x <= point.x && point.x <= int64_t{x} + width - 1 && y <= point.y && point.y <= int64_t{y} + height - 1;
}

bool ListBox::stepSelection(int32_t by) {
    int32_t at = 0;
    while (at < count() && !isSelected(at)) {
        ++at;
    }
    int32_t next = at == count() ? top : at + by;
    if (multiSelect || next < 0 || next >= count()) {
        return false;
    }
    clearSelection();
    selected[next] = true;
    // With 10 rows and top 0, a step to item 10 makes top 1; with top 5, a step to item 3 makes it
    // 3.
    top = std::min(std::max(top, next - rows + 1), next);
    keepTopInRange();
    placeThumb();
    return true;
}

// The owner may have changed the flags, so a missing one reads as not selected.
bool ListBox::isSelected(int32_t index) const {
    return index >= 0 && index < selected.iSize && selected[index];
}

void ListBox::clearSelection() {
    for (int32_t k = 0; k < selected.iSize; ++k) {
        selected[k] = false;
    }
}

void ListBox::releaseArrows() {
    upButton.setPressed(false);
    downButton.setPressed(false);
}

void ListBox::pressArrows(Point point) {
    upButton.setPressed(upButton.contains(point));
    downButton.setPressed(downButton.contains(point));
}

void ListBox::keepTopInRange() {
    // With 40 items and 10 rows the limit is 30; a list that fits gives 0.
    top = std::min(top, std::max(count() - rows, 0));
}

void ListBox::placeThumb() {
    int64_t length = track();
    if (count() > rows) {
        // On an 89-pixel track, 10 of 40 items give a height of 22, and top 30 puts the thumb 66
        // pixels down, ending at 88.
        thumb.setHeight(narrowed(length * rows / count()));
        thumb.setY(narrowed(int64_t{upButton.y} + arrowSize() + 1 + length * top / count()));
    } else {
        thumb.setHeight(narrowed(length));
    }
}

// The thumb's top follows the stylus; top is the share of the track above it.
void ListBox::dragTo(int32_t stylusY) {
    if (track() == 0) {
        return;
    }
    // This reverses placeThumb: 44 pixels above the thumb on an 89-pixel track with 40 items give
    // 44 * 40 / 89 = 19. Rounding to whole items makes the thumb move in item steps.
    int64_t above = int64_t{stylusY} - arrowSize() - upButton.y - grabOffset - 1;
    int64_t first = above * count() / track();
    // The upper limit goes first, so a list shorter than rows ends at 0 rather than below it.
    first = std::min<int64_t>(first, count() - rows);
    top = narrowed(std::max<int64_t>(first, 0));
}

// An arrow steps one item; a tap on the track beside or below the thumb pages down, above it
// pages up.
void ListBox::scrollAt(Point point) {
    if (upButton.contains(point)) {
        if (top >= 1) {
            top -= 1;
        }
    } else if (downButton.contains(point)) {
        if (top < count() - rows) {
            top += 1;
        }
    } else if (!thumb.contains(point) && point.y > upButton.y + arrowSize() && point.y < downButton.y) {
        if (point.y >= thumb.y) {
            top = std::min(top + rows, count() - rows);
        } else {
            top = std::max(top - rows, 0);
        }
    }
}

void ListBox::tapRowAt(int32_t stylusY) {
    if (font->height <= 0) {
        return;
    }
    int64_t row = (int64_t{stylusY} - y - border - 2) / font->height;
    // A tap on the border above the first row counts as row 0, and one below the last row as the
    // last row.
    row = std::max<int64_t>(std::min<int64_t>(row, rows - 1), 0);
    int64_t index = top + row;
    // A tap on a blank row after the last item leaves the selection as it was.
    if (index < 0 || index >= count()) {
        return;
    }
    int32_t tapped = static_cast<int32_t>(index);
    if (multiSelect) {
        selected[tapped] = !isSelected(tapped);
        return;
    }
    clearSelection();
    selected[tapped] = true;
}

// The text is right-aligned in fixed cells: the last character centred 15 pixels left of the
// scroll column, each earlier one a cell further left.
void ListBox::drawRow(Surface& surface, int32_t index, int32_t rowTop) {
    if (isSelected(index)) {
        TWRectangle(surface, x + border, rowTop - 1, x + width - border - 1, rowTop + font->height - 1, 0,
                    selectionColour, selectionColour);
    }
    const char* text = std::as_const(items)[index];
    // A text of three characters has its first one centred 15 + 7 * 2 = 29 pixels left of
    // upButton.x; an empty text draws nothing.
    int64_t centre = int64_t{upButton.x} - 15 - int64_t{kCellWidth} * (static_cast<int64_t>(std::strlen(text)) - 1);
    for (const char* c = text; *c != '\0'; ++c) {
        const char one[2] = {*c, '\0'};
        TWDrawText(*font, surface, narrowed(centre), rowTop, one, 1);
        centre += kCellWidth;
    }
}

// The column's panel, a red frame under each button that shows as a one-pixel rim, then the
// buttons over them.
void ListBox::drawScrollColumn(Surface& surface) {
    int32_t size = arrowSize();
    TWRaisedPanel(surface, upButton.x - 2, upButton.y - 2, upButton.x + size + 1, downButton.y + size + 1, faceColour,
                  lightColour, darkColour, 1);
    FlatButton* buttons[] = {&upButton, &downButton, &thumb};
    for (FlatButton* button : buttons) {
        TWRaisedPanel(surface, button->x - 1, button->y - 1, button->x + button->width, button->y + button->height,
                      0xF800, 0xC618, darkColour, 1);
    }
    // The buttons get a pass of their own, so no frame can cover a button drawn earlier.
    for (FlatButton* button : buttons) {
        button->draw(surface);
    }
}
