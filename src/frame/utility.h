#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "frame/localization/content_translations.h"

namespace emberlore {

class Utility {
public:
    // A text in the current language; where that is missing in English, and else in German. The lookup gives
    // the text for a language code, or the empty text.
    static std::string GetTranslation(std::string_view german,
                                      const std::function<std::string(std::string_view code)>& lookup);
    static std::string GetTranslation(std::string_view german, std::string_view english);
    static std::string GetTranslation(std::string_view german, const Translations<>& translations);
    // Select picks one text of a translation record, as &TalentTranslation::name does.
    template <class T, class Select>
    static std::string GetTranslation(std::string_view german, const Translations<T>& translations,
                                      Select select) {
        return GetTranslation(german, [&](std::string_view code) {
            const auto found = translations.find(code);
            return found == translations.end() ? std::string() : std::invoke(select, found->second);
        });
    }
};

}  // namespace emberlore
