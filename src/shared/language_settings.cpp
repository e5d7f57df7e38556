/*
 * Works out the language in effect from the stored choice and the device, and changes that choice.
 * Select writes the preference that Current reads back, then tells the listeners of the shared
 * signal.
 */
#include "shared/language_settings.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/core/guard.h"
#include "engine/core/service.h"
#include "engine/platform/device.h"
#include "engine/store/preference_store.h"

namespace emberlore {

namespace {

struct LanguageEvents {
    engine::Signal<> changed;
};

// The pointer leads into the constexpr list, so it stays valid; null means the code is not
// supported.
const SupportedLanguage* FindLanguage(std::string_view code) {
    const auto found = std::ranges::find(LanguageSettings::Languages, code, &SupportedLanguage::Code);
    return found == LanguageSettings::Languages.end() ? nullptr : &*found;
}

}  // namespace

const SupportedLanguage& LanguageSettings::Current() {
    return Resolve(engine::Prefs::GetString(PreferenceKey), engine::Device::Current().culture.language);
}

const SupportedLanguage& LanguageSettings::Resolve(std::string_view choice, std::string_view systemLanguage) {
    // Choice "xx" on a device set to "pl" gives Polish: an unknown code is passed over, not
    // reported.
    if (const SupportedLanguage* chosen = FindLanguage(choice)) return *chosen;
    if (const SupportedLanguage* ofDevice = FindLanguage(systemLanguage)) return *ofDevice;
    return Languages.front();
}

bool LanguageSettings::IsEnglish() {
    return Current().Code == English;
}

void LanguageSettings::Select(std::string_view code) {
    if (!FindLanguage(code)) throw std::invalid_argument("Unsupported language: " + std::string(code));
    // Must be read before the preference is written, since Current would then give the new
    // language. Picking the language the device already gave stores it but raises nothing.
    const std::string_view oldCode = Current().Code;
    engine::Prefs::SetString(PreferenceKey, std::string(code));
    // The new language is in effect even when the disk fails, so the labels must still hear of it.
    engine::Guard("saving the language", engine::Prefs::Save);
    if (code != oldCode) Changed().Raise();
}

engine::Signal<>& LanguageSettings::Changed() {
    return engine::Service<LanguageEvents>().changed;
}

void LanguageSettings::ResetListeners() {
    Changed().DisconnectAll();
}

}  // namespace emberlore
