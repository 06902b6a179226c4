#pragma once

// A display that goes away under the game (a logout, the X server's crash) ends the game at
// once and in order: save() keeps what the player has, the end signals are answered again, the
// single-copy lock is let go so that a later start plays, a line on standard error says why,
// and the process ends with status 1, within a second however long the save takes.
void endOnLostDisplay(void (*save)());
