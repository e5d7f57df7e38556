#pragma once

#include <string>
#include <vector>

#include "shared/map_level.h"

namespace emberlore {

// The stored values of Hexagon::type.
enum class CellType { none = -1, field = 0, impassable = 1, city = 2, signpost = 3 };

// Every area has its own picture of each kind. Saved maps hold the resulting image numbers, so the order
// and the count stay as they are.
enum class TileKind {
    // Walkable.
    ground,
    groundVariant,
    groundDecorated,  // flowers, shells, bones
    secondGround,     // tilled field, forest floor, plaza, ice
    road,
    bridge,  // over this area's water
    // Impassable.
    obstacle,  // what mostly bars the way here: trees, houses, reeds, dunes
    obstacleVariant,
    mountain,
    water,  // lava in hell
    landmark,
    // Places.
    city,
    signpost,
};

inline constexpr int kTileKindCount = static_cast<int>(TileKind::signpost) + 1;

// The cell spacing of the shipped maps in hundredths of a world unit: the top face of a cell is a
// flat-topped hexagon of 3.2 by 2.4 units.
inline constexpr int kTileWidth = 480;
inline constexpr int kTileHeight = 240;

// The number that stands for the tile in a map template; its image number is one less.
constexpr int TileNumber(MapLevel area, TileKind kind) {
    return static_cast<int>(area) * kTileKindCount + static_cast<int>(kind) + 1;
}

constexpr CellType TypeOf(TileKind kind) {
    if (kind == TileKind::city) return CellType::city;
    if (kind == TileKind::signpost) return CellType::signpost;
    return kind < TileKind::obstacle ? CellType::field : CellType::impassable;
}

// The cell type of every image number.
std::vector<CellType> TileTypeAssignments();

// For example "Images/Tiles/Vale/road".
std::string TilePicturePath(MapLevel area, TileKind kind);

}  // namespace emberlore
