#pragma once

#include <array>
#include <optional>

#include "art/props.h"
#include "shared/map_level.h"

namespace emberlore::art {

// How a surface is laid or worked.
enum class Floor { furrows, litter, paving, sheen, cracked };

// Two kinds of prop that grow or stand together; large ones stand in threes.
struct Cluster {
    Prop main;
    Prop other;
    bool large = false;
};

struct Sky {
    Color zenith;
    Color horizon;
    Color sun;
    Color cloud;
};

// The colours and props that give an area its character, on the map and in its landscape.
struct AreaLook {
    Color ground;
    Color earth;  // below the ground
    Color road;
    Color water;
    std::optional<Prop> afloat;  // lily pads, ice, the crust on lava
    Color deck;                  // of bridges
    Color secondGround;
    Floor secondFloor;
    Prop speck;  // strewn over all open ground
    std::array<Prop, 2> decorations;
    Cluster obstacle;
    Cluster obstacleVariant;
    Prop mountain;
    Prop landmark;
    Prop dwelling;
    Sky sky;
    bool openSea = false;  // on the landscape's horizon
};

const AreaLook& LookOf(MapLevel area);

}  // namespace emberlore::art
