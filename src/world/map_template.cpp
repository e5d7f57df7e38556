/*
 * Reads an area's map template by binding each JSON key to its field, and works out which area a
 * signpost leads to.
 */
#include "world/map_template.h"

#include "engine/json/json.h"
#include "engine/text/strings.h"

namespace emberlore {

// Every "map_" and ".json" is cut out and the rest is read as a number: "map_03.json" leaves "03",
// which is area 3. A name whose rest is no number gives no area.
std::optional<int> MapLayerObjectJson::TargetArea() const {
    std::string number = name;
    for (const std::string_view affix : {"map_", ".json"}) {
        for (size_t at; (at = number.find(affix)) != std::string::npos;) number.erase(at, affix.size());
    }
    return engine::ParseNumber<int>(number);
}

void MapLayerObjectJson::JsonMembers(engine::json::Members& members) {
    members("name", name);
    members("id", id);
}

void MapLayerJson::JsonMembers(engine::json::Members& members) {
    members("data", data);
    members("objects", objects);
}

void MapJson::Properties::JsonMembers(engine::json::Members& members) {
    members("level", level);
    members("maxLevel", maxLevel);
    members("name", name);
    // The translations add their own members beside the level and the name.
    ContentTranslations::JsonMembers(members, translations);
}

void MapJson::JsonMembers(engine::json::Members& members) {
    members("width", width);
    members("height", height);
    members("tileWidth", tileWidth);
    members("tileHeight", tileHeight);
    members("properties", properties);
    members("layers", layers);
}

}  // namespace emberlore
