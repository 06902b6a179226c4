#pragma once

#include <cstdint>

class Surface;

// How TWRectangle and TWRoundRectangle use their colours: 0 fills everything with fillColour,
// 1 draws the border in edgeColour and leaves the interior alone, any other value draws the
// border in edgeColour and fills the interior.
using RectMode = int32_t;

// True when the segment or rectangle lies wholly beyond one edge.
bool TWOffSurface(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t width, int32_t height);

// A one-pixel line including both end points, clipped to the surface.
void TWLine(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, const uint16_t* colour);

// Corners are inclusive and may come in any order; clamped to the surface.
void TWRectangle(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, RectMode mode,
                 uint16_t edgeColour, uint16_t fillColour);

// Radius 0 to 7; the whole shape must lie on the surface, or nothing is drawn.
void TWRoundRectangle(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t radius,
                      RectMode mode, uint16_t edgeColour, uint16_t fillColour);

// A filled face with a bevel of depth pixels: the raised panel takes firstColour on its top and
// left edges, the sunken one on its bottom and right edges.
void TWRaisedPanel(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t faceColour,
                   uint16_t firstColour, uint16_t secondColour, int32_t depth);
void TWSunkenPanel(Surface& surface, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint16_t faceColour,
                   uint16_t firstColour, uint16_t secondColour, int32_t depth);
