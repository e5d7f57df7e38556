#pragma once

#include <unordered_map>
#include <vector>

#include "shared/enemy.h"
#include "world/level_builder.h"

namespace testing_support {

// The vale as a fresh game builds it from the shipped content, for runs that begin where the hero does.
struct ShippedVale {
    ShippedVale();
    ShippedVale(const ShippedVale&) = delete;
    ShippedVale& operator=(const ShippedVale&) = delete;

    // Null for an index the vale does not have.
    const emberlore::Hexagon* Cell(int index) const;
    // The first neighbour of the start with an enemy, which a fresh game meets first; -1 without one.
    int StartGuard() const;

    std::vector<emberlore::Enemy> enemies;
    emberlore::Level level{0};
    // The signpost with the smallest target: where a fresh game puts the hero.
    const emberlore::Hexagon* start = nullptr;

private:
    std::unordered_map<int, const emberlore::Hexagon*> byIndex_;
};

}  // namespace testing_support
