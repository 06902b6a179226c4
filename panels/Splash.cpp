#include "panels/Splash.h"

// The splash artwork is not made yet; the screen stays as it is.
void drawSplash(GameBoard&, Surface&) {}
