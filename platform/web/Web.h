#pragma once

// What the browser's backend gives the page's entry routine besides the platform calls.

// Names the device root in KORVALIS_ROOT: the page put it in the browser's storage and loaded
// what it holds there before main ran, and every save reaches the browser's storage. False when
// the browser keeps nothing: the game then runs on a root in memory that a reload loses.
bool openWebStorage();

// Stores the device root, for writes that flush nothing, such as the installation's copies. It
// returns at once; the browser finishes storing on its own.
void storeWebStorage();
