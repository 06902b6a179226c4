#pragma once

#include <string>

class Surface;

// Writes the surface to a PNG file on the host, 8 bits a component. With keyTransparent the
// pixels of the key colour are fully transparent, as sprite copies leave them; every other
// pixel is opaque. False when the surface has no pixels or the file cannot be written.
bool WritePngFile(const Surface& surface, const std::string& hostPath, bool keyTransparent);
