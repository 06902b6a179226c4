#pragma once

class GameContext;

// The first save of a run that failed is told on the screen as well as on standard error, once,
// in the game's own box with the reason. Called by the frame loop between its input and its
// drawing, where a box may stand: it shows only over the board in play or won, while the game
// has the display. A failure at the exit is left to standard error, as no frame follows it.
void showFailedSaveOnce(GameContext& context);

// The frame loop's form, over the context being run (app/GameContext.cpp).
