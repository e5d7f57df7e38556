/*
 * Declares a preference store backed by a map of variants, where each key holds one value of one
 * kind. Derived stores can reach the map and the save counter directly.
 */
#pragma once

#include <map>
#include <string>
#include <variant>

#include "engine/store/preference_store.h"

namespace engine {

// Preferences held in memory only; the store of tests, and the base of the persistent store.
class MemoryPreferenceStore : public PreferenceStore {
public:
    using Value = std::variant<int, float, std::string>;

    int GetInt(std::string_view key) const override;
    float GetFloat(std::string_view key) const override;
    std::string GetString(std::string_view key) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<std::string> Keys() const override;
    // Writes nothing; it only counts the calls, which saveCount reports.
    void Save() override { ++saves_; }

    int saveCount() const { return saves_; }

protected:
    // The transparent comparison lets find take a string_view without building a string. Sorted
    // order also makes Keys come out sorted.
    std::map<std::string, Value, std::less<>> values_;
    int saves_ = 0;
};

}  // namespace engine
