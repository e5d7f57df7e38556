#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "sounds/track.h"

namespace emberlore::sounds {

// How to make one clip.
struct Recipe {
    float length = 0.0f;
    float peak = 0.0f;  // the most that the finished clip reaches, below 1
    std::function<void(Track&)> compose;
};

void Register(std::string_view path, Recipe recipe);
// Registers the recipes as folder/1, folder/2 and so on.
void RegisterVariants(std::string_view folder, const std::vector<Recipe>& recipes);
// The same with one recipe, whose random choices make each clip differ.
void RegisterVariants(std::string_view folder, int count, const Recipe& recipe);

}  // namespace emberlore::sounds
