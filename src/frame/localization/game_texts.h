#pragma once

#include "frame/localization/game_text.h"

// The key tables: GameTexts::Level::IcyNorth names the text "Level.IcyNorth".
namespace emberlore::GameTexts {

#define GAME_TEXT(table, field)                         \
    namespace table {                                   \
    inline constexpr GameText field{#table "." #field}; \
    }
#include "frame/localization/game_text_keys.inc"
#undef GAME_TEXT

}  // namespace emberlore::GameTexts
