#pragma once

// The hardware keys and a hint, as the Help page shows them. Codes 20 to 23 are the fonts' left,
// right, up and down arrows; the '|' before the up and down arrows has no glyph.
extern const char kHelpText[];
