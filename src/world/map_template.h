#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/fwd.h"
#include "shared/content_translations.h"

namespace emberlore {

// Makes a cell a signpost.
struct MapLayerObjectJson {
    std::string name;  // the target's template: "map_03.json"
    int id = 0;        // the cell index

    std::optional<int> TargetArea() const;
    void JsonMembers(engine::json::Members& members);
};

struct MapLayerJson {
    std::vector<int> data;  // one value for each grid position, row by row
    std::vector<MapLayerObjectJson> objects;

    void JsonMembers(engine::json::Members& members);
};

// The read-only template that an area's map is built from.
struct MapJson {
    static constexpr size_t kTileLayer = 0;      // tile numbers from 1; 0 leaves a gap
    static constexpr size_t kEnemyLayer = 1;     // enemy ids and the two codes below
    static constexpr size_t kSignpostLayer = 2;  // objects
    static constexpr size_t kLevelLayer = 3;     // optional: from 1 up, spread over the area's level range

    static constexpr int kCityCode = 999999998;
    static constexpr int kBlockadeCode = 999999999;

    struct Properties {
        int level = 0;  // the lowest enemy level basis
        int maxLevel = 0;
        std::string name;
        Translations<> translations;

        void JsonMembers(engine::json::Members& members);
    };

    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    Properties properties;
    std::vector<MapLayerJson> layers;

    void JsonMembers(engine::json::Members& members);
};

}  // namespace emberlore
