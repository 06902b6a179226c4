#pragma once

#include <functional>

class Surface;

// A Yes/No question over the current picture, drawn at once and played by the frame loop: it
// stays until the player taps Yes or No, or answers with the keys (Y or Enter for Yes, N or
// Escape for No), and then the answer goes on, true for Yes.
void AskYesNo(Surface& surface, const char* text, const char* title, std::function<void(bool)> answered);
