/*
 * Picks the text of a content record to show: the German one directly where German is the
 * language, else whatever the lookup gives, with English and then German filling a gap.
 */
#include "shared/content_translations.h"

namespace emberlore {

std::string ContentTranslations::InCurrentLanguage(
    std::string_view german, const std::function<std::string(std::string_view code)>& lookup) {
    const std::string_view code = LanguageSettings::Current().Code;
    if (code == LanguageSettings::German) return std::string(german);
    std::string text = lookup(code);
    // Skipped when English was already asked for, as that would only repeat the miss.
    if (text.empty() && code != LanguageSettings::English) text = lookup(LanguageSettings::English);
    return text.empty() ? std::string(german) : text;
}

std::string ContentTranslations::InCurrentLanguage(std::string_view german, std::string_view english) {
    return InCurrentLanguage(german, [english](std::string_view code) {
        return code == LanguageSettings::English ? std::string(english) : std::string();
    });
}

}  // namespace emberlore
