#pragma once

// The board's pictures: the card themes start-up loads before the settings record, and what is
// loaded or made on first use (the images sheet, the card fronts, the background tile, the
// flights' sprite). Every picture goes as it ends, so the next one loads them again, as at the
// start of the program.
class BoardArt {
public:
    BoardArt();
    ~BoardArt();
    BoardArt(const BoardArt&) = delete;
    BoardArt& operator=(const BoardArt&) = delete;
};

// Lets go of every picture the board has loaded or made; for the tests of the board alone.
void releaseBoardArt();
