// Makes the files the installation lays out, from the sources in assets/: the three image files
// and the sounds.
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/BitmapWriter.h"
#include "graphics/Surface.h"
#include "tools/make-assets/Artwork.h"
#include "tools/make-assets/PixelMap.h"
#include "tools/make-assets/SoundRecipe.h"
#include "tools/make-assets/WaveFile.h"

namespace {

constexpr int kRate = 22050;

bool writeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Flushing first brings out write errors that the stream's buffer would still hide, such as a
    // full disk. A file that could not be opened also ends here as false.
    return static_cast<bool>(out.flush());
}

bool makeSounds(const std::string& sources, const std::string& output) {
    std::string text;
    std::string problem;
    std::vector<SoundRecipe> recipes;
    if (!readTextFile(sources + "/sounds.txt", text) || !readSoundRecipes(text, recipes, problem)) {
        // An empty problem means the file itself could not be read, since readTextFile gives no
        // reason, while readSoundRecipes fills problem whenever it fails.
        std::fprintf(stderr, "make-assets: sounds.txt: %s\n", problem.empty() ? "cannot be read" : problem.c_str());
        return false;
    }
    for (const SoundRecipe& recipe : recipes) {
        // The same rate must go into the samples and the header: a player takes pitch and length
        // from the header's rate.
        if (!writeBytes(output + "/" + recipe.name, waveFileBytes(synthesise(recipe, kRate), kRate))) {
            std::fprintf(stderr, "make-assets: cannot write %s/%s\n", output.c_str(), recipe.name.c_str());
            return false;
        }
    }
    return true;
}

using SheetMaker = std::unique_ptr<Surface> (*)(const std::string&, std::string&);

// Runs the makers in turn and stops at the first failure, so sheets written before it stay in the
// output folder.
bool makePictures(const std::string& sources, const std::string& output) {
    const std::pair<const char*, SheetMaker> sheets[] = {
        {"Korvalis_CardFronts_16pt.bmp", makeCardFrontsSheet},
        {"Korvalis_CardBacks.bmp", makeCardBacksSheet},
        {"Korvalis_Images.bmp", makeImagesSheet},
    };
    for (const auto& [name, make] : sheets) {
        std::string problem;
        std::unique_ptr<Surface> sheet = make(sources, problem);
        if (sheet == nullptr) {
            std::fprintf(stderr, "make-assets: %s: %s\n", name, problem.c_str());
            return false;
        }
        if (!WriteBitmapFile(*sheet, output + "/" + name)) {
            std::fprintf(stderr, "make-assets: cannot write %s/%s\n", output.c_str(), name);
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
    // The && keeps the sounds from being made unless the pictures succeeded. The exit status is 0
    // when everything is written and 1 when a step failed, apart from the 2 for wrong arguments.
    return makePictures(argv[1], argv[2]) && makeSounds(argv[1], argv[2]) ? 0 : 1;
}
