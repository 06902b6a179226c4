#pragma once

#include <cstdint>
#include <memory>

class Panel;

// The animation speed and the card theme of the settings record, as the panel reads and
// changes them. Every change takes effect at once; the panel has nothing to cancel.
int32_t getAnimationSpeed();
void setAnimationSpeed(int32_t speed);
int32_t getCardTheme();
void setCardTheme(int32_t theme);

// "Appearance": the animation speed, two empty groups that keep room for the preview, the card
// themes by name, and the preview of the board in the chosen theme.
std::unique_ptr<Panel> buildAppearancePanel();
