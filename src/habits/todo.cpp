/*
 * Keeps a to-do's text in two languages and turns its difficulty into gold; name holds the German
 * text and translation the other one, so both reading and writing go by the interface language.
 */
#include "habits/todo.h"

#include <array>

#include "engine/json/json.h"
#include "frame/constants.h"
#include "frame/preference_keys.h"
#include "frame/utility.h"
#include "shared/language_settings.h"

namespace emberlore {

int Todo::GetGoldReward(int difficulty) {
    static constexpr std::array kBase = {40, 80, 150, 300, 500};
    // A difficulty outside 0 to 4 earns nothing; the default of 2 takes the base 150, which is
    // then scaled by the player's level.
    if (difficulty < 0 || difficulty >= static_cast<int>(kBase.size())) return 0;
    return Constants::GetScaledGold(kBase[static_cast<size_t>(difficulty)], prefs::kPlayerLevel.Get());
}

std::string Todo::GetName() const {
    return Utility::GetTranslation(name, translation);
}

void Todo::SetName(std::string_view value) {
    (LanguageSettings::Current().Code == LanguageSettings::German ? name : translation) = std::string(value);
}

void Todo::JsonMembers(engine::json::Members& members) {
    members("id", id);
    members("name", name);
    members("translation", translation);
    members("difficulty", difficulty);
}

}  // namespace emberlore
