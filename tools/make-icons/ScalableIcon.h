#pragma once

#include <string>

#include "tools/make-assets/ArtLayout.h"

class Surface;

// A region of a sheet as an SVG picture that stays crisp at any size: its pixels as squares,
// one <rect> for each run of equal pixels in a row, on a square canvas with the region centred,
// as the PNG icons have it. Pixels of the key colour are left clear.
std::string scalableIcon(const Surface& sheet, const art::Region& region);
