/*
 * Derives a tile's cell type and picture path from the order of TileKind, with image numbers
 * running through all kinds of one area before the next.
 */
#include "shared/tile_set.h"

#include <fmt/format.h>

namespace emberlore {

std::vector<CellType> TileTypeAssignments() {
    std::vector<CellType> types;
    for (int image = 0; image < kAreaCount * kTileKindCount; ++image) {
        // Image 17 is 17 % 13 = 4, a road, and so a field.
        types.push_back(TypeOf(static_cast<TileKind>(image % kTileKindCount)));
    }
    return types;
}

std::string TilePicturePath(MapLevel area, TileKind kind) {
    // Must follow the order of TileKind, which is the index.
    static constexpr std::array<std::string_view, kTileKindCount> kNames = {
        "ground",          "groundVariant", "groundDecorated", "secondGround", "road", "bridge",  "obstacle",
        "obstacleVariant", "mountain",      "water",           "landmark",     "city", "signpost"};
    return fmt::format("Images/Tiles/{}/{}", kAreaResourceNames.at(static_cast<size_t>(area)),
                       kNames.at(static_cast<size_t>(kind)));
}

}  // namespace emberlore
