#pragma once

class GameContext;

// The changes of application state that the frame loop makes. The rules make their own two:
// a new deal enters state 3, the 52nd card home enters state 5.

// Out of the splash, by a tap, the restart key or the time-out: the background tile takes
// the theme's colours, no panel stays open, and the next frame deals.
void beginPlayFromSplash(GameContext& context);

// The deal has shown every card: play begins.
void finishDeal(GameContext& context);

