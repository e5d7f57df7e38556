#pragma once

#include <functional>
#include <string_view>

#include "sounds/track.h"

namespace emberlore::sounds {

// How to make one clip.
struct Recipe {
    float length = 0.0f;
    float peak = 0.0f;  // of the finished clip, below 1
    std::function<void(Track&)> compose;
};

void Register(std::string_view path, Recipe recipe);
// Registers a recipe as folder/1, folder/2 and so on; its random choices make each clip differ.
void RegisterVariants(std::string_view folder, int count, const Recipe& recipe);

}  // namespace emberlore::sounds
