/*
 * Parses sound recipes and renders each as one channel of samples. A "sound" line opens a recipe,
 * and the voice lines below it join the latest one. To render, every voice is added into a shared
 * buffer of doubles at its own start time, so voices may overlap, and only the finished sum is
 * limited and rounded to 16 bits.
 */
#include "tools/make-assets/SoundRecipe.h"

#include <cmath>
#include <cstdint>
#include <sstream>

namespace {

constexpr double kTurn = 6.283185307179586;

// Reads "at", a start, a wave and a pitch, then options in any order. A bare number among them is
// the pitch to glide to; without one the pitch holds steady. Thus "at 0 sine 440 880 for 200
// volume 0.5" rises from 440 to 880 Hz in 200 ms.
bool readVoice(std::istringstream& words, Voice& voice) {
    std::string word;
    if (!(words >> word) || word != "at" || !(words >> voice.startMs >> voice.wave >> voice.fromHz)) {
        return false;
    }
    voice.toHz = voice.fromHz;
    while (words >> word) {
        if (word == "for") {
            words >> voice.lengthMs;
        } else if (word == "volume") {
            words >> voice.volume;
        } else if (word == "attack") {
            words >> voice.attackMs;
        } else if (word == "release") {
            words >> voice.releaseMs;
        } else {
            std::istringstream number(word);
            if (!(number >> voice.toHz)) {
                return false;
            }
        }
        if (words.fail()) {
            return false;
        }
    }
    bool knownWave = voice.wave == "sine" || voice.wave == "triangle" || voice.wave == "square" || voice.wave == "noise";
    // Length and volume start at 0, so these tests also refuse a voice that leaves either out.
    return knownWave && voice.lengthMs > 0 && voice.volume > 0 && voice.volume <= 1;
}

// The floor of 0.01 ms avoids dividing by zero when attack or release is 0. With a release of 10,
// the level 5 ms before the end is 0.5 squared, a quarter.
double envelope(const Voice& voice, double ms) {
    double rise = std::fmin(1.0, ms / std::fmax(voice.attackMs, 0.01));
    double fall = std::fmin(1.0, (voice.lengthMs - ms) / std::fmax(voice.releaseMs, 0.01));
    // A curved release sounds natural; a straight one clicks less at the very end.
    return rise * fall * fall;
}

double waveAt(const std::string& wave, double phase) {
    double cycle = phase - std::floor(phase);
    if (wave == "sine") {
        return std::sin(kTurn * cycle);
    }
    if (wave == "triangle") {
        return cycle < 0.5 ? 4 * cycle - 1 : 3 - 4 * cycle;
    }
    return cycle < 0.5 ? 1.0 : -1.0;
}

// Noise from a fixed generator, so the files come out the same on every build.
void addNoise(const Voice& voice, int rate, std::vector<double>& mix) {
    uint32_t state = 12345;
    double smoothed = 0;
    // For noise, fromHz sets the cutoff of a one-pole low-pass filter: the lower it is, the less
    // each new random value moves the output. The glide pitch plays no part here.
    double pull = 1 - std::exp(-kTurn * voice.fromHz / rate);
    auto first = static_cast<size_t>(voice.startMs * rate / 1000);
    auto count = static_cast<size_t>(voice.lengthMs * rate / 1000);
    for (size_t k = 0; k < count && first + k < mix.size(); ++k) {
        state = state * 1664525u + 1013904223u;
        // The top 24 bits of the state, divided by 2^23 and less 1, lie from -1 up to just below
        // 1.
        double white = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
        smoothed += pull * (white - smoothed);
        mix[first + k] += smoothed * 1.8 * voice.volume * envelope(voice, 1000.0 * static_cast<double>(k) / rate);
    }
}

void addTone(const Voice& voice, int rate, std::vector<double>& mix) {
    double phase = 0;
    auto first = static_cast<size_t>(voice.startMs * rate / 1000);
    auto count = static_cast<size_t>(voice.lengthMs * rate / 1000);
    for (size_t k = 0; k < count && first + k < mix.size(); ++k) {
        double progress = static_cast<double>(k) / static_cast<double>(count);
        // The glide moves by equal ratios, not equal steps: halfway from 400 to 800 Hz it stands
        // at about 566, not 600.
        double hz = voice.fromHz * std::pow(voice.toHz / voice.fromHz, progress);
        mix[first + k] += waveAt(voice.wave, phase) * voice.volume * envelope(voice, 1000.0 * static_cast<double>(k) / rate);
        // Phase is summed sample by sample, in cycles, so the wave stays continuous while the
        // pitch changes.
        phase += hz / rate;
    }
}

}  // namespace

bool readSoundRecipes(const std::string& text, std::vector<SoundRecipe>& recipes, std::string& problem) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') {
            continue;
        }
        if (first == "sound") {
            recipes.push_back(SoundRecipe{});
            words >> recipes.back().name;
            continue;
        }
        Voice voice;
        // The line is parsed afresh because its first word is already taken from words, and
        // readVoice expects to see "at".
        std::istringstream again(line);
        if (recipes.empty() || !readVoice(again, voice)) {
            problem = "line " + std::to_string(number) + ": cannot read \"" + line + "\"";
            return false;
        }
        recipes.back().voices.push_back(voice);
    }
    return true;
}

std::vector<int16_t> synthesise(const SoundRecipe& recipe, int rate) {
    double endMs = 0;
    for (const Voice& voice : recipe.voices) {
        endMs = std::fmax(endMs, voice.startMs + voice.lengthMs);
    }
    std::vector<double> mix(static_cast<size_t>(endMs * rate / 1000) + 1, 0.0);
    for (const Voice& voice : recipe.voices) {
        if (voice.wave == "noise") {
            addNoise(voice, rate, mix);
        } else {
            addTone(voice, rate, mix);
        }
    }
    std::vector<int16_t> samples;
    for (double value : mix) {
        // The tanh curve squeezes loud sums smoothly instead of cutting them off, and keeps every
        // sample within 32000 either way, inside the 16-bit range.
        samples.push_back(static_cast<int16_t>(std::lround(std::tanh(value) * 32000.0)));
    }
    return samples;
}
