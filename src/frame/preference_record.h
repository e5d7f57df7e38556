#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/json.h"
#include "engine/store/preference_store.h"

namespace emberlore {

// Base of the small records that are stored as JSON text under one preference key each. Reading fills a newly
// constructed record: its lists and maps keep what the constructor put there, and receive the stored items.
class PreferenceRecord {
public:
    virtual std::string_view Key() const = 0;

    // None when nothing is stored or the text is unreadable; the text then stays until the next Save.
    template <class T>
    static std::optional<T> Load(const T& defaultObject) {
        const std::string text = engine::Prefs::GetString(defaultObject.Key());
        if (text.empty()) return std::nullopt;
        try {
            return engine::json::Read<std::optional<T>>(text, engine::json::ReadRule::Merge);
        } catch (const std::exception& error) {
            ReportUnreadable(defaultObject.Key(), error);
            return std::nullopt;
        }
    }

    template <class T>
    static T LoadOrNew(T defaultObject) {
        return Load(defaultObject).value_or(std::move(defaultObject));
    }

    template <class T>
    static void Save(const T& data) {
        engine::Prefs::SetString(data.Key(), engine::json::Write(data));
    }

    virtual ~PreferenceRecord() = default;

private:
    static void ReportUnreadable(std::string_view key, const std::exception& error);
};

}  // namespace emberlore
