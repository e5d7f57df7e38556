/*
 * Turns an area plan into the JSON text of its map template. One Terrain is built from the plan
 * and every layer asks it, so the tile, enemy and level grids and the cell numbers in the
 * signposts all agree. Each grid goes out as a flat list in cell order.
 */
#include "areas/template_text.h"

#include <fmt/format.h>

#include <span>

#include "areas/population.h"
#include "areas/terrain.h"

namespace emberlore::areas {
namespace {

std::vector<int> TileNumbers(MapLevel area, const Terrain& terrain) {
    std::vector<int> numbers;
    for (int cell = 0; cell < terrain.CellCount(); ++cell) {
        const std::optional<TileKind> tile = terrain.TileAt(cell);
        // A gap still gets an entry, 0, because a value's place in the list is its cell number.
        numbers.push_back(tile ? TileNumber(area, *tile) : 0);
    }
    return numbers;
}

std::string GridLayer(std::span<const int> values, size_t columns) {
    std::vector<std::string> rows;
    // The last row is cut right only while the count of values is a multiple of columns; a shorter
    // remainder would put subspan out of range.
    for (size_t first = 0; first < values.size(); first += columns) {
        rows.push_back(fmt::format("      {}", fmt::join(values.subspan(first, columns), ",")));
    }
    return fmt::format("    {{\"data\": [\n{}\n    ]}}", fmt::join(rows, ",\n"));
}

std::string SignpostLayer(const AreaPlan& plan, const Terrain& terrain) {
    std::vector<std::string> objects;
    for (const Signpost& signpost : plan.signposts) {
        // Target 3 becomes map_03.json.
        objects.push_back(fmt::format(R"(      {{"name": "map_{:02}.json", "id": {}}})",
                                      static_cast<int>(signpost.target), terrain.CellAt(signpost.spot)));
    }
    return fmt::format("    {{\"objects\": [\n{}\n    ]}}", fmt::join(objects, ",\n"));
}

}  // namespace

std::string MakeTemplateText(const AreaPlan& plan, const std::vector<Enemy>& enemies) {
    const Terrain terrain(plan);
    const std::vector<std::string> layers = {
        GridLayer(TileNumbers(plan.area, terrain), terrain.columns()),
        GridLayer(PlaceEnemies(plan, terrain, enemies), terrain.columns()),
        SignpostLayer(plan, terrain),
        GridLayer(GradeLevels(plan, terrain), terrain.columns()),
    };
    return fmt::format(R"({{
  "width": {}, "height": {}, "tileWidth": {}, "tileHeight": {},
  "properties": {{"level": {}, "maxLevel": {}}},
  "layers": [
{}
  ]
}}
)",
                       terrain.columns(), terrain.rows(), kTileWidth, kTileHeight, plan.minLevel,
                       plan.maxLevel, fmt::join(layers, ",\n"));
}

}  // namespace emberlore::areas
