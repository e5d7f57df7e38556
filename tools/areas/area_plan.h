#pragma once

#include <vector>

#include "shared/map_level.h"
#include "shared/tile_set.h"

namespace emberlore::areas {

// A cell as it appears on the screen: x counts the columns of hexagons from the left, y the cells from the
// top. Odd columns sit half a cell lower than even ones.
struct Spot {
    int x = 0;
    int y = 0;
};

// An ellipse with a ragged edge. Its dwellers are the ids of the enemies that roam in and around it.
struct Region {
    TileKind kind;
    Spot centre;
    int radiusX;
    int radiusY;
    std::vector<int> dwellers = {};
};

// A line one cell wide: a river or a wall when impassable, otherwise a way, which bridges the water it meets.
struct Line {
    TileKind kind;
    std::vector<Spot> via;
};

struct Signpost {
    Spot spot;
    MapLevel target;
};

// An enemy put on its cell by hand.
struct Post {
    Spot spot;
    int enemyId;
};

// What an area is made from. Everything starts as wilds; regions, lines and places are then laid over each
// other in the order in which they stand here.
struct AreaPlan {
    MapLevel area;
    // Walkable ground stays within this size; the impassable border is added around it.
    int width;
    int height;
    int minLevel;
    int maxLevel;
    int enemyCount;
    TileKind wilds;
    std::vector<Region> regions;
    std::vector<Line> lines;
    std::vector<Spot> landmarks;
    std::vector<Spot> cities;
    // The hero arrives at the first, and enemy levels rise with the way from there.
    std::vector<Signpost> signposts;
    std::vector<Post> posts;
    std::vector<Spot> blockades = {};
    // When given, levels rise from one of these seats to the next instead, each ruling the cells nearest to
    // it.
    std::vector<Spot> sections = {};
};

AreaPlan PlanOf(MapLevel area);

}  // namespace emberlore::areas
