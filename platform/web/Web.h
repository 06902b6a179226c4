#pragma once

// What the browser's backend gives the page's entry routine besides the platform calls.

// Puts the device root in the browser's storage and loads what it holds there: KORVALIS_ROOT
// names it, and every save reaches the browser's storage before it returns. False when the
// browser keeps nothing: the game then runs on a root in memory that a reload loses.
bool openWebStorage();

// Stores the device root, for writes that flush nothing, such as the installation's copies. It
// returns at once; the browser finishes storing on its own.
void storeWebStorage();
