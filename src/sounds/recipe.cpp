/*
 * Turns each Recipe into an engine clip whose closure seeds a Track from the path, composes on it
 * and finishes it at the recipe's peak; variants differ through their numbered paths.
 */
#include "sounds/recipe.h"

#include <string>

#include "engine/audio/sound_library.h"

namespace emberlore::sounds {

namespace {

// Paths that differ in one letter must still give unrelated sequences.
uint32_t SeedOf(std::string_view path) {
    std::seed_seq mixer(path.begin(), path.end());
    uint32_t seed = 0;
    mixer.generate(&seed, &seed + 1);
    return seed;
}

}  // namespace

void Register(std::string_view path, Recipe recipe) {
    engine::AudioClip clip{.path = std::string(path), .length = recipe.length};
    // Owns its path and recipe, since the caller's may be gone when it runs; recipe.length is read
    // above, before the move.
    clip.synthesise = [path = clip.path, recipe = std::move(recipe)] {
        Track track(recipe.length, SeedOf(path));
        recipe.compose(track);
        return std::move(track).Finish(recipe.peak);
    };
    engine::Sounds().Register(std::move(clip));
}

void RegisterVariants(std::string_view folder, const std::vector<Recipe>& recipes) {
    int number = 0;
    for (const Recipe& recipe : recipes)
        Register(std::string(folder) + '/' + std::to_string(++number), recipe);
}

void RegisterVariants(std::string_view folder, int count, const Recipe& recipe) {
    RegisterVariants(folder, std::vector(count, recipe));
}

}  // namespace emberlore::sounds
