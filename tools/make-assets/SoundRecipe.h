#pragma once

#include <string>
#include <vector>

// One voice of a synthesised sound: a wave that glides between two pitches, shaped by a
// short attack and a release.
struct Voice {
    double startMs = 0;
    std::string wave;  // sine, triangle, square, noise
    double fromHz = 0;
    double toHz = 0;
    double lengthMs = 0;
    double volume = 0;
    double attackMs = 2;
    double releaseMs = 10;
};

struct SoundRecipe {
    std::string name;
    std::vector<Voice> voices;
};

// Reads the recipes of the sounds file; false with the line and its fault in problem.
bool readSoundRecipes(const std::string& text, std::vector<SoundRecipe>& recipes, std::string& problem);

// The sound's 16-bit samples at the given rate.
std::vector<int16_t> synthesise(const SoundRecipe& recipe, int rate);
