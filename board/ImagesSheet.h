#pragma once

class SpriteSheet;

// "Korvalis_Images.bmp": the tile, title, emblem, check boxes, radio marks and splash pictures.
// Loaded once during start-up and kept for the whole run.
void loadImagesSheet();
void releaseImagesSheet();
SpriteSheet& imagesSheet();
