#pragma once

// The page's start before the game's own, in its parts. Neither waits: the page loaded the
// device root and settled the one copy before main ran.

// Names the device root. False when another copy holds the game (the page says so): nothing
// may be installed or written then.
bool openPageRoot();

// A new player's first start just works, and a root that lost an installed file mends itself.
// The installation writes its files directly, so they are stored afterwards.
void installOnPage();
