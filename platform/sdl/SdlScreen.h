#pragma once

#include <SDL.h>

#include <cstdint>

// The window, the renderer and the streaming RGB 5-6-5 texture that stands for the display.
struct SdlScreen {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int texturePitch = 0;
    bool needsRedraw = true;  // the window was exposed or resized since the last showing
};

SdlScreen& sdlScreen();

// The largest whole scale at which the 240 x 320 picture fits in the given size, at least 1.
int wholeScale(int width, int height);

// Where the 240 x 320 picture lies in a window of the given size: centred, at the largest
// whole scale that fits (at least 1).
SDL_Rect letterbox(int windowWidth, int windowHeight);

// Shows the texture letterboxed in the window.
void showTexture();
