/*
 * Loads the bundled catalog at the first lookup and answers from it by key. Get builds on TryGet
 * and that on Entry, which calls EnsureLoaded each time; after a success that call returns at
 * once. The entries, the last failure and the missing keys already logged live in one service
 * object, so Reset starts all three afresh.
 */
#include "frame/localization/localization.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/json/json.h"
#include "engine/store/paths.h"
#include "frame/utility.h"

namespace emberlore {

namespace {

using Entries = std::map<std::string, LocalizationEntry, std::less<>>;

struct LoadedCatalog {
    std::optional<Entries> entries;  // none until a load succeeds
    std::string failure;             // of the last load, logged once for as long as it lasts
    std::set<std::string, std::less<>> missingKeys;
};

// Builds a whole new map or throws, so a bad catalog is never kept in part: a single repeated key
// refuses all of it.
Entries ReadEntries() {
    const std::optional<std::string> text = engine::Resources::ReadText(Localization::ResourcePath);
    if (!text) {
        throw std::runtime_error("Missing bundled localization catalog: " +
                                 std::string(Localization::ResourcePath));
    }
    auto catalog = engine::json::Read<std::optional<LocalizationCatalog>>(*text);
    if (!catalog || catalog->version != LocalizationCatalog::CurrentVersion || !catalog->entries) {
        throw std::runtime_error("Unsupported localization catalog");
    }

    Entries entries;
    for (LocalizationEntry& entry : *catalog->entries) {
        // A copy, because the entry is moved from in the next line and the error message still
        // needs its key.
        const std::string key = entry.key;
        if (!entries.emplace(key, std::move(entry)).second) {
            throw std::runtime_error("Duplicate localization key: " + key);
        }
    }
    return entries;
}

}  // namespace

const LocalizationEntry* Localization::Entry(std::string_view key) {
    EnsureLoaded();
    auto& catalog = engine::Service<LoadedCatalog>();
    // Without a catalog no key is recorded as missing, so a failed load does not log every key
    // that is looked up.
    if (!catalog.entries) return nullptr;
    if (const auto found = catalog.entries->find(key); found != catalog.entries->end()) return &found->second;

    const std::string name(key.empty() ? "<null>" : key);
    if (catalog.missingKeys.insert(name).second) engine::Log::Error("Missing localization key: " + name);
    return nullptr;
}

std::optional<std::string> Localization::TryGet(std::string_view key) {
    const LocalizationEntry* entry = Entry(key);
    if (!entry) return std::nullopt;
    return Utility::GetTranslation(entry->Text(LanguageSettings::German), entry->texts);
}

std::string Localization::Get(std::string_view key) {
    return TryGet(key).value_or(std::string(key));
}

void Localization::EnsureLoaded() {
    auto& catalog = engine::Service<LoadedCatalog>();
    if (catalog.entries) return;
    try {
        catalog.entries = ReadEntries();
        catalog.failure.clear();
    } catch (const std::exception& error) {
        // Every lookup tries again, so that a catalog that comes right is used at once.
        if (std::exchange(catalog.failure, error.what()) != error.what())
            engine::LogEscapedException("loading the localization catalog", std::current_exception());
    }
}

void Localization::Reset() {
    engine::Service<LoadedCatalog>() = {};
}

}  // namespace emberlore
