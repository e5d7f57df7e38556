#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "shared/language_settings.h"

namespace emberlore {

// A content record keeps its German texts in plain fields and the other languages here, by language code: a
// text each, or a small record of texts. InCurrentLanguage picks the one to show.
template <class T = std::string>
using Translations = std::map<std::string, T, std::less<>>;

namespace ContentTranslations {

template <class T>
T English(const Translations<T>& translations, typename Translations<T>::mapped_type fallback = {}) {
    const auto found = translations.find(LanguageSettings::English);
    return found == translations.end() ? std::move(fallback) : found->second;
}

template <class T>
void SetEnglish(Translations<T>& translations, typename Translations<T>::mapped_type value) {
    translations.insert_or_assign(std::string(LanguageSettings::English), std::move(value));
}

// Older files hold a single English translation; it counts only where the dictionary has none.
template <class T>
void ReadLegacyEnglish(Translations<T>& translations, typename Translations<T>::mapped_type value) {
    if (!translations.contains(LanguageSettings::English)) SetEnglish(translations, std::move(value));
}

// For a record's JsonMembers: lists "translations" and reads the older "translation".
template <class Members, class T>
void JsonMembers(Members& members, Translations<T>& translations) {
    members("translations", translations);
    if (T legacy{}; members.ReadOnly("translation", legacy))
        ReadLegacyEnglish(translations, std::move(legacy));
}

// A text in the current language; where that is missing in English, and else in German. The lookup gives the
// text for a language code, or the empty text.
std::string InCurrentLanguage(std::string_view german,
                              const std::function<std::string(std::string_view code)>& lookup);
std::string InCurrentLanguage(std::string_view german, std::string_view english);
// Select picks one text of a translation record, as &TalentTranslation::name does.
template <class T, class Select = std::identity>
std::string InCurrentLanguage(std::string_view german, const Translations<T>& translations,
                              Select select = {}) {
    return InCurrentLanguage(german, [&](std::string_view code) {
        const auto found = translations.find(code);
        return found == translations.end() ? std::string() : std::string(std::invoke(select, found->second));
    });
}

}  // namespace ContentTranslations

}  // namespace emberlore
