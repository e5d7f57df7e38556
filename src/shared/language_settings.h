#pragma once

#include <array>
#include <string_view>

#include "engine/core/signal.h"

namespace emberlore {

struct SupportedLanguage {
    // ISO 639. It keys the catalog and the translations of content, and is also how the device names its
    // language and how casing rules are chosen.
    std::string_view Code;
    std::string_view NativeName;
};

// Which language the game speaks.
class LanguageSettings {
public:
    static constexpr std::string_view PreferenceKey = "languageCode";
    static constexpr std::string_view English = "en";
    static constexpr std::string_view German = "de";

    // In the order of the language list.
    static constexpr std::array<SupportedLanguage, 11> Languages{{
        {English, "English"},
        {German, "Deutsch"},
        {"fr", "Français"},
        {"es", "Español"},
        {"it", "Italiano"},
        {"pt", "Português"},
        {"pl", "Polski"},
        {"tr", "Türkçe"},
        {"id", "Bahasa Indonesia"},
        {"ru", "Русский"},
        {"uk", "Українська"},
    }};

    // Worked out anew on every call, so it follows the preferences and the device.
    static const SupportedLanguage& Current();
    // The player's choice, else the device's language, else English.
    static const SupportedLanguage& Resolve(std::string_view choice, std::string_view systemLanguage);
    static bool IsEnglish();

    // Stores the player's choice. Throws std::invalid_argument for a language the game does not speak.
    static void Select(std::string_view code);

    // Raised by a Select that changes the language in effect.
    static engine::Signal<>& Changed();
    static void ResetListeners();
};

}  // namespace emberlore
