/*
 * Checks both halves of sound making: readSoundRecipes turning text into recipes of voices, and
 * synthesise turning a recipe into samples.
 */
#include "tools/make-assets/SoundRecipe.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(SoundRecipe, ReadsVoicesWithTheirDefaults) {
    std::vector<SoundRecipe> recipes;
    std::string problem;
    ASSERT_TRUE(readSoundRecipes("# a comment\nsound a.wav\nat 10 sine 440 220 for 50 volume 0.5\n"
                                 "\nsound b.wav\nat 0 noise 3000 for 5 volume 1 attack 1 release 2\n",
                                 recipes, problem))
        << problem;
    ASSERT_EQ(recipes.size(), 2u);
    const Voice& glide = recipes[0].voices.at(0);
    EXPECT_EQ(glide.wave, "sine");
    EXPECT_DOUBLE_EQ(glide.startMs, 10);
    EXPECT_DOUBLE_EQ(glide.toHz, 220);
    // The first recipe names no attack, so 2 is the default; the second recipe's release of 2 is
    // written out.
    EXPECT_DOUBLE_EQ(glide.attackMs, 2);
    EXPECT_DOUBLE_EQ(recipes[1].voices.at(0).releaseMs, 2);
}

TEST(SoundRecipe, NamesTheLineItCannotRead) {
    // In turn: a voice before any sound line, an unknown wave, a volume above 1, and a length that
    // is no number.
    for (const char* text : {"at 0 sine 440 for 10 volume 0.5\n", "sound a\nat 0 buzz 440 for 10 volume 0.5\n",
                             "sound a\nat 0 sine 440 for 10 volume 2\n", "sound a\n\nat 0 sine 440 for x volume 1\n"}) {
        std::vector<SoundRecipe> recipes;
        std::string problem;
        EXPECT_FALSE(readSoundRecipes(text, recipes, problem)) << text;
        // Searching backwards from position 0 matches only at the very start of the text.
        EXPECT_EQ(problem.rfind("line ", 0), 0u) << problem;
    }
}

TEST(SoundRecipe, ASoundLastsUntilItsLastVoiceEndsAndStartsAndEndsQuietly) {
    SoundRecipe recipe{"t.wav", {Voice{0, "sine", 440, 440, 100, 0.5, 2, 10}, Voice{50, "square", 220, 220, 150, 0.2, 2, 10}}};
    std::vector<int16_t> samples = synthesise(recipe, 22050);
    // The second voice ends last, at 50 + 150 = 200 ms, which gives 4410 samples and one more.
    EXPECT_EQ(samples.size(), 22050u * 200 / 1000 + 1);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 200);
    int16_t loudest = 0;
    for (int16_t sample : samples) {
        loudest = std::max<int16_t>(loudest, static_cast<int16_t>(std::abs(sample)));
    }
    EXPECT_GT(loudest, 10000);
}

}  // namespace
