#pragma once

class SpriteSheet;

// "Korvalis_Images.bmp": the tile, title, emblem, check boxes, radio marks and splash pictures.
// The board's art loads it once during start-up and hands it down; asking before that is the
// fatal "not started" report.
void handDownImagesSheet(SpriteSheet* sheet);
SpriteSheet& imagesSheet();
