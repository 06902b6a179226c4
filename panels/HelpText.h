#pragma once

#include <string>

// The hardware keys and a hint, as the Help page shows them. Codes 20 to 23 are the fonts' left,
// right, up and down arrows; the '|' before the up and down arrows has no glyph.
extern const char kHelpText[];

// The Help panel's text: the hardware keys' page as it is, then a page of the desktop's keys
// and drag and drop. F1 and F2 are told only where they give advice, F11 only where it
// switches full screen; the page's buttons, before the keys, only where the page has them.
std::string helpWithDesktopKeys(bool advice, bool fullScreen, bool pageButtons);
