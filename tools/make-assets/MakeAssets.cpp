// Makes the files the installation lays out, from the sources in assets/: the sounds now; the
// pictures join them as they are drawn.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/make-assets/SoundRecipe.h"
#include "tools/make-assets/WaveFile.h"

namespace {

constexpr int kRate = 22050;

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    text = all.str();
    return static_cast<bool>(in);
}

bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    return static_cast<bool>(out.flush());
}

bool makeSounds(const std::string& sources, const std::string& output) {
    std::string text;
    std::string problem;
    std::vector<SoundRecipe> recipes;
    if (!readText(sources + "/sounds.txt", text) || !readSoundRecipes(text, recipes, problem)) {
        std::fprintf(stderr, "make-assets: sounds.txt: %s\n", problem.empty() ? "cannot be read" : problem.c_str());
        return false;
    }
    for (const SoundRecipe& recipe : recipes) {
        if (!writeBytes(output + "/" + recipe.name, waveFileBytes(synthesise(recipe, kRate), kRate))) {
            std::fprintf(stderr, "make-assets: cannot write %s/%s\n", output.c_str(), recipe.name.c_str());
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make-assets SOURCE-FOLDER OUTPUT-FOLDER\n");
        return 2;
    }
    return makeSounds(argv[1], argv[2]) ? 0 : 1;
}
