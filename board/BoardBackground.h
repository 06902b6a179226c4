#pragma once

#include <cstdint>

class GameBoard;
class Surface;

constexpr int32_t kBackgroundTileSize = 56;

// The 56 x 56 tile the board's background is made of: the picture from the images sheet,
// turned monochrome in the theme's board colour. The board's art makes it and hands it down;
// asking before that is the fatal "not started" report.
void handDownBackgroundTile(Surface* tile);
Surface& backgroundTile();

// When the board is first set up the tile is tinted with a fixed colour; the splash shows it so.
void setUpBackgroundTile();

// The tile for a card theme: theme 2's is lightened first, then each is tinted in its colour.
void retintBackgroundTile(int32_t cardTheme);

// Tints every pixel with the colour, keeping its brightness.
void tintSurface(Surface& surface, uint16_t colour);

// Brings every pixel the given percent of the way to white.
void lightenSurface(Surface& surface, int32_t percent);

// Copies the tile, every pixel, with its top left at (left, top), clipped at the surface's edges.
void copyTileAt(Surface& surface, int32_t left, int32_t top);

// Copies the tile at every place of the board's pattern: the grid and three more.
void drawTiles(Surface& surface);

// The whole screen in the board colour, the tiles, title, emblem, game number and menu bar.
void drawBoardBackground(GameBoard& game, Surface& surface);
