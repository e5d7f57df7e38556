#pragma once

#include <string>
#include <string_view>

#include "engine/text/format.h"

namespace emberlore {

// Names one text of the localisation catalog. The keys are listed in game_texts.h.
struct GameText {
    // The text shown to the player, in the current language; the key itself when the catalog lacks it.
    std::string Value() const;

    // Value with "{0}", "{1}", … filled in.
    template <class... Values>
    std::string Format(const Values&... values) const {
        return engine::Format(Value(), values...);
    }

    // The entry's own text for one language, without any fallback; empty when there is none.
    std::string Text(std::string_view code) const;
    std::string German() const;
    std::string English() const;

    friend constexpr bool operator==(GameText, GameText) = default;

    std::string_view Key;
};

}  // namespace emberlore
