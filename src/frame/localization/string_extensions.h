#pragma once

#include <string>
#include <string_view>

#include "engine/text/strings.h"
#include "shared/language_settings.h"

namespace emberlore::StringExtensions {

// By the casing rules of the current language.
inline std::string FirstCharToUpper(std::string_view input) {
    return engine::UpperCaseFirst(input, LanguageSettings::Current().Code);
}

}  // namespace emberlore::StringExtensions
