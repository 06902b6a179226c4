#include "rules/Card.h"

// Card faces and backs are drawn once the card sheets exist; until then a card draws nothing
// and there is no sheet to load.

void Card::draw(Surface&, CardThemeSet&, int32_t, int32_t, int32_t, int32_t) {}

void loadCardFronts() {}
