#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/fwd.h"
#include "shared/content_translations.h"

namespace emberlore {

struct LocalizationEntry {
    std::string key;
    std::string context;  // a note for translators
    Translations<> texts;

    // Empty when the entry lacks the language.
    std::string Text(std::string_view code) const;

    void JsonMembers(engine::json::Members& members);
};

// The file that holds every fixed text of the game.
struct LocalizationCatalog {
    static constexpr int CurrentVersion = 2;

    int version = 0;
    std::optional<std::vector<LocalizationEntry>> entries;

    void JsonMembers(engine::json::Members& members);
};

}  // namespace emberlore
