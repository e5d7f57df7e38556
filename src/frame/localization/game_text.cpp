/*
 * Looks a key up in the catalog in two ways: Value falls back to the key, while Text and its two
 * shorthands read the entry's own texts and may give an empty string.
 */
#include "frame/localization/game_text.h"

#include "frame/localization/localization.h"
#include "shared/language_settings.h"

namespace emberlore {

std::string GameText::Value() const {
    return Localization::Get(Key);
}

std::string GameText::Text(std::string_view code) const {
    const LocalizationEntry* entry = Localization::Entry(Key);
    return entry ? entry->Text(code) : std::string();
}

std::string GameText::German() const {
    return Text(LanguageSettings::German);
}

std::string GameText::English() const {
    return Text(LanguageSettings::English);
}

}  // namespace emberlore
