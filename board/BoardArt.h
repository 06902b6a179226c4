#pragma once

// Lets go of every picture the board has loaded or made: the images sheet, the card themes,
// the card fronts, the background tile and the flights' sprite. The next use loads them again,
// as at the start of the program.
void releaseBoardArt();
