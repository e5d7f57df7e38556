/*
 * Reads and writes typed preferences in a sorted map, and picks the store that Prefs uses. Setting
 * a key replaces its value and its kind; reading goes through one helper that never fails. Until a
 * store is installed, Prefs works on a built-in one in memory.
 */
#include "engine/store/memory_preference_store.h"

namespace engine {

namespace {
// A missing key gives 0, 0.0 or an empty string. After SetInt("volume", 5), GetFloat("volume")
// gives 0 while HasKey is still true.
template <class T>
T Read(const std::map<std::string, MemoryPreferenceStore::Value, std::less<>>& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return T{};
    if (auto* v = std::get_if<T>(&it->second)) return *v;
    return T{};  // stored under another kind: reads as missing
}
}  // namespace

int MemoryPreferenceStore::GetInt(std::string_view key) const {
    return Read<int>(values_, key);
}
float MemoryPreferenceStore::GetFloat(std::string_view key) const {
    return Read<float>(values_, key);
}
std::string MemoryPreferenceStore::GetString(std::string_view key) const {
    return Read<std::string>(values_, key);
}
void MemoryPreferenceStore::SetInt(std::string_view key, int value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferenceStore::SetFloat(std::string_view key, float value) {
    values_.insert_or_assign(std::string(key), value);
}
void MemoryPreferenceStore::SetString(std::string_view key, std::string value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}
bool MemoryPreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}
void MemoryPreferenceStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}
void MemoryPreferenceStore::DeleteAll() {
    values_.clear();
}
std::vector<std::string> MemoryPreferenceStore::Keys() const {
    std::vector<std::string> out;
    for (auto& [k, v] : values_) out.push_back(k);
    return out;
}

namespace {
PreferenceStore* g_installed = nullptr;
}

PreferenceStore& Prefs::Store() {
    static MemoryPreferenceStore fallback;
    return g_installed ? *g_installed : fallback;
}

// The pointer is not owned: the store must outlive its use here. Null brings back the fallback,
// with whatever was written to it earlier; nothing is copied between stores.
void Prefs::Install(PreferenceStore* store) {
    g_installed = store;
}

}  // namespace engine
