#pragma once

#include <array>
#include <string>
#include <string_view>

namespace emberlore {

// The views of the level scene. The map, `level`, is part of the scene; the others come from templates.
enum class ViewIndex {
    level,
    tasks,
    quests,
    character,
    inventory,
    settings,
    combat,
    merchant,
    dialog,
    decision,
    money,
    leaderboards,
    skinShop,
};

// The names of the views' objects and templates, by ViewIndex.
inline constexpr std::array<std::string_view, 13> kSceneNames = {
    "Level",    "Tasks",  "Quests",   "Character", "Inventory",    "Settings", "Combat",
    "Merchant", "Dialog", "Decision", "Money",     "Leaderboards", "SkinShop"};

constexpr std::string_view ViewName(ViewIndex view) {
    return kSceneNames.at(static_cast<size_t>(view));
}

inline std::string ViewTemplatePath(ViewIndex view) {
    return std::string("Scenes/").append(ViewName(view));
}

constexpr bool ShowsSideMenu(ViewIndex view) {
    return view != ViewIndex::combat && view != ViewIndex::dialog && view != ViewIndex::skinShop;
}

}  // namespace emberlore
