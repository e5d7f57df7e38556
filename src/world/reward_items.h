#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"
#include "shared/item_kinds.h"

namespace emberlore {

// An item as the reward panel shows it: its numbers are those of the current difficulty.
struct RewardItemView {
    std::string name;  // in the current language
    engine::Color color;
    engine::Color highlightColor;
    std::string image;  // the item's picture name, with or without extension
    ItemType type = ItemType::weapon;
    int value = 0;  // attack of a weapon, defence of armour
    std::vector<std::pair<ItemAttribute, int>> attributes;  // in the stored order
};

// What the reward panel asks of the items, which stand above the map. The program puts in the item
// controller's answers (src/app/services_hookup.cpp); until then no item can be made.
struct RewardItems {
    // The type of a new item of a kind ("item", "weapon", "armor"), or none.
    std::function<std::optional<ItemType>(const std::string& kind)> rollForType =
        [](const std::string&) -> std::optional<ItemType> { return std::nullopt; };
    // Makes an item and puts it in the inventory; none when it cannot be made.
    std::function<std::optional<RewardItemView>(int rarity, int itemLevel, ItemType type)> createItem =
        [](int, int, ItemType) -> std::optional<RewardItemView> { return std::nullopt; };
};

inline RewardItems& RewardItemServices() {
    return engine::Service<RewardItems>();
}

}  // namespace emberlore
