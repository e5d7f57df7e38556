#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
// New values by key; none for a key that was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>>;

// Where preferences last from one run to the next.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    // Writes all of the changes or, throwing IoError, none.
    virtual void Commit(const PreferenceChanges& changes) = 0;
    // Returns once every commit would outlast a power cut too. Throws IoError.
    virtual void Sync() {}
};

class MemoryPreferenceStore : public PreferenceStore {
public:
    PreferenceValues Load() override { return values_; }
    void Commit(const PreferenceChanges& changes) override;

private:
    PreferenceValues values_;
};

// The preferences: integers, floats and texts by key. A missing value, or one of another kind, reads as 0 or
// the empty text. Changes reach the store at Save, and by themselves: within a second and, on a thread of
// their own, at a scene change; at once when the app goes to the background or ends. Main thread only.
class Prefs {
public:
    // Replaces all values by those of the store. Until then they live in memory only.
    static void Install(std::shared_ptr<PreferenceStore> store);

    static int GetInt(std::string_view key);
    static float GetFloat(std::string_view key);
    static std::string GetString(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);

    static bool HasKey(std::string_view key);
    static std::vector<std::string> Keys();
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Returns once every change is in the store. Throws IoError; the changes are then tried again later.
    static void Save();
    // As Save, and returns once the store has them on the disk, safe from a power cut: for the steps that
    // other files rely on.
    static void SaveDurably();
};

}  // namespace engine
