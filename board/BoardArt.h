#pragma once

#include <memory>

class CardThemeSet;
class SpriteSheet;
class Surface;

// The board's pictures. Start-up makes it after the board, which loads the card themes before
// the settings record counts them and makes the background tile, and has it load the images
// sheet after the record; each is handed down as it is made. What is loaded or made on first
// use (the card fronts, the flights' sprite) goes with it too, so the next one loads them
// again, as at the start of the program.
class BoardArt {
public:
    BoardArt();
    ~BoardArt();
    BoardArt(const BoardArt&) = delete;
    BoardArt& operator=(const BoardArt&) = delete;

    void loadImagesSheet();

    CardThemeSet& themes() { return *themes_; }
    // Only once it is loaded.
    const SpriteSheet& images() const { return *images_; }

private:
    std::unique_ptr<CardThemeSet> themes_;
    std::unique_ptr<SpriteSheet> images_;
    std::unique_ptr<Surface> tile_;
};

// Lets go of the pictures loaded or made on first use; for the tests of the board alone.
void releaseLoadedPictures();
