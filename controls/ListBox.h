#pragma once

#include <cstdint>
#include <functional>

#include "controls/FlatButton.h"
#include "foundation/GVector.h"
#include "foundation/Point.h"

class Font;
class Surface;

// Fills a list box on refresh(): returns the item texts in display order, each made with
// NewListText (the list box copies and releases them), and appends to toSelect the texts to be
// selected. Those the list box only reads; they may be the returned texts themselves.
using ListProvider = std::function<GVector<char*>(GVector<const char*>& toSelect)>;

// A column of short texts in a sunken box. Taps select one row (or toggle rows with
// multiSelect); once there are more items than rows, a scroll column with two arrows, a
// draggable thumb and a track scrolls it. The owner forwards the stylus and draws it.
class ListBox {
public:
    ListBox(int32_t x, int32_t y, int32_t width, int32_t rows, bool multiSelect);
    ListBox(const ListBox&) = delete;
    ListBox& operator=(const ListBox&) = delete;
    virtual ~ListBox();

    virtual void setProvider(ListProvider function);

    // Appends a copy with its selection off; a null text is ignored.
    void add(const char* text);
    // Releases every item; top stays.
    void clear();
    // Selects the first item with exactly this text, or deselects it while another one stays
    // selected; a text not in the list changes nothing. False only for a null text.
    bool select(const char* text);
    // The selected texts in list order: pointers into the list box, not copies.
    GVector<const char*> selectedItems() const;
    // Rebuilds the items from the provider, when there is one; top stays where it can.
    void refresh();
    // The one selected row moved down (1) or up (-1), or the first row shown selected when
    // none is; the rows scroll to keep it in view. False where it cannot move, or with
    // multiSelect.
    bool stepSelection(int32_t by);
    bool contains(Point point) const;

    void draw(Surface& surface);

    // True when the list box took the event.
    bool stylusDown(Point point);
    bool stylusMove(Point point);
    bool stylusUp(Point point);

    int32_t x;
    int32_t y;
    int32_t width;
    // Font height x rows + 2 x border + 3.
    int32_t height = 0;
    int32_t rows;
    int32_t border = 2;
    // The cell of the scroll column; its buttons are 4 pixels smaller.
    int32_t buttonSize = 18;
    uint16_t faceColour = 0xE71C;
    uint16_t textColour = 0x0000;
    uint16_t lightColour = 0xFFFF;
    uint16_t darkColour = 0x4208;
    uint16_t selectionColour = 0x07E0;
    Font* font;
    FlatButton upButton;
    FlatButton downButton;
    FlatButton thumb;
    GVector<char*> items;
    // One flag for each item; the owner may clear them directly.
    GVector<bool> selected;
    // The first visible item.
    int32_t top = 0;
    // Stylus y minus thumb y when the drag started.
    int32_t grabOffset = 0;
    bool dragging = false;
    bool multiSelect;
    ListProvider provider = nullptr;

private:
    int32_t count() const;
    int32_t arrowSize() const;
    // The space between the two arrows.
    int32_t track() const;
    bool isSelected(int32_t index) const;
    void clearSelection();
    void releaseArrows();
    void pressArrows(Point point);
    // Never past the last full page, so the items cannot scroll out of sight.
    void keepTopInRange();
    // Height and place of the thumb from the scroll state.
    void placeThumb();
    void dragTo(int32_t stylusY);
    void scrollAt(Point point);
    void tapRowAt(int32_t stylusY);
    void drawRow(Surface& surface, int32_t index, int32_t rowTop);
    void drawScrollColumn(Surface& surface);
};
