#pragma once

#include <array>
#include <string_view>

#include "engine/core/component.h"
#include "shared/map_level.h"

namespace emberlore {

// Shows an area's landscape on the image of its object: the hero's area, unless isManualLoad is set.
class BackgroundLoader final : public engine::Component {
public:
    static constexpr auto backgroundList = kAreaResourceNames;

    // A number that is no area changes nothing.
    void ShowLevel(int levelIndex);

    bool isManualLoad = false;

private:
    void OnEnable() override;
};

// Shows the ground of the hero's area on the image of its object.
class ForegroundLoader final : public engine::Component {
public:
    static constexpr std::array<std::string_view, kAreaCount> backgroundList = {
        "GrasBright", "GrasBright", "GrasDark", "GrasYellow", "Sand",
        "GrasBright", "GrasDark",   "Snow",     "Sand",       "HellGround"};

private:
    void OnEnable() override;
};

}  // namespace emberlore
